#pragma once

#include "gui/common/dialog_frame.h"

#include <functional>

class PositionDocument;
class Prompts;
class QLineEdit;
class QPushButton;

// The step width of the arrow-key moves (MoveStep), in the display unit.
// Document form TForm2.
class StepWidthDialog : public VrkDialog {
    Q_OBJECT
public:
    StepWidthDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent);

    QLineEdit* StepEdit() const { return edit_; }
    QPushButton* OkButton() const { return ok_; }

protected:
    void FillControls() override;

private:
    void ShowStep();
    void Accept();

    PositionDocument& document_;
    std::function<Prompts&()> prompts_;
    QLineEdit* edit_ = nullptr;
    QPushButton* ok_ = nullptr;
};
