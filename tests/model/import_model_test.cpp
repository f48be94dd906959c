#include "design/geometry_pass.h"
#include "model/design_state.h"
#include "model/import_model.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ImportModel, InsertionPointIsTheLowestOfTheLeftmost)
{
    ImportModel m;
    m.Parts[0].Contour = {{5, 5, 0, 0}, {0, 7, 0, 0}, {0, 2, 0, 0}, {3, -1, 0, 0}, {0, 2, 0, 0}};
    const Point2F p = ComputeMainInsertionPoint(m);
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.y, 2.0f);
    // No points, and no parts: no insertion point.
    m.Parts[0].Contour.clear();
    EXPECT_EQ(ComputeMainInsertionPoint(m).x, 1e11f);
    m.Parts.clear();
    EXPECT_EQ(ComputeMainInsertionPoint(m).x, 1e11f);
}

TEST(ImportModel, ExtentOfNegativeOverallViewIsTheTrueOne)
{
    ImportModel m;
    m.OverallView = {{1, -5, -2, -3, -1}};
    const ImportExtentValues e = ExtentFromOverallView(m);
    EXPECT_EQ(e.MinX, -5.0f);
    EXPECT_EQ(e.MinY, -3.0f);
    EXPECT_EQ(e.MaxX, -2.0f);
    EXPECT_EQ(e.MaxY, -1.0f);
    EXPECT_EQ(ExtentFromOverallView(ImportModel{}).MaxX, 0.0f);
}

TEST(ImportModel, HandEnteredPanelIsPartZero)
{
    auto s = std::make_unique<DesignState>();
    s->Input.RectOpeningCount = 3;
    for (int i = 1; i <= 3; ++i) {
        s->Input.RectOpenings[size_t(i)].X = 50.0f + 150 * (i - 1);
        s->Input.RectOpenings[size_t(i)].Y = 100;
        s->Input.RectOpenings[size_t(i)].Length = 100;
        s->Input.RectOpenings[size_t(i)].Height = 100;
    }
    RebuildDerivedGeometry(*s);
    const ImportPart& part = s->Derived.Import.Parts[0];
    EXPECT_EQ(part.Contour.size(), 4u);  // no ridge
    EXPECT_EQ(part.Thickness, s->Input.VsThickness);
    ASSERT_EQ(part.Openings.size(), 3u);
    EXPECT_EQ(part.Openings[2].Source, 103);
    // The four corners of the six-point outline: the doubled upper-left
    // corner and the closing point are left out.
    ASSERT_EQ(part.Openings[0].Points.size(), 4u);
    // Stored against the order of the outline: lower-right corner first.
    EXPECT_EQ(part.Openings[0].Points[0].X, 150.0f);
    EXPECT_EQ(part.Openings[0].Points[0].Y, 100.0f);
    EXPECT_EQ(s->Derived.Import.Extent.MaxX, 600.0f);

    // Deleting the last opening empties the model's opening list.
    s->Input.RectOpeningCount = 0;
    RebuildDerivedGeometry(*s);
    EXPECT_TRUE(s->Derived.Import.Parts[0].Openings.empty());
}

TEST(ImportModel, OpeningContoursAreCappedNotOverflowed)
{
    ImportModel m;
    const std::vector<std::vector<ImportContourPoint>> contours(60, std::vector<ImportContourPoint>(45));
    SetPartOpenings(m, 0, contours, {});
    ASSERT_EQ(m.Parts[0].Openings.size(), size_t(kImportMaxPartItems));
    EXPECT_EQ(m.Parts[0].Openings[0].Points.size(), size_t(kImportMaxContourPoints));

    // No such part: ignored, the model keeps its one part as it was.
    SetPartOpenings(m, 9, contours, {});
    ASSERT_EQ(m.Parts.size(), 1u);
    EXPECT_EQ(m.Parts[0].Openings.size(), size_t(kImportMaxPartItems));
}

}  // namespace
