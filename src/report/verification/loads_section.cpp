/*
 * Prints the loads in two rows of two columns, and the message for a failed design. The loads
 * section sets the cursor to the top of the page itself, while the failure line moves on from
 * where the cursor stands and therefore has to come after it.
 */
#include "report/verification/loads_section.h"

#include "model/design_state.h"
#include "report/design_report/page1_text.h"
#include "report/layout_toolkit.h"
#include "report/verification/section_cells.h"
#include "texts/verification_texts.h"

#include <cmath>

namespace {

// Trimmed, since the alignment is made separately by PadNumber where a column needs it.
QString Value(float value)
{
    return FormatReportNumber(double(value), 5, 2).trimmed();
}

}  // namespace

void WriteLoadsSection(ReportToolkit& toolkit, const DesignState& state)
{
    VerificationCells cells(toolkit);
    const bool german = state.View.LanguageFlag == 1;
    const auto words = [german](VerificationText text) { return VerificationTextIn(text, german); };

    toolkit.BaseFontSize = 10;
    // An absolute position: whatever the cursor held before is dropped.
    toolkit.CursorY = 7;
    cells.Bold(13, 0, words(VerificationText::Loads), 10);

    const float factor = state.Input.LoadFactor;
    const float extra = state.Input.ExtraLoad[0];
    // The facing weight already contains the additional load, so that is taken out before the
    // factor is applied. With a weight of 20, an extra load of 2 and a factor of 1.35 the rows
    // show 24.3 and 2.7; without the subtraction the extra load would be counted twice.
    const float dead = (state.Results.FacingLayerWeight[0] - extra) * factor;
    const float additional = extra * factor;
    const float pressure = state.Results.WindPressureValues[0];
    // Suction is printed as a magnitude, its direction being given by the label.
    const float suction = std::fabs(state.Results.WindPressureValues[1]);
    const QString perArea = QStringLiteral(" kN/m\u00B2");

    toolkit.BaseFontSize = 9;
    toolkit.CursorY += 9 + 10;
    cells.Text(13, 0, words(VerificationText::FromFacingWeight), 9);
    cells.Formula({194, 204, 233},
                  QStringLiteral("G_{V,d}&= ") + PadNumber(dead) + Value(dead) + QStringLiteral(" kN"));
    cells.Text(362, 0, words(VerificationText::FromAdditionalLoads), 9);
    cells.Formula({560, 568, 600}, QStringLiteral("F_{d}& = ") + Value(additional) + QStringLiteral(" kN"));

    toolkit.CursorY += 9 + 10;
    cells.Text(13, 0, words(VerificationText::FromWindPressure), 9);
    cells.Formula({194, 209, 233}, QStringLiteral("W_{d,k}&= ") + PadNumber(pressure) + Value(pressure) + perArea);
    cells.Text(362, 0, words(VerificationText::FromWindSuction), 9);
    cells.Formula({560, 575, 600}, QStringLiteral("W_{s,k}& = ") + Value(suction) + perArea);
}

void WriteFailedDesignLine(ReportToolkit& toolkit, const DesignState& state)
{
    VerificationCells cells(toolkit);
    // Two gaps of 10 and a row of 10 set the message apart from the loads. The page test follows
    // the move, so that it sees the new position.
    toolkit.CursorY += 10 + 2 * 10;
    toolkit.CheckPageBreak();
    cells.Bold(13, 0, VerificationTextIn(VerificationText::DesignFailed, state.View.LanguageFlag == 1), 10);
}
