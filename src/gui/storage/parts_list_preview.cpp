/*
 * Turns the browser's search into a report request and passes its building to the page view as a
 * callback, so the report is laid out with the toolkit the view supplies.
 */
#include "gui/storage/parts_list_preview.h"

#include "base/prompts.h"
#include "gui/common/report_preview.h"
#include "report/parts_list/parts_list_report.h"
#include "texts/message_boxes.h"

namespace {

PartsFilterMode FilterMode(BrowserMode mode)
{
    switch (mode) {
    case BrowserMode::FlatAnchors: return PartsFilterMode::FlatAnchors;
    case BrowserMode::SleeveAnchors: return PartsFilterMode::SleeveAnchors;
    case BrowserMode::KrtAnchors: return PartsFilterMode::KrtAnchors;
    case BrowserMode::AddedReinforcement: return PartsFilterMode::AddedReinforcement;
    case BrowserMode::Pins: return PartsFilterMode::Pins;
    // Article lands here, and so do ShowAll and Positions, which have no filter of their own.
    default: return PartsFilterMode::Article;
    }
}

}  // namespace

void ShowPartsListPreview(const QString& projectFile, const BrowserSearch& search, bool orderList,
                          const PageHeadTexts& head, Prompts& prompts, const MessageCatalogue& messages,
                          QWidget* parent, const PreviewOutput& output)
{
    const Expected<void> shown = RunReportPreview(
        head, prompts, parent,
        [&](ReportToolkit& toolkit) {
            if (orderList) {
                // In the position-list mode an empty selection still goes on as an empty list,
                // which is not the same as nullopt for the whole project.
                const std::optional<QStringList> positions =
                    search.Mode == BrowserMode::Positions ? std::optional<QStringList>(search.Positions) : std::nullopt;
                return BuildPartsListReport(toolkit, projectFile, positions);
            }
            return BuildFilteredPartsListReport(toolkit, projectFile, {FilterMode(search.Mode), search.Value});
        },
        output);
    if (!shown)
        ShowErrorBox(prompts, messages, shown.error().ToString());
}
