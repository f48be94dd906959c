#include "gui/input/step_width_dialog.h"

#include "base/number_format.h"
#include "base/prompts.h"
#include "document/position_document.h"
#include "input/entry/number_input.h"
#include "model/length_units.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

StepWidthDialog::StepWidthDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent)
    : VrkDialog(parent), document_(document), prompts_(std::move(prompts))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Schrittweite Verschiebung"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    outer->addWidget(group);

    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(10);
    auto* label = new QLabel(QStringLiteral("Schrittweite:"), group);
    label->setObjectName(QStringLiteral("Label1"));
    QFont big = label->font();
    big.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    big.setPixelSize(16);
    big.setBold(true);
    label->setFont(big);
    edit_ = new QLineEdit(QStringLiteral("1"), group);
    edit_->setObjectName(QStringLiteral("Edit1"));
    edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit_->setMinimumWidth(90);
    ok_ = new QPushButton(QStringLiteral("OK"), group);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    QFont bold = ok_->font();
    bold.setBold(true);
    ok_->setFont(bold);
    ok_->setMinimumWidth(80);
    ok_->setAutoDefault(false);
    row->addWidget(label);
    row->addWidget(edit_, 1);
    row->addWidget(ok_);
    setMinimumWidth(297);

    connect(ok_, &QPushButton::clicked, this, &StepWidthDialog::Accept);
}

void StepWidthDialog::FillControls()
{
    ShowStep();
    edit_->setFocus();
    edit_->selectAll();
}

void StepWidthDialog::ShowStep()
{
    const DesignState& s = document_.State();
    // The step is a length: shown in the display unit.
    edit_->setText(FormatFixed(ToDisplay(s.Input, s.View.MoveStep), s.Input.DisplayPrecision, s.Input.DisplayDigits));
}

void StepWidthDialog::Accept()
{
    const ParsedNumber n =
        ParseEditInput(edit_->text(), prompts_(), InputTextsFor(document_.State().View.LanguageFlag));
    if (n.valid) {
        const float cm = FromDisplay(document_.State().Input, float(n.value));
        if (cm > 0) {
            document_.ApplyView([cm](DesignState& s) { s.View.MoveStep = cm; });
        } else {
            // A step of 0 would freeze the arrow keys, a negative one turn them round.
            const int language = document_.State().View.LanguageFlag;
            prompts_().Message(language == 2 ? QStringLiteral("The step size must be greater than 0.")
                                             : QStringLiteral("Die Schrittweite muss größer als 0 sein."),
                               InputTextsFor(language).ErrorCaption, PromptIcon::Error);
        }
    }
    ShowStep();
    reject();
}
