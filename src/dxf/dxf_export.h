#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>

struct DesignState;
struct DesignContext;
class DxfTextMetrics;

// Whether the design of the active anchor system found admissible anchors;
// a drawing of a failed design shows an error text in place of pins,
// symbols and dimensions.
bool DxfDesignComplete(const DesignState& state);

// The DXF drawing of the current position: outlines, openings and
// strengthenings; for a complete design the pins and dimension chains, for
// a failed one an error text instead. Counting the active pins first marks
// the pins an anchor covers, as the panel view does.
QByteArray BuildDxfDrawing(DesignState& state, const DesignContext& context, const DxfTextMetrics& metrics);

// Writes the drawing to `path`, replacing the file atomically: a failed
// open or write leaves no half file and is returned as the error.
Expected<void> ExportDxf(DesignState& state, const DesignContext& context, const QString& path);

// The drawing a report writes beside its PDF: "<position name>.dxf" in
// `folder`. Separators and the other characters no file name may hold are
// replaced as in the PDF's name, so the file stays in the folder whatever
// the name holds; empty when there is no name.
QString DxfPathForReport(const QString& folder, const QString& positionName);
