/*
 * Lets the user type the step by which the arrow keys move things in the sketch. The step is
 * stored in cm in the view state and shown in the display unit, so each way through the dialog
 * converts it. StepText produces the shown text both for filling the field and for telling whether
 * the user changed it. OK takes over a valid, positive entry and closes the dialog in every case.
 */
#include "gui/input/step_width_dialog.h"

#include "base/number_format.h"
#include "base/prompts.h"
#include "document/position_document.h"
#include "gui/common/control_names.h"
#include "input/entry/number_input.h"
#include "model/length_units.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr auto kNames = ControlNames<StepWidthControl>({
    {StepWidthControl::Window, "Form2"},
    {StepWidthControl::Frame, "GroupBox1"},
    {StepWidthControl::StepLabel, "Label1"},
    {StepWidthControl::StepEdit, "Edit1"},
    {StepWidthControl::OkButton, "BitBtn1"},
});

}  // namespace

StepWidthDialog::StepWidthDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent)
    : VrkDialog(parent), document_(document), prompts_(std::move(prompts))
{
    kNames.Named(this, StepWidthControl::Window);
    setWindowTitle(QStringLiteral("Schrittweite Verschiebung"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    auto* group = kNames.Named(new QGroupBox(this), StepWidthControl::Frame);
    outer->addWidget(group);

    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(10);
    auto* label = kNames.Named(new QLabel(QStringLiteral("Schrittweite:"), group), StepWidthControl::StepLabel);
    // The font is named by family with fallbacks: Qt takes the first one that is installed, and
    // the pixel size keeps the label equally high with each.
    QFont big = label->font();
    big.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    big.setPixelSize(16);
    big.setBold(true);
    label->setFont(big);
    // The "1" only fills the field until ShowStep replaces it with the stored step.
    stepEdit_ = kNames.Named(new QLineEdit(QStringLiteral("1"), group), StepWidthControl::StepEdit);
    stepEdit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stepEdit_->setMinimumWidth(90);
    okButton_ = kNames.Named(new QPushButton(QStringLiteral("OK"), group), StepWidthControl::OkButton);
    QFont bold = okButton_->font();
    bold.setBold(true);
    okButton_->setFont(bold);
    okButton_->setMinimumWidth(80);
    // Without this, Qt would make the button an auto-default one, and Enter in the field could
    // press it.
    okButton_->setAutoDefault(false);
    row->addWidget(label);
    row->addWidget(stepEdit_, 1);
    row->addWidget(okButton_);
    setMinimumWidth(297);

    connect(okButton_, &QPushButton::clicked, this, &StepWidthDialog::TakeStep);
}

// Shows the stored step afresh, dropping any text left from before, and selects it so that typing
// replaces it.
void StepWidthDialog::FillControls()
{
    ShowStep();
    stepEdit_->setFocus();
    stepEdit_->selectAll();
}

// TakeStep compares the field with this text, so the field must be filled from here and nowhere
// else; another format would make an untouched step look typed.
QString StepWidthDialog::StepText() const
{
    const DesignState& s = document_.State();
    // The step is a length: shown in the display unit.
    return FormatFixed(ToDisplay(s.Input, s.View.MoveStep), s.Input.DisplayPrecision, s.Input.DisplayDigits);
}

void StepWidthDialog::ShowStep()
{
    stepEdit_->setText(StepText());
}

// Example: a step of 0.333 shown with two decimals reads "0.33". Left alone, it stays 0.333; read
// back, it would become 0.33.
void StepWidthDialog::TakeStep()
{
    // The step as shown stays as it is: read back, its text would only add
    // the display rounding.
    const bool typed = stepEdit_->text() != StepText();
    // Untouched text gives an empty ParsedNumber, which counts as not valid, so the whole block
    // below is skipped.
    const ParsedNumber n =
        typed ? ParseEditInput(stepEdit_->text(), prompts_(), InputTextsFor(document_.State().View.LanguageFlag))
              : ParsedNumber{};
    if (n.valid) {
        // The typed number is in the display unit: with inches chosen, 1 becomes 2.54 cm. The
        // check for a positive step is made on the converted value.
        const float cm = FromDisplay(document_.State().Input, float(n.value));
        if (cm > 0) {
            // A setting of the session, not of the position: no undo step.
            document_.ApplyView([cm](ViewState& view) { view.MoveStep = cm; });
        } else {
            // A step of 0 would freeze the arrow keys, a negative one turn them round.
            const int language = document_.State().View.LanguageFlag;
            prompts_().Message(language == 2 ? QStringLiteral("The step size must be greater than 0.")
                                             : QStringLiteral("Die Schrittweite muss größer als 0 sein."),
                               InputTextsFor(language).ErrorCaption, PromptIcon::Error);
        }
    }
    // The field goes back to the stored step, whether the entry was taken or refused.
    ShowStep();
    // Closes the dialog after a refused entry too. An accepted step is already stored by now, so
    // the rejected result does not undo it.
    reject();
}
