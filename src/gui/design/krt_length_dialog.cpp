/*
 * Lets the user pick one of up to five KRT heights and writes the pick into the design state. The
 * free function first asks how many height steps the type has, prepares the captions and
 * visibility of the buttons, shows the modal dialog, and then applies the checked button to the
 * state's results. The dialog itself never touches the state: SetChoice loads it before exec, and
 * CheckedButton is read after it closes. A second overload runs the same sequence on the state of
 * a document transaction.
 */
#include "gui/design/krt_length_dialog.h"

#include "design/bearing_system.h"
#include "document/position_document.h"
#include "document/undo_steps.h"
#include "gui/common/control_names.h"
#include "gui/common/window_text_applier.h"
#include "model/design_context.h"
#include "model/design_state.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The five height buttons must stay consecutive and in ascending order, because
// HeightButtonControl computes their values by arithmetic.
enum class KrtLengthControl {
    Form,
    Panel,
    Height1Button,
    Height2Button,
    Height3Button,
    Height4Button,
    Height5Button,
    CloseButton
};

// The control-name table of the window.
constexpr auto kControlNames = ControlNames<KrtLengthControl>({
    {KrtLengthControl::Form, "Form22"},
    {KrtLengthControl::Panel, "Panel1"},
    {KrtLengthControl::Height1Button, "RadioButton1"},
    {KrtLengthControl::Height2Button, "RadioButton2"},
    {KrtLengthControl::Height3Button, "RadioButton3"},
    {KrtLengthControl::Height4Button, "RadioButton4"},
    {KrtLengthControl::Height5Button, "RadioButton5"},
    {KrtLengthControl::CloseButton, "BitBtn1"},
});
static_assert(kControlNames.FollowsEnumOrder());

QString Name(KrtLengthControl control)
{
    return kControlNames.Name(control);
}

// Maps the 1-based button number to its enum value: for i = 3, Height1Button is 2, and 2 + 3 - 1 =
// 4 is Height3Button.
KrtLengthControl HeightButtonControl(int i)
{
    return KrtLengthControl(int(KrtLengthControl::Height1Button) + i - 1);
}

// Starts from the button's own palette, so roles other than the two text colours keep their
// values.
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
    setObjectName(Name(KrtLengthControl::Form));
    setWindowTitle(QStringLiteral("KRT Auswahl"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);

    auto* panel = new QFrame(this);
    panel->setObjectName(Name(KrtLengthControl::Panel));
    panel->setFrameShape(QFrame::StyledPanel);
    // Wide enough that the caption of the window is not cut.
    panel->setMinimumWidth(200);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 10, 16, 10);
    column->setSpacing(6);
    for (int i = 1; i <= kKrtLengthButtonCount; ++i) {
        auto* b = new QRadioButton(panel);
        b->setObjectName(Name(HeightButtonControl(i)));
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
        // Buttons start hidden; SetChoice shows the ones the choice marks visible.
        b->hide();
        column->addWidget(b);
        heightButtons_[size_t(i)] = b;
    }
    heightButtons_[1]->setChecked(true);
    outer->addWidget(panel);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    closeButton_ = new QPushButton(QStringLiteral("Weiter"), this);
    closeButton_->setObjectName(Name(KrtLengthControl::CloseButton));
    QFont bold = closeButton_->font();
    bold.setBold(true);
    closeButton_->setFont(bold);
    closeButton_->setMinimumWidth(90);
    closeButton_->setDefault(true);
    row->addWidget(closeButton_);
    outer->addLayout(row);
    // The layout keeps the dialog at its size hint, so the window follows the number of visible
    // buttons.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(closeButton_, &QPushButton::clicked, this, &KrtLengthDialog::accept);
}

void KrtLengthDialog::SetChoice(const KrtLengthChoice& choice)
{
    for (int i = 1; i <= kKrtLengthButtonCount; ++i) {
        const KrtLengthButton& b = choice.Buttons[size_t(i)];
        heightButtons_[size_t(i)]->setText(b.Caption);
        SetTextColour(heightButtons_[size_t(i)], b.NotStocked ? QColor(Qt::red) : QColor(Qt::black));
        heightButtons_[size_t(i)]->setVisible(b.Visible);
    }
    // A number outside the button range falls back to the first button; 0, for instance, gives 1.
    const int checked = choice.Checked >= 1 && choice.Checked <= kKrtLengthButtonCount ? choice.Checked : 1;
    heightButtons_[size_t(checked)]->setChecked(true);
    checked_ = checked;
}

int KrtLengthDialog::CheckedButton() const
{
    for (int i = 1; i <= kKrtLengthButtonCount; ++i)
        if (heightButtons_[size_t(i)]->isChecked())
            return i;
    // Reached only if no button is checked; the number last stored by SetChoice or done then
    // counts.
    return checked_;
}

void KrtLengthDialog::done(int result)
{
    // Every way out keeps the checked height; the buttons go back to their
    // resting look for the next showing.
    checked_ = CheckedButton();
    // Hiding a button does not uncheck it, so CheckedButton still gives the same answer after
    // closing.
    for (int i = 1; i <= kKrtLengthButtonCount; ++i) {
        SetTextColour(heightButtons_[size_t(i)], Qt::black);
        heightButtons_[size_t(i)]->hide();
    }
    VrkDialog::done(result);
}

std::optional<QString> ChooseKrtLength(QWidget* parent, DesignState& state, const DesignContext& context,
                                       const TextResources& texts, int type, const QString& settingsCaption)
{
    // Shared by all KRT types and by both overloads. It goes into the preparation as the previous
    // pick and changes only after a dialog was shown.
    static int lastChecked = 1;
    const int steps = FindKrtHeightRange(state, type);
    if (steps < 2)
        return std::nullopt;
    const auto choice = PrepareKrtLengthChoice(state, context.Tables, {type, steps, settingsCaption, lastChecked});
    if (!choice)
        return std::nullopt;
    KrtLengthDialog dialog(parent);
    ApplyWindowTexts(&dialog, state, context, texts);
    // Set after the window texts, so the captions of the choice are the ones that remain on the
    // buttons.
    dialog.SetChoice(*choice);
    // The result code is ignored, since Esc and the button count alike.
    dialog.exec();
    lastChecked = dialog.CheckedButton();
    return ApplyKrtLengthChoice(state.Results, *choice, lastChecked);
}

std::optional<QString> ChooseKrtLength(QWidget* parent, PositionDocument& document, const DesignContext& context,
                                       const TextResources& texts, int type, const QString& settingsCaption)
{
    auto transaction = document.Begin(StepName(UndoStep::KrtLength));
    const std::optional<QString> designation =
        ChooseKrtLength(parent, transaction.State(), context, texts, type, settingsCaption);
    // The designation is held in a local so that the commit comes after the state was changed and
    // before returning, also when no dialog opened.
    transaction.Commit();
    return designation;
}
