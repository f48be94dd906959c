/*
 * Drives the pin group of the anchor settings through its controller, with no window, and checks
 * both the stored centimetres and the text and state each control shows. A test sets the
 * position's fields, opens the group, then sends clicks, selections and typed text as a user
 * would. The settings must be in place before the group opens, because opening derives the
 * geometry and fills the controls from them. State, prompts and controller are shared by the steps
 * of one test, so later steps start from what earlier ones left behind.
 */
#include "base/recording_prompts.h"
#include "design/forms/anchor_settings.h"
#include "design/geometry_pass.h"
#include "model/length_units.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using C = AnchorSettingsControl;

// A 300 x 250 panel with the started settings: edge distances 15, largest
// spacing 120, so 270 / 120 gives 3 gaps of 90 and 220 / 120 2 gaps of 110.
class PinSettings : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no setting, message or controller passes
    // from one test to the next.
    void SetUp() override
    {
        s = StartedState();
        s->Input.PanelLength = 300;
        s->Input.HeightLeft = 250;
        s->Input.HeightRight = 250;
        RebuildDerivedGeometry(*s);
    }

    // The group's activation steps; `finished` as the dialog's last step.
    AnchorSettingsController& Open(bool finished = true)
    {
        // Derived again because tests change panel sizes, offsets or layers after SetUp.
        RebuildDerivedGeometry(*s);
        // A test that opens several times gets a new form each time, but the state and the
        // recorded prompts carry on. Message counts therefore add up over a whole test.
        c = std::make_unique<AnchorSettingsController>(*s, ShippedContext(), prompts);
        c->ActivatePins(1, 8);
        // While this is 0 the form counts as still being activated, and the guarded click handlers
        // return without acting.
        c->Form().Activated = finished ? 1 : 0;
        return *c;
    }

    // Gives the live control, so a test can also change it. Open must have run before, as there is
    // no controller until then.
    FormControlState& Control(C control) { return c->Form()[control]; }
    // Writes the expected text in the position's own display unit, so these checks do not depend
    // on which unit that is. Pin lengths are shown in millimetres instead and are compared with
    // plain numbers.
    QString Length(float cm) const { return FormatLength(s->Input, cm); }
    // The grid size holds rows first, then columns. Pin edge distance and pin spacing use the same
    // order, vertical at 0 and horizontal at 1, but the search range has x at 0.
    int Rows() const { return s->Input.PinGridSize[0]; }
    int Columns() const { return s->Input.PinGridSize[1]; }
    // No layout ran while the grid size keeps this mark.
    void MarkGrid() { s->Input.PinGridSize = {0, 0}; }

    // Members are destroyed in reverse order, so the controller goes before the prompts and the
    // state it works on. Keep it declared last.
    std::unique_ptr<DesignState> s;
    RecordingPrompts prompts;
    std::unique_ptr<AnchorSettingsController> c;
};

TEST_F(PinSettings, PinTypeListByLanguageAndConcrete)
{
    struct Case {
        int language;
        ConcreteKind concrete;
        QStringList items;
    };
    const Case cases[] = {
        {1, ConcreteKind::Normal, {"Verbundnadeln", "Anstecknadeln", "Verbundbügel"}},
        {2, ConcreteKind::Normal, {"Connector Pin", "Clip-On Pin", "Connector Stirrup"}},
        {1, ConcreteKind::Lightweight, {"Verbundnadeln"}},
    };
    for (const Case& k : cases) {
        s->View.LanguageFlag = k.language;
        s->Input.LightweightConcrete = k.concrete;
        // Set again for each case so that the expected item 0 exists in the short lightweight list
        // too.
        s->Input.PinType = PinTypeCode::ConnectorPin;
        Open();
        EXPECT_EQ(Control(C::PinTypeList).Items, k.items);
        EXPECT_EQ(Control(C::PinTypeList).Index, 0);
    }
}

TEST_F(PinSettings, SixMillimetrePinsNeedNineCentimetreFacing)
{
    // A stored 6 on a thin facing layer falls back to 4 at activation.
    s->Input.VsThickness = 8.5f;
    // Both the minimum and the diameter in use are set to 6, as activation has to bring both back
    // to 4.
    s->Input.PinDiameterMin = 6;
    s->Input.PinDiameter = 6;
    Open();
    EXPECT_EQ(Control(C::PinDiameterList).Index, 0);
    EXPECT_EQ(Control(C::PinDiameterList).Text, "4");
    EXPECT_EQ(s->Input.PinDiameterMin, 4.0f);
    EXPECT_EQ(s->Input.PinDiameter, 4.0f);

    // Choosing 6 is refused with the note and the list goes back to 5.
    c->Select(C::PinDiameterList, 1);
    // The stored diameter must be 5 here, or the refusal below could not be told from a fall back
    // to the first item, 4.
    ASSERT_EQ(s->Input.PinDiameterMin, 5.0f);
    c->Select(C::PinDiameterList, 2);
    EXPECT_EQ(s->Input.PinDiameterMin, 5.0f);
    EXPECT_EQ(Control(C::PinDiameterList).Index, 1);
    EXPECT_EQ(Control(C::PinDiameterList).Text, "5");
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.LastText(), ShippedContext().Messages.PinDiameter6Message);
    EXPECT_EQ(prompts.Entries().last().caption, ShippedContext().Messages.NoteCaption);

    // From 9 cm on it is taken.
    s->Input.VsThickness = 9;
    // The group is not opened again: the handler reads the facing thickness at the moment of the
    // choice, so the same controller that refused 6 at 8.5 cm now takes it.
    c->Select(C::PinDiameterList, 2);
    EXPECT_EQ(s->Input.PinDiameterMin, 6.0f);
    EXPECT_EQ(prompts.MessageCount(), 1);
}

TEST_F(PinSettings, TypedTextInAListShowsTheStoredItemAgain)
{
    s->Input.PinType = PinTypeCode::ClipOnPin;
    Open();
    // The typed text matches no item, so it is dropped and the list is drawn again from the stored
    // pin type, clip-on being item 1.
    c->Leave(C::PinTypeList, "Nadeln");
    EXPECT_EQ(Control(C::PinTypeList).Index, 1);
    EXPECT_EQ(Control(C::PinTypeList).Text, "Anstecknadeln");
    // 7 is no diameter on offer. The stored 4 stays and is shown as item 0.
    c->Leave(C::PinDiameterList, "7");
    EXPECT_EQ(Control(C::PinDiameterList).Index, 0);
    EXPECT_EQ(Control(C::PinDiameterList).Text, "4");
}

TEST_F(PinSettings, TypedPinLengthIsCutToTheLongestPin)
{
    // Connector pins, layers 8 + 12 + 14: the longest pin is 34 - 2 = 32 cm,
    // so 400 mm becomes 320 - 20 = 300, stocked as 300.
    s->Input.VsThickness = 8;
    s->Input.InsulationThickness = 12;
    s->Input.TsThickness = 14;
    // The length field is open for typing only while the length is not computed.
    s->Input.PinLengthComputed = 0;
    s->Input.PinLengthPreset = 26;
    Open();
    ASSERT_FALSE(Control(C::ComputedPinLengthBox).Checked);
    ASSERT_TRUE(Control(C::PinLengthEdit).Enabled);

    c->Leave(C::PinLengthEdit, "400");
    // The cap only shows if the computed length lies below it, since a typed length is also raised
    // to the computed one. The result is in cm, hence the factor 10.
    ASSERT_LT(s->Results.PinLength * 10, 300.0f);
    EXPECT_FLOAT_EQ(s->Input.PinLengthPreset, 30.0f);
    EXPECT_EQ(Control(C::PinLengthEdit).Text, "300");

    // Shorter than the computed length: the computed one.
    c->Leave(C::PinLengthEdit, "100");
    EXPECT_FLOAT_EQ(s->Input.PinLengthPreset, s->Results.PinLength);

    // Clip-on pins lose the cover: 34 - 3.5 - 1 = 29.5, so 275 mm, stocked 280.
    c->Select(C::PinTypeList, 1);
    // The 275 mm limit comes before the rounding to stock, so the stored 280 lies above it.
    c->Leave(C::PinLengthEdit, "400");
    ASSERT_LT(s->Results.PinLength * 10, 275.0f);
    EXPECT_FLOAT_EQ(s->Input.PinLengthPreset, 28.0f);
}

TEST_F(PinSettings, NewPinTypeRoundsTheTypedLengthToItsStock)
{
    // 245 mm: clip-on pins come in 250, connector pins only in 260.
    s->Input.PinLengthComputed = 0;
    // The switch to clip-on pins stores 25 cm, so the switch back starts from 250 mm and no longer
    // from the typed 245. It still ends at 260, the next connector pin.
    s->Input.PinLengthPreset = 24.5f;
    Open();
    c->Select(C::PinTypeList, 1);
    EXPECT_EQ(s->Input.PinType, PinTypeCode::ClipOnPin);
    EXPECT_FLOAT_EQ(s->Input.PinLengthPreset, 25.0f);
    EXPECT_EQ(Control(C::PinLengthEdit).Text, "250");
    c->Select(C::PinTypeList, 0);
    EXPECT_FLOAT_EQ(s->Input.PinLengthPreset, 26.0f);
}

TEST_F(PinSettings, ComputedLengthBoxActsOnlyWhenArmed)
{
    Open();
    ASSERT_TRUE(Control(C::ComputedPinLengthBox).Checked);
    EXPECT_FALSE(Control(C::PinLengthEdit).Enabled);
    EXPECT_FLOAT_EQ(s->Input.PinLengthPreset, s->Results.PinLength);

    // Entering with the mouse arms the box. One click uses that up, so each change of the setting
    // needs its own entry.
    c->MouseEnter(C::ComputedPinLengthBox);
    c->Click(C::ComputedPinLengthBox);
    EXPECT_EQ(s->Input.PinLengthComputed, 0);
    EXPECT_TRUE(Control(C::PinLengthEdit).Enabled);
    EXPECT_FALSE(Control(C::ComputedPinLengthBox).Armed);

    // Not armed again: the box changes, the setting does not.
    c->Click(C::ComputedPinLengthBox);
    EXPECT_TRUE(Control(C::ComputedPinLengthBox).Checked);
    EXPECT_EQ(s->Input.PinLengthComputed, 0);
}

TEST_F(PinSettings, EdgeDistancesAreClampedAndLaidOut)
{
    struct Case {
        C edit;
        const char* typed;
        size_t entry;  // 0 vertical, 1 horizontal
        float stored;
    };
    // The accepted range is 10 to 30 cm. Text that is no number keeps the old 15, yet leaving the
    // field still lays the pins out.
    const Case cases[] = {
        {C::EdgeDistanceXEdit, "5", 1, 10},
        {C::EdgeDistanceXEdit, "35", 1, 30},
        {C::EdgeDistanceYEdit, "20", 0, 20},
        {C::EdgeDistanceYEdit, "abc", 0, 15},  // no number: kept
    };
    for (const Case& k : cases) {
        s->Input.PinEdgeDistance = {15, 15};
        Open();
        // Marked after opening, so that columns found later can only come from leaving the field.
        MarkGrid();
        c->Leave(k.edit, k.typed);
        EXPECT_FLOAT_EQ(s->Input.PinEdgeDistance[k.entry], k.stored) << int(k.edit) << " " << k.typed;
        EXPECT_EQ(Control(k.edit).Text, Length(k.stored));
        EXPECT_GT(Columns(), 0) << "laid out";
        EXPECT_EQ(Control(C::ColumnCountEdit).Text, QString::number(Columns()));
    }
    EXPECT_EQ(prompts.MessageCount(), 0);
}

TEST_F(PinSettings, SearchRangeIsClampedWithoutLayout)
{
    struct Case {
        C edit;
        const char* typed;
        size_t axis;
        float stored;
    };
    // Both axes are held within 0 to 30 cm, and the field shows the value after the clamp.
    const Case cases[] = {
        {C::SearchRangeXEdit, "-3", 0, 0}, {C::SearchRangeXEdit, "31", 0, 30}, {C::SearchRangeYEdit, "12", 1, 12}};
    for (const Case& k : cases) {
        Open();
        MarkGrid();
        c->Leave(k.edit, k.typed);
        EXPECT_FLOAT_EQ(s->Input.PinSearchRange[k.axis], k.stored) << k.typed;
        EXPECT_EQ(Control(k.edit).Text, Length(k.stored));
        EXPECT_EQ(Columns(), 0) << "no layout";
    }
}

TEST_F(PinSettings, SearchRangeStaysInsideASmallPanel)
{
    s->Input.PanelLength = 22;
    s->Input.PinSearchRange = {20, 20};
    Open();
    // The limit comes from the derived length, so it can be read only after opening. With a total
    // length of 22 it is 17, below the stored 20, while the 250 cm height leaves the y range
    // alone.
    const float most = s->Derived.TotalLength - 5;
    ASSERT_LT(most, 20.0f);
    EXPECT_FLOAT_EQ(s->Input.PinSearchRange[0], most);
    EXPECT_FLOAT_EQ(s->Input.PinSearchRange[1], 20.0f);
    EXPECT_EQ(Control(C::SearchRangeXEdit).Text, Length(most));
}

TEST_F(PinSettings, TypedCountsAreClampedAndTheLayoutShown)
{
    // Switched off so that only the 1 to 32 range and the largest spacing act on the typed counts.
    s->Input.PinGridAspectCheck = 0;
    s->Input.PinGridSize = {3, 4};
    Open();
    ASSERT_FALSE(Control(C::ColumnCountEdit).Enabled);
    c->Click(C::TypedGridButton);
    ASSERT_EQ(s->Input.PinGridMode, 2);
    EXPECT_TRUE(Control(C::ColumnCountEdit).Enabled);
    ASSERT_EQ(Columns(), 4);
    ASSERT_EQ(Rows(), 3);

    struct Case {
        C edit;
        const char* typed;
        int columns;
        int rows;
        // Distance expected between columns in cm. A negative value skips the check, as a single
        // column has no neighbour.
        float spacingX;
    };
    // The cases run in order on one open dialog, each starting from the grid the last one left:
    // the row case expects 4 columns because the case before it ended with 4. Typing 2 columns
    // would leave one gap of 270; 270 / 120 needs 3 gaps of 90, so 4 columns.
    const Case cases[] = {
        {C::ColumnCountEdit, "5", 5, 3, 270.0f / 4},
        {C::ColumnCountEdit, "0", 1, 3, -1},             // at least one column
        {C::ColumnCountEdit, "40", 32, 3, 270.0f / 31},  // at most 32
        {C::ColumnCountEdit, "2", 4, 3, 90},             // 270 over 120: raised to 4
        {C::RowCountEdit, "5", 4, 5, 90},
    };
    for (const Case& k : cases) {
        // Set to 2 before each edit, so the 1 expected afterwards shows that this edit has put the
        // design back.
        s->Results.DesignPass = 2;
        c->Leave(k.edit, k.typed);
        EXPECT_EQ(Columns(), k.columns) << int(k.edit) << " " << k.typed;
        EXPECT_EQ(Rows(), k.rows) << int(k.edit) << " " << k.typed;
        EXPECT_EQ(Control(C::ColumnCountEdit).Text, QString::number(k.columns));
        EXPECT_EQ(Control(C::RowCountEdit).Text, QString::number(k.rows));
        if (k.spacingX > 0) {
            EXPECT_NEAR(s->Results.Pins.PinSpacing[1], k.spacingX, 1e-3f);
            EXPECT_EQ(Control(C::ColumnSpacingEdit).Text, Length(s->Results.Pins.PinSpacing[1]));
        }
        EXPECT_EQ(s->Results.DesignPass, 1);
    }
    EXPECT_EQ(prompts.MessageCount(), 0);
}

TEST_F(PinSettings, TypedCountsStayInTheGridWhenNoLayoutFollows)
{
    // A raster step of 0 from an old file: the layout refuses, the counts
    // still stay within 1 .. 32.
    s->Input.PinGridMode = 2;
    s->Input.PinGridSpacingMode = 2;
    s->Input.PinGridSpacing = 0;
    s->Input.PinGridSize = {3, 4};
    Open();
    // The grid is not marked here: the clamped counts are stored although no layout follows, and
    // they are what is checked.
    c->Leave(C::ColumnCountEdit, "40");
    c->Leave(C::RowCountEdit, "-2");
    EXPECT_EQ(Columns(), 32);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Control(C::ColumnCountEdit).Text, "32");
    EXPECT_EQ(prompts.LastText(), ShippedContext().Messages.PinSpacingInvalidMessage);
}

TEST_F(PinSettings, FixedSpacingPutsTheEdgesOnTheRaster)
{
    // Cover 3.5, offsets 7.5 and 2.5, spacing 15: x candidates 11, 26, ...
    // and y candidates 6, 21, ...; the first at least 10 beyond the
    // facing layer's offset wins, less that offset.
    struct Case {
        float offsetLeft;
        float offsetBottom;
        float horizontal;
        float vertical;
    };
    // With offsets of 5, x needs at least 15, so 26 - 5 = 21, and y takes 21 - 5 = 16. With 12
    // below, 21 misses the needed 22, so 36 - 12 = 24. The left offset of -4 expects the same 11
    // as no offset, so a negative one does not lengthen the distance.
    const Case cases[] = {{0, 0, 11, 21}, {5, 5, 21, 16}, {-4, 12, 11, 24}};
    for (const Case& k : cases) {
        s->Input.VsOffsetLeft = k.offsetLeft;
        s->Input.VsOffsetBottomLeft = k.offsetBottom;
        // Starts from free spacing so that the click is a real change of mode.
        s->Input.PinGridSpacingMode = 1;
        s->Input.PinGridSpacing = 15;
        s->Input.PinEdgeDistance = {15, 15};
        Open();
        MarkGrid();
        c->Click(C::FixedGridButton);
        EXPECT_EQ(s->Input.PinGridSpacingMode, 2);
        EXPECT_FLOAT_EQ(s->Input.PinEdgeDistance[1], k.horizontal) << k.offsetLeft;
        EXPECT_FLOAT_EQ(s->Input.PinEdgeDistance[0], k.vertical) << k.offsetBottom;
        EXPECT_EQ(Control(C::EdgeDistanceXEdit).Text, Length(k.horizontal));
        EXPECT_EQ(Control(C::EdgeDistanceYEdit).Text, Length(k.vertical));
        EXPECT_FALSE(Control(C::EdgeDistanceXEdit).Enabled);
        EXPECT_TRUE(Control(C::GridSpacingEdit).Enabled);
        EXPECT_GT(Columns(), 0);
        EXPECT_EQ(s->Results.DesignPass, 1);
        EXPECT_EQ(s->View.BearingChoiceState, 1);
        EXPECT_EQ(s->View.RecalcStoredPosition, 0);
    }
}

TEST_F(PinSettings, FreeSpacingResetsTheEdgeDistances)
{
    s->Input.PinGridSpacingMode = 2;
    // Vertical 21 and horizontal 11, the distances a 15 cm raster gives without offsets. Free
    // spacing must not keep them.
    s->Input.PinEdgeDistance = {21, 11};
    Open();
    c->Click(C::FreeGridButton);
    EXPECT_EQ(s->Input.PinGridSpacingMode, 1);
    EXPECT_FLOAT_EQ(s->Input.PinEdgeDistance[0], 15.0f);
    EXPECT_FLOAT_EQ(s->Input.PinEdgeDistance[1], 15.0f);
    EXPECT_EQ(Control(C::EdgeDistanceXEdit).Text, Length(15));
    EXPECT_TRUE(Control(C::EdgeDistanceXEdit).Enabled);
    EXPECT_FALSE(Control(C::GridSpacingEdit).Enabled);
    EXPECT_EQ(Columns(), 4);
}

TEST_F(PinSettings, RasterStepMustBePositive)
{
    s->Input.PinGridSpacingMode = 2;
    Open();
    for (const char* typed : {"0", "-5"}) {
        // Marked before each entry, because a refused step must leave both the old 15 and the grid
        // untouched.
        MarkGrid();
        c->Leave(C::GridSpacingEdit, typed);
        EXPECT_FLOAT_EQ(s->Input.PinGridSpacing, 15.0f) << typed;
        EXPECT_EQ(Control(C::GridSpacingEdit).Text, Length(15));
        EXPECT_EQ(Columns(), 0) << "no layout";
        EXPECT_EQ(prompts.LastText(), ShippedContext().Messages.PinSpacingInvalidMessage);
    }
    EXPECT_EQ(prompts.MessageCount(), 2);

    // A valid step: the layout puts the edges on the first raster lines at
    // least 10 in (3.5 + 7.5 = 11; 3.5 + 2.5 + 20 = 26) and the fields show them.
    c->Leave(C::GridSpacingEdit, "20");
    EXPECT_FLOAT_EQ(s->Input.PinGridSpacing, 20.0f);
    EXPECT_EQ(Control(C::GridSpacingEdit).Text, Length(20));
    EXPECT_FLOAT_EQ(s->Input.PinEdgeDistance[1], 11.0f);
    EXPECT_FLOAT_EQ(s->Input.PinEdgeDistance[0], 26.0f);
    EXPECT_EQ(Control(C::EdgeDistanceXEdit).Text, Length(11));
    EXPECT_EQ(Control(C::EdgeDistanceYEdit).Text, Length(26));
    EXPECT_GT(Columns(), 0);
    EXPECT_EQ(prompts.MessageCount(), 2);
}

TEST_F(PinSettings, GuardedHandlersDoNothingDuringActivation)
{
    struct Case {
        int gridMode;
        int spacingMode;
        C control;
    };
    // Each case starts in the mode opposite to its button, so a handler that got past the guard
    // would change a checked value.
    const Case cases[] = {
        {2, 1, C::AutomaticGridButton}, {1, 1, C::TypedGridButton},      {1, 2, C::FreeGridButton},
        {1, 1, C::FixedGridButton},     {1, 1, C::ComputedPinLengthBox},
    };
    for (const Case& k : cases) {
        s->Input.PinGridMode = k.gridMode;
        s->Input.PinGridSpacingMode = k.spacingMode;
        s->Input.PinLengthComputed = 1;
        s->Input.PinEdgeDistance = {15, 15};
        s->Results.DesignPass = 2;
        Open(false);
        MarkGrid();
        // Arms the box, so that in its case only the unfinished activation can hold the click
        // back.
        c->MouseEnter(C::ComputedPinLengthBox);
        c->Click(k.control);
        EXPECT_EQ(s->Input.PinGridMode, k.gridMode) << int(k.control);
        EXPECT_EQ(s->Input.PinGridSpacingMode, k.spacingMode) << int(k.control);
        EXPECT_EQ(s->Input.PinLengthComputed, 1) << int(k.control);
        EXPECT_EQ(s->Results.DesignPass, 2) << int(k.control);
        EXPECT_EQ(Columns(), 0) << int(k.control);
    }

    // Unguarded: the aspect box acts whenever its control changes.
    s->Input.PinGridAspectCheck = 1;
    Open(false);
    MarkGrid();
    c->Click(C::GridAspectBox);
    EXPECT_EQ(s->Input.PinGridAspectCheck, 0.0f);
    EXPECT_EQ(Columns(), 4);
}

TEST_F(PinSettings, GridModeChangeLaysOutAndShowsTheCounts)
{
    s->Input.PinGridMode = 2;
    // Two columns stand 270 apart, over the limit of 120, and a layout would raise them to 4. The
    // 2 shown after opening therefore means that opening displays the stored counts without laying
    // out.
    s->Input.PinGridSize = {2, 2};
    Open();
    EXPECT_EQ(Control(C::ColumnCountEdit).Text, "2");
    EXPECT_TRUE(Control(C::TypedGridButton).Checked);
    // A single pin belongs to the old grid; the new layout has to clear it.
    s->Results.Singles.SinglePinCount = 1;
    c->Click(C::AutomaticGridButton);
    EXPECT_EQ(s->Input.PinGridMode, 1);
    EXPECT_TRUE(Control(C::AutomaticGridButton).Checked);
    EXPECT_FALSE(Control(C::TypedGridButton).Checked);
    EXPECT_FALSE(Control(C::ColumnCountEdit).Enabled);
    EXPECT_EQ(s->Results.Singles.SinglePinCount, 0);
    EXPECT_EQ(Columns(), 4);
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Control(C::ColumnCountEdit).Text, "4");
    EXPECT_EQ(Control(C::RowCountEdit).Text, "3");
    EXPECT_EQ(Control(C::ColumnSpacingEdit).Text, Length(90));
    EXPECT_EQ(Control(C::RowSpacingEdit).Text, Length(110));
}

TEST_F(PinSettings, StructuredFormworkLaysOutOnlyWhenTheLimitChanges)
{
    Open();
    ASSERT_TRUE(Control(C::SmoothFormworkButton).Checked);
    MarkGrid();
    c->Click(C::StructuredFormworkButton);
    EXPECT_EQ(s->Input.FormworkSurface, 2);
    EXPECT_FLOAT_EQ(s->Input.PinMaxSpacingLimit, 90.0f);
    // The previous limit follows the new one, so choosing the same surface again finds no change
    // and lays nothing out.
    EXPECT_FLOAT_EQ(s->Input.PinMaxSpacingLimitPrevious, 90.0f);
    // 270 / 90: 3 gaps of 90; 220 / 90: 3 gaps of 73.3.
    EXPECT_EQ(Columns(), 4);
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(Control(C::RowCountEdit).Text, "4");

    // The same surface again, even with the button cleared: no new layout.
    MarkGrid();
    c->Click(C::StructuredFormworkButton);
    // Clearing the button by hand lets the next click check it again, which shows that the limit
    // decides about a layout and not the button's state.
    Control(C::StructuredFormworkButton).Checked = false;
    c->Click(C::StructuredFormworkButton);
    EXPECT_EQ(Columns(), 0);

    // Going back raises the limit from 90 to 120, which is a change, so the marked grid is filled
    // again: 220 / 120 gives 2 gaps and 3 rows.
    c->Click(C::SmoothFormworkButton);
    EXPECT_FLOAT_EQ(s->Input.PinMaxSpacingLimit, 120.0f);
    EXPECT_EQ(Rows(), 3);
}

}  // namespace
