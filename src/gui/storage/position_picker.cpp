#include "gui/storage/position_picker.h"

#include "base/prompts.h"
#include "document/position_document.h"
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

const char* const kOpenProperty = "OpenPositionText";
const char* const kDeleteProperty = "DeletePositionText";
const char* const kSelectProperty = "SelectPositionsText";

}  // namespace

PositionPicker::PositionPicker(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
                 PositionPickerActions actions, QWidget* parent)
    : VrkDialog(parent), document_(document), context_(context), prompts_(std::move(prompts)),
      actions_(std::move(actions))
{
    setObjectName(QStringLiteral("Form14"));
    setProperty(kOpenProperty, QStringLiteral("Vorhandene Position öffnen"));
    setProperty(kDeleteProperty, QStringLiteral("Vorhandene Position löschen"));
    setProperty(kSelectProperty, QStringLiteral("Positionen auswählen"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 14, 16, 14);
    outer->setSpacing(10);

    prompt_ = NamedLabel(QStringLiteral("Label1"), OpenPrompt(), this);
    QFont bold = prompt_->font();
    bold.setBold(true);
    prompt_->setFont(bold);
    outer->addWidget(prompt_);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListBox1"));
    list_->setMinimumWidth(220);
    list_->addItem(QStringLiteral("W"));
    FitListHeight();
    list_->clear();
    outer->addWidget(list_);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    cancel_ = new QPushButton(QStringLiteral("Abbruch"), this);
    cancel_->setObjectName(QStringLiteral("BitBtn2"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    for (QPushButton* b : {ok_, cancel_}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(96);
        b->setFont(bold);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    setMinimumWidth(300);

    // A click, or a move with the keys, chooses the entry.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { EntryClicked(list_->row(item)); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (Activated() && isVisible() && row >= 0)
            EntryClicked(row);
    });
    connect(ok_, &QPushButton::clicked, this, &PositionPicker::Ok);
    connect(cancel_, &QPushButton::clicked, this, &PositionPicker::reject);
}

void PositionPicker::FitListHeight()
{
    // Whole rows only: five names show, none cut in half.
    constexpr int kRowsShown = 5;
    const int row = list_->sizeHintForRow(0) > 0 ? list_->sizeHintForRow(0) : list_->fontMetrics().height() + 4;
    list_->setFixedHeight(kRowsShown * row + 2 * list_->frameWidth());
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

std::optional<QStringList> PositionPicker::RunSelection()
{
    multiple_ = true;
    Accepted = 0;
    selection_.reset();
    exec();
    multiple_ = false;
    return Accepted == 1 ? selection_ : std::nullopt;
}

void PositionPicker::FillControls()
{
    const DesignState& state = document_.State();
    Prompts& prompts = prompts_();
    setWindowTitle(PositionDialogCaption(state.Input, context_.Messages));
    list_->clear();
    PositionList positions;
    if (QFileInfo(state.View.ProjectFilePath).isFile()) {
        const Expected<ProjectTable> table = ProjectTable::Open(state.View.ProjectFilePath);
        Expected<PositionList> listed = table ? ListProjectPositions(*table, state.Input.PositionName[0])
                                              : Expected<PositionList>(Unexpected{table.error()});
        if (listed)
            positions = std::move(*listed);
        else
            ShowErrorBox(prompts, context_.Messages, listed.error().ToString());
    }
    list_->addItems(positions.Names);

    if (multiple_) {
        list_->setSelectionMode(QAbstractItemView::MultiSelection);
        list_->selectAll();
        ok_->setEnabled(true);
        prompt_->setText(SelectPrompt());
    } else {
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        if (list_->count() > 0)
            list_->setCurrentRow(positions.Current);
        ok_->setEnabled(false);
        prompt_->setText(PickerMode == 1 ? OpenPrompt() : DeletePrompt());
    }
    list_->setFocus();
}

void PositionPicker::EntryClicked(int index)
{
    if (multiple_)
        return;
    SelectedIndex = index;
    ok_->setEnabled(true);
}

void PositionPicker::Ok()
{
    if (multiple_) {
        QStringList chosen;
        for (int i = 0; i < list_->count(); ++i) {
            if (list_->item(i)->isSelected())
                chosen << list_->item(i)->text();
        }
        selection_ = chosen;
        Accepted = 1;
        accept();
        return;
    }
    Accepted = 1;
    const QListWidgetItem* item = list_->item(SelectedIndex);
    const QString entry = item ? item->text() : QString();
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

void PositionPicker::Open()
{
    Prompts& prompts = prompts_();
    const MessageCatalogue& messages = context_.Messages;
    const Expected<ProjectTable> table = ProjectTable::Open(document_.State().View.ProjectFilePath);
    const Expected<std::optional<ChosenPosition>> found =
        table ? ChoosePosition(document_.State(), *table, ChosenName)
              : Expected<std::optional<ChosenPosition>>(Unexpected{table.error()});
    if (!found || !found->has_value()) {
        Accepted = 0;
        if (!found)
            ShowErrorBox(prompts, messages, found.error().ToString());
        return;
    }
    const ChosenPosition& chosen = **found;
    if (!chosen.FileExists) {
        // Name and pieces are the chosen row's; nothing else is loaded.
        Accepted = 0;
        PositionFileMissing = 1;
        document_.ApplyInput([&chosen](DesignState& s) { TakeChosenPosition(s, chosen); });
        ShowErrorBox(
            prompts, messages,
            PositionFileMissingText(document_.State().Input.PositionName[0], document_.State().View.LanguageFlag));
        return;
    }

    DesignState loaded = document_.State();
    PositionFileControls fallback;
    PositionFileControls& controls = actions_.Controls ? actions_.Controls() : fallback;
    const Expected<PositionFileLoad> load = OpenChosenPosition(loaded, context_, controls, chosen);
    if (!load) {
        Accepted = 0;
        ShowErrorBox(prompts, messages, load.error().ToString());
        return;
    }
    if (actions_.InResultView && actions_.InResultView() && actions_.LeaveResultView)
        actions_.LeaveResultView();
    document_.Replace([&loaded](DesignState& s) { s = std::move(loaded); }, true);
}

void PositionPicker::Delete()
{
    // Only the rows go; the position file and the current state stay.
    Expected<ProjectTable> table = ProjectTable::Open(document_.State().View.ProjectFilePath);
    const Expected<void> deleted =
        table ? table->DeletePosition(ChosenName) : Expected<void>(Unexpected{table.error()});
    if (!deleted) {
        Accepted = 0;
        ShowErrorBox(prompts_(), context_.Messages, deleted.error().ToString());
    }
}

void PositionPicker::reject()
{
    Accepted = 0;
    QDialog::reject();
}

void PositionPicker::FinishOpen()
{
    const DesignState& state = document_.State();
    const bool accepted = Accepted == 1;
    if (accepted && actions_.SetLockButtons)
        actions_.SetLockButtons(true);
    // The input view follows an opened position. After a cancel there, a
    // position that can be edited keeps its geometry fields enabled.
    const bool editable = !accepted && CallerView == 1 && state.View.InputLocked == 0;
    if (editable && actions_.AfterCancelInInputView)
        actions_.AfterCancelInInputView();
    else if ((accepted || CallerView == 1) && actions_.AfterOpen)
        actions_.AfterOpen();
    if (!actions_.SetMainCaption)
        return;
    if (PositionFileMissing == 1) {
        PositionFileMissing = 0;
        actions_.SetMainCaption(
            PositionFileMissingCaption(state.Input, context_.Messages, ChosenName, state.View.LanguageFlag));
    } else {
        actions_.SetMainCaption(MainWindowCaption(state.Input, context_.Messages));
    }
}
