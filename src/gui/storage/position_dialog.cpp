/*
 * Runs the modal entry of a position name and piece count and writes the result into the document.
 * Run stores the calling mode, shows the dialog and, once it has closed, lets FinishClose do the
 * work that Accepted, DialogMode and DialogSubMode call for. The handlers only collect
 * enteredName_ and Pieces; ConfirmEntry checks them and either closes or swaps the prompt for the
 * overwrite question. FillControls opens a transaction that FinishClose commits or aborts, so the
 * document is changed in one place and the main window's callbacks run after exec has returned.
 */
#include "gui/storage/position_dialog.h"

#include "base/prompts.h"
#include "document/position_document.h"
#include "document/undo_steps.h"
#include "gui/common/control_names.h"
#include "model/design_context.h"
#include "storage/file_names.h"
#include "storage/forms/position_dialogs.h"
#include "texts/composed_texts.h"
#include "texts/input_texts.h"
#include "texts/message_boxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace {

using C = PositionDialogControl;

constexpr auto kNames = ControlNames<PositionDialogControl>({
    {C::Window, "Form7"},
    {C::PromptLabel, "Label1"},
    {C::NameLabel, "Label2"},
    {C::NameEdit, "Edit1"},
    {C::PiecesLabel, "Label3"},
    {C::PiecesEdit, "Edit2"},
    {C::PiecesUnit, "Label4"},
    {C::OkButton, "BitBtn1"},
    {C::CancelButton, "BitBtn2"},
    {C::OverwriteButton, "BitBtn3"},
    {C::KeepButton, "BitBtn4"},
});

// The constructor writes this property and PromptText reads it back. The text sits on the widget,
// not in a constant, so that it can be replaced at run time.
const char* const kPromptProperty = "EnterPositionText";
constexpr int kMinimumWidth = 300;
const char* const kQuestionProperty = "PositionExistsText";

// A typed or pasted "\" is dropped: it would separate folders in the
// position file's path.
class NoBackslashValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Changes the input instead of refusing it: the line edit takes over the shortened text and
    // cursor because the result is Acceptable.
    State validate(QString& input, int& pos) const override
    {
        // Backslashes left of the cursor are counted before they are removed, or the cursor would
        // land too far right. With "A\B" and the cursor at 3, one is counted, the text becomes
        // "AB" and the cursor 2.
        const QString before = input.left(pos);
        pos -= int(before.count(QLatin1Char('\\')));
        input.remove(QLatin1Char('\\'));
        return Acceptable;
    }
};

QPushButton* DialogButton(C control, const QString& text, QWidget* parent)
{
    return kNames.Named(new QPushButton(text, parent), control);
}

}  // namespace

PositionDialog::PositionDialog(PositionDocument& document, const DesignContext& context,
                               std::function<Prompts&()> prompts, PositionDialogActions actions, QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts)),
      actions_(std::move(actions))
{
    kNames.Named(this, C::Window);
    // Both texts must be set before the label is built below, since PromptText reads the property.
    setProperty(kPromptProperty, QStringLiteral("Positionsbezeichnung und Stückzahl eingeben!"));
    setProperty(kQuestionProperty, QStringLiteral("Diese Position ist vorhanden! Überschreiben?"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 14, 16, 14);
    outer->setSpacing(12);

    promptLabel_ = kNames.Named(new QLabel(PromptText(), this), C::PromptLabel);
    outer->addWidget(promptLabel_);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(kNames.Named(new QLabel(QStringLiteral("Position:"), this), C::NameLabel), 0, 0);
    nameEdit_ = kNames.Named(new QLineEdit(this), C::NameEdit);
    nameEdit_->setMaxLength(kMaxPositionNameLength);
    // The line edit is the validator's parent and so deletes it.
    nameEdit_->setValidator(new NoBackslashValidator(nameEdit_));
    grid->addWidget(nameEdit_, 0, 1, 1, 2);
    grid->addWidget(kNames.Named(new QLabel(QStringLiteral("Stückzahl:"), this), C::PiecesLabel), 1, 0);
    piecesEdit_ = kNames.Named(new QLineEdit(this), C::PiecesEdit);
    piecesEdit_->setMaxLength(3);
    piecesEdit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    piecesEdit_->setFixedWidth(piecesEdit_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    auto* piecesRow = new QHBoxLayout;
    piecesRow->setSpacing(6);
    piecesRow->addWidget(piecesEdit_);
    piecesRow->addWidget(kNames.Named(new QLabel(this), C::PiecesUnit));
    piecesRow->addStretch(1);
    grid->addLayout(piecesRow, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    outer->addStretch(1);

    // Both pairs sit in the same place; the second one answers the
    // overwrite question.
    okButton_ = DialogButton(C::OkButton, QStringLiteral("OK"), this);
    cancelButton_ = DialogButton(C::CancelButton, QStringLiteral("Abbruch"), this);
    overwriteButton_ = DialogButton(C::OverwriteButton, QStringLiteral("OK"), this);
    keepButton_ = DialogButton(C::KeepButton, QStringLiteral("Abbruch"), this);
    // All four buttons share one row. A hidden widget takes no room in a layout, so the visible
    // pair always fills the same place.
    QHBoxLayout* buttons = DialogButtonRow({okButton_, cancelButton_, overwriteButton_, keepButton_});
    buttons->setSpacing(8);
    // Enter takes the name; the overwrite question, with OK hidden, is
    // answered by the button that has the focus ("Abbruch" at first).
    SetDefaultButton(okButton_);
    outer->addLayout(buttons);
    setMinimumWidth(kMinimumWidth);

    // textEdited fires for the user's edits but not for setText, so filling the field does not
    // start the name check.
    connect(nameEdit_, &QLineEdit::textEdited, this, &PositionDialog::CheckTypedName);
    // editingFinished also comes when the field loses the focus, which can happen while the dialog
    // is being filled or hidden. The guard limits the reading of pieces to a dialog that is up.
    connect(piecesEdit_, &QLineEdit::editingFinished, this, [this] {
        if (Activated() && isVisible())
            TakePieces();
    });
    connect(okButton_, &QPushButton::clicked, this, &PositionDialog::ConfirmEntry);
    connect(cancelButton_, &QPushButton::clicked, this, [this] { Close(0); });
    connect(overwriteButton_, &QPushButton::clicked, this, [this] { Close(1); });
    connect(keepButton_, &QPushButton::clicked, this, [this] { Close(0); });
    // Hides the second button pair before the first showing, and makes AskingOverwrite false from
    // the start.
    ShowPrompt(false);
}

QString PositionDialog::PromptText() const
{
    return property(kPromptProperty).toString();
}

QString PositionDialog::OverwriteQuestion() const
{
    return property(kQuestionProperty).toString();
}

// Asks isHidden, not isVisible: a button also counts as not visible while its dialog is not on
// screen, whereas isHidden follows what ShowPrompt set.
bool PositionDialog::AskingOverwrite() const
{
    return !overwriteButton_->isHidden();
}

// Accepted is cleared first, so an earlier run cannot pass for a confirmation. FinishClose may
// still need the entered values, which stay in the members after exec.
int PositionDialog::Run(int argFlag, int argIndex)
{
    DialogMode = argFlag;
    DialogSubMode = argIndex;
    Accepted = 0;
    exec();
    FinishClose();
    return Accepted;
}

void PositionDialog::ShowCaption(const QString& caption)
{
    ShowFittedCaption(caption, kMinimumWidth);
}

void PositionDialog::FillControls()
{
    // The step name is chosen by DialogSubMode: 0 is a copy, 1 and 2 are new positions.
    transaction_.Begin(document_,
                       DialogSubMode == 0 ? StepName(UndoStep::CopyPosition) : StepName(UndoStep::NewPosition));
    const DesignState& state = document_.State();
    ShowCaption(PositionDialogCaption(state.Input, context_.Messages));
    // Room for the longer of prompt and question, so the dialog keeps its
    // size when the question is asked.
    const QFontMetrics metrics(promptLabel_->font());
    promptLabel_->setMinimumWidth(
        std::max(metrics.horizontalAdvance(PromptText()), metrics.horizontalAdvance(OverwriteQuestion())));
    ShowPrompt(false);
    nameEdit_->setText(state.Input.PositionName[0]);
    // setText sends no textEdited, so the name is taken over by hand; otherwise OK without typing
    // would use the name of an earlier run. Reading the field gives the name as cut to its maximum
    // length.
    enteredName_ = nameEdit_->text();
    piecesEdit_->setText(QString::number(state.Input.PositionQuantity));
    nameEdit_->setFocus();
    nameEdit_->selectAll();
}

// Switches between entry and overwrite question. While the question stands, both fields are
// locked, so the answer applies to the name that was looked up.
void PositionDialog::ShowPrompt(bool overwrite)
{
    promptLabel_->setText(overwrite ? OverwriteQuestion() : PromptText());
    QPalette p = promptLabel_->palette();
    p.setColor(QPalette::WindowText, overwrite ? QColor(Qt::red) : QColor(Qt::black));
    promptLabel_->setPalette(p);
    nameEdit_->setEnabled(!overwrite);
    piecesEdit_->setEnabled(!overwrite);
    okButton_->setVisible(!overwrite);
    cancelButton_->setVisible(!overwrite);
    overwriteButton_->setVisible(overwrite);
    keepButton_->setVisible(overwrite);
    if (overwrite)
        keepButton_->setFocus();
}

// Keeps the text even if the check objects; whether the name can be used is decided in
// ConfirmEntry.
void PositionDialog::CheckTypedName(const QString& text)
{
    enteredName_ = text;
    if (CheckFileName(text, prompts_(), InputTextsFor(document_.State().View.LanguageFlag)))
        nameEdit_->setFocus();
}

// The previous count goes in with the text, and the field is rewritten with the count that
// results, so field and Pieces agree afterwards.
void PositionDialog::TakePieces()
{
    Pieces =
        TakePositionPieces(piecesEdit_->text(), Pieces, prompts_(), InputTextsFor(document_.State().View.LanguageFlag));
    piecesEdit_->setText(QString::number(Pieces));
}

// Leaves the dialog open on a refused name or a failed table lookup. Without existing rows it
// closes at once; with, say, two rows it asks first.
void PositionDialog::ConfirmEntry()
{
    // Provisional: the failures below set it back to 0. It stays 1 while the overwrite question is
    // shown, and Close then writes the final answer.
    Accepted = 1;
    TakePieces();
    Prompts& prompts = prompts_();
    const MessageCatalogue& messages = context_.Messages;
    // A refused name never reaches the table or a file name.
    if (!AcceptPositionName(enteredName_, prompts, InputTextsFor(document_.State().View.LanguageFlag), messages)) {
        Accepted = 0;
        nameEdit_->setFocus();
        nameEdit_->selectAll();
        return;
    }
    // A lookup error is kept apart from a count of 0, so an unreadable table is not mistaken for a
    // free name.
    const Expected<int> rows = ExistingPositionRows(document_.State().View.ProjectFilePath, enteredName_);
    if (!rows) {
        Accepted = 0;
        ShowErrorBox(prompts, messages, rows.error().ToString());
        return;
    }
    if (*rows == 0)
        Close(1);
    else
        ShowPrompt(true);
}

// Escape and the window's close button arrive here and count as a cancel, also during the
// overwrite question.
void PositionDialog::reject()
{
    Close(0);
}

void PositionDialog::Close(int accepted)
{
    Accepted = accepted;
    done(accepted == 1 ? QDialog::Accepted : QDialog::Rejected);
}

// Applies the outcome after the dialog has closed. Run(1, 1) starts the new panel inside the
// transaction; Run(2, 2) commits only name and pieces there and starts the panel after the view
// change; Run(2, 0) saves a copy; Run(1, 0) just takes name and pieces.
void PositionDialog::FinishClose()
{
    const bool accepted = Accepted == 1;
    const bool newPosition = accepted && DialogSubMode != 0;
    const bool backToInput = accepted && DialogSubMode == 2;
    if (accepted) {
        // Name, pieces, the copy and a new panel from the input view are one
        // step of the undo ring.
        if (!transaction_.Open())
            transaction_.Begin(document_,
                               newPosition ? StepName(UndoStep::NewPosition) : StepName(UndoStep::CopyPosition));
        DesignState& edited = transaction_.State();
        // Comes before the copy and the new panel, as both work on the state that already carries
        // the entered name and pieces.
        TakePositionEntry(edited, enteredName_, Pieces);
        if (DialogMode == 2 && DialogSubMode == 0)
            SavePositionCopy(edited, context_, prompts_());
        // Skipped for the result view, where the reset has to wait until that view has been left
        // with the old panel.
        if (newPosition && !backToInput)
            StartNewPosition(edited);
        transaction_.Commit();
        if (actions_.SetMainCaption)
            actions_.SetMainCaption(MainWindowCaption(document_.State().Input, context_.Messages));
    } else {
        transaction_.Abort();
    }
    if (backToInput) {
        // The result view is left with the current panel, then the new one
        // starts.
        if (actions_.BackToInput)
            actions_.BackToInput();
        document_.ApplyInput(StepName(UndoStep::NewPosition), [](DesignState& s) { StartNewPosition(s); });
    }
    // Runs after either way of starting the panel, so the callback finds the reset state.
    if (newPosition && actions_.AfterNewPosition)
        actions_.AfterNewPosition();
    // Done for a cancel as well. The view flag is set before the callback, which can then rely on
    // it.
    if (DialogMode == 1) {
        document_.ApplyView([](ViewState& view) { view.ShowDimensionEdits = 1; });
        if (actions_.AfterInputViewClose)
            actions_.AfterInputViewClose();
    }
}
