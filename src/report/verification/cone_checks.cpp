// The concrete cone blocks of a flat-anchor bearing point: cone failure in
// normal and in lightweight concrete, and the cone under normal force with
// moment and with shear.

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

void ConeHeading(FlatAnchorBlockWriter& w)
{
    w.Heading("Nachweis gegen Betonausbruch", "Verification of concrete cone failure");
}

// η = N Ed,Z/D / N Rd,<index> ≤ 1,0 on the line begun.
void NormalForceCheck(FlatAnchorBlockWriter& w, const FlatAnchorPoint& p, const char* eta, const char* resistance,
                      int divisorLeft, std::optional<float> nRd, float stored)
{
    w.Eta(194, QString::fromLatin1(eta));
    w.Text(243, QStringLiteral("= N"));
    w.Index(265, QStringLiteral("Ed,Z/D"));
    w.Text(divisorLeft, QStringLiteral("/ N"));
    w.Index(315, QString::fromLatin1(resistance));
    w.ShortLimit(345);
    w.Text(445, QStringLiteral(" = ") + Ratio(p.NEdZD, nRd));
    w.Result(stored);
}

}  // namespace

void WriteConeFailureCheck(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int point)
{
    const FlatAnchorPoint p = GatherFlatAnchorPoint(state, context, point);
    const FlatAnchorResultRows& rows = state.Results.FlatAnchorResults;
    FlatAnchorBlockWriter w(toolkit, state);
    ConeHeading(w);
    w.NormalForceLine(p);
    w.CheckStart(1);
    w.CheckLabel();
    NormalForceCheck(w, p, "N,ca", "Rd,ca", 300, p.NRdCa, rows.WYnNca[std::size_t(p.Point)]);
}

// Lightweight concrete: the design checks the normal force, the shear and
// the moment against the cone each on its own, and all three must pass;
// every term is printed, then the largest of them.
void WriteConeFailureCheckLc(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context,
                             int point)
{
    const FlatAnchorPoint p = GatherFlatAnchorPoint(state, context, point);
    const FlatAnchorResultRows& rows = state.Results.FlatAnchorResults;
    const std::size_t e = std::size_t(p.Point);
    FlatAnchorBlockWriter w(toolkit, state);
    ConeHeading(w);
    w.NormalForceLine(p);

    w.CheckStart(5);
    w.CheckLabel();
    NormalForceCheck(w, p, "N,Lc", "Rd,Lc", 297, p.NRdCa, rows.WYnNlc[e]);

    w.NextLine();
    w.Eta(194, QStringLiteral("V,Lc"));
    w.Text(243, QStringLiteral("= V"));
    w.Index(265, QStringLiteral("Ed"));
    w.Text(297, QStringLiteral("/ V"));
    w.Index(315, QStringLiteral("Rd,Lc"));
    w.ShortLimit(345);
    w.Text(445, QStringLiteral(" = ") + Ratio(p.VEd, p.VRdCa));
    w.Result(rows.WYnVlc[e]);

    w.NextLine();
    w.Text(194, QStringLiteral("M"));
    w.Index(204, QStringLiteral("Ed,c"));
    w.Text(243, QStringLiteral("= V"));
    w.Index(264, QStringLiteral("Ed"));
    w.Text(279, QStringLiteral("* X"));
    w.Index(297, QStringLiteral("cp"));
    w.Text(445, QStringLiteral(" = ") + BlockNumber(p.VEd) + QStringLiteral(" *  ") + BlockNumber(p.Xcp, 3));
    w.Result(rows.MEdclc[e], " kNm");

    w.NextLine();
    w.Eta(194, QStringLiteral("M,Lc"));
    w.Text(243, QStringLiteral("= M"));
    w.Index(265, QStringLiteral("Ed,c"));
    w.Text(297, QStringLiteral("/ M"));
    w.Index(315, QStringLiteral("Rd,Lc"));
    w.ShortLimit(345);
    w.Text(445, QStringLiteral(" = ") + Ratio(rows.MEdclc[e], p.MRdCa));
    w.Result(rows.WYnMlc[e]);

    w.NextLine();
    w.Eta(194, QStringLiteral("N,V,M,Lc"));
    w.Text(250, QStringLiteral("= max ("));
    w.Eta(290, QStringLiteral("N,Lc"));
    w.Text(321, QStringLiteral(";"));
    w.Eta(328, QStringLiteral("V,Lc"));
    w.Text(358, QStringLiteral(";"));
    w.Eta(365, QStringLiteral("M,Lc"));
    w.Text(397, QStringLiteral(")"));
    w.ShortLimit(406);
    w.Text(445, QStringLiteral(" = max ( ") + BlockNumber(rows.WYnNlc[e]) + QStringLiteral(" ; ") +
                    BlockNumber(rows.WYnVlc[e]) + QStringLiteral(" ; ") + BlockNumber(rows.WYnMlc[e]) +
                    QStringLiteral(" )"));
    w.Result(rows.WYnNVMlc[e]);
}

void WriteConeMomentCheck(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int point)
{
    const FlatAnchorPoint p = GatherFlatAnchorPoint(state, context, point);
    const FlatAnchorResultRows& rows = state.Results.FlatAnchorResults;
    const std::size_t e = std::size_t(p.Point);
    const FlatAnchorSplit split = ChosenSplit(rows.Mca, rows.VarianteMca[e], p.Point);
    FlatAnchorBlockWriter w(toolkit, state);
    w.Heading("Nachweis gegen Betonausbruch Zug-/Drucklast und Moment",
              "Verification of concrete cone failure tensile/pressure load and moment");
    w.NormalForceLine(p);
    if (rows.VarianteMca[e] == 2)
        w.TransferMomentLine(p, split);
    w.AnchorMomentLine(p, split);

    w.CheckStart(2);
    w.CheckLabel();
    w.Eta(194, QStringLiteral("N,M,ca"));
    w.Text(243, QStringLiteral("= max ( N"));
    w.Index(299, QStringLiteral("Ed,Z/D"));
    w.Text(332, QStringLiteral("/ N"));
    w.Index(349, QStringLiteral("Rd,ca"));
    w.Text(374, QStringLiteral("+ 0.6 * M"));
    w.Index(422, QStringLiteral("Ed,c"));
    w.Text(444, QStringLiteral("/ M"));
    w.Index(462, QStringLiteral("Rd,ca"));
    w.Text(489, QStringLiteral("; M"));
    w.Index(507, QStringLiteral("Ed,c"));
    w.Text(529, QStringLiteral("/ M"));
    w.Index(546, QStringLiteral("Rd,ca"));
    w.Text(574, QStringLiteral(")"));
    w.LongLimit(600);

    w.NextLine();
    w.Text(243, QStringLiteral("= max ( ") + Ratio(std::fabs(p.NEdZD), p.NRdCa) + QStringLiteral(" + 0,6 * ") +
                    Ratio(split.MEdc, p.MRdCa) + QStringLiteral(" ; ") + Ratio(split.MEdc, p.MRdCa) +
                    QStringLiteral(" )"));
    w.Result(rows.WYnNMca[e]);
}

void WriteConeShearCheck(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int point)
{
    const FlatAnchorPoint p = GatherFlatAnchorPoint(state, context, point);
    const FlatAnchorResultRows& rows = state.Results.FlatAnchorResults;
    const std::size_t e = std::size_t(p.Point);
    const FlatAnchorSplit split = ChosenSplit(rows.Vca, rows.VarianteVca[e], p.Point);
    FlatAnchorBlockWriter w(toolkit, state);
    w.Heading("Nachweis gegen Betonausbruch Zug-/Drucklast und Querlast",
              "Verification of concrete cone failure tensile/pressure and shear load");
    w.NormalForceLine(p);
    if (rows.VarianteVca[e] == 1)
        w.TransferShearLine(p, split);
    w.AnchorShearLine(p, split);

    const QString exponent = QStringLiteral("1,5");
    w.CheckStart(2);
    w.CheckLabel();
    w.Eta(194, QStringLiteral("N,V,ca"));
    w.Text(243, QStringLiteral("= ( N"));
    w.Index(274, QStringLiteral("Ed,Z/D"));
    w.Text(307, QStringLiteral("/ N"));
    w.Index(324, QStringLiteral("Rd,ca"));
    w.Text(349, QStringLiteral(")"));
    w.Exponent(354, exponent);
    w.Text(369, QStringLiteral("+ ( V"));
    w.Index(397, QStringLiteral("Ed,c"));
    w.Text(419, QStringLiteral("/ V"));
    w.Index(437, QStringLiteral("Rd,ca"));
    w.Text(464, QStringLiteral(")"));
    w.Exponent(470, exponent);
    w.LongLimit(600);

    const float n = std::fabs(p.NEdZD);
    const ConeShearExponentPlaces at = ConeShearExponentPlacesFor(n, p.NRdCa, split.VEdc, p.VRdCa);
    w.NextLine();
    w.Text(243, QStringLiteral("= ( ") + Ratio(n, p.NRdCa) + QStringLiteral(" )"));
    w.Exponent(at.FirstExponent, exponent);
    w.Text(at.SecondTerm, QStringLiteral("+ ( ") + Ratio(split.VEdc, p.VRdCa) + QStringLiteral(" )"));
    w.Exponent(at.SecondExponent, exponent);
    w.Result(rows.WYnNVca[e]);
}
