/*
 * Asks how many openings to lay out and writes them into the position as a single transaction.
 * FillControls begins the transaction and resets the count; leaving the edit runs TakeCount, and
 * both buttons run it again before they act, so count_ agrees with the text when it is used. Each
 * button then changes the transaction's state, commits and accepts; the Details path also sets a
 * flag, which the caller reads after closing. Accepting ends in done, which aborts the
 * transaction, so the commit has to come first.
 */
#include "gui/input/opening_count_dialog.h"

#include "document/position_document.h"
#include "document/undo_steps.h"
#include "gui/common/control_names.h"
#include "input/entry/number_input.h"
#include "input/forms/opening_dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto kNames = ControlNames<OpeningCountControl>({
    {OpeningCountControl::Window, "Form4"},
    {OpeningCountControl::Frame, "GroupBox1"},
    {OpeningCountControl::CountLabel, "Label1"},
    {OpeningCountControl::CountEdit, "Edit27"},
    {OpeningCountControl::OkButton, "BitBtn1"},
    {OpeningCountControl::DetailsButton, "BitBtn2"},
});

const QString kStepName = StepName(UndoStep::Openings);

}  // namespace

OpeningCountDialog::OpeningCountDialog(PositionDocument& document, std::function<Prompts&()> prompts,
                                       std::function<OpeningLayer(int)> shownLayer,
                                       std::function<bool(int)> hasDetailsDialog, QWidget* parent)
    : VrkDialog(parent), document_(document), prompts_(std::move(prompts)), shownLayer_(std::move(shownLayer)),
      hasDetailsDialog_(std::move(hasDetailsDialog))
{
    kNames.Named(this, OpeningCountControl::Window);
    setWindowTitle(QStringLiteral("Öffnung eingeben"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(10);
    auto* frame = kNames.Named(new QGroupBox(this), OpeningCountControl::Frame);
    outer->addWidget(frame);

    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(10);
    auto* label =
        kNames.Named(new QLabel(QStringLiteral("Anzahl der Öffnungen:"), frame), OpeningCountControl::CountLabel);
    countEdit_ = kNames.Named(new QLineEdit(QStringLiteral("1"), frame), OpeningCountControl::CountEdit);
    // Two characters hold the largest count, 10, but also 99, so this is no range check; the typed
    // text still goes through AcceptOpeningCount.
    countEdit_->setMaxLength(2);
    countEdit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    countEdit_->setFixedWidth(countEdit_->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    label->setBuddy(countEdit_);
    row->addWidget(label);
    row->addStretch(1);
    row->addWidget(countEdit_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    okButton_ = kNames.Named(new QPushButton(QStringLiteral("OK"), this), OpeningCountControl::OkButton);
    detailsButton_ = kNames.Named(new QPushButton(QStringLiteral("Details"), this), OpeningCountControl::DetailsButton);
    QFont bold = okButton_->font();
    bold.setBold(true);
    for (QPushButton* b : {okButton_, detailsButton_}) {
        b->setFont(bold);
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(detailsButton_);
    outer->addLayout(buttons);
    setMinimumWidth(280);

    connect(countEdit_, &QLineEdit::editingFinished, this, &OpeningCountDialog::TakeCount);
    connect(okButton_, &QPushButton::clicked, this, &OpeningCountDialog::LayOutOpenings);
    connect(detailsButton_, &QPushButton::clicked, this, &OpeningCountDialog::ChooseDetails);
}

int OpeningCountDialog::Kind() const
{
    return document_.State().View.OpeningTableKind;
}

void OpeningCountDialog::FillControls()
{
    transaction_.Begin(document_, kStepName);
    count_ = 1;
    // Cleared for a dialog object that is shown again, or the caller would read the choice of the
    // previous run.
    detailsChosen_ = false;
    countEdit_->setText(QStringLiteral("1"));
    detailsButton_->setEnabled(hasDetailsDialog_(Kind()));
    countEdit_->setFocus();
    countEdit_->selectAll();
}

void OpeningCountDialog::TakeCount()
{
    const ParsedInteger typed =
        FilterIntegerInput(countEdit_->text(), prompts_(), InputTextsFor(document_.State().View.LanguageFlag));
    // AcceptOpeningCount decides from the parsed text and the previous count; the result is
    // written back so that field and count_ agree.
    count_ = AcceptOpeningCount(typed, count_);
    countEdit_->setText(QString::number(count_));
    detailsButton_->setEnabled(OpeningDetailsOffered(count_) && hasDetailsDialog_(Kind()));
}

void OpeningCountDialog::LayOutOpenings()
{
    TakeCount();
    // A transaction that done has already aborted is begun again before its state is used.
    if (!transaction_.Open())
        transaction_.Begin(document_, kStepName);
    const int kind = Kind();
    ApplyOpeningCount(transaction_.State(), kind, count_, shownLayer_(kind));
    transaction_.Commit();
    accept();
}

void OpeningCountDialog::ChooseDetails()
{
    TakeCount();
    // With a count typed just before the click, TakeCount may have disabled the button; the dialog
    // then stays open and nothing is laid out.
    if (!detailsButton_->isEnabled())
        return;
    if (!transaction_.Open())
        transaction_.Begin(document_, kStepName);
    const int kind = Kind();
    if (!PrepareOpeningDetails(transaction_.State(), kind, count_, shownLayer_(kind)))
        return;
    transaction_.Commit();
    detailsChosen_ = true;
    accept();
}

// Runs for accept as well; there the commit has already happened, so Abort discards changes only
// when the dialog closes in another way.
void OpeningCountDialog::done(int result)
{
    transaction_.Abort();
    VrkDialog::done(result);
}
