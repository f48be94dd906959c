#include "gui/input/opening_count_dialog.h"

#include "document/position_document.h"
#include "input/entry/number_input.h"
#include "input/forms/opening_dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OpeningCountDialog::OpeningCountDialog(PositionDocument& document, std::function<Prompts&()> prompts,
               std::function<OpeningLayer(int)> shownLayer, std::function<bool(int)> hasDetailsDialog, QWidget* parent)
    : VrkDialog(parent), document_(document), prompts_(std::move(prompts)), shownLayer_(std::move(shownLayer)),
      hasDetailsDialog_(std::move(hasDetailsDialog))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Öffnung eingeben"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(10);
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    outer->addWidget(group);

    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(10);
    auto* label = new QLabel(QStringLiteral("Anzahl der Öffnungen:"), group);
    label->setObjectName(QStringLiteral("Label1"));
    edit_ = new QLineEdit(QStringLiteral("1"), group);
    edit_->setObjectName(QStringLiteral("Edit27"));
    edit_->setMaxLength(2);
    edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit_->setFixedWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    label->setBuddy(edit_);
    row->addWidget(label);
    row->addStretch(1);
    row->addWidget(edit_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    details_ = new QPushButton(QStringLiteral("Details"), this);
    details_->setObjectName(QStringLiteral("BitBtn2"));
    QFont bold = ok_->font();
    bold.setBold(true);
    for (QPushButton* b : {ok_, details_}) {
        b->setFont(bold);
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(details_);
    outer->addLayout(buttons);
    setMinimumWidth(280);

    connect(edit_, &QLineEdit::editingFinished, this, &OpeningCountDialog::CountEntered);
    connect(ok_, &QPushButton::clicked, this, &OpeningCountDialog::Accept);
    connect(details_, &QPushButton::clicked, this, &OpeningCountDialog::ChooseDetails);
}

int OpeningCountDialog::Kind() const
{
    return document_.State().View.OpeningTableKind;
}

void OpeningCountDialog::FillControls()
{
    count_ = 1;
    detailsChosen_ = false;
    edit_->setText(QStringLiteral("1"));
    details_->setEnabled(hasDetailsDialog_(Kind()));
    edit_->setFocus();
    edit_->selectAll();
}

void OpeningCountDialog::CountEntered()
{
    const ParsedInteger typed =
        FilterIntegerInput(edit_->text(), prompts_(), InputTextsFor(document_.State().View.LanguageFlag));
    count_ = AcceptOpeningCount(typed, count_);
    edit_->setText(QString::number(count_));
    details_->setEnabled(OpeningDetailsOffered(count_) && hasDetailsDialog_(Kind()));
}

void OpeningCountDialog::Accept()
{
    CountEntered();
    const int kind = Kind();
    DesignState edited = document_.State();
    ApplyOpeningCount(edited, kind, count_, shownLayer_(kind));
    document_.Commit(edited);
    accept();
}

void OpeningCountDialog::ChooseDetails()
{
    CountEntered();
    if (!details_->isEnabled())
        return;
    const int kind = Kind();
    DesignState edited = document_.State();
    if (!PrepareOpeningDetails(edited, kind, count_, shownLayer_(kind)))
        return;
    document_.Commit(edited);
    detailsChosen_ = true;
    accept();
}
