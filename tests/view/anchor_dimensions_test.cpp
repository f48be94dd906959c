#include "view/anchor_dimensions.h"

#include "base/colour_value.h"
#include "base/number_format.h"
#include "base/truncate.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "support/shipped_data.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

// 1 px per cm; the facing layer (600 cm) from x 100 to 700, y = 0 at
// pixel row 500, the lowest line of the drawing there too.
PanelTransform Transform(float sx = 1, float sy = 1)
{
    PanelTransform t;
    t.ScaleX = sx;
    t.ScaleY = sy;
    t.BearingOriginX = t.FacingOriginX = 100;
    t.BearingOriginY = t.FacingOriginY = 500;
    t.DimBaseY = 500;
    return t;
}

class AnchorChains : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(QLatin1Char('.'));
        s = std::make_unique<DesignState>();
        ChangeLengthUnit(s->Input, int(LengthUnitCode::Cm));
        s->Input.PanelLength = 600;
        s->Derived.TotalLength = 600;
        s->Derived.PanelPointY = {0, 300, 0, 300, 0};
        s->Results.FacingLayerCentroid = {300, 150, 0};
        s->Input.AnchorSystem = AnchorSystemCode::BqWy;
        s->Input.AnchorArrangement = ArrangementCode::Bq;
        s->Input.AddedAnchorActive = 0;
        s->Input.FourthAnchorActive = 0;
        s->Input.TurnPanel = 0;
        // Slots 1 and 2 single, at 150 and 450 cm, 200 cm high.
        Place(1, 150, 200);
        Place(2, 450, 200);
        style.Font = PanelFont(16);
        style.TickLength = 5;
        style.MarkerRadius = 2;
    }
    void TearDown() override { SetDecimalSeparator(QChar()); }

    // Drawing-position entries: 1 slot 1, 2 slot 2, 3 slot 3, 4 the added
    // anchor, 5 slot 4.
    void Place(size_t entry, float x, float y) { s->View.AnchorSlotXY[entry] = {x, y}; }

    QSize Size(const char* text) const { return PanelTextSize(QString::fromLatin1(text), style.Font); }
    int W(const char* text) const { return Size(text).width(); }
    int H() const { return Size("0").height(); }

    // Expected texts, by hand: horizontal ones centred on `middle` of a
    // chain at height yc; upward ones left of the line fc, centred on `middle`.
    ChainText Across(const char* text, float middle, float yc) const
    {
        return {QPoint(TruncateToInt(middle - float(W(text)) / 2), TruncateToInt(yc - float(H()))),
                QString::fromLatin1(text), 0};
    }
    // A centred text too long for its segment, written smaller.
    ChainText SmallerAcross(const char* text, float middle, float yc) const
    {
        const QSize size = PanelTextSize(QString::fromLatin1(text), SmallerDimensionFont(style.Font));
        return {QPoint(TruncateToInt(middle - float(size.width()) / 2), TruncateToInt(yc - float(size.height()))),
                QString::fromLatin1(text), 0, true};
    }
    ChainText At(const char* text, int x, int y, int angle) const
    {
        return {QPoint(x, y), QString::fromLatin1(text), angle};
    }
    ChainText Up(const char* text, float fc, float middle) const
    {
        return {QPoint(TruncateToInt(fc - float(H()) - 2), TruncateToInt(middle + float(W(text)) / 2)),
                QString::fromLatin1(text), 90};
    }

    AnchorChainDrawing LayOut(const PanelTransform& t = Transform()) const
    {
        return LayOutAnchorDimensionChains(*s, BuildDrawingPlan(*s, ShippedTables(), DrawingOutput::View).AnchorChains,
                                           t, style);
    }

    // The outer chain and the heights of slots 1 and 2 of SetUp.
    std::vector<ChainText> OuterTexts() const
    {
        return {Across("150.0", 175, 542), Across("300.0", 400, 542), Across("150.0", 625, 542), Up("200.0", 55, 400),
                Up("200.0", 745, 400)};
    }

    std::unique_ptr<DesignState> s;
    DimensionStyle style;
};

using TextKey = std::tuple<QString, int, int, int, bool>;

std::vector<TextKey> Keys(const std::vector<ChainText>& texts)
{
    std::vector<TextKey> keys;
    for (const ChainText& t : texts)
        keys.emplace_back(t.Text, t.At.x(), t.At.y(), t.Angle, t.Smaller);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<std::tuple<int, int, int, int>> LineKeys(const std::vector<QLine>& lines)
{
    std::vector<std::tuple<int, int, int, int>> keys;
    for (const QLine& l : lines)
        keys.emplace_back(l.x1(), l.y1(), l.x2(), l.y2());
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<std::pair<int, int>> PointKeys(const std::vector<QPoint>& points)
{
    std::vector<std::pair<int, int>> keys;
    for (const QPoint& p : points)
        keys.emplace_back(p.x(), p.y());
    std::sort(keys.begin(), keys.end());
    return keys;
}

const ChainText* Find(const AnchorChainDrawing& d, const char* text)
{
    for (const ChainText& t : d.Texts)
        if (t.Text == QLatin1String(text))
            return &t;
    return nullptr;
}

// Two single anchors: the whole drawing by hand. The outer chain at
// 500 + 42, ticks 10 px up and 5 down; slot 1 measured on the left at
// 100 - 45, slot 2 on the right at 700 + 45, strokes 10 px on the panel's
// side and 5 px past the line, the line 5 px past both ends.
TEST_F(AnchorChains, TwoSingleAnchorsBelowAndBesideThePanel)
{
    const AnchorChainDrawing d = LayOut();
    EXPECT_EQ(Keys(d.Texts), Keys(OuterTexts()));
    const std::vector<QLine> lines = {
        {100, 532, 100, 547}, {95, 542, 250, 542},  {250, 532, 250, 547}, {250, 542, 550, 542},
        {700, 532, 700, 547}, {550, 542, 705, 542}, {550, 532, 550, 547},  // outer chain
        {65, 500, 50, 500},   {65, 300, 50, 300},   {55, 505, 55, 295},    // slot 1, left
        {735, 500, 750, 500}, {735, 300, 750, 300}, {745, 505, 745, 295},  // slot 2, right
    };
    EXPECT_EQ(LineKeys(d.Lines), LineKeys(lines));
    EXPECT_EQ(
        PointKeys(d.Markers),
        PointKeys({{100, 542}, {250, 542}, {550, 542}, {700, 542}, {55, 500}, {55, 300}, {745, 500}, {745, 300}}));
}

// Slot 1 right of slot 2 changes sides; at equal x slot 1 is the left one
// and the chain has no middle segment.
TEST_F(AnchorChains, OrderOfSlotsOneAndTwo)
{
    Place(1, 450, 250);
    Place(2, 150, 200);
    EXPECT_EQ(Keys(LayOut().Texts), Keys({Across("150.0", 175, 542), Across("300.0", 400, 542),
                                          Across("150.0", 625, 542), Up("200.0", 55, 400), Up("250.0", 745, 375)}));

    Place(1, 300, 250);
    Place(2, 300, 200);
    const AnchorChainDrawing d = LayOut();
    EXPECT_EQ(Keys(d.Texts), Keys({Across("300.0", 250, 542), Across("300.0", 550, 542), Up("250.0", 55, 375),
                                   Up("200.0", 745, 400)}));
    EXPECT_EQ(d.Lines.size(), 6u + 6u);  // no middle line
}

// Double points lie along x in the outer chain: both anchors s / 2 beside
// the point, the spacing centred on it, the middle text the clear distance
// between the inner anchors; pin anchors are never pairs.
TEST_F(AnchorChains, PairsOfSlotsOneAndTwo)
{
    // A KRT double bearing point in slot 1 (40 cm from the edge), 40 cm
    // spacing, type 3: anchors at pixels 120 and 160.
    s->Input.AnchorSystem = AnchorSystemCode::Krt;
    s->Results.KrtType = 3;
    s->Results.KrtCountInImage[2][3] = 2;
    s->Results.KrtCountInImage[3][1] = 2;  // another type: not this one
    s->Input.KrtSpacing = 40;
    Place(1, 40, 200);
    AnchorChainDrawing d = LayOut();
    // "20.0" does not fit its 20 px: outside left of the panel edge; the
    // middle is 450 - 40 - 20.
    EXPECT_EQ(Keys(d.Texts),
              Keys({At("20.0", 100 - W("20.0") - 3, 542 - H(), 0), Across("40.0", 140, 542), Across("390.0", 345, 542),
                    Across("150.0", 625, 542), Up("200.0", 55, 400), Up("200.0", 745, 400)}));
    const auto markers = PointKeys(d.Markers);
    for (std::pair<int, int> m : {std::pair{120, 542}, std::pair{160, 542}})
        EXPECT_TRUE(std::binary_search(markers.begin(), markers.end(), m)) << m.first;
    EXPECT_FALSE(std::binary_search(markers.begin(), markers.end(), std::pair{140, 542}));

    // A flat-anchor group of two in slot 2 (on the right), 30 cm: anchors at
    // pixels 535 and 565; "30.0" does not fit its 30 px and has no room past
    // them: written smaller.
    s->Input.AnchorSystem = AnchorSystemCode::BqWy;
    s->Results.AnchorGroupSize = {0, 1, 2, 1, 1};
    s->Input.AnchorPairSpacing = 30;
    Place(1, 150, 200);
    d = LayOut();
    ASSERT_GE(W("30.0") + 4, 30);
    EXPECT_EQ(Keys(d.Texts),
              Keys({Across("150.0", 175, 542), Across("285.0", 400, 542), SmallerAcross("30.0", 550, 542),
                    Across("135.0", 632.5f, 542), Up("200.0", 55, 400), Up("200.0", 745, 400)}));

    // The same group sizes in the pin-anchor system: single points.
    s->Input.AnchorSystem = AnchorSystemCode::Dlx;
    EXPECT_EQ(Keys(LayOut().Texts), Keys(OuterTexts()));
}

// The inner chain at 500 + 24 and the inner heights at 25 px beside the
// drawing, for each set of anchors it measures.
TEST_F(AnchorChains, InnerGroupCases)
{
    struct Case {
        const char* name;
        ArrangementCode arrangement;
        int added, fourth, turned;
        std::array<float, 2> slot3, addedXY, slot4;
        std::vector<ChainText> texts;  // besides those of slots 1 and 2
    };
    const float yc = 524;
    // clang-format off
    const Case cases[] = {
        {"A: the added anchor beside a sleeve anchor, right of the centroid", ArrangementCode::Bq, 1, 0, 0,
         {0, 0}, {400, 300}, {0, 0},
         {Across("400.0", 300, yc), Across("200.0", 600, yc), Up("300.0", 725, 350)}},
        {"A: left of the centroid", ArrangementCode::BqWy, 1, 0, 0, {0, 0}, {250, 300}, {0, 0},
         {Across("250.0", 225, yc), Across("350.0", 525, yc), Up("300.0", 75, 350)}},
        {"B: slot 3 and the added anchor", ArrangementCode::WyWy, 1, 0, 0, {200, 100}, {500, 250}, {0, 0},
         {Across("200.0", 200, yc), Across("300.0", 450, yc), Across("100.0", 650, yc), Up("100.0", 75, 450),
          Up("250.0", 725, 375)}},
        {"B: at equal x they count as one; slot 3 on the left", ArrangementCode::WyWy, 1, 0, 0, {300, 100},
         {300, 250}, {0, 0},
         {Across("300.0", 250, yc), Across("300.0", 550, yc), Up("100.0", 75, 450), Up("250.0", 725, 375)}},
        {"C: slot 3 alone, left of the centroid", ArrangementCode::WyWy, 0, 0, 0, {200, 100}, {0, 0}, {0, 0},
         {Across("200.0", 200, yc), Across("400.0", 500, yc), Up("100.0", 75, 450)}},
        {"D: slots 3 and 4, the added anchor not measured", ArrangementCode::WyWy, 1, 1, 0, {500, 100},
         {350, 250}, {200, 120},
         {Across("200.0", 200, yc), Across("300.0", 450, yc), Across("100.0", 650, yc), Up("120.0", 75, 440),
          Up("100.0", 725, 450)}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->Input.AnchorArrangement = c.arrangement;
        s->Input.AddedAnchorActive = c.added;
        s->Input.FourthAnchorActive = c.fourth;
        s->Input.TurnPanel = c.turned;
        Place(3, c.slot3[0], c.slot3[1]);
        Place(4, c.addedXY[0], c.addedXY[1]);
        Place(5, c.slot4[0], c.slot4[1]);
        std::vector<ChainText> want = OuterTexts();
        want.insert(want.end(), c.texts.begin(), c.texts.end());
        EXPECT_EQ(Keys(LayOut().Texts), Keys(want));
    }
}

// Turned with a fourth anchor, a double point of slot 3 or 4 lies along y
// on its height chain: the lower anchor measured, the upper one above it
// at the spacing.
TEST_F(AnchorChains, TurnedPairsOfTheInnerGroupLieAlongY)
{
    s->Input.AnchorSystem = AnchorSystemCode::Krt;
    s->Input.AnchorArrangement = ArrangementCode::WyWy;
    s->Input.FourthAnchorActive = 1;
    s->Input.TurnPanel = 1;
    s->Results.KrtType = 1;
    s->Results.KrtCountInImage[4][1] = 2;  // slot 3
    s->Input.KrtSpacing = 40;
    Place(3, 500, 100);
    Place(5, 200, 120);
    AnchorChainDrawing d = LayOut();
    std::vector<ChainText> want = OuterTexts();
    // Slot 3 on the right: 100 - 20 from 500 up to 420, then 40 up to 380.
    for (const ChainText& t : {Across("200.0", 200, 524), Across("300.0", 450, 524), Across("100.0", 650, 524),
                               Up("120.0", 75, 440), Up("80.0", 725, 460), Up("40.0", 725, 400)})
        want.push_back(t);
    EXPECT_EQ(Keys(d.Texts), Keys(want));
    const auto lines = LineKeys(d.Lines);
    for (std::tuple<int, int, int, int> l : {std::tuple{715, 420, 730, 420}, std::tuple{715, 380, 730, 380},
                                             std::tuple{725, 505, 725, 415}, std::tuple{725, 420, 725, 375}})
        EXPECT_TRUE(std::binary_search(lines.begin(), lines.end(), l)) << std::get<1>(l) << " " << std::get<3>(l);
    const auto markers = PointKeys(d.Markers);
    for (std::pair<int, int> m : {std::pair{725, 500}, std::pair{725, 420}, std::pair{725, 380}})
        EXPECT_TRUE(std::binary_search(markers.begin(), markers.end(), m)) << m.second;

    // Not turned: one point.
    s->Input.TurnPanel = 0;
    d = LayOut();
    ASSERT_NE(Find(d, "100.0"), nullptr);
    EXPECT_EQ(Find(d, "80.0"), nullptr);
    EXPECT_EQ(Find(d, "40.0"), nullptr);
}

// A text goes outside when its width + 4 reaches its segment's length, as
// the font it is drawn with measures it: the scale makes the 16 cm segment
// exactly w + 4 px (outside) or w + 5 px (centred).
TEST_F(AnchorChains, FitRuleOnTheMeasuredText)
{
    const int w = W("16.0");
    const int h = H();
    for (int extra : {4, 5}) {
        SCOPED_TRACE(extra);
        const bool outside = extra == 4;
        const float scale = float(w + extra) / 16;  // exact in binary
        const float segment = float(w + extra);

        // Left of slot 1 (16 cm from the left edge): outside left.
        Place(1, 16, 200);
        Place(2, 450, 200);
        const AnchorChainDrawing across = LayOut(Transform(scale, 1));
        const ChainText* left = Find(across, "16.0");
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->At, QPoint(outside ? 100 - w - 3 : TruncateToInt(100 + segment / 2 - float(w) / 2), 542 - h));

        // Right of slot 2 (16 cm from the right edge): outside right.
        Place(1, 150, 200);
        Place(2, 584, 200);
        const PanelTransform tx = Transform(scale, 1);
        const float u = tx.FacingOriginX + 600 * scale;
        const AnchorChainDrawing acrossRight = LayOut(tx);
        const ChainText* right = Find(acrossRight, "16.0");
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(right->At,
                  QPoint(outside ? TruncateToInt(u + 3) : TruncateToInt(u - segment / 2 - float(w) / 2), 542 - h));

        // Height of slot 1 (16 cm): above the anchor.
        Place(1, 150, 16);
        Place(2, 450, 200);
        const float ya = 500 - segment;
        const AnchorChainDrawing up = LayOut(Transform(1, scale));
        const ChainText* above = Find(up, "16.0");
        ASSERT_NE(above, nullptr);
        EXPECT_EQ(above->At, QPoint(55 - h - 2, TruncateToInt(outside ? ya - 3 : 500 - segment / 2 + float(w) / 2)));

        // The added anchor right of the centroid, 16 cm high: below the base.
        s->Input.AddedAnchorActive = 1;
        Place(1, 150, 200);
        Place(4, 400, 16);
        const ChainText* below = nullptr;
        const AnchorChainDrawing d = LayOut(Transform(1, scale));
        for (const ChainText& t : d.Texts)
            if (t.Text == QLatin1String("16.0") && t.Angle == 90)
                below = &t;
        ASSERT_NE(below, nullptr);
        EXPECT_EQ(below->At,
                  QPoint(725 - h - 2, TruncateToInt(outside ? 500 + w + 3 : 500 - segment / 2 + float(w) / 2)));
        s->Input.AddedAnchorActive = 0;
    }
}

// Texts in the display unit with one decimal fewer than the fields show.
TEST_F(AnchorChains, TextsInTheDisplayUnit)
{
    ChangeLengthUnit(s->Input, int(LengthUnitCode::Mm));
    const AnchorChainDrawing d = LayOut();
    EXPECT_NE(Find(d, "1500"), nullptr);
    EXPECT_NE(Find(d, "3000"), nullptr);
    EXPECT_NE(Find(d, "2000"), nullptr);
    ChangeLengthUnit(s->Input, int(LengthUnitCode::M));
    const AnchorChainDrawing metres = LayOut();
    EXPECT_NE(Find(metres, "1.500"), nullptr);
}

// Painted: the lines in the caller's colour, the markers filled white.
TEST_F(AnchorChains, PaintedInTheCallersColour)
{
    style.Colour = 0x0000FF;
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        DrawAnchorDimensionChains(p, *s, BuildDrawingPlan(*s, ShippedTables(), DrawingOutput::View).AnchorChains,
                                  Transform(), style);
    }
    const QRgb red = ColourFromValue(0x0000FF).rgb();
    EXPECT_EQ(image.pixel(400, 542), red);                      // the middle segment
    EXPECT_EQ(image.pixel(55, 350), red);                       // the height line of slot 1
    EXPECT_EQ(image.pixel(250, 537), red);                      // a tick
    EXPECT_EQ(image.pixel(250, 542), QColor(Qt::white).rgb());  // inside its marker
    EXPECT_EQ(image.pixel(250, 520), QColor(Qt::white).rgb());
}

}  // namespace
