/*
 * Collects the values of one flat-anchor bearing point from the stored design results and the
 * tables, and prints the lines that its verification blocks share. GatherFlatAnchorPoint and
 * ChosenSplit fill plain value structs; the line methods of FlatAnchorBlockWriter take these and
 * print formula, substitution and result side by side. The toolkit's cursor is the shared state:
 * NextLine moves it down before the cells of a line are written. Printed results are those the
 * design run stored; they are not worked out again here.
 */
#include "report/verification/flat_anchor_block_form.h"

#include "design/flat_anchor_slots.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/layout_toolkit.h"
#include "report/verification/formula_line.h"
#include "settings/wy_tables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kFontSize = 9;
// 9 + 10 = 19 units. NextLine and CheckStart both use it, so the space reserved matches the lines
// printed.
constexpr int kLineStep = kFontSize + 10;

// A resistance the design could use: present, finite and above 0.
std::optional<float> Usable(std::optional<float> value)
{
    // The finite test also drops NaN. Zero and negative values become empty, so a value that is
    // present can serve as a divisor.
    if (value && std::isfinite(*value) && *value > 0)
        return value;
    return std::nullopt;
}

// The table holds mm and the result is in m: 45 gives 0.045. A row outside the insulation classes
// returns empty before the table is indexed.
std::optional<float> LeverArm(const std::array<float, 26>& table, int row)
{
    if (row < kWyFirstInsulationClass || row > kWyLastInsulationClass)
        return std::nullopt;
    const std::optional<float> mm = Usable(table[std::size_t(row)]);
    return mm ? std::optional<float>(*mm * 0.001f) : std::nullopt;
}

// A number printed with two integer digits or more.
bool Wide(std::optional<float> value)
{
    // Two decimals round 9.996 up to 10.00, so the limit lies just below 10; 9.99 is still narrow.
    // An empty value counts as narrow.
    return value && std::fabs(*value) >= 9.995f;
}

}  // namespace

// Class 8 with step 3 and a maximum of 10 gives row 10, not 11. There is no lower bound here;
// LeverArm tests the range itself.
int FlatAnchorTableRow(int insulationClass, int step, int maxInsulation)
{
    return std::min(insulationClass + step, maxInsulation);
}

FlatAnchorPoint GatherFlatAnchorPoint(const DesignState& state, const DesignContext& context, int point)
{
    const DesignResults& r = state.Results;
    const DesignTables& tables = context.Tables;
    const ConcreteTableSet& set = tables.ForKind(state.Input.LightweightConcrete);
    FlatAnchorPoint p;
    // The per-point arrays are indexed from 1 to 4. A point of 0 is read as 1, and a point of 5 as
    // 4.
    p.Point = std::clamp(point, 1, 4);
    const std::size_t e = std::size_t(p.Point);
    const FlatAnchorSlotElements where = FlatAnchorSlotElementsOf(p.Point);
    // Length and step are not indexed by the point itself but by the elements
    // FlatAnchorSlotElementsOf names for it.
    p.LengthIndex = r.FlatAnchorLengthIndex[where.Length];
    p.Step = r.SlotSpacingStep[where.Step];
    // Uses p.Step, so the step has to be read first. The lever arms and the steel lookups below
    // depend on this row.
    p.Row = FlatAnchorTableRow(r.DesignClasses[0], p.Step, state.Input.MaxInsulationBqWy);
    p.Thickness = r.DesignClasses[2];
    p.Share = FlatAnchorSlotShare(r, p.Point);
    p.VEd = FlatAnchorSlotLoadPerAnchor(r, p.Point);
    // Kept without its sign: -5 becomes 5, and NormalForceLine prints the minus itself.
    p.NEdD = std::fabs(r.BearingDesignForce[e][0]);
    p.NEdZ = r.BearingDesignForce[e][1];
    p.NEdZD = r.FlatAnchorResults.MFNEdZD[e];
    p.Xcp = LeverArm(tables.FlatAnchorLeverArm, p.Row);
    p.Xs = LeverArm(tables.FlatAnchorSteelLeverArm, p.Row);

    using C = FlatAnchorConcreteTable;
    using S = FlatAnchorSteelTable;
    const int t = p.Thickness;
    const int l = p.LengthIndex;
    // The concrete lookups depend on thickness and length, the steel lookups on the table row as
    // well.
    p.MRdCa = Usable(LookUpFlatAnchorConcrete(set, C::MRdCa, t, l));
    p.NRdCi = Usable(LookUpFlatAnchorConcrete(set, C::NRdCi, t, l));
    p.MRdCi = Usable(LookUpFlatAnchorConcrete(set, C::MRdCi, t, l));
    p.NRdCa = Usable(LookUpFlatAnchorConcrete(set, C::NRdCa, t, l));
    p.VRdCa = Usable(LookUpFlatAnchorConcrete(set, C::VRdCa, t, l));
    p.NRdS = Usable(LookUpFlatAnchorSteel(tables, S::NRdS, p.Row, t, l));
    p.VRdS = Usable(LookUpFlatAnchorSteel(tables, S::VRdS, p.Row, t, l));
    p.MRdS = Usable(LookUpFlatAnchorSteel(tables, S::MRdS, p.Row, t, l));
    // These two tables are indexed directly, so the thickness is tested first; outside the range
    // both values stay empty.
    if (t >= 1 && t <= kFlatAnchorThicknessCount) {
        p.VRdP = Usable(set.FlatAnchorTables.FlatAnchorVRdP[std::size_t(t)]);
        p.MRdP = Usable(set.FlatAnchorTables.FlatAnchorMRdP[std::size_t(t)]);
    }
    return p;
}

FlatAnchorSplit ChosenSplit(const FlatAnchorResultRows::Split& split, int variant, int point)
{
    // Clamped as in GatherFlatAnchorPoint, so a split and a point gathered with the same number
    // belong together.
    const std::size_t e = std::size_t(std::clamp(point, 1, 4));
    if (variant == 1)
        return {split.MEdp1[e], split.MEdc1[e], split.VEdp1[e], split.VEdc1[e]};
    if (variant == 2)
        return {split.MEdp2[e], split.MEdc2[e], split.VEdp2[e], split.VEdc2[e]};
    return {};
}

ConeShearExponentPlaces ConeShearExponentPlacesFor(float nEd, std::optional<float> nRdCa, std::optional<float> vEdc,
                                                   std::optional<float> vRdCa)
{
    // k is the running shift caused by the numbers printed so far, so it carries over from the
    // first bracket into the second. With nEd 12.5, nRdCa 45, vEdc 3.2 and vRdCa 20 it rises to
    // 10, giving 344 and 359, then falls back to 0, giving 447.
    int k = 0;
    if (Wide(nEd))
        k += 10;
    // The base positions fit a narrow nEd but a wide nRdCa, so the one test adds and the other
    // subtracts.
    if (!Wide(nRdCa))
        k -= 10;
    ConeShearExponentPlaces places;
    places.FirstExponent = 334 + k;
    places.SecondTerm = 349 + k;
    if (!Wide(vEdc))
        k -= 10;
    if (!Wide(vRdCa))
        k -= 10;
    places.SecondExponent = 447 + k;
    return places;
}

// Copies the language and form flags, so later changes to state.View do not reach this writer.
FlatAnchorBlockWriter::FlatAnchorBlockWriter(ReportToolkit& toolkit, const DesignState& state)
    : cells_(toolkit), german_(state.View.LanguageFlag == 1), fullForm_(state.View.ReportFullForm == 1)
{}

// Moves first and tests afterwards, so the test sees the position of the new line. Call it before
// writing the line's cells.
void FlatAnchorBlockWriter::NextLine(int keepWithNext)
{
    cells_.CursorY() += kLineStep;
    cells_.Toolkit().CheckPageBreak(keepWithNext);
}

void FlatAnchorBlockWriter::CheckStart(int lines)
{
    // The step itself covers the first line, so the reserve counts the others: 3 lines keep 38
    // units. This replaces NextLine for that line; calling both would leave a gap.
    NextLine((lines - 1) * kLineStep);
}

void FlatAnchorBlockWriter::Heading(VerificationText text)
{
    // Returns before NextLine, so the short form leaves no gap where the heading would be.
    if (!fullForm_)
        return;
    // The reserve of one line step keeps the heading from standing alone at the foot of a page.
    NextLine(kLineStep);
    Text(194, Words(text));
}

void FlatAnchorBlockWriter::CheckLabel()
{
    Text(13, Words(VerificationText::InteractionAnchor));
}

// Give one position per run, subscripts included: "V_{Ed}&- V_{Ed,p}" has four.
void FlatAnchorBlockWriter::Formula(std::initializer_list<int> lefts, const QString& markup)
{
    for (const PlacedFormulaRun& run : PlaceFormula(markup, lefts, FormulaStyle{}, cells_.Toolkit().Measure))
        cells_.Text(run.Left, run.Dy, run.Text, run.Size);
}

void FlatAnchorBlockWriter::ShortLimit(int left)
{
    // The sign is passed to Symbol as a code, while LongLimit writes a Unicode character. The
    // comma in "1,0" is fixed and does not follow the report language.
    cells_.Symbol(left, 0, 163, kFontSize);
    Text(left + 10, QStringLiteral("1,0"));
}

void FlatAnchorBlockWriter::LongLimit(int left)
{
    Text(left, QStringLiteral(" ") + QChar(0x2264));
    Text(left + 13, QStringLiteral("1,0"));
}

void FlatAnchorBlockWriter::Result(std::optional<float> value, const char* unit)
{
    // The unit brings its own leading blank, as in " kN", and is printed even after an empty
    // value.
    Text(600, QStringLiteral(" = ") + BlockNumber(value) + QString::fromUtf8(unit));
}

void FlatAnchorBlockWriter::NormalForceLine(const FlatAnchorPoint& p)
{
    NextLine();
    // The seven positions match the seven runs in order; a run added to the markup without its own
    // position shifts those after it.
    Formula({194, 204, 243, 299, 324, 349, 374}, QStringLiteral("N_{Ed,Z/D}&= max ( N_{Ed,Z}&; | N_{Ed,D}&| )"));
    Text(445, QStringLiteral(" = max ( ") + BlockNumber(p.NEdZ) + QStringLiteral(" ; | -") + BlockNumber(p.NEdD) +
                  QStringLiteral(" | ) "));
    Result(p.NEdZD, " kN");
}

// With VEd 10, Xcp 0.045 and MRdP 0.30 the printed formula gives 0.30, the smaller of 0.45 and
// 0.30.
void FlatAnchorBlockWriter::TransferMomentLine(const FlatAnchorPoint& p, const FlatAnchorSplit& split)
{
    NextLine();
    Formula({194, 204, 243, 294, 309, 327, 339, 357, 379},
            QStringLiteral("M_{Ed,p}&= min ( V_{Ed}&* X_{cp}&; M_{Rd,p}&)"));
    Text(445, QStringLiteral(" = ") + BlockNumber(p.VEd) + QStringLiteral(" * ") + BlockNumber(p.Xcp, 3) +
                  QStringLiteral(" ; ") + BlockNumber(p.MRdP));
    Result(split.MEdp, " kNm");
}

// Prints the rest of the moment: 0.45 - 0.30 = 0.15 with the numbers of TransferMomentLine. Both
// lines need the same split, since split.MEdp appears in each.
void FlatAnchorBlockWriter::AnchorMomentLine(const FlatAnchorPoint& p, const FlatAnchorSplit& split)
{
    NextLine();
    Formula({194, 204, 243, 264, 279, 297, 309, 327}, QStringLiteral("M_{Ed,c}&= V_{Ed}&* X_{cp}&- M_{Ed,p}"));
    Text(445, QStringLiteral(" = ") + BlockNumber(p.VEd) + QStringLiteral(" * ") + BlockNumber(p.Xcp, 3) +
                  QStringLiteral(" - ") + BlockNumber(split.MEdp));
    Result(split.MEdc, " kNm");
}

// VEd 10 against VRdP 8 gives 8 here and leaves 2 for AnchorShearLine.
void FlatAnchorBlockWriter::TransferShearLine(const FlatAnchorPoint& p, const FlatAnchorSplit& split)
{
    NextLine();
    Formula({194, 204, 243, 295, 314, 332, 354}, QStringLiteral("V_{Ed,p}&= min ( V_{Ed}&; V_{Rd,p}& )"));
    Text(445, QStringLiteral(" = min ( ") + BlockNumber(p.VEd) + QStringLiteral(" ; ") + BlockNumber(p.VRdP) +
                  QStringLiteral(" ) "));
    Result(split.VEdp, " kN");
}

void FlatAnchorBlockWriter::AnchorShearLine(const FlatAnchorPoint& p, const FlatAnchorSplit& split)
{
    NextLine();
    Formula({194, 204, 243, 264, 279, 297}, QStringLiteral("V_{Ed,c}&= V_{Ed}&- V_{Ed,p}"));
    Text(445, QStringLiteral(" = ") + BlockNumber(p.VEd) + QStringLiteral(" - ") + BlockNumber(split.VEdp));
    Result(split.VEdc, " kN");
}

// The names moment and arm only fill the subscripts; the caller must pass the lever and the stored
// moment that belong to them.
void FlatAnchorBlockWriter::LeverMomentLine(const QString& moment, const QString& arm, const FlatAnchorPoint& p,
                                            std::optional<float> lever, float stored)
{
    NextLine();
    Formula({194, 204, 243, 264, 279, 297}, QStringLiteral("M_{%1}&= V_{Ed}&* X_{%2}").arg(moment, arm));
    // Three decimals because the arm is in metres: two could not show the millimetres of 0.045.
    Text(445, QStringLiteral(" = ") + BlockNumber(p.VEd) + QStringLiteral(" *  ") + BlockNumber(lever, 3));
    Result(stored, " kNm");
}
