/*
 * Prints the pin calculation row by row below the loads. WritePinVerification moves the toolkit's
 * cursor and writes at offset 0 from it; the spacing row is a function of its own that writes at
 * the current cursor and does not move it. Forces, embedments and article numbers come straight
 * from the design results, while governing spacings, capacities and quotients are first derived by
 * ComputePinVerificationValues. If the design run counted errors, the section ends before those
 * values are computed.
 */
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

// Trimmed so that the number can be joined to signs and units without padding in between.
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
    // Reached only by a value outside the three enumerators; the heading is then just the colon.
    return QString();
}

// Appends the unit, unlike Fixed, which the interaction rows use for bare numbers.
QString Kn(double value)
{
    return Fixed(value, 2) + QStringLiteral(" kN");
}

// An empty quotient means that the capacity was zero, and a dash takes the place of a division
// that has no result.
QString QuotientText(const std::optional<float>& quotient)
{
    return quotient ? Fixed(double(*quotient), 2) : Dash();
}

// eta_x = | N_Ed,x | / N_Rd,x,c <= 1,0 from 194 to 360, then the values and
// their quotient.
void InteractionLine(VerificationCells& cells, const QString& x, float action, float capacity,
                     const std::optional<float>& quotient)
{
    FormulaStyle style;
    // The subscript of η has no entry in the position list below; it is set by this step from the
    // η at 194. The other subscripts take an entry of their own, for example 270 for the one of
    // N_Ed.
    style.EtaSubscriptStep = 12;
    cells.Formula({194, 233, 250, 270, 290, 305, 316, 350, 360, 394, 600},
                  QStringLiteral("η_{%1}&=&| N_{Ed,%1}& | /&N_{Rd,%1,c}&≤&1,0&= ").arg(x) + Fixed(double(action), 2) +
                      QStringLiteral(" / ") + Fixed(double(capacity), 2) + QStringLiteral("& = ") +
                      QuotientText(quotient),
                  style);
}

}  // namespace

// Builds the row from the two limits handed in and does not choose between them. With a strip of
// 3, a plain limit of 40, a strip limit of 50 and 45 present it shows 40 ≤ 45, then the strip of 3
// with its limit of 50 and "≥".
void WritePinSpacingLine(ReportToolkit& toolkit, const DesignState& state, float spacingPlain, float spacingStrip)
{
    VerificationCells cells(toolkit);
    const int strip = state.Results.InsulationStripWidth;
    DistanceLine line;
    // A four-digit limit is wider, so the row is shifted by 12 from 1000 on.
    line.Shift = spacingPlain >= 1000 ? 12 : 0;
    line.Limit = Fixed(double(spacingPlain), 0);
    // Chosen by the presence of a strip, not by comparing the numbers.
    line.Sign = strip > 0 ? kLessEqualSign : kGreaterEqualSign;
    line.Present = Fixed(double(state.Results.PinMaxDistance), 0);
    if (strip > 0)
        line.Strip = StripDistance{strip, Fixed(double(spacingStrip), 0), kGreaterEqualSign};
    WriteDistanceLine(line, state.View.LanguageFlag == 1, cells.CellWriter());
}

void WritePinVerification(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context)
{
    VerificationCells cells(toolkit);
    const DesignResults& r = state.Results;
    const bool german = state.View.LanguageFlag == 1;
    const auto words = [german](VerificationText text) { return VerificationTextIn(text, german); };
    // A reference, so that adding to y moves the toolkit's cursor, which the cells and
    // WritePinSpacingLine read. A copy would leave the rows on top of one another.
    int& y = toolkit.CursorY;

    toolkit.BaseFontSize = 10;
    y += 10 + 2 * 10;
    cells.Bold(13, 0, PinTypeName(state.Input.PinType, german) + QStringLiteral(":"), 10);
    toolkit.BaseFontSize = 9;
    const int s = 9;
    const int step = s + 10;
    cells.Text(194, 0,
               QStringLiteral("n = ") + QString::number(r.ActivePinCount) + words(VerificationText::PiecesSuffix), s);

    // Tested after the heading and the count, which are printed in either case, and before the
    // values are derived.
    if (r.DesignErrorCount != 0) {
        y += step;
        cells.Bold(13, 0, words(VerificationText::NoPinDiameter), s);
        return;
    }

    // Computed once, so that the spacing, capacity and interaction rows show the same numbers.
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
    // The step has to be made before the call, as the function leaves the cursor alone.
    WritePinSpacingLine(toolkit, state, v.SpacingPlain, v.SpacingStrip);

    y += step;
    cells.Bold(13, 0, words(VerificationText::AdmissibleValues), s);

    y += step;
    cells.Text(13, 0, words(VerificationText::FromTemperatureWind), s);
    cells.Formula({194, 204, 233}, QStringLiteral("N_{T}&= ") + Kn(double(r.TemperatureForces[0])));
    // The wind forces are printed as magnitudes; the labels WZ and WD tell tension from
    // compression.
    cells.Formula({362, 372, 394}, QStringLiteral("N_{WZ}&= ") + Kn(std::fabs(double(r.TemperatureForces[2]))));
    cells.Formula({560, 570, 600}, QStringLiteral("N_{WD}& = ") + Kn(std::fabs(double(r.TemperatureForces[3]))));

    y += step;
    cells.Text(13, 0, words(VerificationText::ConcreteCapacityTension), s);
    cells.Formula({194, 204, 233}, QStringLiteral("N_{Rd,Z,c}&= ") + Kn(double(v.CapacityTension)));
    cells.Text(362, 0, words(VerificationText::ConcreteCapacityPressure), s);
    cells.Formula({560, 570, 600}, QStringLiteral("N_{Rd,D,c}& = ") + Kn(double(v.CapacityCompression)));

    // Entry 1 is tension and entry 0 compression, the reverse of the order in which the rows are
    // printed.
    const float tension = r.PinDesignForce[1];
    const float compression = r.PinDesignForce[0];
    y += step;
    cells.Text(13, 0, words(VerificationText::ActionsTension), s);
    cells.Formula({194, 204, 233}, QStringLiteral("N_{Ed,Z}&= ") + Kn(double(tension)));
    cells.Text(362, 0, words(VerificationText::ActionsPressure), s);
    cells.Formula({560, 570, 600}, QStringLiteral("N_{Ed,D}& = ") + Kn(double(compression)));

    y += step;
    cells.Text(13, 0, words(VerificationText::InteractionTension), s);
    // The action, the capacity and the quotient have to be of the same direction, because the row
    // prints them as one calculation without checking it.
    InteractionLine(cells, QStringLiteral("Z"), tension, v.CapacityTension, v.QuotientTension);

    y += step;
    cells.Text(13, 0, words(VerificationText::InteractionPressure), s);
    InteractionLine(cells, QStringLiteral("D"), compression, v.CapacityCompression, v.QuotientCompression);
}
