// The steel and pull-out blocks of a flat-anchor bearing point: steel
// failure (stability) in normal and in lightweight concrete, and pull-out.

#include "model/design_context.h"
#include "model/design_state.h"
#include "report/verification/flat_anchor_block_form.h"
#include "report/verification/flat_anchor_blocks.h"

#include <cmath>

namespace {

QString Ratio(std::optional<float> numerator, std::optional<float> divisor)
{
    return BlockNumber(numerator) + QStringLiteral(" / ") + BlockNumber(divisor);
}

void SteelHeading(FlatAnchorBlockWriter& w)
{
    w.Heading("Nachweis gegen Stahlversagen (Stabilität)", "Verification of steel failure (stability)");
}

// Line M: the steel moment.
void SteelMomentLine(FlatAnchorBlockWriter& w, const FlatAnchorPoint& p, float stored)
{
    w.NextLine();
    w.Text(194, QStringLiteral("M"));
    w.Index(204, QStringLiteral("Ed,s"));
    w.Text(243, QStringLiteral("= V"));
    w.Index(264, QStringLiteral("Ed"));
    w.Text(279, QStringLiteral("* X"));
    w.Index(297, QStringLiteral("s"));
    w.Text(445, QStringLiteral(" = ") + BlockNumber(p.VEd) + QStringLiteral(" *  ") + BlockNumber(p.Xs, 3));
    w.Result(stored, " kNm");
}

QString SquareSign()
{
    return QString(QChar(0x00B2));
}

}  // namespace

void WriteSteelStabilityCheck(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context,
                              int point)
{
    const FlatAnchorPoint p = GatherFlatAnchorPoint(state, context, point);
    const FlatAnchorResultRows& rows = state.Results.FlatAnchorResults;
    const std::size_t e = std::size_t(p.Point);
    FlatAnchorBlockWriter w(toolkit, state);
    SteelHeading(w);
    SteelMomentLine(w, p, rows.WYMEds[e]);

    w.CheckStart(2);
    w.CheckLabel();
    w.Eta(194, QStringLiteral("N,M,V,s"));
    w.Text(243, QStringLiteral("= ( | N"));
    w.Index(279, QStringLiteral("Ed,D"));
    w.Text(304, QStringLiteral("| / N"));
    w.Index(329, QStringLiteral("Rd,s"));
    w.Text(349, QStringLiteral(") + max (( M"));
    w.Index(419, QStringLiteral("Ed,s"));
    w.Text(441, QStringLiteral("/ M"));
    w.Index(459, QStringLiteral("Rd,s"));
    w.Text(479, QStringLiteral(") ; ("));
    w.Text(499, QStringLiteral("V"));
    w.Index(509, QStringLiteral("Ed"));
    w.Text(524, QStringLiteral("/ V"));
    w.Index(541, QStringLiteral("Rd,s"));
    w.Text(561, QStringLiteral("))"));
    w.LongLimit(600);

    w.NextLine();
    w.Text(243, QStringLiteral("= ( ") + Ratio(p.NEdD, p.NRdS) + QStringLiteral(" ) + max (( ") +
                    Ratio(rows.WYMEds[e], p.MRdS) + QStringLiteral(" ) ; ( ") + Ratio(p.VEd, p.VRdS) +
                    QStringLiteral(" ))"));
    w.Result(rows.WYnNMVs[e]);
}

// Lightweight concrete: the design checks the compression against the
// steel and the larger of moment and shear each on its own, and both must
// pass; both terms are printed, then the larger of them.
void WriteSteelStabilityCheckMax(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context,
                                 int point)
{
    const FlatAnchorPoint p = GatherFlatAnchorPoint(state, context, point);
    const FlatAnchorResultRows& rows = state.Results.FlatAnchorResults;
    const std::size_t e = std::size_t(p.Point);
    FlatAnchorBlockWriter w(toolkit, state);
    SteelHeading(w);
    SteelMomentLine(w, p, rows.WYMEds[e]);

    w.CheckStart(4);
    w.CheckLabel();
    w.Eta(194, QStringLiteral("N,s"));
    w.Text(243, QStringLiteral("= | N"));
    w.Index(269, QStringLiteral("Ed,D"));
    w.Text(294, QStringLiteral("| / N"));
    w.Index(319, QStringLiteral("Rd,s"));
    w.ShortLimit(345);
    w.Text(445, QStringLiteral(" = ") + Ratio(p.NEdD, p.NRdS));
    w.Result(rows.WYnNs[e]);

    w.NextLine();
    w.Eta(194, QStringLiteral("M,V,s"));
    w.Text(243, QStringLiteral("= max((M"));
    w.Index(294, QStringLiteral("Ed,s"));
    w.Text(315, QStringLiteral("/ M"));
    w.Index(331, QStringLiteral("Rd,s"));
    w.Text(351, QStringLiteral(") ; ("));
    w.Text(371, QStringLiteral("V"));
    w.Index(381, QStringLiteral("Ed"));
    w.Text(396, QStringLiteral("/ V"));
    w.Index(413, QStringLiteral("Rd,s"));
    w.Text(433, QStringLiteral("))"));
    w.Text(445, QStringLiteral(" ") + QChar(0x2264));
    w.Text(460, QStringLiteral("1,0"));

    w.NextLine();
    w.Text(243, QStringLiteral("= max(( ") + Ratio(rows.WYMEds[e], p.MRdS) + QStringLiteral(" ) ; ( ") +
                    Ratio(p.VEd, p.VRdS) + QStringLiteral(" ))"));
    w.Result(rows.WYnMVs[e]);

    w.NextLine();
    w.Eta(194, QStringLiteral("N,M,V,s"));
    w.Text(243, QStringLiteral("= max ("));
    w.Eta(286, QStringLiteral("N,s"));
    w.Text(313, QStringLiteral(";"));
    w.Eta(320, QStringLiteral("M,V,s"));
    w.Text(353, QStringLiteral(")"));
    w.ShortLimit(362);
    w.Text(445, QStringLiteral(" = max ( ") + BlockNumber(rows.WYnNs[e]) + QStringLiteral(" ; ") +
                    BlockNumber(rows.WYnMVs[e]) + QStringLiteral(" )"));
    w.Result(rows.WYnNMVs[e]);
}

void WritePullOutCheck(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int point)
{
    const FlatAnchorPoint p = GatherFlatAnchorPoint(state, context, point);
    const FlatAnchorResultRows& rows = state.Results.FlatAnchorResults;
    const std::size_t e = std::size_t(p.Point);
    const FlatAnchorSplit split = ChosenSplit(rows.Vci, rows.VarianteVci[e], p.Point);
    FlatAnchorBlockWriter w(toolkit, state);
    w.Heading("Nachweis gegen Herausziehen", "Verification of pull-out");
    w.NormalForceLine(p);
    if (rows.VarianteVci[e] == 2)
        w.TransferMomentLine(p, split);
    w.AnchorMomentLine(p, split);
    if (rows.VarianteVci[e] == 1)
        w.TransferShearLine(p, split);
    w.AnchorShearLine(p, split);

    w.CheckStart(2);
    w.CheckLabel();
    w.Eta(194, QStringLiteral("N,M,V,ci"));
    w.Text(243, QStringLiteral("= ( N"));
    w.Index(271, QStringLiteral("Ed,Z/D"));
    w.Text(304, QStringLiteral("/ N"));
    w.Index(321, QStringLiteral("Rd,ci"));
    w.Text(346, QStringLiteral("+ M"));
    w.Index(366, QStringLiteral("Ed,c"));
    w.Text(388, QStringLiteral("/ M"));
    w.Index(406, QStringLiteral("Rd,ci"));
    w.Text(431, QStringLiteral(") ") + SquareSign());
    w.Text(444, QStringLiteral("+ ( V"));
    w.Index(471, QStringLiteral("Ed,c"));
    w.Text(493, QStringLiteral("/ V"));
    w.Index(510, QStringLiteral("Rd,ci"));
    w.Text(534, QStringLiteral(") ") + SquareSign());
    w.LongLimit(600);

    w.NextLine();
    w.Text(243, QStringLiteral("= ( ") + Ratio(std::fabs(p.NEdZD), p.NRdCi) + QStringLiteral(" + ") +
                    Ratio(split.MEdc, p.MRdCi) + QStringLiteral(" ) ") + SquareSign() + QStringLiteral(" + ( ") +
                    Ratio(split.VEdc, p.NRdCi) + QStringLiteral(" ) ") + SquareSign());
    w.Result(rows.WYnNMVci[e]);
}
