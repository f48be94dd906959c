/*
 * Runs the geometry pass on whole panels and compares the derived outlines, edge lengths and
 * opening lists with hand calculations. The table-driven test reads a panel from text, rebuilds
 * the geometry and then looks results up by field name. The other test fills the input directly
 * and also collects the openings the pass removes. In both, input must be complete before
 * RebuildDerivedGeometry, because the checked values are its results.
 */
#include "design/geometry_pass.h"
#include "model/design_state.h"
#include "model/field_values.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The name is a field path with its indices, resolved by FieldText, so a new check needs only
// another table row.
struct Expected {
    const char* name;
    double value;
};

// One panel with the results to check on it; `what` is printed on failure and names the geometric
// situation.
struct Case {
    const char* what;
    const char* panel;  // name=value lines; lengths in cm
    std::vector<Expected> expected;
};

// Going through text lets one helper read integer flags and float lengths alike.
double Value(const DesignState& s, const char* name)
{
    return FieldText(s, QString::fromLatin1(name)).toDouble();
}

// Panels on which the outlines of both layers once went wrong where a
// rectangular opening is cut at two edges of a layer, checked against the
// geometry worked out by hand (lengths of the drawn sides, corners of the
// outline and of the strengthenings).
TEST(GeometryPass, OpeningsCutAtTwoEdges)
{
    // In the first case the top falls 100 over 600, or 1/6, and reaches the opening's top, 150 +
    // 60 = 210, at x = 540. The opening runs past the right edge at 600, so 60 of horizontal
    // length is lost from the roof: 608.28 - 60.83 = 547.45. The other cut cases subtract the
    // covered part of the sloping edge in the same way.
    const Case cases[] = {
        {"cut at the right side and under a top falling to the right: the opening's top side keeps its reveal "
         "and the roof from the left corner down to it is drawn, 608.28 - 60 x sqrt(1 + 1/36)",
         "PanelLength=600\nHeightLeft=300\nHeightRight=200\nVsThickness=8\nRectOpeningCount=1\n"
         "RectOpenings[1].X=450\nRectOpenings[1].Y=150\nRectOpenings[1].Length=200\nRectOpenings[1].Height=60\n",
         {{"EdgeLengthSums[1]", 547.4486},
          {"RectOpeningPointFlags[1].Vs[2]", 8},
          {"LayerOutlines.Vs.X[3]", 540},
          {"LayerOutlines.Vs.Y[3]", 210},
          {"LayerOutlines.Vs.PenFlag[4]", -1},
          {"LayerOutlines.Vs.Y[4]", 200},
          {"LayerOutlines.Ts.X[3]", 540},
          {"LayerOutlines.Ts.Y[3]", 210}}},
        {"cut at the right side and above a bottom rising to the right: the bottom runs to the opening, "
         "601.33 - 60 x sqrt(1 + 1/225)",
         "PanelLength=600\nHeightLeft=300\nHeightRight=300\nVsOffsetBottomLeft=40\nRectOpeningCount=1\n"
         "RectOpenings[1].X=500\nRectOpenings[1].Y=36\nRectOpenings[1].Length=150\nRectOpenings[1].Height=50\n",
         {{"EdgeLengthSums[0]", 541.1986}, {"LayerOutlines.Vs.X[9]", 540}, {"LayerOutlines.Vs.Y[9]", 36}}},
        {"cut at the left side and above a bottom rising to the right: the bottom edge up to the opening is "
         "drawn, 601.33 - 35 x sqrt(1 + 1/225)",
         "PanelLength=600\nHeightLeft=300\nHeightRight=300\nVsOffsetBottomLeft=40\nRectOpeningCount=1\n"
         "RectOpenings[1].X=-20\nRectOpenings[1].Y=3\nRectOpenings[1].Length=100\nRectOpenings[1].Height=50\n",
         {{"EdgeLengthSums[0]", 566.2542},
          {"LayerOutlines.Vs.X[8]", 0},
          {"LayerOutlines.Vs.Y[8]", 0},
          {"LayerOutlines.Vs.X[9]", 45},
          {"LayerOutlines.Vs.Y[9]", 3}}},
        {"cut under a top falling to the right and above a bottom rising to the right: the opening's top side "
         "stays a side of the opening, 608.28 - 90 x sqrt(1 + 1/36) and 600.75 - 150 x sqrt(1 + 1/400)",
         "PanelLength=600\nHeightLeft=300\nHeightRight=200\nVsOffsetBottomRight=-30\nRectOpeningCount=1\n"
         "RectOpenings[1].X=300\nRectOpenings[1].Y=-20\nRectOpenings[1].Length=150\nRectOpenings[1].Height=260\n",
         {{"EdgeLengthSums[1]", 517.0348}, {"EdgeLengthSums[0]", 450.5621}, {"RectOpeningPointFlags[1].Vs[2]", 8}}},
        {"an opening above the end of the left corner return: the return's inner top follows the rising top, "
         "300 - 20 x sqrt(1 + 1/36) + 7/6",
         "PanelLength=600\nHeightLeft=300\nHeightRight=400\nVsThickness=8\nCornerReturnLeft=1\n"
         "CornerReturnLeftWidth=29\nCornerReturnLeftDepth=7\nBottomDetailA=30\nBottomDetailB=20\n"
         "RectOpeningCount=1\nRectOpenings[1].X=-10\nRectOpenings[1].Y=290\nRectOpenings[1].Length=50\n"
         "RectOpenings[1].Height=30\n",
         {{"StrengtheningY[1][2]", 279.7241}, {"StrengtheningY[1][3]", 280.8908}, {"StrengtheningX[1][3]", 7}}},
    };
    for (const Case& c : cases) {
        // A fresh state for each case keeps openings and offsets of one panel from reaching the
        // next.
        auto s = std::make_unique<DesignState>();
        const auto read = ReadFieldLines(*s, QString::fromLatin1(c.panel), QString::fromLatin1(c.what));
        // ASSERT ends the whole test, remaining cases included, when a panel cannot be read; the
        // EXPECT below lets the other values still be checked.
        ASSERT_TRUE(read.has_value()) << read.error().ToString().toStdString();
        RebuildDerivedGeometry(*s);
        for (const Expected& e : c.expected)
            EXPECT_NEAR(Value(*s, e.name), e.value, 1e-3) << c.what << ": " << e.name;
    }
}

}  // namespace

TEST(GeometryPass, OpeningsLeftOutsideBothLayersAreNamedByTheirNumberBefore)
{
    // The panel shrinks to 140 cm: of three windows the second (at x = 200)
    // and the round one beyond it lie in neither layer.
    auto s = std::make_unique<DesignState>();
    // Openings are numbered from 1, so the array index equals the number reported in
    // DroppedOpenings.
    s->Input.RectOpeningCount = 3;
    // Spans x = 20 to 70 and stays within the 140 cm panel, as does the third, from 80 to 110.
    s->Input.RectOpenings[1] = RectOpening{20, 100, 50, 50};
    s->Input.RectOpenings[2] = RectOpening{200, 100, 120, 100};
    s->Input.RectOpenings[3] = RectOpening{80, 20, 30, 30};
    s->Input.RoundOpeningCount = 1;
    // With a diameter of 40 the circle begins at x = 380, well beyond the new right edge.
    s->Input.RoundOpenings[1].X = 400;
    s->Input.RoundOpenings[1].Y = 150;
    s->Input.RoundOpenings[1].Diameter = 40;
    s->Input.RoundOpenings[1].EndAngle = 360;
    s->Input.PanelLength = 140;
    DroppedOpenings dropped;
    RebuildDerivedGeometry(*s, &dropped);
    // The second window keeps number 2 here although that slot holds the former third window after
    // the pass. Rectangular openings are listed before round ones.
    EXPECT_EQ(dropped, (DroppedOpenings{{DroppedOpening::Kind::Rectangular, 2}, {DroppedOpening::Kind::Round, 1}}));
    ASSERT_EQ(s->Input.RectOpeningCount, 2);
    EXPECT_FLOAT_EQ(s->Input.RectOpenings[2].X, 80);  // the third moved down
    EXPECT_EQ(s->Input.RoundOpeningCount, 0);

    // A second pass drops nothing more.
    dropped.clear();
    // The list is emptied first so that it shows this pass alone. The remaining openings all lie
    // on the panel, so a repeated rebuild must leave them in place.
    RebuildDerivedGeometry(*s, &dropped);
    EXPECT_TRUE(dropped.empty());
}
