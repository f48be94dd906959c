#pragma once

#include "report/layout_toolkit.h"

#include <QString>

// The head of a U-value report page: page header band (72 high) with the
// frame lines when the head says so, the title block in the toolkit's base
// font size, "Anhang  1" and the page counter. No quantity is shown; the
// position only where one is given. The memos have a fixed size, whatever
// window the report is shown in. Returns the header band.
BandRef AddUValueTitleBlock(ReportToolkit& toolkit, ReportPage& page, const QString& positionName);

// The maker's logo placed on the page itself under `name`.
void AddUValueLogo(ReportToolkit& toolkit, ReportPage& page, const QString& name, int left, int top);
