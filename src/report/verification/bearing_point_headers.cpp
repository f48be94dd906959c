/*
 * Writes the headings that introduce the flat-anchor checks, one for a group of anchors and one
 * for a single bearing point. The group heading first has its figures worked out by
 * ComputeAnchorGroupValues and SplitChosenEmbedment, which write nothing themselves, and then
 * prints them row by row through VerificationLines. Both headings switch the toolkit's
 * BaseFontSize to 10 for their first row and leave it at 9. Slots, spacing steps and article
 * numbers are ordered differently, so an index of one array does not fit another.
 */
#include "report/verification/bearing_point_headers.h"

#include "model/design_context.h"
#include "model/design_state.h"
#include "report/design_report/page1_text.h"
#include "report/layout_toolkit.h"
#include "report/verification/distance_line.h"
#include "report/verification/verification_cells.h"
#include "settings/wy_tables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The steps are a font size plus spacing: 30 before a heading, 19 between rows of size 9.
constexpr int kFirstLineStep = 10 + 2 * 10;
constexpr int kLineStep = 9 + 10;

QString Whole(float value)
{
    return FormatReportNumber(double(value), 5, 0).trimmed();
}

// The check announced for `flatCase` 1..5 (the blocks of the bearing point
// print the same heading in the full form); empty for another case.
QString CheckHeading(int flatCase, bool german)
{
    static constexpr std::array<VerificationText, 5> kHeadings{
        VerificationText::CheckConeFailure, VerificationText::CheckSteelStability, VerificationText::CheckPullOut,
        VerificationText::CheckConeMoment,  VerificationText::CheckConeShear,
    };
    // The case is counted from 1 and the table from 0, so this test also guards the index below.
    if (flatCase < 1 || flatCase > 5)
        return QString();
    return VerificationTextIn(kHeadings[std::size_t(flatCase - 1)], german);
}

// Exceeded, or no admissible distance at all: "<="; else ">=".
QChar LessOrGreater(float present, std::optional<float> limit)
{
    return !limit || present > *limit ? kLessEqualSign : kGreaterEqualSign;
}

DistanceLine AnchorDistanceLine(const AnchorGroupValues& v)
{
    DistanceLine line;
    line.WideColumns = true;
    // A limit of four digits, 1000 or more, needs more room, so the line is shifted by 12.
    line.Shift = v.Limit && *v.Limit >= 1000 ? 12 : 0;
    line.Limit = VerificationNumber(v.Limit, 0).trimmed();
    line.Sign = LessOrGreater(v.Present, v.Limit);
    line.Present = Whole(v.Present);
    // The strip part is added when a strip exists and gets its own sign: a present distance of 80
    // against limits of 90 and 75 gives ">=" without the strip and "<=" with it.
    if (v.StripWidth > 0)
        line.Strip = StripDistance{v.StripWidth, VerificationNumber(v.StripLimit, 0).trimmed(),
                                   LessOrGreater(v.Present, v.StripLimit)};
    return line;
}

}  // namespace

// Preset and facing thickness are in cm, the minimum depth and both results in mm. With a preset
// of 6 and a facing of 7 the facing may take 5.5, so it gets 55 mm and the bearing layer 6 + 0.5 =
// 6.5 cm, 65 mm. The two parts add up to twice the preset in either case.
std::optional<ChosenEmbedment> SplitChosenEmbedment(float preset, float facingThickness, float minimumDepth)
{
    // Compared with a tolerance because the conversion from cm to mm is done in float; the empty
    // result makes the heading print the minimum alone.
    if (std::fabs(preset * 10 - minimumDepth) < 0.001f)
        return std::nullopt;
    const float facingLimit = facingThickness - 1.5f;
    if (preset > facingLimit)
        return ChosenEmbedment{facingLimit * 10, (preset + (preset - facingLimit)) * 10};
    return ChosenEmbedment{preset * 10, preset * 10};
}

// Collects count, strip width and distances without writing anything. Mode 1 takes the single
// torsion anchor and its own present distance; other modes add up the visible slots of the
// arrangement. The limits are looked up last, as the strip's limit depends on the widest step
// found before.
AnchorGroupValues ComputeAnchorGroupValues(const DesignState& state, const WyTables& tables, int mode)
{
    const PositionInput& in = state.Input;
    const DesignResults& r = state.Results;
    const bool torsion = mode == 1;
    AnchorGroupValues v;

    if (torsion) {
        v.Count = 1;
    } else {
        float n = 0;
        // A hidden slot adds nothing, and the sum is cut to a whole number after each addition.
        const auto add = [&](int slot) {
            if (in.SlotHidden[std::size_t(slot)] != 1)
                n = std::trunc(n + r.AnchorGroupSize[std::size_t(slot)]);
        };
        // Beside a sleeve anchor (BQ, BQ-WY) slot 1 is the sleeve anchor,
        // verified on its own: the group is the flat anchors of slot 2.
        if (in.AnchorArrangement == ArrangementCode::WyWy)
            add(1);
        add(2);
        if (in.AnchorArrangement == ArrangementCode::WyWy && in.TurnPanel == 1) {
            add(3);
            if (in.FourthAnchorActive == 1)
                add(4);
        }
        v.Count = int(n);
    }

    // Steps in the order WY (slot 2), WY1 (slot 1), WY2 (slot 3), WY3 (slot
    // 4); a hidden slot's step is looked at all the same.
    const std::array<int, 4>& step = r.SlotSpacingStep;
    // The widest step among the anchors concerned counts for the whole group. With steps of 2 for
    // WY and 4 for WY1, the bearing group of a WyWy arrangement gets 4.
    int w = step[0];
    if (in.AnchorArrangement == ArrangementCode::WyWy) {
        if (torsion) {
            w = std::max(w, step[2]);
        } else {
            w = std::max(step[0], step[1]);
            if (in.TurnPanel == 1) {
                w = std::max(w, step[2]);
                if (in.FourthAnchorActive == 1)
                    w = std::max(w, step[3]);
            }
        }
    }
    v.StripWidth = w;
    v.Present = torsion ? r.AnchorMaxDistanceTorsion : r.AnchorMaxDistanceBearing;

    const int t = r.DesignClasses[2];
    const int i = r.DesignClasses[0];
    v.Limit = LookUpBqWyDistance(tables, t, i);
    // Each step raises the insulation class by one. The result is capped at the table's last
    // class, so a thick strip cannot lead past its columns.
    if (w > 0)
        v.StripLimit = LookUpBqWyDistance(tables, t, std::min(i + w, kWyLastInsulationClass));
    return v;
}

// Element 0 of the table just fills the place before point 1 and is not reached, since the point
// is clamped to 1..4. Points 1 and 2 are swapped against the article order.
int BearingPointArticleElement(int point)
{
    static constexpr std::array<int, 5> kElement{3, 3, 2, 4, 5};
    return kElement[std::size_t(std::clamp(point, 1, 4))];
}

void WriteAnchorGroupHeader(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int mode)
{
    VerificationLines lines(toolkit, state.View.LanguageFlag == 1);
    const AnchorGroupValues v = ComputeAnchorGroupValues(state, context.Tables, mode);

    toolkit.BaseFontSize = 10;
    lines.Advance(kFirstLineStep, kLineStep);
    lines.Bold(13,
               mode == 1 ? lines.Words(VerificationText::TorsionAnchor) : lines.Words(VerificationText::BearingAnchor),
               10);
    toolkit.BaseFontSize = 9;
    lines.Plain(194, QStringLiteral("n = ") + QString::number(v.Count) +
                         (v.Count == 1 ? lines.Words(VerificationText::PieceSuffix)
                                       : lines.Words(VerificationText::PiecesSuffix)));

    lines.Advance(kLineStep);
    const float minimum = context.Tables.FlatAnchorHnomCnom[0];
    const std::optional<ChosenEmbedment> chosen =
        SplitChosenEmbedment(state.Input.FlatAnchorEmbedmentPreset, state.Input.VsThickness, minimum);
    const QString min = lines.Words(VerificationText::MinimumPrefix) + Whole(minimum) + QStringLiteral(" mm");
    // The closing bracket is added here together with the number, so the whole addition disappears
    // when the embedment is the minimum.
    const auto suffix = [&](float mm) {
        return chosen ? lines.Words(VerificationText::ChosenPrefix) + Whole(mm) + QStringLiteral(" mm)") : QString();
    };
    lines.Plain(13, lines.Words(VerificationText::EmbedmentFacing));
    lines.Plain(194, min + suffix(chosen ? chosen->Facing : 0));
    lines.Plain(362, lines.Words(VerificationText::EmbedmentBearing));
    // The longer text with the chosen depth starts further left, at 537 instead of 560.
    lines.Plain(chosen ? 537 : 560, min + suffix(chosen ? chosen->Bearing : 0));

    lines.Advance(kLineStep);
    WriteDistanceLine(AnchorDistanceLine(v), lines.German(), lines.CellWriter());

    // With the first bearing point's label and its first line.
    lines.Advance(kLineStep, kFirstLineStep + kLineStep);
    lines.Bold(13, lines.Words(VerificationText::AdmissibleValues));
}

void WriteBearingPointHeader(ReportToolkit& toolkit, const DesignState& state, const DesignContext&, int point)
{
    const PositionInput& in = state.Input;
    const DesignResults& r = state.Results;
    // The clamped number is used for the array slots and also for the printed label.
    const int p = std::clamp(point, 1, 4);
    const auto slot = std::size_t(p);
    VerificationLines lines(toolkit, state.View.LanguageFlag == 1);

    // Point 3 of an unturned WyWy panel is the torsion anchor, so it is not called a bearing
    // point; the same holds for all points of a Bq arrangement.
    const bool torsionPoint = in.AnchorArrangement == ArrangementCode::WyWy && in.TurnPanel == 0 && p == 3;
    const QString label = in.AnchorArrangement == ArrangementCode::Bq || torsionPoint
                              ? lines.Words(VerificationText::PointPrefix)
                              : lines.Words(VerificationText::BearingPointPrefix);
    toolkit.BaseFontSize = 10;
    lines.Advance(kFirstLineStep, kLineStep);
    lines.Plain(13, label + QString::number(p) + QStringLiteral(":"), 10);
    // A case outside 1..5 gives an empty heading, which leaves the place beside the label blank.
    // In the full form it is left out here because the blocks print it themselves.
    const QString heading = CheckHeading(r.FlatAnchorResults.WYBerFall[slot], lines.German());
    if (state.View.ReportFullForm == 0 && !heading.isEmpty())
        lines.Plain(194, heading, 10);
    toolkit.BaseFontSize = 9;

    lines.Advance(kLineStep);
    lines.Plain(13, lines.Words(VerificationText::SelectedAnchor));
    lines.Bold(194, FormatReportNumber(double(r.AnchorGroupSize[slot]), in.DisplayPrecision, 0).trimmed() +
                        QStringLiteral("x ") + r.FlatAnchorDesignation[slot]);
    lines.Plain(362, lines.Words(VerificationText::ArticleNumber));
    lines.Bold(560, r.ArticleNumbers[std::size_t(BearingPointArticleElement(p))]);

    lines.Advance(kLineStep);
    WriteTemperatureWindLine(lines, r, p);
}
