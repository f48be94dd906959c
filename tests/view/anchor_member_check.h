#pragma once

// Painting one drawing member of the result view onto the recording device
// and comparing what it drew with primitives worked out by hand.

#include "support/recording_painter.h"
#include "support/shipped_data.h"
#include "view/anchor_picture.h"

#include "base/colour_value.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

using Shape = DrawnPrimitive::Kind;

// One expected primitive: its kind and bounds (whole pixels, corner to
// corner), a text's top left corner in x1/y1, its words and whether it
// runs upwards; a line or polyline may also give its points.
struct ExpectedPrimitive {
    Shape Kind;
    double X1, Y1, X2, Y2;
    QString Text = {};
    bool Upward = false;
    std::vector<QPoint> Points = {};
};

inline ExpectedPrimitive TextAt(int x, int y, const QString& text, bool upward = false)
{
    return {Shape::Text, double(x), double(y), double(x), double(y), text, upward};
}

// The result view's drawing plan for `slot` put into the call's marker:
// the symbol with its sizes and lie (the call keeps its number, place and
// flags). Returns the member the view takes for it.
inline AnchorPictureMember PlanMarker(AnchorPictureCall& call, int slot)
{
    for (const AnchorMarker& m : ShownAnchorMarkers(*call.State, call.Tables ? *call.Tables : ShippedTables())) {
        if (m.Slot != slot)
            continue;
        AnchorMarker& c = call.Marker;
        c.Slot = slot;
        c.Symbol = m.Symbol;
        c.Sleeve = m.Sleeve;
        c.Flat = m.Flat;
        c.Pin = m.Pin;
        c.Sandwich = m.Sandwich;
        c.Angle = m.Angle;
        return AnchorPictureMemberFor(m);
    }
    ADD_FAILURE() << "slot " << slot << " not shown";
    return {};
}

inline std::vector<DrawnPrimitive> PaintSymbol(const AnchorPictureMember& member, const AnchorPictureCall& call)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    member.Symbol(painter, call, member.Size(call));
    painter.end();
    return device.Drawn();
}

inline std::vector<DrawnPrimitive> PaintAuxiliaryMarks(const AnchorPictureMember& member, const AnchorPictureCall& call)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    member.AuxiliaryMarks(painter, call, member.Size(call));
    painter.end();
    return device.Drawn();
}

inline std::string Describe(const std::vector<DrawnPrimitive>& primitives)
{
    QString out;
    for (const DrawnPrimitive& p : primitives) {
        const QPointF corner = p.kind == Shape::Text ? p.origin : p.bounds.topLeft();
        out += QStringLiteral("\n  %1 (%2, %3)-(%4, %5) %6")
                   .arg(int(p.kind))
                   .arg(corner.x())
                   .arg(corner.y())
                   .arg(p.bounds.right())
                   .arg(p.bounds.bottom())
                   .arg(p.text);
    }
    return out.toStdString();
}

// The lines of the symbols lie on pixel centres (`centre` 0.5), the dotted
// lines of the zone on whole pixels (0). Arcs come back as curves whose
// extremes may miss by a rounding error; everything else is exact.
inline void ExpectPrimitives(const std::vector<DrawnPrimitive>& got, const std::vector<ExpectedPrimitive>& want,
                             double centre)
{
    ASSERT_EQ(got.size(), want.size()) << Describe(got);
    constexpr double kTolerance = 1e-3;
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "primitive " << i << Describe({got[i]}));
        const DrawnPrimitive& g = got[i];
        const ExpectedPrimitive& w = want[i];
        ASSERT_EQ(g.kind, w.Kind);
        if (w.Kind == Shape::Text) {
            EXPECT_NEAR(g.origin.x(), w.X1, kTolerance);
            EXPECT_NEAR(g.origin.y(), w.Y1, kTolerance);
            EXPECT_EQ(g.text, w.Text);
            EXPECT_EQ(g.upright, !w.Upward);
            continue;
        }
        EXPECT_NEAR(g.bounds.left(), w.X1 + centre, kTolerance);
        EXPECT_NEAR(g.bounds.top(), w.Y1 + centre, kTolerance);
        EXPECT_NEAR(g.bounds.right(), w.X2 + centre, kTolerance);
        EXPECT_NEAR(g.bounds.bottom(), w.Y2 + centre, kTolerance);
        if (!w.Points.empty()) {
            ASSERT_EQ(g.points.size(), qsizetype(w.Points.size()));
            for (size_t k = 0; k < w.Points.size(); ++k)
                EXPECT_EQ(g.points[qsizetype(k)], QPointF(w.Points[k]) + QPointF(centre, centre)) << "point " << k;
        }
    }
}

// Every line of the symbol: 1 px, solid, in the caller's colour; only the
// kind-1 centre circle is filled (white); texts in the caller's colour too.
inline void ExpectSymbolPens(const std::vector<DrawnPrimitive>& primitives, int colour)
{
    for (const DrawnPrimitive& p : primitives) {
        SCOPED_TRACE(Describe({p}));
        EXPECT_EQ(p.colour, ColourFromValue(colour));
        if (p.kind == Shape::Text)
            continue;
        EXPECT_EQ(p.width, 1);
        EXPECT_EQ(p.style, Qt::SolidLine);
        if (p.kind == Shape::Ellipse)
            EXPECT_EQ(p.brush, QColor(Qt::white));
        else
            EXPECT_FALSE(p.brush.isValid());
    }
}
