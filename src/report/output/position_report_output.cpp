/*
 * Runs the whole build of a design report: clears it, gathers the head texts, lets the toolkit
 * build the pages and finally marks those that print.
 */
#include "report/output/position_report_output.h"

#include "model/design_context.h"
#include "model/design_state.h"
#include "report/design_report/position_report.h"
#include "report/engine/page_model.h"
#include "report/layout_toolkit.h"
#include "report/output/report_page_selection.h"
#include "report/page_head_texts.h"

#include <utility>

QStringList DesignReportPages()
{
    return {QStringLiteral("Page1"), QStringLiteral("Page2")};
}

void BuildReportForOutput(ReportDocument& report, const DesignState& state, const DesignContext& context,
                          const MakerContact& maker, const QDate& today, const ReportBuildOptions& options)
{
    report.Clear();
    const bool longForm = state.View.ReportForm == kLongReportForm;
    PageHeadTexts head = MakePageHeadTexts(state, context.Constants, maker, today);
    // The override must come before the head is moved into the toolkit, which keeps its own copy.
    if (options.TextExport)
        head.Graphics = false;
    ReportToolkit toolkit(report, std::move(head));
    BuildPositionReport(toolkit, state, context, longForm, options);
    // Comes last because building adds pages. Any form other than the long one is passed on as
    // short.
    SelectReportPages(report, longForm ? kLongReportForm : kShortReportForm, longForm);
}
