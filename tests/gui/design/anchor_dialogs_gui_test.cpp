#include "base/recording_prompts.h"
#include "gui/design/anchor_coordinates_dialog.h"
#include "gui/design/anchor_insertion_dialog.h"
#include "gui/main_window/main_window.h"
#include "model/length_units.h"
#include "support/shipped_resources.h"
#include "support/shown_numbers.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Anchors of a KRT design on the default 600 x 300 cm panel (the geometry
// pass puts its centre of gravity in the middle, x = 300), linking on, the
// edge clamp off.
void DesignedKrtAnchors(MainWindow& window, int unit)
{
    window.Document().ApplyInput(QStringLiteral("KRT anchors"), [unit](DesignState& s) {
        ChangeLengthUnit(s.Input, unit);
        s.Input.AnchorSystem = AnchorSystemCode::Krt;
        s.Input.AnchorArrangement = ArrangementCode::WyWy;
        s.Input.AnchorLinking = 1;
        s.Input.EdgeDistanceCheck = 0;
        s.Input.MaxDistanceClass = 4;
        s.Results.FlatAnchor1XY = {200, 150};
        s.Results.FlatAnchorXY = {440, 150};
    });
}

}  // namespace

TEST(AnchorDialogsGui, CoordinatesTypedInMmOrCmGiveTheSameAnchors)
{
    std::array<std::array<float, 2>, 3> slot1{}, slot2{};
    // 250 cm typed as 2500 mm: slot 1 at cx - 50, its linked partner at cx + 50.
    // The dialog first shows slot 1 at 200 cm, in the unit of the position.
    // OK is pressed with the mouse, or by Return in the x or the y field.
    enum class Close { OkButton, ReturnInX, ReturnInY };
    const struct {
        int unit;
        const char* x;
        const char* shownX;
        Close close;
    } cases[] = {{1, "2500", "2000.0", Close::OkButton},
                 {2, "250", "200.00", Close::ReturnInX},
                 {2, "250", "200.00", Close::ReturnInY}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        MainWindow window(ShippedResources());
        RecordingPrompts prompts;
        window.UsePrompts(&prompts);
        DesignedKrtAnchors(window, cases[i].unit);
        // The anchor popup opened on slot 1's picture, moving allowed.
        window.Document().ApplyView([](ViewState& v) { v.ActiveSlot = 2; });
        window.findChild<QAction*>("Verschiebenerlauben1")->trigger();
        QAction* coordinates = window.findChild<QAction*>("LagederAnker1");
        ASSERT_TRUE(coordinates->isEnabled());

        AnchorCoordinatesDialog* dialog = window.AnchorCoordinatesDialogInstance();
        QString shownX;
        bool stillOpen = false;
        QTimer::singleShot(0, dialog, [dialog, &shownX, &stillOpen, c = cases[i]] {
            shownX = dialog->XEdit()->text();
            dialog->XEdit()->setText(QString::fromLatin1(c.x));
            switch (c.close) {
            case Close::OkButton: QTest::mouseClick(dialog->OkButton(), Qt::LeftButton); break;
            case Close::ReturnInX: QTest::keyClick(dialog->XEdit(), Qt::Key_Return); break;
            case Close::ReturnInY: QTest::keyClick(dialog->YEdit(), Qt::Key_Return); break;
            }
            stillOpen = dialog->isVisible();
            if (stillOpen)
                dialog->reject();
        });
        coordinates->trigger();
        EXPECT_FALSE(stillOpen);
        EXPECT_EQ(shownX, AsShown(cases[i].shownX));
        slot1[size_t(i)] = window.State().Results.FlatAnchor1XY;
        slot2[size_t(i)] = window.State().Results.FlatAnchorXY;
        EXPECT_EQ(window.State().Results.FacingLayerCentroid[0], 300.0f);
        EXPECT_EQ(prompts.MessageCount(), 0);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(slot1[size_t(i)][0], 250.0f) << i;
        EXPECT_FLOAT_EQ(slot2[size_t(i)][0], 350.0f) << i;
        EXPECT_EQ(slot1[size_t(i)], slot1[0]) << i;
    }
}

// In inch the y field shows 59.17 for 150.3 cm (150.29 read back): with
// only x typed, the anchor keeps its height exactly.
TEST(AnchorDialogsGui, ACoordinateLeftAsShownKeepsItsPlaceInInch)
{
    MainWindow window(ShippedResources());
    RecordingPrompts prompts;
    window.UsePrompts(&prompts);
    DesignedKrtAnchors(window, int(LengthUnitCode::Inch));
    window.Document().ApplyInput(QStringLiteral("height"), [](DesignState& s) {
        s.Results.FlatAnchor1XY[1] = 150.3f;
        s.Results.FlatAnchorXY[1] = 150.3f;
    });
    window.Document().ApplyView([](ViewState& v) { v.ActiveSlot = 2; });
    window.findChild<QAction*>("Verschiebenerlauben1")->trigger();
    AnchorCoordinatesDialog* dialog = window.AnchorCoordinatesDialogInstance();
    QString shownY;
    QTimer::singleShot(0, dialog, [dialog, &shownY] {
        shownY = dialog->YEdit()->text();
        dialog->XEdit()->setText(QStringLiteral("100"));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->reject();
    });
    window.findChild<QAction*>("LagederAnker1")->trigger();
    EXPECT_EQ(shownY, AsShown("59.17"));
    EXPECT_FLOAT_EQ(window.State().Results.FlatAnchor1XY[0], 254.0f);
    EXPECT_EQ(window.State().Results.FlatAnchor1XY[1], 150.3f);
}

TEST(AnchorDialogsGui, CancelLeavesThePositionAndOkAddsTheAnchor)
{
    MainWindow window(ShippedResources());
    RecordingPrompts prompts;
    window.UsePrompts(&prompts);
    window.Document().ApplyInput(QStringLiteral("Lightweight BQ-WY panel"), [](DesignState& s) {
        s.Input.AnchorSystem = AnchorSystemCode::BqWy;
        s.Input.LightweightConcrete = ConcreteKind::Lightweight;
        s.Input.AddedAnchorLength = 8;
        s.Input.AddedAnchorActive = 0;
    });
    QToolButton* add = window.findChild<QToolButton*>("SpeedButton19");
    ASSERT_TRUE(add->isEnabled());
    AnchorInsertionDialog* dialog = window.AnchorInsertionDialogInstance();

    // Cancel: the length the dialog moved to 120 mm is not kept.
    int shownItem = -1;
    QTimer::singleShot(0, dialog, [dialog, &shownItem] {
        shownItem = dialog->LengthBox()->currentIndex();
        QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    });
    add->click();
    EXPECT_EQ(shownItem, 1);  // 120 mm
    EXPECT_EQ(window.State().Input.AddedAnchorActive, 0);
    EXPECT_EQ(window.State().Input.AddedAnchorLength, 8.0f);
    EXPECT_FALSE(add->isChecked());

    // OK with a typed x: the anchor is added with 12 cm.
    bool wyOnly = false;
    QTimer::singleShot(0, dialog, [dialog, &wyOnly] {
        wyOnly = dialog->KindButton(0)->isChecked() && !dialog->KindButton(1)->isEnabled();
        dialog->XEdit()->setText(QStringLiteral("150"));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    add->click();
    EXPECT_TRUE(wyOnly);
    const PositionInput& in = window.State().Input;
    EXPECT_EQ(in.AddedAnchorActive, 1);
    EXPECT_EQ(in.AddedAnchorLength, 12.0f);
    EXPECT_FLOAT_EQ(in.AddedAnchorXY[0], 150.0f);
    EXPECT_EQ(window.State().View.AnchorSlotXY[4], in.AddedAnchorXY);
    EXPECT_TRUE(add->isChecked());

    // The button again removes it.
    add->click();
    EXPECT_EQ(window.State().Input.AddedAnchorActive, 0);
    EXPECT_FALSE(add->isChecked());
}
