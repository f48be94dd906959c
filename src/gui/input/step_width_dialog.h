#pragma once

#include "gui/common/dialog_frame.h"

#include <functional>

class PositionDocument;
class Prompts;
class QLineEdit;
class QPushButton;

// The controls of the step-width dialog by role.
enum class StepWidthControl { Window, Frame, StepLabel, StepEdit, OkButton };

// The step width of the arrow-key moves (MoveStep), in the display unit.
// Document form TForm2.
class StepWidthDialog : public VrkDialog {
    Q_OBJECT
public:
    StepWidthDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent);

    QLineEdit* StepEdit() const { return stepEdit_; }
    QPushButton* OkButton() const { return okButton_; }

protected:
    void FillControls() override;

private:
    QString StepText() const;
    void ShowStep();
    void TakeStep();

    PositionDocument& document_;
    std::function<Prompts&()> prompts_;
    QLineEdit* stepEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
};
