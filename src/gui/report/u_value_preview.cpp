/*
 * Builds a U-value report and shows it maximized in a modal page view, which also receives the
 * build step itself.
 */
#include "gui/report/u_value_preview.h"

#include "gui/report/report_preview.h"
#include "model/design_state.h"
#include "report/engine/page_model.h"
#include "report/engine/text_measure.h"

#include <memory>

void ShowUValueReportPreview(const DesignState& state, const UValueReportChoice& choice, const PageHeadTexts& head,
                             Prompts& prompts, QWidget* parent)
{
    FontMetricsMeasure measure;
    ReportDocument report;
    // The page view draws this report with its frame lines.
    PageHeadTexts framed = head;
    framed.Graphics = true;
    ReportToolkit toolkit(report, framed);
    toolkit.Measure = &measure;
    // Holds the locals by reference, so it may run only while this function does; exec() blocks
    // until the view closes and so keeps them alive.
    auto build = [&] { BuildUValueReport(toolkit, state, choice); };
    build();
    ReportPreview preview(measure, prompts, parent);
    PdfDocumentInfo info;
    info.Title = report.Title;
    preview.ShowReport(&report, info, build);
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}
