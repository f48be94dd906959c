/*
 * Writes the verification text of the pin anchors: a common header, a header and an interaction
 * check per bearing point, and a section of its own for the torsion anchor. The figures come from
 * the stored design results and the concrete tables; here they are only looked up, chosen and
 * formatted. The sections share the helpers for embedment, spacing and forces, and a failed design
 * cuts each of them short. The headings set the toolkit's base font size to 10 and put it back to
 * 9 for the lines below.
 */
#include "report/verification/dlx_sections.h"

#include "design/anchor_spacing.h"
#include "design/pin_anchor_design.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/design_report/page1_text.h"
#include "report/layout_toolkit.h"
#include "report/verification/verification_cells.h"

#include <algorithm>
#include <cmath>

namespace {

int ClampPoint(int point)
{
    // Point numbers start at 1 and index the result rows directly. A number outside the range is
    // moved to the nearest end: 0 becomes 1 and 7 becomes 4.
    return std::clamp(point, 1, 4);
}

const ConcreteTableSet& TableSet(const DesignState& state, const DesignContext& context)
{
    return context.Tables.ForKind(state.Input.LightweightConcrete);
}

// Largest admissible spacing (cm) at the insulation class raised by `steps`.
std::optional<float> AdmissibleSpacing(const DesignState& state, const DesignContext& context, int steps)
{
    const int diameter = std::clamp(state.Input.DlxDiameterIndex, 1, 3);
    // One step raises the class by one and stands for 1 cm of insulation strip: class 5 with two
    // steps is looked up as 7. The result is empty where the table gives no limit.
    return DlxDistanceLimits(TableSet(state, context), diameter)(state.Results.DesignClasses[0] + steps);
}

QString Kn(std::optional<float> value)
{
    return VerificationNumber(value, 2);
}

// A failed pin-anchor design shows its failure and none of the earlier
// run's numbers.
bool WriteFailure(VerificationLines& lines, const DesignState& state)
{
    // True tells the caller to stop after the message, since the numbers that would follow may
    // belong to an earlier run.
    if (state.Results.DlxDesignFailed != 1)
        return false;
    lines.Advance(19);
    lines.Plain(13, lines.Words(VerificationText::NoPinAnchor));
    return true;
}

QString Depth(float cm)
{
    // Results hold cm, the report shows mm: 6.5 becomes "65 mm". Trimming removes padding, so that
    // the text joins the prefix cleanly.
    return FormatReportNumber(double(cm) * 10, 5, 0).trimmed() + QStringLiteral(" mm");
}

void WriteEmbedmentLine(VerificationLines& lines, const DesignState& state)
{
    const QString min = lines.Words(VerificationText::MinimumPrefix);
    lines.Plain(13, lines.Words(VerificationText::EmbedmentFacing));
    lines.Plain(194, min + Depth(state.Results.DlxEmbedment[0]));
    lines.Plain(362, lines.Words(VerificationText::EmbedmentBearing));
    lines.Plain(560, min + Depth(state.Results.DlxEmbedment[1]));
}

// A torsion anchor alone at its point has no spacing to compare, and a
// table without a limit at the insulation has no admissible one: the line
// would read as placeholders (1000 cm against 0 cm) and is left out.
bool SpacingLineShown(const DesignState& state, const DesignContext& context, int steps, float present)
{
    const std::optional<float> e0 = AdmissibleSpacing(state, context, 0);
    // One reason is enough: a strip, a present spacing or a real limit. With no steps and a
    // present spacing of 0, a limit of 80 still shows the line, while one at kNoDistanceLimit or
    // an empty one hides it.
    return steps >= 1 || present > 0 || (e0 && *e0 < kNoDistanceLimit);
}

// The spacing line: admissible against present, and with steps the strip
// and the admissible spacing of the raised class.
void WriteSpacingLine(VerificationLines& lines, const DesignState& state, const DesignContext& context, int steps,
                      float present, bool torsion)
{
    const std::optional<float> e0 = AdmissibleSpacing(state, context, 0);
    DistanceLine line;
    line.WideColumns = !torsion;
    line.Shift = e0 && *e0 >= kNoDistanceLimit ? 12 : 0;
    line.Limit = VerificationNumber(e0, 0);
    // The signs follow from the steps; the numbers are not compared here. Without a strip the line
    // reads like 80 ≥ 75. With two steps it reads like 60 ≤ 75, followed by the strip of 2 cm with
    // 80 ≥ 75, so the steps must come from the same design run as the spacing.
    line.Sign = steps < 1 ? kGreaterEqualSign : kLessEqualSign;
    line.Present = FormatReportNumber(double(present), 5, 0);
    if (steps >= 1)
        line.Strip =
            StripDistance{steps, VerificationNumber(AdmissibleSpacing(state, context, steps), 0), kGreaterEqualSign};
    WriteDistanceLine(line, lines.German(), lines.CellWriter());
}

// The design normal force, the interaction formula and its values at
// `point` with `steps` and the anchor load `load`.
void WriteForceLines(VerificationLines& lines, const DesignState& state, const DesignContext& context, int point,
                     int steps, float load)
{
    const DesignResults& r = state.Results;
    const auto p = std::size_t(ClampPoint(point));
    // The steps enter the resistance too, so the caller must pass those of this point and not the
    // largest of all points.
    const std::optional<float> resistance =
        PinAnchorResistance(TableSet(state, context), r, steps, std::clamp(state.Input.DlxDiameterIndex, 1, 3));
    const float governing = r.FlatAnchorResults.MFNEdZD[p];

    lines.Advance(19);
    lines.Formula({194, 204, 243, 299, 324, 349, 374}, QStringLiteral("N_{Ed,Z/D}&= max ( N_{Ed,Z}&; | N_{Ed,D}&| )"));
    // Entry 1 is printed as tension and entry 0 as compression. The minus sign is fixed text, so
    // entry 0 has to be a magnitude; a negative one would show two signs.
    lines.Plain(408, QStringLiteral("= max ( ") + Kn(r.BearingDesignForce[p][1]) + QStringLiteral(" ; | -") +
                         Kn(r.BearingDesignForce[p][0]) + QStringLiteral(" | ) "));
    lines.Plain(600, QStringLiteral(" = ") + Kn(governing) + QStringLiteral(" kN"));

    lines.Advance(19);
    lines.Plain(13, lines.Words(VerificationText::InteractionDlx));
    lines.Formula({194, 243, 265, 300, 317, 331, 351, 368, 384, 600, 606, 613},
                  QStringLiteral("η&= N_{Ed,Z/D}&/ N_{Rd}&+ V_{Ed}&/ V_{Rd}& &≤&1,0"));

    lines.Advance(19);
    const QString rd = Kn(resistance);
    // The governing force can be negative, hence the absolute value. Normal force and shear are
    // divided by the same resistance: 12 and 3 against 20 give 0.60 + 0.15 = 0.75.
    lines.Plain(243, QStringLiteral("= ") + Kn(std::fabs(governing)) + QStringLiteral(" / ") + rd +
                         QStringLiteral(" + ") + Kn(load) + QStringLiteral(" / ") + rd);
    // Without a resistance the design run marks the point inadmissible.
    lines.Plain(600, QStringLiteral(" = ") + (resistance ? Kn(r.DlxInteraction[p]) : QStringLiteral("—")));
}

}  // namespace

// Two points as a rule, three for a turned panel, four if its fourth anchor is active as well. The
// fourth anchor's flag has no effect without the turned panel.
int PinAnchorPointCount(const PositionInput& input)
{
    int n = 2;
    if (input.TurnPanel == 1) {
        ++n;
        if (input.FourthAnchorActive == 1)
            ++n;
    }
    return n;
}

int PinAnchorHeaderSteps(const PositionInput& input, const DesignResults& results)
{
    // The header has one spacing line for all points, so the point needing the most steps decides:
    // 0, 2 and 1 give 2. Point 4 joins only under the condition that also makes
    // PinAnchorPointCount return four.
    int steps =
        std::max({PinAnchorPointStep(results, 2), PinAnchorPointStep(results, 1), PinAnchorPointStep(results, 3)});
    if (input.TurnPanel == 1 && input.FourthAnchorActive == 1)
        steps = std::max(steps, PinAnchorPointStep(results, 4));
    return steps;
}

// The point whose results the torsion section shows: 3 in the WyWy arrangement, otherwise 2.
int PinTorsionPoint(const PositionInput& input)
{
    return input.AnchorArrangement == ArrangementCode::WyWy ? 3 : 2;
}

void WritePinAnchorHeader(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context)
{
    VerificationLines lines(toolkit, state.View.LanguageFlag == 1);
    toolkit.BaseFontSize = 10;
    lines.Advance(10 + 2 * 10, 19);
    lines.Bold(13, lines.Words(VerificationText::BearingAnchor), toolkit.BaseFontSize);
    // Set back before the failure test, so that the early return also leaves the size at 9.
    toolkit.BaseFontSize = 9;
    const int n = PinAnchorPointCount(state.Input);
    lines.Plain(194,
                n == 1 ? lines.Words(VerificationText::OnePiece) : lines.Words(VerificationText::PieceCount).arg(n));
    if (WriteFailure(lines, state))
        return;
    lines.Advance(19);
    WriteEmbedmentLine(lines, state);
    lines.Advance(19);
    // Uses the spacing of the bearing anchors and the wide columns. Unlike the torsion section,
    // the header writes this line without asking SpacingLineShown.
    WriteSpacingLine(lines, state, context, PinAnchorHeaderSteps(state.Input, state.Results),
                     state.Results.AnchorMaxDistanceBearing, false);
    // With the first bearing point's line and the one after it.
    lines.Advance(19, 10 + 2 * 10 + 19);
    lines.Bold(13, lines.Words(VerificationText::AdmissibleValues));
}

void WritePinAnchorPointHeader(ReportToolkit& toolkit, const DesignState& state, const DesignContext&, int point)
{
    VerificationLines lines(toolkit, state.View.LanguageFlag == 1);
    toolkit.BaseFontSize = 10;
    lines.Advance(10 + 2 * 10, 19);
    // Keeps the heading size for both cells of this line, independent of the base size, which
    // drops to 9 after them.
    const int size = toolkit.BaseFontSize;
    lines.Plain(13, lines.Words(VerificationText::BearingPointPrefix) + QString::number(point) + QStringLiteral(":"),
                size);
    lines.Plain(194, lines.Words(VerificationText::CheckSteelAndConcrete), size);
    toolkit.BaseFontSize = 9;
    if (WriteFailure(lines, state))
        return;
    lines.Advance(19);
    lines.Plain(13, lines.Words(VerificationText::SelectedAnchor));
    lines.Bold(194, QStringLiteral("2x ") + state.Results.DlxTexts[2]);
    lines.Plain(362, lines.Words(VerificationText::ArticleNumber));
    lines.Bold(560, state.Results.DlxTexts[0]);
    lines.Advance(19);
    WriteTemperatureWindLine(lines, state.Results, ClampPoint(point));
}

void WritePinAnchorInteraction(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context,
                               int point)
{
    // Returns without a message, because WritePinAnchorPointHeader writes the failure for the
    // point.
    if (state.Results.DlxDesignFailed == 1)
        return;
    VerificationLines lines(toolkit, state.View.LanguageFlag == 1);
    // Step, load and force rows are all read at the clamped number, so they cannot come from
    // different points.
    const int p = ClampPoint(point);
    WriteForceLines(lines, state, context, p, PinAnchorPointStep(state.Results, p),
                    PinAnchorPointLoad(state.Results, p));
}

void WritePinTorsionAnchorVerification(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context)
{
    VerificationLines lines(toolkit, state.View.LanguageFlag == 1);
    const int q = PinTorsionPoint(state.Input);
    // Takes the steps of the torsion point alone, not the maximum used in the header, and uses
    // them for both the spacing line and the resistance.
    const int steps = PinAnchorPointStep(state.Results, q);
    toolkit.BaseFontSize = 10;
    lines.Advance(10 + 2 * 10, 19);
    lines.Bold(13, lines.Words(VerificationText::TorsionAnchorHeading), 10);
    toolkit.BaseFontSize = 9;
    lines.Plain(194, lines.Words(VerificationText::OnePiece));
    if (WriteFailure(lines, state))
        return;
    lines.Advance(19);
    lines.Plain(13, lines.Words(VerificationText::SelectedPins));
    lines.Bold(194, QStringLiteral("2x ") + state.Results.DlxTexts[2]);
    lines.Plain(362, lines.Words(VerificationText::ArticleNumberShort));
    lines.Bold(560, state.Results.DlxTexts[0]);
    lines.Advance(19);
    WriteEmbedmentLine(lines, state);
    // The test comes before the advance, so a line left out leaves no gap.
    if (SpacingLineShown(state, context, steps, state.Results.AnchorMaxDistanceTorsion)) {
        lines.Advance(19);
        WriteSpacingLine(lines, state, context, steps, state.Results.AnchorMaxDistanceTorsion, true);
    }
    // The second argument asks for room for the two lines after the heading, so that it does not
    // stand alone at the foot of a page.
    lines.Advance(19, 2 * 19);
    lines.Bold(13, lines.Words(VerificationText::AdmissibleValues));
    lines.Advance(19, 19);
    // The point number is filled in for the German text only; the other language prints its
    // wording as it stands.
    lines.Plain(13, lines.German() ? lines.Words(VerificationText::PinPointNumbered).arg(q)
                                   : lines.Words(VerificationText::PinPointNumbered));
    lines.Plain(194, lines.Words(VerificationText::CheckSteelAndConcrete));
    lines.Advance(19);
    WriteTemperatureWindLine(lines, state.Results, q);
    // Ends with the same force lines as a bearing point, here with the torsion point's own steps
    // and load.
    WriteForceLines(lines, state, context, q, steps, PinAnchorPointLoad(state.Results, q));
}
