/*
 * Drives the position dialog, the position picker and the U-value settings dialog through their
 * real widgets, on a project in a temporary folder. Each test builds a Session, which holds the
 * document and resources and records the prompts and callbacks the dialogs use. Where a window is
 * run, a zero-delay timer is queued first; its lambda plays the user once the modal call spins the
 * event loop, and it has to close the window or the call does not return. Afterwards the test
 * checks the return value, the document state, the table rows, the files and the order of the
 * recorded calls.
 */
#include "base/recording_prompts.h"
#include "document/position_document.h"
#include "gui/common/window_text_applier.h"
#include "gui/design/u_value_settings_dialog.h"
#include "gui/storage/position_dialog.h"
#include "gui/storage/position_picker.h"
#include "model/design_state.h"
#include "storage/position_file.h"
#include "storage/position_file_reader.h"
#include "storage/project_file.h"
#include "storage/project_table.h"
#include "storage/wall_rows.h"
#include "support/position_fields.h"
#include "support/shipped_data.h"
#include "support/shipped_resources.h"
#include "texts/composed_texts.h"
#include "texts/input_texts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A row of a position with the wall of a new position.
ProjectRow Row(const QString& position, int quantity)
{
    // The position and the quantity are the only things that differ between rows made here, so a
    // test can tell by these two which rows it is looking at.
    ProjectRow r = WallRow("", quantity, "XXZR40230", 10, 10, 4, 3);
    r.Position = position;
    return r;
}

// The current position W1 of building project "Halle 3" in a project
// folder with its table, and what the dialogs asked of the main window.
struct Session {
    // Declared first and therefore destroyed last, so the folder still exists while the other
    // members are torn down.
    QTemporaryDir dir;
    ProgramResources resources = ShippedResources();
    PositionDocument document;
    RecordingPrompts prompts;
    // The names of the callbacks in the order they came. Tests compare the whole list, so an
    // extra, missing or swapped call fails them.
    QStringList calls;
    // Empty until a dialog sets the main window's caption; tests check for the empty text to show
    // that none was set.
    QString caption;

    Session()
    {
        // Language 1 gives the German texts that the tests compare word for word. LanguageFlag
        // gets the same number below, so that the catalogue and the state agree.
        SwitchCatalogueLanguage(resources.Context->Messages, 1);
        document.Replace(
            [this](DesignState& s) {
                // Overwrites the whole state, so the fields that make up W1 have to be set after
                // this line.
                s = *StartedState();
                s.View.LanguageFlag = 1;
                s.View.ProjectDirectory = dir.path();
                s.View.ProjectFilePath = dir.filePath(QStringLiteral("Halle.prj"));
                s.View.RevisionSuffix = QStringLiteral("pos");
                s.Input.ProjectHeader[1] = QStringLiteral("Halle 3");
                s.Input.PositionName[0] = QStringLiteral("W1");
                s.Input.PositionQuantity = 2;
                s.Input.AnchorSystem = AnchorSystemCode::Dlx;
                s.Results.DlxTexts[0] = QStringLiteral("DLX");
            },
            false);
        // EXPECT, because gtest's fatal assertions cannot be used in a constructor. The table is
        // created after Replace, since its path comes from the state set there.
        EXPECT_TRUE(ProjectTable::Create(State().View.ProjectFilePath).has_value());
    }

    const DesignState& State() const { return document.State(); }
    const DesignContext& Context() const { return *resources.Context; }
    // Opens the table anew on every call, so a check reads what a dialog has written in the
    // meantime. It relies on the table created by the constructor.
    ProjectTable Table() const { return *ProjectTable::Open(State().View.ProjectFilePath); }
    QString FileOf(const QString& name) const { return dir.filePath(name + QStringLiteral(".pos")); }
    // Stores two rows under one name, so a list of positions has to join them into one entry. The
    // ASSERT leaves only this helper when it fails; the calling test goes on.
    void AddRows(const QString& name, int quantity)
    {
        ASSERT_TRUE(Table().ReplacePosition(name, {Row(name, quantity), Row(name, quantity)}).has_value());
    }
    // Saves from a copy of the state, so the current position of the document stays as it is. The
    // height acts as a marker: a test that later finds it in the state knows that the file was
    // read.
    void SaveFile(const QString& name, float heightLeft)
    {
        DesignState s = State();
        s.Input.PositionName[0] = name;
        s.Input.HeightLeft = heightLeft;
        s.View.PositionFilePath = FileOf(name);
        s.View.SaveToPositionFile = 1;
        ASSERT_TRUE(SavePositionFile(s, Context()).has_value());
    }

    // The lambdas keep a pointer to this Session, so it has to outlive the dialog. The tests
    // ensure this by declaring the Session first.
    PositionDialogActions DialogActions()
    {
        PositionDialogActions a;
        a.BackToInput = [this] {
            calls << QStringLiteral("BackToInput");
            // The result view is left with the panel as it was.
            EXPECT_EQ(State().Input.TurnPanel, 1);
        };
        a.AfterNewPosition = [this] { calls << QStringLiteral("AfterNewPosition"); };
        a.AfterInputViewClose = [this] { calls << QStringLiteral("AfterInputViewClose"); };
        a.SetMainCaption = [this](const QString& text) { caption = text; };
        return a;
    }
    // The dialog has no parent, so the caller owns it; the tests put it into a unique_ptr.
    PositionDialog* PositionDialogInstance()
    {
        return new PositionDialog(
            document, Context(), [this]() -> Prompts& { return prompts; }, DialogActions(), nullptr);
    }

    // The answer to InResultView is fixed here for the life of the picker. A test that needs the
    // other view has to make another picker.
    PositionPickerActions PickerActions(bool resultView)
    {
        PositionPickerActions a;
        a.InResultView = [resultView] { return resultView; };
        a.LeaveResultView = [this] { calls << QStringLiteral("LeaveResultView"); };
        a.Controls = [this]() -> PositionFileControls& { return controls; };
        a.AfterOpen = [this] { calls << QStringLiteral("AfterOpen"); };
        a.AfterCancelInInputView = [this] { calls << QStringLiteral("AfterCancel"); };
        a.SetLockButtons = [this](bool locked) {
            calls << (locked ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
        };
        a.SetMainCaption = [this](const QString& text) { caption = text; };
        return a;
    }
    PositionPicker* Picker(bool resultView)
    {
        return new PositionPicker(
            document, Context(), [this]() -> Prompts& { return prompts; }, PickerActions(resultView), nullptr);
    }

    // Handed out by reference through the Controls action, so what the picker does to the controls
    // can be read here after the run.
    RecordingPositionFileControls controls;
};

// Selects the old name first so that the keys replace it. Real key clicks are used instead of
// setText because the dialog's filtering of typed characters is part of what is tested.
void TypeName(PositionDialog* dialog, const QString& name)
{
    dialog->NameEdit()->selectAll();
    QTest::keyClicks(dialog->NameEdit(), name);
}

// The texts from top to bottom, so comparing them checks the order of the list as well as its
// content.
QStringList Entries(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

}  // namespace

TEST(PositionDialogGui, ExistingNameAsksToOverwriteAndCancelKeepsThePosition)
{
    Session s;
    s.AddRows(QStringLiteral("W1"), 2);
    std::unique_ptr<PositionDialog> dialog(s.PositionDialogInstance());
    // Set only inside the queued lambda, so the check after Run also fails if the lambda never
    // reached the question.
    bool asked = false;
    // The dialog is the timer's context object: if it is destroyed before the timer fires, the
    // lambda is not called on a dead dialog.
    QTimer::singleShot(0, dialog.get(), [&] {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Bauvorhaben - Halle 3"));
        EXPECT_EQ(dialog->NameEdit()->text(), QStringLiteral("W1"));
        EXPECT_FALSE(dialog->AskingOverwrite());
        // OK without changing the name: W1 has rows.
        dialog->OkButton()->click();
        asked = dialog->AskingOverwrite();
        EXPECT_EQ(dialog->PromptLabel()->text(), QString::fromUtf8("Diese Position ist vorhanden! Überschreiben?"));
        EXPECT_EQ(dialog->PromptLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_FALSE(dialog->NameEdit()->isEnabled());
        EXPECT_FALSE(dialog->OkButton()->isVisible());
        EXPECT_TRUE(dialog->OverwriteButton()->isVisible());
        dialog->KeepButton()->click();
    });
    const int quantityBefore = s.State().Input.PositionQuantity;
    // The first argument is 1 for the input view and 2 for the result view. The second is 0 for a
    // copy, 1 for a new position from the input view and 2 for one from the result view. Run
    // returns 1 when the position was taken and 0 when it was cancelled.
    EXPECT_EQ(dialog->Run(1, 0), 0);
    EXPECT_TRUE(asked);
    EXPECT_EQ(s.State().Input.PositionName[0], QStringLiteral("W1"));
    EXPECT_EQ(s.State().Input.PositionQuantity, quantityBefore);
    EXPECT_TRUE(s.caption.isEmpty());
    // Called from the input view: the dimension fields come back.
    EXPECT_EQ(s.calls, QStringList{"AfterInputViewClose"});
    EXPECT_EQ(s.State().View.ShowDimensionEdits, 1);

    // A name differing only by blanks exists too; confirmed, it is taken as
    // typed. The activation starts again from the first button pair.
    QTimer::singleShot(0, dialog.get(), [&] {
        EXPECT_FALSE(dialog->AskingOverwrite());
        EXPECT_EQ(dialog->PromptLabel()->text(), QString::fromUtf8("Positionsbezeichnung und Stückzahl eingeben!"));
        TypeName(dialog.get(), QStringLiteral(" W1 "));
        dialog->PiecesEdit()->setText(QStringLiteral("7"));
        dialog->OkButton()->click();
        EXPECT_TRUE(dialog->AskingOverwrite());
        dialog->OverwriteButton()->click();
    });
    EXPECT_EQ(dialog->Run(1, 0), 1);
    EXPECT_EQ(s.State().Input.PositionName[0], QStringLiteral(" W1 "));
    EXPECT_EQ(s.State().Input.PositionQuantity, 7);
    EXPECT_EQ(s.caption, MainWindowCaption(s.State().Input, s.Context().Messages));
    // The last four characters are the name as typed, blank on both sides. The first of the two
    // blanks before W1 therefore belongs to the caption text, and the trailing one shows that
    // nothing was trimmed.
    EXPECT_TRUE(s.caption.endsWith(QStringLiteral("aktive Position -  W1 ")));
    // A copy in the input view only renames.
    EXPECT_FALSE(QFileInfo::exists(s.FileOf(QStringLiteral("W1"))));
    // The overwrite question is asked inside the dialog, so it must not show up among the recorded
    // prompts.
    EXPECT_EQ(s.prompts.MessageCount(), 0);
}

TEST(PositionDialogGui, TheCaptionFitsTheDialogOrIsElidedInTheMiddle)
{
    Session s;
    std::unique_ptr<PositionDialog> dialog(s.PositionDialogInstance());
    QFont bold = dialog->font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    // The longest building project the project data take, 40 characters.
    const QString longest = QString::fromUtf8("Wohnanlage Am Stadtpark, Müllerstraße 12");
    // size() counts UTF-16 units, so ü and ß count as one each: 40 here, though the text takes 42
    // bytes in UTF-8.
    ASSERT_EQ(longest.size(), 40);
    const QString caption = QStringLiteral("Bauvorhaben - ") + longest;
    s.document.ApplyInput(QStringLiteral("Project data"),
                          [&](DesignState& st) { st.Input.ProjectHeader[1] = longest; });
    QTimer::singleShot(0, dialog.get(), [&] {
        EXPECT_EQ(dialog->windowTitle(), caption);
        EXPECT_TRUE(dialog->toolTip().isEmpty());
        // Room for the caption beside the title bar's icon and buttons.
        EXPECT_GE(dialog->width(), title.horizontalAdvance(caption) + 120);
        // A picture is written only if the variable names a folder. The result of save is not
        // checked, so a failed write does not fail the test.
        if (const QByteArray folder = qgetenv("VRK_SCREENSHOTS"); !folder.isEmpty())
            dialog->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/position_dialog.png"));
        dialog->CancelButton()->click();
    });
    dialog->Run(1, 0);

    // A caption wider than the screen is cut in the middle, so both ends
    // stay readable, and shown whole as the tooltip.
    const QString huge = QStringLiteral("Anfang ") + QString(400, QLatin1Char('x')) + QStringLiteral(" Ende");
    s.document.ApplyInput(QStringLiteral("Project data"), [&](DesignState& st) { st.Input.ProjectHeader[1] = huge; });
    QTimer::singleShot(0, dialog.get(), [&] {
        const QString shown = dialog->windowTitle();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Bauvorhaben - Anfang")));
        EXPECT_TRUE(shown.endsWith(QStringLiteral(" Ende")));
        // U+2026 is the single ellipsis character, not three dots. The project name has 7 + 400 +
        // 5 = 412 characters with a different word at each end, so the checks above can tell that
        // the cut is in the middle.
        EXPECT_TRUE(shown.contains(QChar(0x2026)));
        EXPECT_EQ(dialog->toolTip(), QStringLiteral("Bauvorhaben - ") + huge);
        EXPECT_LE(dialog->width(), dialog->screen()->availableGeometry().width());
        dialog->CancelButton()->click();
    });
    dialog->Run(1, 0);
}

TEST(PositionDialogGui, CancelLeavesThePositionAndOkIsOneStep)
{
    Session s;
    QStringList steps;
    // Collects the name of each step the document reports. An empty list after Cancel means that
    // nothing was recorded, and a single entry after OK means that name, pieces and panel went in
    // as one step.
    s.document.SetSnapshotWriter([&steps](const DesignState&, const QString& name) { steps << name; });
    // A copy, because State() returns a reference that would follow later changes and make the
    // comparison below meaningless.
    const DesignState before = s.State();
    std::unique_ptr<PositionDialog> dialog(s.PositionDialogInstance());
    const auto enter = [&](QPushButton* close) {
        // The button is captured by value, since enter has already returned when the timer fires.
        // The dialog may be captured by reference because it is a variable of the test itself.
        QTimer::singleShot(0, dialog.get(), [&dialog, close] {
            TypeName(dialog.get(), QStringLiteral("W9"));
            dialog->PiecesEdit()->setText(QStringLiteral("4"));
            close->click();
        });
    };
    enter(dialog->CancelButton());
    EXPECT_EQ(dialog->Run(1, 1), 0);
    // The changed fields are joined into one text, so a failure prints their names instead of only
    // a count.
    EXPECT_EQ(ChangedPositionFields(before, s.State()).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_TRUE(steps.isEmpty());
    // Leaving the values alone is not enough: a cancelled dialog must not leave a transaction open
    // on the document either.
    EXPECT_EQ(s.document.OpenTransactions(), 0u);

    // A new position from the input view: name, pieces and the new panel.
    enter(dialog->OkButton());
    EXPECT_EQ(dialog->Run(1, 1), 1);
    EXPECT_EQ(steps, QStringList{QStringLiteral("New position")});
    EXPECT_EQ(s.State().Input.PositionName[0], QStringLiteral("W9"));
    EXPECT_EQ(s.State().Input.PositionQuantity, 4);
}

// Return takes the name, as OK does, from either field; at the overwrite
// question it presses the button that has the focus, "Abbruch" at first.
TEST(PositionDialogGui, ReturnTakesTheNameAndAnswersTheQuestionWithTheFocusedButton)
{
    Session s;
    s.AddRows(QStringLiteral("W1"), 2);
    std::unique_ptr<PositionDialog> dialog(s.PositionDialogInstance());
    bool stillOpen = false;
    QTimer::singleShot(0, dialog.get(), [&] {
        TypeName(dialog.get(), QStringLiteral("W9"));
        dialog->PiecesEdit()->setText(QStringLiteral("4"));
        QTest::keyClick(dialog->NameEdit(), Qt::Key_Return);
        stillOpen = dialog->isVisible();
        // If Return did not close the dialog, Cancel does, so that Run comes back and the checks
        // below report the failure instead of the test hanging.
        if (stillOpen)
            dialog->CancelButton()->click();
    });
    EXPECT_EQ(dialog->Run(1, 1), 1);
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(s.State().Input.PositionName[0], QStringLiteral("W9"));
    EXPECT_EQ(s.State().Input.PositionQuantity, 4);

    bool asked = false;
    bool keepFocused = false;
    QTimer::singleShot(0, dialog.get(), [&] {
        TypeName(dialog.get(), QStringLiteral("W1"));
        dialog->PiecesEdit()->setFocus();
        // Enter on the numeric keypad has its own key code and modifier, so together with the
        // Return key used above both keys are covered.
        QTest::keyClick(dialog->PiecesEdit(), Qt::Key_Enter, Qt::KeypadModifier);
        asked = dialog->AskingOverwrite();
        keepFocused = dialog->KeepButton()->hasFocus();
        // The key goes to whichever widget has the focus, as it would from a keyboard. The outcome
        // thus depends on the focus lying on the keep button and not on the overwrite button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (dialog->isVisible())
            (asked ? dialog->KeepButton() : dialog->CancelButton())->click();
    });
    EXPECT_EQ(dialog->Run(1, 1), 0);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(keepFocused);
    // W9 was stored by the first run; the W1 typed in the second run was refused at the question
    // and must not replace it.
    EXPECT_EQ(s.State().Input.PositionName[0], QStringLiteral("W9"));
}

TEST(PositionDialogGui, ANameThatCannotNameAFileIsNeverStored)
{
    Session s;
    std::unique_ptr<PositionDialog> dialog(s.PositionDialogInstance());
    bool stayedOpen = false;
    QString typed;
    QTimer::singleShot(0, dialog.get(), [&] {
        // A backslash never gets in.
        TypeName(dialog.get(), QStringLiteral("W\\2"));
        typed = dialog->NameEdit()->text();
        TypeName(dialog.get(), QStringLiteral("W/2"));
        // Counted after the typing, so that a message raised by the keys themselves is left out.
        // Pressing OK then has to add exactly one message and leave the dialog open.
        const int typingMessages = s.prompts.MessageCount();
        dialog->OkButton()->click();
        stayedOpen = dialog->isVisible() && s.prompts.MessageCount() == typingMessages + 1;
        // The same run goes on with a valid name, which shows that a refused OK leaves the dialog
        // usable.
        TypeName(dialog.get(), QStringLiteral("W2"));
        dialog->OkButton()->click();
    });
    EXPECT_EQ(dialog->Run(1, 1), 1);
    EXPECT_EQ(typed, QStringLiteral("W2"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(s.prompts.LastText(), InputTextsFor(1).ForbiddenCharactersMessage);
    EXPECT_EQ(s.State().Input.PositionName[0], QStringLiteral("W2"));
}

TEST(PositionDialogGui, CopyInTheResultViewWritesRowsAndFileOfTheNewName)
{
    Session s;
    // W1 gets its rows inside a transaction that is committed before the dialog runs, and its file
    // just after. The copy then starts from a position with both, and the checks can show that
    // both survive beside the new ones.
    auto rows = s.document.Begin(QStringLiteral("Test position"));
    ASSERT_EQ(ReplacePositionRows(rows.State(), s.Context().Messages, s.prompts), PositionRowsResult::RowsReplaced);
    rows.Commit();
    s.SaveFile(QStringLiteral("W1"), 250);
    std::unique_ptr<PositionDialog> dialog(s.PositionDialogInstance());
    QTimer::singleShot(0, dialog.get(), [&] {
        TypeName(dialog.get(), QStringLiteral("W2"));
        dialog->PiecesEdit()->setText(QStringLiteral("3"));
        dialog->OkButton()->click();
    });
    EXPECT_EQ(dialog->Run(2, 0), 1);
    EXPECT_EQ(*s.Table().PositionNames(), (QStringList{"W1", "W2"}));
    // 3 is the number typed for the copy; W1 has 2 pieces, so the rows of W2 were made with the
    // new quantity.
    EXPECT_EQ(s.Table().PositionRows(QStringLiteral("W2"))->at(0).Quantity, 3);
    EXPECT_TRUE(QFileInfo::exists(s.FileOf(QStringLiteral("W1"))));
    EXPECT_TRUE(QFileInfo::exists(s.FileOf(QStringLiteral("W2"))));
    // The current file has to move along with the name, or a later save of W2 would go into the
    // file of W1.
    EXPECT_EQ(s.State().View.PositionFilePath, s.FileOf(QStringLiteral("W2")));
    // Neither a new panel nor the input view.
    EXPECT_TRUE(s.calls.isEmpty());
}

TEST(PositionDialogGui, NewPositionFromTheResultViewReturnsToTheInputWithDefaults)
{
    Session s;
    const float defaultHeight = s.State().Input.HeightLeft;
    // Each value set here differs from the one expected after the run, for example the height by
    // 50, so a field that is not reset shows up in the checks.
    s.document.ApplyInput(QStringLiteral("Test position"), [&](DesignState& st) {
        st.Input.TurnPanel = 1;
        st.Input.FourthAnchorActive = 1;
        st.Input.HeightLeft = defaultHeight + 50;
        st.Results.DesignPass = 2;
    });
    std::unique_ptr<PositionDialog> dialog(s.PositionDialogInstance());
    QTimer::singleShot(0, dialog.get(), [&] {
        TypeName(dialog.get(), QStringLiteral("W5"));
        dialog->PiecesEdit()->setText(QStringLiteral("12"));
        dialog->OkButton()->click();
    });
    EXPECT_EQ(dialog->Run(2, 2), 1);
    // The order matters: the BackToInput callback itself checks that TurnPanel is still 1, while
    // the state has 0 after the run. The result view is therefore left before the panel is reset.
    EXPECT_EQ(s.calls, (QStringList{"BackToInput", "AfterNewPosition"}));
    const DesignState& st = s.State();
    EXPECT_EQ(st.Input.PositionName[0], QStringLiteral("W5"));
    EXPECT_EQ(st.Input.PositionQuantity, 12);
    EXPECT_EQ(st.Input.TurnPanel, 0);
    EXPECT_EQ(st.Input.FourthAnchorActive, 0);
    EXPECT_EQ(st.Input.HeightLeft, defaultHeight);
    EXPECT_EQ(st.Results.DesignPass, 1);
    EXPECT_EQ(st.View.BearingChoiceState, 1);
}

TEST(PositionDialogGui, WindowTextsReachPromptAndQuestion)
{
    Session s;
    std::unique_ptr<PositionDialog> dialog(s.PositionDialogInstance());
    std::unique_ptr<PositionPicker> picker(s.Picker(false));
    // The language is switched in copies of the context and the state, so the Session keeps its
    // German ones. Catalogue and LanguageFlag are again set to the same language, here 2 for
    // English.
    DesignContext english = s.Context();
    SwitchCatalogueLanguage(english.Messages, 2);
    DesignState state = s.State();
    state.View.LanguageFlag = 2;
    ApplyWindowTexts(dialog.get(), state, english, s.resources.Texts);
    ApplyWindowTexts(picker.get(), state, english, s.resources.Texts);
    EXPECT_EQ(dialog->PromptText(), QStringLiteral("Enter position name and quantity!"));
    EXPECT_EQ(dialog->OverwriteQuestion(), QStringLiteral("This position already exists! Overwrite?"));
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("BitBtn4"))->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(picker->OpenPrompt(), QStringLiteral("Open existing position"));
    EXPECT_EQ(picker->DeletePrompt(), QStringLiteral("Delete existing position"));
}

TEST(PositionPickerGui, OpensTheChosenPositionFromItsFileLockedForViewing)
{
    Session s;
    // The names are added out of order, so the sorted list checked below cannot come from the
    // order of insertion.
    for (const char* name : {"W2", "W10", "W1"})
        s.AddRows(QString::fromLatin1(name), 4);
    s.SaveFile(QStringLiteral("W2"), 333);
    s.document.ApplyInput(QStringLiteral("Test position"),
                          [](DesignState& st) { st.Input.PositionName[0] = QStringLiteral("W10"); });
    std::unique_ptr<PositionPicker> picker(s.Picker(true));
    QTimer::singleShot(0, picker.get(), [&] {
        EXPECT_EQ(picker->PromptLabel()->text(), QString::fromUtf8("Vorhandene Position öffnen"));
        // Sorted as text and not by number: W10 stands before W2 because the character 1 comes
        // before 2.
        EXPECT_EQ(Entries(picker->List()), (QStringList{"W1", "W10", "W2"}));
        // Row 1 is W10, the current position set above. Being the current row does not count as a
        // choice, so OK stays disabled until a row is clicked.
        EXPECT_EQ(picker->List()->currentRow(), 1);
        EXPECT_FALSE(picker->OkButton()->isEnabled());
        QListWidget* list = picker->List();
        // Item views take mouse events on their viewport, and visualItemRect gives its
        // coordinates, so the click goes there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        EXPECT_TRUE(picker->OkButton()->isEnabled());
        picker->OkButton()->click();
    });
    // The second argument decides what OK does: 1 opens the chosen position, 0 deletes it.
    EXPECT_EQ(picker->RunOpenOrDelete(0, 1), 1);
    const DesignState& st = s.State();
    EXPECT_EQ(st.Input.PositionName[0], QStringLiteral("W2"));
    // The file was saved while the state had 2 pieces, and the table rows have 4. The 4 expected
    // here therefore comes from the rows, whereas the height 333 can only come from the file.
    EXPECT_EQ(st.Input.PositionQuantity, 4);
    EXPECT_EQ(st.Input.HeightLeft, 333.f);
    EXPECT_EQ(st.View.InputLocked, 1);
    EXPECT_EQ(st.View.SaveToPositionFile, 1);
    EXPECT_EQ(st.View.PositionFilePath, s.FileOf(QStringLiteral("W2")));
    // The result view has to be left before the buttons are locked, and AfterOpen comes last, when
    // the position is in place.
    EXPECT_EQ(s.calls, (QStringList{"LeaveResultView", "Lock", "AfterOpen"}));
    EXPECT_EQ(s.controls.EdgeCheckBoxes.size(), 5u);
    EXPECT_EQ(s.caption, MainWindowCaption(st.Input, s.Context().Messages));
    EXPECT_EQ(s.prompts.MessageCount(), 0);
}

TEST(PositionPickerGui, ADoubleClickOpensThePosition)
{
    Session s;
    for (const char* name : {"W1", "W2"})
        s.AddRows(QString::fromLatin1(name), 4);
    s.SaveFile(QStringLiteral("W2"), 333);
    std::unique_ptr<PositionPicker> picker(s.Picker(false));
    // Starts as true, so the test also fails if the lambda never reaches the double click.
    bool stillOpen = true;
    QTimer::singleShot(0, picker.get(), [&] {
        QListWidget* list = picker->List();
        const QPoint at = list->visualItemRect(list->item(1)).center();
        // A double click comes after the click of its first press.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        stillOpen = picker->isVisible();
        if (stillOpen)
            picker->CancelButton()->click();
    });
    EXPECT_EQ(picker->RunOpenOrDelete(1, 1), 1);
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(s.State().Input.PositionName[0], QStringLiteral("W2"));
    EXPECT_EQ(s.State().Input.HeightLeft, 333.f);
    EXPECT_EQ(s.State().View.InputLocked, 1);
}

TEST(PositionPickerGui, AMissingFileChangesNothingCurrentAndMarksTheCaption)
{
    Session s;
    s.AddRows(QStringLiteral("W1"), 2);
    // W3 gets rows but no file, so the picker lists it although it cannot be opened.
    s.AddRows(QStringLiteral("W3"), 6);
    const float height = s.State().Input.HeightLeft;
    const QString pathBefore = s.State().View.PositionFilePath;
    std::unique_ptr<PositionPicker> picker(s.Picker(false));
    QTimer::singleShot(0, picker.get(), [&] {
        QListWidget* list = picker->List();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        picker->OkButton()->click();
    });
    // A missing file gives the same return value as a cancelled run, 0, so the caller treats the
    // position as not opened.
    EXPECT_EQ(picker->RunOpenOrDelete(1, 1), 0);
    ASSERT_EQ(s.prompts.MessageCount(), 1);
    EXPECT_EQ(s.prompts.Entries().at(0).text, QStringLiteral("Die Position W3 wurde nicht gefunden! Datei fehlt."));
    EXPECT_EQ(s.prompts.Entries().at(0).caption, QStringLiteral("Fehler"));
    EXPECT_EQ(s.caption,
              QStringLiteral("NORVICK VRK-System: Bauvorhaben - Halle 3,  Position - W3 nicht gefunden! Datei fehlt."));
    // The flag is back at 0 when the call returns, so a later run does not start out with a
    // missing file.
    EXPECT_EQ(picker->PositionFileMissing, 0);
    const DesignState& st = s.State();
    // The current position keeps its name, pieces and file: a save now
    // must not go to W3.
    EXPECT_EQ(st.Input.PositionName[0], QStringLiteral("W1"));
    EXPECT_EQ(st.Input.PositionQuantity, 2);
    EXPECT_EQ(st.View.PositionFilePath, pathBefore);
    EXPECT_EQ(st.Input.HeightLeft, height);
    EXPECT_EQ(st.View.InputLocked, 0);
    // From the input view of an editable position: its fields stay enabled.
    EXPECT_EQ(s.calls, QStringList{"AfterCancel"});
}

TEST(PositionPickerGui, DeleteRemovesTheRowsOnly)
{
    Session s;
    s.AddRows(QStringLiteral("W1"), 2);
    s.AddRows(QStringLiteral("W2"), 1);
    // W1 also gets a file, so that the test can show that deleting the position leaves it on the
    // disk.
    s.SaveFile(QStringLiteral("W1"), 250);
    const DesignState before = s.State();
    std::unique_ptr<PositionPicker> picker(s.Picker(false));
    QTimer::singleShot(0, picker.get(), [&] {
        EXPECT_EQ(picker->PromptLabel()->text(), QString::fromUtf8("Vorhandene Position löschen"));
        EXPECT_EQ(picker->List()->currentRow(), 0);
        QListWidget* list = picker->List();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        picker->OkButton()->click();
    });
    EXPECT_EQ(picker->RunOpenOrDelete(0, 0), 1);
    EXPECT_EQ(*s.Table().PositionNames(), QStringList{"W2"});
    EXPECT_TRUE(QFileInfo::exists(s.FileOf(QStringLiteral("W1"))));
    // The deleted W1 is the current position as well. Only its rows in the table go; the document
    // keeps the name, the lock state and the caption.
    EXPECT_EQ(s.State().Input.PositionName[0], before.Input.PositionName[0]);
    EXPECT_EQ(s.State().View.InputLocked, 0);
    EXPECT_TRUE(s.caption.isEmpty());
    EXPECT_TRUE(s.calls.isEmpty());
}

TEST(PositionPickerGui, UValueSelectionEvaluatesThePickedPositionsWithTheInputsKept)
{
    Session s;
    for (const char* name : {"A", "B", "C"})
        s.AddRows(QString::fromLatin1(name), 2);
    s.document.ApplyInput(QStringLiteral("Test position"), [](DesignState& st) {
        st.Input.VsThickness = 9;
        st.Input.LayerConductivity[0] = 2.1f;
        st.Input.JointInsulation[2] = 15;
        st.Input.SurfaceResistance = {0.17f, 0.04f};
    });
    std::unique_ptr<PositionPicker> picker(s.Picker(false));
    UValueSettingsDialog form3(
        s.document, [&s]() -> Prompts& { return s.prompts; }, nullptr);
    // The dialog knows nothing of the picker: it calls this selector and gets the chosen names, or
    // no value when the choice was cancelled.
    form3.SetPositionSelector([&picker] { return picker->RunSelection(); });

    bool allChosen = false;
    bool selectionEnabled = false;
    PositionInput inputs;
    PositionInput after;
    QStringList table;
    QTimer::singleShot(0, &form3, [&] {
        selectionEnabled = form3.SelectionButton()->isEnabled();
        // Taken from the dialog's own edited state before the selection. The same source is read
        // again afterwards, so a difference can only come from the evaluation in between.
        inputs = form3.Edited().Input;
        // Has to be queued before the click on the selection button: that click runs the picker's
        // own event loop and does not return until this lambda has closed the picker.
        QTimer::singleShot(0, picker.get(), [&] {
            QListWidget* list = picker->List();
            allChosen = list->selectedItems().size() == 3 && picker->OkButton()->isEnabled();
            EXPECT_EQ(picker->PromptLabel()->text(), QString::fromUtf8("Positionen auswählen"));
            // All three positions start out selected, so taking out row 1, which is B, leaves A
            // and C for the table.
            list->item(1)->setSelected(false);
            picker->OkButton()->click();
        });
        form3.SelectionButton()->click();
        // The click has returned only after the picker closed and the evaluation ran, so the table
        // can be read at once.
        for (const UValueTableRow& row : form3.Edited().Results.UTable)
            table << row.PositionName;
        after = form3.Edited().Input;
        form3.findChild<QPushButton*>(QStringLiteral("Button3"))->click();
    });
    form3.exec();
    EXPECT_TRUE(selectionEnabled);
    EXPECT_TRUE(allChosen);
    EXPECT_EQ(table, (QStringList{"A", "C"}));
    EXPECT_EQ(after.VsThickness, inputs.VsThickness);
    EXPECT_EQ(after.InsulationThickness, inputs.InsulationThickness);
    EXPECT_EQ(after.TsThickness, inputs.TsThickness);
    EXPECT_EQ(after.LayerConductivity, inputs.LayerConductivity);
    EXPECT_EQ(after.JointConductivity[0], inputs.JointConductivity[0]);
    EXPECT_EQ(after.JointInsulation, inputs.JointInsulation);
    EXPECT_EQ(after.SurfaceResistance, inputs.SurfaceResistance);
    // "Weiter" keeps the evaluation.
    ASSERT_EQ(s.State().Results.UTable.size(), 2u);
    // Indexing the second row relies on the size check just above, which ends the test if there
    // are fewer rows.
    EXPECT_EQ(s.State().Results.UTable[1].PositionName, QStringLiteral("C"));
}

TEST(PositionPickerGui, UValueSelectionNeedsAProjectAndCancelComputesNothing)
{
    Session s;
    s.AddRows(QStringLiteral("A"), 2);
    std::unique_ptr<PositionPicker> picker(s.Picker(false));
    UValueSettingsDialog form3(
        s.document, [&s]() -> Prompts& { return s.prompts; }, nullptr);
    form3.SetPositionSelector([&picker] { return picker->RunSelection(); });

    // Starts with a value, so finding none after the run proves that the cancelled selection
    // returned it.
    std::optional<QStringList> cancelled = QStringList{"x"};
    bool enabledWithProject = false;
    QTimer::singleShot(0, &form3, [&] {
        enabledWithProject = form3.SelectionButton()->isEnabled();
        QTimer::singleShot(0, picker.get(), [&] { picker->CancelButton()->click(); });
        // Calls the picker directly instead of through the button, because the test wants to see
        // the returned value itself.
        cancelled = picker->RunSelection();
        form3.reject();
    });
    form3.exec();
    EXPECT_TRUE(enabledWithProject);
    EXPECT_FALSE(cancelled.has_value());

    s.document.ApplyView([](ViewState& view) { view.ProjectFilePath.clear(); });
    // Starts as true, so the check fails unless the lambda has really seen the button disabled.
    bool enabledWithout = true;
    QTimer::singleShot(0, &form3, [&] {
        enabledWithout = form3.SelectionButton()->isEnabled();
        form3.reject();
    });
    // The same dialog is run a second time, so the button has to be set again on each run and not
    // only when the dialog is built.
    form3.exec();
    EXPECT_FALSE(enabledWithout);
}

// The position picker reads its caption whole, as the position dialog does.
TEST(PositionPickerGui, TheCaptionFitsThePicker)
{
    Session s;
    s.AddRows(QStringLiteral("W1"), 1);
    const QString longest = QString::fromUtf8("Wohnanlage Am Stadtpark, Müllerstraße 12");
    s.document.ApplyInput(QStringLiteral("Project data"),
                          [&](DesignState& st) { st.Input.ProjectHeader[1] = longest; });
    std::unique_ptr<PositionPicker> picker(s.Picker(true));
    QFont bold = picker->font();
    bold.setBold(true);
    const QString caption = QStringLiteral("Bauvorhaben - ") + longest;
    QTimer::singleShot(0, picker.get(), [&] {
        EXPECT_EQ(picker->windowTitle(), caption);
        EXPECT_GE(picker->width(), QFontMetrics(bold).horizontalAdvance(caption) + 120);
        // Closing the window also ends the modal run. Its return value is ignored here, since only
        // caption and width are tested.
        picker->close();
    });
    picker->RunOpenOrDelete(0, 1);
}
