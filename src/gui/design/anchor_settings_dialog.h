#pragma once

#include "design/forms/anchor_settings.h"
#include "gui/common/dialog_frame.h"

#include <QHash>

#include <functional>
#include <memory>

class QTabWidget;

// "Einstellungen für Ankerbemessung": the anchor-design settings. The
// controls are built from the controller's list and show what the
// controller's form holds; only what the user does reaches the
// controller. "Berechnung" and "Geometrie" close the dialog with their
// own result; the window runs the command.
// Document form TForm5.
class AnchorSettingsDialog : public VrkDialog {
    Q_OBJECT
public:
    enum Result { Calculation = 10, Geometry = 11 };

    // The dialogs it opens itself: the KRT length choice (returns the
    // designation to show, or nothing) and the concrete settings.
    struct Openers {
        std::function<std::optional<QString>(int type)> KrtLength;
        std::function<void()> ConcreteSettings;
    };

    AnchorSettingsDialog(DesignState& state, const DesignContext& context, std::function<Prompts&()> prompts, Openers openers,
           QWidget* parent);
    ~AnchorSettingsDialog() override;

    AnchorSettingsController& Controller() { return *controller_; }
    QWidget* Control(const QString& name) const { return controls_.value(name); }

    // Shows the controller's form in the controls.
    void Render();

protected:
    void FillControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    QWidget* ParentOf(const QString& name) const;
    void AfterHandler();

    std::function<Prompts&()> prompts_;
    Openers openers_;
    std::unique_ptr<AnchorSettingsController> controller_;
    QTabWidget* tabs_ = nullptr;
    QHash<QString, QWidget*> controls_;
    bool rendering_ = false;
};
