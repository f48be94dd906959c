#include "design/anchor_editing.h"

#include "base/recording_prompts.h"
#include "design/anchor_slot.h"
#include "design/geometry_pass.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr AnchorSystemCode kKrt = AnchorSystemCode::Krt;
constexpr AnchorSystemCode kBqWy = AnchorSystemCode::BqWy;
constexpr AnchorSystemCode kDlx = AnchorSystemCode::Dlx;
constexpr ArrangementCode kSleeve = ArrangementCode::Bq;
constexpr ArrangementCode kSleeveFlat = ArrangementCode::BqWy;
constexpr ArrangementCode kFlatFlat = ArrangementCode::WyWy;

using Position = std::array<float, 2>;

// The default panel: a 600 x 300 cm rectangle (facing frame 0..600,
// 0..300), its centre of gravity put at (320, 150) so that a mirror about
// it is told from a mirror about the middle. Anchors well inside, none
// selected, the edge clamp off so that only the rules under test move them.
std::unique_ptr<DesignState> Panel(AnchorSystemCode system, ArrangementCode arrangement, int linking)
{
    auto s = StartedState();
    RebuildDerivedGeometry(*s);
    s->Input.AnchorSystem = system;
    s->Input.AnchorArrangement = arrangement;
    s->Input.AnchorLinking = linking;
    s->Input.FourthAnchorActive = 1;
    s->Input.EdgeDistanceCheck = 0;
    s->Input.MaxDistanceClass = 4;
    s->Results.FacingLayerCentroid = {320, 150, 0};
    s->Results.SleeveAnchorXY = {200, 150};
    s->Results.FlatAnchor1XY = {200, 150};
    s->Results.FlatAnchorXY = {440, 150};
    s->Results.FlatAnchor2XY = {320, 200};
    s->Results.FlatAnchor3XY = {320, 100};
    s->Input.AddedAnchorXY = {100, 100};
    s->View.SlotSelected = {};
    s->View.MoveStep = 10;
    return s;
}

void ExpectAt(const Position& p, Position expected, const char* what)
{
    EXPECT_FLOAT_EQ(p[0], expected[0]) << what;
    EXPECT_FLOAT_EQ(p[1], expected[1]) << what;
}

// ---- Ridge buttons ----------------------------------------------------------

TEST(RidgeButtons, SwitchingOnMovesARidgeBeyondTheLayerToItsMiddle)
{
    struct Case {
        RidgeLayer layer;
        float ridgeX;
        float expected;
    };
    // PanelLength and TotalLength 600: a ridge at 700 goes to 600 / 2 = 300;
    // one at 250, or at the very end (600), stays.
    for (const Case c :
         {Case{RidgeLayer::Bearing, 700, 300}, Case{RidgeLayer::Bearing, 250, 250}, Case{RidgeLayer::Bearing, 600, 600},
          Case{RidgeLayer::Facing, 700, 300}, Case{RidgeLayer::Facing, 250, 250}}) {
        PanelInput panel;
        panel.PanelLength = 600;
        (c.layer == RidgeLayer::Bearing ? panel.RidgeX : panel.VsRidgeX) = c.ridgeX;
        EXPECT_TRUE(ToggleRidge(panel, 600, c.layer));
        const bool bearing = c.layer == RidgeLayer::Bearing;
        EXPECT_EQ(bearing ? panel.RidgeInTs : panel.RidgeInVs, 1.0f);
        EXPECT_EQ(bearing ? panel.RidgeX : panel.VsRidgeX, c.expected) << c.ridgeX;
        // The other layer's ridge is not touched.
        EXPECT_EQ(bearing ? panel.RidgeInVs : panel.RidgeInTs, 0.0f);
    }
}

TEST(RidgeButtons, SwitchingOffKeepsThePositionForTheNextTime)
{
    PanelInput panel;
    panel.PanelLength = 600;
    panel.RidgeInTs = 1;
    panel.RidgeX = 700;  // beyond the panel, as an old file may hold it
    panel.RidgeInVs = 1;
    panel.VsRidgeX = 450;
    EXPECT_FALSE(ToggleRidge(panel, 600, RidgeLayer::Bearing));
    EXPECT_FALSE(ToggleRidge(panel, 600, RidgeLayer::Facing));
    EXPECT_EQ(panel.RidgeInTs, 0.0f);
    EXPECT_EQ(panel.RidgeInVs, 0.0f);
    EXPECT_EQ(panel.RidgeX, 700.0f);
    EXPECT_EQ(panel.VsRidgeX, 450.0f);
}

TEST(RidgeButtons, FrozenWhileLockedOrImporting)
{
    UiState ui;
    EXPECT_FALSE(RidgeButtonsFrozen(ui));
    ui.InputLocked = 1;
    EXPECT_TRUE(RidgeButtonsFrozen(ui));
    ui.InputLocked = 0;
    ui.CadImportState[0] = 1;
    EXPECT_TRUE(RidgeButtonsFrozen(ui));
}

TEST(OpeningButtons, EntryNeedsRoomAndAnUnlockedHandEnteredPanel)
{
    OpeningInput o;
    UiState ui;
    o.RectOpeningCount = 3;
    o.RoundOpeningCount = 10;
    EXPECT_TRUE(OpeningEntryAllowed(ui, o, 1));   // a fourth one
    EXPECT_FALSE(OpeningEntryAllowed(ui, o, 2));  // ten already
    EXPECT_TRUE(OpeningEntryAllowed(ui, o, 3));
    EXPECT_FALSE(OpeningEntryAllowed(ui, o, 4));
    ui.InputLocked = 1;
    EXPECT_FALSE(OpeningEntryAllowed(ui, o, 1));
    ui.InputLocked = 0;
    ui.CadImportState[0] = 1;
    EXPECT_FALSE(OpeningEntryAllowed(ui, o, 1));
}

TEST(RidgeButtons, ReleasingTheOpeningSelectionGivesItsColourBack)
{
    ViewState v;
    v.OpeningColourTs = 0x0000FF;
    v.OpeningPenColour[2] = 0x008000;
    v.RectOpeningSelected = 2;
    v.OpeningMoveFlag = 1;
    EXPECT_TRUE(ReleaseOpeningSelection(v));
    EXPECT_EQ(v.RectOpeningSelected, 0);
    EXPECT_EQ(v.OpeningMoveFlag, 0);
    EXPECT_EQ(v.OpeningPenColour[2], 0x0000FF);
    EXPECT_FALSE(ReleaseOpeningSelection(v));
}

// ---- Selecting overlays -----------------------------------------------------

TEST(AnchorOverlays, LeftReleaseSelectsAndSetsTheTurnItem)
{
    struct Case {
        AnchorSystemCode system;
        ArrangementCode arrangement;
        int fourth;
        int image;
        bool acted;
        ItemChange turn;
    };
    using I = ItemChange;
    const Case cases[] = {
        {kKrt, kFlatFlat, 0, 2, true, I::Enable},
        {kBqWy, kSleeveFlat, 0, 2, true, I::Keep},  // the sleeve anchor cannot turn
        {kBqWy, kSleeveFlat, 0, 3, true, I::Enable},
        {kDlx, kFlatFlat, 1, 4, true, I::Disable},  // not with a fourth anchor
        {kKrt, kFlatFlat, 0, 5, true, I::Keep},     // the added anchor
        {kKrt, kFlatFlat, 0, 6, false, I::Keep},    // slot 4 is not in use
        {kKrt, kFlatFlat, 1, 6, true, I::Keep},
    };
    for (const Case& c : cases) {
        UiState ui;
        AnchorInput a;
        a.AnchorSystem = c.system;
        a.AnchorArrangement = c.arrangement;
        a.FourthAnchorActive = c.fourth;
        const AnchorMenuChange change = SelectOverlay(ui, a, c.image);
        EXPECT_EQ(change.Acted, c.acted) << c.image;
        EXPECT_EQ(change.Turn, c.turn) << c.image;
        EXPECT_EQ(ui.SlotSelected[size_t(c.image - 1)], c.acted ? 1 : 0) << c.image;
        EXPECT_EQ(change.Selection, c.acted ? I::Enable : I::Keep);
    }
    // Nothing while editing is locked.
    UiState locked;
    locked.InputLocked = 1;
    EXPECT_FALSE(SelectOverlay(locked, AnchorInput{}, 3).Acted);
    EXPECT_EQ(locked.SlotSelected, (std::array<int, 6>{}));
}

TEST(AnchorOverlays, AllowAndFinishActOnTheActiveOverlay)
{
    UiState ui;
    AnchorInput a;
    ui.ActiveSlot = 3;
    AnchorMenuChange change = AllowAnchorMoving(ui, a);
    EXPECT_EQ(ui.SlotSelected[2], 1);
    EXPECT_EQ(change.Selection, ItemChange::Enable);
    EXPECT_EQ(change.Turn, ItemChange::Enable);
    a.FourthAnchorActive = 1;
    EXPECT_EQ(AllowAnchorMoving(ui, a).Turn, ItemChange::Disable);

    change = FinishAnchorMoving(ui);
    EXPECT_EQ(ui.SlotSelected[2], 0);
    EXPECT_EQ(change.Selection, ItemChange::Disable);

    // ActiveSlot 1 (no overlay) selects nothing; the items still follow.
    ui.ActiveSlot = 1;
    EXPECT_EQ(AllowAnchorMoving(ui, a).Selection, ItemChange::Enable);
    EXPECT_EQ(ui.SlotSelected, (std::array<int, 6>{}));
}

// ---- Turning ----------------------------------------------------------------

TEST(AnchorTurning, WhichSlotsTurnTogether)
{
    struct Case {
        AnchorSystemCode system;
        ArrangementCode arrangement;
        int fourth;
        int active;
        std::vector<int> turned;
    };
    const Case cases[] = {
        // WY-WY (and always KRT, DLX): every anchor of the panel.
        {kBqWy, kFlatFlat, 0, 2, {1, 2, 3}},
        {kBqWy, kFlatFlat, 1, 2, {1, 2, 3, 4}},
        {kKrt, kFlatFlat, 0, 3, {2, 1, 3}},
        {kDlx, kFlatFlat, 1, 4, {3, 2, 1, 4}},
        // KRT uses WY-WY whatever the arrangement field holds.
        {kKrt, kSleeveFlat, 0, 2, {1, 2, 3}},
        // Other BQ-WY arrangements: only slot 2 from its own picture.
        {kBqWy, kSleeveFlat, 0, 2, {}},
        {kBqWy, kSleeve, 1, 3, {2}},
        {kBqWy, kSleeveFlat, 0, 4, {3, 2, 1}},
        // The added anchor, slot 4 and "none" turn nothing.
        {kKrt, kFlatFlat, 1, 5, {}},
        {kKrt, kFlatFlat, 1, 6, {}},
        {kKrt, kFlatFlat, 1, 1, {}},
    };
    for (const Case& c : cases) {
        AnchorInput a;
        a.AnchorSystem = c.system;
        a.AnchorArrangement = c.arrangement;
        a.FourthAnchorActive = c.fourth;
        a.SlotRotated = {0, 0, 1, 0, 0, 0};  // slot 2 turned already
        EXPECT_EQ(TurnAnchors(a, c.active), c.turned) << c.active;
        std::array<int, 6> expected = {0, 0, 1, 0, 0, 0};
        for (int slot : c.turned)
            expected[size_t(slot)] = slot == 2 ? 0 : 1;
        EXPECT_EQ(a.SlotRotated, expected) << c.active;
    }
}

TEST(AnchorTurning, TurningTwiceGivesTheAnchorsBack)
{
    AnchorInput a;
    a.AnchorSystem = kKrt;
    TurnAnchors(a, 3);
    EXPECT_EQ(a.SlotRotated, (std::array<int, 6>{0, 1, 1, 1, 0, 0}));
    TurnAnchors(a, 3);
    EXPECT_EQ(a.SlotRotated, (std::array<int, 6>{}));
}

// ---- Partner rule and steps -------------------------------------------------

TEST(AnchorPartners, LinkedPairsMirrorAboutTheCentreOfGravity)
{
    // KRT, linked: slot 1 moved to x 210 puts slot 2 at 2 * 320 - 210 = 430;
    // up to y 160 takes slot 2 along.
    auto s = Panel(kKrt, kFlatFlat, 1);
    s->Results.FlatAnchor1XY = {210, 160};
    ApplyAnchorPartnerRule(*s, 1, MoveAxis::Horizontal);
    ExpectAt(s->Results.FlatAnchorXY, {430, 150}, "slot 2 mirrored in x");
    ApplyAnchorPartnerRule(*s, 1, MoveAxis::Vertical);
    ExpectAt(s->Results.FlatAnchorXY, {430, 160}, "slot 2 at slot 1's height");

    // Slot 3 moved up to 210: slot 4 at 2 * 150 - 210 = 90; sideways it
    // shares slot 3's x.
    s->Results.FlatAnchor2XY = {330, 210};
    ApplyAnchorPartnerRule(*s, 3, MoveAxis::Vertical);
    ExpectAt(s->Results.FlatAnchor3XY, {320, 90}, "slot 4 mirrored in y");
    ApplyAnchorPartnerRule(*s, 3, MoveAxis::Horizontal);
    ExpectAt(s->Results.FlatAnchor3XY, {330, 90}, "slot 4 below slot 3");
}

TEST(AnchorPartners, UnlinkedOrSleeveArrangementsKeepTheirX)
{
    // Not linked: the pair keeps a common height, not a mirror.
    auto s = Panel(kDlx, kFlatFlat, 0);
    s->Results.FlatAnchorXY = {450, 140};
    ApplyAnchorPartnerRule(*s, 2, MoveAxis::Horizontal);
    ExpectAt(s->Results.FlatAnchor1XY, {200, 150}, "slot 1 stays");
    ApplyAnchorPartnerRule(*s, 2, MoveAxis::Vertical);
    ExpectAt(s->Results.FlatAnchor1XY, {200, 140}, "slot 1 at slot 2's height");

    // BQ-WY with sleeve and flat anchor, linked: no mirror; the sleeve
    // anchor takes slot 2's height. With the sleeve anchor alone nothing
    // follows.
    s = Panel(kBqWy, kSleeveFlat, 1);
    s->Results.FlatAnchorXY = {450, 140};
    ApplyAnchorPartnerRule(*s, 2, MoveAxis::Horizontal);
    ApplyAnchorPartnerRule(*s, 2, MoveAxis::Vertical);
    ExpectAt(s->Results.SleeveAnchorXY, {200, 140}, "sleeve anchor");
    s = Panel(kBqWy, kSleeve, 1);
    s->Results.FlatAnchorXY = {450, 140};
    ApplyAnchorPartnerRule(*s, 2, MoveAxis::Vertical);
    ExpectAt(s->Results.SleeveAnchorXY, {200, 150}, "sleeve anchor alone");
}

TEST(AnchorSteps, SelectedAnchorsStepAndTheirPartnersFollow)
{
    auto s = Panel(kKrt, kFlatFlat, 1);
    s->View.SlotSelected[OverlayIndex(1)] = 1;
    RecordingPrompts prompts;
    const AnchorStepOutcome out = StepMoveSelectedAnchors(*s, ShippedContext(), prompts, StepDirection::Right);
    EXPECT_EQ(out.Moved, 1);
    EXPECT_EQ(out.Refused, 0);
    // 200 + 10 = 210; the partner at 2 * 320 - 210 = 430.
    ExpectAt(s->Results.FlatAnchor1XY, {210, 150}, "slot 1");
    ExpectAt(s->Results.FlatAnchorXY, {430, 150}, "slot 2");
    EXPECT_EQ(prompts.MessageCount(), 0);
}

TEST(AnchorSteps, ARefusedStepLeavesTheStateAsItWas)
{
    RecordingPrompts prompts;
    // The added anchor is never clamped: a step out of the panel (x 5 - 10)
    // is refused rather than leaving it outside.
    auto s = Panel(kKrt, kFlatFlat, 1);
    s->Input.AddedAnchorActive = 1;
    s->Input.AddedAnchorXY = {5, 100};
    s->View.SlotSelected[OverlayIndex(kAddedAnchorSlot)] = 1;
    AnchorStepOutcome out = StepMoveSelectedAnchors(*s, ShippedContext(), prompts, StepDirection::Left);
    EXPECT_EQ(out.Refused, 1);
    ExpectAt(s->Input.AddedAnchorXY, {5, 100}, "added anchor");

    // Without the edge check nothing clamps: the partner mirrored out of the
    // panel (slot 1 at 10 -> 0, slot 2 at 640) refuses the step too.
    s = Panel(kKrt, kFlatFlat, 1);
    s->Results.FlatAnchor1XY = {10, 150};
    s->View.SlotSelected[OverlayIndex(1)] = 1;
    const DesignResults before = s->Results;
    out = StepMoveSelectedAnchors(*s, ShippedContext(), prompts, StepDirection::Left);
    EXPECT_EQ(out.Refused, 1);
    ExpectAt(s->Results.FlatAnchor1XY, before.FlatAnchor1XY, "slot 1");
    ExpectAt(s->Results.FlatAnchorXY, before.FlatAnchorXY, "slot 2");
    EXPECT_EQ(prompts.MessageCount(), 0);

    // A step beyond the spacing limit warns and is taken back, with every
    // value the spacing check wrote.
    s = Panel(kKrt, kFlatFlat, 1);
    s->Input.MaxDistanceClass = -1;  // every distance is too far
    s->View.SlotSelected[OverlayIndex(3)] = 1;
    const DesignResults resultsBefore = s->Results;
    out = StepMoveSelectedAnchors(*s, ShippedContext(), prompts, StepDirection::Up);
    EXPECT_EQ(out.Refused, 1);
    EXPECT_EQ(prompts.MessageCount(), 1);
    ExpectAt(s->Results.FlatAnchor2XY, resultsBefore.FlatAnchor2XY, "slot 3");
    ExpectAt(s->Results.FlatAnchor3XY, resultsBefore.FlatAnchor3XY, "slot 4");
    EXPECT_EQ(s->Results.KrtMaxDistanceClass, resultsBefore.KrtMaxDistanceClass);
}

// The added anchor at 0 degrees stands on the pair's height. A step of
// slot 1 up from 150 to 160 takes slot 2 with it, and so the added
// anchor's lined-up place (80, 160) onto the lower edge of an opening of
// 50..110 x 160..200: the step is refused with a message. The step down,
// away from the opening, is kept.
TEST(AnchorSteps, AStepThatLinesTheAddedAnchorUpIntoAnOpeningIsRefused)
{
    RecordingPrompts prompts;
    auto s = Panel(kKrt, kFlatFlat, 0);
    s->Input.RectOpeningCount = 1;
    s->Input.RectOpenings[1].X = 50;
    s->Input.RectOpenings[1].Y = 160;
    s->Input.RectOpenings[1].Length = 60;
    s->Input.RectOpenings[1].Height = 40;
    RebuildDerivedGeometry(*s);
    s->Input.AddedAnchorActive = 1;
    s->Input.AddedAnchorXY = {80, 250};
    s->View.SlotSelected[OverlayIndex(1)] = 1;
    AnchorStepOutcome out = StepMoveSelectedAnchors(*s, ShippedContext(), prompts, StepDirection::Up);
    EXPECT_EQ(out.Refused, 1);
    ExpectAt(s->Results.FlatAnchor1XY, {200, 150}, "slot 1");
    ExpectAt(s->Results.FlatAnchorXY, {440, 150}, "slot 2");
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_TRUE(prompts.LastText().contains(QStringLiteral("in einer Öffnung")));
    out = StepMoveSelectedAnchors(*s, ShippedContext(), prompts, StepDirection::Down);
    EXPECT_EQ(out.Moved, 1);
    ExpectAt(s->Results.FlatAnchor1XY, {200, 140}, "slot 1");
    EXPECT_EQ(prompts.MessageCount(), 1);
}

// ---- Pin popup --------------------------------------------------------------

TEST(PinPopup, CommandsSwitchTheClickModeOfThePanelDrawing)
{
    struct Step {
        PinCommand command;
        int mode;
        bool deleteChecked, addChecked, deactivateEnabled;
    };
    const Step steps[] = {
        {PinCommand::DeleteSingle, 1, true, false, true}, {PinCommand::AddSingle, 2, false, true, true},
        {PinCommand::Deactivate, 0, false, false, false}, {PinCommand::AddSingle, 2, false, true, true},
        {PinCommand::DeleteAll, 0, false, false, false},  {PinCommand::DeleteSingle, 1, true, false, true},
        {PinCommand::LayOutAll, 0, false, false, false},
    };
    UiState ui;
    for (const Step& st : steps) {
        const PinMenuState m = ApplyPinCommand(ui, st.command);
        EXPECT_EQ(ui.PinEditMode, st.mode) << int(st.command);
        EXPECT_EQ(m.DeleteChecked, st.deleteChecked);
        EXPECT_EQ(m.AddChecked, st.addChecked);
        EXPECT_EQ(m.DeactivateEnabled, st.deactivateEnabled);
    }
}

TEST(PinPopup, ClicksOnThePanelDrawingFollowTheMode)
{
    UiState ui;
    EXPECT_EQ(PinClickAction(ui, true, true), PinClick::None);
    ui.PinEditMode = 1;
    EXPECT_EQ(PinClickAction(ui, true, true), PinClick::DeletePin);
    EXPECT_EQ(PinClickAction(ui, true, false), PinClick::None);  // right button
    EXPECT_EQ(PinClickAction(ui, false, true), PinClick::None);  // input view
    ui.PinEditMode = 2;
    EXPECT_EQ(PinClickAction(ui, true, true), PinClick::AddPin);
    ui.InputLocked = 1;
    EXPECT_EQ(PinClickAction(ui, true, true), PinClick::None);
}

TEST(PinPopup, DeleteAllClearsGridAndSinglePins)
{
    PinResults pins;
    pins.Pins.State[3][4] = kTwoPins;
    pins.Singles.SinglePinCount = 2;
    pins.Singles.State[1] = 1;
    DeleteAllPins(pins);
    EXPECT_EQ(pins.Pins.State[3][4], kNoPin);
    EXPECT_EQ(pins.Singles.SinglePinCount, 0);
    EXPECT_EQ(pins.Singles.State[1], 0);
}

}  // namespace
