#pragma once

#include "gui/common/dialog_frame.h"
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

// "Projektdaten": the project header texts, the current position's name
// and quantity, and the project-wide choices of pins, formwork, layers and
// anchor system. The dialog edits a copy of the state and hands it back
// on OK; there is no cancel (Esc and the window's close do nothing).
// While the position is shown for viewing only, everything but the
// position box and "Grundeinstellungen" is disabled.
// Document form TForm6.
class ProjectDataDialog : public VrkDialog {
    Q_OBJECT
public:
    ProjectDataDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
           QWidget* parent);

    // Edit6 and Edit7: enabled for a new project, disabled otherwise.
    void SetPositionEditsEnabled(bool enabled);
    // "Grundeinstellungen" calls it (the main window opens its concrete
    // settings dialog there).
    void SetConcreteSettingsOpener(std::function<void()> open) { openConcreteSettings_ = std::move(open); }

    // The state as the dialog has it now (committed on OK).
    const DesignState& Edited() const { return copy_; }

    QLineEdit* Edit(int number) const;            // Edit1 ... Edit8
    QRadioButton* RadioButton(int number) const;  // RadioButton1 ... RadioButton13 (no 11)
    QGroupBox* GroupBox(int number) const;        // GroupBox1 ... GroupBox7
    QCheckBox* TorsionBox() const { return torsion_; }
    QLabel* SpacingUnitLabel() const { return spacingUnit_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* SettingsButton() const { return settings_; }

public slots:
    // No cancel: only OK closes the dialog.
    void reject() override {}

protected:
    void FillControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InputTexts Texts() const;
    void ShowChoices();
    void ClickRadio(int number);
    void TakePendingEdits();
    void OpenConcreteSettings();
    void Accept();

    PositionDocument& document_;
    const DesignContext& context_;
    std::function<Prompts&()> prompts_;
    std::function<void()> openConcreteSettings_;
    DesignState copy_;
    // Kept between showings: an activation runs the rule of a choice only
    // when it switches it.
    ProjectDataControls controls_;

    std::array<QGroupBox*, 8> groups_{};
    std::array<QLineEdit*, 9> edits_{};
    std::array<QRadioButton*, 14> radios_{};
    QCheckBox* torsion_ = nullptr;
    QLabel* spacingUnit_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* settings_ = nullptr;
};
