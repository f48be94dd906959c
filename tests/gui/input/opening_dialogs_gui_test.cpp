/*
 * Drives the rectangular, round, polygonal and count dialogs for openings directly on a
 * PositionDocument, without the main window. Each test types into a dialog, closes it without OK
 * and compares the position with a copy taken before, then repeats the input with OK and expects
 * one named undo step. Session owns the document, the prompts and the list of step names, so it
 * has to outlive the dialogs that hold references to them.
 */
#include "base/number_format.h"
#include "base/recording_prompts.h"
#include "document/position_document.h"
#include "gui/input/opening_count_dialog.h"
#include "gui/input/opening_entry_dialogs.h"
#include "gui/input/polygon_dialog.h"
#include "model/message_catalogue.h"
#include "support/position_fields.h"
#include "texts/message_catalogue.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// A new position of its own for the opening dialogs, its geometry built,
// and the undo steps it writes from then on.
struct Session {
    PositionDocument document;
    RecordingPrompts prompts;
    QStringList steps;

    Session()
    {
        // The separator is a global setting, not part of the document, so the destructor has to
        // reset it or later tests in the same process would read and show numbers with a point.
        SetDecimalSeparator(QLatin1Char('.'));
        document.ApplyInput(QStringLiteral("New position"), [](DesignState&) {});
        // Set after "New position" was applied, so that step is not in the list and steps starts
        // empty. The lambda captures this, so a Session must stay at its address while the
        // document can still write.
        document.SetSnapshotWriter([this](const DesignState&, const QString& name) { steps << name; });
    }
    ~Session() { SetDecimalSeparator(QChar()); }

    std::function<Prompts&()> Ask()
    {
        return [this]() -> Prompts& { return prompts; };
    }
    const DesignState& State() const { return document.State(); }
};

void Show(QDialog& dialog)
{
    dialog.show();
    QApplication::processEvents();
}

// The fields of a position that differ from `before`, one per line.
std::string Changed(const DesignState& before, const DesignState& after)
{
    return ChangedPositionFields(before, after).join(QLatin1Char('\n')).toStdString();
}

// Types an x of 30 into a rectangular or round opening dialog, cancels,
// then does the same with OK.
template <typename Dialog, typename Field>
void CancelThenOk(Session& s, Dialog& dialog, Field xField, const QString& step, const int& count)
{
    const DesignState before = s.State();
    // The count parameter is a reference into the live state and moves with it; only a copy taken
    // here can serve as the earlier value.
    const int countBefore = count;
    Show(dialog);
    // Showing the dialog opens a transaction that both ways of closing must end; one left open
    // would be seen in the check after Cancel.
    EXPECT_EQ(s.document.OpenTransactions(), 1u);
    dialog.FieldEdit(xField)->setText(QStringLiteral("30"));
    dialog.CancelButton()->click();
    EXPECT_EQ(Changed(before, s.State()), "");
    EXPECT_EQ(s.State().View.OpeningDialogCancelled, 1);
    EXPECT_EQ(s.document.OpenTransactions(), 0u);

    // Drops whatever the cancelled run may have recorded, so the list below holds the steps of the
    // OK run alone. The same dialog object is shown again, which also checks that it can be reused
    // after Cancel.
    s.steps.clear();
    Show(dialog);
    dialog.FieldEdit(xField)->setText(QStringLiteral("30"));
    dialog.OkButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(s.steps, QStringList{step});
    EXPECT_EQ(count, countBefore + 1);
}

}  // namespace

TEST(OpeningDialogs, CancelLeavesThePositionAndOkIsOneStep)
{
    Session s;
    {
        RectOpeningDialog rect(s.document, s.Ask(), nullptr);
        CancelThenOk(s, rect, RectEntryField::X, QStringLiteral("Rectangular opening"),
                     s.State().Input.RectOpeningCount);
        // Openings are numbered from 1 in these arrays, so index 1 is the first opening, the one
        // OK has just added.
        EXPECT_FLOAT_EQ(s.State().Input.RectOpenings[1].X, 30);
    }
    {
        RoundOpeningDialog round(s.document, s.Ask(), nullptr);
        CancelThenOk(s, round, RoundEntryField::X, QStringLiteral("Round opening"), s.State().Input.RoundOpeningCount);
        EXPECT_FLOAT_EQ(s.State().Input.RoundOpenings[1].X, 30);
    }
}

TEST(OpeningDialogs, PolygonCancelStoresNothingAndOkIsOneStep)
{
    Session s;
    MessageCatalogue messages;
    FillMessageCatalogue(messages, 1);
    PolygonOpeningDialog dialog(s.document, messages, s.Ask(), nullptr);
    // Fills the points (0, 0), (60, 0) and (30, 40). Column 0 holds the point number, so the x at
    // c = 0 goes into column 1 and the y at c = 1 into column 2.
    const auto typeTriangle = [&dialog] {
        QTableWidget* table = dialog.VertexTable();
        const char* cells[3][2] = {{"0", "0"}, {"60", "0"}, {"30", "40"}};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 2; ++c)
                table->item(r, c + 1)->setText(QString::fromLatin1(cells[r][c]));
        }
    };

    const DesignState before = s.State();
    Show(dialog);
    typeTriangle();
    dialog.CancelButton()->click();
    EXPECT_EQ(Changed(before, s.State()), "");
    EXPECT_EQ(s.State().Input.PolyOpeningCount, 0);
    EXPECT_EQ(s.State().View.OpeningDialogCancelled, 1);

    s.steps.clear();
    Show(dialog);
    typeTriangle();
    dialog.OkButton()->click();
    EXPECT_EQ(s.steps, QStringList{QStringLiteral("Polygonal opening")});
    ASSERT_EQ(s.State().Input.PolyOpeningCount, 1);
    EXPECT_EQ(s.State().Input.PolyOpenings[1].VertexCount, 3);
    EXPECT_EQ(s.document.OpenTransactions(), 0u);
}

TEST(OpeningDialogs, CountOkIsOneStepAndAnyOtherCloseLeavesThePosition)
{
    Session s;
    // Set before the dialog is built and before the copy is taken; with this kind the typed number
    // ends up in RectOpeningCount, as the last check shows.
    s.document.ApplyView([](ViewState& view) { view.OpeningTableKind = 1; });
    OpeningCountDialog dialog(
        s.document, s.Ask(), [](int) { return OpeningLayer::Both; }, [](int) { return true; }, nullptr);

    const DesignState before = s.State();
    Show(dialog);
    dialog.CountEdit()->setText(QStringLiteral("3"));
    // Closes the dialog without a click on one of its buttons; the 3 already typed must not reach
    // the position or leave an undo step.
    dialog.done(QDialog::Rejected);
    EXPECT_EQ(Changed(before, s.State()), "");
    EXPECT_TRUE(s.steps.isEmpty());

    Show(dialog);
    dialog.CountEdit()->setText(QStringLiteral("3"));
    dialog.OkButton()->click();
    EXPECT_EQ(s.steps, QStringList{QStringLiteral("Openings")});
    EXPECT_EQ(s.State().Input.RectOpeningCount, 3);
}
