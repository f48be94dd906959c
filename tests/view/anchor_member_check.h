#pragma once

// Painting one drawing member of the result view onto the recording device
// and comparing what it drew with primitives worked out by hand.

#include "view/anchor_picture.h"
#include "view/recorded_painting.h"

#include "base/colour_value.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

using Shape = RecordedPrimitive::Type;

// One expected primitive: its kind and bounds (device pixels, corner to
// corner), a text's top left corner in x1/y1, its words and angle; a
// polyline may also give its points.
struct ExpectedPrimitive {
    Shape Kind;
    double X1, Y1, X2, Y2;
    QString Text = {};
    double Angle = 0;
    std::vector<QPoint> Points = {};
};

inline ExpectedPrimitive TextAt(int x, int y, const QString& text, double angle = 0)
{
    return {Shape::Text, double(x), double(y), double(x), double(y), text, angle};
}

inline std::vector<RecordedPrimitive> PaintSymbol(const AnchorPictureMember& member, const AnchorPictureCall& call)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    member.Symbol(painter, call, member.Size(call));
    painter.end();
    return device.Primitives();
}

inline std::vector<RecordedPrimitive> PaintAuxiliaryMarks(const AnchorPictureMember& member,
                                                          const AnchorPictureCall& call)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    member.AuxiliaryMarks(painter, call, member.Size(call));
    painter.end();
    return device.Primitives();
}

inline QString Describe(const std::vector<RecordedPrimitive>& primitives)
{
    QString out;
    for (const RecordedPrimitive& p : primitives) {
        out += QStringLiteral("\n  %1 (%2, %3)-(%4, %5) %6 %7")
                   .arg(int(p.Kind))
                   .arg(p.Kind == Shape::Text ? p.Origin.x() : p.Bounds.left())
                   .arg(p.Kind == Shape::Text ? p.Origin.y() : p.Bounds.top())
                   .arg(p.Bounds.right())
                   .arg(p.Bounds.bottom())
                   .arg(p.Text)
                   .arg(p.Angle);
    }
    return out;
}

// Arcs come back as curves whose extremes may miss the whole pixel by a
// rounding error; everything else is exact.
inline void ExpectPrimitives(const std::vector<RecordedPrimitive>& got, const std::vector<ExpectedPrimitive>& want)
{
    ASSERT_EQ(got.size(), want.size()) << Describe(got).toStdString();
    constexpr double kArcTolerance = 1e-3;
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "primitive " << i << Describe({got[i]}).toStdString());
        const RecordedPrimitive& g = got[i];
        const ExpectedPrimitive& w = want[i];
        ASSERT_EQ(g.Kind, w.Kind);
        if (w.Kind == Shape::Text) {
            EXPECT_NEAR(g.Origin.x(), w.X1, kArcTolerance);
            EXPECT_NEAR(g.Origin.y(), w.Y1, kArcTolerance);
            EXPECT_EQ(g.Text, w.Text);
            EXPECT_NEAR(g.Angle, w.Angle, 1e-6);
            continue;
        }
        EXPECT_NEAR(g.Bounds.left(), w.X1, kArcTolerance);
        EXPECT_NEAR(g.Bounds.top(), w.Y1, kArcTolerance);
        EXPECT_NEAR(g.Bounds.right(), w.X2, kArcTolerance);
        EXPECT_NEAR(g.Bounds.bottom(), w.Y2, kArcTolerance);
        if (!w.Points.empty()) {
            ASSERT_EQ(g.Points.size(), qsizetype(w.Points.size()));
            for (size_t k = 0; k < w.Points.size(); ++k)
                EXPECT_EQ(g.Points[qsizetype(k)], QPointF(w.Points[k])) << "point " << k;
        }
    }
}

// Every line of the symbol: 1 px, solid, in the caller's colour; only the
// kind-1 centre circle is filled (white); texts in the caller's colour too.
inline void ExpectSymbolPens(const std::vector<RecordedPrimitive>& primitives, int colour)
{
    for (const RecordedPrimitive& p : primitives) {
        SCOPED_TRACE(Describe({p}).toStdString());
        EXPECT_EQ(p.Pen.color(), ColourFromValue(colour));
        if (p.Kind == Shape::Text)
            continue;
        EXPECT_EQ(p.Pen.widthF(), 1.0);
        EXPECT_EQ(p.Pen.style(), Qt::SolidLine);
        if (p.Kind == Shape::Ellipse)
            EXPECT_EQ(p.Brush, QBrush(Qt::white));
        else
            EXPECT_EQ(p.Brush.style(), Qt::NoBrush);
    }
}
