/*
 * Lists the project's positions and lets the user open one, delete one or select several.
 * RunOpenOrDelete and RunSelection set the mode, FillControls reads the project table and arranges
 * the list for that mode, and TakeChoice carries the choice out before the dialog closes. Accepted
 * is the shared result: TakeChoice sets it to 1 and Open or Delete put it back to 0 when they
 * fail. After an open run FinishOpen brings the main window into line, whether a position was
 * opened or not.
 */
#include "gui/storage/position_picker.h"

#include "base/prompts.h"
#include "document/position_document.h"
#include "gui/common/control_names.h"
#include "model/design_context.h"
#include "storage/forms/position_dialogs.h"
#include "storage/project_table.h"
#include "texts/composed_texts.h"
#include "texts/message_boxes.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto kNames = ControlNames<PositionPickerControl>({
    {PositionPickerControl::Window, "Form14"},
    {PositionPickerControl::PromptLabel, "Label1"},
    {PositionPickerControl::PositionList, "ListBox1"},
    {PositionPickerControl::OkButton, "BitBtn1"},
    {PositionPickerControl::CancelButton, "BitBtn2"},
});

// These three property names link the texts set in the constructor with the prompt getters;
// FillControls picks the one that fits the mode.
const char* const kOpenProperty = "OpenPositionText";
const char* const kDeleteProperty = "DeletePositionText";
const char* const kSelectProperty = "SelectPositionsText";

}  // namespace

PositionPicker::PositionPicker(PositionDocument& document, const DesignContext& context,
                               std::function<Prompts&()> prompts, PositionPickerActions actions, QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts)),
      actions_(std::move(actions))
{
    kNames.Named(this, PositionPickerControl::Window);
    setProperty(kOpenProperty, QStringLiteral("Vorhandene Position öffnen"));
    setProperty(kDeleteProperty, QStringLiteral("Vorhandene Position löschen"));
    setProperty(kSelectProperty, QStringLiteral("Positionen auswählen"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 14, 16, 14);
    outer->setSpacing(10);

    promptLabel_ = kNames.Named(new QLabel(OpenPrompt(), this), PositionPickerControl::PromptLabel);
    QFont bold = promptLabel_->font();
    bold.setBold(true);
    promptLabel_->setFont(bold);
    outer->addWidget(promptLabel_);

    positionList_ = kNames.Named(new QListWidget(this), PositionPickerControl::PositionList);
    positionList_->setMinimumWidth(220);
    // An empty list has no row to measure, so a sample entry is put in for FitListHeight and
    // removed straight after.
    positionList_->addItem(QStringLiteral("W"));
    FitListHeight();
    positionList_->clear();
    outer->addWidget(positionList_);

    okButton_ = kNames.Named(new QPushButton(QStringLiteral("OK"), this), PositionPickerControl::OkButton);
    cancelButton_ = kNames.Named(new QPushButton(QStringLiteral("Abbruch"), this), PositionPickerControl::CancelButton);
    QHBoxLayout* buttons = DialogButtonRow({okButton_, cancelButton_});
    buttons->setSpacing(8);
    outer->addLayout(buttons);
    setMinimumWidth(300);

    // A click, or a move with the keys, chooses the entry.
    connect(positionList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChooseEntry(positionList_->row(item)); });
    // Catches moves with the keys. Clearing the list reports row -1, and filling it sets a current
    // row; neither is a choice by the user. The click handler above is still needed, because
    // clicking the row that is already current changes no row.
    connect(positionList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (Activated() && isVisible() && row >= 0)
            ChooseEntry(row);
    });
    // A double click opens (or deletes) the entry as a click and OK do.
    connect(positionList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // With several positions to choose, a click toggles an entry, so a double click must not
        // close the dialog.
        if (multiple_)
            return;
        ChooseEntry(positionList_->row(item));
        TakeChoice();
    });
    connect(okButton_, &QPushButton::clicked, this, &PositionPicker::TakeChoice);
    connect(cancelButton_, &QPushButton::clicked, this, &PositionPicker::reject);
}

void PositionPicker::FitListHeight()
{
    // Whole rows only: five names show, none cut in half.
    constexpr int kRowsShown = 5;
    // sizeHintForRow gives -1 when there is no row; the font height plus 4 then stands in. With a
    // row of 18 and a frame of 1 the height becomes 5 * 18 + 2 * 1 = 92.
    const int row = positionList_->sizeHintForRow(0) > 0 ? positionList_->sizeHintForRow(0)
                                                         : positionList_->fontMetrics().height() + 4;
    positionList_->setFixedHeight(kRowsShown * row + 2 * positionList_->frameWidth());
}

QString PositionPicker::OpenPrompt() const
{
    return property(kOpenProperty).toString();
}

QString PositionPicker::DeletePrompt() const
{
    return property(kDeleteProperty).toString();
}

QString PositionPicker::SelectPrompt() const
{
    return property(kSelectProperty).toString();
}

// The work of opening or deleting is done inside exec, by TakeChoice. FinishOpen follows for
// opening only; a deletion needs no update of the main window here.
int PositionPicker::RunOpenOrDelete(int argFlag, int argIndex)
{
    CallerView = argFlag;
    PickerMode = argIndex;
    multiple_ = false;
    Accepted = 0;
    exec();
    if (PickerMode == 1)
        FinishOpen();
    return Accepted;
}

// An empty optional means cancelled, while an empty list means OK with nothing selected, so
// callers must tell the two apart.
std::optional<QStringList> PositionPicker::RunSelection()
{
    multiple_ = true;
    Accepted = 0;
    selection_.reset();
    exec();
    // Put back so that the single-choice handlers work again in a later run.
    multiple_ = false;
    return Accepted == 1 ? selection_ : std::nullopt;
}

void PositionPicker::FillControls()
{
    const DesignState& state = document_.State();
    Prompts& prompts = prompts_();
    ShowFittedCaption(PositionDialogCaption(state.Input, context_.Messages), 300);
    positionList_->clear();
    PositionList positions;
    // Without a project file the list just stays empty; no error is shown for it.
    if (QFileInfo(state.View.ProjectFilePath).isFile()) {
        const Expected<ProjectTable> table = ProjectTable::Open(state.View.ProjectFilePath);
        // A failed open is passed on as the error of the listing, so both failures end in the one
        // error box below and leave an empty list.
        Expected<PositionList> listed = table ? ListProjectPositions(*table, state.Input.PositionName[0])
                                              : Expected<PositionList>(Unexpected{table.error()});
        if (listed)
            positions = std::move(*listed);
        else
            ShowErrorBox(prompts, context_.Messages, listed.error().ToString());
    }
    positionList_->addItems(positions.Names);

    if (multiple_) {
        positionList_->setSelectionMode(QAbstractItemView::MultiSelection);
        positionList_->selectAll();
        // OK is available at once, since even an empty selection is a valid answer.
        okButton_->setEnabled(true);
        promptLabel_->setText(SelectPrompt());
    } else {
        // Set on every run, because an earlier RunSelection on the same dialog leaves multiple
        // selection switched on.
        positionList_->setSelectionMode(QAbstractItemView::SingleSelection);
        if (positionList_->count() > 0)
            positionList_->setCurrentRow(positions.Current);
        // The current position is highlighted but not yet chosen. SelectedIndex may still hold a
        // row from an earlier run, so OK stays off until ChooseEntry has set it.
        okButton_->setEnabled(false);
        promptLabel_->setText(PickerMode == 1 ? OpenPrompt() : DeletePrompt());
    }
    positionList_->setFocus();
}

// Does nothing in multiple selection, where TakeChoice reads the list's own selection instead of
// SelectedIndex.
void PositionPicker::ChooseEntry(int index)
{
    if (multiple_)
        return;
    SelectedIndex = index;
    okButton_->setEnabled(true);
}

// Reached from OK or a double click. For a single choice the dialog closes even if opening or
// deleting fails; Accepted then tells the caller.
void PositionPicker::TakeChoice()
{
    if (multiple_) {
        QStringList chosen;
        for (int i = 0; i < positionList_->count(); ++i) {
            if (positionList_->item(i)->isSelected())
                chosen << positionList_->item(i)->text();
        }
        selection_ = chosen;
        Accepted = 1;
        accept();
        return;
    }
    Accepted = 1;
    // item returns null for a row outside the list, which leads to an empty name and so to no
    // action.
    const QListWidgetItem* item = positionList_->item(SelectedIndex);
    const QString entry = item ? item->text() : QString();
    // Surrounding blanks are dropped: " P1 " is looked up as "P1". A name of blanks alone is kept
    // as it is and turned away by the next test.
    ChosenName = entry.trimmed().isEmpty() ? entry : entry.trimmed();
    if (ChosenName.trimmed().isEmpty()) {
        // Nothing that could be opened or deleted.
        Accepted = 0;
    } else if (PickerMode == 1) {
        Open();
    } else {
        Delete();
    }
    done(Accepted == 1 ? QDialog::Accepted : QDialog::Rejected);
}

// Replaces the current position only when the row, its file and the loading have all succeeded;
// each earlier return leaves the document as it was.
void PositionPicker::Open()
{
    Prompts& prompts = prompts_();
    const MessageCatalogue& messages = context_.Messages;
    const Expected<ProjectTable> table = ProjectTable::Open(document_.State().View.ProjectFilePath);
    const Expected<std::optional<ChosenPosition>> found =
        table ? ChoosePosition(document_.State(), *table, ChosenName)
              : Expected<std::optional<ChosenPosition>>(Unexpected{table.error()});
    // Two cases end here: an error, which is shown, and a name without a match in the table, which
    // closes the dialog without a message.
    if (!found || !found->has_value()) {
        Accepted = 0;
        if (!found)
            ShowErrorBox(prompts, messages, found.error().ToString());
        return;
    }
    const ChosenPosition& chosen = **found;
    if (!chosen.FileExists) {
        // Nothing of the chosen row becomes current: with its name over the
        // state of another position, the next save would write that state
        // into the chosen position's file and rows.
        Accepted = 0;
        // Remembered for FinishOpen, which then puts the missing file into the caption.
        PositionFileMissing = 1;
        ShowErrorBox(prompts, messages, PositionFileMissingText(chosen.Name, document_.State().View.LanguageFlag));
        return;
    }

    // Loading works on a copy, so a file that fails halfway cannot leave a mixture of two
    // positions in the document.
    DesignState loaded = document_.State();
    // Stands in when no Controls callback is set. It is declared in this scope because the
    // reference below may refer to it until loading is done.
    PositionFileControls fallback;
    PositionFileControls& controls = actions_.Controls ? actions_.Controls() : fallback;
    const Expected<PositionFileLoad> load = OpenChosenPosition(loaded, context_, controls, chosen);
    if (!load) {
        Accepted = 0;
        ShowErrorBox(prompts, messages, load.error().ToString());
        return;
    }
    // The result view is left while the old position is still current; only then does the loaded
    // state take its place.
    if (actions_.InResultView && actions_.InResultView() && actions_.LeaveResultView)
        actions_.LeaveResultView();
    document_.Replace([&loaded](DesignState& s) { s = std::move(loaded); }, true);
}

void PositionPicker::Delete()
{
    // Only the rows go; the position file and the current state stay.
    Expected<ProjectTable> table = ProjectTable::Open(document_.State().View.ProjectFilePath);
    // An error in opening the table and one in deleting share the same path: Accepted goes back to
    // 0 and a box is shown.
    const Expected<void> deleted =
        table ? table->DeletePosition(ChosenName) : Expected<void>(Unexpected{table.error()});
    if (!deleted) {
        Accepted = 0;
        ShowErrorBox(prompts_(), context_.Messages, deleted.error().ToString());
    }
}

// Cancel, Escape and closing the window all come here, so none of them can leave Accepted at 1.
void PositionPicker::reject()
{
    Accepted = 0;
    QDialog::reject();
}

// A failed open counts like a cancel here, as Accepted is 0 in both cases. Cancelled with
// CallerView 0, only the caption is renewed; with CallerView 1 the lock decides which of the two
// callbacks runs.
void PositionPicker::FinishOpen()
{
    const DesignState& state = document_.State();
    const bool accepted = Accepted == 1;
    // The lock state is read after the replacement and so belongs to the opened position.
    if (accepted && actions_.SetLockButtons)
        actions_.SetLockButtons(state.View.InputLocked == 1);
    // The input view follows an opened position. After a cancel there, a
    // position that can be edited keeps its geometry fields enabled.
    const bool editable = !accepted && CallerView == 1 && state.View.InputLocked == 0;
    if (editable && actions_.AfterCancelInInputView)
        actions_.AfterCancelInInputView();
    else if ((accepted || CallerView == 1) && actions_.AfterOpen)
        actions_.AfterOpen();
    if (!actions_.SetMainCaption)
        return;
    // The flag serves one caption and is cleared with it; the next open run starts without it.
    // ChosenName still holds the name that was asked for, while the state is that of the position
    // that stayed current.
    if (PositionFileMissing == 1) {
        PositionFileMissing = 0;
        actions_.SetMainCaption(
            PositionFileMissingCaption(state.Input, context_.Messages, ChosenName, state.View.LanguageFlag));
    } else {
        actions_.SetMainCaption(MainWindowCaption(state.Input, context_.Messages));
    }
}
