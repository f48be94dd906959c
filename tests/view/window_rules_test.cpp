/*
 * Checks the rules behind the editor window that can run without a window: layout numbers, the
 * popup after a right click, the choice of anchor system, warning texts, help paths and the
 * splitting of project paths. Each test fills a plain state or input structure, calls a free
 * function and compares both the return value and the fields the function changes in place.
 * Several tests reuse one structure across calls, so their later expectations depend on the values
 * set earlier in the same test.
 */
#include "design/forms/anchor_system_buttons.h"
#include "model/design_state.h"
#include "storage/help_documents.h"
#include "storage/project_path.h"
#include "view/warning_box.h"
#include "view/window_layout.h"

#include <gtest/gtest.h>

#include <memory>

TEST(WindowLayout, DrawingAreaOfAThousandByEightHundred)
{
    ScreenLayout screen;
    LayOutDrawingArea(screen, 1000, 800);
    EXPECT_EQ(screen.DrawArea, (std::array<int, 6>{3, 40, 992, 753, 611, 819}));
    EXPECT_EQ(screen.DrawAreaInsets, (std::array<int, 4>{40, 173, 142, 47}));
    EXPECT_EQ(screen.WindowSize[0], 1000);
    EXPECT_EQ(screen.WindowSize[1], 800);
}

TEST(WindowLayout, ResizeToTheSameSizeDoesNothing)
{
    ScreenLayout screen;
    screen.WindowSize = {0, 0, 1000, 800};
    // The new size is compared with elements 2 and 3 of WindowSize; elements 0 and 1 are zero here
    // and do not count as a difference.
    EXPECT_FALSE(TakeWindowResize(screen, 1000, 800));
    EXPECT_TRUE(TakeWindowResize(screen, 1200, 800));
    EXPECT_EQ(screen.WindowSize[2], 1200);
    // This repeats the call that returned true above, so it returns false only if that call stored
    // 1200 x 800.
    EXPECT_FALSE(TakeWindowResize(screen, 1200, 800));
}

TEST(WindowLayout, RightButtonReleaseArmsThePopupOfThePressedPicture)
{
    struct Case {
        int clicked;
        ArmedPopup popup;
        int activeSlot;
    };
    // ActiveSlot starts at 9 so that "unchanged" shows.
    for (const Case c :
         {Case{0, ArmedPopup::None, 9}, Case{1, ArmedPopup::PinMenu, 9}, Case{3, ArmedPopup::AnchorMenu, 3},
          Case{6, ArmedPopup::AnchorMenu, 6}, Case{7, ArmedPopup::None, 9}}) {
        // A fresh state per case keeps one click from leaking into the next. Pictures 3 and 6 arm
        // the anchor menu and become the active slot, picture 1 arms the pin menu without touching
        // the slot, and 0 and 7 arm nothing.
        UiState ui;
        ui.ActiveSlot = 9;
        ui.ClickedImage = c.clicked;
        EXPECT_EQ(ArmPopupOnRightRelease(ui), c.popup) << c.clicked;
        EXPECT_EQ(ui.ActiveSlot, c.activeSlot) << c.clicked;
        // The pressed picture is consumed in every case, even when no popup was armed, so a second
        // release cannot act on the same press.
        EXPECT_EQ(ui.ClickedImage, 0);
    }
}

namespace {

// Builds an input whose two limits split the insulation range: up to 15 the Bq arrangement can
// stay, between 15 and 25 BqWy needs WyWy, and above 25 BqWy is not available. The added anchor
// starts active so that its removal shows.
PositionInput AnchorInputWith(float insulation, AnchorSystemCode system)
{
    PositionInput in;
    in.InsulationThickness = insulation;
    in.AnchorSystem = system;
    in.AnchorArrangement = ArrangementCode::Bq;
    in.MaxInsulationBqWy = 25;
    in.WyWyInsulationLimit = 15;
    in.LayerCount = 3;
    in.AddedAnchorActive = 1;
    return in;
}

}  // namespace

TEST(AnchorSystemButtons, BqWyFollowsTheInsulation)
{
    // Insulation 20 lies between the limits 15 and 25, so BqWy is accepted but Bq turns into WyWy.
    // The change from Krt to BqWy also drops the added anchor.
    PositionInput in = AnchorInputWith(20, AnchorSystemCode::Krt);
    AnchorSystemChoice c = ChooseBqWySystem(in);
    EXPECT_EQ(c.Pressed, AnchorSystemCode::BqWy);
    EXPECT_EQ(in.AnchorSystem, AnchorSystemCode::BqWy);
    EXPECT_EQ(in.AnchorArrangement, ArrangementCode::WyWy);
    EXPECT_TRUE(c.AddedAnchorRemoved);
    EXPECT_EQ(in.AddedAnchorActive, 0);

    in = AnchorInputWith(12, AnchorSystemCode::BqWy);
    c = ChooseBqWySystem(in);
    EXPECT_EQ(in.AnchorArrangement, ArrangementCode::Bq);  // kept
    EXPECT_FALSE(c.AddedAnchorRemoved);                    // same system keeps the added anchor
    EXPECT_EQ(in.AddedAnchorActive, 1);

    in = AnchorInputWith(30, AnchorSystemCode::BqWy);
    c = ChooseBqWySystem(in);
    // 30 exceeds the maximum of 25, so the button for BqWy ends up selecting Krt. Pressed reports
    // the system actually taken, not the one asked for.
    EXPECT_EQ(c.Pressed, AnchorSystemCode::Krt);
    EXPECT_EQ(in.AnchorSystem, AnchorSystemCode::Krt);
    EXPECT_EQ(in.AnchorArrangement, ArrangementCode::WyWy);
}

TEST(AnchorSystemButtons, LightweightConcreteKeepsBqWyAndFourLayersTakeKrtForDlx)
{
    // Both functions must refuse in the same way: with lightweight concrete the system, the
    // arrangement and the added anchor all stay as they were.
    for (auto choose : {&ChooseKrtSystem, &ChooseDlxSystem}) {
        PositionInput in = AnchorInputWith(12, AnchorSystemCode::BqWy);
        in.LightweightConcrete = ConcreteKind::Lightweight;
        const AnchorSystemChoice c = choose(in);
        EXPECT_EQ(c.Pressed, AnchorSystemCode::BqWy);
        EXPECT_EQ(in.AnchorSystem, AnchorSystemCode::BqWy);
        EXPECT_EQ(in.AnchorArrangement, ArrangementCode::Bq);
        EXPECT_EQ(in.AddedAnchorActive, 1);
    }
    PositionInput in = AnchorInputWith(12, AnchorSystemCode::BqWy);
    // Only the layer count differs from the helper's three; the Dlx request then yields Krt.
    in.LayerCount = 4;
    EXPECT_EQ(ChooseDlxSystem(in).Pressed, AnchorSystemCode::Krt);
    EXPECT_EQ(in.AnchorSystem, AnchorSystemCode::Krt);

    in = AnchorInputWith(12, AnchorSystemCode::Krt);
    // With three layers the request is granted, and the change of system sets WyWy and removes the
    // added anchor.
    EXPECT_EQ(ChooseDlxSystem(in).Pressed, AnchorSystemCode::Dlx);
    EXPECT_EQ(in.AnchorArrangement, ArrangementCode::WyWy);
    EXPECT_EQ(in.AddedAnchorActive, 0);
}

TEST(WarningBox, LinesByKindLanguageAndState)
{
    auto state = std::make_unique<DesignState>();
    state->View.LanguageFlag = 1;
    state->Input.CheckAnchorsWarning = 0;
    state->Results.FacingOverhangExceeded = 1;
    // Language 1 gives the German text. The overhang warning is wanted although
    // CheckAnchorsWarning is 0, and it offers no way to switch it off.
    WarningBoxContent box = WarningBoxLines(WarningKind::CheckAnchors, *state);
    EXPECT_EQ(box.Lines, (QStringList{" ", " Achtung! Überstand der Vorsatzschicht > 60 cm.",
                                      " Bei Fragen wenden Sie sich bitte an das NORVICK ingenieurteam für weitere "
                                      "Unterstützung."}));
    EXPECT_FALSE(box.ShowSwitchOff);
    EXPECT_TRUE(WarningBoxWanted(*state));

    state->View.LanguageFlag = 2;
    state->Input.CheckAnchorsWarning = 1;
    state->Results.FacingOverhangExceeded = 0;
    state->Input.RoundOpeningCount = 1;
    box = WarningBoxLines(WarningKind::CheckAnchors, *state);
    // Stops the test here on a wrong count, because the checks below index up to Lines[3].
    ASSERT_EQ(box.Lines.size(), 4);
    EXPECT_TRUE(box.Lines[1].startsWith(" Please check the position of the anchors and pins."));
    EXPECT_EQ(box.Lines[2], " the anchor position manually!");
    EXPECT_TRUE(box.Lines[3].startsWith(" If you have questions"));
    EXPECT_TRUE(box.ShowSwitchOff);

    // Neither openings nor an import nor a projection: nothing to warn about.
    state->Input.RoundOpeningCount = 0;
    EXPECT_FALSE(WarningBoxWanted(*state));
    // An import alone is enough to want the warning, with the opening count still at 0 and
    // CheckAnchorsWarning still at 1.
    state->View.CadImportState[0] = 1;
    EXPECT_TRUE(WarningBoxWanted(*state));

    box = WarningBoxLines(WarningKind::NothingToImport, *state);
    ASSERT_EQ(box.Lines.size(), 4);
    EXPECT_EQ(box.Lines[3], " or contact the NORVICK engineer team.");
    // CheckAnchorsWarning is still 1, so the switch-off choice depends on the kind of warning as
    // well as on the state.
    EXPECT_FALSE(box.ShowSwitchOff);
}

TEST(HelpDocuments, PathsByLanguageAndTheApprovalsInGerman)
{
    const ApprovalNumbers approvals{"Z-1", "Z-2"};
    const QString folder = "/opt/docs/PDF-Files";
    EXPECT_EQ(HelpDocumentPath(HelpDocument::ProgramHelp, 1, folder, approvals), "/opt/docs/PDF-Files/de/VRK_DE.pdf");
    EXPECT_EQ(HelpDocumentPath(HelpDocument::ProgramHelp, 2, folder, approvals), "/opt/docs/PDF-Files/en/VRK_EN.pdf");
    // Language 2 still leads to the de folder, since approvals are kept in German. The first
    // approval number goes into the Krt name, the second into the BqWy name.
    EXPECT_EQ(HelpDocumentPath(HelpDocument::ApprovalKrt, 2, folder, approvals),
              "/opt/docs/PDF-Files/de/NORVICK Sandwichplattenankersystem KRT (Z-1).pdf");
    EXPECT_EQ(HelpDocumentPath(HelpDocument::ApprovalBqWy, 1, folder, approvals),
              "/opt/docs/PDF-Files/de/NORVICK Sandwichplattenankersystem BQ-WY (Z-2).pdf");
    EXPECT_EQ(HelpDocumentPath(HelpDocument::InstallationKrt, 2, folder, approvals),
              "/opt/docs/PDF-Files/en/NORVICK Sandwich panel anchor system KRT.pdf");
    // The folder follows the language here, but the file name keeps its German wording.
    EXPECT_EQ(HelpDocumentPath(HelpDocument::InstallationBqWy, 2, folder, approvals),
              "/opt/docs/PDF-Files/en/NORVICK Sandwichplattenankersystem BQ-WY.pdf");
    EXPECT_EQ(HelpDocumentPath(HelpDocument::CadAddOns, 2, folder, approvals),
              "/opt/docs/PDF-Files/en/Telvoro_Add_ons.pdf");
    // A long folder name is no problem for the path.
    const QString deep = QString("/x").repeated(200);
    EXPECT_TRUE(
        HelpDocumentPath(HelpDocument::InstallationHj, 1, deep, approvals).endsWith("/de/NORVICK HJ-Anker.pdf"));

    // A scheme is added only where the address has none; an explicit http is left as it is.
    EXPECT_EQ(WebLink("www.norvick.example/de").toString(), "https://www.norvick.example/de");
    EXPECT_EQ(WebLink("http://example.org").toString(), "http://example.org");
    EXPECT_EQ(MailLink("technik@norvick.example").toString(), "mailto:technik@norvick.example");
}

TEST(ProjectPath, FolderAndRevisionSuffix)
{
    struct Case {
        const char* path;
        const char* directory;
        const char* suffix;
    };
    // The digits after the underscore are filled with zeros on the right and cut to three: 7 gives
    // 700, 12 gives 120, 1234 gives 123. No underscore gives 000, while an underscore with no
    // digits gives an empty suffix. Both slash and backslash end the folder, and a path with
    // neither comes back whole as the directory.
    for (const Case c :
         {Case{"/p/Haus_7.prj", "/p", "700"}, Case{"/p/Haus_12.prj", "/p", "120"}, Case{"/p/Haus_123.prj", "/p", "123"},
          Case{"/p/Haus.prj", "/p", "000"}, Case{"/p/Haus_1234.prj", "/p", "123"}, Case{"/p/Haus_.prj", "/p", ""},
          Case{"Haus_7.prj", "Haus_7.prj", "700"}, Case{"C:\\Bau\\Haus_7.prj", "C:\\Bau", "700"}}) {
        const ProjectPathParts parts = SplitProjectPath(c.path);
        EXPECT_EQ(parts.Directory, c.directory) << c.path;
        EXPECT_EQ(parts.RevisionSuffix, c.suffix) << c.path;
    }
}
