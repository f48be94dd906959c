/*
 * Checks the geometry of layer outlines: whether a point lies in a contour, the normal form of a
 * contour, the overlap of each facing part with the load-bearing layer, and the assignment of
 * overlap contours to parts. Outline and TwoLayers build small models from coordinate lists.
 * Points keeps the point order for comparisons where start and direction matter, while Sorted
 * removes it where only the set of corners is fixed.
 */
#include "cad/import_containment.h"
#include "cad/import_outline_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pens are numbered from 1 in list order, so after a contour has been reordered the pen still
// tells which input point each corner came from.
std::vector<ImportContourPoint> Outline(std::initializer_list<Point2F> points)
{
    std::vector<ImportContourPoint> out;
    int pen = 1;
    for (const Point2F& p : points)
        out.push_back({p.x, p.y, 0, float(pen++)});
    return out;
}

// Drops the pen and the third value, leaving position and order for the comparison.
std::vector<Point2F> Points(const std::vector<ImportContourPoint>& outline)
{
    std::vector<Point2F> out;
    for (const ImportContourPoint& p : outline)
        out.push_back({p.X, p.Y});
    return out;
}

// The contour count is 1 even for an empty load-bearing outline, which lets a test cover a layer
// that claims a contour but has no points.
ImportModel TwoLayers(std::vector<std::vector<ImportContourPoint>> parts, std::vector<ImportContourPoint> bearing)
{
    ImportModel m;
    m.Parts.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
        m.Parts[i].Contour = std::move(parts[i]);
    m.Bearing.Contour = std::move(bearing);
    m.Bearing.ContourCount = 1;
    return m;
}

// A gable panel: eaves at 300, ridge at 400 over 1000 cm; the roof edges
// rise with slope 0.2, close to the first ray of a fixed-angle ray test.
const auto kGable = Outline({{0, 0}, {1000, 0}, {1000, 300}, {500, 400}, {0, 300}});

TEST(ImportContainment, Cases)
{
    struct Case {
        std::string name;
        std::vector<ImportContourPoint> outline;
        Point2F p;
        bool inside;
    };
    const auto square = Outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    // The boundary counts as inside. For the gable, the roof at x 100 is at 300 + 0.2 x 100 = 320,
    // so y 310 is inside and 330 outside; at x 900 it is 320 again, so 325 is outside although it
    // is below the ridge.
    const Case cases[] = {
        {"centre of a square", square, {50, 50}, true},
        {"on an edge", square, {100, 40}, true},
        {"on a corner", square, {0, 0}, true},
        {"beside the square", square, {101, 50}, false},
        {"level with the top, outside", square, {150, 100}, false},
        {"gable, just under the flat roof edge", kGable, {100, 310}, true},
        {"gable, just over it", kGable, {100, 330}, false},
        {"gable, under the ridge", kGable, {500, 399}, true},
        {"gable, beside the ridge above the eaves", kGable, {900, 325}, false},
        {"no points", {}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsPointInImportContour(c.outline, c.p), c.inside);
    }
}

TEST(ImportContainment, PartsAndLayerOutOfRange)
{
    // A part index below 0 or past the last part yields false, the same answer as for a point
    // outside.
    const ImportModel m = TwoLayers({kGable}, {});
    EXPECT_TRUE(IsPointInFacingPart(m, 0, {100, 310}));
    EXPECT_FALSE(IsPointInFacingPart(m, 1, {100, 310}));
    EXPECT_FALSE(IsPointInFacingPart(m, -1, {100, 310}));
    EXPECT_FALSE(IsPointInBearingContour(m, {100, 310}));  // no load-bearing points
}

TEST(NormalizeFacingContour, RectangleCounterClockwiseFromTopRight)
{
    ImportModel m = TwoLayers({Outline({{200, 100}, {10, 100}, {10, 20}, {200, 20}})}, {});
    NormalizeFacingContour(m, 0);
    const ImportPart& p = m.Parts[0];
    // Bottom left first, then clockwise; every point keeps its pen.
    EXPECT_EQ(Points(p.Contour), (std::vector<Point2F>{{10, 20}, {10, 100}, {200, 100}, {200, 20}}));
    // The corner (10, 20) was the third point given and (10, 100) the second, so pens 3 and 2 must
    // move with them when the direction is reversed.
    EXPECT_EQ(p.Contour[0].Pen, 3);
    EXPECT_EQ(p.Contour[1].Pen, 2);
    EXPECT_EQ((std::vector<float>{p.MinX, p.MinY, p.MaxX, p.MaxY}), (std::vector<float>{10, 20, 200, 100}));
    // Two corners of a rectangle share each extreme. Left and right resolve to the lower corner,
    // bottom and top to the one further left.
    const ImportExtremePoints& e = p.AnchorPoints;
    EXPECT_EQ((std::vector<float>{e.LeftX, e.LeftY, e.BottomX, e.BottomY}), (std::vector<float>{10, 20, 10, 20}));
    EXPECT_EQ((std::vector<float>{e.RightX, e.RightY, e.TopX, e.TopY}), (std::vector<float>{200, 20, 10, 100}));
}

TEST(NormalizeFacingContour, LowestTopAboveTheLeastY)
{
    // Where the upper anchors are placed from: the lowest point of the top
    // edge, measured from the part's least y.
    struct Case {
        const char* name;
        std::vector<ImportContourPoint> outline;
        float top;
    };
    // In the rectangle the top is -200 - (-500) = 300. In the stepped outline the lower tread at y
    // 200 counts, not the upper one at 320, and the least y is 20, which gives 180.
    const Case cases[] = {
        {"rectangle at negative y", Outline({{-1000, -500}, {-700, -500}, {-700, -200}, {-1000, -200}}), 300},
        {"gable, eaves 300 and 250, ridge 400", Outline({{0, 0}, {1000, 0}, {1000, 250}, {500, 400}, {0, 300}}), 250},
        {"step down to the right, 300 then 180",
         Outline({{0, 20}, {400, 20}, {400, 200}, {250, 200}, {250, 320}, {0, 320}}), 180},
        {"sloped bottom edge: the top stays level", Outline({{0, 0}, {300, 60}, {300, 300}, {0, 300}}), 300},
    };
    for (const Case& c : cases) {
        ImportModel m = TwoLayers({c.outline}, {});
        NormalizeFacingContour(m, 0);
        EXPECT_FLOAT_EQ(m.Parts[0].TopHeight, c.top) << c.name;
    }
}

TEST(NormalizeContours, NegativeCoordinatesAndNearlyLevelCorners)
{
    // At negative coordinates the extent is the outline's own, not one
    // clamped at a small constant. Corners within 0.001 count as level:
    // the last of them wins the start.
    ImportModel m = TwoLayers({}, Outline({{-50, -30.0005f}, {-10, -30}, {-10, -5}, {-50, -5}}));
    NormalizeBearingContour(m);
    EXPECT_EQ((std::vector<float>{m.Bearing.MinX, m.Bearing.MinY, m.Bearing.MaxX, m.Bearing.MaxY}),
              (std::vector<float>{-50, -30.0005f, -10, -5}));
    EXPECT_EQ(Points(m.Bearing.Contour)[0], (Point2F{-50, -30.0005f}));

    m.Intersections.resize(1);
    m.Intersections[0].Points = {{5, 5}, {5, 0}, {0, 0.0005f}, {0, 5}};
    NormalizeIntersectionContour(m, 0);
    // An overlap contour comes out counter-clockwise, the opposite direction to the facing contour
    // above. (0, 0.0005) is the start although (5, 0) is lower by 0.0005, because that difference
    // is within the tolerance.
    EXPECT_EQ(m.Intersections[0].Points, (std::vector<Point2F>{{0, 0.0005f}, {5, 0}, {5, 5}, {0, 5}}));
    NormalizeIntersectionContour(m, 3);  // no such contour: nothing happens
}

// Orders by x and then y and keeps duplicates, so a repeated first point still counts in the
// comparison.
std::vector<Point2F> Sorted(std::vector<Point2F> v)
{
    std::sort(v.begin(), v.end(), [](Point2F a, Point2F b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return v;
}

TEST(ComputeIntersectionContours, Fixtures)
{
    const auto rect = [](float x0, float y0, float x1, float y1) {
        return Outline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    };
    struct Case {
        std::string name;
        std::vector<std::vector<ImportContourPoint>> parts;
        std::vector<ImportContourPoint> bearing;
        // One entry for each part, empty where the part does not meet the layer, so an index stays
        // the part's number.
        std::vector<std::vector<Point2F>> contours;  // corners of each part's contour, in any order
    };
    // For the gable, the left roof edge y = 300 + 0.2x is at 320 where the layer begins at x 100
    // and reaches the layer's top of 350 at x 250; the right side mirrors this at 900 and 750. The
    // layer reaches down to -50, so the lower corners lie on the part's own bottom edge at y 0. In
    // the L-shaped cases the inner corner (40, 40) lies within the layer and must appear,
    // whichever way the outlines are listed.
    const Case cases[] = {
        {"identical outlines, facing list from another corner",
         {Outline({{100, 0}, {100, 50}, {0, 50}, {0, 0}})},
         rect(0, 0, 100, 50),
         {{{100, 0}, {100, 50}, {0, 50}, {0, 0}}}},
        {"facing wholly inside",
         {rect(10, 10, 90, 40)},
         rect(0, 0, 100, 50),
         {{{10, 10}, {10, 40}, {90, 10}, {90, 40}}}},
        {"load-bearing wholly inside: its outline, first point repeated",
         {rect(0, 0, 100, 50)},
         rect(10, 10, 90, 40),
         {{{10, 10}, {10, 10}, {10, 40}, {90, 10}, {90, 40}}}},
        {"second part beside the layer, third still computed",
         {rect(0, 0, 40, 50), rect(200, 0, 240, 50), rect(60, 0, 100, 50)},
         rect(0, 0, 100, 50),
         {{{0, 0}, {0, 50}, {40, 0}, {40, 50}}, {}, {{60, 0}, {60, 50}, {100, 0}, {100, 50}}}},
        {"L-shaped overlap",
         {Outline({{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}})},
         rect(20, 20, 120, 120),
         {{{20, 20}, {20, 100}, {40, 40}, {40, 100}, {100, 20}, {100, 40}}}},
        {"L-shaped overlap, both outlines listed the other way round",
         {Outline({{0, 100}, {40, 100}, {40, 40}, {100, 40}, {100, 0}, {0, 0}})},
         Outline({{20, 120}, {120, 120}, {120, 20}, {20, 20}}),
         {{{20, 20}, {20, 100}, {40, 40}, {40, 100}, {100, 20}, {100, 40}}}},
        {"gable facing part overhanging a flat-topped layer",
         {Outline({{0, 0}, {1000, 0}, {1000, 300}, {500, 400}, {0, 300}})},
         rect(100, -50, 900, 350),
         {{{100, 0}, {100, 320}, {250, 350}, {750, 350}, {900, 320}, {900, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportModel m = TwoLayers(c.parts, c.bearing);
        ComputeIntersectionContours(m);
        // The call itself has to create the entries, since TwoLayers leaves the list empty; the
        // loop below indexes it by part.
        ASSERT_EQ(m.Intersections.size(), c.parts.size());
        for (size_t p = 0; p < c.parts.size(); ++p)
            EXPECT_EQ(Sorted(m.Intersections[p].Points), Sorted(c.contours[p])) << "part " << p;
    }
}

TEST(ComputeIntersectionContours, IdenticalOutlinesKeepTheFacingOrder)
{
    // Both lists run in the same direction but start at different corners, so the order of the
    // result shows which outline was taken over.
    ImportModel m =
        TwoLayers({Outline({{100, 0}, {100, 50}, {0, 50}, {0, 0}})}, Outline({{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
    ComputeIntersectionContours(m);
    EXPECT_EQ(m.Intersections[0].Points, Points(m.Parts[0].Contour));
}

TEST(MatchIntersectionContours, ContoursInReversedOrder)
{
    ImportModel m = TwoLayers(
        {Outline({{0, 0}, {40, 0}, {40, 50}, {0, 50}}), Outline({{60, 0}, {100, 0}, {100, 50}, {60, 50}})}, {});
    // Contour 0 lies in part 1 and contour 1 in part 0. Their differing sizes, five points and
    // four, identify them after the exchange, and the extent and openings must move along with the
    // points.
    m.Intersections.resize(2);
    m.Intersections[0].Points = {{70, 10}, {90, 10}, {90, 40}, {80, 45}, {70, 40}};
    m.Intersections[0].MinX = 70;
    m.Intersections[0].Openings = {{{75, 20}, {85, 20}, {85, 30}}};
    m.Intersections[1].Points = {{10, 10}, {30, 10}, {30, 40}, {10, 40}};
    m.Intersections[1].MinX = 10;
    MatchIntersectionContours(m);
    EXPECT_EQ(m.Intersections[0].Points.size(), 4u);
    EXPECT_EQ(m.Intersections[0].MinX, 10);
    EXPECT_TRUE(m.Intersections[0].Openings.empty());
    EXPECT_EQ(m.Intersections[1].Points.size(), 5u);
    EXPECT_EQ(m.Intersections[1].MinX, 70);
    EXPECT_EQ(m.Intersections[1].Openings.size(), 1u);
}

}  // namespace
