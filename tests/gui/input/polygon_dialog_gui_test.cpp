/*
 * Drives the polygon dialog through the real main window: from its tool button, from the popup's
 * "Correct" action and from the count dialog's "Details" button. The dialogs hold up the click
 * that opens them, so each test queues its input with a zero timer first and lets the dialog's own
 * event loop run it. Results are read from the window's state after the opening call has returned.
 * PolygonWindow sets up the shared start, a shown window with one triangle in German, and collects
 * the prompts.
 */
#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "gui/input/opening_count_dialog.h"
#include "gui/input/polygon_dialog.h"
#include "gui/main_window/main_window.h"
#include "support/shipped_resources.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The window with one triangle at (100, 50).
struct PolygonWindow {
    MainWindow window{ShippedResources()};
    RecordingPrompts prompts;

    PolygonWindow()
    {
        // Texts such as "100.00" are compared literally below, so the separator is fixed here and
        // reset in the destructor for the tests that follow.
        SetDecimalSeparator(QLatin1Char('.'));
        window.UsePrompts(&prompts);
        window.resize(1280, 800);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The flag alone is not enough: SetLanguage has to follow it to bring the window's texts
        // into line. The language tests below use the same pair with 2 for English.
        window.Document().ApplyView([](ViewState& view) { view.LanguageFlag = 1; });
        window.SetLanguage();
        window.Document().ApplyInput(QStringLiteral("Test position"), [](DesignState& s) {
            s.Input.PolyOpeningCount = 1;
            PolygonOpening& o = s.Input.PolyOpenings[1];
            o.X = 100;
            o.Y = 50;
            o.VertexCount = 3;
            // Vertices count from 1 and the leading 0 in both lists only fills index 0. Read
            // together they give (0, 0), (60, 0) and (30, 40), relative to the reference point
            // (100, 50).
            o.VertexX = {0, 0, 60, 30};
            o.VertexY = {0, 0, 0, 40};
        });
    }
    ~PolygonWindow() { SetDecimalSeparator(QChar()); }

    const DesignState& State() const { return window.State(); }
    PolygonOpeningDialog* Dialog() const { return window.PolygonOpeningDialogInstance(); }

    // Runs `steps` on the dialog once it is shown by `open`.
    void Drive(const std::function<void()>& open, const std::function<void(PolygonOpeningDialog&)>& steps)
    {
        bool ran = false;
        // Must be queued before open(), which returns only once the dialog is closed. The lambda
        // holds references to ran and steps, so it has to fire while Drive is still running. An
        // ASSERT inside it leaves only the lambda; ran then stays false and the check after open()
        // fails as well.
        QTimer::singleShot(0, &window, [this, &steps, &ran] {
            ASSERT_TRUE(Dialog()->isVisible());
            ran = true;
            steps(*Dialog());
            // Whatever the steps left open is cancelled.
            if (Dialog()->isVisible())
                Dialog()->reject();
        });
        open();
        EXPECT_TRUE(ran);
    }

    static void SetCell(QTableWidget* grid, int row, int column, const QString& text)
    {
        // Moves the current cell along first, as a user would before typing, then changes the text
        // of the existing item.
        grid->setCurrentCell(row, column);
        grid->item(row, column)->setText(text);
    }
};

// The tool button adds a polygon: OK stores the table as the second opening.
TEST(PolygonDialogWindow, ToolButtonAddsThePolygonOnOk)
{
    PolygonWindow w;
    auto* button = w.window.findChild<QToolButton*>(QStringLiteral("SpeedButton33"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    w.Drive([button] { button->click(); },
            [&w](PolygonOpeningDialog& d) {
                // The last opening is the proposal; the new one is the second.
                EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString::fromUtf8("2.  Öffnung"));
                EXPECT_EQ(d.ReferenceEdit(0)->text(), QStringLiteral("100.00"));
                QTableWidget* grid = d.VertexTable();
                // The proposal copies the triangle: row 1 is the second vertex, whose x is 60.
                // Rows count from 0 and vertices from 1.
                EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("60.00"));
                d.ReferenceEdit(0)->setText(QStringLiteral("-300"));
                // A fourth point in the first empty row.
                PolygonWindow::SetCell(grid, 3, 1, QStringLiteral("-10"));
                PolygonWindow::SetCell(grid, 3, 2, QStringLiteral("20"));
                d.LayerButton(OpeningLayer::BearingOnly)->click();
                // The table still has 7 rows after the fourth point, since rows remain empty below
                // it. Row 6 is the last one, so filling it must append row 7, labelled "8".
                EXPECT_EQ(grid->rowCount(), 7);
                // Typing into the last row brings an empty row after it.
                PolygonWindow::SetCell(grid, 6, 1, QStringLiteral("5"));
                PolygonWindow::SetCell(grid, 6, 2, QStringLiteral("5"));
                EXPECT_EQ(grid->rowCount(), 8);
                EXPECT_EQ(grid->item(7, 0)->text(), QStringLiteral("8"));
                // Writes a picture of the dialog only when the variable names a folder; a normal
                // run leaves no file behind.
                if (qEnvironmentVariableIsSet("VRK_DIALOG_SHOTS"))
                    d.grab().save(qEnvironmentVariable("VRK_DIALOG_SHOTS") + QStringLiteral("/form18_de.png"));
                d.OkButton()->click();
                EXPECT_FALSE(d.isVisible());
            });
    const DesignState& s = w.State();
    ASSERT_EQ(s.Input.PolyOpeningCount, 2);
    const PolygonOpening& o = s.Input.PolyOpenings[2];
    EXPECT_EQ(o.X, 300);  // typed negative, stored as its size
    EXPECT_EQ(o.Y, 50);
    // Filled rows are 0 to 3 and 6. Rows 4 and 5 are skipped and the rest closes up, so the point
    // typed into row 6 becomes vertex 5 and the one in row 3 vertex 4. Vertex coordinates keep
    // their sign, unlike the reference x.
    EXPECT_EQ(o.VertexCount, 5);  // the empty rows between are no vertices
    EXPECT_EQ(o.VertexX[2], 60);
    EXPECT_EQ(o.VertexX[4], -10);
    EXPECT_EQ(o.VertexY[4], 20);
    EXPECT_EQ(o.VertexX[5], 5);
    EXPECT_EQ(o.Layer, OpeningLayer::BearingOnly);
    EXPECT_EQ(s.View.ShowDimensionEdits, 1);
    EXPECT_EQ(s.View.OpeningDialogMode, 0);
    EXPECT_TRUE(w.prompts.Entries().isEmpty());
}

// "Correct" of the polygon popup edits the selected opening; in English, and
// Cancel keeps it as it was.
TEST(PolygonDialogWindow, CorrectInEnglishAndCancel)
{
    PolygonWindow w;
    // The selection decides which opening "Correct" works on and is set before the action is
    // looked up and checked for being enabled.
    w.window.Document().ApplyView([](ViewState& view) {
        view.LanguageFlag = 2;
        view.PolyOpeningSelected = 1;
    });
    w.window.SetLanguage();
    QAction* correct = w.window.findChild<QAction*>(QStringLiteral("Aussparungkorrigieren3"));
    ASSERT_NE(correct, nullptr);
    ASSERT_TRUE(correct->isEnabled());
    w.Drive([correct] { correct->trigger(); },
            [](PolygonOpeningDialog& d) {
                EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("1st opening"));
                EXPECT_EQ(d.CancelButton()->text(), QStringLiteral("Cancel"));
                EXPECT_EQ(d.VertexTable()->horizontalHeaderItem(0)->text(), QStringLiteral("Point"));
                // While an existing opening is being corrected, no new one can be started from the
                // dialog.
                EXPECT_FALSE(d.OpeningButton(PolygonOpeningCommand::New)->isEnabled());
                if (qEnvironmentVariableIsSet("VRK_DIALOG_SHOTS"))
                    d.grab().save(qEnvironmentVariable("VRK_DIALOG_SHOTS") + QStringLiteral("/form18_en.png"));
                // Changed before Cancel so that the check for x = 100 afterwards proves the value
                // was put back, not merely left alone.
                d.ReferenceEdit(0)->setText(QStringLiteral("400"));
                d.CancelButton()->click();
            });
    EXPECT_EQ(w.State().Input.PolyOpeningCount, 1);
    EXPECT_EQ(w.State().Input.PolyOpenings[1].X, 100);
    EXPECT_EQ(w.State().View.OpeningDialogCancelled, 1);
    EXPECT_EQ(w.State().View.PolyOpeningSelected, 0);  // the move mode ended
}

// Without polygons the button asks for their number first; "Details" shows
// the laid-out one in the dialog, and Cancel there removes it again.
TEST(PolygonDialogWindow, DetailsThenCancelRemovesTheLaidOutOpening)
{
    PolygonWindow w;
    w.window.Document().ApplyInput(QStringLiteral("Test position"),
                                   [](DesignState& s) { s.Input.PolyOpeningCount = 0; });
    // Filled inside the nested timers and checked only after the tool button's click has returned,
    // when both dialogs are closed. If a timer's ASSERT fails, they keep these start values and
    // the checks below fail too.
    int shownRows = 0;
    QString title;
    QTimer::singleShot(0, &w.window, [&] {
        OpeningCountDialog* count = w.window.OpeningCountDialogInstance();
        ASSERT_TRUE(count->isVisible());
        // Queued before "Details" is clicked, because that click brings up the polygon dialog and
        // comes back only after it is closed. The timer fires in that dialog's event loop.
        QTimer::singleShot(0, &w.window, [&] {
            PolygonOpeningDialog* d = w.Dialog();
            ASSERT_TRUE(d->isVisible());
            title = d->findChild<QLabel*>(QStringLiteral("Label1"))->text();
            // Counts the rows that have a y in column 2; empty rows at the end of the table add
            // nothing, so the sum is the number of vertices laid out.
            for (int r = 0; r < d->VertexTable()->rowCount(); ++r)
                shownRows += d->VertexTable()->item(r, 2)->text().isEmpty() ? 0 : 1;
            d->CancelButton()->click();
        });
        count->CountEdit()->setText(QStringLiteral("1"));
        count->DetailsButton()->click();
    });
    w.window.findChild<QToolButton*>(QStringLiteral("SpeedButton33"))->click();
    EXPECT_EQ(title, QString::fromUtf8("1.  Öffnung"));
    EXPECT_EQ(shownRows, 6);  // the default layout: six vertices
    // The number 1 typed in the count dialog had laid out an opening; cancelling the details takes
    // the count back to 0, not just the edits made there.
    EXPECT_EQ(w.State().Input.PolyOpeningCount, 0);
    EXPECT_EQ(w.State().View.OpeningDialogCancelled, 1);
}

}  // namespace
