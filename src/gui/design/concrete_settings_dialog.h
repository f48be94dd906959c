#pragma once

#include "gui/common/dialog_frame.h"
#include "model/design_state.h"

#include <functional>

class PositionDocument;
class Prompts;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
struct DesignContext;

// "Grundeinstellungen": kind, class and density of the facing-layer
// concrete, cover and overhangs of the mesh reinforcement, and the wind
// load (per DIN EN 1991-1-4 or typed). The dialog edits a copy of the
// state; "Weiter" hands it back, Esc leaves the position as it was.
// Document form TForm21.
class ConcreteSettingsDialog : public VrkDialog {
    Q_OBJECT
public:
    ConcreteSettingsDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
            QWidget* parent);

    // The state as the dialog has it now (committed on "Weiter").
    const DesignState& Edited() const { return copy_; }

    QRadioButton* NormalButton() const { return normal_; }
    QRadioButton* LightweightButton() const { return lightweight_; }
    QComboBox* ClassList() const { return classes_; }
    QLineEdit* DensityEdit() const { return density_; }
    QComboBox* WindZoneList() const { return zones_; }
    QComboBox* TerrainList() const { return terrains_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void FillControls() override;

private:
    void ChooseKind(bool lightweight);
    void ShowConcrete();
    void ShowWind();
    void FillTerrainList();
    void ShowVelocityPressure();
    void UpdatePressure();
    std::optional<double> Parse(QLineEdit* edit);
    QStringList TextList(const char* name, const QStringList& fallback) const;
    void Finish();

    PositionDocument& document_;
    const DesignContext& context_;
    std::function<Prompts&()> prompts_;
    DesignState copy_;

    QGroupBox* concreteBox_ = nullptr;
    QFrame* reinforcementPanel_ = nullptr;
    QFrame* windPanel_ = nullptr;
    QRadioButton* normal_ = nullptr;
    QRadioButton* lightweight_ = nullptr;
    QComboBox* classes_ = nullptr;
    QLineEdit* density_ = nullptr;
    QToolButton* note_ = nullptr;
    QComboBox* colours_ = nullptr;
    QComboBox* covers_ = nullptr;
    QLineEdit* overhangs_[2] = {};
    QComboBox* sources_ = nullptr;
    QLabel* pressureLabel_ = nullptr;
    QLineEdit* pressure_ = nullptr;
    QComboBox* zones_ = nullptr;
    QComboBox* terrains_ = nullptr;
    QComboBox* sites_ = nullptr;
    QLineEdit* altitude_ = nullptr;
    QLabel* altitudeUnit_ = nullptr;
    QLineEdit* height_ = nullptr;
    QPushButton* close_ = nullptr;
};
