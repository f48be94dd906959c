#pragma once

#include "gui/common/dialog_frame.h"
#include "model/design_state.h"

#include <functional>

class PositionDocument;
class Prompts;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct DesignContext;

// Adds one anchor by hand to the designed anchors: its kind (a flat anchor
// WY, or a KRT-1 / KRT-2 part), position, flat-anchor length and angle.
// Edits a copy of the position; OK commits it with the anchor active,
// Cancel leaves the position as it was.
// Document form TForm8.
class AnchorInsertionDialog : public VrkDialog {
    Q_OBJECT
public:
    AnchorInsertionDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
           QWidget* parent);

    QLineEdit* XEdit() const { return edits_[0]; }
    QLineEdit* YEdit() const { return edits_[1]; }
    QRadioButton* KindButton(int kind) const { return kinds_[kind]; }
    QComboBox* LengthBox() const { return length_; }
    QComboBox* AngleBox() const { return angle_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void FillControls() override;

private:
    void ChooseKind(int kind);
    void TakeEdit(int axis);
    void ShowEdit(int axis);
    void Accept();

    PositionDocument& document_;
    const DesignContext& context_;
    std::function<Prompts&()> prompts_;
    DesignState copy_;
    QRadioButton* kinds_[3] = {};
    QLineEdit* edits_[2] = {};
    QLabel* units_[2] = {};
    QComboBox* length_ = nullptr;
    QComboBox* angle_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
