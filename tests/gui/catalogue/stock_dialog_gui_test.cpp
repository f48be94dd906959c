// The stock dialog: its page shows the flags, a user's click writes them,
// and ticks the dialog sets itself never do.

#include "catalogue/article_catalogue.h"
#include "document/position_document.h"
#include "gui/catalogue/stock_dialog.h"
#include "model/design_state.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct StockWindow {
    PositionDocument document;
    StockDialog dialog{document, nullptr};

    StockWindow()
    {
        document.ApplyView([](ViewState& v) {
            v.LanguageFlag = 1;
            for (const StockButton& b : StockButtons())
                if (StockFlag(v, b.Cell) != 1)
                    ToggleStockCell(v, b.Cell);
        });
    }
    const CatalogueState& Stock() const { return document.State().View; }
    void Open(StockDialogKind kind)
    {
        dialog.ShowKind(kind);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    // How many of the 346 cells differ from `before`.
    int Changed(const CatalogueState& before) const
    {
        int n = 0;
        for (const StockButton& b : StockButtons())
            n += StockFlag(before, b.Cell) != StockFlag(Stock(), b.Cell);
        return n;
    }
    // The pointer comes onto a check box: it is armed.
    void Arm(StockCheckBox box)
    {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(dialog.Box(box), &enter);
    }
};

TEST(StockDialog, PageShowsTheFlagsAndTheRefreshWritesNothing)
{
    StockWindow w;
    w.document.ApplyView([](ViewState& v) {
        v.KrtStock1[4][19] = 0;  // 10 mm, 520 mm
        v.KrtRowComplete = {0, 1, 0, 1, 1};
    });
    const CatalogueState before = w.Stock();
    w.Open(StockDialogKind::Krt);
    EXPECT_TRUE(w.dialog.Page(StockPage::Krt)->isVisible());
    EXPECT_FALSE(w.dialog.Page(StockPage::Bq)->isVisible());
    EXPECT_EQ(w.dialog.windowTitle(), QStringLiteral("KRT-Lagerbestand"));
    for (StockCheckBox box : {StockCheckBox::KrtRow1, StockCheckBox::KrtRow2, StockCheckBox::KrtRow3})
        EXPECT_TRUE(w.dialog.Box(box)->isChecked()) << int(box);
    EXPECT_FALSE(w.dialog.Box(StockCheckBox::KrtRow4)->isChecked());
    EXPECT_FALSE(w.dialog.Box(StockCheckBox::KrtAll)->isChecked());
    EXPECT_FALSE(w.dialog.Button(48)->isChecked());
    EXPECT_TRUE(w.dialog.Button(47)->isChecked());
    EXPECT_EQ(w.Changed(before), 0);
    EXPECT_EQ(w.Stock().KrtRowComplete, before.KrtRowComplete);

    w.dialog.hide();
    w.Open(StockDialogKind::Bq);
    EXPECT_EQ(w.dialog.windowTitle(), QStringLiteral("BQ-Lagerbestand"));
    EXPECT_TRUE(w.dialog.Box(StockCheckBox::BqAll)->isChecked());
    EXPECT_FALSE(w.dialog.Page(StockPage::Krt)->isVisible());
    EXPECT_TRUE(w.dialog.Button(160)->isChecked());
}

TEST(StockDialog, EveryButtonTogglesOnlyItsOwnCell)
{
    StockWindow w;
    int clicked = 0;
    auto* sheets = w.dialog.findChild<QTabWidget*>(QStringLiteral("PageControl4"));
    ASSERT_TRUE(sheets);
    for (StockDialogKind kind : {StockDialogKind::Krt, StockDialogKind::Bq, StockDialogKind::Wy}) {
        w.Open(kind);
        for (const StockButton& b : StockButtons()) {
            QToolButton* button = w.dialog.Button(b.Number);
            ASSERT_TRUE(button) << b.Number;
            if (kind == StockDialogKind::Wy)
                sheets->setCurrentWidget(w.dialog.Page(b.Page));
            if (!button->isVisible())
                continue;
            ++clicked;
            const CatalogueState before = w.Stock();
            button->click();
            EXPECT_EQ(StockFlag(w.Stock(), b.Cell), 0) << b.Number;
            EXPECT_EQ(w.Changed(before), 1) << b.Number;
            EXPECT_FALSE(button->isChecked()) << b.Number;
            button->click();
            EXPECT_EQ(StockFlag(w.Stock(), b.Cell), 1) << b.Number;
        }
        w.dialog.hide();
    }
    EXPECT_EQ(clicked, kStockButtonCount);
}

TEST(StockDialog, UserTogglesOfArmedBoxesWriteAndTicksByCodeNever)
{
    StockWindow w;
    w.Open(StockDialogKind::Krt);
    // A cell button unticks the select-all and the row box by code.
    CatalogueState before = w.Stock();
    w.dialog.Button(31)->click();
    EXPECT_EQ(w.Changed(before), 1);
    EXPECT_FALSE(w.dialog.Box(StockCheckBox::KrtAll)->isChecked());
    EXPECT_FALSE(w.dialog.Box(StockCheckBox::KrtRow4)->isChecked());

    // Armed, the user's tick of the row box fills the row.
    w.Arm(StockCheckBox::KrtRow4);
    w.dialog.Box(StockCheckBox::KrtRow4)->click();
    EXPECT_EQ(w.Stock().KrtStock1[4][2], 1);
    EXPECT_EQ(w.Stock().KrtRowComplete[4], 1);

    // Unticking the armed select-all box clears the 43 cells; its ticks of the
    // row boxes write nothing, and KrtRowComplete stays.
    before = w.Stock();
    w.Arm(StockCheckBox::KrtAll);
    w.dialog.Box(StockCheckBox::KrtAll)->setChecked(true);  // by code: nothing
    EXPECT_EQ(w.Changed(before), 0);
    w.dialog.Box(StockCheckBox::KrtAll)->click();
    EXPECT_EQ(w.Changed(before), 43);
    EXPECT_FALSE(w.dialog.Box(StockCheckBox::KrtRow2)->isChecked());
    EXPECT_EQ(w.Stock().KrtRowComplete, before.KrtRowComplete);
    EXPECT_FALSE(w.dialog.Button(5)->isChecked());

    // The pointer over the page's background disarms: the space bar then
    // changes the tick and no flag.
    before = w.Stock();
    w.Arm(StockCheckBox::KrtRow1);
    QTest::mouseMove(w.dialog.Page(StockPage::Krt), QPoint(10, 200));
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 200), QPointF(10, 200), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.dialog.Page(StockPage::Krt), &move);
    EXPECT_FALSE(w.dialog.Armed(StockCheckBox::KrtRow1));
    w.dialog.Box(StockCheckBox::KrtRow1)->setFocus();
    QTest::keyClick(w.dialog.Box(StockCheckBox::KrtRow1), Qt::Key_Space);
    EXPECT_TRUE(w.dialog.Box(StockCheckBox::KrtRow1)->isChecked());
    EXPECT_EQ(w.Changed(before), 0);
}

}  // namespace

// "Alles markieren" stands left of the table's frame line (BQ at 148, WY
// at 104) and between the table's top and bottom lines, whole.
TEST(StockDialog, SelectAllBoxesStayLeftOfTheTableFrame)
{
    StockWindow w;
    const struct {
        StockDialogKind kind;
        StockCheckBox box;
        int frameLeft;
        int bottom;
    } cases[] = {
        {StockDialogKind::Bq, StockCheckBox::BqAll, 148, 356},
        {StockDialogKind::Wy, SelectAllBox(StockPage::Wy15), 104, 331},
        {StockDialogKind::Wy, SelectAllBox(StockPage::Wy30), 104, 331},
    };
    for (const auto& c : cases) {
        w.Open(c.kind);
        const QCheckBox* box = w.dialog.Box(c.box);
        EXPECT_LT(box->geometry().right(), c.frameLeft) << box->objectName().toStdString();
        EXPECT_LE(box->geometry().bottom(), c.bottom) << box->objectName().toStdString();
        // The box shows its whole text: its size is at least what it asks for.
        EXPECT_GE(box->width(), box->sizeHint().width());
        EXPECT_TRUE(box->text().simplified() == QStringLiteral("Alles markieren")) << box->text().toStdString();
        w.dialog.hide();
    }
}
