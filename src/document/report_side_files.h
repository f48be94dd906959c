#pragma once

#include "base/result.h"

#include <QChar>
#include <QString>

struct DesignState;
struct DesignContext;

// The files written beside a report's PDF when the settings ask for them:
// the exchange drawing file for the CAD program and the DXF drawing.

// The exchange drawing file in `folder`: the position name with blanks
// made "_"; for an element of several parts the name before its last "-"
// (its parts are named base-1, base-2, ...), so one file serves all parts.
QString ReportExchangeFile(const QString& folder, const QString& positionName, int partCount);

// Writes the exchange drawing file (AutoExportFlags[0]) and, for a
// hand-entered panel of one part, the DXF drawing (AutoExportFlags[1])
// into the PDF folder. Sets ExchangeFilePath. The first failure ends the
// writing and is returned.
Expected<void> SaveReportSideFiles(DesignState& state, const DesignContext& context, QChar separator);
