/*
 * Drives an anchor settings controller without a window and checks how sizes, lengths and heights
 * are chosen. A test fills a DesignState, fires an event such as Click, Select or Leave, then
 * compares the state with the form's controls, since both must agree afterwards. Two gates decide
 * whether an event acts: the form's Activated flag, and for some check boxes an Armed flag that
 * MouseEnter sets beforehand. Input values hold the user's choice and Results the last design, so
 * several tests give the two different numbers to show which one is used.
 */
#include "design/forms/anchor_settings.h"

#include "base/recording_prompts.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

namespace {

using C = AnchorSettingsControl;

// Each test, and each row of a table test, builds its own Dialog, so no state, armed box or
// caption carries over to the next row.
struct Dialog {
    std::unique_ptr<DesignState> state = StartedState();
    RecordingPrompts prompts;
    // Must stay below state and prompts: members are initialised in the order of declaration, and
    // the controller is built from both.
    AnchorSettingsController controller{*state, ShippedContext(), prompts};

    DesignState& s() { return *state; }
    AnchorSettingsForm& form() { return controller.Form(); }
};

// Layers 8 / 12 / 14, both pin-anchor embedments 6, class step 0: a pin
// length between (12 + 12) x 1.4142 = 33.94 cm and (34 - 2) x 1.4142 =
// 45.25 cm.
void PinAnchorPanel(DesignState& s)
{
    // Layers and embedments are in centimetres but pin lengths in millimetres, so the limits 33.94
    // and 45.25 appear as 339.4 and 452.5 in the tests.
    s.Input.VsThickness = 8;
    s.Input.InsulationThickness = 12;
    s.Input.TsThickness = 14;
    // These two embedments make up the second 12 in the lower limit; the 34 in the upper one is
    // the sum of the layers, 8 + 12 + 14.
    s.Results.DlxEmbedment = {6, 6};
    s.Results.DlxSlotSpacingStep[4] = 0;
    s.Input.DlxDiameter = 5;
    s.Input.DlxLengthComputed = 0;
    // 380 lies inside the limits, so a test that ends with another length has seen a real change
    // and not a correction of the starting value.
    s.Input.DlxLengthPreset = 380;
    s.Results.DlxLength = 380;
}

// Sends typed text through the limits and follows the accepted length into the result, the preset,
// the edit field and the article names.
TEST(AnchorSettingsSizes, HandPinLengthIsPulledIntoTheLimitsAndStocked)
{
    struct Case {
        const char* typed;
        float length;  // mm
    };
    // Text above the maximum is not cut to the maximum itself: 500 exceeds 452.5, drops to 20
    // below it, 432.5, and is then rounded up to 440, which still fits.
    const Case cases[] = {
        {"300", 340},  // below 339.4: the minimum
        {"500", 440},  // above 452.5: 432.5
        {"400", 400},
        {"abc", 380},  // not a number: the preset stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Dialog d;
        PinAnchorPanel(d.s());
        d.controller.TakePinAnchorLength(c.typed);
        EXPECT_FLOAT_EQ(d.s().Results.DlxLength, c.length);
        EXPECT_FLOAT_EQ(d.s().Input.DlxLengthPreset, c.length);
        // The cast drops the decimals, because the edit field and the article names carry whole
        // millimetres.
        const QString mm = QString::number(int(c.length));
        EXPECT_EQ(d.form()[C::PinAnchorLengthEdit].Text, mm);
        EXPECT_EQ(d.s().Results.DlxTexts[2], "ZR-05-" + mm + "-A4");
        // The buttons of the diameters not in use must be renamed too, or they would offer an
        // article of the old length.
        EXPECT_EQ(d.form()[C::PinAnchor4Button].Caption.value_or(""), "ZR-04-" + mm + "-A4");
        EXPECT_EQ(d.form()[C::PinAnchor6Button].Caption.value_or(""), "ZR-06-" + mm + "-A4");
    }
}

// In hand mode 500 would have become 440, so an unchanged 380 proves the text was dropped and not
// merely limited.
TEST(AnchorSettingsSizes, HandPinLengthIgnoredWhileTheLengthIsComputed)
{
    Dialog d;
    PinAnchorPanel(d.s());
    // Only the form's box is ticked while Input.DlxLengthComputed stays 0, so the tick alone is
    // enough to block the typed length.
    d.form()[C::ComputedPinAnchorLengthBox].Checked = true;
    d.controller.TakePinAnchorLength("500");
    EXPECT_FLOAT_EQ(d.s().Results.DlxLength, 380);
    EXPECT_FLOAT_EQ(d.s().Input.DlxLengthPreset, 380);
}

// Runs the box through three clicks: one unarmed, one that switches to the computed length and one
// that returns to the hand length.
TEST(AnchorSettingsSizes, ComputedLengthBoxActsOnlyWhenArmedAfterActivation)
{
    Dialog d;
    PinAnchorPanel(d.s());
    d.form().Activated = 1;
    d.form()[C::ComputedPinAnchorLengthBox].Checked = false;

    d.controller.Click(C::ComputedPinAnchorLengthBox);  // not armed: the box ticks, nothing acts
    EXPECT_EQ(d.s().Input.DlxLengthComputed, 0);
    EXPECT_FLOAT_EQ(d.s().Results.DlxLength, 380);

    // The ignored click still ticked the box. Without this reset the next click would untick it
    // and take the hand length path instead.
    d.form()[C::ComputedPinAnchorLengthBox].Checked = false;
    d.controller.MouseEnter(C::ComputedPinAnchorLengthBox);
    d.controller.Click(C::ComputedPinAnchorLengthBox);
    EXPECT_EQ(d.s().Input.DlxLengthComputed, 1);
    EXPECT_FLOAT_EQ(d.s().Results.DlxLength, 340);  // 339.4 rounded up
    EXPECT_FLOAT_EQ(d.s().Input.DlxLengthPreset, 340);
    EXPECT_FALSE(d.form()[C::PinAnchorLengthEdit].Enabled);
    EXPECT_EQ(d.form()[C::PinAnchorLengthEdit].Text, "340");
    EXPECT_EQ(d.s().Results.DlxTexts[2], "ZR-05-340-A4");
    // An armed box is good for one click only, which is why a new MouseEnter comes before the next
    // one.
    EXPECT_FALSE(d.form()[C::ComputedPinAnchorLengthBox].Armed);

    // Unticked: the shown text becomes the hand length.
    d.form()[C::PinAnchorLengthEdit].Text = "500";
    d.controller.MouseEnter(C::ComputedPinAnchorLengthBox);
    d.controller.Click(C::ComputedPinAnchorLengthBox);
    EXPECT_EQ(d.s().Input.DlxLengthComputed, 0);
    EXPECT_TRUE(d.form()[C::PinAnchorLengthEdit].Enabled);
    // The text shown in the field passes through the same limits as a typed length, so 500 ends at
    // 440 here as well.
    EXPECT_FLOAT_EQ(d.s().Results.DlxLength, 440);
    EXPECT_EQ(d.s().Results.DlxTexts[2], "ZR-05-440-A4");
}

// Clicks the same button before and after activation, so the flag is the only difference between
// the click that is ignored and the one that counts.
TEST(AnchorSettingsSizes, DiameterButtonsActOnlyAfterActivation)
{
    Dialog d;
    PinAnchorPanel(d.s());
    // Differs from the preset of 380, so the 340 in the expected article name shows that the name
    // follows the result.
    d.s().Results.DlxLength = 340;

    d.form().Activated = 0;
    d.controller.Click(C::PinAnchor6Button);
    EXPECT_FLOAT_EQ(d.s().Input.DlxDiameter, 5);

    d.form().Activated = 1;
    d.controller.Click(C::PinAnchor6Button);
    EXPECT_FLOAT_EQ(d.s().Input.DlxDiameter, 6);
    // The choice is written to the preset as well as to the diameter in use.
    EXPECT_FLOAT_EQ(d.s().Input.DlxDiameterPreset, 6);
    EXPECT_EQ(d.s().Results.DlxTexts[2], "ZR-06-340-A4");
    EXPECT_TRUE(d.form()[C::PinAnchor6Button].Checked);
    EXPECT_FALSE(d.form()[C::PinAnchor5Button].Checked);
}

// Checks that activation turns stored sizes into button states, captions and the length field,
// once for a hand length and once for a computed one.
TEST(AnchorSettingsSizes, ActivationShowsThePinAnchorSizes)
{
    struct Case {
        float vs;
        int computed;
        bool sixEnabled;
    };
    for (const Case c : {Case{8, 0, true}, Case{7, 1, false}}) {
        SCOPED_TRACE(c.vs);
        Dialog d;
        PinAnchorPanel(d.s());
        d.s().Input.VsThickness = c.vs;
        d.s().Input.DlxLengthComputed = c.computed;
        // Starting from 0 makes the takeover visible: in hand mode the preset becomes 360 from the
        // last result, in computed mode it stays 0.
        d.s().Input.DlxLengthPreset = 0;
        d.s().Results.DlxLength = 360;
        // Entries 1 to 3 stand for the diameters 4, 5 and 6. The 6 mm entry is 1 in both rows, yet
        // the second row must still disable its button.
        d.s().Results.DlxFits = {0, 0, 1, 1};
        d.controller.ActivateSizes(4, 4);
        EXPECT_FALSE(d.form()[C::PinAnchor4Button].Enabled);
        EXPECT_TRUE(d.form()[C::PinAnchor5Button].Enabled);
        EXPECT_EQ(d.form()[C::PinAnchor6Button].Enabled, c.sixEnabled);
        EXPECT_TRUE(d.form()[C::PinAnchor5Button].Checked);
        EXPECT_EQ(d.form()[C::PinAnchor5Button].Caption.value_or(""), "ZR-05-360-A4");
        EXPECT_EQ(d.form()[C::ComputedPinAnchorLengthBox].Checked, c.computed == 1);
        EXPECT_EQ(d.form()[C::PinAnchorLengthEdit].Enabled, c.computed == 0);
        EXPECT_EQ(d.form()[C::PinAnchorLengthEdit].Text, "360");
        // A hand length starts from the length of the last run.
        EXPECT_FLOAT_EQ(d.s().Input.DlxLengthPreset, c.computed == 0 ? 360 : 0);
        EXPECT_TRUE(d.form()[C::ComputedPinAnchorLengthBox].Enabled);
    }
}

// Four KRT candidates: type 3 found no anchor, type 4 is not valid; type 2
// needs a double point in picture 3, type 1 only at the added anchor.
void KrtCandidates(DesignState& s)
{
    DesignResults& r = s.Results;
    // Entry 0 is a filler here and in the arrays below, so that an index equals the candidate type
    // 1 to 4.
    r.KrtTexts.Bearing = {"", "KRT-1-05-200", "KRT-2-07-220", "KRT-x-08-xxx", "KRT-1-10-260"};
    // Types 3 and 4 end up disabled for different reasons: type 3 is flagged valid but its name
    // holds no anchor, type 4 has a name but is not valid.
    r.KrtCandidateValid = {0, 1, 1, 1, 0};
    // The first index is the picture, the second the type. Type 2 therefore reads 2x, while the
    // count of type 1 in picture 5 does not reach its caption, which stays at 1x.
    r.KrtCountInImage[3][2] = 2;
    r.KrtCountInImage[5][1] = 2;
    r.KrtStockColumn = {0, 3, 4, 0, 6};
    r.KrtType = 2;
    // The inner loop starts at 1 and leaves column 0 alone. Type 3 has stock column 0, so it finds
    // no stock although all the other columns are filled.
    for (int j = 1; j <= 4; ++j)
        for (int k = 1; k < 20; ++k)
            s.View.KrtStock2[j][k] = 1;
    s.View.KrtRowComplete = {0, 1, 1, 1, 1};
}

// Checks captions, enabling, selection and stock colour of the four candidates together, since
// activation derives them all from the same results.
TEST(AnchorSettingsSizes, ActivationShowsTheKrtCandidates)
{
    Dialog d;
    KrtCandidates(d.s());
    d.controller.ActivateSizes(1, 3);

    const QString captions[] = {"", "KRT-1-05-200 1x", "KRT-2-07-220 2x", "KRT-x-08-xxx 1x", "KRT-1-10-260 1x"};
    const bool enabled[] = {false, true, true, false, false};
    // Count only fills index 0 and is never used as a control, because the loop starts at 1.
    const C buttons[] = {C::Count, C::KrtCandidate1, C::KrtCandidate2, C::KrtCandidate3, C::KrtCandidate4};
    for (int j = 1; j <= 4; ++j) {
        SCOPED_TRACE(j);
        const FormControlState& b = d.form()[buttons[j]];
        EXPECT_EQ(b.Caption.value_or(""), captions[j]);
        EXPECT_EQ(b.Enabled, enabled[j]);
        EXPECT_EQ(b.Checked, j == 2);
        // The view keeps its own copy of the selection, which must match the button: 1 for the
        // type in KrtType, 0 for the others.
        EXPECT_EQ(d.s().View.KrtChoices[j].Checked, j == 2 ? 1 : 0);
    }
    // Type 3 has no stock column: its KRT-2 flag reads 0.
    EXPECT_TRUE(d.form()[C::KrtCandidate3].Red);
    EXPECT_FALSE(d.form()[C::KrtCandidate1].Red);
    // A red candidate that cannot be chosen anyway does not turn the note red; it still asks the
    // user to choose an anchor.
    EXPECT_FALSE(d.form()[C::KrtStockNote].Red);
    EXPECT_EQ(d.form()[C::KrtStockNote].Caption.value_or(""), ShippedContext().Messages.KrtChooseAnchorNote);
}

TEST(AnchorSettingsSizes, IncompleteStockRowTurnsTheNoteRed)
{
    Dialog d;
    KrtCandidates(d.s());
    d.s().View.StockMode = 1;
    // Type 1 keeps its filled stock columns, so its red colour comes from the incomplete row; type
    // 2 has a complete row and stays plain.
    d.s().View.KrtRowComplete[1] = 0;
    d.controller.ActivateSizes(1, 3);
    EXPECT_TRUE(d.form()[C::KrtCandidate1].Red);
    EXPECT_FALSE(d.form()[C::KrtCandidate2].Red);
    EXPECT_EQ(d.s().View.KrtChoices[1].Red, 1);
    EXPECT_TRUE(d.form()[C::KrtStockNote].Red);
    EXPECT_EQ(d.form()[C::KrtStockNote].Caption.value_or(""), ShippedContext().Messages.KrtNoStockNote);
}

TEST(AnchorSettingsSizes, CandidateClickActsOnlyAfterActivation)
{
    Dialog d;
    KrtCandidates(d.s());
    // A known starting value, so that the accepted click shows as a step from 1 to 2 and the
    // ignored one as no step.
    d.s().Results.DesignPass = 1;
    d.controller.ActivateSizes(1, 3);

    // While the activation fills the controls, selecting one changes nothing.
    d.form().Activated = 0;
    d.controller.Click(C::KrtCandidate1);
    EXPECT_EQ(d.s().Results.KrtType, 2);
    EXPECT_EQ(d.s().Results.DesignPass, 1);
    // Activation adds the count to the button caption only. The stored text gets its 1x once the
    // candidate is really chosen.
    EXPECT_EQ(d.s().Results.KrtTexts.Bearing[1], "KRT-1-05-200");

    d.form().Activated = 1;
    d.controller.Click(C::KrtCandidate1);
    EXPECT_EQ(d.s().Results.KrtType, 1);
    EXPECT_EQ(d.s().Results.DesignPass, 2);
    EXPECT_EQ(d.s().Results.KrtTexts.Bearing[1], "KRT-1-05-200 1x");
    EXPECT_EQ(d.s().View.KrtChoices[1].Checked, 1);
    EXPECT_EQ(d.s().View.KrtChoices[2].Checked, 0);
}

// Checks when the length button asks for a choice: the candidate must be selected and the range of
// heights must span more than one step.
TEST(AnchorSettingsSizes, LengthButtonOpensTheChoiceOnlyWithTwoHeights)
{
    // Type 1 (largest height 26): the need column + 4 + 4 is rounded up to
    // the least height; the layers leave room up to 30.
    struct Case {
        bool selected;
        int column;
        bool opens;
    };
    // With column 12 the least height is 12 + 4 + 4 = 20, which leaves three steps of 2 up to 26.
    // The type's own 26 is the upper end, as it lies below the 30 the layers allow.
    const Case cases[] = {
        {false, 12, false},  // not the selected candidate
        {true, 12, true},    // 20 .. 26: three steps
        {true, 16, false},   // 24 .. 26: one step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        Dialog d;
        DesignState& s = d.s();
        s.Input.VsThickness = 8;
        s.Input.TsThickness = 14;
        s.Input.KrtEmbedmentVs[1] = 4;
        s.Input.KrtEmbedmentTs[1] = 4;
        s.Input.KrtHeightMargins = {1.5f, 2.5f};
        // The need column is held in two places. Both get the same number, so the least height
        // does not depend on which one is read.
        s.Results.KrtCapacityIndex.Anchor[1] = c.column;
        s.Results.DesignClasses[0] = c.column;
        d.form()[C::KrtCandidate1].Checked = c.selected;
        d.controller.Click(C::KrtLength1Button);
        // The controller opens no window itself but leaves a request holding the KRT type; an
        // empty optional means there is nothing to open.
        const AnchorSettingsRequests requests = d.controller.TakeRequests();
        EXPECT_EQ(requests.KrtLengthType.has_value(), c.opens);
        if (c.opens) {
            EXPECT_EQ(*requests.KrtLengthType, 1);
        }
    }
}

TEST(AnchorSettingsSizes, ChosenKrtLengthChangesOnlyTheCaption)
{
    Dialog d;
    KrtCandidates(d.s());
    d.controller.KrtLengthChosen(1, "KRT-1-05-240");
    EXPECT_EQ(d.form()[C::KrtCandidate1].Caption.value_or(""), "KRT-1-05-240");
    // The button shows the new length of 240 while the result keeps 200, so the caption alone must
    // not be taken as the designed anchor.
    EXPECT_EQ(d.s().Results.KrtTexts.Bearing[1], "KRT-1-05-200");
}

// Selects a list entry and checks that the length lands in the one element belonging to that list,
// and that the list shows what was stored.
TEST(AnchorSettingsSizes, FlatAnchorLengthChoice)
{
    struct Case {
        C box;
        int element;
        ConcreteKind concrete;
        int index;
        // For the entries used here the length is 8 + 4 x index: index 2 gives 16 and index 8
        // gives 40. Lightweight concrete replaces the first entry, or no selection, by 12.
        float stored;  // cm
        int shown;
    };
    const Case cases[] = {
        {C::Wy1LengthList, 1, ConcreteKind::Normal, 0, 8, 0},
        {C::Wy1LengthList, 1, ConcreteKind::Lightweight, 0, 12, 1},  // 80 mm is not made
        {C::WyLengthList, 0, ConcreteKind::Lightweight, -1, 12, 1},
        {C::Wy3LengthList, 3, ConcreteKind::Normal, 8, 40, 8},
        {C::Wy2LengthList, 2, ConcreteKind::Lightweight, 2, 16, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.box));
        Dialog d;
        d.s().Input.LightweightConcrete = c.concrete;
        // No row stores 24, so an element that was overwritten by mistake is recognised at once.
        d.s().Input.FlatAnchorLengthPreset = {24, 24, 24, 24};
        d.controller.Select(c.box, c.index);
        EXPECT_FLOAT_EQ(d.s().Input.FlatAnchorLengthPreset[c.element], c.stored);
        // The shown index is corrected along with the value: index 0 in lightweight concrete
        // becomes 1, so list and state never disagree.
        EXPECT_EQ(d.form()[c.box].Index, c.shown);
        for (int e = 0; e < 4; ++e) {
            if (e != c.element) {
                EXPECT_FLOAT_EQ(d.s().Input.FlatAnchorLengthPreset[e], 24);
            }
        }
    }
}

TEST(AnchorSettingsSizes, SleeveAndSheetChoices)
{
    Dialog d;
    d.controller.Select(C::SleeveDiameterList, 2);
    EXPECT_NEAR(d.s().Input.SleeveAnchorDiameterPreset, 10.2f, 1e-5);
    d.controller.Select(C::FlatThicknessList, 2);
    EXPECT_FLOAT_EQ(d.s().Input.FlatAnchorThicknessPreset, 3.0f);
    // The sheet thickness goes to the result as well as to the preset.
    EXPECT_FLOAT_EQ(d.s().Results.FlatAnchorThickness, 3.0f);
}

// The reverse of the selection tests: stored values must be found again as list entries, and a
// list left with unusable text must return to them.
TEST(AnchorSettingsSizes, ActivationSelectsTheStoredValues)
{
    Dialog d;
    PositionInput& in = d.s().Input;
    in.SleeveAnchorDiameterPreset = 10.2f;
    // Four different lengths, so a mixed-up order of elements and lists would show. Element 0
    // belongs to WyLengthList, 1 to 3 to the numbered lists.
    in.FlatAnchorLengthPreset = {12, 8, 40, 16};
    in.FlatAnchorThicknessPreset = 2.5f;  // matches no item
    in.FlatAnchorEmbedmentPreset = 7.0f;
    // Mode 0 selects the concrete cover and disables the embedment list; the click at the end of
    // the test sets mode 1 and swaps the two.
    in.KrtEmbedmentMode = 0;
    in.AllAnchorsSameHeight = 1;
    d.controller.ActivateSizes(5, 8);

    EXPECT_EQ(d.form()[C::SleeveDiameterList].Index, 2);
    EXPECT_EQ(d.form()[C::WyLengthList].Index, 1);
    EXPECT_EQ(d.form()[C::Wy1LengthList].Index, 0);
    EXPECT_EQ(d.form()[C::Wy2LengthList].Index, 8);
    EXPECT_EQ(d.form()[C::Wy3LengthList].Index, 2);
    // A stored value without a matching entry leaves the list unselected, but its three entries
    // are still filled in.
    EXPECT_EQ(d.form()[C::FlatThicknessList].Index, -1);
    EXPECT_EQ(d.form()[C::FlatThicknessList].Items.size(), 3);
    EXPECT_EQ(d.form()[C::WyEmbedmentList].Index, 3);
    EXPECT_TRUE(d.form()[C::ConcreteCoverChoice].Checked);
    EXPECT_FALSE(d.form()[C::KrtEmbedmentList].Enabled);
    EXPECT_TRUE(d.form()[C::ConcreteCoverList].Enabled);
    EXPECT_TRUE(d.form()[C::SameHeightBox].Checked);

    // Leaving a list with typed text shows the stored value again.
    d.controller.Leave(C::SleeveDiameterList, "999");
    EXPECT_EQ(d.form()[C::SleeveDiameterList].Index, 2);
    EXPECT_NEAR(in.SleeveAnchorDiameterPreset, 10.2f, 1e-5);
    // Index -1 is a list without a selection. Leaving it selects the stored 7.0 again, which is
    // entry 3.
    d.form()[C::WyEmbedmentList].Index = -1;
    d.controller.Leave(C::WyEmbedmentList, "");
    EXPECT_EQ(d.form()[C::WyEmbedmentList].Index, 3);

    d.controller.Click(C::KrtEmbedmentChoice);
    EXPECT_EQ(in.KrtEmbedmentMode, 1);
    EXPECT_TRUE(d.form()[C::KrtEmbedmentList].Enabled);
    EXPECT_FALSE(d.form()[C::ConcreteCoverList].Enabled);
}

// Separates the three outcomes of a click: accepted, taken back because of the insulation, and
// ignored because the box was not armed.
TEST(AnchorSettingsSizes, EqualHeightsBox)
{
    struct Case {
        float insulation;
        bool armed;
        int field;
        bool ticked;
    };
    const Case cases[] = {
        {12, true, 1, true},
        {16, true, 0, false},  // above the WY-WY limit of 15
        {12, false, 0, true},  // set from code: nothing happens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.insulation);
        Dialog d;
        d.s().Input.InsulationThickness = c.insulation;
        d.s().Input.WyWyInsulationLimit = 15;
        d.s().Input.AllAnchorsSameHeight = 0;
        d.form()[C::SameHeightBox].Checked = false;  // the click ticks it
        if (c.armed)
            d.controller.MouseEnter(C::SameHeightBox);
        d.controller.Click(C::SameHeightBox);
        EXPECT_EQ(d.s().Input.AllAnchorsSameHeight, c.field);
        EXPECT_EQ(d.form()[C::SameHeightBox].Checked, c.ticked);
        // The box ends unarmed in every row, including the one where the tick was taken back.
        EXPECT_FALSE(d.form()[C::SameHeightBox].Armed);
    }
}

// Each click moves the height addition on through 0, 1 and 2 and skips steps that do not fit into
// the layers.
TEST(AnchorSettingsSizes, HeightAdditionButtonSteps)
{
    struct Case {
        const char* name;
        ArrangementCode arrangement;
        float sleeve, flat;  // cm
        float ins, ts;       // facing layer 8
        int stored, same;
        int step;
        float sleeveAdd, flatAdd;
    };
    // A flat anchor of 20 grows to 22.5 at step 1 and to 26 at step 2. In the fourth row the
    // layers total 8 + 8 + 10 = 26, so an anchor of 26 has no room and step 1 goes straight back
    // to 0.
    const Case cases[] = {
        {"0 to 1", ArrangementCode::WyWy, 0, 20, 12, 14, 0, 0, 1, 0, 2.5f},
        {"1 to 2", ArrangementCode::WyWy, 0, 20, 12, 14, 1, 0, 2, 0, 6},
        {"2 wraps to 0", ArrangementCode::WyWy, 0, 20, 12, 14, 2, 0, 0, 0, 0},
        {"no room for 2", ArrangementCode::WyWy, 0, 20, 8, 10, 1, 0, 0, 0, 0},
        // The flat anchor takes only one step of two: back to 0.
        {"lowered from 1", ArrangementCode::BqWy, 20, 32, 16, 16, 1, 0, 0, 0, 0},
        // Equal heights: both anchors at 22.5.
        {"equal heights", ArrangementCode::BqWy, 20, 17.5f, 12, 14, 0, 1, 1, 2.5f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog d;
        PositionInput& in = d.s().Input;
        DesignResults& r = d.s().Results;
        in.AnchorArrangement = c.arrangement;
        in.VsThickness = 8;
        in.InsulationThickness = c.ins;
        in.TsThickness = c.ts;
        in.BqWyHeightMargin = 1.5f;
        in.HeightAdditionStep = float(c.stored);
        in.AllAnchorsSameHeight = c.same;
        r.SleeveAnchorHeight = c.sleeve;
        r.FlatAnchorBaseHeight = c.flat;
        // The base height and the heights of the single elements start out equal, as if no
        // addition had been applied yet.
        r.FlatAnchorHeight.fill(c.flat);
        d.controller.Click(C::HeightStepButton);
        EXPECT_FLOAT_EQ(in.HeightAdditionStep, float(c.step));
        // Entry 0 is the sleeve anchor's addition, entry 1 the flat anchor's. With equal heights
        // they differ so that the sums match: 20 + 2.5 and 17.5 + 5.
        EXPECT_FLOAT_EQ(in.HeightAddition[0], c.sleeveAdd);
        EXPECT_FLOAT_EQ(in.HeightAddition[1], c.flatAdd);
        EXPECT_EQ(d.form()[C::HeightStepButton].Caption.value_or(""), "+" + QString::number(c.step));
    }
}

}  // namespace
