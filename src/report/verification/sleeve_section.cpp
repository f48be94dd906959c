/*
 * Prints the sleeve anchor part of the verification: the chosen anchor, its minimum depth, its
 * forces and the checks asked for. Formulas are printed with their numbers beside or below them.
 * The governing force, the moments and the utilisations come from the stored design results and
 * are not worked out again here, while resistances and lever arms are looked up in the tables. A
 * missing table value travels as an empty optional down to the number formatter, which prints a
 * dash. The check blocks share the toolkit's cursor and each moves it down before writing, so the
 * order of calls is the order on the page.
 */
#include "report/verification/sleeve_section.h"

#include "model/design_context.h"
#include "model/design_state.h"
#include "report/layout_toolkit.h"
#include "report/verification/verification_cells.h"
#include "settings/bq_tables.h"

#include <array>
#include <cmath>

namespace {

// The first line stands 30 units below whatever was written before the section; the lines after it
// follow at 19.
constexpr int kFirstLineStep = 10 + 2 * 10;
constexpr int kLineStep = 9 + 10;

// The table values the checks of the chosen sleeve anchor used; empty where
// an index lies outside its table.
struct SleeveTableValues {
    std::optional<float> MinimumDepth;  // h_nom, mm
    std::optional<float> NRdCa, MRdCa, XCp, VRdP, MRdP;
    std::optional<float> XS, NRdS, VRdS, MRdS;
};

// Brings a lever arm from mm to m, so that a shear force in kN times the arm gives kNm: 45 mm
// becomes 0.045. An empty value stays empty, since a 0 would be printed as if it were a real arm.
std::optional<float> Metres(std::optional<float> mm)
{
    if (!mm)
        return std::nullopt;
    return *mm * 0.001f;
}

SleeveTableValues ReadSleeveTables(const BqTables& t, const DesignResults& r)
{
    // The first design class is the insulation class and the second the row of the embedment
    // table. The anchor look-ups take them as fc, ic, the steel look-ups take only ic; all are
    // plain integers, so a swapped pair would compile and read another cell.
    const int ic = r.DesignClasses[0];
    const int fc = r.DesignClasses[1];
    const int d = r.SleeveAnchorDiameterIndex;
    using T = SleeveAnchorTable;
    using S = SleeveAnchorSteelTable;
    SleeveTableValues v;
    // The order of the tests matters: fc from 1 up and below the row count proves that row 0
    // exists before its length is asked for. That length stands for the length of row fc as well.
    if (fc >= 1 && fc < int(t.SleeveAnchorEmbedment.size()) && ic >= 0 && ic < int(t.SleeveAnchorEmbedment[0].size()))
        v.MinimumDepth = t.SleeveAnchorEmbedment[std::size_t(fc)][std::size_t(ic)];
    v.NRdCa = LookUpSleeveAnchor(t, T::NRdCa, fc, ic, d);
    v.MRdCa = LookUpSleeveAnchor(t, T::MRdCa, fc, ic, d);
    v.XCp = Metres(LookUpSleeveAnchor(t, T::LeverArm, fc, ic, d));
    v.VRdP = LookUpSleeveAnchor(t, T::VRdP, fc, ic, d);
    v.MRdP = LookUpSleeveAnchor(t, T::MRdP, fc, ic, d);
    // This arm is read straight from its table, so the class range is tested here; outside it XS
    // stays empty.
    if (ic >= kBqFirstInsulationClass && ic <= kBqLastInsulationClass)
        v.XS = Metres(t.SleeveAnchorSteelLeverArm[std::size_t(ic)]);
    v.NRdS = LookUpSleeveAnchorSteel(t, S::NRdS, ic, d);
    v.VRdS = LookUpSleeveAnchorSteel(t, S::VRdS, ic, d);
    v.MRdS = LookUpSleeveAnchorSteel(t, S::MRdS, ic, d);
    return v;
}

// The number without outer blanks, so that the pieces joined around it alone set the gaps in a
// value line.
QString N(std::optional<float> value, int digits)
{
    return VerificationNumber(value, digits).trimmed();
}

// Heading of check 1 to 3. Other case numbers give an empty string, which the caller tests before
// writing the heading beside the bearing point.
QString CheckHeading(int sleeveCase, const VerificationLines& lines)
{
    switch (sleeveCase) {
    case 1: return lines.Words(VerificationText::CheckConeFailure);
    case 2: return lines.Words(VerificationText::CheckSteelBuckling);
    case 3: return lines.Words(VerificationText::CheckConcreteUnderAnchor);
    }
    return QString();
}

// The loads the sleeve checks were made with, as the design took them.
struct SleeveLoads {
    // The caller fills these by position in braces, so the order of the fields must stay as it is.
    // Compression is held as a magnitude; the value line prints its minus sign as fixed text.
    float Tension = 0;      // N_Ed,Z
    float Compression = 0;  // |N_Ed,D|
    float Governing = 0;    // N_Ed,Z/D
    float Shear = 0;        // V_Ed
};

// N_Ed,Z/D = max ( N_Ed,Z ; | -N_Ed,D | ) with its values.
void WriteGoverningForceLine(VerificationLines& lines, const SleeveLoads& l, bool blankBeforeSemicolon)
{
    // The line moves the cursor itself, so a block that begins with it needs no step of its own
    // before it. The result printed is the stored governing force, not the larger of the two
    // values shown.
    lines.Advance(kLineStep);
    lines.Formula({194, 204, 243, 299, 324, 349, 374}, QStringLiteral("N_{Ed,Z/D}&= max ( N_{Ed,Z}&; | N_{Ed,D}&| )"));
    lines.Plain(445, QStringLiteral(" = max ( ") + N(l.Tension, 2) +
                         (blankBeforeSemicolon ? QStringLiteral(" ; | -") : QStringLiteral("; | -")) +
                         N(l.Compression, 2) + QStringLiteral(" | ) "));
    lines.Plain(600, QStringLiteral(" = ") + N(l.Governing, 2) + QStringLiteral(" kN"));
}

void WriteInteractionLabel(VerificationLines& lines)
{
    lines.Plain(13, lines.Words(VerificationText::InteractionAnchor));
}

// With a governing force of 10 and N_Rd,ca of 40 the line shows 10 / 40, and the stored
// utilisation for such values would be 0.25.
void WriteConeBlock(VerificationLines& lines, const SleeveLoads& l, const SleeveTableValues& t, float utilisation)
{
    WriteGoverningForceLine(lines, l, true);
    lines.Advance(kLineStep);
    WriteInteractionLabel(lines);
    lines.Formula({194, 243, 265, 300, 315, 345, 355}, QStringLiteral("η_{N,ca}&= N_{Ed,Z/D}&/ N_{Rd,ca}&≤&1,0"));
    lines.Plain(445, QStringLiteral(" = ") + N(l.Governing, 2) + QStringLiteral(" / ") + N(t.NRdCa, 2));
    lines.Plain(600, QStringLiteral(" = ") + N(utilisation, 2));
}

// Two results of the design run come in, the moment and the utilisation. As an example of the
// formulas, V_Ed = 5 kN and X_s = 0.04 m give M_Ed,s = 0.2 kNm; with 8 / 80 for the compression,
// 0.2 / 0.5 for the moment and 5 / 25 for the shear the interaction is 0.5^1.25 + 0.2^2, about
// 0.46.
void WriteSteelBlock(VerificationLines& lines, const SleeveLoads& l, const SleeveTableValues& t, float mEds,
                     float utilisation)
{
    lines.Advance(kLineStep);
    lines.Formula({194, 204, 243, 264, 279, 297}, QStringLiteral("M_{Ed,s}&= V_{Ed}&* X_{s}"));
    lines.Plain(445, QStringLiteral(" = ") + N(l.Shear, 2) + QStringLiteral(" *  ") + N(t.XS, 3));
    lines.Plain(600, QStringLiteral(" = ") + N(mEds, 2) + QStringLiteral(" kNm"));

    lines.Advance(kLineStep);
    WriteInteractionLabel(lines);
    lines.Formula({194, 243, 279, 304, 329, 349, 372, 394, 412, 432, 437, 459, 487, 504, 521, 542, 548, 600, 613},
                  QStringLiteral("η_{N,M,V,s}&= ( | N_{Ed,D}&| / N_{Rd,s}&+ M_{Ed,s}&"
                                 "/ M_{Rd,s}&)^{1,25}&+ ( V_{Ed}&/ V_{Rd,s}&)^{2}&≤&1,0"));

    lines.Advance(kLineStep);
    // The values differ in width, so what follows them is moved by s. It must be formed from the
    // same four values as the line below, or the exponent runs into the bracket or stands away
    // from it.
    const int s = SleeveExponentShift(t.NRdS, l.Compression, t.MRdS, mEds);
    lines.Plain(243, QStringLiteral("= ( ") + N(l.Compression, 2) + QStringLiteral(" / ") + N(t.NRdS, 2) +
                         QStringLiteral(" + ") + N(mEds, 2) + QStringLiteral(" / ") + N(t.MRdS, 3) +
                         QStringLiteral(" )"));
    // Plain knows no markup, so the exponent is a cell of its own, in size 6 and two units higher.
    // The next cell moves by the same s and keeps its distance of 20.
    lines.Plain(414 + s, QStringLiteral("1,25"), 6, -2);
    lines.Plain(434 + s, QStringLiteral("+ ( ") + N(l.Shear, 2) + QStringLiteral(" / ") + N(t.VRdS, 2) +
                             QStringLiteral(" ) ") + QChar(0x00B2));
    lines.Plain(600, QStringLiteral(" = ") + N(utilisation, 2));
}

void WriteUnderAnchorBlock(VerificationLines& lines, const SleeveLoads& l, const SleeveTableValues& t,
                           const std::array<float, 7>& results)
{
    // In the stored results 0 to 2 are the utilisations of the three checks, 3 is M_Ed,s, 4 is
    // M_Ed,c and 5 is M_Ed,p.
    const float mEdc = results[4];
    const float mEdp = results[5];
    WriteGoverningForceLine(lines, l, false);

    lines.Advance(kLineStep);
    lines.Formula({194, 204, 243, 289, 322, 339, 367, 394, 445, 464, 472, 487, 504},
                  QStringLiteral("M_{Ed,c}&= ( 1 - N_{Ed,Z/D}&/ N_{Rd,ca}&) * M_{Rd,ca}&≤&V_{Ed}&* X_{cp}"));

    lines.Advance(kLineStep);
    lines.Plain(243, QStringLiteral("= ( 1 - ") + N(l.Governing, 2) + QStringLiteral(" / ") + N(t.NRdCa, 2) +
                         QStringLiteral(" ) * ") + N(t.MRdCa, 3));
    lines.LessEqual(445, 9, 0);
    lines.Plain(464, N(l.Shear, 2) + QStringLiteral(" * ") + N(t.XCp, 3));
    lines.Plain(600, QStringLiteral(" = ") + N(mEdc, 2) + QStringLiteral(" kNm"));

    lines.Advance(kLineStep);
    // What V_Ed * X_cp leaves after M_Ed,c goes into the pressure check: 5 kN * 0.2 m less 0.6 kNm
    // is 0.4 kNm. The value printed at the end is the stored one.
    lines.Formula({194, 204, 243, 264, 279, 297, 309, 327, 445},
                  QStringLiteral("M_{Ed,p}&= V_{Ed}&* X_{cp}&- M_{Ed,c}& ="));
    lines.Plain(464, N(l.Shear, 2) + QStringLiteral(" * ") + N(t.XCp, 3) + QStringLiteral(" - ") + N(mEdc, 2));
    lines.Plain(600, QStringLiteral(" = ") + N(mEdp, 2) + QStringLiteral(" kNm"));

    lines.Advance(kLineStep);
    WriteInteractionLabel(lines);
    lines.Formula({194, 243, 275, 300, 319, 344, 379, 394, 410, 434, 445, 464},
                  QStringLiteral("η_{M,V,p}&= ( M_{Ed,p}&/ M_{Rd,p}&) + ( V_{Ed}&/ V_{Rd,p}&)&≤&1,0"));

    lines.Advance(kLineStep);
    lines.Plain(243, QStringLiteral("= ( ") + N(mEdp, 2) + QStringLiteral(" / ") + N(t.MRdP, 3) +
                         QStringLiteral(" ) + ( ") + N(l.Shear, 2) + QStringLiteral(" / ") + N(t.VRdP, 2) +
                         QStringLiteral(" )"));
    lines.Plain(445, QStringLiteral(" = ") + N(results[2], 2));
}

}  // namespace

int SleeveExponentShift(std::optional<float> nRdS, float nEdD, std::optional<float> mRdS, float mEdS)
{
    // Example: N_Rd,s = 85 gives -10, a compression of 12 gives +10, M_Rd,s = 0.6 nothing and
    // M_Ed,s = 11 another +10, so the shift is 10 and the exponent stands at 424 instead of 414.
    int s = 0;
    if (!nRdS || *nRdS < 100)
        s -= 10;
    // Only the compression is taken as a magnitude here. A missing M_Rd,s counts as 0 and adds no
    // shift.
    for (float v : {std::fabs(nEdD), mRdS.value_or(0.0f), mEdS})
        if (v > 9.999f)
            s += 10;
    return s;
}

void WriteSleeveAnchorVerification(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context)
{
    const DesignResults& r = state.Results;
    VerificationLines lines(toolkit, state.View.LanguageFlag == 1);
    const bool full = state.View.ReportFullForm == 1;
    const SleeveTableValues t = ReadSleeveTables(context.Tables, r);
    // The magnitudes the sizing of the sleeve anchor worked with.
    const SleeveLoads loads{r.BearingDesignForce[1][1], std::fabs(r.BearingDesignForce[1][0]),
                            std::fabs(r.FlatAnchorResults.MFNEdZD[1]), std::fabs(r.SleeveAnchorShare)};

    // The base size is state of the toolkit: 10 for the heading, then 9, which stays set when this
    // function returns.
    toolkit.BaseFontSize = 10;
    lines.Advance(kFirstLineStep, kLineStep);
    lines.Bold(13, lines.Words(VerificationText::BearingAnchor), 10);
    toolkit.BaseFontSize = 9;
    lines.Plain(194, QStringLiteral("n = 1") + lines.Words(VerificationText::PieceSuffix));

    lines.Advance(kLineStep);
    lines.Plain(13, lines.Words(VerificationText::SelectedAnchor));
    lines.Bold(194, r.ArticleNumbers[13]);
    lines.Plain(362, lines.Words(VerificationText::ArticleNumber));
    lines.Bold(560, r.ArticleNumbers[1]);

    // One minimum depth for both layers.
    lines.Advance(kLineStep);
    const QString depth = lines.Words(VerificationText::MinimumPrefix) + N(t.MinimumDepth, 0) + QStringLiteral(" mm");
    lines.Plain(13, lines.Words(VerificationText::EmbedmentFacing));
    lines.Plain(194, depth);
    lines.Plain(362, lines.Words(VerificationText::EmbedmentBearing));
    lines.Plain(560, depth);

    // With the bearing point's label and its first line.
    lines.Advance(kLineStep, 2 * kLineStep);
    lines.Bold(13, lines.Words(VerificationText::AdmissibleValues));

    lines.Advance(kLineStep, kLineStep);
    lines.Plain(13, lines.Words(VerificationText::BearingPointPrefix) + QStringLiteral("1:"));
    // The short form names the governing check on this line and prints its block without a
    // heading; the full form leaves the place empty and heads each block instead.
    const QString governing = CheckHeading(r.SleeveAnchorCase, lines);
    if (!full && !governing.isEmpty())
        lines.Plain(194, governing);

    lines.Advance(kLineStep);
    WriteTemperatureWindLine(lines, r, 1);

    // With case 2 the short form prints the steel block alone, the full form all three in order. A
    // case outside 1 to 3 prints no block in the short form.
    for (int block = 1; block <= 3; ++block) {
        if (!full && r.SleeveAnchorCase != block)
            continue;
        if (full) {
            // The heading asks for room for one more line, so that it is not parted from the first
            // line of its block.
            lines.Advance(kLineStep, kLineStep);
            lines.Plain(194, CheckHeading(block, lines));
        }
        if (block == 1)
            WriteConeBlock(lines, loads, t, r.SleeveAnchorResults[0]);
        else if (block == 2)
            WriteSteelBlock(lines, loads, t, r.SleeveAnchorResults[3], r.SleeveAnchorResults[1]);
        else
            WriteUnderAnchorBlock(lines, loads, t, r.SleeveAnchorResults);
    }
}
