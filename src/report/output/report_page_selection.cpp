/*
 * Sets the Visible flags of a built report's pages by its form; hidden pages stay in the report.
 */
#include "report/output/report_page_selection.h"

#include "report/engine/page_model.h"

void SelectReportPages(ReportDocument& report, int reportForm, bool hasVerification)
{
    if (report.PageCount() == 0)
        return;
    if (reportForm == kShortReportForm) {
        report.Page(0).Visible = true;
        for (int p = 1; p < report.PageCount(); ++p)
            report.Page(p).Visible = false;
        return;
    }
    if (reportForm != kLongReportForm)
        return;
    for (int p = 0; p < report.PageCount(); ++p)
        report.Page(p).Visible = true;
    if (!hasVerification) {
        // The page is looked up by name, and a report without it is left as it is.
        if (ReportPage* second = report.FindPage(QStringLiteral("Page2")))
            second->Visible = false;
    }
}
