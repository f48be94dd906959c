#include "cad/import_model.h"
#include "frame/design_state.h"
#include "input/geometry_pass.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ImportModel, InsertionPointIsTheLowestOfTheLeftmost)
{
    auto m = std::make_unique<ImportModel>();
    m->ImportFacingContours[0] = {{5, 5, 0, 0}, {0, 7, 0, 0}, {0, 2, 0, 0}, {3, -1, 0, 0}, {0, 2, 0, 0}};
    const ImportInsertionPoint p = ComputeMainInsertionPoint(*m, 1);
    EXPECT_EQ(p.X, 0.0f);
    EXPECT_EQ(p.Y, 2.0f);
    EXPECT_EQ(ComputeMainInsertionPoint(*m, 0).X, 1e11f);  // no parts, no points
}

TEST(ImportModel, ExtentOfNegativeOverallViewKeepsTheStartMaxima)
{
    auto m = std::make_unique<ImportModel>();
    m->ImportOverallView.Lines = {{1, -5, -2, -3, -1}};
    const ImportExtentValues e = ExtentFromOverallView(*m);
    EXPECT_EQ(e.MinX, -5.0f);
    EXPECT_EQ(e.MinY, -3.0f);
    EXPECT_EQ(e.MaxX, 0.000001f);
    EXPECT_EQ(e.MaxY, 0.000001f);
}

TEST(ImportModel, HandEnteredPanelIsPartZero)
{
    auto s = std::make_unique<DesignState>();
    s->RectOpeningCount = 3;
    for (int i = 1; i <= 3; ++i) {
        s->RectOpenings[size_t(i)].X = 50.0f + 150 * (i - 1);
        s->RectOpenings[size_t(i)].Y = 100;
        s->RectOpenings[size_t(i)].Length = 100;
        s->RectOpenings[size_t(i)].Height = 100;
    }
    RebuildDerivedGeometry(*s);
    EXPECT_EQ(s->ImportPartPointCount[0], 4);  // no ridge
    EXPECT_EQ(s->ImportPartValues.Thickness[0], s->VsThickness);
    ASSERT_EQ(s->ImportFacingOpenings.Count[0], 3);
    EXPECT_EQ(s->ImportFacingOpenings.Source[2], 103);
    // The four corners of the six-point outline: the doubled upper-left
    // corner and the closing point are left out.
    EXPECT_EQ(s->ImportFacingOpenings.PointCount[0][0], 4);
    // Stored against the order of the outline: lower-right corner first.
    EXPECT_EQ(s->ImportFacingOpenings.Points[0][0][0].X, 150.0f);
    EXPECT_EQ(s->ImportFacingOpenings.Points[0][0][0].Y, 100.0f);
    EXPECT_EQ(s->ImportExtent.MaxX, 600.0f);

    // Deleting the last opening empties the model's opening list.
    s->RectOpeningCount = 0;
    RebuildDerivedGeometry(*s);
    EXPECT_EQ(s->ImportFacingOpenings.Count[0], 0);
    EXPECT_TRUE(s->ImportFacingOpenings.Points[0][0].empty());
}

TEST(ImportModel, OpeningContoursAreCappedNotOverflowed)
{
    auto m = std::make_unique<ImportModel>();
    std::vector<std::vector<ImportContourPoint>> contours(60, std::vector<ImportContourPoint>(45));
    SetPartOpenings(*m, 0, contours, {});
    EXPECT_EQ(m->ImportFacingOpenings.Count[0], kImportMaxPartItems);
    EXPECT_EQ(m->ImportFacingOpenings.PointCount[0][0], kImportMaxContourPoints);
    SetPartOpenings(*m, 9, contours, {});  // no such part: ignored
}

}  // namespace
