#pragma once

#include "design/forms/anchor_dialogs.h"
#include "gui/common/dialog_frame.h"

#include <QList>

#include <array>
#include <functional>

class PositionDocument;
class Prompts;
class QLabel;
class QLineEdit;
class QPushButton;
struct DesignContext;

// The X and Y of the selected anchor (ActiveSlot), measured from the lower
// left corner of the facing layer. OK stores them, mirrors the linked
// partner and checks the spacing, as one step of the document ("Anchor
// position"); after a spacing warning the dialog stays open for a
// correction, the position already stored (Esc leaves it so).
// Document form TForm11.
class AnchorCoordinatesDialog : public VrkDialog {
    Q_OBJECT
public:
    AnchorCoordinatesDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
                            QWidget* parent);

    QLineEdit* XEdit() const { return coordinateEdits_[0]; }
    QLineEdit* YEdit() const { return coordinateEdits_[1]; }
    QPushButton* OkButton() const { return okButton_; }

signals:
    // Overlay pictures whose anchors the last OK moved.
    void picturesMoved(const QList<int>& pictures);

protected:
    void FillControls() override;

private:
    void TakeEdit(int axis);
    void ShowEdits();
    void Accept();

    PositionDocument& document_;
    const DesignContext& context_;
    std::function<Prompts&()> prompts_;
    int activeSlot_ = 0;
    std::array<float, 2> xy_{};  // cm
    CoordinateBounds bounds_;
    std::array<QLineEdit*, 2> coordinateEdits_{};  // by axis: 0 x, 1 y
    std::array<QLabel*, 2> unitLabels_{};
    QPushButton* okButton_ = nullptr;
};
