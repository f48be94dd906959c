#pragma once

#include "gui/common/dialog_frame.h"
#include "gui/common/dialog_transaction.h"
#include "model/codes.h"

#include <functional>

class PositionDocument;
class Prompts;
class QLineEdit;
class QPushButton;

// The controls of the number-of-openings dialog by role.
enum class OpeningCountControl { Window, Frame, CountLabel, CountEdit, OkButton, DetailsButton };

// "Öffnung eingeben": how many openings of the kind OpeningTableKind the
// panel gets (1 to 10). OK lays them out at their default places; "Details"
// lays out one and leaves it to the kind's opening dialog, which the caller
// opens when DetailsChosen() is true after the dialog closed. Both are one
// step of the position ("Openings").
// Document form TForm4.
class OpeningCountDialog : public VrkDialog {
    Q_OBJECT
public:
    // `shownLayer` gives the layer buttons of a kind's opening dialog (the
    // layer of the laid-out openings); `hasDetailsDialog` whether a kind has
    // an opening dialog to fill in the details.
    OpeningCountDialog(PositionDocument& document, std::function<Prompts&()> prompts,
                       std::function<OpeningLayer(int kind)> shownLayer, std::function<bool(int kind)> hasDetailsDialog,
                       QWidget* parent);

    bool DetailsChosen() const { return detailsChosen_; }

    QLineEdit* CountEdit() const { return countEdit_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* DetailsButton() const { return detailsButton_; }

public slots:
    // The dialog has no cancel: it closes with OK or "Details" only.
    void reject() override {}
    // Closed by anything else, it leaves the position as it was.
    void done(int result) override;

protected:
    void FillControls() override;

private:
    void TakeCount();
    void LayOutOpenings();
    void ChooseDetails();
    int Kind() const;

    PositionDocument& document_;
    std::function<Prompts&()> prompts_;
    std::function<OpeningLayer(int)> shownLayer_;
    std::function<bool(int)> hasDetailsDialog_;
    DialogTransaction transaction_;
    QLineEdit* countEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* detailsButton_ = nullptr;
    int count_ = 1;
    bool detailsChosen_ = false;
};
