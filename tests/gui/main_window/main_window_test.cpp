/*
 * Drives the main window from outside, by clicks, keys, menu actions and close, and then compares
 * its widgets with the document behind State(). Each test builds its own MainWindow over the
 * shipped resources, and some put edits straight into the document with ApplyInput or ApplyView to
 * reach a starting state quickly. The close tests hand in services that record calls instead of
 * writing files, and prompts that are recorded and answered by script. The last two tests depend
 * on settings files under Paths::DataFile, so what lies on disk when a window is built matters to
 * them.
 */
#include "base/paths.h"
#include "base/recording_prompts.h"
#include "gui/common/dialog_frame.h"
#include "gui/common/drawing_surface.h"
#include "gui/design/warning_box_dialog.h"
#include "gui/input/step_width_dialog.h"
#include "gui/main_window/main_window.h"
#include "model/length_units.h"
#include "support/shipped_resources.h"
#include "support/shown_numbers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// What the replaced services were asked to do. The lambdas keep a reference to it, so a test
// declares it before its window and it outlives that window.
struct Calls {
    QStringList written;  // file names handed to the writers
    int saves = 0;
};

// Replaces the three settings writers and the save with recorders. The save answers with
// saveSucceeds, which is how a test plays a failed save without touching a disk.
MainWindowServices RecordingServices(Calls& calls, bool saveSucceeds)
{
    MainWindowServices s;
    // The bare file name is recorded, so the expected lists do not depend on the directory the
    // data files live in.
    s.WriteUserDefaults = [&calls](const DesignState&, const QString& path) {
        calls.written << QFileInfo(path).fileName();
    };
    s.WriteSessionSettings = [&calls](const DesignState&, const QString& path) {
        calls.written << QFileInfo(path).fileName();
    };
    // The path is ignored here and a fixed name is logged: the entry proves that the writer was
    // called and when, not which path it was given.
    s.WriteStockList = [&calls](const DesignState&, const QString&) { calls.written << "EBTFile.ini"; };
    s.RecalculateAndSave = [&calls, saveSucceeds] {
        ++calls.saves;
        return saveSucceeds;
    };
    return s;
}

// Finds an action below the window by object name, at any depth. The result is null when no action
// has that name, so a caller that triggers it at once relies on the name being right.
QAction* Item(QWidget& window, const char* name)
{
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace

TEST(MainWindow, StartsInTheInputViewWithTextsAndLayout)
{
    MainWindow window(ShippedResources());
    window.resize(1000, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const DesignState& s = window.State();
    EXPECT_EQ(s.View.BearingChoiceState, 1);
    EXPECT_TRUE(window.windowTitle().startsWith("NORVICK VRK-System"));
    EXPECT_EQ(window.findChild<QMenu*>("Datei1")->title(), "Datei");
    EXPECT_TRUE(Item(window, "Zulassung1") == nullptr ||
                window.findChild<QMenu*>("Zulassung1")->menuAction()->isVisible());
    EXPECT_FALSE(window.InResultView());
    EXPECT_TRUE(window.findChild<QToolBar*>("ToolBar1")->isVisible());
    EXPECT_FALSE(window.findChild<QToolBar*>("ToolBar2")->isVisible());

    // The drawing area follows the client area below the menu.
    auto* surface = window.findChild<DrawingSurface*>();
    // The drawing area ends 8 pixels before the right edge of the surface and 47 before its lower
    // edge: a surface 1000 wide and 700 high gives 992 and 653.
    EXPECT_EQ(s.View.DrawArea[2], surface->width() - 8);
    EXPECT_EQ(s.View.DrawArea[3], surface->height() - 47);
    // Two pixels in the same column, 20 above and 20 below the lower edge of the drawing area,
    // show that the sheet colour stops at that edge.
    const QImage shot = surface->grab().toImage();
    EXPECT_EQ(shot.pixelColor(s.View.DrawArea[0] + 20, s.View.DrawArea[3] - 20), DrawingSurface::SheetColour());
    EXPECT_NE(shot.pixelColor(s.View.DrawArea[0] + 20, s.View.DrawArea[3] + 20), DrawingSurface::SheetColour());

    // The fields hold the panel in cm, with its colours; the load in kN.
    window.RefreshGeometryEdits();
    EXPECT_EQ(window.GeometryEdit(3)->text(), AsShown("600.00"));
    EXPECT_EQ(window.GeometryEdit(5)->text(), AsShown("8.00"));
    // The document holds a colour with red in the lowest byte, while qRgb puts red in the third,
    // so the bytes are taken apart: 0x0000FF in the document is pure red. The mask on both sides
    // drops the alpha byte.
    EXPECT_EQ(window.GeometryEdit(5)->palette().color(QPalette::Text).rgb() & 0xFFFFFF,
              qRgb(s.View.VsColour & 0xFF, (s.View.VsColour >> 8) & 0xFF, (s.View.VsColour >> 16) & 0xFF) & 0xFFFFFF);
    EXPECT_EQ(window.GeometryEdit(4)->width(), 40);
    EXPECT_EQ(window.GeometryEdit(3)->width(), 46);
    EXPECT_EQ(window.GeometryEdit(3)->height(), 17);
    EXPECT_EQ(window.findChild<QLineEdit*>("Edit68")->text(), AsShown("F=0.0 kN"));

    // English hides the approvals, which exist in German only.
    Item(window, "englisch1")->trigger();
    EXPECT_EQ(window.findChild<QMenu*>("Datei1")->title(), "File");
    EXPECT_FALSE(window.findChild<QMenu*>("Zulassung1")->menuAction()->isVisible());
}

TEST(MainWindow, SketchPlacesItsFieldsAndFollowsEdits)
{
    MainWindow window(ShippedResources());
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const DesignState& s = window.State();
    auto* surface = window.findChild<DrawingSurface*>();

    // The length field stands centred under the panel, above the band
    // divider: top D4 - 17 - 5, left at the middle of the length less 23.
    QLineEdit* length = window.GeometryEdit(3);
    EXPECT_TRUE(length->isVisible());
    EXPECT_EQ(length->y(), s.View.DrawArea[4] - 22);
    // Half the outline length, scaled to pixels and shifted by the sketch origin, then cut to a
    // whole pixel. With an outline value of 600, a scale of 1.5 and an origin of 100, the middle
    // is 550 and the field starts at 527. The 23 is half the field's width of 46.
    const int middle = int(s.Derived.SketchOutlineKeys[8] / 2 * s.View.SketchScale[0] + s.View.SketchOrigins[0]);
    EXPECT_EQ(length->x(), middle - 23);
    // No ridge: its fields stay hidden.
    EXPECT_FALSE(window.GeometryEdit(7)->isVisible());

    // The bottom left corner of the load-bearing layer carries its colour.
    const auto cornerColour = [&] {
        // The surface is grabbed anew on each call and the origin is read at that moment, so the
        // sample follows the sketch when it moves. The point lies 40 pixels right of the origin.
        const QImage shot = surface->grab().toImage();
        return shot.pixelColor(int(s.View.SketchOrigins[0]) + 40, int(s.View.SketchOrigins[1]));
    };
    // The last shift has no mask, so it needs the top byte of the colour to be zero; a larger
    // value would be out of range for QColor.
    EXPECT_EQ(cornerColour(), QColor(s.View.TsColour & 0xFF, (s.View.TsColour >> 8) & 0xFF, s.View.TsColour >> 16));

    // A ridge entered through the document shows its fields and moves the
    // sketch; an opening gets its four fields beside it.
    window.Document().ApplyInput(QString(), [](DesignState& st) {
        st.Input.RidgeInTs = 1;
        st.Input.RidgeX = 300;
        st.Input.RidgeHeight = 50;
        st.Input.RectOpeningCount = 1;
        // Openings count from 1: a count of one goes with element 1, and element 0 is left alone.
        st.Input.RectOpenings[1].X = 100;
        st.Input.RectOpenings[1].Y = 100;
        st.Input.RectOpenings[1].Length = 100;
        st.Input.RectOpenings[1].Height = 100;
    });
    EXPECT_TRUE(window.GeometryEdit(7)->isVisible());
    EXPECT_TRUE(window.GeometryEdit(8)->isVisible());
    // Fields 28 to 31 belong to the first opening. Field 32 lies past them and has to stay hidden
    // while there is one opening.
    for (int edit = 28; edit <= 31; ++edit)
        EXPECT_TRUE(window.GeometryEdit(edit)->isVisible()) << edit;
    EXPECT_FALSE(window.GeometryEdit(32)->isVisible());
    // Puts the document's values into the fields, so that the text read next is the ridge position
    // of 300 set above.
    window.ShowPanelValues();
    EXPECT_EQ(window.GeometryEdit(8)->text(), AsShown("300.00"));

    // HJ anchors need an opening: without one the sketch switches them off
    // and releases their button.
    auto* hj = window.findChild<QToolButton*>("SpeedButton12");
    // The opening added above is still there, so the anchors may be on. Setting the count to zero
    // afterwards takes away what they depend on.
    window.Document().ApplyInput(QString(), [](DesignState& st) { st.Input.HjAnchorState[0] = 1; });
    EXPECT_TRUE(hj->isChecked());
    window.Document().ApplyInput(QString(), [](DesignState& st) { st.Input.RectOpeningCount = 0; });
    // The switch-off has to reach the document as well as the button, or the input would still
    // hold anchors that the window shows as off.
    EXPECT_EQ(s.Input.HjAnchorState[0], 0);
    EXPECT_FALSE(hj->isChecked());
}

TEST(MainWindow, UnitMenuChangesTheDisplayOnly)
{
    MainWindow window(ShippedResources());
    Item(window, "mm1")->trigger();
    EXPECT_EQ(window.GeometryEdit(3)->text(), AsShown("6000.0"));
    // The stored length stays in cm whatever unit is shown, so it can be compared exactly: 600 cm
    // reads as 6000.0 mm and, divided by 2.54, as 236.22 inches.
    EXPECT_EQ(window.State().Input.PanelLength, 600.0f);
    EXPECT_TRUE(Item(window, "mm1")->isChecked());
    EXPECT_FALSE(Item(window, "cm1")->isChecked());
    Item(window, "inch1")->trigger();
    EXPECT_EQ(window.GeometryEdit(3)->text(), AsShown("236.22"));
}

TEST(MainWindow, AnchorSystemButtonsAndLaterCommandsDisabled)
{
    MainWindow window(ShippedResources());
    window.show();
    auto* bqwy = window.findChild<QToolButton*>("SpeedButton5");
    auto* krt = window.findChild<QToolButton*>("SpeedButton6");
    // Fatal if it fails, because the click below has to move the choice from one button to the
    // other.
    ASSERT_TRUE(krt->isChecked());
    QTest::mouseClick(bqwy, Qt::LeftButton);
    EXPECT_EQ(window.State().Input.AnchorSystem, AnchorSystemCode::BqWy);
    EXPECT_TRUE(bqwy->isChecked());
    EXPECT_FALSE(krt->isChecked());
    EXPECT_TRUE(window.findChild<QToolButton*>("SpeedButton3")->isEnabled());
    // The CAD submenu's commands are offered.
    EXPECT_TRUE(Item(window, "VRKzusinstallieren1")->isEnabled());
    EXPECT_TRUE(Item(window, "aktivePfadeSuchen1")->isEnabled());
    // The 2D and 3D imports are offered.
    EXPECT_TRUE(window.findChild<QToolButton*>("SpeedButton42")->isEnabled());
    EXPECT_TRUE(window.findChild<QToolButton*>("SpeedButton39")->isEnabled());
    // The report commands are offered.
    EXPECT_TRUE(window.findChild<QToolButton*>("SpeedButton46")->isEnabled());
    EXPECT_TRUE(Item(window, "drucken1")->isEnabled());
    EXPECT_TRUE(Item(window, "UnsereProdukte1")->isEnabled());
    // The title items of the three opening popups look alike.
    for (const char* title : {"NumerAussparung", "NumerAussparung1", "NumerAussparung2"})
        EXPECT_TRUE(Item(window, title)->isEnabled()) << title;
}

TEST(MainWindow, DialogsAndHiddenFieldsAreMadeWhenFirstNeeded)
{
    MainWindow window(ShippedResources());
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The start builds no dialog and no field of an opening.
    EXPECT_TRUE(window.findChildren<QDialog*>().isEmpty());
    // Looked up with findChild, which never creates anything, so the question itself cannot bring
    // the field into being.
    EXPECT_EQ(window.findChild<QLineEdit*>("Edit28"), nullptr);
    EXPECT_NE(window.findChild<QLineEdit*>("Edit3"), nullptr);

    // A dialog built after a switch takes the texts of that language.
    Item(window, "englisch1")->trigger();
    StepWidthDialog* step = window.StepWidthDialogInstance();
    EXPECT_EQ(step->windowTitle(), "Step size for movement");
    Item(window, "deutsch1")->trigger();
    // The dialog already exists at this point, so a language switch has to renew the texts of
    // built dialogs too, not just those of later ones.
    EXPECT_EQ(step->windowTitle(), "Schrittweite Verschiebung");

    // A field made later takes its colour, value and hint as the others did.
    window.Document().ApplyInput(QString(), [](DesignState& s) {
        s.Input.RectOpeningCount = 1;
        // Four different numbers, so that a field wired to the wrong member shows the wrong value:
        // the y field must read 80.
        s.Input.RectOpenings[1] = RectOpening{100, 80, 60, 40};
    });
    QLineEdit* y = window.findChild<QLineEdit*>("Edit28");
    ASSERT_NE(y, nullptr);
    EXPECT_TRUE(y->isVisible());
    EXPECT_FALSE(y->toolTip().isEmpty());
    window.ShowPanelValues();
    EXPECT_EQ(y->text(), AsShown("80.00"));
    const int colour = window.State().View.OpeningColourTs;
    EXPECT_EQ(y->palette().color(QPalette::Text).rgb() & 0xFFFFFF,
              qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF) & 0xFFFFFF);
    // Enter steps from the opening's x field to its y field.
    QLineEdit* x = window.findChild<QLineEdit*>("Edit29");
    // The numbers run against the order of entry: Edit29 holds x and Edit28 holds y, so Enter goes
    // from the higher number to the lower.
    x->setFocus();
    QTest::keyClick(x, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), y);
}

TEST(MainWindow, CloseInTheInputViewWritesTheSettingsAndAsksNothing)
{
    Calls calls;
    MainWindow window(ShippedResources(), RecordingServices(calls, true));
    RecordingPrompts prompts;
    window.UsePrompts(&prompts);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.close());
    EXPECT_EQ(prompts.QuestionCount(), 0);
    // The comparison covers the order too: user defaults first, then the session, then the stock
    // list.
    EXPECT_EQ(calls.written, (QStringList{"DefaultU.ini", "LetzteSitzung.ini", "EBTFile.ini"}));
    EXPECT_EQ(calls.saves, 0);
}

TEST(MainWindow, CloseInTheResultViewAsksAndStaysOpenUnlessSaved)
{
    // One row of the decision table: the answer given, whether the save works, and what must
    // follow. Cancel keeps the window open without saving, Yes closes it only if the save
    // succeeds, and No closes it with no save at all.
    struct Case {
        PromptAnswer answer;
        bool saveSucceeds;
        bool closes;
        int saves;
    };
    for (const Case c : {Case{PromptAnswer::Cancel, true, false, 0}, Case{PromptAnswer::Yes, false, false, 1},
                         Case{PromptAnswer::Yes, true, true, 1}, Case{PromptAnswer::No, true, true, 0}}) {
        Calls calls;
        MainWindow window(ShippedResources(), RecordingServices(calls, c.saveSucceeds));
        RecordingPrompts prompts;
        prompts.Script({c.answer});
        window.UsePrompts(&prompts);
        window.show();
        // Showing the panel picture is enough to count as the result view, so no calculation is
        // needed to get the question.
        window.PanelPicture()->show();  // the result view
        ASSERT_TRUE(window.InResultView());
        EXPECT_EQ(window.close(), c.closes);
        EXPECT_EQ(window.isVisible(), !c.closes);
        EXPECT_EQ(prompts.QuestionCount(), 1);
        EXPECT_EQ(prompts.Entries().value(0).text, window.Context().Messages.SaveActivePositionQuestion);
        EXPECT_EQ(prompts.Entries().value(0).caption, window.Context().Messages.NoteCaption);
        EXPECT_EQ(prompts.Entries().value(0).icon, PromptIcon::Warning);
        EXPECT_EQ(calls.saves, c.saves);
        // The settings files are written whatever the answer.
        EXPECT_EQ(calls.written.size(), 3);
    }
}

TEST(MainWindow, RightButtonReleaseOpensThePopupOfThePressedPicture)
{
    MainWindow window(ShippedResources());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.PanelPicture()->show();  // the result view, where the pictures are
    // Stands in for the press on picture 4. The release then has to hand that number to ActiveSlot
    // and clear ClickedImage, so that a later release does not act on an old press.
    window.Document().ApplyView([](ViewState& v) { v.ClickedImage = 4; });
    QTest::mouseRelease(window.findChild<DrawingSurface*>(), Qt::RightButton, {}, QPoint(200, 200));
    EXPECT_EQ(window.State().View.ActiveSlot, 4);
    EXPECT_EQ(window.State().View.ClickedImage, 0);
    auto* menu = window.findChild<QMenu*>("PopupMenu1");
    EXPECT_TRUE(menu->isVisible());
    // An open popup takes the mouse and keyboard input, so it is closed before the test ends.
    menu->hide();
}

TEST(StepWidthDialog, EnterMovesOnAndOkTakesAFormulaInTheDisplayUnit)
{
    MainWindow window(ShippedResources());
    RecordingPrompts prompts;
    window.UsePrompts(&prompts);
    StepWidthDialog* dialog = window.StepWidthDialogInstance();
    // Not modal, so that the test can show the dialog, activate it and send it keys itself.
    dialog->setModal(false);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(dialog->StepEdit()->text(), AsShown("10.00"));

    dialog->activateWindow();
    dialog->StepEdit()->setFocus();
    dialog->StepEdit()->setText("=2*5");
    QTest::keyClick(dialog->StepEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    // Enter in the field moves the focus to the OK button and leaves the dialog open; the value is
    // taken by the click on OK.
    EXPECT_TRUE(dialog->OkButton()->hasFocus());
    EXPECT_EQ(window.State().View.MoveStep, 10.0f);

    // In mm the same formula is 10 mm, held as 1 cm.
    window.Document().ApplyInput(QString(), [](DesignState& s) { ChangeLengthUnit(s.Input, 1); });
    dialog->StepEdit()->setText("=2*5");
    dialog->OkButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FLOAT_EQ(window.State().View.MoveStep, 1.0f);
    // The field shows the evaluated number in place of the formula, with one decimal in mm where
    // cm had two.
    EXPECT_EQ(dialog->StepEdit()->text(), AsShown("10.0"));

    // Text that is no number keeps the step.
    dialog->show();
    dialog->StepEdit()->setText("abc");
    dialog->OkButton()->click();
    EXPECT_FLOAT_EQ(window.State().View.MoveStep, 1.0f);
}

TEST(WarningBoxDialog, SwitchOffAndLinkLook)
{
    MainWindow window(ShippedResources());
    // The warning flag and an opening are set before the box is made and shown, so that it has
    // something to list and offers its switch.
    window.Document().ApplyInput(QString(), [](DesignState& s) {
        s.View.LanguageFlag = 1;
        s.Input.RectOpeningCount = 1;
        s.Input.RectOpenings[1] = RectOpening{100, 100, 100, 100};
        s.Input.CheckAnchorsWarning = 1;
    });
    WarningBoxDialog* box = window.WarningBoxDialogInstance();
    box->SetKind(WarningKind::CheckAnchors);
    box->setModal(false);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    EXPECT_EQ(box->Lines()->count(), 4);
    EXPECT_TRUE(box->SwitchOff()->isVisible());
    // On the box itself, left of its text.
    const QPoint onTheBox(6, box->SwitchOff()->height() / 2);
    QTest::mouseClick(box->SwitchOff(), Qt::LeftButton, {}, onTheBox);
    EXPECT_TRUE(box->SwitchOff()->isChecked());
    QTest::mouseClick(box->SwitchOff(), Qt::LeftButton, {}, onTheBox);
    EXPECT_EQ(window.State().Input.CheckAnchorsWarning, 0);
    box->hide();
    // Shown again, the box has to follow the document as it now stands: with the warning at 0 the
    // switch is gone and the four lines shrink to two.
    box->show();
    EXPECT_FALSE(box->SwitchOff()->isVisible());
    EXPECT_EQ(box->Lines()->count(), 2);  // blank and closing line

    LinkLabel* web = box->WebLabel();
    // The enter and leave events are built by hand and sent straight to the label, so the result
    // does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(web, &enter);
    EXPECT_TRUE(web->font().underline());
    EXPECT_EQ(web->palette().color(QPalette::WindowText), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(web, &leave);
    EXPECT_FALSE(web->font().underline());
    EXPECT_TRUE(web->font().bold());
    EXPECT_EQ(web->palette().color(QPalette::WindowText), QColor(Qt::black));
    box->hide();
}

TEST(MainWindow, UserDefaultsAreReadAtStartAndTheMenusFollowThem)
{
    // An empty file is enough: the replaced reader below ignores the path and sets the values
    // itself.
    QFile defaults(Paths::DataFile("DefaultU.ini"));
    ASSERT_TRUE(defaults.open(QIODevice::WriteOnly));
    defaults.close();
    MainWindowServices services;
    int reads = 0;
    services.ReadUserDefaults = [&reads](DesignState& s, const QString&) {
        ++reads;
        // Unit code 1 is mm, as the checked menu item below shows.
        ChangeLengthUnit(s.Input, 1);
        s.View.ReportColour = 0;
    };
    MainWindow window(ShippedResources(), services);
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(Item(window, "mm1")->isChecked());
    EXPECT_FALSE(Item(window, "cm1")->isChecked());
    EXPECT_TRUE(Item(window, "schwarzwei1")->isChecked());
    // Removed again so that a window built by a later test does not find this empty file.
    QFile::remove(Paths::DataFile("DefaultU.ini"));
}

TEST(MainWindow, TheUserDefaultsOfTheLastRunComeBack)
{
    {
        // Runs with the window's own services, so closing it writes real files. The block ends the
        // first window's life before the second one is built.
        MainWindow window(ShippedResources());
        window.Document().ApplyView([](ViewState& v) { v.TsColour = 0x00AA00; });
        window.Document().ApplyInput(QString(),
                                     [](DesignState& s) { ChangeLengthUnit(s.Input, int(LengthUnitCode::Mm)); });
        window.show();
        window.close();
    }
    // Fatal if missing: without the files the second window would have nothing to read back, and
    // the comparisons below would say little.
    ASSERT_TRUE(QFile::exists(Paths::DataFile(QStringLiteral("DefaultU.ini"))));
    ASSERT_TRUE(QFile::exists(Paths::DataFile(QStringLiteral("LetzteSitzung.ini"))));
    MainWindow again(ShippedResources());
    // One value from the view and one from the input, each changed from its start, show that both
    // parts of the state survive the round trip.
    EXPECT_EQ(again.State().View.TsColour, 0x00AA00);
    EXPECT_EQ(again.State().Input.LengthUnit, LengthUnitCode::Mm);
}
