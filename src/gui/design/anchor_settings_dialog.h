#pragma once

#include "design/forms/anchor_settings.h"
#include "document/position_document.h"
#include "gui/common/dialog_frame.h"

#include <QHash>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QTabWidget;
struct DesignContext;

// "Einstellungen für Ankerbemessung": the anchor-design settings. The
// controls are built from the control-name table and show what the
// controller's form holds; only what the user does reaches the
// controller. The dialog edits the position live inside one transaction
// of the document, begun when it opens: "Berechnung" runs the design in
// it and commits, "Geometrie" commits, any other way out (Esc) takes back
// every change of the dialog and of the dialogs opened from it.
// Document form TForm5.
class AnchorSettingsDialog : public VrkDialog {
    Q_OBJECT
public:
    enum Result { Calculation = 10, Geometry = 11 };

    // The dialogs it opens itself: the KRT length choice for a type, with
    // the caption of the type's candidate as the dialog shows it (returns
    // the designation to show, or nothing), and the concrete settings.
    // Both work inside this dialog's transaction.
    struct Openers {
        std::function<std::optional<QString>(int type, const QString& caption)> KrtLength;
        std::function<void()> ConcreteSettings;
    };
    // What "Berechnung" runs on the position once the dialog has closed,
    // before its transaction commits: the design run and its views.
    using CalculationRun = std::function<void(DesignState& state)>;

    AnchorSettingsDialog(PositionDocument& document, const DesignContext& context, std::function<Prompts&()> prompts,
                         Openers openers, QWidget* parent);
    ~AnchorSettingsDialog() override;

    // Shows the dialog modally; "Berechnung" runs `calculation`.
    int Run(CalculationRun calculation);

    QWidget* Control(AnchorSettingsControl control) const { return controls_[std::size_t(control)]; }

    // Shows the controller's form in the controls.
    void Render();

    void done(int result) override;

protected:
    void FillControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    QWidget* BuildControl(AnchorSettingsControl control, QWidget* parent);
    void AfterHandler();
    // Commits the transaction for "Berechnung" and "Geometrie", else aborts it.
    void CloseTransaction(int result);

    PositionDocument& document_;
    const DesignContext& context_;
    std::function<Prompts&()> prompts_;
    Openers openers_;
    bool running_ = false;
    std::optional<PositionDocument::Transaction> transaction_;
    std::unique_ptr<AnchorSettingsController> controller_;
    QTabWidget* systemTabs_ = nullptr;
    std::array<QWidget*, kAnchorSettingsControlCount> controls_{};
    QHash<const QWidget*, AnchorSettingsControl> controlOf_;
    bool rendering_ = false;
};
