// The concrete cone blocks of a flat-anchor bearing point: cone failure in
// normal and in lightweight concrete, and the cone under normal force with
// moment and with shear.

#include "model/design_context.h"
#include "model/design_state.h"
#include "report/verification/flat_anchor_block_form.h"
#include "report/verification/flat_anchor_blocks.h"

#include <cmath>

namespace {

// η = N Ed,Z/D / N Rd,<index> ≤ 1,0 on the line begun.
void NormalForceCheck(FlatAnchorBlockWriter& w, const FlatAnchorPoint& p, const QString& eta, const QString& resistance,
                      int divisorLeft, std::optional<float> nRd, float stored)
{
    // The pieces split at "&" take more lefts than there are pieces: the index after N is set at a
    // left of its own, the one after η is not. Three pieces therefore need five lefts here, and a
    // change to the formula text needs a matching change to the list.
    w.Formula({194, 243, 265, divisorLeft, 315}, QStringLiteral("η_{%1}&= N_{Ed,Z/D}&/ N_{%2}").arg(eta, resistance));
    w.ShortLimit(345);
    w.Text(445, QStringLiteral(" = ") + BlockRatio(p.NEdZD, nRd));
    // The figure printed is the one the design run stored, not the quotient of the two values
    // written beside it.
    w.Result(stored);
}

}  // namespace

// Gathers the point's forces and resistances once, writes heading and normal force, then a single
// check line. The stored row is read at p.Point, the number the gathered point carries, so that
// resistance and result belong to the same point.
void WriteConeFailureCheck(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int point)
{
    const FlatAnchorPoint p = GatherFlatAnchorPoint(state, context, point);
    const FlatAnchorResultRows& rows = state.Results.FlatAnchorResults;
    FlatAnchorBlockWriter w(toolkit, state);
    w.Heading(VerificationText::CheckConeFailure);
    w.NormalForceLine(p);
    w.CheckStart(1);
    w.CheckLabel();
    NormalForceCheck(w, p, QStringLiteral("N,ca"), QStringLiteral("Rd,ca"), 300, p.NRdCa,
                     rows.WYnNca[std::size_t(p.Point)]);
}

// Lightweight concrete: the design checks the normal force, the shear and
// the moment against the cone each on its own, and all three must pass;
// every term is printed, then the largest of them.
void WriteConeFailureCheckLc(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int point)
{
    const FlatAnchorPoint p = GatherFlatAnchorPoint(state, context, point);
    const FlatAnchorResultRows& rows = state.Results.FlatAnchorResults;
    const std::size_t e = std::size_t(p.Point);
    FlatAnchorBlockWriter w(toolkit, state);
    w.Heading(VerificationText::CheckConeFailure);
    w.NormalForceLine(p);

    // The argument is the number of lines the check takes, here five: normal force, shear, lever
    // moment, moment and the maximum. Adding or dropping a line below means changing it.
    w.CheckStart(5);
    w.CheckLabel();
    NormalForceCheck(w, p, QStringLiteral("N,Lc"), QStringLiteral("Rd,Lc"), 297, p.NRdCa, rows.WYnNlc[e]);

    w.NextLine();
    w.Formula({194, 243, 265, 297, 315}, QStringLiteral("η_{V,Lc}&= V_{Ed}&/ V_{Rd,Lc}"));
    w.ShortLimit(345);
    w.Text(445, QStringLiteral(" = ") + BlockRatio(p.VEd, p.VRdCa));
    w.Result(rows.WYnVlc[e]);

    // Writes how the moment on the cone follows from the lever p.Xcp. The same stored MEdclc value
    // is the numerator of the moment ratio below, so the two lines agree.
    w.LeverMomentLine(QStringLiteral("Ed,c"), QStringLiteral("cp"), p, p.Xcp, rows.MEdclc[e]);

    w.NextLine();
    w.Formula({194, 243, 265, 297, 315}, QStringLiteral("η_{M,Lc}&= M_{Ed,c}&/ M_{Rd,Lc}"));
    w.ShortLimit(345);
    w.Text(445, QStringLiteral(" = ") + BlockRatio(rows.MEdclc[e], p.MRdCa));
    w.Result(rows.WYnMlc[e]);

    w.NextLine();
    w.Formula({194, 250, 290, 321, 328, 358, 365, 397},
              QStringLiteral("η_{N,V,M,Lc}&= max (&η_{N,Lc}&;&η_{V,Lc}&;&η_{M,Lc}&)"));
    w.ShortLimit(406);
    // Repeats the three stored ratios printed above instead of forming them again. With 0.62, 0.48
    // and 0.71 the line reads max ( 0.62 ; 0.48 ; 0.71 ), and the stored maximum that follows
    // should be 0.71.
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
    // The variant stored by the design run picks the split of the moment. The same split feeds the
    // moment lines and the ratios below, so the derivation shown leads to the value that is
    // checked.
    const FlatAnchorSplit split = ChosenSplit(rows.Mca, rows.VarianteMca[e], p.Point);
    FlatAnchorBlockWriter w(toolkit, state);
    w.Heading(VerificationText::CheckConeMoment);
    w.NormalForceLine(p);
    // Only variant 2 of the moment check has a transfer line. The shear check tests its own
    // variant row against 1, so the two codes cannot be exchanged.
    if (rows.VarianteMca[e] == 2)
        w.TransferMomentLine(p, split);
    w.AnchorMomentLine(p, split);

    w.CheckStart(2);
    w.CheckLabel();
    w.Formula({194, 243, 299, 332, 349, 374, 422, 444, 462, 489, 507, 529, 546, 574},
              QStringLiteral("η_{N,M,ca}&= max ( N_{Ed,Z/D}&/ N_{Rd,ca}&+ 0.6 * M_{Ed,c}&/ M_{Rd,ca}&; M_{Ed,c}&"
                             "/ M_{Rd,ca}&)"));
    w.LongLimit(600);

    w.NextLine();
    // The absolute value keeps a negative normal force from reducing the sum. The second term
    // governs when the normal force is small: ratios of 0.1 for N and 0.4 for M give 0.1 + 0.6 *
    // 0.4 = 0.34, so 0.4 counts; with 0.5 for N the sum 0.74 does.
    w.Text(243, QStringLiteral("= max ( ") + BlockRatio(std::fabs(p.NEdZD), p.NRdCa) + QStringLiteral(" + 0,6 * ") +
                    BlockRatio(split.MEdc, p.MRdCa) + QStringLiteral(" ; ") + BlockRatio(split.MEdc, p.MRdCa) +
                    QStringLiteral(" )"));
    w.Result(rows.WYnNMca[e]);
}

void WriteConeShearCheck(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int point)
{
    const FlatAnchorPoint p = GatherFlatAnchorPoint(state, context, point);
    const FlatAnchorResultRows& rows = state.Results.FlatAnchorResults;
    const std::size_t e = std::size_t(p.Point);
    // Works as in the moment check, but with the shear split and the variant row of the shear
    // check.
    const FlatAnchorSplit split = ChosenSplit(rows.Vca, rows.VarianteVca[e], p.Point);
    FlatAnchorBlockWriter w(toolkit, state);
    w.Heading(VerificationText::CheckConeShear);
    w.NormalForceLine(p);
    if (rows.VarianteVca[e] == 1)
        w.TransferShearLine(p, split);
    w.AnchorShearLine(p, split);

    w.CheckStart(2);
    w.CheckLabel();
    w.Formula({194, 243, 274, 307, 324, 349, 354, 369, 397, 419, 437, 464, 470},
              QStringLiteral("η_{N,V,ca}&= ( N_{Ed,Z/D}&/ N_{Rd,ca}&)^{1,5}&+ ( V_{Ed,c}&/ V_{Rd,ca}&)^{1,5}"));
    w.LongLimit(600);

    const QString exponent = QStringLiteral("1,5");
    const float n = std::fabs(p.NEdZD);
    // The printed ratios vary in width, so the places of the exponents and of the second term are
    // worked out from the values. They must be the same four values that the two texts below
    // print, or the exponents would stand off their brackets.
    const ConeShearExponentPlaces at = ConeShearExponentPlacesFor(n, p.NRdCa, split.VEdc, p.VRdCa);
    w.NextLine();
    w.Text(243, QStringLiteral("= ( ") + BlockRatio(n, p.NRdCa) + QStringLiteral(" )"));
    w.Exponent(at.FirstExponent, exponent);
    w.Text(at.SecondTerm, QStringLiteral("+ ( ") + BlockRatio(split.VEdc, p.VRdCa) + QStringLiteral(" )"));
    w.Exponent(at.SecondExponent, exponent);
    // Stored result of the sum of powers. Ratios of 0.5 and 0.5 give 0.354 + 0.354 = 0.71, less
    // than their plain sum of 1.0.
    w.Result(rows.WYnNVca[e]);
}
