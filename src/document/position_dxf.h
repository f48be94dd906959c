#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>

class DxfTextMetrics;
struct DesignContext;
struct DesignState;

// The DXF drawing of the current position as the commands write it. The
// position is only read: the drawing plan places the anchors where the
// result view draws them (the chains dimension those places) and leaves out
// the pins they cover, as the result view does.
QByteArray PositionDxfDrawing(const DesignState& state, const DesignContext& context, const DxfTextMetrics& metrics);
Expected<void> WritePositionDxf(const DesignState& state, const DesignContext& context, const QString& path);

// Whether a report writes the DXF file beside its PDF: the switch
// "automatic DXF file" is on and the panel is the program's own (no
// imported panel active, a drawing of one element).
bool DxfBesideReportDue(const DesignState& state);

// The DXF file beside a report: "<position name>.dxf" in the PDF folder
// when it is due. Gives the path written, an empty path when nothing was
// due (switch off, imported panel, no PDF folder or no name), or the error
// of a write that failed.
Expected<QString> WriteDxfBesideReport(const DesignState& state, const DesignContext& context);
