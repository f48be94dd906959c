#include "base/colour_value.h"
#include "base/recording_prompts.h"
#include "gui/common/panel_picture.h"
#include "gui/design/anchor_settings_dialog.h"
#include "gui/main_window/main_window.h"
#include "input/sketch_geometry.h"
#include "support/shipped_resources.h"
#include "texts/composed_texts.h"
#include "view/panel_canvas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QToolButton* Button(MainWindow& window, int number)
{
    return window.findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(number));
}

// The main window shown at 1280 x 800, answering its questions from a
// recorder.
class MainWindowCalculation : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.UsePrompts(&prompts);
        window.resize(1280, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void DlxTabOnAPanelDlxCannotCarry(int button, AnchorSystemCode system);

    RecordingPrompts prompts;
    MainWindow window{ShippedResources()};
};

TEST_F(MainWindowCalculation, CalculatingShowsTheDesignAndBackReturnsToInput)
{
    Button(window, 3)->click();
    ASSERT_TRUE(window.InResultView());
    const DesignState& s = window.State();
    EXPECT_EQ(s.Results.DesignPass, 2);
    EXPECT_FALSE(window.findChild<QToolBar*>(QStringLiteral("ToolBar1"))->isVisible());
    EXPECT_TRUE(window.findChild<QToolBar*>(QStringLiteral("ToolBar2"))->isVisible());
    EXPECT_FALSE(window.GeometryEdit(1)->isVisible());

    // The picture shows the load-bearing outline where the transform puts
    // its top edge, and each anchor's picture lies on its anchor.
    const auto* picture = window.findChild<PanelViewPicture*>(QStringLiteral("Image1"));
    ASSERT_TRUE(picture);
    const PanelTransform t = PanelTransform::FromArray(s.View.PanelViewTransform);
    const QPoint top = t.Bearing(s.Input.PanelLength / 3, s.Input.HeightLeft);
    bool outline = false;
    for (int dy = -1; dy <= 1; ++dy)
        outline = outline || QColor(picture->Image().pixel(top + QPoint(0, dy))) != QColor(Qt::white);
    EXPECT_TRUE(outline);
    for (int image : {2, 3}) {
        const auto* anchor = window.findChild<AnchorPicture*>(QStringLiteral("Image%1").arg(image));
        ASSERT_TRUE(anchor && anchor->isVisible()) << image;
        const QPoint centre = anchor->geometry().center();
        const QPoint expected = t.Facing(anchor->Marker().XY[0], anchor->Marker().XY[1]) +
                                QPoint(s.View.DrawArea[0], s.View.DrawAreaInsets[0]);
        EXPECT_LE((centre - expected).manhattanLength(), 3) << image;
        // The anchor's own drawing at its size, not the stand-in marker.
        bool empty = true;
        const AnchorPictureSize size =
            SizeAnchorPicture(AnchorPictureMemberFor(anchor->Marker()), anchor->Call(), &empty);
        EXPECT_FALSE(empty) << image;
        EXPECT_EQ(anchor->size(), size.Outer()) << image;
    }
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("Label7"))->isVisible());

    Button(window, 7)->click();
    EXPECT_FALSE(window.InResultView());
    EXPECT_EQ(window.State().Results.DesignPass, 1);
    EXPECT_TRUE(window.findChild<QToolBar*>(QStringLiteral("ToolBar1"))->isVisible());
    EXPECT_TRUE(window.GeometryEdit(1)->isVisible());
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("Image2"))->isVisible());
}

TEST_F(MainWindowCalculation, TheSystemButtonsShowTheSystemTheDesignUsed)
{
    // No pin anchor carries the default panel: the design uses BQ-WY, says
    // so, and the buttons show it, in the result view and back at input.
    Button(window, 38)->click();
    ASSERT_EQ(window.State().Input.AnchorSystem, AnchorSystemCode::Dlx);
    prompts.Clear();
    Button(window, 3)->click();
    ASSERT_TRUE(window.InResultView());
    EXPECT_EQ(window.State().Input.AnchorSystem, AnchorSystemCode::BqWy);
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_TRUE(prompts.LastText().contains(QStringLiteral("BQ-WY")));
    Button(window, 7)->click();
    EXPECT_TRUE(Button(window, 5)->isChecked());
    EXPECT_FALSE(Button(window, 38)->isChecked());
    EXPECT_FALSE(Button(window, 6)->isChecked());
}

TEST_F(MainWindowCalculation, ASelectedAnchorIsDrawnGreenAndFollowsTheArrowKeys)
{
    Button(window, 3)->click();
    ASSERT_TRUE(window.InResultView());

    auto* anchor = window.findChild<AnchorPicture*>(QStringLiteral("Image3"));
    ASSERT_TRUE(anchor && anchor->isVisible());
    EXPECT_EQ(anchor->Marker().Number, 2);
    QTest::mouseClick(anchor, Qt::LeftButton);
    EXPECT_TRUE(anchor->Marker().Selected);
    // Redrawn on its own, the picture carries no running number.
    EXPECT_EQ(anchor->Marker().Number, 0);

    const QPoint before = anchor->geometry().center();
    const float step = window.State().View.MoveStep;
    const float scale = window.State().View.PanelViewTransform[0];
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &window, Qt::Key_Right);
    const int moved = anchor->geometry().center().x() - before.x();
    EXPECT_NEAR(moved, step * scale, 1.5);
}

TEST_F(MainWindowCalculation, TheSettingsDialogDesignsWithTheChosenArrangement)
{
    window.Document().ApplyInput(QString(), [](DesignState& s) { s.Input.AnchorSystem = AnchorSystemCode::BqWy; });
    Button(window, 3)->click();
    ASSERT_TRUE(window.InResultView());
    ASSERT_NE(window.State().Input.AnchorArrangement, ArrangementCode::WyWy);

    // In the dialog: manual choice, two flat anchors, "Berechnung".
    bool shown = false;
    QTimer::singleShot(0, &window, [this, &shown] {
        AnchorSettingsDialog* dialog = window.AnchorSettingsDialogInstance();
        shown = dialog->isVisible();
        for (AnchorSettingsControl control : {AnchorSettingsControl::ManualChoice, AnchorSettingsControl::WyWyButton})
            static_cast<QAbstractButton*>(dialog->Control(control))->click();
        static_cast<QAbstractButton*>(dialog->findChild<QWidget*>(QStringLiteral("BitBtn1")))->click();
    });
    Button(window, 15)->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(window.State().Input.AnchorArrangement, ArrangementCode::WyWy);
    EXPECT_TRUE(window.InResultView());
    EXPECT_EQ(window.State().Results.DesignPass, 2);
    // The third anchor of the arrangement has its picture.
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("Image4"))->isVisible());
}

// While the settings dialog is open the window keeps the view it was
// opened from and that view's tool bar; the sketch of the input view does
// not show through behind a dialog opened from the result view.
TEST_F(MainWindowCalculation, TheSettingsDialogLeavesTheWindowItsViewAndToolBar)
{
    struct Case {
        int Button;
        bool FromResult;
    };
    for (const Case c : {Case{15, true}, Case{14, false}}) {
        SCOPED_TRACE(c.Button);
        if (c.FromResult) {
            Button(window, 3)->click();
            ASSERT_TRUE(window.InResultView());
        } else if (window.InResultView()) {
            Button(window, 7)->click();
        }
        bool shown = false;
        bool resultView = false;
        bool inputBar = false;
        bool resultBar = false;
        bool fields = true;
        QTimer::singleShot(0, &window, [&] {
            AnchorSettingsDialog* dialog = window.AnchorSettingsDialogInstance();
            shown = dialog->isVisible();
            resultView = window.InResultView();
            inputBar = window.findChild<QToolBar*>(QStringLiteral("ToolBar1"))->isVisible();
            resultBar = window.findChild<QToolBar*>(QStringLiteral("ToolBar2"))->isVisible();
            fields = window.GeometryEdit(1)->isVisible();
            static_cast<QAbstractButton*>(dialog->findChild<QWidget*>(QStringLiteral("BitBtn1")))->click();
        });
        Button(window, c.Button)->click();
        ASSERT_TRUE(shown);
        EXPECT_EQ(resultView, c.FromResult);
        EXPECT_EQ(resultBar, c.FromResult);
        EXPECT_EQ(inputBar, !c.FromResult);
        // Behind the dialog opened from the input view the sheet stays empty.
        EXPECT_FALSE(fields);
        EXPECT_TRUE(window.InResultView());
        EXPECT_TRUE(window.findChild<QToolBar*>(QStringLiteral("ToolBar2"))->isVisible());
    }
}

// The default panel with a window 120 x 100 at 200, 100; in the settings dialog (opened by
// `button`) the DLX tab and "Berechnung": no pin anchor carries the panel,
// the design falls back to BQ-WY, says so, and its result is shown.
void MainWindowCalculation::DlxTabOnAPanelDlxCannotCarry(int button, AnchorSystemCode system)
{
    // The warning box of a panel with openings is closed as the user closes it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        auto* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == QStringLiteral("Form16"))
            static_cast<QDialog*>(modal)->reject();
    });
    closer.start(20);
    window.Document().ApplyInput(QString(), [system](DesignState& s) {
        s.Input.AnchorSystem = system;
        s.Input.RectOpeningCount = 1;
        s.Input.RectOpenings[1] = RectOpening{200, 100, 120, 100};
    });
    if (button == 15) {
        Button(window, 3)->click();
        ASSERT_TRUE(window.InResultView());
    }
    prompts.Clear();
    bool shown = false;
    QTimer::singleShot(0, &window, [this, &shown] {
        AnchorSettingsDialog* dialog = window.AnchorSettingsDialogInstance();
        shown = dialog->isVisible();
        auto* tabs = static_cast<QTabWidget*>(dialog->Control(AnchorSettingsControl::SystemTabs));
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(int(AnchorSystemTab::Dlx)).center());
        static_cast<QAbstractButton*>(dialog->findChild<QWidget*>(QStringLiteral("BitBtn1")))->click();
    });
    Button(window, button)->click();
    EXPECT_TRUE(shown);
    const DesignState& s = window.State();
    EXPECT_EQ(s.Input.AnchorSystem, AnchorSystemCode::BqWy);
    ASSERT_GE(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.Entries()[0].text,
              AnchorSystemFallbackText(window.Context().Messages, AnchorSystemCode::Dlx, AnchorSystemCode::BqWy));
    EXPECT_TRUE(window.InResultView());
    EXPECT_EQ(s.Results.DesignPass, 2);
    EXPECT_TRUE(Button(window, 5)->isChecked());
    EXPECT_FALSE(Button(window, 38)->isChecked());
}

TEST_F(MainWindowCalculation, TheDlxTabWithDlxChosenShowsTheFallbackDesign)
{
    DlxTabOnAPanelDlxCannotCarry(14, AnchorSystemCode::Dlx);
}

TEST_F(MainWindowCalculation, TheDlxTabFromTheResultViewShowsTheFallbackDesign)
{
    DlxTabOnAPanelDlxCannotCarry(15, AnchorSystemCode::BqWy);
}

TEST_F(MainWindowCalculation, APopupOpensOnlyInItsViewArmingOneDisarmsTheOthers)
{
    window.Document().ApplyInput(QString(), [](DesignState& s) {
        s.Input.CheckAnchorsWarning = 0;
        s.Input.RectOpeningCount = 1;
        s.Input.RectOpenings[1] = RectOpening{100, 100, 100, 100};
    });
    Button(window, 3)->click();
    ASSERT_TRUE(window.InResultView());
    // A left click on the panel drawing arms the pin popup for a right one.
    QTest::mouseClick(window.PanelPicture(), Qt::LeftButton, {}, QPoint(40, 40));
    Button(window, 7)->click();
    ASSERT_FALSE(window.InResultView());

    // Back in the input view a right click on the opening opens its popup alone.
    const Point2F p = FacingToScreen(window.State().View, 150, 150);
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("DrawingSurface")), Qt::RightButton, {},
                      QPoint(int(p.x), int(p.y)));
    auto* openingPopup = window.findChild<QMenu*>(QStringLiteral("PopupMenu3"));
    auto* pinPopup = window.findChild<QMenu*>(QStringLiteral("PopupMenu2"));
    EXPECT_TRUE(openingPopup->isVisible());
    EXPECT_FALSE(pinPopup->isVisible());
    openingPopup->hide();
    pinPopup->hide();

    // In the result view a right click on the drawing opens the pin popup
    // alone, not the opening popup armed before.
    Button(window, 3)->click();
    ASSERT_TRUE(window.InResultView());
    QTest::mouseClick(window.PanelPicture(), Qt::RightButton, {}, QPoint(40, 40));
    EXPECT_TRUE(pinPopup->isVisible());
    EXPECT_FALSE(openingPopup->isVisible());
    pinPopup->hide();
}

}  // namespace
