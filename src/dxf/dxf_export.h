#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>

struct DesignState;
struct DesignContext;
class DxfTextMetrics;

// The DXF drawing of the current position: outlines, openings and
// strengthenings; for a complete design the pins and dimension chains, for
// a failed one an error text instead. Counting the active pins first marks
// the pins an anchor covers, as the panel view does.
QByteArray BuildDxfDrawing(DesignState& state, const DesignContext& context, const DxfTextMetrics& metrics);

// Writes the drawing to `path`, replacing the file atomically: a failed
// open or write leaves no half file and is returned as the error.
Expected<void> ExportDxf(DesignState& state, const DesignContext& context, const QString& path);
