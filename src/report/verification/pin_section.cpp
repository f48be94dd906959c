#include "report/verification/pin_section.h"

#include "model/design_context.h"
#include "model/design_state.h"
#include "report/design_report/page1_text.h"
#include "report/verification/pin_verification_values.h"
#include "report/verification/section_cells.h"
#include "texts/verification_texts.h"

#include <cmath>
#include <optional>

namespace {

constexpr int kSymbolLessEqual = 163;
constexpr int kSymbolGreaterEqual = 179;

QString Fixed(double value, int digits)
{
    return FormatReportNumber(value, 5, digits).trimmed();
}

QString Dash()
{
    return QStringLiteral("\u2014");
}

QString PinTypeName(PinTypeCode type, bool german)
{
    switch (type) {
    case PinTypeCode::ConnectorPin: return VerificationTextIn(VerificationText::ConnectorPins, german);
    case PinTypeCode::ClipOnPin: return VerificationTextIn(VerificationText::ClipOnPins, german);
    case PinTypeCode::ConnectorStirrup: return VerificationTextIn(VerificationText::ConnectorStirrups, german);
    }
    return QString();
}

// N with its subscript at (left, left + 10).
void ForceSymbol(VerificationCells& cells, int left, const QString& subscript, int size)
{
    cells.Text(left, 0, QStringLiteral("N"), size);
    cells.Text(left + 10, 4, subscript, size - 2);
}

// eta_x = | N_Ed,x | / N_Rd,x,c <= 1,0 from 194 to 360.
void InteractionFormula(VerificationCells& cells, const QString& x, int size)
{
    FormulaStyle style;
    style.Size = size;
    style.SubscriptSize = size - 2;
    style.EtaSize = size + 2;
    style.EtaSubscriptStep = 12;
    cells.Formula({194, 233, 250, 270, 290, 305, 316, 350, 360},
                  QStringLiteral("η_{%1}&=&| N_{Ed,%1}& | /&N_{Rd,%1,c}&≤&1,0").arg(x), style);
}

QString QuotientText(const std::optional<float>& quotient)
{
    return quotient ? Fixed(double(*quotient), 2) : Dash();
}

}  // namespace

void WritePinSpacingLine(ReportToolkit& toolkit, const DesignState& state, float spacingPlain, float spacingStrip)
{
    VerificationCells cells(toolkit);
    const bool german = state.View.LanguageFlag == 1;
    const int strip = state.Results.InsulationStripWidth;
    const bool withStrip = strip > 0;
    const int shift = spacingPlain >= 1000 ? 12 : 0;
    const QString present = Fixed(double(state.Results.PinMaxDistance), 0);
    const QString presentIndex = VerificationTextIn(VerificationText::PresentIndex, german);
    const int size = withStrip ? 8 : 9;

    cells.Text(13, 0, VerificationTextIn(VerificationText::PermissibleDistance, german), 9);
    cells.Text(194, -3, QStringLiteral("e"), 11);
    cells.Text(194 + (withStrip ? 10 : 12), 4, QStringLiteral("max"), 7);
    cells.Text(194 + (withStrip ? 28 : 39), 0, QStringLiteral("= ") + Fixed(double(spacingPlain), 0) + QStringLiteral(" cm "),
               size);
    cells.Symbol(194 + (withStrip ? 80 : 90) + shift, -1, withStrip ? kSymbolLessEqual : kSymbolGreaterEqual, size);
    cells.Text(194 + (withStrip ? 85 : 100) + shift, 0, QStringLiteral(" ") + present + QStringLiteral(" cm = "), size);
    cells.Text(194 + (withStrip ? 135 : 160) + shift, -3, QStringLiteral("e"), 11);
    cells.Text(194 + (withStrip ? 144 : 170) + shift, 4, presentIndex, 7);
    if (!withStrip)
        return;

    const QString width = QString::number(strip);
    cells.Text(362, 0, VerificationTextIn(VerificationText::WithInsulationStrip, german).arg(width), 9);
    cells.Text(508, 0, QStringLiteral("zul"), 8);
    cells.Text(527, -3, QStringLiteral("e"), 11);
    cells.Text(537, 4, QStringLiteral("max"), 7);
    cells.Text(554, 0, QStringLiteral(" = ") + Fixed(double(spacingStrip), 0), 8);
    cells.Symbol(587, -1, kSymbolGreaterEqual, 8);
    cells.Text(597, 0, present + QStringLiteral(" cm = "), 8);
    cells.Text(644, -3, QStringLiteral("e"), 11);
    cells.Text(654, 4, presentIndex, 7);
}

void WritePinVerification(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context)
{
    VerificationCells cells(toolkit);
    const DesignResults& r = state.Results;
    const bool german = state.View.LanguageFlag == 1;
    const auto words = [german](VerificationText text) { return VerificationTextIn(text, german); };
    int& y = toolkit.CursorY;

    toolkit.BaseFontSize = 10;
    y += 10 + 2 * 10;
    cells.Bold(13, 0, PinTypeName(state.Input.PinType, german) + QStringLiteral(":"), 10);
    toolkit.BaseFontSize = 9;
    const int s = 9;
    const int step = s + 10;
    cells.Text(194, 0,
               QStringLiteral("n = ") + QString::number(r.ActivePinCount) + words(VerificationText::PiecesSuffix), s);

    if (r.DesignErrorCount != 0) {
        y += step;
        cells.Bold(13, 0, words(VerificationText::NoPinDiameter), s);
        return;
    }

    const PinVerificationValues v = ComputePinVerificationValues(state, context.Tables);

    y += step;
    cells.Text(13, 0, words(VerificationText::SelectedPins), s);
    cells.Bold(194, 0, r.ArticleNumbers[14], s);
    cells.Text(362, 0, words(VerificationText::ArticleNumber), s);
    cells.Bold(560, 0, r.ArticleNumbers[0], s);

    y += step;
    const QString min = words(VerificationText::MinimumPrefix);
    cells.Text(13, 0, words(VerificationText::EmbedmentFacing), s);
    cells.Text(194, 0, min + Fixed(double(r.PinEmbedment[0]), 0) + QStringLiteral(" mm"), s);
    cells.Text(362, 0, words(VerificationText::EmbedmentBearing), s);
    cells.Text(560, 0, min + Fixed(double(r.PinEmbedment[1]), 0) + QStringLiteral(" mm"), s);

    y += step;
    WritePinSpacingLine(toolkit, state, v.SpacingPlain, v.SpacingStrip);

    y += step;
    cells.Bold(13, 0, words(VerificationText::AdmissibleValues), s);

    const QString kN = QStringLiteral(" kN");
    y += step;
    cells.Text(13, 0, words(VerificationText::FromTemperatureWind), s);
    ForceSymbol(cells, 194, QStringLiteral("T"), s);
    cells.Text(233, 0, QStringLiteral("= ") + Fixed(double(r.TemperatureForces[0]), 2) + kN, s);
    ForceSymbol(cells, 362, QStringLiteral("WZ"), s);
    cells.Text(394, 0, QStringLiteral("= ") + Fixed(std::fabs(double(r.TemperatureForces[2])), 2) + kN, s);
    ForceSymbol(cells, 560, QStringLiteral("WD"), s);
    cells.Text(600, 0, QStringLiteral(" = ") + Fixed(std::fabs(double(r.TemperatureForces[3])), 2) + kN, s);

    y += step;
    cells.Text(13, 0, words(VerificationText::ConcreteCapacityTension), s);
    ForceSymbol(cells, 194, QStringLiteral("Rd,Z,c"), s);
    cells.Text(233, 0, QStringLiteral("= ") + Fixed(double(v.CapacityTension), 2) + kN, s);
    cells.Text(362, 0, words(VerificationText::ConcreteCapacityPressure), s);
    ForceSymbol(cells, 560, QStringLiteral("Rd,D,c"), s);
    cells.Text(600, 0, QStringLiteral(" = ") + Fixed(double(v.CapacityCompression), 2) + kN, s);

    const float tension = r.PinDesignForce[1];
    const float compression = r.PinDesignForce[0];
    y += step;
    cells.Text(13, 0, words(VerificationText::ActionsTension), s);
    ForceSymbol(cells, 194, QStringLiteral("Ed,Z"), s);
    cells.Text(233, 0, QStringLiteral("= ") + Fixed(double(tension), 2) + kN, s);
    cells.Text(362, 0, words(VerificationText::ActionsPressure), s);
    ForceSymbol(cells, 560, QStringLiteral("Ed,D"), s);
    cells.Text(600, 0, QStringLiteral(" = ") + Fixed(double(compression), 2) + kN, s);

    y += step;
    cells.Text(13, 0, words(VerificationText::InteractionTension), s);
    InteractionFormula(cells, QStringLiteral("Z"), s);
    cells.Text(394, 0,
               QStringLiteral("= ") + Fixed(double(tension), 2) + QStringLiteral(" / ") +
                   Fixed(double(v.CapacityTension), 2),
               s);
    cells.Text(600, 0, QStringLiteral(" = ") + QuotientText(v.QuotientTension), s);

    y += step;
    cells.Text(13, 0, words(VerificationText::InteractionPressure), s);
    InteractionFormula(cells, QStringLiteral("D"), s);
    cells.Text(394, 0,
               QStringLiteral("= ") + Fixed(double(compression), 2) + QStringLiteral(" / ") +
                   Fixed(double(v.CapacityCompression), 2),
               s);
    cells.Text(600, 0, QStringLiteral(" = ") + QuotientText(v.QuotientCompression), s);
}
