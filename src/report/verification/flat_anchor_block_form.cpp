#include "report/verification/flat_anchor_block_form.h"

#include "design/flat_anchor_slots.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/layout_toolkit.h"
#include "settings/wy_tables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kFontSize = 9;
constexpr int kLineStep = kFontSize + 10;

// A resistance the design could use: present, finite and above 0.
std::optional<float> Usable(std::optional<float> value)
{
    if (value && std::isfinite(*value) && *value > 0)
        return value;
    return std::nullopt;
}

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
    return value && std::fabs(*value) >= 9.995f;
}

}  // namespace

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
    p.Point = std::clamp(point, 1, 4);
    const std::size_t e = std::size_t(p.Point);
    const FlatAnchorSlotElements where = FlatAnchorSlotElementsOf(p.Point);
    p.LengthIndex = r.FlatAnchorLengthIndex[where.Length];
    p.Step = r.SlotSpacingStep[where.Step];
    p.Row = FlatAnchorTableRow(r.DesignClasses[0], p.Step, state.Input.MaxInsulationBqWy);
    p.Thickness = r.DesignClasses[2];
    p.Share = FlatAnchorSlotShare(r, p.Point);
    p.VEd = FlatAnchorSlotLoadPerAnchor(r, p.Point);
    p.NEdD = std::fabs(r.BearingDesignForce[e][0]);
    p.NEdZ = r.BearingDesignForce[e][1];
    p.NEdZD = r.FlatAnchorResults.MFNEdZD[e];
    p.Xcp = LeverArm(tables.FlatAnchorLeverArm, p.Row);
    p.Xs = LeverArm(tables.FlatAnchorSteelLeverArm, p.Row);

    using C = FlatAnchorConcreteTable;
    using S = FlatAnchorSteelTable;
    const int t = p.Thickness;
    const int l = p.LengthIndex;
    p.MRdCa = Usable(LookUpFlatAnchorConcrete(set, C::MRdCa, t, l));
    p.NRdCi = Usable(LookUpFlatAnchorConcrete(set, C::NRdCi, t, l));
    p.MRdCi = Usable(LookUpFlatAnchorConcrete(set, C::MRdCi, t, l));
    p.NRdCa = Usable(LookUpFlatAnchorConcrete(set, C::NRdCa, t, l));
    p.VRdCa = Usable(LookUpFlatAnchorConcrete(set, C::VRdCa, t, l));
    p.NRdS = Usable(LookUpFlatAnchorSteel(tables, S::NRdS, p.Row, t, l));
    p.VRdS = Usable(LookUpFlatAnchorSteel(tables, S::VRdS, p.Row, t, l));
    p.MRdS = Usable(LookUpFlatAnchorSteel(tables, S::MRdS, p.Row, t, l));
    if (t >= 1 && t <= kFlatAnchorThicknessCount) {
        p.VRdP = Usable(set.FlatAnchorTables.FlatAnchorVRdP[std::size_t(t)]);
        p.MRdP = Usable(set.FlatAnchorTables.FlatAnchorMRdP[std::size_t(t)]);
    }
    return p;
}

FlatAnchorSplit ChosenSplit(const FlatAnchorResultRows::Split& split, int variant, int point)
{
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
    int k = 0;
    if (Wide(nEd))
        k += 10;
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

FlatAnchorBlockWriter::FlatAnchorBlockWriter(ReportToolkit& toolkit, const DesignState& state)
    : cells_(toolkit), german_(state.View.LanguageFlag == 1), fullForm_(state.View.ReportFullForm == 1)
{
}

QString FlatAnchorBlockWriter::Pick(const char* german, const char* english) const
{
    return QString::fromUtf8(german_ ? german : english);
}

void FlatAnchorBlockWriter::NextLine(int keepWithNext)
{
    cells_.CursorY() += kLineStep;
    cells_.Toolkit().CheckPageBreak(keepWithNext);
}

void FlatAnchorBlockWriter::CheckStart(int lines)
{
    NextLine((lines - 1) * kLineStep);
}

void FlatAnchorBlockWriter::Heading(const char* german, const char* english)
{
    if (!fullForm_)
        return;
    NextLine(kLineStep);
    Text(194, Pick(german, english));
}

void FlatAnchorBlockWriter::CheckLabel()
{
    Text(13, Pick("Interaktion Anker:", "Interaction anchor:"));
}

void FlatAnchorBlockWriter::Eta(int left, const QString& index)
{
    cells_.Symbol(left, -4, 104, kFontSize + 2);
    Index(left + 10, index);
}

void FlatAnchorBlockWriter::ShortLimit(int left)
{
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
    Text(600, QStringLiteral(" = ") + BlockNumber(value) + QString::fromUtf8(unit));
}

void FlatAnchorBlockWriter::NormalForceLine(const FlatAnchorPoint& p)
{
    NextLine();
    Text(194, QStringLiteral("N"));
    Index(204, QStringLiteral("Ed,Z/D"));
    Text(243, QStringLiteral("= max ( N"));
    Index(299, QStringLiteral("Ed,Z"));
    Text(324, QStringLiteral("; | N"));
    Index(349, QStringLiteral("Ed,D"));
    Text(374, QStringLiteral("| )"));
    Text(445, QStringLiteral(" = max ( ") + BlockNumber(p.NEdZ) + QStringLiteral(" ; | -") + BlockNumber(p.NEdD) +
                  QStringLiteral(" | ) "));
    Result(p.NEdZD, " kN");
}

void FlatAnchorBlockWriter::TransferMomentLine(const FlatAnchorPoint& p, const FlatAnchorSplit& split)
{
    NextLine();
    Text(194, QStringLiteral("M"));
    Index(204, QStringLiteral("Ed,p"));
    Text(243, QStringLiteral("= min ( V"));
    Index(294, QStringLiteral("Ed"));
    Text(309, QStringLiteral("* X"));
    Index(327, QStringLiteral("cp"));
    Text(339, QStringLiteral("; M"));
    Index(357, QStringLiteral("Rd,p"));
    Text(379, QStringLiteral(")"));
    Text(445, QStringLiteral(" = ") + BlockNumber(p.VEd) + QStringLiteral(" * ") + BlockNumber(p.Xcp, 3) +
                  QStringLiteral(" ; ") + BlockNumber(p.MRdP));
    Result(split.MEdp, " kNm");
}

void FlatAnchorBlockWriter::AnchorMomentLine(const FlatAnchorPoint& p, const FlatAnchorSplit& split)
{
    NextLine();
    Text(194, QStringLiteral("M"));
    Index(204, QStringLiteral("Ed,c"));
    Text(243, QStringLiteral("= V"));
    Index(264, QStringLiteral("Ed"));
    Text(279, QStringLiteral("* X"));
    Index(297, QStringLiteral("cp"));
    Text(309, QStringLiteral("- M"));
    Index(327, QStringLiteral("Ed,p"));
    Text(445, QStringLiteral(" = ") + BlockNumber(p.VEd) + QStringLiteral(" * ") + BlockNumber(p.Xcp, 3) +
                  QStringLiteral(" - ") + BlockNumber(split.MEdp));
    Result(split.MEdc, " kNm");
}

void FlatAnchorBlockWriter::TransferShearLine(const FlatAnchorPoint& p, const FlatAnchorSplit& split)
{
    NextLine();
    Text(194, QStringLiteral("V"));
    Index(204, QStringLiteral("Ed,p"));
    Text(243, QStringLiteral("= min ( V"));
    Index(295, QStringLiteral("Ed"));
    Text(314, QStringLiteral("; V"));
    Index(332, QStringLiteral("Rd,p"));
    Text(354, QStringLiteral(" )"));
    Text(445, QStringLiteral(" = min ( ") + BlockNumber(p.VEd) + QStringLiteral(" ; ") + BlockNumber(p.VRdP) +
                  QStringLiteral(" ) "));
    Result(split.VEdp, " kN");
}

void FlatAnchorBlockWriter::AnchorShearLine(const FlatAnchorPoint& p, const FlatAnchorSplit& split)
{
    NextLine();
    Text(194, QStringLiteral("V"));
    Index(204, QStringLiteral("Ed,c"));
    Text(243, QStringLiteral("= V"));
    Index(264, QStringLiteral("Ed"));
    Text(279, QStringLiteral("- V"));
    Index(297, QStringLiteral("Ed,p"));
    Text(445, QStringLiteral(" = ") + BlockNumber(p.VEd) + QStringLiteral(" - ") + BlockNumber(split.VEdp));
    Result(split.VEdc, " kN");
}
