#pragma once

#include "gui/common/dialog_frame.h"
#include "gui/common/dialog_transaction.h"

#include <QStringList>

#include <array>

class PositionDocument;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// A load point of the dialog, and the values each one has.
enum class LoadPoint { First, Second };
enum class LoadPointValue { X, Y, Vyd, Nd, Mxd, Myd };
inline constexpr int kLoadPointValues = 6;

// The controls of the additional-loads dialog by role. The value fields
// run point by point in the order of LoadPointValue.
enum class AdditionalLoadsControl {
    Window,
    Panel,
    Sketch,
    XHeading,
    YHeading,
    VydHeading,
    NdHeading,
    MxdHeading,
    MydHeading,
    FirstPointBox,
    SecondPointBox,
    FirstX,
    FirstY,
    FirstVyd,
    FirstNd,
    FirstMxd,
    FirstMyd,
    SecondX,
    SecondY,
    SecondVyd,
    SecondNd,
    SecondMxd,
    SecondMyd,
    Notice,
    OkButton,
};

// "Zusatzlasten": one or two load points on the facing layer with X, Y,
// Vyd, Nd, Mxd and Myd. Only the number of active points goes into the
// design state (on OK, one step "Additional loads"); the values stay in
// the fields for the run and are marked in the dialog as informative, not
// used by the design.
// Document form TZusatzlast_FR.
class AdditionalLoadsDialog : public VrkDialog {
    Q_OBJECT
public:
    AdditionalLoadsDialog(PositionDocument& document, QWidget* parent);

    QCheckBox* PointBox(LoadPoint point) const { return pointBoxes_[size_t(point)]; }
    QCheckBox* FirstPointBox() const { return PointBox(LoadPoint::First); }
    QCheckBox* SecondPointBox() const { return PointBox(LoadPoint::Second); }
    QLineEdit* ValueEdit(LoadPoint point, LoadPointValue value) const
    {
        return valueEdits_[size_t(point)][size_t(value)];
    }
    QPushButton* OkButton() const { return okButton_; }
    QLabel* Notice() const { return noticeLabel_; }
    int Count() const { return count_; }

protected:
    void FillControls() override;

private:
    void ShowCount();
    void ToggleFirstPoint();
    void ToggleSecondPoint();
    void Accept();
    void Cancel();

    PositionDocument& document_;
    DialogTransaction transaction_;
    std::array<QCheckBox*, 2> pointBoxes_{};                                // by LoadPoint
    std::array<std::array<QLineEdit*, kLoadPointValues>, 2> valueEdits_{};  // by LoadPoint, LoadPointValue
    QPushButton* okButton_ = nullptr;
    QLabel* noticeLabel_ = nullptr;
    int count_ = 0;
    QStringList textsAtOpening_;  // what Cancel puts back
};
