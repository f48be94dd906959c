/*
 * Prints the anchor calculation as rows of text, formula, inserted values and result. The two
 * public writers clamp the KRT type, print a heading and stop there when the design run reports an
 * error. Otherwise they print the chosen anchor and its distance line, fill a CapacityInput and
 * hand it to the shared concrete and steel writers. The capacities come ready from DesignResults
 * and DesignTables; little more than a few ratios and the least shear capacity is worked out while
 * printing. The rows share the toolkit's cursor, so a row has to be advanced to before anything is
 * written on it.
 */
#include "report/verification/krt_sections.h"

#include "model/design_context.h"
#include "model/design_state.h"
#include "report/design_report/page1_text.h"
#include "report/layout_toolkit.h"
#include "report/verification/verification_cells.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Anchor picture of bearing points 1..4.
constexpr std::array<std::size_t, 5> kImage{0, 2, 3, 4, 6};
// Highest column read from the KRT tables; Column() holds an index within 0 to this value.
constexpr int kLastColumn = 40;

// Gives the index into the arrays kept per KRT type, which are read from 1 to 4. A type of 0 reads
// entry 1 and a type of 7 reads entry 4, so a result that was not filled cannot index past them.
std::size_t TypeOf(const DesignResults& r)
{
    return std::size_t(std::clamp(r.KrtType, 1, 4));
}

// Clamps a class or capacity index before it becomes unsigned. Without the clamp, -1 would turn
// into a huge index; here it reads column 0, and 45 reads column 40.
std::size_t Column(int column)
{
    return std::size_t(std::clamp(column, 0, kLastColumn));
}

// Takes an optional so that plain floats and the result of GuardedRatio go through the same
// two-decimal format. No unit is added, because the number also stands inside longer value texts;
// callers append " kN" where a result needs it.
QString Kn(std::optional<float> value)
{
    return VerificationNumber(value, 2);
}

// Turns centimetres into whole millimetres, so 6.5 becomes "65 mm". The padding of the number
// format is trimmed because the text follows directly on the minimum prefix.
QString Depth(float cm)
{
    return FormatReportNumber(double(cm) * 10, 5, 0).trimmed() + QStringLiteral(" mm");
}

// Advances only when there is a failure to print, so a successful design gets no empty row. On
// true the caller has to stop: the rows that follow would show results of an anchor that was not
// found.
bool WriteFailure(VerificationLines& lines, const DesignState& state, int step)
{
    if (state.Results.KrtError != 1)
        return false;
    lines.Advance(step);
    lines.Plain(13, lines.Words(VerificationText::NoKrtAnchor));
    return true;
}

// Writes two rows: designation with article number, then the two embedment depths. Bearing and
// torsion anchors differ in the texts of the first row only; the depths are read by type for both.
void WriteAnchorAndEmbedment(VerificationLines& lines, const DesignState& state, int step, bool torsion)
{
    const DesignResults& r = state.Results;
    const std::size_t t = TypeOf(r);
    lines.Advance(step);
    lines.Plain(13, lines.Words(VerificationText::SelectedAnchor));
    const QString& designation = torsion ? r.KrtTexts.Torsion[t] : r.KrtTexts.Bearing[t];
    // At most the first 12 characters of the designation are printed before the suffix; a shorter
    // one is kept whole.
    lines.Bold(194, designation.left(12) + QStringLiteral("-A4"));
    lines.Plain(362, lines.Words(torsion ? VerificationText::ArticleNumberShort : VerificationText::ArticleNumber));
    lines.Bold(560, torsion ? r.KrtTexts.TorsionArticle : r.KrtTexts.BearingArticle);

    lines.Advance(step);
    const QString min = lines.Words(VerificationText::MinimumPrefix);
    lines.Plain(13, lines.Words(VerificationText::EmbedmentFacing));
    lines.Plain(194, min + Depth(state.Input.KrtEmbedmentVs[t]));
    lines.Plain(362, lines.Words(VerificationText::EmbedmentBearing));
    lines.Plain(560, min + Depth(state.Input.KrtEmbedmentTs[t]));
}

// Admissible against present distance; with an insulation strip the
// distance the anchor is designed for follows on the same line.
void WriteKrtDistanceLine(VerificationLines& lines, const DesignState& state, const DesignContext& context, int step,
                          int capacityIndex, float present)
{
    const DesignResults& r = state.Results;
    const std::size_t t = TypeOf(r);
    const int c = r.DesignClasses[0];
    // A capacity index above the facing class means that the anchor was designed for a thicker
    // layer, and the difference is the strip. With class 6 and index 8 the strip is 2: the line
    // shows the limit of column 6 with "≤", then the limit of column 8 with "≥". With equal
    // indices there is no strip and the first limit gets "≥".
    const bool strip = capacityIndex > c;
    const float f = context.Tables.KrtFTable[t][Column(c)];
    DistanceLine line;
    // A limit of 1000 or more has a fourth digit, for which the line is shifted by 12.
    line.Shift = f >= 1000 ? 12 : 0;
    line.Limit = FormatReportNumber(double(f), 5, 0);
    // The sign follows from the strip alone; the two distances are not compared here.
    line.Sign = strip ? kLessEqualSign : kGreaterEqualSign;
    line.Present = FormatReportNumber(double(present), 5, 0);
    if (strip)
        line.Strip = StripDistance{capacityIndex - c,
                                   FormatReportNumber(double(context.Tables.KrtFTable[t][Column(capacityIndex)]), 5, 0),
                                   kGreaterEqualSign};
    lines.Advance(step);
    WriteDistanceLine(line, lines.German(), lines.CellWriter());
}

// Fixes the two right-hand columns, so that the inserted values and the results of the different
// checks stand below one another.
void ValueAndResult(VerificationLines& lines, const QString& value, const QString& result)
{
    lines.Plain(445, value);
    lines.Plain(627, result);
}

// What the capacity lines of one anchor need.
struct CapacityInput {
    // Selects the resistance arrays and the steel table: the KRT1 values when true, the KRT2
    // values when false.
    bool Kind1 = true;
    bool VariantA = false;  // kind 1 of type 1
    bool Torsion = false;
    // Enters the value text only for bearing anchors that are not of kind 1. The torsion writer
    // leaves it at 1.
    int Count = 1;                   // anchors at the point
    float Compression = 0;           // N_Ed,D
    float Tension = 0;               // N_Ed,Z
    // The order is fixed by the readers: the concrete line takes entry 0 or 1, the steel lines
    // take 2 and 3.
    std::array<float, 4> Reduced{};  // V Ed,c,D, V Ed,c,Z, V Ed,s,D, V Ed,s,Z
};

void WriteConcreteLine(VerificationLines& lines, const DesignState& state, const CapacityInput& in, bool tension,
                       int step)
{
    const DesignResults& r = state.Results;
    const std::size_t t = TypeOf(r);
    lines.Advance(step);
    lines.Plain(13, lines.Words(tension ? VerificationText::ConcreteCapacityTension
                                        : VerificationText::ConcreteCapacityPressure));
    const QString z = tension ? QStringLiteral("Z") : QStringLiteral("D");
    // The list holds x positions, one for each piece between & signs and a further one for each
    // subscript: V at 194, its subscript at 204, "=" at 233, the bracket with N at 244 and its
    // subscript at 285. A piece added to the text needs its position in the list.
    lines.Formula({194, 204, 233, 244, 285}, QStringLiteral("V_{Ed,c,%1}&=&( 1 - | N_{Ed,%1}").arg(z));
    if (in.VariantA)
        lines.Formula({309, 334, 354, 369, 388, 412}, QStringLiteral("| / N_{Rd,c}&) *&( V_{Rd,c}&+4.1 )"));
    else if (in.Torsion)
        lines.Formula({309, 334, 354, 369, 379}, QStringLiteral("| / N_{Rd,c}&) *&V_{Rd,c}"));
    else
        lines.Formula({309, 359, 379, 401, 411}, QStringLiteral("| / ( n * N_{Rd,c}&) ) *&V_{Rd,c}"));
    const float n = tension ? in.Tension : in.Compression;
    QString value;
    if (in.Kind1) {
        const QString v = Kn(r.KrtResistance.VRdcKRT1[t]);
        // Type 1 of kind 1 has the 4.1 added to V_Rd,c in the value text, matching the formula
        // printed for VariantA.
        value = QStringLiteral(" = (1 - ") + Kn(n) + QStringLiteral(" / ") + Kn(r.KrtResistance.NRdcKRT1[t]) +
                QStringLiteral(" ) * ") + (t == 1 ? QStringLiteral("( ") + v + QStringLiteral("+4.1 )") : v);
    } else if (in.Torsion) {
        value = QStringLiteral(" = (1 - ") + Kn(n) + QStringLiteral(" / ") + Kn(r.KrtResistance.NRdcKRT2[t]) +
                QStringLiteral(" ) * ") + Kn(r.KrtResistance.VRdcKRT2[t]);
    } else {
        value = QStringLiteral(" = (1 - ") + Kn(n) + QStringLiteral(" / ( ") + QString::number(in.Count) +
                QStringLiteral(" * ") + Kn(r.KrtResistance.NRdcKRT2[t]) + QStringLiteral(" ) ) * ") +
                Kn(r.KrtResistance.VRdcKRT2[t]);
    }
    ValueAndResult(lines, value, QStringLiteral(" = ") + Kn(in.Reduced[tension ? 1 : 0]) + QStringLiteral(" kN"));
}

// Writes the compression row and then the tension row. Only the compression row carries the
// reduction by the normal force; in the tension row the shear capacity equals the table value.
void WriteSteelLines(VerificationLines& lines, const DesignState& state, const DesignContext& context,
                     const CapacityInput& in, int step)
{
    const DesignResults& r = state.Results;
    const std::size_t t = TypeOf(r);
    const std::size_t column = Column(r.KrtCapacityIndex.Anchor[t]);
    // Read at the capacity index of the chosen anchor, not at the facing class that the distance
    // line starts from. The one value is printed for both N_Rd,s,D and V_Rd,s.
    const float vrds = in.Kind1 ? context.Tables.KrtVTable1[t][column] : context.Tables.KrtVTable2[t][column];

    lines.Advance(step);
    lines.Plain(13, lines.Words(VerificationText::SteelCapacityPressure));
    lines.Formula({194, 204, 233, 244, 285}, QStringLiteral("V_{Ed,s,D}&=&( 1 - | N_{Ed,D}"));
    if (in.Torsion || in.VariantA) {
        // Moves V_Rd,s to the x position used in the concrete rows above, 381 or 388, and its
        // subscript 10 further.
        const int v = in.Torsion ? 381 : 388;
        lines.Formula({309, 334, 366, v, v + 10}, QStringLiteral("| / N_{Rd,s,D}&) *&V_{Rd,s}"));
    } else {
        lines.Formula({309, 359, 391, 413, 423}, QStringLiteral("| / ( n * N_{Rd,s,D}&) ) *&V_{Rd,s}"));
    }
    QString value = QStringLiteral(" = (1 - ") + Kn(in.Compression);
    if (in.Kind1 || in.Torsion)
        value += QStringLiteral(" / ") + Kn(vrds) + QStringLiteral(" ) * ") + Kn(vrds);
    else
        value += QStringLiteral(" / ( ") + QString::number(in.Count) + QStringLiteral(" * ") + Kn(vrds) +
                 QStringLiteral(" ) ) * ") + Kn(vrds);
    ValueAndResult(lines, value, QStringLiteral(" = ") + Kn(in.Reduced[2]) + QStringLiteral(" kN"));

    lines.Advance(step);
    lines.Plain(13, lines.Words(VerificationText::SteelCapacityTension));
    lines.Formula({194, 204, 233, 244, 254}, QStringLiteral("V_{Ed,s,Z}&=&V_{Rd,s}"));
    ValueAndResult(lines, QStringLiteral(" = ") + Kn(vrds) + QStringLiteral(" kN"),
                   QStringLiteral(" = ") + Kn(in.Reduced[3]) + QStringLiteral(" kN"));
}

// Prints the shear load against the concrete resistance of kind 1, whatever kind was designed, so
// the callers decide when the row applies. The ratio is formed here: a shear of 3 against 12 gives
// 0.25. GuardedRatio covers a resistance of zero.
void WriteVerticalCheck(VerificationLines& lines, const DesignState& state, float shear, int step)
{
    const DesignResults& r = state.Results;
    const float vrdc = r.KrtResistance.VRdcKRT1[TypeOf(r)];
    lines.Advance(step);
    lines.Plain(13, lines.Words(VerificationText::ConcreteCapacityVertical));
    lines.Formula({194, 233, 244, 262, 279, 296, 316, 344, 354},
                  QStringLiteral("η_{V,c}&=&( V_{Ed}&/ V_{Rd,c}& )&≤&1,0"));
    ValueAndResult(lines, QStringLiteral(" = ") + Kn(shear) + QStringLiteral(" / ") + Kn(vrdc),
                   QStringLiteral(" = ") + Kn(GuardedRatio(shear, vrdc)));
}

// Sets the base font size to 10 for the advance and the title, then leaves it at 9 for the rows
// that follow. firstLine is the height of the next row, handed to Advance so that the heading does
// not end a page alone.
void WriteHeading(VerificationLines& lines, ReportToolkit& toolkit, int step, int firstLine, const QString& title,
                  const QString& count)
{
    toolkit.BaseFontSize = 10;
    lines.Advance(step, firstLine);
    lines.Bold(13, title, 10);
    toolkit.BaseFontSize = 9;
    lines.Plain(194, count);
}

}  // namespace

// Adds up the anchors counted per picture, where pictures 2, 3, 4 and 6 belong to bearing points 1
// to 4 as in kImage. With counts of 1, 1 and 1 in pictures 2, 3 and 4, a turned panel without a
// fourth anchor gives 3, an unturned one 2.
int KrtBearingAnchorCount(const PositionInput& input, const DesignResults& results, int type)
{
    const std::size_t t = std::size_t(std::clamp(type, 1, 4));
    int n = results.KrtCountInImage[2][t] + results.KrtCountInImage[3][t];
    if (input.TurnPanel == 1)
        n += results.KrtCountInImage[4][t];
    if (input.FourthAnchorActive == 1)
        n += results.KrtCountInImage[6][t];
    return n;
}

// Prints the heading block together with the first bearing point, then the remaining points as
// blocks of their own. A failed anchor search ends the section after its message.
void WriteBearingAnchorVerification(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context)
{
    const PositionInput& in = state.Input;
    const DesignResults& r = state.Results;
    const std::size_t t = TypeOf(r);
    VerificationLines lines(toolkit, state.View.LanguageFlag == 1);
    const bool kind1 = r.KrtKind == 1;
    // g is the gap added to the 9 of the font size, so rows are 17 or 19 apart. The narrower step
    // applies where the blocks have the extra vertical check and a fourth anchor is active.
    const int g = (t == 1 && kind1 && in.FourthAnchorActive == 1) ? 8 : 10;
    const int n = KrtBearingAnchorCount(in, r, int(t));

    // Bearing point i: its label, loads, capacities and interaction, one
    // check on one page.
    const auto writePoint = [&](int i) {
        const auto slot = std::size_t(i);
        // Two numberings meet here. Forces, wind, reduced capacities and interaction are indexed
        // by the point itself, anchor counts and load shares by picture. Point 1 is picture 2, so
        // mixing them up would print another anchor's values.
        const std::size_t image = kImage[slot];
        // Later points get one more gap above their label, with g = 10 a step of 29 instead of 19;
        // point 1 follows directly on its heading.
        lines.Advance(i == 1 ? 9 + g : 9 + 2 * g, 9 + g);
        lines.Plain(13, lines.Words(VerificationText::BearingPointPrefix) + QString::number(i) + QStringLiteral(":"));
        lines.Advance(9 + g);
        WriteTemperatureWindLine(lines, 233, r.BearingTemperatureForce[slot], r.WindActionPerSlot[slot][1],
                                 r.WindActionPerSlot[slot][0]);

        CapacityInput capacity;
        capacity.Kind1 = kind1;
        capacity.VariantA = kind1 && t == 1;
        capacity.Count = r.KrtCountInImage[image][t];
        capacity.Compression = r.BearingDesignForce[slot][0];
        capacity.Tension = r.BearingDesignForce[slot][1];
        capacity.Reduced = r.KrtBearingShear.Reduced[kind1 ? 1 : 2][t][slot];
        WriteConcreteLine(lines, state, capacity, false, 9 + g);
        WriteConcreteLine(lines, state, capacity, true, 9 + g);
        WriteSteelLines(lines, state, context, capacity, 9 + g);
        const float shear = r.AnchorLoadShare[image];
        if (capacity.VariantA)
            WriteVerticalCheck(lines, state, shear, 9 + g);

        // The design run's ratio V_Ed / (n * least of the four), for both
        // kinds: the value line shows the n it divided by.
        const auto& v = capacity.Reduced;
        // The weakest of the concrete and steel capacities governs, for compression and tension
        // alike. With capacities of 5, 4, 7 and 8, a shear of 6 and two anchors the text reads 6 /
        // (2 * 4).
        const float least = std::min({v[3], v[2], v[1], v[0]});
        const int count = capacity.Count;
        lines.Advance(9 + g);
        lines.Plain(13, lines.Words(VerificationText::InteractionAnchor));
        lines.Formula({194, 233, 244, 254, 269, 304, 314, 324, 344, 354},
                      QStringLiteral("η_{V}&=&V_{Ed}&/ ( n * &V_{Rd}& )&≤&1,0"));
        // The stored interaction is shown only if its divisor was positive; with no anchor at the
        // point or a capacity of zero a dash is printed instead.
        const bool computed = least > 0 && capacity.Count > 0;
        ValueAndResult(lines,
                       QStringLiteral(" = ") + Kn(shear) + QStringLiteral(" / ( ") + QString::number(count) +
                           QStringLiteral(" * ") + Kn(least) + QStringLiteral(" )"),
                       QStringLiteral(" = ") + (computed ? Kn(r.KrtInteraction[slot]) : QStringLiteral("—")));
    };

    // The heading goes with the first bearing point's check.
    bool failed = false;
    // The callback sets failed, which is read straight after the call, so it has to run before
    // KeepTogether returns.
    toolkit.KeepTogether([&] {
        WriteHeading(lines, toolkit, 10 + 2 * g, 9 + g, lines.Words(VerificationText::BearingAnchor),
                     n == 1 ? lines.Words(VerificationText::OnePiece)
                            : lines.Words(VerificationText::PieceCount).arg(n));
        failed = WriteFailure(lines, state, 9 + g);
        if (failed)
            return;
        WriteAnchorAndEmbedment(lines, state, 9 + g, false);
        WriteKrtDistanceLine(lines, state, context, 9 + g, r.KrtCapacityIndex.Bearing[t], r.AnchorMaxDistanceBearing);
        // With the first bearing point's label and its first line.
        lines.Advance(9 + g, 2 * (9 + g));
        lines.Bold(13, lines.Words(VerificationText::AdmissibleValues));
        writePoint(1);
    });
    if (failed)
        return;
    // An unturned panel has two bearing points. A turned one has three, or four with the fourth
    // anchor active.
    const int points = in.TurnPanel == 1 ? (in.FourthAnchorActive == 1 ? 4 : 3) : 2;
    for (int i = 2; i <= points; ++i)
        toolkit.KeepTogether([&] { writePoint(i); });
}

// Follows the bearing writer with a fixed step of 19 and one block. The kind comes from
// KrtTorsionKind, and the capacities are read by kind and type without a point index.
void WriteTorsionAnchorVerification(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context)
{
    const DesignResults& r = state.Results;
    const std::size_t t = TypeOf(r);
    VerificationLines lines(toolkit, state.View.LanguageFlag == 1);
    const bool kind1 = r.KrtTorsionKind == 1;
    WriteHeading(lines, toolkit, 30, 19, lines.Words(VerificationText::TorsionAnchorHeading),
                 lines.Words(VerificationText::OnePiece));
    if (WriteFailure(lines, state, 19))
        return;
    WriteAnchorAndEmbedment(lines, state, 19, true);
    WriteKrtDistanceLine(lines, state, context, 19, r.KrtCapacityIndex.Torsion[t], r.AnchorMaxDistanceTorsion);
    // The second argument keeps room for the temperature and wind row, so that the subheading is
    // not left at the foot of a page.
    lines.Advance(19, 19);
    lines.Bold(13, lines.Words(VerificationText::AdmissibleValues));
    lines.Advance(19);
    WriteTemperatureWindLine(lines, 233, r.TemperatureForces[1], r.TorsionWindAction[1], r.TorsionWindAction[0]);

    CapacityInput capacity;
    capacity.Kind1 = kind1;
    capacity.VariantA = kind1 && t == 1;
    capacity.Torsion = true;
    capacity.Compression = r.TorsionDesignForce[0];
    capacity.Tension = r.TorsionDesignForce[1];
    capacity.Reduced = r.KrtTorsionShear.Reduced[kind1 ? 1 : 2][t];
    WriteConcreteLine(lines, state, capacity, false, 19);
    WriteConcreteLine(lines, state, capacity, true, 19);
    WriteSteelLines(lines, state, context, capacity, 19);
    const float shear = r.KrtTorsionShare;
    if (t == 1 && r.KrtKind == 1)
        WriteVerticalCheck(lines, state, shear, 19);

    // Unlike at the bearing points, the resistance comes ready from the design run and the
    // quotient is formed here. A shear of 2 against 8 prints 0.25.
    const float vrd = kind1 ? r.KrtTorsionShear.Kind1[t] : r.KrtTorsionShear.Kind2[t];
    lines.Advance(19);
    lines.Plain(13, lines.Words(VerificationText::Interaction));
    lines.Formula({194, 233, 244, 254, 269, 279, 289, 344, 354}, QStringLiteral("η_{V}&=&V_{Ed}&/ &V_{Rd}&≤&1,0"));
    ValueAndResult(lines, QStringLiteral(" = ") + Kn(shear) + QStringLiteral(" / ") + Kn(vrd),
                   QStringLiteral(" = ") + Kn(GuardedRatio(shear, vrd)));
}
