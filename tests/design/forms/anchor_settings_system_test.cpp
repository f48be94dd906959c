/*
 * Checks how the settings dialog chooses a bearing system, an anchor arrangement, a turned panel
 * and a torsion anchor, and when it refuses or warns. A test fills the state, calls Open to show
 * it on the form, queues answers for expected questions, then fires an event and compares state,
 * buttons and recorded prompts. The order matters: activation reads the state as it stands, and
 * handlers guarded by the Activated flag act only after Open has set it. One choice often sets off
 * another, such as a tab that forces WY-WY, so the tests also check side effects like hidden
 * slots.
 */
#include "design/forms/anchor_settings.h"

#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "settings/dlx_tables.h"
#include "support/shipped_data.h"
#include "texts/composed_texts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Text = QString MessageCatalogue::*;
using C = AnchorSettingsControl;

// The dialog's system group on a started position: manual arrangement
// choice, 10 cm insulation, a normal three-layer panel.
struct Dialog {
    // The order of these members is fixed: the references below bind to the object held here, and
    // the controller is built last from that object and the prompts.
    std::unique_ptr<DesignState> state = StartedState();
    DesignState& s = *state;
    PositionInput& in = s.Input;
    DesignResults& r = s.Results;
    RecordingPrompts prompts;
    AnchorSettingsController c{s, ShippedContext(), prompts};

    Dialog()
    {
        in.AutoBearingSystem = 0;
        in.InsulationThickness = 10;
    }
    // Fills the group as the activation does and hands the dialog over.
    void Open()
    {
        // Cleared while the group is filled, so that setting the controls does not run the guarded
        // handlers, and set afterwards as in the running dialog.
        c.Form().Activated = 0;
        c.ActivateSystem(1, 8);
        c.Form().Activated = 1;
    }
    // Returns a reference, so a test can also set a control, for example the tick before a click.
    FormControlState& operator[](C control) { return c.Form()[control]; }
    void Click(C control) { c.Click(control); }
};

const MessageCatalogue& Messages()
{
    return ShippedContext().Messages;
}

// The one message shown, with the warning caption.
void ExpectOnlyWarning(const RecordingPrompts& prompts, Text text)
{
    // A failed ASSERT leaves only this helper, before first() would read an empty list; the
    // calling test goes on.
    ASSERT_EQ(prompts.Entries().size(), 1);
    const RecordingPrompts::Entry& e = prompts.Entries().first();
    EXPECT_FALSE(e.question);
    // The text is passed as a pointer to a member of the catalogue, so the tables name a message
    // without repeating its wording.
    EXPECT_EQ(e.text, Messages().*text);
    EXPECT_EQ(e.caption, Messages().WarningCaption);
    EXPECT_EQ(e.icon, PromptIcon::Warning);
}

// The weight check only warns: the chosen arrangement stays in force even when the facing layer is
// too heavy for it.
TEST(AnchorSettingsSystem, HeavyFacingLayerWarnsAndKeepsTheArrangement)
{
    struct Case {
        ArrangementCode from;
        ArrangementCode chosen;
        float weight, extraLoad;  // kN; load factor 1.35, limits 200 per anchor
        // A null pointer means that no prompt at all is expected.
        Text warning;
    };
    // The factor applies to the weight but not to the additional load: 100 x 1.35 + 66 = 201
    // warns, and with 65 the sum is exactly 200, which still passes. BQ-WY has two anchors and so
    // a limit of 400.
    const Case cases[] = {
        {ArrangementCode::WyWy, ArrangementCode::Bq, 100, 66,
         &MessageCatalogue::VsTooHeavyOtherSystemMessage},               // 201 > 200
        {ArrangementCode::WyWy, ArrangementCode::Bq, 100, 65, nullptr},  // 200
        {ArrangementCode::WyWy, ArrangementCode::BqWy, 200, 131,
         &MessageCatalogue::VsTooHeavyJointMessage},                                                     // 401 > 400
        {ArrangementCode::WyWy, ArrangementCode::BqWy, 200, 130, nullptr},                               // 400
        {ArrangementCode::Bq, ArrangementCode::WyWy, 297, 0, &MessageCatalogue::VsTooHeavyBqWyMessage},  // 400.95 > 400
        // 399.6: the additional load does not count for two flat anchors.
        {ArrangementCode::Bq, ArrangementCode::WyWy, 296, 100, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("arrangement " + std::to_string(int(k.chosen)) + " weight " + std::to_string(k.weight));
        Dialog d;
        d.in.AnchorArrangement = k.from;
        d.r.FacingLayerWeight[0] = k.weight;
        d.in.ExtraLoad[0] = k.extraLoad;
        // Comes after the state is filled, since it shows the values as they are at that moment.
        d.Open();
        d.c.ChooseArrangement(k.chosen);
        if (k.warning)
            ExpectOnlyWarning(d.prompts, k.warning);
        else
            EXPECT_EQ(d.prompts.Entries().size(), 0);
        EXPECT_EQ(d.in.AnchorArrangement, k.chosen);
        // The button must stay selected as well, or the form would show something other than the
        // stored arrangement.
        EXPECT_TRUE(d[ArrangementButton(k.chosen)].Checked);
    }
}

// Above the insulation limit a choice of BQ or BQ-WY is replaced by WY-WY with one message, unlike
// the weight check, which leaves the choice alone.
TEST(AnchorSettingsSystem, InsulationAboveTheLimitForcesWyWy)
{
    struct Case {
        float insulation;
        ArrangementCode chosen;
        ArrangementCode result;
    };
    // The limit itself is still allowed: 15.0 keeps the choice, 15.5 does not.
    const Case cases[] = {
        {15.0f, ArrangementCode::Bq, ArrangementCode::Bq},
        {15.0f, ArrangementCode::BqWy, ArrangementCode::BqWy},
        {15.5f, ArrangementCode::Bq, ArrangementCode::WyWy},
        {15.5f, ArrangementCode::BqWy, ArrangementCode::WyWy},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("arrangement " + std::to_string(int(k.chosen)) + " insulation " + std::to_string(k.insulation));
        Dialog d;
        d.in.InsulationThickness = k.insulation;
        // A marker: the slot becomes visible again only if the WY-WY handler really runs, not if
        // merely the button is switched.
        d.in.SlotHidden[2] = 1;
        d.Open();
        d.c.ChooseArrangement(k.chosen);
        EXPECT_EQ(d.in.AnchorArrangement, k.result);
        const bool forced = k.result == ArrangementCode::WyWy;
        if (forced)
            ExpectOnlyWarning(d.prompts, &MessageCatalogue::OnlyWyWyPossibleMessage);
        else
            EXPECT_EQ(d.prompts.Entries().size(), 0);
        // Exactly one of the two buttons may end up selected, so the refused one has to lose its
        // tick.
        EXPECT_EQ(d[ArrangementButton(k.chosen)].Checked, !forced);
        EXPECT_EQ(d[C::WyWyButton].Checked, forced);
        // The WY-WY handler ran and showed every slot again.
        EXPECT_EQ(d.in.SlotHidden[2], forced ? 0 : 1);
    }
}

// Turning the panel asks whether to use two transverse anchors and then places them beside the
// centroid line, on one side or on both.
TEST(AnchorSettingsSystem, TurningMovesTransverseAnchorsOffTheCentroidLine)
{
    struct Case {
        float anchorY;  // centroid at 150, KrtSpacing 30
        PromptAnswer twoAnchors;
        float y2, y3;
        int fourth;
    };
    // The distance from the centroid is 0.75 x 30 = 22.5, giving 127.5 or 172.5. One anchor stays
    // on its side, and on the line itself it goes up. With two anchors the second goes above and
    // the third below, wherever the second stood before.
    const Case cases[] = {
        {140, PromptAnswer::No, 127.5f, 0, 0},  // 10 below: 22.5 below
        {155, PromptAnswer::No, 172.5f, 0, 0},       {150, PromptAnswer::No, 172.5f, 0, 0},
        {140, PromptAnswer::Yes, 172.5f, 127.5f, 1}, {190, PromptAnswer::No, 190, 0, 0},  // a spacing off already
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.anchorY);
        Dialog d;
        d.in.AnchorSystem = AnchorSystemCode::BqWy;
        d.in.AnchorArrangement = ArrangementCode::WyWy;
        d.in.KrtSpacing = 30;
        d.r.FacingLayerCentroid[1] = 150;
        d.r.FlatAnchor2XY[1] = k.anchorY;
        // Light enough, at 13.5 with the factor, that the turn is not refused for its load and
        // only the positions are tested.
        d.r.FacingLayerWeight[0] = 10;
        d.Open();
        // The answer must be queued before the turn, because the question comes up within that
        // call.
        d.prompts.Script({k.twoAnchors});
        d.c.ChooseTurnedPanel(true);
        ASSERT_EQ(d.prompts.QuestionCount(), 1);
        EXPECT_EQ(d.prompts.Entries().first().text, Messages().TwoTransverseAnchorsQuestion);
        EXPECT_EQ(d.prompts.Entries().first().caption, Messages().NoteCaption);
        EXPECT_EQ(d.prompts.Entries().first().icon, PromptIcon::Information);
        // Questions and messages are counted separately, so the question above does not show up
        // here.
        EXPECT_EQ(d.prompts.MessageCount(), 0);
        EXPECT_EQ(d.in.TurnPanel, 1);
        EXPECT_EQ(d.in.FourthAnchorActive, k.fourth);
        EXPECT_FLOAT_EQ(d.r.FlatAnchor2XY[1], k.y2);
        EXPECT_FLOAT_EQ(d.r.FlatAnchor3XY[1], k.y3);
    }
}

// Checks the load limit of the transverse anchors for all three systems, with a row on either side
// of each limit, and that a refusal leaves the panel unturned.
TEST(AnchorSettingsSystem, TurningIsRefusedWhenTheTransverseAnchorsCannotCarry)
{
    // Read from the shipped table, so the DLX rows stay 1 % above and below the limit even when
    // the table values change.
    const float dlxResistance = LookUpDlxNRd(ShippedTables().Normal, 12, 2, 1).value_or(0);
    // Stops the test if the table has no such entry: with 0 both DLX weights would come out as -10
    // and their rows would prove nothing.
    ASSERT_GT(dlxResistance, 0);
    struct Case {
        const char* name;
        AnchorSystemCode system;
        ArrangementCode arrangement;
        float weight;  // x 1.35, additional load 0
        PromptAnswer twoAnchors;
        Text warning;
    };
    const Case cases[] = {
        // (140 + 10) x 1.35 = 202.5 > 200: the additional load counts here.
        {"sleeve anchor", AnchorSystemCode::BqWy, ArrangementCode::Bq, 140, PromptAnswer::No,
         &MessageCatalogue::VsTooHeavyNoTurnMessage},
        {"sleeve anchor light", AnchorSystemCode::BqWy, ArrangementCode::Bq, 130, PromptAnswer::No, nullptr},
        // KRT type 1 carries 50: 81 > 50; two transverse anchors of double
        // capacity carry 200, so 189 passes and 216 does not.
        {"KRT one", AnchorSystemCode::Krt, ArrangementCode::WyWy, 50, PromptAnswer::No,
         &MessageCatalogue::VsTooHeavyOtherSystemMessage},
        {"KRT two", AnchorSystemCode::Krt, ArrangementCode::WyWy, 130, PromptAnswer::Yes, nullptr},
        {"KRT two heavy", AnchorSystemCode::Krt, ArrangementCode::WyWy, 150, PromptAnswer::Yes,
         &MessageCatalogue::VsTooHeavyOtherSystemMessage},
        // DLX: row 10 + 2 steps, 5 mm in a 7 cm facing layer, facing class 1.
        {"DLX over", AnchorSystemCode::Dlx, ArrangementCode::WyWy, dlxResistance / 1.35f * 1.01f - 10, PromptAnswer::No,
         &MessageCatalogue::VsTooHeavyOtherSystemMessage},
        {"DLX under", AnchorSystemCode::Dlx, ArrangementCode::WyWy, dlxResistance / 1.35f * 0.99f - 10,
         PromptAnswer::No, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Dialog d;
        d.in.AnchorSystem = k.system;
        d.in.AnchorArrangement = k.arrangement;
        // Here the additional load is multiplied along with the weight: (130 + 10) x 1.35 = 189
        // passes. The DLX rows solve the same formula for the weight, which is why they subtract
        // 10.
        d.in.ExtraLoad[0] = 10;
        d.r.FacingLayerWeight[0] = k.weight;
        // The first entry is the table row before the spacing steps, the second the facing class;
        // with the 2 steps set below, the row becomes 12.
        d.r.DesignClasses = {10, 1, 0};
        // The capacity of one KRT anchor of type 1. Two anchors of double capacity give 2 x 2 x 50
        // = 200.
        d.r.KrtBearingShear.Kind2[1] = 50;
        d.in.VsThickness = 7;
        d.r.DlxSlotSpacingStep[4] = 2;
        d.Open();
        d.prompts.Script({k.twoAnchors});
        d.Click(C::TurnedButton);
        const bool refused = k.warning != nullptr;
        ASSERT_EQ(d.prompts.MessageCount(), refused ? 1 : 0);
        if (refused) {
            // The refusal comes after any question, so it is the last text recorded.
            EXPECT_EQ(d.prompts.LastText(), Messages().*k.warning);
        }
        EXPECT_EQ(d.in.TurnPanel, refused ? 0 : 1);
        // The buttons must go back too, or the form would show a turned panel while the state says
        // otherwise.
        EXPECT_EQ(d[C::NotTurnedButton].Checked, refused);
        EXPECT_EQ(d[C::TurnedButton].Checked, !refused);
        if (refused) {
            // A yes to the second transverse anchor must not outlive the refusal; the heavy KRT
            // row answers yes and checks this.
            EXPECT_EQ(d.in.FourthAnchorActive, 0);
        }
    }
}

// A turned panel cannot use the pin anchor against torsion. The wish is saved and put back when
// the panel is turned back.
TEST(AnchorSettingsSystem, TurningSuspendsThePinAnchorTorsionUntilNo)
{
    Dialog d;
    d.in.AnchorSystem = AnchorSystemCode::Krt;
    d.in.DlxTorsionChoice = 1;
    // Mode 2 means the pin anchor takes the torsion, mode 1 that the system's own anchors do.
    d.in.TorsionAnchorMode = 2;
    d.r.DesignClasses = {10, 1, 0};
    d.r.KrtBearingShear.Kind2[1] = 50;
    d.Open();
    ASSERT_TRUE(d[C::TorsionAnchorBox].Checked);
    d.prompts.Script({PromptAnswer::No});
    d.Click(C::TurnedButton);
    EXPECT_EQ(d.in.TurnPanel, 1);
    EXPECT_EQ(d.in.TorsionAnchorMode, 1);
    EXPECT_FALSE(d[C::TorsionAnchorBox].Checked);
    // This saved copy is what lets the way back restore the choice without asking the user again.
    EXPECT_EQ(d.in.DlxTorsionChoiceSaved, 1);

    d.Click(C::NotTurnedButton);
    EXPECT_EQ(d.in.TurnPanel, 0);
    EXPECT_EQ(d.in.DlxTorsionChoice, 1);
    EXPECT_EQ(d.in.TorsionAnchorMode, 2);
    EXPECT_TRUE(d[C::TorsionAnchorBox].Checked);
}

// Choosing WY-WY on a panel that is already turned raises the same need for a transverse anchor as
// turning it, so the question must come up here too.
TEST(AnchorSettingsSystem, WyWyOnATurnedPanelAsksForASecondTransverseAnchor)
{
    for (const PromptAnswer answer : {PromptAnswer::Yes, PromptAnswer::No}) {
        Dialog d;
        d.in.AnchorArrangement = ArrangementCode::Bq;
        d.in.TurnPanel = 1;
        d.in.SlotRotated[3] = 1;
        d.Open();
        d.prompts.Script({answer});
        d.c.ChooseArrangement(ArrangementCode::WyWy);
        // One number serves both checks, because the fourth anchor and its rotated slot must
        // switch on together.
        const int yes = answer == PromptAnswer::Yes ? 1 : 0;
        EXPECT_EQ(d.prompts.QuestionCount(), 1);
        EXPECT_EQ(d.in.FourthAnchorActive, yes);
        EXPECT_EQ(d.in.SlotRotated[4], yes);
    }
}

// Activation may show a different button from the stored arrangement, but it must neither change
// the position nor show a prompt.
TEST(AnchorSettingsSystem, ActivationOnlyShowsAndGuardedHandlersWaitForIt)
{
    Dialog d;
    // Above the limit of 15, so the form shows WY-WY although BQ is stored.
    d.in.InsulationThickness = 16;
    d.in.AnchorArrangement = ArrangementCode::Bq;
    // With the factor this is 405, far above the 200 of a BQ anchor, so a handler running by
    // mistake would give itself away with a warning.
    d.r.FacingLayerWeight[0] = 300;
    d.c.ActivateSystem(1, 8);  // Activated is still 0
    EXPECT_TRUE(d[C::WyWyButton].Checked);
    EXPECT_FALSE(d[C::BqButton].Checked);
    EXPECT_EQ(d.in.AnchorArrangement, ArrangementCode::Bq);

    // A handler guarded by the activation flag does nothing before it is set.
    for (C button : {C::BqButton, C::BqWyButton, C::TurnedButton, C::AutomaticChoice, C::FixedVsThicknessBox})
        d.Click(button);
    EXPECT_EQ(d.in.AnchorArrangement, ArrangementCode::Bq);
    EXPECT_EQ(d.in.TurnPanel, 0);
    EXPECT_EQ(d.in.AutoBearingSystem, 0);
    EXPECT_EQ(d.in.DesignVsFixed, 0);
    EXPECT_EQ(d.prompts.Entries().size(), 0);
}

// Goes from automatic to manual and back, and checks that the arrangement buttons can be used only
// in manual mode.
TEST(AnchorSettingsSystem, AutomaticChoiceDisablesTheArrangementButtons)
{
    const C arrangementButtons[] = {C::BqButton, C::BqWyButton, C::WyWyButton};
    Dialog d;
    d.in.AutoBearingSystem = 1;
    // Starts at the wrong value on purpose: opening the dialog in automatic mode has to set it to
    // 1.
    d.in.AllowBearingChange = 0;
    d.in.AnchorSystem = AnchorSystemCode::BqWy;
    d.s.Derived.TotalLength = 400;  // a short, low panel: BQ
    d.s.Derived.TotalHeight = 300;
    // 150 x 1.35 = 202.5 is just over the 200 of one BQ anchor, so the arrangement found
    // automatically draws a warning once its handler runs.
    d.r.FacingLayerWeight[0] = 150;
    d.Open();
    EXPECT_TRUE(d[C::AutomaticChoice].Checked);
    EXPECT_FALSE(d[C::ManualChoice].Checked);
    // The view keeps the mode as 1 for automatic and 2 for manual, next to the 1 and 0 of the
    // input.
    EXPECT_EQ(d.s.View.BearingChoiceState, 1);
    EXPECT_EQ(d.in.AllowBearingChange, 1);
    for (C b : arrangementButtons)
        EXPECT_FALSE(d[b].Enabled) << int(b);

    d.c.ChooseManualArrangement();
    EXPECT_EQ(d.in.AutoBearingSystem, 0);
    EXPECT_EQ(d.in.AllowBearingChange, 0);
    EXPECT_EQ(d.s.View.BearingChoiceState, 2);
    for (C b : arrangementButtons)
        EXPECT_TRUE(d[b].Enabled) << int(b);

    d.c.ChooseAutomaticArrangement();
    EXPECT_EQ(d.in.AutoBearingSystem, 1);
    for (C b : arrangementButtons)
        EXPECT_FALSE(d[b].Enabled) << int(b);
    // The chosen arrangement is selected and its handler checks the weight.
    EXPECT_EQ(d.in.AnchorArrangement, ArrangementCode::Bq);
    EXPECT_TRUE(d[C::BqButton].Checked);
    // A single entry also shows that neither opening the dialog nor the change to manual mode gave
    // a warning.
    ExpectOnlyWarning(d.prompts, &MessageCatalogue::VsTooHeavyOtherSystemMessage);
}

// A clicked tab is only a wish: the controller may settle on another system, and the form must
// then show that one.
TEST(AnchorSettingsSystem, TabsChooseTheAnchorSystem)
{
    struct Case {
        const char* name;
        ConcreteKind concrete;
        int layers;
        float insulation;
        int dlxFailed;
        AnchorSystemCode from;
        int tab;
        AnchorSystemCode system;
        int shownTab;
    };
    using S = AnchorSystemCode;
    const auto normal = ConcreteKind::Normal;
    // Four layers turn DLX into KRT, and so does insulation above 25 for BQ-WY. After a failed DLX
    // design the position stays with BQ-WY.
    const Case cases[] = {
        {"BQ-WY", normal, 3, 10, 0, S::Krt, 0, S::BqWy, 0},
        {"KRT", normal, 3, 10, 0, S::BqWy, 1, S::Krt, 1},
        {"DLX", normal, 3, 10, 0, S::Krt, 2, S::Dlx, 2},
        {"DLX in lightweight concrete", ConcreteKind::Lightweight, 3, 10, 0, S::BqWy, 2, S::Dlx, 2},
        {"DLX with four layers", normal, 4, 10, 0, S::BqWy, 2, S::Krt, 1},
        // The dialog shows the system the position holds, and says why.
        {"DLX after a failed design", normal, 3, 10, 1, S::BqWy, 2, S::BqWy, 0},
        {"BQ-WY over 25", normal, 3, 26, 0, S::Dlx, 0, S::Krt, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Dialog d;
        d.in.LightweightConcrete = k.concrete;
        d.in.LayerCount = k.layers;
        d.in.InsulationThickness = k.insulation;
        d.r.DlxDesignFailed = k.dlxFailed;
        d.in.AnchorSystem = k.from;
        // BQ, the added anchor and the hidden slot are leftovers of an earlier choice, set so that
        // the checks below can see them cleared.
        d.in.AnchorArrangement = ArrangementCode::Bq;
        d.in.AddedAnchorActive = 1;
        d.in.SlotHidden[3] = 1;
        d.Open();
        // The KRT tab is hidden in lightweight concrete, whichever system is active.
        EXPECT_EQ(d.c.Form().KrtTabVisible, k.concrete == normal);
        d.c.ChooseSystemTab(AnchorSystemTab(k.tab));
        EXPECT_EQ(d.in.AnchorSystem, k.system);
        // Compared with the resulting system's tab and not the clicked one; the two differ in the
        // rows that fall back.
        EXPECT_EQ(d.c.Form().ActiveTab, AnchorSystemTab(k.shownTab));
        EXPECT_EQ(d.r.DesignPass, 1);
        EXPECT_EQ(d.in.AddedAnchorActive, 0);
        if (k.dlxFailed == 1) {
            ASSERT_EQ(d.prompts.MessageCount(), 1);
            EXPECT_EQ(d.prompts.LastText(), AnchorSystemFallbackText(Messages(), S::Dlx, S::BqWy));
            // The composed text is compared once more with its full wording, since the check above
            // would also pass if the function itself built a wrong sentence.
            EXPECT_EQ(d.prompts.LastText(), QStringLiteral("Für diese Platte lässt sich kein Nadelanker (DLX) "
                                                           "bemessen. Die Bemessung verwendet das Ankersystem BQ-WY."));
        } else {
            // The other changes of system happen without a message; only a failed DLX design is
            // explained.
            EXPECT_EQ(d.prompts.MessageCount(), 0);
        }
        // When the position ends with the system it had before, the state of the groups is not
        // checked.
        if (k.system != k.from) {
            EXPECT_EQ(d[C::SizeGroup].Enabled, k.system == S::BqWy);
            EXPECT_EQ(d[C::TorsionGroup].Enabled, k.system != S::Dlx);
        }
        if (k.system == S::Krt || k.system == S::Dlx) {
            // KRT and DLX work only with the WY-WY arrangement, so the stored BQ is replaced and
            // its hidden slot shown again.
            EXPECT_EQ(d.in.AnchorArrangement, ArrangementCode::WyWy);
            EXPECT_TRUE(d[C::WyWyButton].Checked);
            EXPECT_EQ(d.in.SlotHidden[3], 0);
        }
    }
}

// Checks the first display of a stored position: active tab, enabled groups and the torsion tick
// all follow from system and arrangement.
TEST(AnchorSettingsSystem, ActivationShowsTheSystemAndTheTorsionBox)
{
    struct Case {
        AnchorSystemCode system;
        ArrangementCode arrangement;
        int tab;
        bool sizes, torsionGroup, ticked;
    };
    const Case cases[] = {
        {AnchorSystemCode::Krt, ArrangementCode::WyWy, 1, false, true, true},
        {AnchorSystemCode::BqWy, ArrangementCode::WyWy, 0, true, true, true},
        {AnchorSystemCode::BqWy, ArrangementCode::BqWy, 0, true, true, false},
        {AnchorSystemCode::Dlx, ArrangementCode::WyWy, 2, false, false, false},
    };
    for (const Case& k : cases) {
        // Joins system and arrangement into one number, so that a failure names its row.
        SCOPED_TRACE(int(k.system) * 10 + int(k.arrangement));
        Dialog d;
        d.in.AnchorSystem = k.system;
        d.in.AnchorArrangement = k.arrangement;
        // The same in every row, so a missing tick comes from the system or the arrangement: DLX
        // and BQ-WY panels show none.
        d.in.TorsionAnchorMode = 2;
        d.r.DlxTexts[2] = QStringLiteral("ZR-05-190-A4");
        d.Open();
        EXPECT_EQ(d.c.Form().ActiveTab, AnchorSystemTab(k.tab));
        EXPECT_EQ(d[C::SizeGroup].Enabled, k.sizes);
        EXPECT_EQ(d[C::TorsionGroup].Enabled, k.torsionGroup);
        EXPECT_EQ(d[C::TorsionAnchorBox].Checked, k.ticked);
        if (k.ticked) {
            // A ticked box also names the designed pin anchor, taken from the 5 mm entry of the
            // results.
            EXPECT_EQ(d[C::TorsionAnchorBox].Caption, QStringLiteral("DLX als Torsionsanker: ZR-05-190-A4"));
        }
    }
}

// Shows the ways a click on the torsion box comes to nothing: never armed, disarmed again, or
// armed on an element that cannot take the anchor.
TEST(AnchorSettingsSystem, TorsionBoxActsOnlyWhenArmedByTheMouse)
{
    Dialog d;
    d.in.TorsionAnchorMode = 1;
    d.Open();
    d.Click(C::TorsionAnchorBox);  // reached without the mouse: ignored
    EXPECT_EQ(d.in.TorsionAnchorMode, 1);
    EXPECT_EQ(d.in.DlxTorsionChoice, 0);

    d.c.MouseEnter(C::TorsionAnchorBox);
    // Moving on to the surrounding group disarms the box, so the click that follows is ignored.
    d.c.MouseEnter(C::TorsionGroup);
    // The click itself changes the tick, so the box must start unticked for the click to ask for
    // the anchor.
    d[C::TorsionAnchorBox].Checked = false;
    d.Click(C::TorsionAnchorBox);
    EXPECT_EQ(d.in.TorsionAnchorMode, 1);

    // A four-layer element takes no pin anchor at all.
    d.in.LayerCount = 4;
    d[C::TorsionAnchorBox].Checked = false;
    d.c.MouseEnter(C::TorsionAnchorBox);
    d.Click(C::TorsionAnchorBox);
    // Although armed, the box is unticked again here, as the refused request must not stay
    // visible.
    EXPECT_FALSE(d[C::TorsionAnchorBox].Checked);
    EXPECT_EQ(d.in.TorsionAnchorMode, 1);
}

// An accepted tick designs the pin anchor at once. Whether it is then used for torsion depends on
// the arrangement and on the turn.
TEST(AnchorSettingsSystem, TorsionBoxDesignsThePinAnchor)
{
    struct Case {
        const char* name;
        ArrangementCode arrangement;
        int turned;
        float insulation;
        bool staysTicked;
    };
    const Case cases[] = {
        {"WY-WY", ArrangementCode::WyWy, 0, 10, true},
        {"BQ-WY", ArrangementCode::BqWy, 0, 10, false},
        {"turned", ArrangementCode::WyWy, 1, 10, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Dialog d;
        d.in.AnchorSystem = AnchorSystemCode::Krt;
        d.in.AnchorArrangement = k.arrangement;
        d.in.TurnPanel = k.turned;
        d.in.InsulationThickness = k.insulation;
        d.r.DesignClasses = {10, 2, 0};
        d.in.SlotHidden[1] = 1;
        d.Open();
        d[C::TorsionAnchorBox].Checked = false;
        d.c.MouseEnter(C::TorsionAnchorBox);
        d.Click(C::TorsionAnchorBox);
        // Everything below needs a designed anchor, so the test stops here if the design failed.
        ASSERT_EQ(d.r.DlxDesignFailed, 0);
        ASSERT_TRUE(d.r.DlxTexts[2].startsWith(QStringLiteral("ZR-0")));
        EXPECT_EQ(d.in.SlotHidden[1], 0);
        // The wish stays even where the panel cannot use it.
        EXPECT_EQ(d.in.DlxTorsionChoice, 1);
        // The choice and the mode are kept apart: a BQ-WY or turned panel remembers the wish but
        // leaves the torsion to the system.
        EXPECT_EQ(d.in.TorsionAnchorMode, k.staysTicked ? 2 : 1);
        EXPECT_EQ(d[C::TorsionAnchorBox].Checked, k.staysTicked);
        EXPECT_EQ(d[C::TorsionAnchorBox].Caption, k.staysTicked
                                                      ? QStringLiteral("DLX als Torsionsanker: ") + d.r.DlxTexts[2]
                                                      : QStringLiteral("DLX als Torsionsanker"));

        // Unticking gives the torsion anchor back to the system.
        d[C::TorsionAnchorBox].Checked = true;
        d.Click(C::TorsionAnchorBox);
        EXPECT_EQ(d.in.DlxTorsionChoice, 0);
        EXPECT_EQ(d.in.TorsionAnchorMode, 1);
    }
}

// Switches the design between the real facing layer of 14 and the fixed thickness of 12, and
// checks that the caption follows each time.
TEST(AnchorSettingsSystem, FixedDesignThicknessToggles)
{
    // Applies beyond this test and is needed for captions such as 12.0, so it must be reset at the
    // end. The test uses only EXPECT checks, which do not return early, so the reset is reached.
    SetDecimalSeparator(QLatin1Char('.'));
    Dialog hidden;
    hidden.in.VsThickness = 14;
    hidden.Open();
    // Without a fixed thickness at opening the box stays hidden and the design uses the full 14.
    EXPECT_FALSE(hidden[C::FixedVsThicknessBox].Visible);
    EXPECT_FLOAT_EQ(hidden.in.DesignVsThickness, 14);

    Dialog d;
    d.in.VsThickness = 14;
    d.in.DesignVsFixed = 1;
    d.Open();
    EXPECT_TRUE(d[C::FixedVsThicknessBox].Visible);
    EXPECT_TRUE(d[C::FixedVsThicknessBox].Checked);
    EXPECT_EQ(d[C::FixedVsThicknessBox].Caption, QStringLiteral("VS=12.0"));

    // This box needs no MouseEnter, unlike the torsion box; activation is enough.
    d.Click(C::FixedVsThicknessBox);
    EXPECT_EQ(d.in.DesignVsFixed, 0);
    EXPECT_FLOAT_EQ(d.in.DesignVsThickness, 14);
    EXPECT_EQ(d[C::FixedVsThicknessBox].Caption, QStringLiteral("VS=14.0"));
    d.Click(C::FixedVsThicknessBox);
    EXPECT_EQ(d.in.DesignVsFixed, 1);
    // The second click brings back 12 although 14 was in use in between, so the fixed value does
    // not depend on what the box showed before.
    EXPECT_FLOAT_EQ(d.in.DesignVsThickness, 12);
    EXPECT_EQ(d[C::FixedVsThicknessBox].Caption, QStringLiteral("VS=12.0"));
    SetDecimalSeparator(QChar());
}

}  // namespace
