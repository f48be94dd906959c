/*
 * Drives the anchor settings controller without opening a window and checks what it puts on its
 * form record and what it changes in the design state. Each test builds its own Dialog, sets the
 * state first, calls a controller method and reads the results back, so no test builds on another.
 * Covered are the size controls of an arrangement, the opening of the form, and the preparation of
 * a calculation and of the geometry.
 */
#include "design/forms/anchor_settings.h"

#include "base/recording_prompts.h"
#include "design/geometry_pass.h"
#include "model/length_units.h"
#include "support/shipped_data.h"
#include "support/shown_numbers.h"

#include <gtest/gtest.h>

namespace {

using C = AnchorSettingsControl;

// Members are initialised in the order written: the controller binds *state and prompts, so both
// must stay above it.
struct Dialog {
    std::unique_ptr<DesignState> state = StartedState();
    RecordingPrompts prompts;
    AnchorSettingsController controller{*state, ShippedContext(), prompts};
    AnchorSettingsForm& form() { return controller.Form(); }
};

TEST(AnchorSettings, SizeControlsFollowTheArrangement)
{
    Dialog d;
    d.state->View.LanguageFlag = 1;
    d.state->Input.AnchorArrangement = ArrangementCode::WyWy;
    d.controller.ArrangeSizeControls();
    EXPECT_FALSE(d.form()[C::SleeveDiameterList].Visible);
    EXPECT_TRUE(d.form()[C::Wy3LengthList].Visible);
    // The window places the four lengths side by side.
    EXPECT_EQ(d.form().SizeLayout, SizeGroupLayout::FourLengths);
    EXPECT_EQ(d.form()[C::FlatThicknessLabel].Caption, QStringLiteral("Stärke der Flachanker [mm]"));

    // The same dialog goes on, so this second call must also undo the first: the sleeve list comes
    // back and the Wy1 length disappears.
    d.state->View.LanguageFlag = 2;
    d.state->Input.AnchorArrangement = ArrangementCode::Bq;
    d.controller.ArrangeSizeControls();
    EXPECT_TRUE(d.form()[C::SleeveDiameterList].Visible);
    EXPECT_EQ(d.form().SizeLayout, SizeGroupLayout::SleeveAndOneLength);
    EXPECT_FALSE(d.form()[C::Wy1LengthList].Visible);
    EXPECT_FALSE(d.form()[C::Wy1LengthNumber].Visible);
    EXPECT_EQ(d.form()[C::FlatLengthLabel].Caption, QStringLiteral("Flat Anchor length [mm]"));
}

TEST(AnchorSettings, ActivationShowsTheFacingLayerAndArmsTheHandlers)
{
    Dialog d;
    RebuildDerivedGeometry(*d.state);
    // Set after the rebuild, so that nothing it derives can replace these values.
    d.state->Results.FacingLayerCentroid = {300, 150, 0};
    d.state->Results.FacingLayerWeight[0] = 36;
    d.state->Results.FacingLayerVolume = 1.44e6;  // cm3
    ASSERT_TRUE(ChangeLengthUnit(d.state->Input, int(LengthUnitCode::Inch)));
    d.controller.Activate();
    EXPECT_EQ(d.form().Activated, 1);
    EXPECT_EQ(d.state->View.AnchorArrangementAtOpen, int(d.state->Input.AnchorArrangement));
    // 300 cm = 118.11 inch; the volume in m3.
    EXPECT_EQ(d.form()[C::CentroidXEdit].Text, AsShown("118.11"));
    // Volume and weight stay metric although inches are chosen: 1.44e6 cm3 / 1e6 = 1.44 m3.
    EXPECT_EQ(d.form()[C::VolumeEdit].Text, AsShown("1.44"));
    EXPECT_EQ(d.form()[C::WeightEdit].Text, AsShown("36.00"));
    EXPECT_FALSE(d.form()[C::CentroidXEdit].Enabled);
    EXPECT_EQ(d.form()[C::CentroidXUnitLabel].Caption, QStringLiteral("Zoll"));
}

TEST(AnchorSettings, AnotherArrangementMakesTheNextRunAFirstRun)
{
    // The unchanged arrangement is the counter-check: pass 2, the rotated slot and the spacing
    // step must survive there, while a change puts the pass back to 1 and clears the other two.
    for (bool changed : {false, true}) {
        Dialog d;
        d.state->Input.AnchorArrangement = ArrangementCode::BqWy;
        d.state->View.AnchorArrangementAtOpen = int(ArrangementCode::BqWy);
        d.state->Results.DesignPass = 2;
        d.state->Results.SlotSpacingStep = {1, 2, 0, 0};
        d.state->Input.SlotRotated[2] = 1;
        if (changed)
            d.state->Input.AnchorArrangement = ArrangementCode::WyWy;
        d.controller.PrepareCalculation();
        EXPECT_EQ(d.state->Results.DesignPass, changed ? 1 : 2) << changed;
        EXPECT_EQ(d.state->Input.SlotRotated[2], changed ? 0 : 1) << changed;
        EXPECT_EQ(d.state->Results.SlotSpacingStep[1], changed ? 0 : 2) << changed;
        EXPECT_FALSE(d.form()[C::ColumnCountEdit].Enabled);
    }
}

TEST(AnchorSettings, LeavingAStockCalculationResetsTheChosenKrtHeights)
{
    // Embedments 5 + 10 of insulation + 5 = 20 cm, a standard height.
    Dialog d;
    d.state->View.StockRecalcActive = 1;
    d.state->View.StockRecalcPending = 1;
    d.state->Input.InsulationThickness = 10;
    // Entries 1 to 4 are filled alike; 26 differs from the expected 20, so a height left untouched
    // would show.
    for (size_t t = 1; t <= 4; ++t) {
        d.state->Input.KrtEmbedmentVs[t] = 5;
        d.state->Input.KrtEmbedmentTs[t] = 5;
        d.state->Results.KrtHeights.Chosen[t] = 26;
    }
    d.controller.PrepareGeometry();
    EXPECT_EQ(d.state->View.StockRecalcActive, 0);
    EXPECT_EQ(d.state->View.StockRecalcPending, 0);
    EXPECT_FLOAT_EQ(d.state->Results.KrtHeights.Chosen[3], 20);
}

}  // namespace
