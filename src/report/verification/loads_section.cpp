#include "report/verification/loads_section.h"

#include "model/design_state.h"
#include "report/design_report/page1_text.h"
#include "report/layout_toolkit.h"
#include "report/verification/section_cells.h"
#include "texts/verification_texts.h"

#include <cmath>

namespace {

QString Value(float value)
{
    return FormatReportNumber(double(value), 5, 2).trimmed();
}

void Symbol(VerificationCells& cells, int left, const QString& letter, int subscriptLeft, const QString& subscript)
{
    cells.Text(left, 0, letter, 9);
    cells.Text(subscriptLeft, 4, subscript, 7);
}

}  // namespace

void WriteLoadsSection(ReportToolkit& toolkit, const DesignState& state)
{
    VerificationCells cells(toolkit);
    const bool german = state.View.LanguageFlag == 1;
    const auto words = [german](VerificationText text) { return VerificationTextIn(text, german); };

    toolkit.BaseFontSize = 10;
    toolkit.CursorY = 7;
    cells.Bold(13, 0, words(VerificationText::Loads), 10);

    const float factor = state.Input.LoadFactor;
    const float extra = state.Input.ExtraLoad[0];
    const float dead = (state.Results.FacingLayerWeight[0] - extra) * factor;
    const float additional = extra * factor;
    const float pressure = state.Results.WindPressureValues[0];
    const float suction = std::fabs(state.Results.WindPressureValues[1]);
    const QString perArea = QStringLiteral(" kN/m\u00B2");

    toolkit.BaseFontSize = 9;
    toolkit.CursorY += 9 + 10;
    cells.Text(13, 0, words(VerificationText::FromFacingWeight), 9);
    Symbol(cells, 194, QStringLiteral("G"), 204, QStringLiteral("V,d"));
    cells.Text(233, 0, QStringLiteral("= ") + PadNumber(dead) + Value(dead) + QStringLiteral(" kN"), 9);
    cells.Text(362, 0, words(VerificationText::FromAdditionalLoads), 9);
    Symbol(cells, 560, QStringLiteral("F"), 568, QStringLiteral("d"));
    cells.Text(600, 0, QStringLiteral(" = ") + Value(additional) + QStringLiteral(" kN"), 9);

    toolkit.CursorY += 9 + 10;
    cells.Text(13, 0, words(VerificationText::FromWindPressure), 9);
    Symbol(cells, 194, QStringLiteral("W"), 209, QStringLiteral("d,k"));
    cells.Text(233, 0, QStringLiteral("= ") + PadNumber(pressure) + Value(pressure) + perArea, 9);
    cells.Text(362, 0, words(VerificationText::FromWindSuction), 9);
    Symbol(cells, 560, QStringLiteral("W"), 575, QStringLiteral("s,k"));
    cells.Text(600, 0, QStringLiteral(" = ") + Value(suction) + perArea, 9);
}

void WriteFailedDesignLine(ReportToolkit& toolkit, const DesignState& state)
{
    VerificationCells cells(toolkit);
    toolkit.CursorY += 10 + 2 * 10;
    toolkit.CheckPageBreak();
    cells.Bold(13, 0, VerificationTextIn(VerificationText::DesignFailed, state.View.LanguageFlag == 1), 10);
}
