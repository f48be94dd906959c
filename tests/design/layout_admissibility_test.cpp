#include "base/message_texts.h"
#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "design/geometry_pass.h"
#include "design/hand_edit_checks.h"
#include "design/layout_admissibility.h"
#include "model/design_state.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A KRT panel 220 x 400 cm at 3 cm of insulation with pins as torsion
// anchor, designed: the load-bearing pair 46 cm from the fixed point, 6 mm
// pins; the torsion anchor (WY2) 258 cm above the pair, where the placement
// put it with the limit of the 4 mm pins it starts with (258 cm at class
// 3), which the 6 mm pins' 273 cm admit, so that place stands.
std::unique_ptr<DesignState> KrtWithTorsionPins()
{
    auto s = StartedState();
    s->View.LanguageFlag = 1;
    s->Input.AnchorSystem = AnchorSystemCode::Krt;
    s->Input.TorsionAnchorMode = 2;
    s->Input.PanelLength = 220;
    s->Input.HeightLeft = 400;
    s->Input.HeightRight = 400;
    s->Input.InsulationThickness = 3;
    RebuildDerivedGeometry(*s);
    RecordingPrompts prompts;
    CalculatePosition(*s, ShippedContext(), prompts);
    return s;
}

}  // namespace

// The load-bearing rows of a KRT panel take the KRT table (type 1 at class
// 3: 46 cm, so 46 cm is within it); the torsion row is the pins', whose
// table admits 273 cm for 6 mm pins at class 3 (the KRT table's type 1
// reaches only 198 cm at class 3 + 4). The designed panel is admissible,
// and saved.
TEST(HandEditSpacing, TheTorsionRowOfPinsIsMeasuredAgainstThePinsLimit)
{
    auto s = KrtWithTorsionPins();
    ASSERT_TRUE(DesignFinished(*s));
    ASSERT_EQ(s->Results.KrtType, 1);
    ASSERT_EQ(s->Input.DlxDiameterIndex, 3);
    ASSERT_FLOAT_EQ(s->Results.AnchorMaxDistanceBearing, 46);
    ASSERT_FLOAT_EQ(s->Results.AnchorMaxDistanceTorsion, 258);
    SpacingVerdict v = CheckSpacingAsPlaced(*s, ShippedContext());
    EXPECT_EQ(v.Step, 0);
    EXPECT_TRUE(v.Admissible);
    EXPECT_TRUE(HandEditNotes(*s, ShippedContext(), nullptr).empty());
    EXPECT_TRUE(LayoutAdmissible(*s, ShippedContext()));

    // WY2 moved 24.5 cm up: 282.5 cm is past the 273 cm of class 3 and
    // within the 436 cm of class 4: one class higher, named with the pins'
    // limit.
    s->Results.FlatAnchor2XY[1] += 24.5f;
    v = CheckSpacingAsPlaced(*s, ShippedContext());
    EXPECT_EQ(v.Step, 1);
    EXPECT_TRUE(v.Admissible);
    EXPECT_FLOAT_EQ(v.Distance, 282.5f);
    EXPECT_FLOAT_EQ(v.Limit, 273);
    const std::vector<QString> notes = HandEditNotes(*s, ShippedContext(), nullptr);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], Message(MessageText::SpacingStep, 1)
                            .arg(FormatFixed(282.5, 15, 1), FormatFixed(273.0, 15, 1), QStringLiteral("1")));
    EXPECT_TRUE(LayoutAdmissible(*s, ShippedContext()));
}

// A load-bearing anchor of the same panel moved to 100 cm from WY2, with at
// most one class of step admitted: the KRT table's type 1 covers 100 cm
// only from class 5 (46, 74, 109 cm at classes 3, 4, 5), two classes up, so
// the layout is not admissible, not saved, and the strip says what to
// change.
TEST(HandEditSpacing, ASpacingBeyondTheAdmittedClassesIsNotAdmissible)
{
    auto s = KrtWithTorsionPins();
    s->Input.MaxDistanceClass = 1;
    s->Results.FlatAnchorXY[0] = s->Results.FlatAnchor2XY[0] + 100;
    const SpacingVerdict v = CheckSpacingAsPlaced(*s, ShippedContext());
    EXPECT_EQ(v.Step, 2);
    EXPECT_FALSE(v.Admissible);
    EXPECT_FALSE(LayoutAdmissible(*s, ShippedContext()));
    const std::vector<QString> advice = InadmissibleLayoutAdvice(*s, ShippedContext());
    ASSERT_EQ(advice.size(), 1u);
    EXPECT_EQ(advice[0], Message(MessageText::LayoutNotSavedSpacing, 1));
}
