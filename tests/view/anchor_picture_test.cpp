#include "view/anchor_picture.h"

#include "base/colour_value.h"
#include "base/number_format.h"
#include "base/truncate.h"
#include "geometry/angles.h"
#include "model/length_units.h"
#include "support/recording_painter.h"
#include "support/shipped_data.h"
#include "view/added_anchor_picture.h"
#include "view/anchor_member_check.h"
#include "view/sleeve_flat_anchor_pictures.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kAnchorColour = 0x0000FF;  // red
constexpr int kGreen = 0x008000;

// Four flat anchors (the WY-WY arrangement) with bars at 30 degrees, each
// slot told apart by its length and bar count: slot 1 (WY1) 20 cm with 5
// bars, slot 2 (WY) 24 cm with 4, slot 3 (WY2) 28 cm with 6, slot 4 (WY3)
// 32 cm with 7; bars 30 cm; two insulation-class steps. 2 px per cm.
struct FlatPanel {
    std::unique_ptr<DesignState> s = StartedState();
    AnchorPictureCall call;

    FlatPanel()
    {
        PositionInput& in = s->Input;
        DesignResults& r = s->Results;
        in.AnchorSystem = AnchorSystemCode::BqWy;
        in.AnchorArrangement = ArrangementCode::WyWy;
        in.FourthAnchorActive = 1;
        r.FlatAnchor1Length = 20;
        r.FlatAnchorLength = 24;
        r.FlatAnchor2Length = 28;
        r.FlatAnchor3Length = 32;
        r.FlatAnchorLengthIndex = {5, 6, 7, 8};
        // Reinforcement lists: 0 sleeve, 1 WY, 2 WY1, 3 WY2, 4 WY3, 5 added.
        const int bars[] = {2, 4, 5, 6, 7, 7};
        for (size_t a = 0; a < 6; ++a) {
            r.RebarLength[a] = 30;
            r.RebarDiameterAndCount[a][1] = bars[a];
            r.AnchorInclination[a] = 30 * kPi / 180;
        }
        r.AnchorGroupSize = {0, 1, 1, 1, 1};
        r.SlotSpacingStep = {2, 2, 2, 2};
        in.AnchorStripWidth = 8;
        in.AnchorPairSpacing = 40;
        // The centre of gravity far from the anchors: its cross takes no
        // number's place.
        r.FacingLayerCentroid = {5000, 5000, 0};
        s->View.DrawArea = {3, 40, 1272, 753, 0, 0};
        s->View.DrawAreaInsets = {40, 0, 0, 0};
        call.State = s.get();
        call.Tables = &ShippedTables();
        call.Transform.ScaleX = 2;
        call.Transform.ScaleY = 2;
        call.Transform.FacingOriginX = 100;
        call.Transform.FacingOriginY = 500;
        call.PenColour = kAnchorColour;
        call.PenWidth = 3;
        call.Font = PanelFont(16);
        call.Marker.Number = 1;
    }

    std::vector<DrawnPrimitive> Paint(const AnchorPictureMember& member)
    {
        RecordingPaintDevice device;
        QPainter p(&device);
        PaintAnchorPicture(p, call, member);
        p.end();
        return device.Drawn();
    }
};

// Within the picture, give or take the pixel a pen's centre line adds
// (a line's bounds may have no width, which QRectF::contains refuses).
bool Inside(const QRectF& picture, const QRectF& bounds)
{
    const QRectF area = picture.adjusted(-1, -1, 1, 1);
    return bounds.left() >= area.left() && bounds.right() <= area.right() && bounds.top() >= area.top() &&
           bounds.bottom() <= area.bottom();
}

std::vector<DrawnPrimitive> OfKind(const std::vector<DrawnPrimitive>& drawn, DrawnPrimitive::Kind kind)
{
    std::vector<DrawnPrimitive> out;
    for (const DrawnPrimitive& p : drawn)
        if (p.kind == kind)
            out.push_back(p);
    return out;
}

// The member the result view takes for a slot its drawing plan shows.
AnchorPictureMember MemberFor(const DesignState& s, int slot)
{
    for (const AnchorMarker& m : ShownAnchorMarkers(s, ShippedTables()))
        if (m.Slot == slot)
            return AnchorPictureMemberFor(m);
    ADD_FAILURE() << "slot " << slot << " not shown";
    return {};
}

TEST(AnchorPictureFrame, PlacesTheFloatCentreOnTheAnchorAndStaysInTheDrawingArea)
{
    FlatPanel f;
    AnchorPictureSize size;
    size.W = 30.5f;
    size.H = 20.5f;
    // 32 x 22 px: the margin lies right and below the float size.
    EXPECT_EQ(size.Pixels(), QSize(32, 22));
    // (50, 100) cm: left 3 + 100 + 100 - 15.25 = 187.75, top 40 + 500 - 200 - 10.25 = 329.75.
    f.call.Marker.XY = {50, 100};
    EXPECT_EQ(PlaceAnchorPicture(f.call, size), QRect(187, 329, 32, 22));
    // Past the right and the lower edge of the area (1272, 753): moved in.
    f.call.Marker.XY = {600, -150};
    EXPECT_EQ(PlaceAnchorPicture(f.call, size), QRect(1272 - 32, 753 - 22, 32, 22));
    // Left of the area: at its left edge.
    f.call.Marker.XY = {-60, 100};
    EXPECT_EQ(PlaceAnchorPicture(f.call, size).left(), 3);
    // Without an area the pixels truncate toward zero: -3.25 gives -3.
    f.s->View.DrawArea = {};
    f.s->View.DrawAreaInsets = {};
    f.call.Marker.XY = {-44, 100};  // 100 - 88 - 15.25
    EXPECT_EQ(PlaceAnchorPicture(f.call, size).left(), -3);
}

TEST(AnchorPictureFrame, DispatchesEachSlotToItsSystemsDrawing)
{
    FlatPanel f;
    DesignState& s = *f.s;
    const auto same = [](const AnchorPictureMember& a, const AnchorPictureMember& b) {
        return a.Size == b.Size && a.Symbol == b.Symbol;
    };
    s.Input.AddedAnchorActive = 1;
    const auto member = [&s](AnchorSystemCode system, ArrangementCode arrangement, int torsion, int slot) {
        s.Input.AnchorSystem = system;
        s.Input.AnchorArrangement = arrangement;
        s.Input.TorsionAnchorMode = torsion;
        return MemberFor(s, slot);
    };
    using A = ArrangementCode;
    using S = AnchorSystemCode;
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_TRUE(same(member(S::BqWy, A::WyWy, 1, slot), SleeveFlatAnchorMember())) << slot;
        EXPECT_FALSE(same(member(S::Krt, A::WyWy, 1, slot), SleeveFlatAnchorMember())) << slot;
        EXPECT_FALSE(same(member(S::Dlx, A::WyWy, 1, slot), SleeveFlatAnchorMember())) << slot;
        // The added anchor has its own drawing in every system.
        for (S system : {S::Krt, S::BqWy, S::Dlx})
            EXPECT_TRUE(same(member(system, A::Bq, 2, 5), AddedAnchorMember()));
    }
    // The pin anchor as torsion anchor: slot 2 only beside a lone sleeve
    // anchor, slot 3 in the sleeve-and-flat and the sandwich systems.
    const AnchorPictureMember pin2 = member(S::Dlx, A::Bq, 1, 2);
    const AnchorPictureMember pin3 = member(S::Dlx, A::Bq, 1, 3);
    EXPECT_TRUE(same(member(S::BqWy, A::Bq, 2, 2), pin2));
    EXPECT_TRUE(same(member(S::BqWy, A::BqWy, 2, 2), SleeveFlatAnchorMember()));
    EXPECT_TRUE(same(member(S::BqWy, A::Bq, 1, 2), SleeveFlatAnchorMember()));
    EXPECT_TRUE(same(member(S::BqWy, A::WyWy, 2, 3), pin3));
    EXPECT_TRUE(same(member(S::Krt, A::WyWy, 2, 3), pin3));
    EXPECT_TRUE(same(member(S::BqWy, A::WyWy, 2, 4), SleeveFlatAnchorMember()));
}

TEST(AnchorPictureFrame, NumberInThePenColour)
{
    FlatPanel f;
    f.call.Marker.Number = 2;
    f.call.PenColour = kGreen;
    RecordingPaintDevice device;
    {
        QPainter p(&device);
        PaintAnchorNumber(p, f.call, QPointF(10.7, 20.2));
        f.call.Marker.Number = 0;  // a picture redrawn on its own: no number
        PaintAnchorNumber(p, f.call, QPointF(10, 20));
    }
    const auto texts = device.OfKind(DrawnPrimitive::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("2"));
    EXPECT_EQ(texts[0].bounds.topLeft().toPoint(), QPoint(10, 20));
    EXPECT_EQ(texts[0].colour, ColourFromValue(kGreen));
}

// A member 12 px wide and 30 px tall: a box along its border.
AnchorPictureSize NarrowSize(const AnchorPictureCall&)
{
    AnchorPictureSize size;
    size.W = 12.5f;
    size.H = 30;
    size.FrameLabel1 = 6;
    size.FrameLabel2 = 15;
    return size;
}

void NarrowSymbol(QPainter& p, const AnchorPictureCall&, const AnchorPictureSize& size)
{
    p.drawRect(QRect(QPoint(0, 0), size.Pixels() - QSize(1, 1)));
}

// The pair is written by the frame in a band above the member's drawing:
// whole inside the picture however narrow the drawing (the picture widens
// evenly), crossing no line or label of the drawing and its auxiliary
// frame, while the drawing stays centred on its anchor.
TEST(AnchorPictureFrame, ResultPairWholeAboveTheDrawing)
{
    const AnchorPictureMember narrow{&NarrowSize, &NarrowSymbol};
    const struct {
        const char* name;
        AnchorPictureMember member;
        int slot;
    } cases[] = {{"narrow", narrow, 1}, {"flat anchor WY", SleeveFlatAnchorMember(), 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FlatPanel f;
        f.s->Results.AnchorPointForce[0][2] = 1.5f;    // pressure
        f.s->Results.AnchorPointForce[1][2] = -2.25f;  // suction
        PlanMarker(f.call, c.slot);
        f.call.Marker.Number = 2;
        f.call.Marker.XY = {40, 60};  // drawn at (3 + 100 + 80, 40 + 500 - 120) = (183, 420)
        f.call.AuxiliaryLines = true;
        f.call.PenColour = kGreen;

        // Without result texts the picture is the member's drawing alone.
        AnchorPictureSize plain = SizeAnchorPicture(c.member, f.call);
        EXPECT_EQ(plain.Outer(), plain.Pixels());
        for (const DrawnPrimitive& d : OfKind(f.Paint(c.member), DrawnPrimitive::Text))
            EXPECT_FALSE(d.text.contains(QLatin1Char('/'))) << d.text.toStdString();

        f.call.ResultText = true;
        const QString pair = PanelNumber(f.s->Input, -2.25f) + QStringLiteral("/") + PanelNumber(f.s->Input, 1.5f);
        ASSERT_EQ(AnchorResultPairText(f.call), pair);
        const QSize text = PanelTextSize(pair, f.call.Font);
        const AnchorPictureSize size = SizeAnchorPicture(c.member, f.call);
        EXPECT_EQ(size.Pixels(), plain.Pixels());
        EXPECT_EQ(size.PairBand, text.height() + 1);
        EXPECT_GE(size.Outer().width(), text.width());
        EXPECT_LE(size.Outer().width(), std::max(text.width(), size.Pixels().width()) + 1);

        const auto drawn = f.Paint(c.member);
        const QRectF whole(QPointF(0, 0), QSizeF(size.Outer()));
        const QRectF drawing(QPointF(size.MemberOrigin()), QSizeF(size.Pixels()));
        const DrawnPrimitive* written = nullptr;
        for (const DrawnPrimitive& d : drawn)
            if (d.kind == DrawnPrimitive::Text && d.text == pair)
                written = &d;
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(written->colour, ColourFromValue(kGreen));
        // Text bounds carry the font's fractional metrics: half a pixel.
        EXPECT_GE(written->bounds.left(), -0.5);
        EXPECT_LE(written->bounds.right(), whole.right() + 0.5);
        EXPECT_NEAR(written->bounds.top(), 0, 0.5);
        EXPECT_LE(written->bounds.bottom(), drawing.top() + 0.5);
        // Centred over the drawing's float centre.
        EXPECT_NEAR(written->bounds.center().x(), size.PairSides + size.W / 2, 1);
        // White grounds under the drawing and under the pair only: the
        // rest of the band lets the panel show through.
        std::vector<QRectF> grounds;
        for (const DrawnPrimitive& d : drawn)
            if (d.kind == DrawnPrimitive::Rect && d.brush == QColor(Qt::white) && d.style == Qt::NoPen)
                grounds.push_back(d.bounds);
        ASSERT_EQ(grounds.size(), 2u);
        EXPECT_EQ(grounds[0], drawing);
        EXPECT_TRUE(grounds[1].adjusted(-0.5, -0.5, 0.5, 0.5).contains(written->bounds));
        EXPECT_EQ(grounds[1].height(), size.PairBand);
        for (const DrawnPrimitive& d : drawn) {
            if (&d == written ||
                (d.kind == DrawnPrimitive::Rect && d.brush == QColor(Qt::white) && d.style == Qt::NoPen))
                continue;  // the white grounds
            if (d.kind != DrawnPrimitive::Text) {
                EXPECT_TRUE(Inside(drawing, d.bounds)) << int(d.kind);
            }
            EXPECT_FALSE(d.bounds.intersects(written->bounds)) << int(d.kind) << " " << d.text.toStdString();
        }

        // The drawing's centre stays on the anchor; the room goes round it.
        const QRect placed = PlaceAnchorPicture(f.call, size);
        EXPECT_EQ(placed.size(), size.Outer());
        EXPECT_EQ(placed.left() + size.PairSides, TruncateToInt(183 - size.W / 2));
        EXPECT_EQ(placed.top() + size.PairBand, TruncateToInt(420 - size.H / 2));
    }
}

// Slot 2 (WY, 24 cm, 4 bars, 30 cm bars at 30 degrees) along y at 2 px/cm:
// w = min(30, 2 x 23) x 2 = 60, h = (tan 30 x 30 + 22) x 2 = 78.64.
TEST(FlatAnchorPicture, SizeStripFramesAndBarsOfSlotTwoByHand)
{
    FlatPanel f;
    ASSERT_EQ(ShippedTables().BqWyLayoutTables.FlatAnchorEdgeDistanceAlong[6], 25);
    ASSERT_EQ(ShippedTables().BqWyLayoutTables.FlatAnchorEdgeDistanceAcross[6], 23);
    const AnchorPictureMember m = PlanMarker(f.call, 2);
    AnchorPictureSize size = m.Size(f.call);
    EXPECT_FLOAT_EQ(size.W, 60);
    EXPECT_NEAR(size.H, 78.641f, 1e-3);
    EXPECT_EQ(size.Pixels(), QSize(62, 80));

    const auto drawn = f.Paint(m);
    const auto lines = OfKind(drawn, DrawnPrimitive::Line);
    ASSERT_EQ(lines.size(), 7u);  // strip, four end bars, two straight bars
    // The strip: x = 30, y from cy - 24 = 15.32 to cy + 24 = 63.32, pen 3.
    EXPECT_EQ(lines[0].bounds, QRectF(QPointF(30.5, 15.5), QPointF(30.5, 63.5)));
    EXPECT_EQ(lines[0].width, 3);
    // The straight bars, 21 cm apart from the first bar point at
    // cy - 10.5 x 2 = 18.32 to the other at 60.32, across the 30 cm bars.
    EXPECT_EQ(lines[5].bounds, QRectF(QPointF(0.5, 18.5), QPointF(60.5, 18.5)));
    EXPECT_EQ(lines[6].bounds, QRectF(QPointF(0.5, 60.5), QPointF(60.5, 60.5)));
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].width, 1) << i;
    // Two frames: G = 16 px; t = 2: x 16..44, y cy - 24 - 3.2 + 2 = 14.12 .. 64.52;
    // t = 4: 18..42, 16.12 .. 62.52.
    const auto frames = OfKind(drawn, DrawnPrimitive::Polyline);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].bounds, QRectF(QPointF(16.5, 14.5), QPointF(44.5, 64.5)));
    EXPECT_EQ(frames[1].bounds, QRectF(QPointF(18.5, 16.5), QPointF(42.5, 62.5)));
    // The number below the strip's end: (cx - 3, cy + 24 + 3).
    const auto texts = OfKind(drawn, DrawnPrimitive::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].bounds.topLeft().toPoint(), QPoint(27, 66));

    // Three bars: one straight bar across the middle, cy = 39.32.
    f.s->Results.RebarDiameterAndCount[1][1] = 3;
    PlanMarker(f.call, 2);
    const auto three = OfKind(f.Paint(m), DrawnPrimitive::Line);
    ASSERT_EQ(three.size(), 6u);
    EXPECT_EQ(three[5].bounds, QRectF(QPointF(0.5, 39.5), QPointF(60.5, 39.5)));
    f.s->Results.RebarDiameterAndCount[1][1] = 4;
    PlanMarker(f.call, 2);

    // Key H: the zone, 2 x 25 along and 2 x 23 across; labels 46 and 50.
    f.call.AuxiliaryLines = true;
    size = m.Size(f.call);
    EXPECT_FLOAT_EQ(size.W, 92);
    EXPECT_FLOAT_EQ(size.H, 100);
    EXPECT_FLOAT_EQ(size.FrameLabel1, 46);
    EXPECT_FLOAT_EQ(size.FrameLabel2, 50);
}

// The table: every flat-anchor slot, turned or not, selected or not,
// switched off or not.
TEST(FlatAnchorPicture, SlotTurnedSelectedSwitchedOffTable)
{
    const float lengths[] = {0, 20, 24, 28, 32};
    const int bars[] = {0, 5, 4, 6, 7};
    for (int slot = 1; slot <= 4; ++slot) {
        for (int turned = 0; turned <= 1; ++turned) {
            for (bool selected : {false, true}) {
                for (bool off : {false, true}) {
                    FlatPanel f;
                    f.s->Input.SlotRotated[size_t(slot)] = turned;
                    f.call.Marker.Hidden = off;
                    f.call.PenColour = selected ? kGreen : kAnchorColour;
                    const std::string where = "slot " + std::to_string(slot) + " turned " + std::to_string(turned) +
                                              " selected " + std::to_string(selected) + " off " + std::to_string(off);
                    const AnchorPictureMember m = PlanMarker(f.call, slot);
                    const AnchorPictureSize size = m.Size(f.call);
                    const bool alongX = slot <= 2 ? turned == 1 : turned == 0;
                    EXPECT_EQ(alongX, size.W > size.H) << where;
                    const auto drawn = f.Paint(m);
                    const auto lines = OfKind(drawn, DrawnPrimitive::Line);
                    ASSERT_EQ(lines.size(), size_t(bars[slot] + 3)) << where;
                    EXPECT_EQ(OfKind(drawn, DrawnPrimitive::Polyline).size(), 2u) << where;
                    // The strip: the anchor's length along its axis.
                    const QRectF strip = lines[0].bounds;
                    EXPECT_NEAR(alongX ? strip.width() : strip.height(), lengths[slot] * 2, 1.0) << where;
                    EXPECT_EQ(alongX ? strip.height() : strip.width(), 0) << where;
                    EXPECT_EQ(lines[0].width, off ? 1 : 3) << where;
                    const QRectF picture(QPointF(0, 0), QSizeF(size.Pixels()));
                    for (const DrawnPrimitive& d : drawn) {
                        if (d.kind == DrawnPrimitive::Rect)
                            continue;  // the white ground
                        if (d.kind != DrawnPrimitive::Text) {
                            EXPECT_EQ(d.colour, ColourFromValue(f.call.PenColour)) << where;
                            EXPECT_EQ(d.style, off ? Qt::DashLine : Qt::SolidLine) << where;
                            EXPECT_TRUE(Inside(picture, d.bounds)) << where;
                        }
                    }
                    ASSERT_EQ(OfKind(drawn, DrawnPrimitive::Text).size(), 1u) << where;
                    EXPECT_EQ(OfKind(drawn, DrawnPrimitive::Text)[0].colour, ColourFromValue(f.call.PenColour));
                }
            }
        }
    }
}

TEST(FlatAnchorPicture, AGroupOfTwoDrawsTwoStripsAPairSpacingApart)
{
    FlatPanel f;
    f.s->Results.AnchorGroupSize[2] = 2;
    f.s->Results.SlotSpacingStep[0] = 0;
    const AnchorPictureMember m = PlanMarker(f.call, 2);
    // Along y: w = (2 x 20 + 30) x 2 = 140.
    EXPECT_FLOAT_EQ(m.Size(f.call).W, 140);
    const auto drawn = f.Paint(m);
    const auto lines = OfKind(drawn, DrawnPrimitive::Line);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0].bounds.left(), 30.5);   // cx - 20 x 2
    EXPECT_EQ(lines[7].bounds.left(), 110.5);  // cx + 20 x 2
    EXPECT_TRUE(OfKind(drawn, DrawnPrimitive::Polyline).empty());
    // One number for the pair.
    EXPECT_EQ(OfKind(drawn, DrawnPrimitive::Text).size(), 1u);
}

// The sleeve anchor at 45 degrees in a view stretched in y (2 and 3 px/cm):
// both axes take 2 px/cm, so its 60 cm bars span cos 45 x 60 x 2 = 84.85 px
// each way; with key H they are cut to the zone 2 x 21 cm.
TEST(SleeveAnchorPicture, FortyFiveDegreesKeepsSquareAndTheZoneCutsIt)
{
    FlatPanel f;
    DesignState& s = *f.s;
    s.Input.AnchorArrangement = ArrangementCode::BqWy;
    s.Results.RebarLength[0] = 60;
    s.Results.AnchorInclination[0] = 45 * kPi / 180;
    s.Results.SleeveAnchorDiameter = 10.2f;
    s.Results.SleeveAnchorDiameterIndex = 1;
    ASSERT_EQ(ShippedTables().BqWyLayoutTables.SleeveAnchorEdgeDistance[1], 21);
    f.call.Transform.ScaleY = 3;
    const AnchorPictureMember m = PlanMarker(f.call, 1);
    AnchorPictureSize size = m.Size(f.call);
    EXPECT_NEAR(size.W, 84.853f, 1e-3);
    EXPECT_NEAR(size.H, 84.853f, 1e-3);

    const auto drawn = f.Paint(m);
    const auto circles = OfKind(drawn, DrawnPrimitive::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    // Radius 5.1 x 2 = 10.2 px round (42.43, 42.43): 32.23 .. 52.63.
    EXPECT_EQ(circles[0].bounds, QRectF(QPointF(32.5, 32.5), QPointF(52.5, 52.5)));
    EXPECT_EQ(circles[0].brush, QColor(Qt::white));
    const auto lines = OfKind(drawn, DrawnPrimitive::Line);
    ASSERT_EQ(lines.size(), 2u);  // two bars: the diagonals
    EXPECT_EQ(lines[0].line, QLineF(0.5, 0.5, 84.5, 84.5));
    EXPECT_EQ(lines[1].line, QLineF(0.5, 84.5, 84.5, 0.5));

    f.call.AuxiliaryLines = true;
    size = m.Size(f.call);
    EXPECT_FLOAT_EQ(size.W, 84);
    EXPECT_FLOAT_EQ(size.FrameLabel1, 42);
    EXPECT_FLOAT_EQ(size.FrameLabel2, 42);
    // Four bars: two pairs along the diagonals, e = 1.5 / 0.71 x 2 = 4.23 px.
    s.Results.RebarDiameterAndCount[0][1] = 4;
    PlanMarker(f.call, 1);
    const auto four = OfKind(f.Paint(m), DrawnPrimitive::Line);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[0].line, QLineF(0.5, 4.5, 79.5, 84.5));
}

TEST(AnchorPictureFrame, AuxiliaryFrameAlongTheBorderWithItsLabelsInside)
{
    FlatPanel f;
    f.call.AuxiliaryLines = true;
    const auto drawn = f.Paint(PlanMarker(f.call, 2));
    // 92 x 100 px + margin: the dotted line from (0, 0) to (93, 101).
    const auto polylines = OfKind(drawn, DrawnPrimitive::Polyline);
    ASSERT_FALSE(polylines.empty());
    EXPECT_EQ(polylines[0].bounds, QRectF(0, 0, 93, 101));
    EXPECT_EQ(polylines[0].style, Qt::DotLine);
    EXPECT_EQ(polylines[0].width, 1);
    std::vector<DrawnPrimitive> labels;
    for (const DrawnPrimitive& t : OfKind(drawn, DrawnPrimitive::Text))
        if (t.colour == QColor(Qt::black))
            labels.push_back(t);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_TRUE(labels[0].upright);
    EXPECT_FALSE(labels[1].upright);
    EXPECT_EQ(labels[0].text, FormatFixed(ToDisplay(f.s->Input, 46), f.s->Input.DisplayPrecision, 0).trimmed());
    const QRectF picture(0, 0, 94, 102);
    for (const DrawnPrimitive& t : labels)
        EXPECT_TRUE(Inside(picture.adjusted(1, 1, -1, -1), t.bounds)) << t.text.toStdString();
    // The added anchor has no frame.
    f.s->Input.AddedAnchorActive = 1;
    f.call.Marker.Slot = 5;
    EXPECT_TRUE(OfKind(f.Paint(AddedAnchorMember()), DrawnPrimitive::Polyline).empty());
}

TEST(AnchorPictureFrame, AnAnchorWithoutSizeDrawsTheMarker)
{
    FlatPanel f;
    f.s->Results.FlatAnchorLength = 0;
    f.s->Results.RebarLength[1] = 0;  // w = (0 + 0 - 2) x 2 < 0
    PlanMarker(f.call, 2);
    bool empty = false;
    const AnchorPictureSize size = SizeAnchorPicture(SleeveFlatAnchorMember(), f.call, &empty);
    EXPECT_TRUE(empty);
    EXPECT_EQ(size.Pixels(), QSize(38, 22));
    const auto drawn = f.Paint(SleeveFlatAnchorMember());
    EXPECT_EQ(OfKind(drawn, DrawnPrimitive::Line).size(), 2u);  // the cross
    // A zero scale gives no size either.
    FlatPanel g;
    g.call.Transform.ScaleX = 0;
    PlanMarker(g.call, 2);
    SizeAnchorPicture(SleeveFlatAnchorMember(), g.call, &empty);
    EXPECT_TRUE(empty);
    // A sized anchor is no marker.
    FlatPanel h;
    PlanMarker(h.call, 2);
    SizeAnchorPicture(SleeveFlatAnchorMember(), h.call, &empty);
    EXPECT_FALSE(empty);
}

// The result view asks the frame which of its anchors get the stand-in, so
// that the strip can say so.
TEST(AnchorPictureFrame, TheResultViewFindsTheSlotsWithoutPicture)
{
    FlatPanel f;
    f.s->View.PanelViewTransform = f.call.Transform.ToArray();
    EXPECT_EQ(SlotsWithoutPicture(*f.s, ShippedTables()), std::vector<int>{});
    f.s->Results.FlatAnchor2Length = 0;  // slot 3, WY2
    f.s->Results.RebarLength[3] = 0;
    EXPECT_EQ(SlotsWithoutPicture(*f.s, ShippedTables()), std::vector<int>{3});
    // The fourth anchor switched off in the arrangement is not shown at all.
    f.s->Results.FlatAnchor3Length = 0;
    f.s->Results.RebarLength[4] = 0;
    f.s->Input.FourthAnchorActive = 0;
    EXPECT_EQ(SlotsWithoutPicture(*f.s, ShippedTables()), std::vector<int>{3});
}

// The added flat anchor, 40 cm with 7 bars at 0 degrees (along y), 2 px/cm:
// the five straight bars lie (40 - 3) div 4 = 9 cm = 18 px apart (not 18.5),
// from c = (20 - 1.5) x 2 = 37 px above the centre.
TEST(AddedAnchorPicture, FlatAnchorBarsByWholeCentimetres)
{
    FlatPanel f;
    DesignState& s = *f.s;
    s.Input.AddedAnchorActive = 1;
    s.Input.AddedAnchorKind = 0;
    s.Input.AddedAnchorLength = 40;
    s.Input.AddedAnchorAngle = 0;
    const AnchorPictureMember m = PlanMarker(f.call, 5);
    AnchorPictureSize size = m.Size(f.call);
    // w = 30 x 2; h = (tan 30 x 30 + 38) x 2 = 110.64.
    EXPECT_FLOAT_EQ(size.W, 60);
    EXPECT_NEAR(size.H, 110.641f, 1e-3);
    const float cy = size.H / 2;
    const auto lines = OfKind(f.Paint(m), DrawnPrimitive::Line);
    ASSERT_EQ(lines.size(), 1u + 4u + 5u);
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(lines[size_t(5 + j)].bounds.top(), std::trunc(cy - 37 + 18 * j) + 0.5) << j;
    // Three bars: no spacing to divide by; the one straight bar across
    // the strip's middle.
    s.Results.RebarDiameterAndCount[5][1] = 3;
    PlanMarker(f.call, 5);
    const auto three = OfKind(f.Paint(m), DrawnPrimitive::Line);
    ASSERT_EQ(three.size(), 6u);
    EXPECT_EQ(three[5].bounds.top(), std::trunc(cy) + 0.5);
    EXPECT_EQ(three[5].bounds.height(), 0);
    // At 90 degrees along x; any other angle has no picture of its own.
    s.Input.AddedAnchorAngle = 90;
    PlanMarker(f.call, 5);
    size = m.Size(f.call);
    EXPECT_NEAR(size.W, 110.641f, 1e-3);
    EXPECT_FLOAT_EQ(size.H, 60);
    s.Input.AddedAnchorAngle = 45;
    PlanMarker(f.call, 5);
    bool empty = false;
    SizeAnchorPicture(m, f.call, &empty);
    EXPECT_TRUE(empty);
}

TEST(AddedAnchorPicture, SandwichKindsOneAndTwo)
{
    FlatPanel f;
    DesignState& s = *f.s;
    s.Input.AddedAnchorActive = 1;
    s.Input.AddedAnchorAngle = 0;
    s.Results.KrtLength = 30;
    s.Results.KrtType = 2;
    s.Input.AddedAnchorKind = 1;
    const AnchorPictureMember m = PlanMarker(f.call, 5);
    // w = 2 x 8 x 2, h = 30 x 2.
    EXPECT_FLOAT_EQ(m.Size(f.call).W, 32);
    EXPECT_FLOAT_EQ(m.Size(f.call).H, 60);
    auto drawn = f.Paint(m);
    EXPECT_EQ(OfKind(drawn, DrawnPrimitive::Ellipse).size(), 1u);  // round centre
    EXPECT_EQ(OfKind(drawn, DrawnPrimitive::Line).size(), 1u);     // one side
    const size_t arcsKind1 = OfKind(drawn, DrawnPrimitive::Path).size();
    EXPECT_EQ(arcsKind1, 2u);  // the two ends
    s.Input.AddedAnchorKind = 2;
    PlanMarker(f.call, 5);
    drawn = f.Paint(m);
    EXPECT_TRUE(OfKind(drawn, DrawnPrimitive::Ellipse).empty());
    EXPECT_EQ(OfKind(drawn, DrawnPrimitive::Line).size(), 2u);
    EXPECT_EQ(OfKind(drawn, DrawnPrimitive::Path).size(), 4u);  // two half circles and the two ends
    for (const DrawnPrimitive& d : drawn)
        if (d.kind != DrawnPrimitive::Rect && d.kind != DrawnPrimitive::Text) {
            EXPECT_EQ(d.width, 1);
        }
}

// Whether a drawn stroke runs into `box`: lines and polylines sampled
// point by point, round and curved shapes by their bounds.
bool RunsInto(const DrawnPrimitive& d, const QRectF& box)
{
    const auto crosses = [&](QPointF a, QPointF b) {
        for (int i = 0; i <= 200; ++i) {
            const QPointF p = a + (b - a) * (i / 200.0);
            if (box.contains(p))
                return true;
        }
        return false;
    };
    switch (d.kind) {
    case DrawnPrimitive::Line:
    case DrawnPrimitive::Polyline:
        for (int i = 1; i < d.points.size(); ++i)
            if (crosses(d.points[i - 1], d.points[i]))
                return true;
        return false;
    case DrawnPrimitive::Ellipse:
    case DrawnPrimitive::Path: return d.bounds.intersects(box);
    default: return false;
    }
}

// The number stands clear of every line of its picture and whole inside
// it (the picture is a window of its own: what lies outside is cut off):
// below a pair of flat anchors 16 cm apart whose inner end bars (30 cm at
// 30 degrees) cross under the point, where the strip's end gives it its
// place; beside a sandwich anchor, whose picture writes it on the centre
// mark; between and beside the two sandwich anchors of a double point.
TEST(AnchorPictureFrame, TheNumberStandsClearOfTheSymbolInsideThePicture)
{
    struct Case {
        const char* what;
        AnchorSystemCode system;
        int slot;
        bool pair;
    };
    const Case cases[] = {
        {"flat anchor pair", AnchorSystemCode::BqWy, 2, true},
        {"sandwich anchor", AnchorSystemCode::Krt, 1, false},
        {"sandwich double point", AnchorSystemCode::Krt, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlatPanel f;
        DesignState& s = *f.s;
        s.Input.AnchorSystem = c.system;
        s.Input.AnchorPairSpacing = 16;
        s.Input.KrtSpacing = 12;
        s.Results.AnchorGroupSize[size_t(c.slot)] = c.pair ? 2 : 1;
        s.Results.KrtType = 1;
        s.Results.KrtKind = 1;
        s.Results.KrtLength = 20;
        s.Results.KrtCountInImage[2][1] = c.pair ? 2 : 1;
        f.call.Marker.Number = c.slot;
        const AnchorPictureMember member = PlanMarker(f.call, c.slot);
        const AnchorPictureSize size = SizeAnchorPicture(member, f.call);
        const auto drawn = f.Paint(member);
        const DrawnPrimitive* number = nullptr;
        for (const DrawnPrimitive& d : drawn)
            if (d.kind == DrawnPrimitive::Text && d.text == QString::number(c.slot))
                number = &d;
        ASSERT_NE(number, nullptr);
        const QRectF text = number->bounds.adjusted(0.5, 0.5, -0.5, -0.5);
        EXPECT_TRUE(Inside(QRectF(QPointF(0, 0), QSizeF(size.Outer())), number->bounds));
        for (const DrawnPrimitive& d : drawn)
            EXPECT_FALSE(RunsInto(d, text)) << int(d.kind);
    }
}

}  // namespace
