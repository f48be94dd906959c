/*
 * Checks the helpers around the geometry fields: default positions for new openings, the values
 * and text the fields show, their colour and width, and whether dimensions are visible. The layout
 * helpers write into the input and read derived outline values, which these tests fill in by hand.
 * Displayed values are produced from the stored cm on request, so changing the unit changes the
 * text and leaves the state alone.
 */
#include "base/number_format.h"
#include "input/geometry_edits.h"
#include "model/design_state.h"
#include "model/length_units.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A panel of 600 x 300 whose facing layer's left end stands 300 high.
std::unique_ptr<DesignState> PanelSixHundredByThreeHundred()
{
    auto s = std::make_unique<DesignState>();
    s->Input.PanelLength = 600;
    s->Input.HeightLeft = 300;
    s->Input.HeightRight = 300;
    s->Input.VsOffsetBottomLeft = 0;
    // No design calculation runs here, so the derived length and outline height must be set to
    // match the input above.
    s->Derived.TotalLength = 600;
    s->Derived.TsOutlineKeys[6] = 300;
    return s;
}

QString ShownValue(const PositionInput& input, const std::vector<EditValue>& values, int edit)
{
    for (const EditValue& v : values)
        if (FieldNumber(v.Edit) == edit)
            return FormatEditValue(input, v);
    return QStringLiteral("<none>");
}

}  // namespace

TEST(GeometryEdits, NewOpeningsOfEachKind)
{
    auto s = PanelSixHundredByThreeHundred();
    // The count must be set before the layout call, which fills that many entries, numbered from
    // 1. The first opening spans 37 to 112 and the second starts at 187, a gap of 75, equal to
    // their length.
    s->Input.RectOpeningCount = 2;
    LayoutNewRectOpenings(s->Input, s->Derived, OpeningLayer::FacingOnly);
    const auto& r = s->Input.RectOpenings;
    EXPECT_EQ(r[1].Length, 75);
    EXPECT_EQ(r[1].X, 37);
    EXPECT_EQ(r[2].X, 187);
    EXPECT_EQ(r[1].Y, 100);
    EXPECT_EQ(r[2].Height, 100);
    EXPECT_EQ(r[2].Layer, OpeningLayer::FacingOnly);

    s->Input.RoundOpeningCount = 2;
    LayoutNewRoundOpenings(s->Input, s->Derived, OpeningLayer::Both);
    const auto& c = s->Input.RoundOpenings;
    EXPECT_EQ(c[1].Diameter, 100);
    EXPECT_EQ(c[1].X, 100);
    EXPECT_EQ(c[2].X, 300);
    EXPECT_EQ(c[2].Y, 150);
    EXPECT_EQ(c[2].EndAngle, 360);
    EXPECT_EQ(c[2].FullCircle, 1);

    // Vertices are relative to the reference point: vertex 6 has y 0 although the opening stands
    // at Y 100. Vertices 2 and 3, at heights 80 and 100, form the bevelled upper left corner.
    s->Input.PolyOpeningCount = 2;
    LayoutNewPolygonOpenings(s->Input, s->Derived, OpeningLayer::BearingOnly);
    const auto& p = s->Input.PolyOpenings;
    EXPECT_EQ(p[1].X, 50);
    EXPECT_EQ(p[2].X, 250);
    EXPECT_EQ(p[1].Y, 100);
    ASSERT_EQ(p[1].VertexCount, 6);
    EXPECT_EQ(p[1].VertexY[2], 80);
    EXPECT_EQ(p[1].VertexY[3], 100);
    EXPECT_EQ(p[1].VertexX[3], 25);
    EXPECT_EQ(p[1].VertexX[6], 100);
    EXPECT_EQ(p[1].VertexY[6], 0);
}

TEST(GeometryEdits, ValuesInTheDisplayUnit)
{
    auto s = PanelSixHundredByThreeHundred();
    // These tests have no fixture, so the separator is set here and handed back once the formatted
    // texts have been compared.
    SetDecimalSeparator(QLatin1Char('.'));
    ChangeLengthUnit(s->Input, 2);
    const auto panel = PanelEditValues(s->Input);
    ASSERT_EQ(panel.size(), 26u);
    EXPECT_EQ(ShownValue(s->Input, panel, 3), "600.00");
    EXPECT_EQ(ShownValue(s->Input, panel, 1), "300.00");

    ChangeLengthUnit(s->Input, 1);  // mm: one decimal, the stored cm stay
    EXPECT_EQ(ShownValue(s->Input, PanelEditValues(s->Input), 3), "6000.0");
    EXPECT_EQ(s->Input.PanelLength, 600);
    SetDecimalSeparator(QChar());

    // A kind without openings keeps its fields; one opening writes all ten.
    EXPECT_TRUE(OpeningEditValues(s->Input).empty());
    // One round opening is enough to get values for fields 71 to 100, which is 30 fields, or three
    // for each of ten openings.
    s->Input.RoundOpeningCount = 1;
    const auto openings = OpeningEditValues(s->Input);
    ASSERT_EQ(openings.size(), 30u);
    EXPECT_EQ(FieldNumber(openings.front().Edit), 71);
    EXPECT_EQ(FieldNumber(openings.back().Edit), 100);
}

TEST(GeometryEdits, ColoursAndWidths)
{
    EXPECT_EQ(GeometryEditColour(FieldOfNumber(3)), EditColourRole::BearingLayer);
    EXPECT_EQ(GeometryEditColour(FieldOfNumber(8)), EditColourRole::BearingLayer);
    EXPECT_EQ(GeometryEditColour(FieldOfNumber(5)), EditColourRole::FacingLayer);
    EXPECT_EQ(GeometryEditColour(FieldOfNumber(26)), EditColourRole::FacingLayer);
    EXPECT_EQ(GeometryEditColour(FieldOfNumber(28)), EditColourRole::Opening);
    for (int narrow : {4, 5, 6, 7, 9, 11, 26, 30, 31, 34, 67, 73, 76, 100})
        EXPECT_TRUE(IsNarrowGeometryEdit(FieldOfNumber(narrow))) << narrow;
    for (int wide : {1, 2, 3, 8, 10, 28, 29, 32, 33, 71, 72, 74, 101, 120})
        EXPECT_FALSE(IsNarrowGeometryEdit(FieldOfNumber(wide))) << wide;
    // The field numbers have gaps: 27 and 68 belong to no geometry field, although higher numbers
    // such as 120 do.
    EXPECT_FALSE(IsGeometryEdit(FieldOfNumber(27)));
    EXPECT_FALSE(IsGeometryEdit(FieldOfNumber(68)));
    EXPECT_TRUE(IsGeometryEdit(FieldOfNumber(120)));
}

TEST(GeometryEdits, DimensionVisibility)
{
    auto s = std::make_unique<DesignState>();
    auto& o = s->Input;
    // Opening 1 takes part in the dimension display and opening 2 does not. The marks of opening 2
    // start at 1 so that an unwanted reset would be seen.
    o.RectOpenings[1].ShowDims = 1.0f;
    o.RectOpenings[2].ShowDims = 0.0f;
    s->View.RectOpeningMarks[2] = {1, 1, 1, 1};
    s->View.ShowDimensionEdits = 0;
    SetAllDimensionVisibility(s->View, o);
    for (int v : s->View.DimensionEditVisible)
        EXPECT_EQ(v, 0);
    EXPECT_EQ(s->View.RectOpeningMarks[1], (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(s->View.RectOpeningMarks[2], (std::array<float, 4>{1, 1, 1, 1}));  // not taking part

    // Openings count from 1, so number 0 is turned down. Number 4 is accepted and its marks take
    // the switch's state, 0.
    o.RoundDimsOn = 0;
    EXPECT_FALSE(ShowRoundOpeningDims(o, s->View, 0));
    EXPECT_TRUE(ShowRoundOpeningDims(o, s->View, 4));
    EXPECT_EQ(s->View.RoundOpeningMarks[4], (std::array<float, 3>{0, 0, 0}));
}
