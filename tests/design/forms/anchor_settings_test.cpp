#include "design/forms/anchor_settings.h"

#include "base/recording_prompts.h"
#include "design/geometry_pass.h"
#include "model/length_units.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_FALSE(d.form()["ComboBox1"].Visible);
    EXPECT_TRUE(d.form()["ComboBox11"].Visible);
    EXPECT_EQ(d.form()["ComboBox2"].Position, QPoint(10, 83));
    EXPECT_EQ(d.form()["Label20"].Position, QPoint(10, 46));
    EXPECT_EQ(d.form()["Label12"].Caption, QStringLiteral("Stärke der Flachanker [mm]"));

    d.state->View.LanguageFlag = 2;
    d.state->Input.AnchorArrangement = ArrangementCode::Bq;
    d.controller.ArrangeSizeControls();
    EXPECT_TRUE(d.form()["ComboBox1"].Visible);
    EXPECT_EQ(d.form()["ComboBox1"].Position, QPoint(194, 50));
    EXPECT_FALSE(d.form()["ComboBox2"].Visible);
    EXPECT_FALSE(d.form()["Label13"].Visible);
    EXPECT_EQ(d.form()["Label20"].Caption, QStringLiteral("Flat Anchor length [mm]"));
}

TEST(AnchorSettings, ActivationShowsTheFacingLayerAndArmsTheHandlers)
{
    Dialog d;
    RebuildDerivedGeometry(*d.state);
    d.state->Results.FacingLayerCentroid = {300, 150, 0};
    d.state->Results.FacingLayerWeight[0] = 36;
    d.state->Results.FacingLayerVolume = 1.44e6;  // cm3
    ASSERT_TRUE(ChangeLengthUnit(d.state->Input, int(LengthUnitCode::Inch)));
    d.controller.Activate();
    EXPECT_EQ(d.form().Activated, 1);
    EXPECT_EQ(d.state->View.AnchorArrangementAtOpen, int(d.state->Input.AnchorArrangement));
    // 300 cm = 118.11 inch; the volume in m3.
    EXPECT_EQ(d.form()["Edit7"].Text, QStringLiteral("118.11"));
    EXPECT_EQ(d.form()["Edit10"].Text, QStringLiteral("1.44"));
    EXPECT_EQ(d.form()["Edit9"].Text, QStringLiteral("36.00"));
    EXPECT_FALSE(d.form()["Edit7"].Enabled);
    EXPECT_EQ(d.form()["Label14"].Caption, QStringLiteral("Zoll"));
}

TEST(AnchorSettings, AnotherArrangementMakesTheNextRunAFirstRun)
{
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
        EXPECT_FALSE(d.form()["Edit3"].Enabled);
    }
}

TEST(AnchorSettings, LeavingAStockCalculationResetsTheChosenKrtHeights)
{
    // Embedments 5 + 10 of insulation + 5 = 20 cm, a standard height.
    Dialog d;
    d.state->View.StockRecalcActive = 1;
    d.state->View.StockRecalcPending = 1;
    d.state->Input.InsulationThickness = 10;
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
