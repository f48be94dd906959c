#include "cad/contour_conversion_2d.h"
#include "cad/import_2d.h"

#include "cad/exchange_2d_text.h"

#include <gtest/gtest.h>

namespace {

using Outline = Exchange2DText::Outline;

Imported2DElement Build(const Exchange2DText& t)
{
    auto f = ParseExchange2D(t.Text(), QStringLiteral("kznwerte.vor"));
    EXPECT_TRUE(f) << qPrintable(f.error().ToString());
    return BuildImported2DElement(*f);
}

Outline Contour(Outline o, int kind, float thickness, float bottom)
{
    o.Kind = kind;
    o.Thickness = thickness;
    o.Bottom = bottom;
    return o;
}

// Two facing parts side by side on one load-bearing layer, all of it at
// negative coordinates: x -400 .. 0, y -300 .. 0.
Exchange2DText TwoParts()
{
    Exchange2DText t;
    t.Ts = QStringLiteral("15");
    t.Parts = {Contour(Exchange2DText::Rect(-400, -300, -205, 0), 0, 8, 27),
               Contour(Exchange2DText::Rect(-195, -300, 0, 0), 0, 7, 27)};
    t.Bearing = Exchange2DText::Rect(-400, -300, 0, 0);
    return t;
}

bool HasPoint(const std::vector<ImportContourPoint>& points, float x, float y)
{
    for (const ImportContourPoint& p : points)
        if (p.X == x && p.Y == y)
            return true;
    return false;
}

TEST(ContourConversion2D, OpeningsGoToTheLayersTheyLieIn)
{
    Exchange2DText t = TwoParts();
    t.Openings = {
        Contour(Exchange2DText::Rect(-350, -250, -300, -200), 0, 99, 5),  // both layers, in part 0
        Contour(Exchange2DText::Rect(-100, -250, -50, -200), 1, 4, 6),    // facing only, part 1
        Contour(Exchange2DText::Rect(-300, -100, -250, -50), 2, 3, 21),   // load-bearing only, in part 0
        Contour(Exchange2DText::Rect(-220, -150, -180, -120), 0, 9, 0),   // across the joint: both parts
        Contour(Exchange2DText::Rect(-380, -280, -370, -270), 3, 1, 0),   // kind 3: nowhere
        Contour(Exchange2DText::Rect(500, 500, 510, 510), 1, 1, 0),       // outside every part: nowhere
    };
    t.Strengthenings = {Contour(Exchange2DText::Rect(-390, -290, -350, -250), 1, 2, 8),
                        Contour(Exchange2DText::Rect(-60, -60, -10, -10), 3, 2.5f, 23)};
    const ImportModel m = Build(t).Model;
    ASSERT_EQ(m.Parts.size(), 2u);

    // Part 0: the kind-0 opening with the part's thickness, the one across the joint.
    const ImportPart& p0 = m.Parts[0];
    ASSERT_EQ(p0.Openings.size(), 2u);
    EXPECT_FLOAT_EQ(p0.Openings[0].Thickness, 8);
    EXPECT_FLOAT_EQ(p0.Openings[0].Bottom, 5);
    EXPECT_TRUE(HasPoint(p0.Openings[0].Points, 50, 50));  // moved by (400, 300)
    // Part 1: its own kind-1 opening with its own thickness, then the joint one.
    const ImportPart& p1 = m.Parts[1];
    ASSERT_EQ(p1.Openings.size(), 2u);
    EXPECT_FLOAT_EQ(p1.Openings[0].Thickness, 4);
    EXPECT_FLOAT_EQ(p1.Openings[1].Thickness, 7);

    // Load-bearing layer: kind 0 with its thickness and bottom, kind 2 with its own.
    ASSERT_EQ(m.Bearing.Openings.size(), 3u);
    EXPECT_FLOAT_EQ(m.Bearing.Openings[0].Thickness, 15);
    EXPECT_FLOAT_EQ(m.Bearing.Openings[0].Bottom, 0);
    EXPECT_FLOAT_EQ(m.Bearing.Openings[1].Thickness, 3);
    EXPECT_FLOAT_EQ(m.Bearing.Openings[1].Bottom, 21);

    // Strengthenings: kind 1 to part 0, kind 3 to the load-bearing layer.
    ASSERT_EQ(p0.Strengthenings.size(), 1u);
    EXPECT_TRUE(p1.Strengthenings.empty());
    ASSERT_EQ(m.Bearing.Strengthenings.size(), 1u);
    EXPECT_FLOAT_EQ(m.Bearing.Strengthenings[0].Bottom, 23);

    // The pin layout of region 0 avoids part 0's two openings and the
    // load-bearing-only opening once; the kind-0 opening is not repeated.
    ASSERT_EQ(m.Intersections.size(), 2u);
    EXPECT_EQ(m.Intersections[0].Openings.size(), 3u);
    ASSERT_EQ(m.Intersections[1].Openings.size(), 2u);
}

TEST(ContourConversion2D, NegativeElementEndsAtTheOrigin)
{
    const Imported2DElement e = Build(TwoParts());
    const ImportModel& m = e.Model;
    EXPECT_FLOAT_EQ(m.Extent.MinX, 0);
    EXPECT_FLOAT_EQ(m.Extent.MinY, 0);
    EXPECT_FLOAT_EQ(m.Extent.MaxX, 400);
    EXPECT_FLOAT_EQ(m.Extent.MaxY, 300);
    float minX = 1e9f, minY = 1e9f;
    for (const ImportPart& p : m.Parts)
        for (const ImportContourPoint& q : p.Contour)
            minX = std::min(minX, q.X), minY = std::min(minY, q.Y);
    EXPECT_FLOAT_EQ(minX, 0);
    EXPECT_FLOAT_EQ(minY, 0);
    EXPECT_FLOAT_EQ(m.Parts[1].MinX, 205);
    EXPECT_FLOAT_EQ(m.MainInsertionPoint.x, 0);
    EXPECT_FLOAT_EQ(m.MainInsertionPoint.y, 0);
}

TEST(ContourConversion2D, ElementValuesAndRefusals)
{
    Exchange2DText t = TwoParts();
    t.Name = QStringLiteral("");
    t.Grade = QStringLiteral("c40/50");
    const Imported2DElement e = Build(t);
    EXPECT_EQ(e.PositionName, QStringLiteral("W_2D_Telvoro"));
    EXPECT_FALSE(e.ConcreteGradeKnown);
    EXPECT_EQ(e.ConcreteClassIndex, 1);
    EXPECT_EQ(e.ConcreteGrade, QStringLiteral("c40/50"));

    t.Name = QStringLiteral("A-very-long-element-name-of-the-drawing");
    t.Grade = QStringLiteral("LC40/44");
    const Imported2DElement named = Build(t);
    EXPECT_EQ(named.PositionName, QStringLiteral("A-very-long-element-name-"));
    EXPECT_EQ(named.ConcreteClassIndex, 3);

    t.Parts.assign(7, t.Parts[0]);
    const Imported2DElement refused = Build(t);
    EXPECT_EQ(refused.PartCount, 7);
}

}  // namespace
