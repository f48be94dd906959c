#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>

struct DesignState;
struct DesignContext;
class DxfTextMetrics;

// The DXF drawing of the current position: outlines, openings and
// strengthenings; for a finished design (the drawing plan's answer, as the
// report page has it) the pins, anchor symbols and dimension chains, for
// any other an error text instead. The pins an anchor covers are left out,
// as the panel view leaves them; the anchors stand at their drawing places.
QByteArray BuildDxfDrawing(const DesignState& state, const DesignContext& context, const DxfTextMetrics& metrics);

// Writes the drawing to `path`, replacing the file atomically: a failed
// open or write leaves no half file and is returned as the error.
Expected<void> ExportDxf(const DesignState& state, const DesignContext& context, const QString& path);

// The drawing a report writes beside its PDF: "<position name>.dxf" in
// `folder`. Separators and the other characters no file name may hold are
// replaced as in the PDF's name, so the file stays in the folder whatever
// the name holds; empty when there is no name.
QString DxfPathForReport(const QString& folder, const QString& positionName);
