/*
 * Exercises the option handlers of the input form directly on a DesignState, without any widget.
 * What the user enters lands in Input, while arming flags, locks and visibility live in View, so
 * many handlers take both. Typed text goes through the parser first, and the commit functions then
 * decide what to store and what to report back. Check boxes need a fixed order: a box is armed,
 * then changed, and the change uses up the arming.
 */
#include "base/recording_prompts.h"
#include "input/entry/number_input.h"
#include "input/forms/input_options.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "support/shown_numbers.h"
#include "texts/composed_texts.h"
#include "texts/input_texts.h"

#include <gtest/gtest.h>

namespace {

// Sends the text through the edit parser, so the commit functions get the same kind of result as
// from a typed field. The prompts object lives only for this call: whatever it records is dropped,
// and the tests judge the parsed result alone.
ParsedNumber Parsed(const char* text)
{
    RecordingPrompts prompts;
    return ParseEditInput(QString::fromUtf8(text), prompts, InputTextsFor(1));
}

// A panel the HJ-anchor mode accepts: one rectangular opening, 8 cm insulation.
DesignState HjReadyState()
{
    // Starting point for the refusal cases, which each spoil one condition of it. The lock and the
    // import state stay at their defaults, which let the mode through.
    DesignState s;
    s.Input.RectOpeningCount = 1;
    s.Input.InsulationThickness = 8;
    return s;
}

// ---- Joint-edge check boxes ------------------------------------------------

TEST(JointCheckBoxes, ArmedAllBoxSetsAndClearsEveryEdge)
{
    DesignState s;
    // Arming marks the next change as a user's click. Only then does the all box pass its value on
    // to the four edges and the call return true.
    ArmJointCheckBox(s.View, JointEdgeBox::All);
    EXPECT_TRUE(ChangeJointCheckBox(s.View, s.Input, JointEdgeBox::All, true));
    EXPECT_EQ(s.Input.JointCheckBoxes, (std::array<int, 5>{1, 1, 1, 1, 1}));
    // The click used up the arming.
    EXPECT_EQ(s.View.CheckBoxArmed, (std::array<int, 5>{}));

    // Without arming again the change would clear slot 0 alone and leave the four edges at 1.
    ArmJointCheckBox(s.View, JointEdgeBox::All);
    ChangeJointCheckBox(s.View, s.Input, JointEdgeBox::All, false);
    EXPECT_EQ(s.Input.JointCheckBoxes, (std::array<int, 5>{}));
}

TEST(JointCheckBoxes, EdgesOneByOneTickTheAllBoxWithTheLast)
{
    using B = JointEdgeBox;
    DesignState s;
    // This is not the storage order: Right comes last here but sits in slot 3, and Bottom, the
    // last slot, comes third. The all box must therefore follow from all four edges being set and
    // not from one particular slot.
    const B edges[] = {B::Top, B::Left, B::Bottom, B::Right};
    for (int i = 0; i < 4; ++i) {
        ArmJointCheckBox(s.View, edges[i]);
        ASSERT_TRUE(ChangeJointCheckBox(s.View, s.Input, edges[i], true));
        EXPECT_EQ(JointCheckBoxChecked(s.Input, B::All), i == 3) << "after edge " << i;
    }
    // Unticking one edge unticks the all box and keeps the other three.
    ArmJointCheckBox(s.View, B::Bottom);
    ChangeJointCheckBox(s.View, s.Input, B::Bottom, false);
    EXPECT_FALSE(JointCheckBoxChecked(s.Input, B::All));
    for (B box : {B::Top, B::Left, B::Right})
        EXPECT_TRUE(JointCheckBoxChecked(s.Input, box)) << int(box);
    EXPECT_FALSE(JointCheckBoxChecked(s.Input, B::Bottom));
}

TEST(JointCheckBoxes, UnarmedChangeKeepsItsOwnStateOnly)
{
    using B = JointEdgeBox;
    // As when a loaded position or the cascade sets a box from code.
    DesignState s;
    // Left and Right are ticked. An unarmed change of the all box may write slot 0 only, so Top
    // and Bottom stay 0 in the result.
    s.Input.JointCheckBoxes = {0, 1, 0, 1, 0};
    EXPECT_FALSE(ChangeJointCheckBox(s.View, s.Input, B::All, true));
    EXPECT_EQ(s.Input.JointCheckBoxes, (std::array<int, 5>{1, 1, 0, 1, 0}));

    // Arming another box does not arm this one; leaving the boxes disarms all.
    ArmJointCheckBox(s.View, B::Top);
    // Left goes off, yet the all box stays ticked: an unarmed change does not bring the other
    // boxes into line.
    EXPECT_FALSE(ChangeJointCheckBox(s.View, s.Input, B::Left, false));
    EXPECT_TRUE(JointCheckBoxChecked(s.Input, B::All));
    DisarmJointCheckBoxes(s.View);
    // Top was armed above, so the false result here comes from the disarming.
    EXPECT_FALSE(ChangeJointCheckBox(s.View, s.Input, B::Top, true));
    EXPECT_TRUE(JointCheckBoxChecked(s.Input, B::All));
}

TEST(JointCheckBoxes, StateFollowsThePositionFileOrder)
{
    using B = JointEdgeBox;
    // FuM, FuL, FuO, FuR, FuU: all, left, top, right, bottom.
    DesignState s;
    const B boxes[] = {B::All, B::Left, B::Top, B::Right, B::Bottom};
    for (int i = 0; i < 5; ++i) {
        // One slot is set at a time and each box is asked about it. Over the 25 pairs this proves
        // that a box reads its own slot and no other, which loading a stored position depends on.
        s.Input.JointCheckBoxes = {};
        s.Input.JointCheckBoxes[size_t(i)] = 1;
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(JointCheckBoxChecked(s.Input, boxes[j]), i == j) << i << " " << j;
    }
}

// ---- HJ anchors --------------------------------------------------------------

TEST(HjAnchorMode, RefusedWhereItCannotApply)
{
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to a plain function pointer. Each one
        // spoils a fresh ready state, which ties a refusal to that single condition.
        void (*change)(DesignState&);
    };
    const Case cases[] = {
        {"locked", [](DesignState& s) { s.View.InputLocked = 1; }},
        {"imported", [](DesignState& s) { s.View.CadImportState[0] = 1; }},
        {"lightweight", [](DesignState& s) { s.Input.LightweightConcrete = ConcreteKind::Lightweight; }},
        {"no opening", [](DesignState& s) { s.Input.RectOpeningCount = 0; }},
        {"5 cm insulation", [](DesignState& s) { s.Input.InsulationThickness = 5; }},
    };
    for (const Case& c : cases) {
        DesignState s = HjReadyState();
        c.change(s);
        // Both values are tried because a refusal must work in both directions: a mode that is off
        // stays off, and one that is already on is not switched off either.
        for (int before : {0, 1}) {
            s.Input.HjAnchorState[0] = before;
            EXPECT_EQ(ToggleHjAnchorMode(s.Input, s.View), HjModeChange::Refused) << c.name;
            EXPECT_EQ(s.Input.HjAnchorState[0], before) << c.name;
        }
    }
}

TEST(HjAnchorMode, SwitchesOnWithEveryDimensionAndOffAgain)
{
    DesignState s = HjReadyState();
    s.Input.RectOpeningCount = 0;
    s.Input.PolyOpeningCount = 1;  // any kind of opening will do
    // 6 cm is accepted while 5 cm is refused above, so the limit lies between the two.
    s.Input.InsulationThickness = 6;
    s.View.ShowDimensionEdits = 0;
    // Everything is hidden first, so the 1s found afterwards must come from switching the mode on.
    s.View.DimensionEditVisible.fill(0);

    EXPECT_EQ(ToggleHjAnchorMode(s.Input, s.View), HjModeChange::SwitchedOn);
    EXPECT_EQ(s.Input.HjAnchorState[0], 1);
    EXPECT_EQ(s.View.ShowDimensionEdits, 1);
    EXPECT_EQ(s.View.DimensionEditVisible[26], 1);

    EXPECT_EQ(ToggleHjAnchorMode(s.Input, s.View), HjModeChange::SwitchedOff);
    EXPECT_EQ(s.Input.HjAnchorState[0], 0);
}

TEST(HjAnchorMode, OneOpeningFlagFlipsOnlyWhenSelected)
{
    DesignState s;
    s.Input.RoundOpenings[3].Hj = 1;
    // The return value is the new flag, 0 or 1, and -1 means that no opening was changed.
    EXPECT_EQ(ToggleOpeningHj(s.Input, OpeningKind::Round, 3), 0);
    EXPECT_EQ(ToggleOpeningHj(s.Input, OpeningKind::Round, 3), 1);
    // The rectangle with the same index must not flip along. It is compared with a fresh state, so
    // the test does not depend on what the default flag is.
    EXPECT_EQ(s.Input.RectOpenings[3].Hj, DesignState().Input.RectOpenings[3].Hj);
    // Openings are numbered 1 to 10. Index 0 and index 11 lie just outside that range, and both
    // are turned down.
    EXPECT_EQ(ToggleOpeningHj(s.Input, OpeningKind::Polygon, 0), -1);
    EXPECT_EQ(ToggleOpeningHj(s.Input, OpeningKind::Rect, 11), -1);
}

// ---- Additional load -------------------------------------------------------

TEST(ExtraLoad, FirstLoadGoesToTheCentroidAndIsCapped)
{
    struct Case {
        const char* typed;
        float f;
        bool shown;
    };
    const Case cases[] = {
        {"12,5", 12.5f, true},   {"1500", 999.99f, true},                       // 1000 and more are capped
        {"1000", 999.99f, true}, {"999", 999.0f, true},   {"-4", -4.0f, true},  // no lower bound
        {"0", 0.0f, false},                                                     // no load: the point fields hide
        {"abc", 0.0f, false},                                                   // no number: F stays 0
    };
    for (const Case& c : cases) {
        DesignState s;
        // The slots are F, X and Y. F is 0 beforehand, which makes the commit a first load, and
        // the old point (300, 150) has to give way to the centroid.
        s.Input.ExtraLoad = {0, 300, 150};
        const ExtraLoadCommit r = CommitExtraLoad(s.Input, {250.5f, 120.25f, 4}, Parsed(c.typed));
        EXPECT_FLOAT_EQ(s.Input.ExtraLoad[0], c.f) << c.typed;
        EXPECT_EQ(r.showPoint, c.shown) << c.typed;
        // This holds for "0" and "abc" too: the load before the commit decides about the point,
        // not the one just typed.
        EXPECT_TRUE(r.pointToCentroid) << c.typed;
        EXPECT_FLOAT_EQ(s.Input.ExtraLoad[1], 250.5f) << c.typed;
        EXPECT_FLOAT_EQ(s.Input.ExtraLoad[2], 120.25f) << c.typed;
    }
}

TEST(ExtraLoad, LaterLoadKeepsItsPointAndInvalidTextKeepsF)
{
    DesignState s;
    // F is already 5, so the point belongs to an existing load and must survive a new value.
    s.Input.ExtraLoad = {5, 40, 60};
    // The field's own text ("F=5.0 kN") is taken as it reads.
    ExtraLoadCommit r = CommitExtraLoad(s.Input, {250, 120, 4}, Parsed("F=8 kN"));
    EXPECT_FLOAT_EQ(s.Input.ExtraLoad[0], 8.0f);
    EXPECT_FALSE(r.pointToCentroid);
    EXPECT_FLOAT_EQ(s.Input.ExtraLoad[1], 40.0f);

    // An empty text is no number, so nothing changes. The point fields stay shown because F is
    // still 8.
    r = CommitExtraLoad(s.Input, {250, 120, 4}, Parsed(""));
    EXPECT_FALSE(r.changed);
    EXPECT_TRUE(r.showPoint);
    EXPECT_FLOAT_EQ(s.Input.ExtraLoad[0], 8.0f);

    s.Input.DisplayPrecision = 4;
    s.Input.ExtraLoad[0] = 12.34f;
    EXPECT_EQ(ExtraLoadText(s.Input), AsShown("F=12.3 kN"));
}

TEST(ExtraLoad, PointHeldInsideTheFacingLayer)
{
    // A 600 x 300 cm panel whose facing top rises 30 cm to the right and
    // whose bottom rises 6 cm: slopes 0.05 and 0.01.
    PanelInput panel;
    SketchGeometry sketch;
    sketch.TotalLength = 600;
    // Keys 6 and 10 hold the left and right height of the top. They agree with the slope: 300 +
    // 600 * 0.05 = 330.
    sketch.TsOutlineKeys[6] = 300;
    sketch.TsOutlineKeys[10] = 330;
    sketch.EdgeSlopes[0] = 0.05f;
    sketch.EdgeSlopes[1] = 0.01f;
    // The offset lifts the upper bound but not the lower one: at x = 200 the bounds are 2 and 312.
    panel.VsOffsetBottomLeft = 2;
    UnitSettings cm;

    struct Case {
        int axis;
        const char* typed;
        float x;  // the X the Y bounds are taken at
        float expected;
    };
    const Case cases[] = {
        {0, "-10", 0, 0},                        // left of the panel: 0
        {0, "700", 0, 600},                      // beyond it: TotalLength
        {0, "250", 0, 250},   {1, "0", 200, 2},  // below the bottom edge: 0.01 * 200
        {1, "400", 200, 312},                    // above the top: 200 * 0.05 + 300 + 2
        {1, "100", 200, 100},
    };
    for (const Case& c : cases) {
        // The Y bounds depend on the stored X, so X has to be in place before they are computed.
        panel.ExtraLoad = {5, c.x, 50};
        const bool taken = CommitLoadPoint(panel, cm, c.axis, Parsed(c.typed),
                                           HandEnteredLoadPointBounds(panel, sketch, panel.ExtraLoad[1]));
        // A value pulled back to a bound still counts as taken; false is kept for text that is no
        // number.
        EXPECT_TRUE(taken);
        EXPECT_FLOAT_EQ(panel.ExtraLoad[size_t(c.axis + 1)], c.expected) << c.typed;
    }

    // With a facing ridge at 300 the right part falls from the ridge: at
    // x = 500, (600 - 500) * 0.1 + 330 + 2.
    panel.RidgeInVs = 1;
    panel.VsRidgeX = 300;
    // The slope right of the ridge is given as a positive number although the top falls there. The
    // single left slope would give 500 * 0.05 + 300 + 2 = 327 at x = 500 instead of 342.
    sketch.EdgeSlopes[2] = 0.1f;
    EXPECT_FLOAT_EQ(HandEnteredLoadPointBounds(panel, sketch, 500).MaxY, 342.0f);
    // Left of the ridge the first slope still applies: 100 * 0.05 + 300 + 2 = 307.
    EXPECT_FLOAT_EQ(HandEnteredLoadPointBounds(panel, sketch, 100).MaxY, 307.0f);
}

TEST(ExtraLoad, PointTypedInMillimetresIsStoredInCentimetres)
{
    PanelInput panel;
    panel.ExtraLoad = {5, 10, 10};
    UnitSettings mm;
    ChangeLengthUnit(mm, int(LengthUnitCode::Mm));
    const LoadPointBounds wide{0, 600, 0, 300};
    // The bounds are in centimetres, so the text must be converted before it is held inside them.
    // Compared as typed, 2500 would be cut to 600.
    CommitLoadPoint(panel, mm, 0, Parsed("2500"), wide);
    EXPECT_FLOAT_EQ(panel.ExtraLoad[1], 250.0f);
    // An invalid text keeps the value, still held inside the bounds.
    EXPECT_FALSE(CommitLoadPoint(panel, mm, 1, Parsed("x"), {0, 600, 20, 300}));
    EXPECT_FLOAT_EQ(panel.ExtraLoad[2], 20.0f);
}

TEST(ExtraLoad, ImportedPointHeldInTheCurrentPart)
{
    ImportModel model;
    model.Parts.resize(2);
    model.Parts[1].MinX = 10;
    model.Parts[1].MaxX = 400;
    model.Parts[1].MinY = 5;
    model.Parts[1].MaxY = 250;
    const LoadPointBounds b = ImportedLoadPointBounds(model, 1);
    EXPECT_FLOAT_EQ(b.MinX, 10);
    EXPECT_FLOAT_EQ(b.MaxY, 250);
    // No such part: the typed value is kept as it is.
    PanelInput panel;
    // The model has two parts, so index 5 names none of them. The bounds returned for it must be
    // wide enough to let -30 through.
    CommitLoadPoint(panel, UnitSettings{}, 0, Parsed("-30"), ImportedLoadPointBounds(model, 5));
    EXPECT_FLOAT_EQ(panel.ExtraLoad[1], -30.0f);
}

// ---- View toggles and anchor options ----------------------------------------

TEST(ViewToggles, OneBecomesZeroAnythingElseOne)
{
    DesignState s;
    // The toggle tests for exactly 1, so 2 counts as off and becomes 1 on the first call.
    s.View.ShowIntersection = 2;
    EXPECT_EQ(ToggleView(s.View, ViewToggle::Intersection), 1);
    EXPECT_EQ(ToggleView(s.View, ViewToggle::Intersection), 0);
    EXPECT_EQ(ToggleView(s.View, ViewToggle::FacingLayer), 1);
    // The two layers have separate flags: showing the facing layer leaves this one at 0.
    EXPECT_EQ(s.View.ShowBearingLayer, 0);
    EXPECT_EQ(ToggleView(s.View, ViewToggle::BearingLayer), 1);
    EXPECT_EQ(ToggleView(s.View, ViewToggle::AuxiliaryLines), 1);
    EXPECT_EQ(ToggleView(s.View, ViewToggle::NormalForces), 1);
    EXPECT_EQ(s.View.ViewToggles, (std::array<int, 3>{1, 1, 0}));

    // Both anchor options start on.
    EXPECT_EQ(ToggleAllAnchorsSameSize(s.Input), 0);
    EXPECT_EQ(ToggleEdgeDistanceCheck(s.Input), 0);
    EXPECT_EQ(ToggleEdgeDistanceCheck(s.Input), 1);
}

}  // namespace
