#pragma once

#include "base/result.h"

#include <QChar>
#include <QString>

struct DesignState;
struct DesignContext;

// The files written beside a report's PDF when the settings ask for them:
// the exchange drawing file for the CAD program here; the DXF drawing has
// its own command (WriteDxfBesideReport, document/position_dxf.h), which the
// previews call once.

// The exchange drawing file in `folder`: the position name with blanks
// made "_"; for an element of several parts the name before its last "-"
// (its parts are named base-1, base-2, ...), so one file serves all parts.
QString ReportExchangeFile(const QString& folder, const QString& positionName, int partCount);

// Writes the exchange drawing file (AutoExportFlags[0]) into the PDF
// folder and returns its path, empty when the settings ask for none; a
// failed write is returned.
Expected<QString> SaveReportSideFiles(const DesignState& state, const DesignContext& context, QChar separator);
