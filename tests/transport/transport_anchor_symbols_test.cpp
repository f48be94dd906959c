#include "base/number_format.h"
#include "model/design_state.h"
#include "support/recording_painter.h"
#include "support/shipped_data.h"
#include "transport/transport_anchor_catalogue.h"
#include "transport/transport_anchor_dimensions.h"
#include "transport/transport_anchor_symbols.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

TEST(TransportAnchorSymbols, SizesPerVariant)
{
    const TransportAnchorTables& t = ShippedTables().TransportAnchors;
    struct Case {
        int variant;
        int row;
        int length;
        float height;  // the axis, pixels at 1 px/cm
        float head;
        float foot;
    };
    // 12 at 7.5 t with 680 mm; 22 draws its bar as its foot; 32 keeps its
    // own length but takes the straight ball-head row of the same number
    // for the rest, and its row 10 reads no further than that anchor's nine.
    for (const Case c :
         {Case{12, 6, 3, 68, 4.7f, 6.0f}, Case{11, 1, 1, 22.7f, 1.8f, 2.5f}, Case{22, 2, 2, 52, 2.6f, 1.4f},
          Case{32, 2, 1, 25, 2.6f, 3.5f}, Case{32, 10, 1, 110, 7.0f, 9.8f}}) {
        TransportAnchorSettings a;
        a.VariantCode = c.variant;
        a.LengthIndex = c.length;
        TransportAnchorResults r;
        r.ClassIndex = c.row;
        const TransportSymbolSizes z = TransportAnchorSymbolSizes(t, a, r, {1, 1});
        EXPECT_NEAR(z.Length, c.height, 1e-4) << c.variant;
        EXPECT_NEAR(z.HitHeight(), c.height + 3, 1e-4) << c.variant;
        EXPECT_NEAR(z.HitWidth(), c.head, 1e-4) << c.variant;
        EXPECT_NEAR(z.Foot, c.foot, 1e-4) << c.variant;
        // The foot plate's bottom lies at the set-in depth plus the length.
        float lowest = 0;
        for (const auto& [from, to] : TransportSymbolOutline(z, {100, 50}))
            lowest = std::max({lowest, from.y, to.y});
        EXPECT_NEAR(lowest, 50 + z.SetIn + z.Length, 1e-3) << c.variant;
    }
    // Twice the scale, twice the box.
    TransportAnchorSettings a;
    a.VariantCode = 12;
    a.LengthIndex = 3;
    TransportAnchorResults r;
    r.ClassIndex = 6;
    EXPECT_NEAR(TransportAnchorSymbolSizes(t, a, r, {2, 0.5f}).HitWidth(), 9.4f, 1e-4);
    EXPECT_NEAR(TransportAnchorSymbolSizes(t, a, r, {2, 0.5f}).Length, 34, 1e-4);
}

TEST(TransportAnchorSymbols, HitTestIncludesTheEdgesAndTheRightAnchorWins)
{
    const Point2F left{100, 100};
    const Point2F right{104, 100};
    struct Case {
        Point2F click;
        int hit;
    };
    for (const Case c : {Case{{95, 100}, 1}, Case{{95, 150}, 1}, Case{{109, 150}, 2}, Case{{102, 120}, 2},
                         Case{{94.9f, 120}, 0}, Case{{100, 150.1f}, 0}, Case{{100, 99.9f}, 0}}) {
        EXPECT_EQ(HitTestTransportAnchors(c.click, left, right, 10, 50), c.hit) << c.click.x << "," << c.click.y;
    }
}

namespace {

// A hand-entered 600 cm panel drawn at 0.8 px/cm, its section at 2 px/cm:
// the facing layer's left bottom corner at (100, 500), the load-bearing
// layer 5 cm further right and 10 cm higher (104, 492), the section's outer
// face at y 560. Centroid (302.5, 150, 12), anchors at x 125 and 480, so
// the centroid's pixel is (342, 380) and the cross's arms 30 cm = 24 px.
std::unique_ptr<DesignState> HandEnteredSketch(int variant)
{
    auto s = StartedState();
    s->View.TransportAnchorMode = 1;
    s->View.SketchScale[0] = s->View.SketchScale[1] = 0.8f;
    s->View.SketchScale[2] = 2;
    s->View.SketchOrigins[0] = 104;
    s->View.SketchOrigins[1] = 492;
    s->View.SketchOrigins[2] = 100;
    s->View.SketchOrigins[3] = 500;
    s->View.SketchOrigins[5] = 560;
    s->Input.PanelLength = 600;
    s->Input.VsOffsetLeft = 5;
    s->Input.VsOffsetBottomLeft = 10;
    s->Input.TsThickness = 16;
    s->Derived.SketchOutlineKeys[8] = 590;
    s->Derived.VsCorners.X[0] = 0;
    s->Derived.TransportAnchor.Centroid = {302.5f, 150, 12};
    s->Derived.TransportAnchor.ClassIndex = 1;
    TransportAnchorSettings& a = s->Input.TransportAnchor;
    a.VariantCode = variant;
    a.LengthIndex = 1;
    a.LeftX = 125;
    a.RightX = 480;
    a.LeftY = a.RightY = 300;
    a.DimsOn = 1;
    return s;
}

}  // namespace

TEST(TransportAnchorSymbols, DimensionLinesOfAHandEnteredPanelAndAnImportedElement)
{
    struct Expected {
        bool vertical;
        float from, to, at, value, scale;
    };
    const auto check = [](const std::vector<SketchDimension>& got, const std::vector<Expected>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].Vertical, want[i].vertical) << i;
            EXPECT_NEAR(got[i].From, want[i].from, 1e-3) << i;
            EXPECT_NEAR(got[i].To, want[i].to, 1e-3) << i;
            EXPECT_NEAR(got[i].At, want[i].at, 1e-3) << i;
            EXPECT_NEAR(got[i].Value, want[i].value, 1e-3) << i;
            EXPECT_NEAR(got[i].Scale, want[i].scale, 1e-6) << i;
        }
    };
    auto s = HandEnteredSketch(12);
    // Below the cross (y 380 + 24 + 10): 104 -> 342 is 297.5 cm, on to the
    // load-bearing right end 104 + 590 x 0.8 = 576 the other 292.5 cm. Left
    // of it (x 342 - 34): bottom 492 up to 380 is 140 cm; right of it the
    // centroid's depth, 12 cm = 24 px below the section's face. Above it
    // (y 346): facing corner 100 -> 200 -> 342 -> 484.
    check(TransportAnchorDimensions(*s), {{false, 104, 342, 414, 297.5f, 0.8f},
                                          {false, 342, 576, 414, 292.5f, 0.8f},
                                          {true, 492, 380, 308, 140, 0.8f},
                                          {true, 584, 560, 376, 12, 2},
                                          {false, 100, 200, 346, 125, 0.8f},
                                          {false, 200, 342, 346, 177.5f, 0.8f},
                                          {false, 342, 484, 346, 177.5f, 0.8f}});
    s->Input.TransportAnchor.DimsOn = 0;
    EXPECT_TRUE(TransportAnchorDimensions(*s).empty());

    // Imported at 0.5 px/cm with x = 0, y = 0 at pixel (50, 450): centroid
    // (200, 100) at (150, 400), arms 10 px, anchors at 80 and 320 cm.
    s->Input.TransportAnchor.DimsOn = 1;
    s->View.CadImportState[0] = 1;
    s->View.SketchTransform = {0.5f, 0.5f, 50, 450};
    s->Derived.TransportAnchor.Centroid = {200, 100, 0};
    s->Input.TransportAnchor.LeftX = 80;
    s->Input.TransportAnchor.RightX = 320;
    check(TransportAnchorDimensions(*s), {{false, 50, 150, 420, 200, 0.5f},
                                          {true, 450, 400, 130, 100, 0.5f},
                                          {false, 90, 150, 380, 120, 0.5f},
                                          {false, 150, 210, 380, 120, 0.5f}});
}

TEST(TransportAnchorSymbols, DimensionTicksOverrunsAndTheSectionView)
{
    const TransportAnchorTables& tables = ShippedTables().TransportAnchors;
    const auto draw = [&](const DesignState& s) {
        RecordingPaintDevice device;
        QPainter painter(&device);
        PaintTransportAnchors(painter, s, tables);
        painter.end();
        return device.Drawn();
    };
    const auto has = [](const std::vector<DrawnPrimitive>& drawn, DrawnPrimitive::Kind kind, QRectF bounds,
                        Qt::PenStyle style) {
        return std::any_of(drawn.begin(), drawn.end(), [&](const DrawnPrimitive& p) {
            return p.kind == kind && p.style == style && std::abs(p.bounds.left() - bounds.left()) < 0.01 &&
                   std::abs(p.bounds.top() - bounds.top()) < 0.01 &&
                   std::abs(p.bounds.width() - bounds.width()) < 0.01 &&
                   std::abs(p.bounds.height() - bounds.height()) < 0.01;
        });
    };
    auto s = HandEnteredSketch(11);
    s->View.DimTickLength = 5;
    s->View.MarkerRadius = 2;
    const std::vector<DrawnPrimitive> drawn = draw(*s);
    // The first line below the cross: ticks int(0.8 x 10) = 8 px up and 4
    // down at x 104 and 342, the line 5 cm = 4 px beyond both (lines sit on
    // pixel centres); a marker circle of radius 2 on each end.
    EXPECT_TRUE(has(drawn, DrawnPrimitive::Path, QRectF(QPointF(100.5, 406.5), QPointF(346.5, 418.5)), Qt::SolidLine));
    EXPECT_TRUE(has(drawn, DrawnPrimitive::Ellipse, QRectF(102.5, 412.5, 4, 4), Qt::SolidLine));
    // The vertical one left of the cross: ticks 4 px left and 8 right of x
    // 308, the line from 380 - 4 to 492 + 4; its value reads upwards.
    EXPECT_TRUE(has(drawn, DrawnPrimitive::Path, QRectF(QPointF(304.5, 376.5), QPointF(316.5, 496.5)), Qt::SolidLine));
    const QString height = FormatFixed(140.0f, s->Input.DisplayPrecision + 1, s->Input.DisplayDigits);
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const DrawnPrimitive& p) {
        return p.kind == DrawnPrimitive::Text && p.text == height && !p.upright && p.bounds.right() <= 304 &&
               p.bounds.top() < 436 && p.bounds.bottom() > 436;
    }));
    // The second centroid cross in the section view: arms of the
    // load-bearing thickness, 16 cm = 32 px, round (342, 584).
    EXPECT_TRUE(
        has(drawn, DrawnPrimitive::Path, QRectF(QPointF(310.5, 552.5), QPointF(374.5, 616.5)), Qt::DashDotLine));
    // The cranked anchor's foot in plan: dotted, the crank below the mark.
    const TransportAnchorRow& row = *SymbolRow(tables, 11, 1);
    ASSERT_GT(row.CrankOffset, 0);
    const double crank = row.CrankOffset * 0.1 * 0.8, foot = row.FootDiameter * 0.05 * 0.8;
    const auto footAt = [&](const std::vector<DrawnPrimitive>& d, double x) {
        return has(d, DrawnPrimitive::Ellipse, QRectF(x - foot, 584 + crank - foot, 2 * foot, 2 * foot), Qt::DotLine);
    };
    EXPECT_TRUE(footAt(drawn, 200));
    EXPECT_TRUE(footAt(drawn, 484));
    s->Input.TransportAnchor.VariantCode = 12;
    EXPECT_FALSE(footAt(draw(*s), 200));
}
