// The steel and pull-out blocks of a flat-anchor bearing point: steel
// failure (stability) in normal and in lightweight concrete, and pull-out.

#include "model/design_context.h"
#include "model/design_state.h"
#include "report/verification/flat_anchor_block_form.h"
#include "report/verification/flat_anchor_blocks.h"

#include <cmath>

namespace {

// Superscript two as a character of its own, so that a value line needs no separate raised cell
// for the exponent.
QString SquareSign()
{
    return QString(QChar(0x00B2));
}

// Heading and line M, the steel moment.
void SteelStart(FlatAnchorBlockWriter& w, const FlatAnchorPoint& p, float stored)
{
    // Both steel checks begin with this pair. The moment comes in as stored by the design run, and
    // the callers use the same stored value again in their interaction lines, so the two places
    // agree.
    w.Heading(VerificationText::CheckSteelStability);
    w.LeverMomentLine(QStringLiteral("Ed,s"), QStringLiteral("s"), p, p.Xs, stored);
}

}  // namespace

void WriteSteelStabilityCheck(ReportToolkit& toolkit, const DesignState& state, const DesignContext& context, int point)
{
    const FlatAnchorPoint p = GatherFlatAnchorPoint(state, context, point);
    const FlatAnchorResultRows& rows = state.Results.FlatAnchorResults;
    // The results are indexed by the number held in the gathered point, not by the argument, so
    // that forces, resistances and stored utilisations belong to the same bearing point.
    const std::size_t e = std::size_t(p.Point);
    FlatAnchorBlockWriter w(toolkit, state);
    SteelStart(w, p, rows.WYMEds[e]);

    // The 2 matches the lines of this check, the formula and its values; the lightweight form
    // below passes 4 for its four lines.
    w.CheckStart(2);
    w.CheckLabel();
    // The compression ratio is added to the larger of the moment and shear ratios. With 0.3 for
    // the compression, 0.4 for the moment and 0.25 for the shear the sum is 0.3 + 0.4 = 0.7.
    w.Formula({194, 243, 279, 304, 329, 349, 419, 441, 459, 479, 499, 509, 524, 541, 561},
              QStringLiteral("η_{N,M,V,s}&= ( | N_{Ed,D}&| / N_{Rd,s}&) + max (( M_{Ed,s}&/ M_{Rd,s}&) ; (&V_{Ed}&"
                             "/ V_{Rd,s}&))"));
    w.LongLimit(600);

    w.NextLine();
    w.Text(243, QStringLiteral("= ( ") + BlockRatio(p.NEdD, p.NRdS) + QStringLiteral(" ) + max (( ") +
                    BlockRatio(rows.WYMEds[e], p.MRdS) + QStringLiteral(" ) ; ( ") + BlockRatio(p.VEd, p.VRdS) +
                    QStringLiteral(" ))"));
    // The utilisation is the stored one; the ratios in the value line are shown only so that a
    // reader can follow it.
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
    SteelStart(w, p, rows.WYMEds[e]);

    // Four lines follow: the compression term, the formula of the moment and shear term, its
    // values, and the larger of both terms. Only the first stands without a NextLine before it.
    w.CheckStart(4);
    w.CheckLabel();
    w.Formula({194, 243, 269, 294, 319}, QStringLiteral("η_{N,s}&= | N_{Ed,D}&| / N_{Rd,s}"));
    w.ShortLimit(345);
    w.Text(445, QStringLiteral(" = ") + BlockRatio(p.NEdD, p.NRdS));
    w.Result(rows.WYnNs[e]);

    w.NextLine();
    w.Formula({194, 243, 294, 315, 331, 351, 371, 381, 396, 413, 433, 445, 460},
              QStringLiteral("η_{M,V,s}&= max((M_{Ed,s}&/ M_{Rd,s}&) ; (&V_{Ed}&/ V_{Rd,s}&))& ≤&1,0"));

    w.NextLine();
    w.Text(243, QStringLiteral("= max(( ") + BlockRatio(rows.WYMEds[e], p.MRdS) + QStringLiteral(" ) ; ( ") +
                    BlockRatio(p.VEd, p.VRdS) + QStringLiteral(" ))"));
    // The larger ratio for moment and shear has a result row of its own, which the last line uses
    // again as its second term.
    w.Result(rows.WYnMVs[e]);

    w.NextLine();
    // Nothing is added here, unlike in the check for normal concrete: ratios of 0.3, 0.4 and 0.25
    // give max (0.3 ; 0.4) = 0.4, not 0.7.
    w.Formula({194, 243, 286, 313, 320, 353}, QStringLiteral("η_{N,M,V,s}&= max (&η_{N,s}&;&η_{M,V,s}&)"));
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
    // The stored variant decides how moment and shear are split for this point. The split is
    // chosen once and handed to the lines below, so that all of them show the same share.
    const FlatAnchorSplit split = ChosenSplit(rows.Vci, rows.VarianteVci[e], p.Point);
    FlatAnchorBlockWriter w(toolkit, state);
    w.Heading(VerificationText::CheckPullOut);
    w.NormalForceLine(p);
    // Variant 2 has a line for the transferred moment and variant 1 one for the transferred shear;
    // any other value prints neither. Each stands directly before the anchor's own line of the
    // same kind, so the order of these calls is the order in which the lines are read.
    if (rows.VarianteVci[e] == 2)
        w.TransferMomentLine(p, split);
    w.AnchorMomentLine(p, split);
    if (rows.VarianteVci[e] == 1)
        w.TransferShearLine(p, split);
    w.AnchorShearLine(p, split);

    w.CheckStart(2);
    w.CheckLabel();
    w.Formula({194, 243, 271, 304, 321, 346, 366, 388, 406, 431, 444, 471, 493, 510, 534},
              QStringLiteral("η_{N,M,V,ci}&= ( N_{Ed,Z/D}&/ N_{Rd,ci}&+ M_{Ed,c}&/ M_{Rd,ci}&) ²&+ ( V_{Ed,c}&"
                             "/ V_{Rd,ci}&) ²"));
    w.LongLimit(600);

    w.NextLine();
    w.Text(243, QStringLiteral("= ( ") + BlockRatio(std::fabs(p.NEdZD), p.NRdCi) + QStringLiteral(" + ") +
                    BlockRatio(split.MEdc, p.MRdCi) + QStringLiteral(" ) ") + SquareSign() + QStringLiteral(" + ( ") +
                    BlockRatio(split.VEdc, p.NRdCi) + QStringLiteral(" ) ") + SquareSign());
    w.Result(rows.WYnNMVci[e]);
}
