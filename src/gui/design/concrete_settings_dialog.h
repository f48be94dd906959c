#pragma once

#include "document/position_document.h"
#include "gui/common/dialog_frame.h"
#include "model/design_state.h"

#include <functional>
#include <optional>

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
// load (per DIN EN 1991-1-4 or typed). The dialog edits the position
// inside a transaction of the document begun when it opens: "Weiter"
// commits it, Esc takes it back. Opened from another dialog it works
// inside that one's transaction.
// Document form TForm21.
class ConcreteSettingsDialog : public VrkDialog {
    Q_OBJECT
public:
    ConcreteSettingsDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
                           QWidget* parent);

    // The position as the dialog has it now (committed on "Weiter").
    const DesignState& Edited() const { return document_.State(); }

    QRadioButton* LightweightButton() const { return lightweightConcreteButton_; }
    QComboBox* ClassList() const { return classList_; }
    QLineEdit* DensityEdit() const { return densityEdit_; }
    QComboBox* WindZoneList() const { return windZoneList_; }
    QComboBox* TerrainList() const { return terrainList_; }
    QPushButton* CloseButton() const { return closeButton_; }

    void done(int result) override;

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
    // The position inside the dialog's transaction.
    DesignState& State();

    PositionDocument& document_;
    const DesignContext& context_;
    std::function<Prompts&()> prompts_;
    std::optional<PositionDocument::Transaction> transaction_;

    QGroupBox* concreteGroup_ = nullptr;
    QFrame* reinforcementPanel_ = nullptr;
    QFrame* windPanel_ = nullptr;
    QRadioButton* normalConcreteButton_ = nullptr;
    QRadioButton* lightweightConcreteButton_ = nullptr;
    QComboBox* classList_ = nullptr;
    QLineEdit* densityEdit_ = nullptr;
    QToolButton* densityNoteButton_ = nullptr;
    QComboBox* colourList_ = nullptr;
    QComboBox* coverList_ = nullptr;
    QLineEdit* overhangEdits_[2] = {};
    QComboBox* windSourceList_ = nullptr;
    QLabel* pressureLabel_ = nullptr;
    QLineEdit* pressureEdit_ = nullptr;
    QComboBox* windZoneList_ = nullptr;
    QComboBox* terrainList_ = nullptr;
    QComboBox* siteList_ = nullptr;
    QLineEdit* altitudeEdit_ = nullptr;
    QLabel* altitudeUnitLabel_ = nullptr;
    QLineEdit* heightEdit_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
