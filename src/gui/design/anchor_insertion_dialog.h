#pragma once

#include "document/position_document.h"
#include "gui/common/dialog_frame.h"
#include "model/design_state.h"

#include <array>
#include <functional>
#include <optional>

class Prompts;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct DesignContext;

// Adds one anchor by hand to the designed anchors: its kind (a flat anchor
// WY, or a KRT-1 / KRT-2 part), position, flat-anchor length and angle.
// The dialog edits the position inside a transaction of the document begun
// when it opens: OK commits it with the anchor active, Cancel takes it back.
// Document form TForm8.
class AnchorInsertionDialog : public VrkDialog {
    Q_OBJECT
public:
    AnchorInsertionDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
                          QWidget* parent);

    QLineEdit* XEdit() const { return coordinateEdits_[0]; }
    QLineEdit* YEdit() const { return coordinateEdits_[1]; }
    // By kind: 0 WY, 1 KRT-1, 2 KRT-2.
    QRadioButton* KindButton(int kind) const { return kindButtons_[size_t(kind)]; }
    QComboBox* LengthBox() const { return lengthList_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

    void done(int result) override;

protected:
    void FillControls() override;

private:
    DesignState& State();
    void ChooseKind(int kind);
    void TakeEdit(int axis);
    void ShowEdit(int axis);
    void Accept();

    PositionDocument& document_;
    const DesignContext& context_;
    std::function<Prompts&()> prompts_;
    std::optional<PositionDocument::Transaction> transaction_;
    std::array<QRadioButton*, 3> kindButtons_{};
    std::array<QLineEdit*, 2> coordinateEdits_{};  // by axis: 0 x, 1 y
    std::array<QLabel*, 2> unitLabels_{};
    QComboBox* lengthList_ = nullptr;
    QComboBox* angleList_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
