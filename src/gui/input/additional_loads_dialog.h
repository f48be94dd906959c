#pragma once

#include "gui/common/dialog_frame.h"

#include <QStringList>

#include <array>

class PositionDocument;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Zusatzlasten": one or two load points on the facing layer with X, Y,
// Vyd, Nd, Mxd and Myd. Only the number of active points goes into the
// design state (on OK); the values stay in the fields for the run and are
// marked in the dialog as informative, not used by the design.
// Document form TZusatzlast_FR.
class AdditionalLoadsDialog : public VrkDialog {
    Q_OBJECT
public:
    AdditionalLoadsDialog(PositionDocument& document, QWidget* parent);

    QCheckBox* FirstPointBox() const { return box1_; }
    QCheckBox* SecondPointBox() const { return box2_; }
    // Edit1 ... Edit12: first point X, Y, Vyd, Nd, Mxd, Myd, then the second.
    QLineEdit* Field(int number) const { return edits_[size_t(number - 1)]; }
    QPushButton* OkButton() const { return ok_; }
    QLabel* Notice() const { return notice_; }
    int Count() const { return count_; }

protected:
    void FillControls() override;

private:
    void ShowCount();
    void FirstPointClicked();
    void SecondPointClicked();
    void Accept();
    void Cancel();

    PositionDocument& document_;
    QCheckBox* box1_ = nullptr;
    QCheckBox* box2_ = nullptr;
    std::array<QLineEdit*, 12> edits_{};
    QPushButton* ok_ = nullptr;
    QLabel* notice_ = nullptr;
    int count_ = 0;
    QStringList textsAtOpening_;  // what Cancel puts back
};
