#pragma once

#include "base/result.h"

#include <QString>

struct ActivePinStates;
struct DesignState;
struct DesignTables;
struct ImportModel;

// The design's pins, anchors and transport anchors written back into the
// CAD program's exchange XML, under TransferData / CalculationResults /
// Needles and Anchors, so that the CAD program can place the embedded
// parts in its 3D model.

// "X", "Y", "Z": at most five significant digits and three decimals,
// written with exactly three decimals and "." (1234.5678 -> "1234.600").
// From 100000 cm on the value is written in whole cm.
QString XmlCoordinate(double value);
// "Angle", "TiltAngle": whole degrees with their sign, no decimal mark.
QString XmlAngle(double degrees);

// Writes the results of the current part into the XML file at `path` and
// saves it in place (atomically). The "Part" elements a former export of
// the same part left under Needles and Anchors are replaced (those placed
// in that part of the element), so exporting twice never places an
// embedded part twice; the entries of the element's other parts stay. A file that cannot be read, is not well formed,
// has no root "TransferData" or cannot be saved is an error and keeps its
// content. `pinStates` are the pins' states to write (an export after the
// exchange drawing takes them as its pin count marks them); the states held
// where none are given. `placedBy` is the import model the results are
// placed by (a hand-entered panel's, HandEnteredXmlModel); the position's
// where none is given.
Expected<void> ExportResultsXml(const QString& path, const DesignState& state, const DesignTables& tables,
                                const ActivePinStates* pinStates = nullptr, const ImportModel* placedBy = nullptr);

// The import model a hand-entered panel's results are placed by: the
// position's, with the current part's origin at the lower-left corner of
// the facing layer measured from that of the whole panel, i.e.
// (max(0, -VsOffsetLeft), max(0, -VsOffsetBottomLeft)), and its underside
// at 0.
ImportModel HandEnteredXmlModel(const DesignState& state);
