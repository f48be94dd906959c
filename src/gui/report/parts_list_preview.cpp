/*
 * Builds a parts list of a project and shows it in a modal, maximised preview. The browser's
 * search decides the content: an order list takes the whole project or the chosen positions, any
 * other list is filtered by one kind and value. A list that cannot be built ends in an error box
 * without a preview.
 */
#include "gui/report/parts_list_preview.h"

#include "base/prompts.h"
#include "texts/message_boxes.h"
#include "gui/report/report_preview.h"
#include "report/engine/page_model.h"
#include "report/engine/text_measure.h"
#include "report/parts_list/parts_list_report.h"

namespace {

PartsFilterMode FilterMode(BrowserMode mode)
{
    switch (mode) {
    case BrowserMode::FlatAnchors:
        return PartsFilterMode::FlatAnchors;
    case BrowserMode::SleeveAnchors:
        return PartsFilterMode::SleeveAnchors;
    case BrowserMode::KrtAnchors:
        return PartsFilterMode::KrtAnchors;
    case BrowserMode::AddedReinforcement:
        return PartsFilterMode::AddedReinforcement;
    case BrowserMode::Pins:
        return PartsFilterMode::Pins;
    // Modes without a filter of their own, Positions among them, search by article.
    default:
        return PartsFilterMode::Article;
    }
}

}  // namespace

void ShowPartsListPreview(const QString& projectFile, const BrowserSearch& search, bool orderList,
                          const PageHeadTexts& head, Prompts& prompts, const MessageCatalogue& messages,
                          QWidget* parent)
{
    FontMetricsMeasure measure;
    ReportDocument report;
    PageHeadTexts framed = head;
    framed.Graphics = true;
    ReportToolkit toolkit(report, framed);
    toolkit.Measure = &measure;
    Expected<void> built;
    // The preview gets this builder too. It refers to locals, which stay alive because exec()
    // returns only after the preview is closed.
    auto build = [&] {
        if (orderList) {
            // No value here means no restriction to positions.
            const std::optional<QStringList> positions =
                search.Mode == BrowserMode::Positions ? std::optional<QStringList>(search.Positions) : std::nullopt;
            built = BuildPartsListReport(toolkit, projectFile, positions);
        } else {
            built = BuildFilteredPartsListReport(toolkit, projectFile, {FilterMode(search.Mode), search.Value});
        }
    };
    build();
    if (!built) {
        ShowErrorBox(prompts, messages, built.error().ToString());
        return;
    }
    ReportPreview preview(measure, prompts, parent);
    PdfDocumentInfo info;
    info.Title = report.Title;
    preview.ShowReport(&report, info, build);
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}
