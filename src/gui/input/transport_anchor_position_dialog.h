#pragma once

#include "document/position_document.h"
#include "gui/common/dialog_frame.h"
#include "transport/forms/transport_anchor_position.h"

#include <array>
#include <functional>
#include <optional>

class Prompts;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct DesignContext;

// "Transportankerlage": the transport anchors placed automatically or at
// typed coordinates. Works inside a transaction of the document: OK keeps
// what was entered, cancel restores the positions and the mode it opened
// with (linking and the edge check keep what the mode buttons set).
// Document form TForm23.
class TransportAnchorPositionDialog : public VrkDialog {
    Q_OBJECT
public:
    TransportAnchorPositionDialog(PositionDocument& document, const DesignContext& context,
                                  std::function<Prompts&()> prompts, QWidget* parent);

    QRadioButton* ManualButton() const { return manualButton_; }
    QRadioButton* AutomaticButton() const { return automaticButton_; }

    void done(int result) override;

protected:
    void FillControls() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ChooseMode(bool manual);
    void TakeCoordinate(TransportCoordinate c);
    void ShowCoordinate(TransportCoordinate c);
    DesignState& State() { return transaction_->State(); }

    PositionDocument& document_;
    const DesignContext& context_;
    std::function<Prompts&()> prompts_;
    std::optional<PositionDocument::Transaction> transaction_;
    TransportPositionBounds bounds_;
    TransportPositionSnapshot saved_;

    QRadioButton* manualButton_ = nullptr;
    QRadioButton* automaticButton_ = nullptr;
    std::array<QLineEdit*, 4> edits_{};
};
