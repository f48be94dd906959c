#include "gui/design/krt_length_dialog.h"

#include "design/bearing_system.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "gui/common/window_text_applier.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

void SetTextColour(QRadioButton* button, const QColor& colour)
{
    QPalette p = button->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    button->setPalette(p);
}

}  // namespace

KrtLengthDialog::KrtLengthDialog(QWidget* parent)
    : VrkDialog(parent, DialogBehaviour{.EnterMovesOn = false, .StayInPlace = false, .SelectAllOnClick = false})
{
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(QStringLiteral("KRT Auswahl"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    // Wide enough that the caption of the window is not cut.
    panel->setMinimumWidth(200);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 10, 16, 10);
    column->setSpacing(6);
    for (int i = 1; i <= kKrtLengthButtonCount; ++i) {
        auto* b = new QRadioButton(QStringLiteral("RadioButton%1").arg(i), panel);
        b->setObjectName(QStringLiteral("RadioButton%1").arg(i));
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
        b->hide();
        column->addWidget(b);
        buttons_[i] = b;
    }
    buttons_[1]->setChecked(true);
    outer->addWidget(panel);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    close_ = new QPushButton(QStringLiteral("Weiter"), this);
    close_->setObjectName(QStringLiteral("BitBtn1"));
    QFont bold = close_->font();
    bold.setBold(true);
    close_->setFont(bold);
    close_->setMinimumWidth(90);
    close_->setDefault(true);
    row->addWidget(close_);
    outer->addLayout(row);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(close_, &QPushButton::clicked, this, &KrtLengthDialog::accept);
}

void KrtLengthDialog::SetChoice(const KrtLengthChoice& choice)
{
    for (int i = 1; i <= kKrtLengthButtonCount; ++i) {
        const KrtLengthButton& b = choice.Buttons[size_t(i)];
        buttons_[i]->setText(b.Caption);
        SetTextColour(buttons_[i], b.NotStocked ? QColor(Qt::red) : QColor(Qt::black));
        buttons_[i]->setVisible(b.Visible);
    }
    const int checked = choice.Checked >= 1 && choice.Checked <= kKrtLengthButtonCount ? choice.Checked : 1;
    buttons_[checked]->setChecked(true);
    checked_ = checked;
}

int KrtLengthDialog::CheckedButton() const
{
    for (int i = 1; i <= kKrtLengthButtonCount; ++i)
        if (buttons_[i]->isChecked())
            return i;
    return checked_;
}

void KrtLengthDialog::done(int result)
{
    // Every way out keeps the checked height; the buttons go back to their
    // resting look for the next showing.
    checked_ = CheckedButton();
    for (int i = 1; i <= kKrtLengthButtonCount; ++i) {
        SetTextColour(buttons_[i], Qt::black);
        buttons_[i]->hide();
    }
    VrkDialog::done(result);
}

std::optional<QString> ChooseKrtLength(QWidget* parent, DesignState& state, const DesignContext& context,
                                       const TextResources& texts, int type, const QString& settingsCaption)
{
    static int lastChecked = 1;
    const int steps = FindKrtHeightRange(state, type);
    if (steps < 2)
        return std::nullopt;
    const auto choice = PrepareKrtLengthChoice(state, context.Tables, {type, steps, settingsCaption, lastChecked});
    if (!choice)
        return std::nullopt;
    KrtLengthDialog dialog(parent);
    ApplyWindowTexts(&dialog, state, context, texts);
    dialog.SetChoice(*choice);
    dialog.exec();
    lastChecked = dialog.CheckedButton();
    return ApplyKrtLengthChoice(state.Results, *choice, lastChecked);
}
