#pragma once

class ReportDocument;

// The form a report is output in (ReportForm: 1 short, 3 long).
inline constexpr int kShortReportForm = 1;
inline constexpr int kLongReportForm = 3;

// Chooses the pages of a built report that print. The short form prints
// page one alone, whatever the build made (a report built in the long form
// for the last preview prints its first page only). The long form prints
// page one and, when the build made them (`hasVerification`), the
// verification pages from "Page2" on; without them "Page2" stays hidden so
// that no empty page prints. Any other form leaves the pages as built.
void SelectReportPages(ReportDocument& report, int reportForm, bool hasVerification);
