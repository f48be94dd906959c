/*
 * Hands the report preview a builder that lays out the U-value report of one state and choice.
 */
#include "gui/design/u_value_preview.h"

#include "gui/common/report_preview.h"
#include "model/design_state.h"

void ShowUValueReportPreview(const DesignState& state, const UValueReportChoice& choice, const PageHeadTexts& head,
                             Prompts& prompts, QWidget* parent, const PreviewOutput& output)
{
    (void)RunReportPreview(
        head, prompts, parent,
        [&](ReportToolkit& toolkit) -> Expected<void> {
            BuildUValueReport(toolkit, state, choice);
            // BuildUValueReport passes no error on, so the builder reports success.
            return {};
        },
        output);
}
