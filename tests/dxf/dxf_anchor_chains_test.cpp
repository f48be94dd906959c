#include "dxf/dxf_anchor_chains.h"

#include "base/number_format.h"
#include "drawing/drawing_plan.h"
#include "dxf/chain_entities.h"
#include "model/design_state.h"
#include "model/length_units.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A 600 x 300 cm panel in cm, the dimension frame on its outline; texts are
// measured 6 wide per character and 9 high (EightPixelMetrics), so "150.0"
// is 30 wide.
class AnchorChains : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        s = std::make_unique<DesignState>();
        ChangeLengthUnit(s->Input, int(LengthUnitCode::Cm));
        s->Input.PanelLength = 600;
        s->Derived.TotalLength = 600;
        s->Derived.PanelPointY = {0, 300, 300, 300, 0};
        s->Results.FacingLayerCentroid = {300, 150, 0};
        s->Input.AnchorSystem = AnchorSystemCode::BqWy;
        s->Input.AnchorArrangement = ArrangementCode::Bq;
        s->Input.KrtSpacing = 30;
        s->Input.AnchorPairSpacing = 40;
        s->Results.KrtType = 1;
        s->Results.AnchorGroupSize = {1, 1, 1, 1, 1};
        s->View.DimTickLength = 5;
        for (auto& row : s->Results.KrtCountInImage)
            row.fill(1);
    }
    void TearDown() override { SetDecimalSeparator(QChar()); }

    // Slots 1..4, 5 the added anchor.
    void Place(int slot, float x, float y)
    {
        const size_t entry[] = {0, 1, 2, 3, 5, 4};
        s->View.AnchorSlotXY[entry[slot]] = {x, y};
    }

    // The DXF's plan of the chains, the anchors where the test put them.
    AnchorChainPlan Plan() const
    {
        return PlanAnchorChains(*s, s->View.AnchorSlotXY, PlanOptionsFor(DrawingOutput::Dxf));
    }

    template <typename Write>
    QStringList Entities(Write write)
    {
        DxfWriter writer = DxfWriter::Fragment(0);
        DxfDimensionPen pen(writer, metrics, DimensionStyleOf(*s));
        write(pen);
        return ChainEntities(writer.Bytes());
    }
    QStringList Texts(const QStringList& entities) const { return entities.filter(QRegularExpression("^T ")); }

    std::unique_ptr<DesignState> s;
    EightPixelMetrics metrics;
    DxfDimensionFrame frame{0, 600, 0};
};

TEST_F(AnchorChains, MainChainShowsAKrtPairOnTheSideOfItsOwnSlot)
{
    // Slot 1 (a double point, KrtSpacing 30) lies right of slot 2.
    s->Input.AnchorSystem = AnchorSystemCode::Krt;
    s->Results.KrtCountInImage[2][1] = 2;
    Place(1, 450, 200);
    Place(2, 150, 200);
    const QStringList expected = {
        "L -5 -42 150 -42",  "L 0 -32 0 -47",     "C 0 -42",  // from x = 0 to the left (single) anchor
        "L 150 -32 150 -47", "C 150 -42",         "T 60 -39 h9 150",
        "L 150 -42 450 -42", "T 285 -39 h9 285",  // clear distance: 300 less half the pair
        "L 600 -32 600 -47", "L 450 -42 605 -42", "C 600 -42",
        "L 435 -32 435 -47", "C 435 -42",         "T 438 -39 h9 30",  // the pair's spacing, centred on it
        "L 465 -32 465 -47", "C 465 -42",         "T 517.5 -39 h9 135",
    };
    EXPECT_EQ(Entities([&](DxfDimensionPen& pen) { WriteMainAnchorChain(pen, *s, Plan(), frame); }), expected);
}

TEST_F(AnchorChains, MainChainTextsByCase)
{
    struct Case {
        const char* name;
        AnchorSystemCode system;
        float size1, x1, x2;
        QStringList texts;
    };
    const Case cases[] = {
        // A flat-anchor pair at slot 1 on the left: 80 | 40 | 280 clear | 200.
        {"group of two left",
         AnchorSystemCode::BqWy,
         2,
         100,
         400,
         {"T 28 -39 h9 80", "T 88 -39 h9 40", "T 235 -39 h9 280", "T 485 -39 h9 200"}},
        // Pin anchors: no pairs; ends too close for their texts go outside.
        {"tight ends", AnchorSystemCode::Dlx, 2, 20, 590, {"T -27 -39 h9 20", "T 290 -39 h9 570", "T 603 -39 h9 10"}},
        // Both at one x: no middle dimension.
        {"same x", AnchorSystemCode::BqWy, 1, 300, 300, {"T 135 -39 h9 300", "T 435 -39 h9 300"}},
    };
    for (const Case& c : cases) {
        s->Input.AnchorSystem = c.system;
        s->Results.AnchorGroupSize[1] = c.size1;
        Place(1, c.x1, 200);
        Place(2, c.x2, 200);
        const QStringList all = Entities([&](DxfDimensionPen& pen) { WriteMainAnchorChain(pen, *s, Plan(), frame); });
        EXPECT_EQ(Texts(all), c.texts) << c.name;
        if (c.x1 == c.x2) {
            EXPECT_EQ(all.size(), 12) << c.name;
        }
    }
}

TEST_F(AnchorChains, HeightsOfSlots1And2MeasureTheRightOneFromTheLowerRightCorner)
{
    // The lower edge rises 20 to the right; slot 1 lies right of slot 2.
    s->Derived.PanelPointY[4] = 20;
    Place(1, 450, 200);
    Place(2, 150, 200);
    const QStringList expected = {
        "L 630 20 650 20", "L 630 200 650 200", "L 645 15 645 205", "C 645 20", "C 645 200", "T 640 95 h9 180 r90",
        "L -50 0 -35 0",   "L -50 200 -35 200", "L -45 -5 -45 205", "C -45 0",  "C -45 200", "T -50 85 h9 200 r90",
    };
    EXPECT_EQ(Entities([&](DxfDimensionPen& pen) { WriteMainAnchorHeights(pen, *s, Plan(), frame); }), expected);
}

TEST_F(AnchorChains, OnlySlot2sTightHeightTextMovesAboveTheAnchor)
{
    s->Derived.PanelPointY[4] = 20;
    // Both 20 high over their lower points; "20.0" is 24 wide.
    Place(1, 450, 40);
    Place(2, 150, 20);
    EXPECT_EQ(Texts(Entities([&](DxfDimensionPen& pen) { WriteMainAnchorHeights(pen, *s, Plan(), frame); })),
              QStringList({"T 640 18 h9 20 r90", "T -50 25 h9 20 r90"}));
    // At the same x slot 1 goes left and slot 2 right.
    Place(1, 300, 100);
    Place(2, 300, 150);
    EXPECT_EQ(Texts(Entities([&](DxfDimensionPen& pen) { WriteMainAnchorHeights(pen, *s, Plan(), frame); })),
              QStringList({"T -50 35 h9 100 r90", "T 640 70 h9 130 r90"}));
}

TEST_F(AnchorChains, FurtherAnchorCaseTable)
{
    struct Case {
        const char* name;
        ArrangementCode arrangement;
        int added, fourth;
        float x3, xAdded, x4;
        bool further;
        int left, right;  // slot on each side, 0 none
        float low, high;
    };
    const Case cases[] = {
        {"none", ArrangementCode::BqWy, 0, 0, 100, 200, 500, false, 0, 0, 0, 0},
        {"A left of centroid", ArrangementCode::Bq, 1, 0, 100, 200, 500, true, 5, 0, 200, 200},
        {"A at centroid", ArrangementCode::BqWy, 1, 1, 100, 300, 500, true, 5, 0, 300, 300},
        {"A right of centroid", ArrangementCode::Bq, 1, 0, 100, 301, 500, true, 0, 5, 301, 301},
        {"B added left", ArrangementCode::WyWy, 1, 0, 350, 250, 500, true, 5, 3, 250, 350},
        {"B same x", ArrangementCode::WyWy, 1, 0, 300, 300, 500, true, 3, 5, 300, 300},
        {"C right", ArrangementCode::WyWy, 0, 0, 400, 200, 500, true, 0, 3, 400, 400},
        {"D ignores added", ArrangementCode::WyWy, 1, 1, 450, 200, 150, true, 4, 3, 150, 450},
    };
    for (const Case& c : cases) {
        s->Input.AnchorArrangement = c.arrangement;
        s->Input.AddedAnchorActive = c.added;
        s->Input.FourthAnchorActive = c.fourth;
        Place(3, c.x3, 100);
        Place(5, c.xAdded, 110);
        Place(4, c.x4, 120);
        const AnchorChainPlan plan = Plan();
        EXPECT_EQ(plan.Further, c.further) << c.name;
        EXPECT_EQ(plan.FurtherLeft.Shown ? plan.FurtherLeft.Slot : 0, c.left) << c.name;
        EXPECT_EQ(plan.FurtherRight.Shown ? plan.FurtherRight.Slot : 0, c.right) << c.name;
        if (c.further) {
            EXPECT_EQ(plan.FurtherChain.Points.front().At, c.low) << c.name;
            EXPECT_EQ(plan.FurtherChain.Points.back().At, c.high) << c.name;
        }
        // Without a pair laid out vertically there are no half spacings.
        EXPECT_EQ(plan.FurtherLeft.Half + plan.FurtherRight.Half, 0.0f) << c.name;
    }
}

// Slot 3, a KRT double point, right of slot 4: the pair's half spacing of
// 30 / 2 stands with slot 3 on the right, slot 4 on the left is measured to
// itself.
TEST_F(AnchorChains, CaseDTakesThePairDataOfTheAnchorMeasured)
{
    s->Input.AnchorArrangement = ArrangementCode::WyWy;
    s->Input.FourthAnchorActive = 1;
    s->Input.AnchorSystem = AnchorSystemCode::Krt;
    s->Results.KrtCountInImage[4][1] = 2;  // slot 3's picture holds a double point
    Place(3, 450, 200);
    Place(4, 150, 200);
    s->Input.TurnPanel = 1;
    AnchorChainPlan c = Plan();
    EXPECT_EQ(c.FurtherLeft.Slot, 4);
    EXPECT_EQ(c.FurtherLeft.Half, 0.0f);
    EXPECT_EQ(c.FurtherRight.Half, 15.0f);
    EXPECT_TRUE(c.FurtherRight.PairShown);
    s->Input.TurnPanel = 0;
    c = Plan();
    EXPECT_EQ(c.FurtherRight.Half, 0.0f);
}

TEST_F(AnchorChains, CaseDWithGroupsOfTwoOnATurnedPanel)
{
    s->Input.AnchorArrangement = ArrangementCode::WyWy;
    s->Input.FourthAnchorActive = 1;
    s->Input.TurnPanel = 1;
    s->Results.AnchorGroupSize = {1, 1, 1, 2, 2};
    Place(3, 100, 150);
    Place(4, 500, 150);
    // clang-format off
    const QStringList expected = {
        // The chain below, 63 under the frame.
        "L 0 -53 0 -68", "L 100 -53 100 -68", "L -5 -63 100 -63", "C 0 -63", "C 100 -63", "T 35 -60 h9 100",
        "L 100 -63 500 -63", "T 285 -60 h9 400",
        "L 500 -53 500 -68", "L 600 -53 600 -68", "L 500 -63 605 -63", "C 500 -63", "C 600 -63",
        "T 535 -60 h9 100",
        // Left, 70 from the frame: up to the lower anchor of the pair, then its spacing.
        "L -75 0 -60 0", "L -75 130 -60 130", "L -70 -5 -70 135", "C -70 0", "C -70 130", "T -75 50 h9 130 r90",
        "L -75 170 -60 170", "L -70 125 -70 175", "C -70 170", "T -75 138 h9 40 r90",
        // Right, 20 from the frame, ticks 15 toward the panel.
        "L 605 0 625 0", "L 605 130 625 130", "L 620 -5 620 135", "C 620 0", "C 620 130", "T 615 50 h9 130 r90",
        "L 605 170 625 170", "L 620 125 620 175", "C 620 170", "T 615 138 h9 40 r90",
    };
    // clang-format on
    EXPECT_EQ(Entities([&](DxfDimensionPen& pen) { WriteFurtherAnchorChains(pen, *s, Plan(), frame); }), expected);
}

TEST_F(AnchorChains, OffsetsLeftForTheOutlineChains)
{
    Place(1, 150, 200);
    Place(2, 450, 200);
    DxfChainOffsets offsets;
    const QStringList none =
        Entities([&](DxfDimensionPen& pen) { offsets = WriteAnchorChains(pen, *s, Plan(), frame); });
    EXPECT_EQ(none.size(), 26);  // 14 along, 12 heights
    EXPECT_EQ(offsets.Horizontal, 63);
    EXPECT_EQ(offsets.Vertical, 70);

    // Case A: two chain dimensions (the anchor's tick and marker twice) and one height.
    s->Input.AddedAnchorActive = 1;
    Place(5, 200, 100);
    const QStringList added =
        Entities([&](DxfDimensionPen& pen) { offsets = WriteAnchorChains(pen, *s, Plan(), frame); });
    EXPECT_EQ(added.size(), 26 + 18);
    EXPECT_EQ(offsets.Horizontal, 84);
    EXPECT_EQ(offsets.Vertical, 95);
}

TEST_F(AnchorChains, MillimetresScaleThePositionsAndRoundTheTexts)
{
    // In mm the texts carry no decimals: 15.26 cm is 152.6 mm, written 153.
    // The chain's own sizes are mm too: its line 420 below the frame, ticks
    // 100 toward the panel and 50 away, the text 90 high, 30 above the line
    // and, 180 + 40 >= 153 wide, 30 left of x = 0 as in cm.
    ChangeLengthUnit(s->Input, int(LengthUnitCode::Mm));
    Place(1, 15.26f, 200);
    Place(2, 450, 200);
    const QStringList all = Entities([&](DxfDimensionPen& pen) { WriteMainAnchorChain(pen, *s, Plan(), frame); });
    EXPECT_EQ(all[3], "L 152.6 -320 152.6 -470");
    EXPECT_EQ(all[5], "T -210 -390 h90 153");  // "153" 18 px x 10 wide
    // In cm the same anchor's text keeps one decimal.
    ChangeLengthUnit(s->Input, int(LengthUnitCode::Cm));
    const QStringList cm = Entities([&](DxfDimensionPen& pen) { WriteMainAnchorChain(pen, *s, Plan(), frame); });
    EXPECT_EQ(cm[5], "T -27 -39 h9 15.3");  // 24 + 4 >= 15.3: left of x = 0
}

}  // namespace
