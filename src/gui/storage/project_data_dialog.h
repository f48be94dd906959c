#pragma once

#include "gui/common/dialog_frame.h"
#include "gui/common/dialog_transaction.h"
#include "model/design_state.h"
#include "storage/forms/project_data_form.h"

#include <array>
#include <functional>

class PositionDocument;
class Prompts;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct DesignContext;
struct InputTexts;

// The group boxes of the project data dialog.
enum class ProjectDataBox { Header, Pins, Formwork, Layers, AnchorSystem, Torsion, Position };
inline constexpr int kProjectDataBoxes = 7;

// The controls of the project data dialog by role. The header rows run in
// the order of ProjectHeader; the choice buttons in the order of
// ProjectDataChoice.
enum class ProjectDataControl {
    Window,
    HeaderBox,
    PinBox,
    FormworkBox,
    LayerBox,
    AnchorSystemBox,
    TorsionBox,
    PositionBox,
    JobNumberLabel,
    BuildingProjectLabel,
    RemarkLabel,
    OfficeLabel,
    EngineerLabel,
    JobNumberEdit,
    BuildingProjectEdit,
    RemarkEdit,
    OfficeEdit,
    EngineerEdit,
    ConnectorPinsButton,
    ClipOnPinsButton,
    ConnectorStirrupsButton,
    FreePinGridButton,
    FixedPinGridButton,
    SmoothFormworkButton,
    StructuredFormworkButton,
    ThreeLayersButton,
    FourLayersButton,
    BqWyButton,
    KrtButton,
    DlxButton,
    PinSpacingEdit,
    PinSpacingUnit,
    TorsionAnchorCheck,
    PositionNameLabel,
    PositionNameEdit,
    QuantityLabel,
    QuantityEdit,
    OkButton,
    SettingsButton,
};

// "Projektdaten": the project header texts, the current position's name
// and quantity, and the project-wide choices of pins, formwork, layers and
// anchor system. The dialog works inside one transaction of the position
// ("Project data"), begun when it opens: its choices stay in the dialog
// until OK commits them, except that "Grundeinstellungen" hands them to
// the transaction first, so the concrete settings opened there see them
// and work inside it. Closed without OK (there is no cancel: Esc and the
// window's close do nothing), everything is taken back, the concrete
// settings too. While the position is shown for viewing only, everything
// but the position box and "Grundeinstellungen" is disabled.
// Document form TForm6.
class ProjectDataDialog : public VrkDialog {
    Q_OBJECT
public:
    ProjectDataDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
                      QWidget* parent);

    // The position name and quantity: enabled for a new project, disabled
    // otherwise.
    void SetPositionEditsEnabled(bool enabled);
    // "Grundeinstellungen" calls it (the main window opens its concrete
    // settings dialog there).
    void SetConcreteSettingsOpener(std::function<void()> open) { openConcreteSettings_ = std::move(open); }

    // The state as the dialog has it now (committed on OK).
    const DesignState& Edited() const { return copy_; }

    // Header rows 0 ... 4 (ProjectHeader).
    QLineEdit* HeaderEdit(int index) const { return headerEdits_.at(size_t(index)); }
    QLineEdit* PositionNameEdit() const { return positionNameEdit_; }
    QLineEdit* QuantityEdit() const { return quantityEdit_; }
    QLineEdit* PinSpacingEdit() const { return pinSpacingEdit_; }
    QRadioButton* ChoiceButton(ProjectDataChoice choice) const { return choiceButtons_[size_t(choice)]; }
    QGroupBox* Box(ProjectDataBox box) const { return boxes_[size_t(box)]; }
    QCheckBox* TorsionCheck() const { return torsionCheck_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* SettingsButton() const { return settingsButton_; }

public slots:
    // No cancel: only OK closes the dialog.
    void reject() override {}
    // Closed any other way, the position is as it was before the dialog.
    void done(int result) override;

protected:
    void FillControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InputTexts Texts() const;
    void ShowChoices();
    void Choose(ProjectDataChoice choice);
    void TakePendingEdits();
    void OpenConcreteSettings();
    void Accept();

    PositionDocument& document_;
    const DesignContext& context_;
    std::function<Prompts&()> prompts_;
    std::function<void()> openConcreteSettings_;
    DialogTransaction transaction_;
    DesignState copy_;
    // Kept between showings: an activation runs the rule of a choice only
    // when it switches it.
    ProjectDataControls controls_;

    std::array<QGroupBox*, kProjectDataBoxes> boxes_{};               // by ProjectDataBox
    std::array<QLineEdit*, 5> headerEdits_{};                         // by ProjectHeader index
    std::array<QRadioButton*, kProjectDataChoices> choiceButtons_{};  // by ProjectDataChoice
    QLineEdit* positionNameEdit_ = nullptr;
    QLineEdit* quantityEdit_ = nullptr;
    QLineEdit* pinSpacingEdit_ = nullptr;
    QCheckBox* torsionCheck_ = nullptr;
    QLabel* spacingUnitLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* settingsButton_ = nullptr;
};
