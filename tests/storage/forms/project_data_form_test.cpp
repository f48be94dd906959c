/*
 * Tests the rules behind the project data form by calling its functions directly on a design state
 * and a record of the controls. Activation shows the state in the controls and runs the rules of
 * choices that were not selected before; a later choice changes state and controls together or is
 * refused. The Take functions turn typed text into stored values, with lengths kept in centimetres
 * whatever unit is displayed. The controls remember their selection between calls, so the order of
 * activations and choices within a test matters.
 */
#include "base/ini_file.h"
#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "model/message_catalogue.h"
#include "storage/forms/project_data_form.h"
#include "storage/position_file.h"
#include "support/shipped_data.h"
#include "texts/input_texts.h"
#include "texts/message_catalogue.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Choice = ProjectDataChoice;

// Gives each test its own state, controls and prompts. The fresh controls show no grid or layer
// choice yet, so the first activation treats these as newly switched and runs their rules.
class ProjectDataForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This setting lives outside the fixture and would outlast the test, so TearDown resets
        // it. It has to be in place before numbers are read or formatted.
        SetDecimalSeparator(QLatin1Char(','));
        // Must come before the first in(), which dereferences this pointer.
        state = std::make_unique<DesignState>();
        in().LayerCount = 3;
        in().VsThickness = 8.0f;
        in().PinGridSpacingMode = 1;
        in().FormworkSurface = 1;
        in().PinType = PinTypeCode::ConnectorPin;
        in().AnchorSystem = AnchorSystemCode::Krt;
        in().TorsionAnchorMode = 1;
    }
    void TearDown() override { SetDecimalSeparator(QChar()); }

    PositionInput& in() { return state->Input; }
    void Activate() { ActivateProjectData(*state, controls); }
    // Returns false when the choice is refused.
    bool Choose(Choice choice) { return ChooseProjectData(*state, controls, choice); }

    std::unique_ptr<DesignState> state;
    ProjectDataControls controls;
    RecordingPrompts prompts;
    InputTexts texts = InputTextsFor(1);
};

TEST_F(ProjectDataForm, ActivationShowsTheStateAndRunsOnlyTheRulesOfSwitchedChoices)
{
    in().ProjectHeader = {"P-17", "Halle Nord", "", "Büro West", "Kurz"};
    in().PositionName[0] = QStringLiteral("W12");
    in().PositionQuantity = 4;
    in().PinGridSpacing = 15.0f;
    ChangeLengthUnit(in(), int(LengthUnitCode::Mm));
    // The start values here and below differ from the 15, 90 and 5 that the rules set, so a rule
    // that runs can be seen.
    in().PinEdgeDistance = {12.0f, 13.0f};
    in().FormworkSurface = 2;
    in().PinMaxSpacingLimit = 50.0f;
    in().LayerCount = 3;
    in().TemperatureDifference = 7.0f;

    Activate();
    EXPECT_EQ(controls.HeaderText[1], QStringLiteral("Halle Nord"));
    EXPECT_EQ(controls.HeaderText[3], QStringLiteral("Büro West"));
    EXPECT_EQ(controls.PositionNameText, QStringLiteral("W12"));
    EXPECT_EQ(controls.QuantityText, QStringLiteral("4"));
    EXPECT_EQ(controls.PinSpacingText, QStringLiteral("150,0"));  // 15 cm in mm
    EXPECT_TRUE(controls.IsSelected(Choice::ConnectorPins) && controls.IsSelected(Choice::FreePinGrid) &&
                controls.IsSelected(Choice::StructuredFormwork) && controls.IsSelected(Choice::ThreeLayers) &&
                controls.IsSelected(Choice::Krt));
    EXPECT_FALSE(controls.IsSelected(Choice::FixedPinGrid) || controls.IsSelected(Choice::SmoothFormwork) ||
                 controls.IsSelected(Choice::FourLayers) || controls.IsSelected(Choice::Dlx));
    EXPECT_FALSE(controls.SpacingEditEnabled);
    // The free grid and three layers were selected anew: their rules ran.
    EXPECT_EQ(in().PinEdgeDistance[0], 15.0f);
    EXPECT_EQ(in().PinEdgeDistance[1], 15.0f);
    EXPECT_EQ(in().TemperatureDifference, 5.0f);
    // Structured formwork: 90 cm whatever the display unit.
    EXPECT_EQ(in().PinMaxSpacingLimit, 90.0f);

    // The same choices again: no rule runs.
    in().PinEdgeDistance = {20.0f, 22.0f};
    in().TemperatureDifference = 7.0f;
    // The controls still show the choices of the first call. That is how a repeated activation
    // spares values edited in between.
    Activate();
    EXPECT_EQ(in().PinEdgeDistance[0], 20.0f);
    EXPECT_EQ(in().PinEdgeDistance[1], 22.0f);
    EXPECT_EQ(in().TemperatureDifference, 7.0f);
}

TEST_F(ProjectDataForm, FixedRasterPutsTheEdgeDistancesOnTheGridAndFreeGridResetsThem)
{
    in().ConcreteCover = 4.0f;
    // The edge distances hold the vertical one first, the other way round from the offsets: offset
    // 0 enters distance 1, and offset 1 enters distance 0.
    in().PinGridOffset = {5.0f, 2.5f};  // x, y
    in().PinGridSpacing = 10.0f;
    Activate();
    ASSERT_TRUE(Choose(Choice::FixedPinGrid));
    EXPECT_TRUE(controls.SpacingEditEnabled);
    EXPECT_EQ(in().PinGridSpacingMode, 2);
    // [1] horizontal 4 + 5 + 10, [0] vertical 4 + 2.5 + 10
    EXPECT_FLOAT_EQ(in().PinEdgeDistance[1], 19.0f);
    EXPECT_FLOAT_EQ(in().PinEdgeDistance[0], 16.5f);

    // A new spacing recalculates both distances: 4 + 5 + 12.5 = 21.5 and 4 + 2.5 + 12.5 = 19. The
    // return value is the text for the field, with two decimals in centimetres.
    EXPECT_EQ(TakePinGridSpacing(in(), QStringLiteral("12,5"), prompts, texts), QStringLiteral("12,50"));
    EXPECT_FLOAT_EQ(in().PinGridSpacing, 12.5f);
    EXPECT_FLOAT_EQ(in().PinEdgeDistance[1], 21.5f);
    EXPECT_FLOAT_EQ(in().PinEdgeDistance[0], 19.0f);

    // Rejected input keeps spacing and edge distances and shows the stored value.
    for (const char* text : {"abc", "0", "-4", "1.2.3"}) {
        SCOPED_TRACE(text);
        // Zero and negative spacings are refused, not raised to a minimum as a quantity is.
        EXPECT_EQ(TakePinGridSpacing(in(), QString::fromLatin1(text), prompts, texts), QStringLiteral("12,50"));
        EXPECT_FLOAT_EQ(in().PinGridSpacing, 12.5f);
        EXPECT_FLOAT_EQ(in().PinEdgeDistance[1], 21.5f);
    }

    // The free grid drops the calculated distances and goes back to 15 cm for both.
    ASSERT_TRUE(Choose(Choice::FreePinGrid));
    EXPECT_FALSE(controls.SpacingEditEnabled);
    EXPECT_EQ(in().PinGridSpacingMode, 1);
    EXPECT_EQ(in().PinEdgeDistance[0], 15.0f);
    EXPECT_EQ(in().PinEdgeDistance[1], 15.0f);
}

TEST_F(ProjectDataForm, SpacingIsTypedInTheDisplayUnitAndStoredInCentimetres)
{
    ChangeLengthUnit(in(), int(LengthUnitCode::Mm));
    in().PinGridSpacingMode = 2;
    in().ConcreteCover = 3.5f;
    in().PinGridOffset = {7.5f, 2.5f};
    in().PinGridSpacing = 15.0f;
    Activate();
    // Text that starts with an equals sign is worked out first: 100 + 25 = 125 mm, stored as 12.5
    // cm and shown with one decimal in millimetres.
    EXPECT_EQ(TakePinGridSpacing(in(), QStringLiteral("=100+25"), prompts, texts), QStringLiteral("125,0"));
    EXPECT_FLOAT_EQ(in().PinGridSpacing, 12.5f);
    EXPECT_FLOAT_EQ(in().PinEdgeDistance[1], 23.5f);  // 3.5 + 7.5 + 12.5
    EXPECT_FLOAT_EQ(in().PinEdgeDistance[0], 18.5f);  // 3.5 + 2.5 + 12.5

    // Smooth and structured formwork: 120 and 90 cm (1200 and 900 mm).
    ASSERT_TRUE(Choose(Choice::StructuredFormwork));
    EXPECT_EQ(in().FormworkSurface, 2);
    EXPECT_EQ(in().PinMaxSpacingLimit, 90.0f);
    // SetUp starts with smooth formwork, so structured is chosen first to make this a real change.
    ASSERT_TRUE(Choose(Choice::SmoothFormwork));
    EXPECT_EQ(in().FormworkSurface, 1);
    EXPECT_EQ(in().PinMaxSpacingLimit, 120.0f);
}

TEST_F(ProjectDataForm, QuantityIsAWholeNumberFromOneTo999)
{
    // Reading stops where the whole number ends, so 1,5 gives 1 and 12a gives 12, and the result
    // is clamped. Text that does not start with a number keeps the stored 7.
    const struct {
        const char* typed;
        int quantity;
    } cases[] = {{"0", 1}, {"-5", 1}, {"12a", 12}, {"1,5", 1}, {"2.9", 2}, {"1000", 999}, {"abc", 7}, {"", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Set again for each case, so that a kept value is 7 and not the result of the case
        // before.
        in().PositionQuantity = 7;
        EXPECT_EQ(TakePositionQuantity(in(), QString::fromLatin1(c.typed), prompts, texts),
                  QString::number(c.quantity));
        EXPECT_EQ(in().PositionQuantity, c.quantity);
    }
    EXPECT_EQ(prompts.MessageCount(), 0);
}

TEST_F(ProjectDataForm, FourLayersTurnDlxIntoKrtAndRefuseDlxAndTheTorsionBox)
{
    in().AnchorSystem = AnchorSystemCode::Dlx;
    in().AnchorArrangement = ArrangementCode::Bq;
    in().TorsionAnchorMode = 2;
    // Goes together with TorsionAnchorMode: choice 1 with mode 2, choice 0 with mode 1.
    in().DlxTorsionChoice = 1;
    Activate();
    ASSERT_TRUE(controls.IsSelected(Choice::Dlx));
    ASSERT_TRUE(controls.TorsionTicked);
    EXPECT_TRUE(controls.IsEnabled(Choice::Dlx) && controls.TorsionEnabled);

    // One choice sets off a chain: DLX becomes KRT, the arrangement goes from Bq to WyWy, and the
    // torsion box is cleared and disabled. If a step were left out, the state could keep a setting
    // that the form no longer offers.
    ASSERT_TRUE(Choose(Choice::FourLayers));
    EXPECT_EQ(in().LayerCount, 4);
    EXPECT_FLOAT_EQ(in().TemperatureDifference, 12.0f);  // 1.5 x 8 cm
    EXPECT_EQ(in().AnchorSystem, AnchorSystemCode::Krt);
    EXPECT_EQ(in().AnchorArrangement, ArrangementCode::WyWy);
    EXPECT_TRUE(controls.IsSelected(Choice::Krt));
    EXPECT_FALSE(controls.IsSelected(Choice::Dlx));
    EXPECT_FALSE(controls.TorsionTicked);
    EXPECT_EQ(in().DlxTorsionChoice, 0);
    EXPECT_EQ(in().TorsionAnchorMode, 1);
    EXPECT_FALSE(controls.IsEnabled(Choice::Dlx) || controls.TorsionEnabled);

    // DLX and the torsion box are refused with four layers.
    EXPECT_FALSE(Choose(Choice::Dlx));
    EXPECT_EQ(in().AnchorSystem, AnchorSystemCode::Krt);
    // The box arrives ticked and the call has to take the tick back, in the controls as well as in
    // the state.
    ChooseDlxAsTorsionAnchor(*state, controls, true);
    EXPECT_FALSE(controls.TorsionTicked);
    EXPECT_EQ(in().TorsionAnchorMode, 1);

    // Three layers offer them again.
    ASSERT_TRUE(Choose(Choice::ThreeLayers));
    EXPECT_EQ(in().TemperatureDifference, 5.0f);
    EXPECT_TRUE(controls.IsEnabled(Choice::Dlx) && controls.TorsionEnabled);
    ASSERT_TRUE(Choose(Choice::Dlx));
    EXPECT_EQ(in().AnchorSystem, AnchorSystemCode::Dlx);
    ChooseDlxAsTorsionAnchor(*state, controls, true);
    EXPECT_EQ(in().DlxTorsionChoice, 1);
    EXPECT_EQ(in().TorsionAnchorMode, 2);
    ChooseDlxAsTorsionAnchor(*state, controls, false);
    EXPECT_EQ(in().DlxTorsionChoice, 0);
    EXPECT_EQ(in().TorsionAnchorMode, 1);
}

TEST_F(ProjectDataForm, ActivationOfFourLayersWithDlxAlreadyShownStillGivesKrt)
{
    in().LayerCount = 4;
    Activate();  // four layers selected, KRT
    // A position read from a file pairs four layers with DLX and torsion.
    in().AnchorSystem = AnchorSystemCode::Dlx;
    in().TorsionAnchorMode = 2;
    in().DlxTorsionChoice = 1;
    // Neither the 12 that the four-layer rule sets nor the 5 for three layers, so a rule that runs
    // would show.
    in().TemperatureDifference = 9.0f;
    // Four layers are already selected, so their rule is skipped; the ban on DLX has to be applied
    // independently of that switch.
    Activate();
    EXPECT_EQ(in().AnchorSystem, AnchorSystemCode::Krt);
    EXPECT_TRUE(controls.IsSelected(Choice::Krt));
    EXPECT_FALSE(controls.TorsionTicked);
    EXPECT_EQ(in().TorsionAnchorMode, 1);
    EXPECT_EQ(in().DlxTorsionChoice, 0);
    EXPECT_EQ(in().TemperatureDifference, 9.0f);  // the layer button did not switch
}

TEST_F(ProjectDataForm, LightweightConcreteSelectsWhatItAllowsAndDisablesTheRest)
{
    in().PinType = PinTypeCode::ConnectorStirrup;
    in().LayerCount = 4;
    Activate();
    ASSERT_TRUE(controls.IsSelected(Choice::ConnectorStirrups) && controls.IsSelected(Choice::FourLayers) &&
                controls.IsSelected(Choice::Krt));

    // What the concrete settings leave behind for lightweight concrete.
    in().LightweightConcrete = ConcreteKind::Lightweight;
    // The test sets the pin type itself but leaves KRT and four layers in the state, so that
    // ApplyConcreteKindChoices has to change them.
    in().PinType = PinTypeCode::ConnectorPin;
    ApplyConcreteKindChoices(*state, controls);
    EXPECT_TRUE(controls.IsSelected(Choice::ConnectorPins) && controls.IsSelected(Choice::BqWy) &&
                controls.IsSelected(Choice::ThreeLayers));
    EXPECT_EQ(in().AnchorSystem, AnchorSystemCode::BqWy);
    EXPECT_EQ(in().LayerCount, 3);
    EXPECT_EQ(in().TemperatureDifference, 5.0f);
    const Choice restricted[] = {Choice::ClipOnPins, Choice::ConnectorStirrups, Choice::FourLayers, Choice::Krt,
                                 Choice::Dlx};
    for (Choice choice : restricted) {
        SCOPED_TRACE(int(choice));
        EXPECT_FALSE(controls.IsEnabled(choice));
        // A disabled button is not enough: the choice itself has to be refused as well.
        EXPECT_FALSE(Choose(choice));
    }
    EXPECT_FALSE(controls.TorsionEnabled);
    EXPECT_TRUE(controls.IsEnabled(Choice::ConnectorPins) && controls.IsEnabled(Choice::BqWy) &&
                controls.IsEnabled(Choice::ThreeLayers));

    // DLX and the torsion box can come back here because the layer count is three by now; four
    // layers would rule them out even with normal concrete.
    in().LightweightConcrete = ConcreteKind::Normal;
    ApplyConcreteKindChoices(*state, controls);
    for (Choice choice : restricted)
        EXPECT_TRUE(controls.IsEnabled(choice)) << int(choice);
    EXPECT_TRUE(controls.TorsionEnabled);
}

TEST_F(ProjectDataForm, PositionNameIsStoredOnlyWhenItCanNameAFile)
{
    in().PositionName[0] = QStringLiteral("W1");
    EXPECT_EQ(TakePositionName(in(), QStringLiteral("Wand 3"), prompts, texts), PositionNameEntry::Stored);
    EXPECT_EQ(in().PositionName[0], QStringLiteral("Wand 3"));

    // An empty name is replaced by Noname, whereas a name made of blanks is refused further down.
    EXPECT_EQ(TakePositionName(in(), QString(), prompts, texts), PositionNameEntry::StoredDefault);
    EXPECT_EQ(in().PositionName[0], QStringLiteral("Noname"));
    EXPECT_EQ(prompts.MessageCount(), 0);

    // Replaces Noname, so that the checks further down can show that refused names were not
    // stored.
    in().PositionName[0] = QStringLiteral("W1");
    for (const char* forbidden : {"../W1", "W:1", "a\\b", "W*"}) {
        SCOPED_TRACE(forbidden);
        // The rounds share the fixture's prompts, so they are cleared to count one message for
        // each name.
        prompts.Clear();
        EXPECT_EQ(TakePositionName(in(), QString::fromLatin1(forbidden), prompts, texts),
                  PositionNameEntry::ForbiddenCharacter);
        EXPECT_EQ(prompts.MessageCount(), 1);
        EXPECT_EQ(prompts.LastText(), texts.ForbiddenCharactersMessage);
    }
    prompts.Clear();
    // One character over the limit; its first 25 characters are accepted at the end of the test.
    const QString tooLong(26, QLatin1Char('W'));
    for (const QString& unusable : {QStringLiteral(".."), QStringLiteral("   "), tooLong}) {
        SCOPED_TRACE(unusable.toStdString());
        EXPECT_EQ(TakePositionName(in(), unusable, prompts, texts), PositionNameEntry::NotUsable);
    }
    EXPECT_EQ(prompts.MessageCount(), 0);  // no box while the name may still be typed
    EXPECT_EQ(in().PositionName[0], QStringLiteral("W1"));

    // At OK an unusable name is reported and still not stored.
    MessageCatalogue messages;
    FillMessageCatalogue(messages, 1);
    EXPECT_FALSE(ConfirmPositionName(in(), QStringLiteral(".."), prompts, texts, messages));
    EXPECT_EQ(prompts.LastText(), messages.PositionNameInvalidMessage);
    EXPECT_EQ(in().PositionName[0], QStringLiteral("W1"));
    EXPECT_TRUE(ConfirmPositionName(in(), tooLong.left(25), prompts, texts, messages));
    EXPECT_EQ(in().PositionName[0], tooLong.left(25));
}

}  // namespace

// A header text with a pasted line break is taken on one line, so that the
// position file (which keeps each text on one line) is still written.
TEST_F(ProjectDataForm, HeaderTextsWithLineBreaksAreTakenOnOneLine)
{
    // A run of line break characters becomes one blank, so the four characters before "end" leave
    // a single blank, and that leading blank is not trimmed away.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"Hall 3\r\nEast", "Hall 3 East"},
        {"a\nb\rc", "a b c"},
        {"\r\n\r\nend", " end"},
        {"no break", "no break"},
    };
    for (const auto& c : cases) {
        TakeProjectHeader(in(), 2, QString::fromUtf8(c.typed));
        EXPECT_EQ(in().ProjectHeader[2], QString::fromUtf8(c.stored)) << c.typed;
    }
    // TakeProjectHeader turns the break into a blank, so the sections can be written. Below, the
    // text is assigned directly with its break, and writing fails.
    TakeProjectHeader(in(), 1, QStringLiteral("Building\nProject"));
    IniFile ini;
    EXPECT_TRUE(WritePositionSections(*state, ShippedContext(), ini));
    // The same text put into the state unchanged cannot be written.
    state->Input.ProjectHeader[1] = QStringLiteral("Building\nProject");
    IniFile refused;
    EXPECT_FALSE(WritePositionSections(*state, ShippedContext(), refused));
}
