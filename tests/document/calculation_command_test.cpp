#include "document/calculation_command.h"

#include "base/message_texts.h"
#include "base/recording_prompts.h"
#include "cad/imported_element_pick.h"
#include "design/anchor_slot.h"
#include "design/design_run.h"
#include "design/geometry_pass.h"
#include "storage/project_file.h"
#include "support/imported_2d_elements.h"
#include "support/shipped_data.h"
#include "support/state_fields.h"
#include "texts/composed_texts.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Records what the commands ask of the window.
struct FakeFrame : CalculationFrame {
    std::vector<std::string> calls;
    bool saves = true;
    void CommitPendingEdits() override { calls.push_back("commit"); }
    void EndOpeningMoveMode() override { calls.push_back("end opening move"); }
    void FocusLayerField(int field) override { calls.push_back("focus " + std::to_string(field)); }
    void ShowResultView() override { calls.push_back("result view"); }
    void RedrawPanelView() override { calls.push_back("redraw"); }
    void ShowAnchorWarningBox() override { calls.push_back("warning box"); }
    void ShowInputView() override { calls.push_back("input view"); }
    void EndEditAndRedraw() override { calls.push_back("end edit"); }
    bool SavePosition() override
    {
        calls.push_back("save");
        return saves;
    }
    void HideInputForSettings() override { calls.push_back("hide input"); }
    void ShowAnchorSettings() override { calls.push_back("settings"); }
    bool Called(const std::string& what) const { return std::find(calls.begin(), calls.end(), what) != calls.end(); }
};

std::unique_ptr<DesignState> BqWyPanel()
{
    auto s = StartedState();
    s->Input.AnchorSystem = AnchorSystemCode::BqWy;
    RebuildDerivedGeometry(*s);
    return s;
}

const MessageCatalogue& Messages()
{
    return ShippedContext().Messages;
}

TEST(CalculationCommand, ALongPanelIsNotedAndStillDesigned)
{
    auto s = BqWyPanel();
    s->Input.PanelLength = 620;
    RecordingPrompts prompts;
    FakeFrame frame;
    CalculateCommand(*s, ShippedContext(), prompts, frame, {});

    ASSERT_GE(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.Entries().front().text, Messages().PanelLengthNote);
    EXPECT_EQ(prompts.Entries().front().icon, PromptIcon::Warning);
    EXPECT_EQ(frame.calls.front(), "commit");
    EXPECT_TRUE(frame.Called("result view"));
    EXPECT_TRUE(frame.Called("redraw"));
    EXPECT_TRUE(frame.Called("save"));
    EXPECT_FALSE(frame.Called("input view"));
    EXPECT_EQ(s->Results.DesignPass, 2);
    EXPECT_EQ(s->View.RecalcStoredPosition, 1);
    EXPECT_EQ(s->View.ResultColourTs, s->View.TsColour);
}

TEST(CalculationCommand, PinsOverTheirCapacityReturnToInputWithAnAutomaticGrid)
{
    // No pin diameter from 7 mm up is admissible: the pin check fails.
    auto s = BqWyPanel();
    s->Input.PinDiameterMin = 7;
    s->Input.PinGridMode = 2;
    s->Input.PinGridAspectCheck = 0;
    RecordingPrompts prompts;
    FakeFrame frame;
    CalculateCommand(*s, ShippedContext(), prompts, frame, {});

    ASSERT_GE(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.Entries().front().text, Messages().PinCapacityExceededMessage);
    EXPECT_EQ(prompts.Entries().front().icon, PromptIcon::Error);
    EXPECT_EQ(s->Input.PinGridMode, 1);
    EXPECT_EQ(s->Input.PinGridAspectCheck, 1.0f);
    EXPECT_FALSE(frame.Called("save"));
    EXPECT_FALSE(frame.Called("redraw"));
    EXPECT_EQ(frame.calls.back(), "input view");
    EXPECT_EQ(s->Results.DesignPass, 1);
    EXPECT_EQ(s->View.ShowDimensionEdits, 1);
}

TEST(CalculationCommand, NoRoomForTheSandwichAnchorsNamesTheMinimumHeight)
{
    // KRT anchors in a 50 cm high panel with 30 cm of insulation: no flat
    // anchor can take over above 25 cm, so the user goes back to input.
    auto s = StartedState();
    s->Input.AnchorSystem = AnchorSystemCode::Krt;
    s->Input.HeightLeft = 50;
    s->Input.HeightRight = 50;
    s->Input.InsulationThickness = 30;
    RebuildDerivedGeometry(*s);
    RecordingPrompts prompts;
    FakeFrame frame;
    CalculateCommand(*s, ShippedContext(), prompts, frame, {});
    ASSERT_EQ(s->Results.BackToInput, 1);
    ASSERT_GE(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.Entries().front().text, TsTooLowText(Messages(), s->Results.MinDimensionRequired));
    EXPECT_FALSE(frame.Called("save"));
    EXPECT_EQ(frame.calls.back(), "input view");
}

TEST(CalculationCommand, ARefusedThicknessOnlyFocusesItsField)
{
    auto s = BqWyPanel();
    s->View.RejectedLayerField = 5;
    RecordingPrompts prompts;
    FakeFrame frame;
    CalculateCommand(*s, ShippedContext(), prompts, frame, {});
    EXPECT_TRUE(frame.Called("focus 5"));
    EXPECT_EQ(s->View.RejectedLayerField, 0);
    EXPECT_FALSE(frame.Called("result view"));
    EXPECT_FALSE(frame.Called("save"));
}

TEST(CalculationCommand, AStoredPositionIsShownButNeitherDesignedNorSaved)
{
    auto s = BqWyPanel();
    s->View.InputLocked = 1;
    s->Results.DesignPass = 1;
    s->Input.PinDiameter = 0;  // would warn of the pin kind in a design run
    RecordingPrompts prompts;
    FakeFrame frame;
    CalculateCommand(*s, ShippedContext(), prompts, frame, {});
    EXPECT_EQ(s->Results.DesignPass, 2);
    EXPECT_TRUE(frame.Called("end opening move"));
    EXPECT_TRUE(frame.Called("redraw"));
    EXPECT_FALSE(frame.Called("save"));
    EXPECT_FALSE(frame.Called("warning box"));
    for (const auto& e : prompts.Entries())
        EXPECT_FALSE(e.text.startsWith(Messages().PinKindReplacedPrefix));
}

TEST(CalculationCommand, SixMillimetrePinsNeedANineCentimetreFacingLayer)
{
    // The design is shown and saved, then the note sends the user back.
    auto s = BqWyPanel();
    s->Input.VsThickness = 8.5f;
    s->Input.PinDiameterMin = 6;
    RecordingPrompts prompts;
    FakeFrame frame;
    CalculateCommand(*s, ShippedContext(), prompts, frame, {});
    ASSERT_EQ(s->Input.PinDiameter, 6.0f);
    EXPECT_TRUE(frame.Called("save"));
    EXPECT_EQ(prompts.Entries().back().text, Messages().PinDiameter6Message);
    EXPECT_EQ(frame.calls.back(), "input view");
}

TEST(CalculationCommand, TheSettingsRunDesignsAndOpensTheDialogWithoutSaving)
{
    // A 14 cm facing layer is designed as 12 cm (largest thickness 20).
    auto s = BqWyPanel();
    s->Input.VsThickness = 14;
    s->Input.VsMaxThickness = 20;
    s->Input.HeightAdditionStep = 1;
    RecordingPrompts prompts;
    FakeFrame frame;
    CalculateCommand(*s, ShippedContext(), prompts, frame, {}, CalculationMode::OpenSettings);
    EXPECT_EQ(s->Input.DesignVsFixed, 1);
    EXPECT_TRUE(frame.Called("hide input"));
    EXPECT_TRUE(frame.Called("settings"));
    EXPECT_FALSE(frame.Called("result view"));
    EXPECT_FALSE(frame.Called("save"));
    EXPECT_FALSE(frame.Called("redraw"));
    // The next run lays out anew.
    EXPECT_EQ(s->Results.DesignPass, 1);
}

TEST(CalculationCommand, TheSettingsCalculationDrawsAndSavesOrReturnsToInput)
{
    auto s = BqWyPanel();
    RecordingPrompts prompts;
    FakeFrame frame;
    SettingsCalculateCommand(*s, ShippedContext(), prompts, frame);
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"result view", "redraw", "save"}));
    EXPECT_EQ(s->View.RecalcStoredPosition, 1);

    // Pins over their capacity: the automatic grid, the error, back to input.
    auto failing = BqWyPanel();
    failing->Input.PinDiameterMin = 7;
    failing->Input.PinGridMode = 2;
    FakeFrame back;
    RecordingPrompts errors;
    SettingsCalculateCommand(*failing, ShippedContext(), errors, back);
    EXPECT_EQ(failing->Input.PinGridMode, 1);
    ASSERT_GE(errors.MessageCount(), 1);
    EXPECT_EQ(errors.Entries().back().text, Messages().PinCapacityExceededMessage);
    EXPECT_TRUE(back.Called("input view"));
}

// The default panel with a window of 120 x 100 cm at (200, 100).
std::unique_ptr<DesignState> PanelWithWindow(AnchorSystemCode system)
{
    auto s = StartedState();
    s->Input.AnchorSystem = system;
    s->Input.RectOpeningCount = 1;
    s->Input.RectOpenings[1] = {};
    s->Input.RectOpenings[1].X = 200;
    s->Input.RectOpenings[1].Y = 100;
    s->Input.RectOpenings[1].Length = 120;
    s->Input.RectOpenings[1].Height = 100;
    RebuildDerivedGeometry(*s);
    return s;
}

TEST(CalculationCommand, APositionGivesOneDesignWhateverWasCalculatedBefore)
{
    // Fresh, and after KRT and a DLX attempt in the same session, each
    // followed by going back to the input.
    RecordingPrompts prompts;
    auto fresh = PanelWithWindow(AnchorSystemCode::BqWy);
    FakeFrame first;
    CalculateCommand(*fresh, ShippedContext(), prompts, first, {});
    ASSERT_EQ(fresh->Results.DesignPass, 2);

    auto s = PanelWithWindow(AnchorSystemCode::Krt);
    for (AnchorSystemCode system : {AnchorSystemCode::Krt, AnchorSystemCode::Dlx, AnchorSystemCode::BqWy}) {
        FakeFrame frame;
        if (system != AnchorSystemCode::Krt)
            BackToInputCommand(*s, ShippedContext(), prompts, frame);
        s->Input.AnchorSystem = system;
        CalculateCommand(*s, ShippedContext(), prompts, frame, {});
    }
    EXPECT_EQ(Differences(Fields(*fresh), Fields(*s)), std::vector<std::string>{});

    // The sizes it ends with (3.0 mm sheets: 274 cm at 8 cm of insulation)
    // admit the distance of the sleeve anchor and the flat anchor.
    const DesignResults& r = fresh->Results;
    EXPECT_EQ(fresh->Input.AnchorArrangement, ArrangementCode::BqWy);
    EXPECT_FLOAT_EQ(r.FlatAnchorThickness, 3);
    EXPECT_FLOAT_EQ(r.AnchorDistanceLimit[0], 274);
    EXPECT_LE(std::fabs(r.SleeveAnchorXY[0] - r.FlatAnchorXY[0]), 274);
    EXPECT_EQ(r.SlotSpacingStep[0], 0);
}

TEST(CalculationCommand, ADesignInAnotherSystemSaysWhichAndWhy)
{
    // No pin anchor carries the panel with the window: the design uses
    // BQ-WY, and the position holds it.
    auto s = PanelWithWindow(AnchorSystemCode::Dlx);
    RecordingPrompts prompts;
    FakeFrame frame;
    CalculateCommand(*s, ShippedContext(), prompts, frame, {});
    ASSERT_EQ(s->Input.AnchorSystem, AnchorSystemCode::BqWy);
    EXPECT_EQ(s->Results.DesignPass, 2);
    const QString note = AnchorSystemFallbackText(Messages(), AnchorSystemCode::Dlx, AnchorSystemCode::BqWy);
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.Entries()[0].text, note);
    EXPECT_EQ(prompts.Entries()[0].caption, Messages().NoteCaption);

    // The design stays in BQ-WY: no note on the next run.
    prompts.Clear();
    s->View.AnchorSlotXY[1] = s->Results.SleeveAnchorXY;
    s->View.AnchorSlotXY[2] = s->Results.FlatAnchorXY;
    EXPECT_TRUE(RecalculateAndSave(*s, ShippedContext(), prompts, frame));
    EXPECT_EQ(prompts.MessageCount(), 0);

    // In the settings dialog's calculation the same.
    auto settings = PanelWithWindow(AnchorSystemCode::Dlx);
    SettingsCalculateCommand(*settings, ShippedContext(), prompts, frame);
    EXPECT_EQ(settings->Input.AnchorSystem, AnchorSystemCode::BqWy);
    EXPECT_EQ(prompts.LastText(), note);
}

TEST(CalculationCommand, OneCalculationShowsEachProblemOnceAndOnlyTrueOnes)
{
    // 1500 x 5000 cm: longer than 600 cm; the pin grid is limited to 32
    // columns (the pin layout runs twice, the warning shows once); no pin
    // from 4 to 6 mm carries it. The error names the 6 mm pins checked
    // last; no 6 mm pins are designed, so the 9 cm facing-layer note of
    // 6 mm pins is not shown.
    auto s = StartedState();
    s->Input.PanelLength = 1500;
    s->Input.HeightLeft = 5000;
    s->Input.HeightRight = 5000;
    RebuildDerivedGeometry(*s);
    RecordingPrompts prompts;
    FakeFrame frame;
    CalculateCommand(*s, ShippedContext(), prompts, frame, {});
    std::vector<QString> texts;
    for (const auto& e : prompts.Entries())
        texts.push_back(e.text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], Messages().PanelLengthNote);
    EXPECT_EQ(texts[1], Messages().PinGridLimitMessage);
    EXPECT_EQ(texts[2], PinCapacityExceededText(Messages(), 6));
    EXPECT_EQ(frame.calls.back(), "input view");
}

TEST(CalculationCommand, TorsionPinsWithoutASizeEndTheDesignAndSayWhatToChooseInstead)
{
    // KRT, 600 x 240 cm at 4 cm of insulation, with pins as torsion anchor:
    // no pin diameter carries the torsion anchor's share. The design is
    // not finished: the message names the torsion pins and the box to
    // untick, the input view comes back and nothing is saved.
    auto s = StartedState();
    s->Input.AnchorSystem = AnchorSystemCode::Krt;
    s->Input.TorsionAnchorMode = 2;
    s->Input.HeightLeft = 240;
    s->Input.HeightRight = 240;
    s->Input.InsulationThickness = 4;
    RebuildDerivedGeometry(*s);
    RecordingPrompts prompts;
    FakeFrame frame;
    CalculateCommand(*s, ShippedContext(), prompts, frame, {});
    ASSERT_EQ(s->Results.KrtError, 0);
    EXPECT_FALSE(frame.Called("save"));
    EXPECT_EQ(frame.calls.back(), "input view");
    ASSERT_GE(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.LastText(), Message(MessageText::TorsionPinsNotSized, s->View.LanguageFlag));
    EXPECT_EQ(prompts.Entries().back().icon, PromptIcon::Error);
    EXPECT_TRUE(Message(MessageText::TorsionPinsNotSized, 1).contains(QStringLiteral("\"DLX als Torsionsanker\"")));
    EXPECT_TRUE(Message(MessageText::TorsionPinsNotSized, 2).contains(QStringLiteral("\"DLX as Torsion anchor\"")));
}

TEST(CalculationCommand, TheReplacedPinKindIsNamed)
{
    EXPECT_EQ(PinKindReplacedText(Messages(), PinTypeCode::ClipOnPin),
              QStringLiteral("Achtung: Die lieferbaren Anstecknadeln weisen nicht den notwendigen Durchmesser auf. "
                             "Stattdessen wurden Verbundnadeln gewählt."));
}

// A designed panel in the result view.
std::unique_ptr<DesignState> DesignedPanel()
{
    auto s = BqWyPanel();
    RecordingPrompts prompts;
    FakeFrame frame;
    CalculateCommand(*s, ShippedContext(), prompts, frame, {});
    EXPECT_EQ(s->Results.DesignPass, 2);
    // The drawing positions as the anchor pictures left them.
    s->View.AnchorSlotXY[1] = s->Results.SleeveAnchorXY;
    s->View.AnchorSlotXY[2] = s->Results.FlatAnchorXY;
    return s;
}

TEST(RecalculateAndSave, RedrawsAndSavesADesign)
{
    auto s = DesignedPanel();
    RecordingPrompts prompts;
    FakeFrame frame;
    EXPECT_TRUE(RecalculateAndSave(*s, ShippedContext(), prompts, frame));
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"end edit", "redraw", "save"}));
}

TEST(RecalculateAndSave, StopsWhenTheDesignSendsTheUserBack)
{
    auto s = DesignedPanel();
    s->Input.PinDiameterMin = 7;
    RecordingPrompts prompts;
    FakeFrame frame;
    EXPECT_FALSE(RecalculateAndSave(*s, ShippedContext(), prompts, frame));
    EXPECT_FALSE(frame.Called("redraw"));
    EXPECT_FALSE(frame.Called("save"));
    EXPECT_EQ(frame.calls.back(), "input view");
    EXPECT_EQ(s->View.RecalcStoredPosition, 0);
}

TEST(RecalculateAndSave, AnchorsInOnePointStopBeforeDesigning)
{
    auto s = DesignedPanel();
    s->View.AnchorSlotXY[2] = s->View.AnchorSlotXY[1];
    s->Results.DesignPass = 7;  // a run would set it
    RecordingPrompts prompts;
    FakeFrame frame;
    EXPECT_FALSE(RecalculateAndSave(*s, ShippedContext(), prompts, frame));
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.Entries()[0].text, Messages().AnchorsInOnePointMessage);
    EXPECT_EQ(s->Results.DesignPass, 7);
    EXPECT_FALSE(frame.Called("save"));
}

// The drawing place of slot 1 may lag behind its design place (a typed
// position of a selected anchor): the design places on one point stop too.
TEST(RecalculateAndSave, DesignPlacesOnOnePointStopBeforeDesigning)
{
    auto s = DesignedPanel();
    ASSERT_NE(s->View.AnchorSlotXY[1], s->View.AnchorSlotXY[2]);
    s->Results.FlatAnchorXY = *AnchorDesignXY(*s, 1);
    s->Results.DesignPass = 7;
    RecordingPrompts prompts;
    FakeFrame frame;
    EXPECT_FALSE(RecalculateAndSave(*s, ShippedContext(), prompts, frame));
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.Entries()[0].text, Messages().AnchorsInOnePointMessage);
    EXPECT_EQ(s->Results.DesignPass, 7);
}

TEST(RecalculateAndSave, TheStockRecalculationNeedsStockMode)
{
    auto s = DesignedPanel();
    s->View.StockMode = 0;
    RecordingPrompts prompts;
    FakeFrame frame;
    EXPECT_FALSE(StockRecalculateCommand(*s, ShippedContext(), prompts, frame));
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.Entries()[0].text, Messages().StockCalculationInactiveMessage);
    EXPECT_TRUE(frame.calls.empty());
}

TEST(SaveCalculatedPosition, AFailedDesignDoesNotReplaceTheStoredPosition)
{
    QTemporaryDir dir;
    auto s = DesignedPanel();
    s->View.ProjectDirectory = dir.path();
    s->View.ProjectFilePath = dir.filePath(QStringLiteral("Hall_3.prj"));
    s->View.RevisionSuffix = QStringLiteral("300");
    s->Input.PositionName[0] = QStringLiteral("W1");
    RecordingPrompts prompts;
    ASSERT_TRUE(CreateProjectTable(*s, Messages(), prompts));
    ASSERT_TRUE(SaveCalculatedPosition(*s, ShippedContext(), prompts));
    QFile file(s->View.PositionFilePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();

    s->Input.PanelLength = 480;
    s->Results.AnchorDesignFailed[0] = 1;
    EXPECT_FALSE(SaveCalculatedPosition(*s, ShippedContext(), prompts));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), good);
    EXPECT_EQ(prompts.MessageCount(), 0);
}

TEST(SaveCalculatedPosition, NothingIsSavedWithoutAProject)
{
    auto s = DesignedPanel();
    s->View.ProjectFilePath.clear();
    RecordingPrompts prompts;
    EXPECT_FALSE(SaveCalculatedPosition(*s, ShippedContext(), prompts));
    EXPECT_EQ(prompts.MessageCount(), 0);
}

}  // namespace

TEST(CalculationCommand, AnImportedElementIsDesignedFromItsOwnCorner)
{
    // Centroids by hand: the first element (9 x 150 - 1.2 x 140) / 7.8 =
    // 151.54 high, 150 along; the second 150 / 150 from its corner, 455 /
    // 150 in the element.
    struct Case {
        int element;
        AnchorSystemCode system;
        float minX;
        std::array<float, 2> centroid;  // from the element's corner
        bool window;
    };
    const Case cases[] = {
        {0, AnchorSystemCode::Krt, 0, {150, 151.54f}, true},  {1, AnchorSystemCode::Krt, 305, {150, 150}, false},
        {0, AnchorSystemCode::BqWy, 0, {150, 151.54f}, true}, {1, AnchorSystemCode::BqWy, 305, {150, 150}, false},
        {0, AnchorSystemCode::Dlx, 0, {150, 151.54f}, true},  {1, AnchorSystemCode::Dlx, 305, {150, 150}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "element " << c.element + 1 << ", system " << int(c.system));
        auto s = TwoImported2DElements();
        s->Input.AnchorSystem = c.system;
        SelectImportedElement(*s, c.element);
        RebuildDerivedGeometry(*s);
        RecordingPrompts prompts;
        FakeFrame frame;
        CalculateCommand(*s, ShippedContext(), prompts, frame, {});
        ASSERT_TRUE(frame.Called("result view"));
        ASSERT_FALSE(frame.Called("input view"));
        EXPECT_NEAR(s->Results.FacingLayerCentroid[0], c.centroid[0], 0.01f);
        EXPECT_NEAR(s->Results.FacingLayerCentroid[1], c.centroid[1], 0.01f);

        // Every anchor in use lies on the element and clear of its window.
        std::vector<int> used{1, 2};
        if (s->Input.AnchorArrangement == ArrangementCode::WyWy) {
            used.push_back(3);
            if (s->Input.FourthAnchorActive == 1)
                used.push_back(4);
        }
        for (int slot : used) {
            const std::array<float, 2> xy = GetAnchorSlot(*s, slot).DesignXY;
            SCOPED_TRACE(testing::Message() << "slot " << slot << " at " << xy[0] << " / " << xy[1]);
            EXPECT_TRUE(xy[0] > 0 && xy[0] < 300 && xy[1] > 0 && xy[1] < 300);
            if (c.window) {
                EXPECT_FALSE(xy[0] >= 100 && xy[0] <= 200 && xy[1] >= 80 && xy[1] <= 200);
            }
        }

        // Back in the input view the centroid is in the element's
        // coordinates again.
        BackToInputCommand(*s, ShippedContext(), prompts, frame);
        EXPECT_NEAR(s->Results.FacingLayerCentroid[0], c.minX + c.centroid[0], 0.01f);
        EXPECT_NEAR(s->Results.FacingLayerCentroid[1], c.centroid[1], 0.01f);
    }
}

TEST(CalculationCommand, TheSettingsWayBackPutsAnImportedCentroidIntoTheElement)
{
    auto s = TwoImported2DElements();
    SelectImportedElement(*s, 1);
    s->Input.ExtraLoad = {10, 505, 250};  // 10 kN in the element's coordinates
    RebuildDerivedGeometry(*s);
    RecordingPrompts prompts;
    FakeFrame frame;
    CalculateCommand(*s, ShippedContext(), prompts, frame, {}, CalculationMode::OpenSettings);
    ASSERT_TRUE(frame.Called("settings"));
    // 18 kN at (455, 150) with 10 kN at (505, 250): x = (18 x 455 + 10 x 505)
    // / 28 = 472.86, y = (18 x 150 + 10 x 250) / 28 = 185.71; from the
    // corner (305, 0) 167.86 / 185.71.
    EXPECT_NEAR(s->Results.FacingLayerCentroid[0], 167.86f, 0.01f);
    EXPECT_NEAR(s->Results.FacingLayerCentroid[1], 185.71f, 0.01f);
    SettingsGeometryCommand(*s, frame);
    EXPECT_NEAR(s->Results.FacingLayerCentroid[0], 472.86f, 0.01f);
    EXPECT_NEAR(s->Results.FacingLayerCentroid[1], 185.71f, 0.01f);
}
