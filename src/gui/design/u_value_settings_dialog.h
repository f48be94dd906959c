#pragma once

#include "design/forms/u_value_settings.h"
#include "document/position_document.h"
#include "gui/common/dialog_frame.h"
#include "model/design_state.h"
#include "report/u_value/u_value_report.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class Prompts;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The inputs of the U-value calculation: conductivities of the layers and
// the anchor system, execution, insulation and width of the panel joints,
// and the heat-flow direction. The dialog is one transaction of the
// document from its opening; it edits a copy of the position, which
// "Weiter" stores and commits, while Esc takes the transaction back.
// Document form TForm3.
class UValueSettingsDialog : public VrkDialog {
    Q_OBJECT
public:
    UValueSettingsDialog(PositionDocument& document, std::function<Prompts&()> prompts, QWidget* parent);

    const DesignState& Edited() const { return copy_; }
    QComboBox* PresetList(UValueRow row) const { return rows_[size_t(row)].List; }
    QLineEdit* UserField(UValueRow row) const { return rows_[size_t(row)].Field; }
    QComboBox* JointExecutionList(int side) const { return executionLists_[size_t(side)]; }
    QLineEdit* AirLambdaField(int side) const { return airLambdaEdits_[size_t(side)]; }
    QRadioButton* DirectionButton(int direction) const { return directionButtons_[size_t(direction - 1)]; }
    // The "user-defined" and "presets" commands of a row, as its menus run them.
    void ShowUserDefined(UValueRow row);
    void ShowPresets(UValueRow row);
    void LoadStandardSettings();

    // The position picker of the U-value evaluation: the names chosen, or
    // nothing when it was cancelled. Without it "Positionsauswahl" stays
    // disabled.
    void SetPositionSelector(std::function<std::optional<QStringList>()> select);
    QPushButton* SelectionButton() const { return selectionButton_; }
    // "Positionsauswahl": the U-values of the positions chosen in the
    // picker, into the edited copy; its inputs stay as they are.
    void SelectPositions();
    // "Seitenansicht": the page view on the U-value report of the edited
    // copy, in the output form chosen. It is offered after a position
    // selection, once; without a hook it stays disabled.
    void SetReportPreview(std::function<void(const DesignState&, const UValueReportChoice&)> show);
    QPushButton* PreviewButton() const { return previewButton_; }
    void ShowReportPreview();

    void done(int result) override;

protected:
    void FillControls() override;

private:
    struct Row {
        QStackedWidget* Stack = nullptr;
        QComboBox* List = nullptr;
        QLineEdit* Field = nullptr;
    };

    QWidget* BuildRow(UValueRow row, QWidget* parent);
    void FillList(UValueRow row);
    void ShowRow(UValueRow row);
    void ShowJoints();
    void TakeField(UValueRow row);
    void ChoosePreset(UValueRow row, int entry);
    void ChooseExecution(int side, int execution);
    void ChooseDirection(int direction);
    void OpenMethodDocument();
    void Continue();

    PositionDocument& document_;
    std::function<Prompts&()> prompts_;
    std::function<std::optional<QStringList>()> selectPositions_;
    std::function<void(const DesignState&, const UValueReportChoice&)> showReport_;
    std::optional<PositionDocument::Transaction> transaction_;
    DesignState copy_;
    std::array<Row, 8> rows_{};
    std::array<QComboBox*, 2> executionLists_{};
    std::array<QLineEdit*, 2> airLambdaEdits_{};
    std::array<QRadioButton*, 3> directionButtons_{};
    QRadioButton* integralMethodButton_ = nullptr;
    QCheckBox* graphicBox_ = nullptr;
    QRadioButton* longFormButton_ = nullptr;
    QPushButton* selectionButton_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QMenu* standardMenu_ = nullptr;
};
