#include "model/design_context.h"
#include "model/design_state.h"
#include "report/engine/page_model.h"
#include "report/layout_toolkit.h"
#include "report/verification/flat_anchor_block_form.h"
#include "report/verification/flat_anchor_blocks.h"
#include "support/shown_numbers.h"
#include "support/verification_page_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The verification page with the BQ-WY rows limited as the shipped tables
// limit them.
struct Fixture : VerificationPageFixture {
    Fixture() { state->Input.MaxInsulationBqWy = 25; }
};

using Writer = void (*)(ReportToolkit&, const DesignState&, const DesignContext&, int);

// Each point reads its own length index, spacing step and shear share
// from the arrays kept in anchor order.
TEST(FlatAnchorPoint, PointPicksItsLengthStepAndShare)
{
    struct Case {
        int point;
        int length, step;
        float share;
    };
    // FlatAnchorLengthIndex: WY1, WY, WY2, WY3; SlotSpacingStep: WY, WY1,
    // WY2, WY3; FlatAnchorShare: WY, WY1, WY2.
    const Case cases[] = {{1, 5, 2, 11}, {2, 6, 1, 10}, {3, 7, 3, 12}, {4, 8, 4, 13}};
    for (const Case& c : cases) {
        Fixture f;
        DesignResults& r = f.state->Results;
        r.FlatAnchorLengthIndex = {5, 6, 7, 8};
        r.SlotSpacingStep = {1, 2, 3, 4};
        r.FlatAnchorShare = {10, 11, 12};
        r.FlatAnchor3Share = 13;
        r.AnchorGroupSize = {0, 1, 1, 2, 1};
        r.DesignClasses = {8, 1, 2};
        const FlatAnchorPoint p = GatherFlatAnchorPoint(*f.state, *f.context, c.point);
        EXPECT_EQ(p.LengthIndex, c.length) << c.point;
        EXPECT_EQ(p.Step, c.step) << c.point;
        EXPECT_EQ(p.Row, 8 + c.step) << c.point;
        EXPECT_FLOAT_EQ(p.Share, c.share) << c.point;
        // Point 3 has two anchors: each takes half of the share.
        EXPECT_FLOAT_EQ(p.VEd, c.point == 3 ? c.share / 2 : c.share) << c.point;
    }
}

// The row is the insulation class plus the step, never above the last row
// the system designs for; a row outside the tables reads nothing.
TEST(FlatAnchorPoint, TableRowIsClampedAndReadInsideTheTables)
{
    struct Case {
        int insulationClass, step, max;
        int row;
        std::optional<float> xcp;  // m
    };
    const Case cases[] = {
        {24, 3, 25, 25, 0.25f}, {23, 4, 25, 25, 0.25f},        {8, 2, 25, 10, 0.10f},
        {20, 4, 22, 22, 0.22f}, {27, 0, 30, 27, std::nullopt},
    };
    for (const Case& c : cases) {
        Fixture f;
        for (int i = 3; i <= 25; ++i) {
            f.context->Tables.FlatAnchorLeverArm[std::size_t(i)] = float(10 * i);
            f.context->Tables.FlatAnchorSteelLeverArm[std::size_t(i)] = float(20 * i);
            f.context->Tables.FlatAnchorNRdS[std::size_t(i)][2][6] = float(i);
        }
        f.state->Input.MaxInsulationBqWy = c.max;
        DesignResults& r = f.state->Results;
        r.DesignClasses = {c.insulationClass, 1, 2};
        r.SlotSpacingStep = {c.step, 0, 0, 0};
        r.FlatAnchorLengthIndex = {0, 6, 0, 0};
        const FlatAnchorPoint p = GatherFlatAnchorPoint(*f.state, *f.context, 2);
        EXPECT_EQ(p.Row, c.row) << c.insulationClass << "+" << c.step;
        ASSERT_EQ(p.Xcp.has_value(), c.xcp.has_value()) << c.insulationClass << "+" << c.step;
        if (c.xcp) {
            EXPECT_FLOAT_EQ(*p.Xcp, *c.xcp);
            EXPECT_FLOAT_EQ(*p.Xs, 2 * *c.xcp);
            EXPECT_FLOAT_EQ(*p.NRdS, float(c.row));
        } else {
            EXPECT_FALSE(p.Xs.has_value());
            EXPECT_FALSE(p.NRdS.has_value());
        }
    }
}

// The exponents of the cone-shear substitution move with the width of the
// numbers before them (cases 1 and 2 are worked examples).
TEST(FlatAnchorPoint, ConeShearExponentsFollowTheNumberWidths)
{
    struct Case {
        float n;
        std::optional<float> nRd, vEd, vRd;
        ConeShearExponentPlaces at;
    };
    const Case cases[] = {
        {12.5f, 30.0f, 10.0f, 10.0f, {344, 359, 457}},
        {5.0f, 8.0f, 3.0f, 6.0f, {324, 339, 417}},
        {9.999f, 12.0f, 12.0f, 3.0f, {344, 359, 447}},  // prints as 10.00
        {9.99f, std::nullopt, 12.0f, std::nullopt, {324, 339, 427}},
    };
    for (const Case& c : cases) {
        const ConeShearExponentPlaces at = ConeShearExponentPlacesFor(c.n, c.nRd, c.vEd, c.vRd);
        EXPECT_EQ(at.FirstExponent, c.at.FirstExponent) << c.n;
        EXPECT_EQ(at.SecondTerm, c.at.SecondTerm) << c.n;
        EXPECT_EQ(at.SecondExponent, c.at.SecondExponent) << c.n;
    }
}

// Cone under shear at point 3 with two anchors, variant 1, by hand:
// V_Ed = 8 / 2 = 4, V_Ed,p = min(4; 1.5) = 1.5, V_Ed,c = 2.5;
// (12.5 / 30)^1.5 + (2.5 / 6)^1.5 = 0.5379.
TEST(FlatAnchorBlocks, ConeShearLinesAgainstHandCalculation)
{
    Fixture f;
    DesignResults& r = f.state->Results;
    FlatAnchorConcreteSet& t = f.context->Tables.Normal.FlatAnchorTables;
    t.FlatAnchorNRdCa[2][6] = 30;
    t.FlatAnchorVRdCa[2][6] = 6;
    t.FlatAnchorVRdP[2] = 1.5f;
    r.DesignClasses = {8, 1, 2};
    r.FlatAnchorLengthIndex = {0, 0, 6, 0};
    r.FlatAnchorShare = {0, 0, 8};
    r.AnchorGroupSize[3] = 2;
    r.BearingDesignForce[3] = {12.3f, 12.5f};
    FlatAnchorResultRows& rows = r.FlatAnchorResults;
    rows.MFNEdZD[3] = 12.5f;
    rows.VarianteVca[3] = 1;
    rows.Vca.VEdp1[3] = 1.5f;
    rows.Vca.VEdc1[3] = 2.5f;
    rows.WYnNVca[3] = 0.5379f;
    WriteConeShearCheck(*f.toolkit, *f.state, *f.context, 3);

    EXPECT_EQ(f.TextsAt(445),
              AsShown(QStringList{" = max ( 12.50 ; | -12.30 | ) ", " = min ( 4.00 ; 1.50 ) ", " = 4.00 - 1.50"}));
    EXPECT_EQ(f.TextsAt(600),
              AsShown(QStringList{" = 12.50 kN", " = 1.50 kN", " = 2.50 kN", QString::fromUtf8(" ≤"), " = 0.54"}));
    EXPECT_TRUE(f.Has(243, AsShown("= ( 12.50 / 30.00 )")));
    EXPECT_TRUE(f.Has(359, AsShown("+ ( 2.50 / 6.00 )")));
    EXPECT_EQ(f.TextsAt(344), QStringList{"1,5"});
    EXPECT_EQ(f.TextsAt(437), (QStringList{"Rd,ca", "1,5"}));  // the formula's index, then the exponent
    EXPECT_EQ(f.TextsAt(13), QStringList{"Interaktion Anker:"});
    EXPECT_TRUE(f.TextsAt(194).size() == 4);  // no heading in the long form
}

// Lightweight concrete: whatever term the flags name as governing, every
// term the design checks is printed with its stored utilisation, and the
// largest of them.
TEST(FlatAnchorBlocks, LightweightPrintsEveryCheckedTermWhateverTheFlags)
{
    for (int coneFlag : {1, 2, 0}) {
        for (int steelFlag : {1, 2, 0}) {
            Fixture f;
            f.state->Input.LightweightConcrete = ConcreteKind::Lightweight;
            f.state->View.LanguageFlag = 2;
            f.state->View.ReportFullForm = 1;
            DesignResults& r = f.state->Results;
            r.FlatAnchorShare = {3, 0, 0};
            r.AnchorGroupSize[2] = 1;
            FlatAnchorResultRows& rows = r.FlatAnchorResults;
            rows.MFNEdZD[2] = 4;
            rows.WYnNlc[2] = 0.11f;
            rows.WYnVlc[2] = 0.22f;
            rows.MEdclc[2] = 0.33f;
            rows.WYnMlc[2] = 0.44f;
            rows.WYnNVMlc[2] = 0.44f;
            rows.WYMEds[2] = 0.55f;
            rows.WYnNs[2] = 0.66f;
            rows.WYnMVs[2] = 0.77f;
            rows.WYnNMVs[2] = 0.77f;
            rows.WYnNVMlcOut[2] = coneFlag;
            rows.WYnNMVsOut[2] = steelFlag;
            WriteConeFailureCheckLc(*f.toolkit, *f.state, *f.context, 2);
            WriteSteelStabilityCheckMax(*f.toolkit, *f.state, *f.context, 2);
            const QStringList results{" = 4.00 kN", " = 0.11",     " = 0.22", " = 0.33 kNm", " = 0.44",
                                      " = 0.44",    " = 0.55 kNm", " = 0.66", " = 0.77",     " = 0.77"};
            EXPECT_EQ(f.TextsAt(600), AsShown(results)) << coneFlag << " " << steelFlag;
            EXPECT_TRUE(f.Has(445, AsShown(" = max ( 0.11 ; 0.22 ; 0.44 )"))) << coneFlag << " " << steelFlag;
            EXPECT_TRUE(f.Has(445, AsShown(" = max ( 0.66 ; 0.77 )"))) << coneFlag << " " << steelFlag;
            EXPECT_EQ(f.TextsAt(13), (QStringList{"Interaction anchor:", "Interaction anchor:"}));
            EXPECT_TRUE(f.Has(194, "Verification of concrete cone failure"));
            EXPECT_TRUE(f.Has(194, "Verification of steel failure (stability)"));
        }
    }
}

// Every block tests for the break before each line: started just above it,
// no cell is written at or below the break, and the full form's heading
// comes first.
TEST(FlatAnchorBlocks, EveryLineTestsForThePageBreakAndTheFullFormHasItsHeading)
{
    const std::pair<const char*, Writer> blocks[] = {
        {"Nachweis gegen Betonausbruch", WriteConeFailureCheck},
        {"Nachweis gegen Betonausbruch", WriteConeFailureCheckLc},
        {"Nachweis gegen Betonausbruch Zug-/Drucklast und Moment", WriteConeMomentCheck},
        {"Nachweis gegen Betonausbruch Zug-/Drucklast und Querlast", WriteConeShearCheck},
        {"Nachweis gegen Stahlversagen (Stabilität)", WriteSteelStabilityCheck},
        {"Nachweis gegen Stahlversagen (Stabilität)", WriteSteelStabilityCheckMax},
        {"Nachweis gegen Herausziehen", WritePullOutCheck},
    };
    for (const auto& [heading, write] : blocks) {
        for (int variant : {1, 2}) {
            Fixture f;
            f.state->View.ReportFullForm = 1;
            FlatAnchorResultRows& rows = f.state->Results.FlatAnchorResults;
            rows.VarianteVci[1] = rows.VarianteMca[1] = rows.VarianteVca[1] = variant;
            f.toolkit->CursorY = ReportToolkit::kPageBreakY - 50;
            write(*f.toolkit, *f.state, *f.context, 1);
            ASSERT_NE(f.report.FindPage(QStringLiteral("Page3")), nullptr) << heading;
            const std::vector<const ReportObject*> memos = f.CellMemos();
            ASSERT_FALSE(memos.empty());
            EXPECT_EQ(memos.front()->Text, QString::fromUtf8(heading));
            for (const ReportObject* o : memos)
                EXPECT_LT(o->Bounds.top(), ReportToolkit::kPageBreakY) << heading << " " << o->Text.toStdString();
        }
    }
}

}  // namespace
