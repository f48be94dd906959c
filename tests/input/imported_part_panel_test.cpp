#include "input/imported_part_panel.h"

#include "model/position_input.h"

#include <gtest/gtest.h>

namespace {

std::vector<ImportContourPoint> Outline(std::initializer_list<std::pair<float, float>> points)
{
    std::vector<ImportContourPoint> out;
    for (const auto& [x, y] : points)
        out.push_back({x, y, 1, 0});
    return out;
}

ImportOpening Opening(std::initializer_list<std::pair<float, float>> points)
{
    ImportOpening o;
    o.Points = Outline(points);
    return o;
}

// The hand-entered panel the position held before the import: 600 x 300
// with a ridge, offsets and a window 120 x 100 at (200, 100).
PositionInput HandEntered()
{
    PositionInput in;
    in.PanelLength = 600;
    in.HeightLeft = in.HeightRight = 300;
    in.RidgeInTs = in.RidgeInVs = 1;
    in.RidgeHeight = 50;
    in.VsOffsetLeft = 5;
    in.VsOffsetBottomLeft = -3;
    in.BottomDetailOn = 1;
    in.RectOpeningCount = 1;
    in.RectOpenings[1].X = 200;
    in.RectOpenings[1].Y = 100;
    in.RectOpenings[1].Length = 120;
    in.RectOpenings[1].Height = 100;
    in.ExtraLoad = {4, 455, 150};
    return in;
}

// Part 2 of an element at x 305..605: a window through both layers (the
// load-bearing layer has it too), a niche in the facing layer only, and a
// triangle; the panel and the openings come out in the part's own frame.
TEST(ImportedPartPanel, RectangularPartWithItsOpeningsInItsOwnFrame)
{
    ImportModel m;
    SetImportPartCount(m, 2);
    ImportPart& p = m.Parts[1];
    // Closed with a copy of the first point, one point doubled.
    p.Contour = Outline({{305, 0}, {605, 0}, {605, 0}, {605, 300}, {305, 300}, {305, 0}});
    p.MinX = 305, p.MinY = 0, p.MaxX = 605, p.MaxY = 300;
    p.Openings = {Opening({{405, 80}, {505, 80}, {505, 200}, {405, 200}}),
                  Opening({{320, 20}, {340, 20}, {340, 40}, {320, 40}}), Opening({{550, 250}, {580, 250}, {565, 280}})};
    m.Bearing.Openings = {Opening({{405, 80}, {505, 80}, {505, 200}, {405, 200}})};
    PositionInput in = HandEntered();
    const ImportedPartPanel outcome = StoreImportedPartAsPanel(m, 1, in);
    EXPECT_TRUE(outcome.ExactOutline);
    EXPECT_EQ(outcome.OpeningsLeftOut, 0);
    EXPECT_FLOAT_EQ(in.PanelLength, 300);
    EXPECT_FLOAT_EQ(in.HeightLeft, 300);
    EXPECT_FLOAT_EQ(in.HeightRight, 300);
    EXPECT_EQ(in.RidgeInTs, 0);
    EXPECT_EQ(in.RidgeInVs, 0);
    EXPECT_EQ(in.VsOffsetLeft, 0);
    EXPECT_EQ(in.VsOffsetBottomLeft, 0);
    EXPECT_EQ(in.BottomDetailOn, 0);
    ASSERT_EQ(in.RectOpeningCount, 2);
    const RectOpening& window = in.RectOpenings[1];
    EXPECT_FLOAT_EQ(window.X, 100);
    EXPECT_FLOAT_EQ(window.Y, 80);
    EXPECT_FLOAT_EQ(window.Length, 100);
    EXPECT_FLOAT_EQ(window.Height, 120);
    EXPECT_EQ(window.Layer, OpeningLayer::Both);
    EXPECT_FLOAT_EQ(in.RectOpenings[2].X, 15);
    EXPECT_FLOAT_EQ(in.RectOpenings[2].Length, 20);
    EXPECT_EQ(in.RectOpenings[2].Layer, OpeningLayer::FacingOnly);
    ASSERT_EQ(in.PolyOpeningCount, 1);
    const PolygonOpening& triangle = in.PolyOpenings[1];
    EXPECT_FLOAT_EQ(triangle.X, 245);
    EXPECT_FLOAT_EQ(triangle.Y, 250);
    ASSERT_EQ(triangle.VertexCount, 3);
    EXPECT_FLOAT_EQ(triangle.VertexX[1], 0);
    EXPECT_FLOAT_EQ(triangle.VertexX[2], 30);
    EXPECT_FLOAT_EQ(triangle.VertexX[3], 15);
    EXPECT_FLOAT_EQ(triangle.VertexY[3], 30);
    EXPECT_EQ(in.RoundOpeningCount, 0);
    // The point of the additional load, 455 / 150 in the element.
    EXPECT_FLOAT_EQ(in.ExtraLoad[1], 150);
    EXPECT_FLOAT_EQ(in.ExtraLoad[2], 150);
}

// A sloped top gives the two end heights; an L-shaped part keeps its
// extent and says so; no opening leaves the hand-entered window behind.
TEST(ImportedPartPanel, SlopedTopAndOutlinesThePanelCannotHold)
{
    ImportModel m;
    ImportPart& p = m.Parts[0];
    p.Contour = Outline({{0, 0}, {400, 0}, {400, 250}, {0, 310}});
    p.MinX = 0, p.MinY = 0, p.MaxX = 400, p.MaxY = 310;
    PositionInput in = HandEntered();
    EXPECT_TRUE(StoreImportedPartAsPanel(m, 0, in).ExactOutline);
    EXPECT_FLOAT_EQ(in.PanelLength, 400);
    EXPECT_FLOAT_EQ(in.HeightLeft, 310);
    EXPECT_FLOAT_EQ(in.HeightRight, 250);
    EXPECT_EQ(in.RectOpeningCount, 0);

    p.Contour = Outline({{0, 0}, {400, 0}, {400, 100}, {200, 100}, {200, 300}, {0, 300}});
    p.MaxY = 300;
    in = HandEntered();
    EXPECT_FALSE(StoreImportedPartAsPanel(m, 0, in).ExactOutline);
    EXPECT_FLOAT_EQ(in.PanelLength, 400);
    EXPECT_FLOAT_EQ(in.HeightLeft, 300);
    EXPECT_FLOAT_EQ(in.HeightRight, 300);
}

}  // namespace
