#pragma once

#include "document/calculation_command.h"
#include "document/undo_steps.h"
#include "gui/common/controller_ports.h"

#include <QObject>

#include <functional>

class MainWindowShell;
class ResultEditor;
class WarningBoxDialog;
struct DesignContext;
struct DesignState;

// The calculation commands of the main window and the switch between its
// views that they make: "Berechnung starten", "Geometrieeingaben", the
// recalculations and the run that opens the anchor-design settings. Each
// command runs in one transaction of the document and takes no step of
// the undo ring (a field committed on the way takes its own).
class CalculationController : public QObject, public CalculationPort {
    Q_OBJECT
public:
    CalculationController(MainWindowShell& shell, InputViewPort& sketch, ResultEditor& result);
    ~CalculationController() override;

    void BindActions();

    void Calculate() override;
    void BackToInput() override;
    // Recalculates the result view's position after a change there and
    // saves it; false when nothing was saved.
    bool RecalculateAndSave() override;
    void Recalculate();
    void RecalculateWithStock();
    void CalculateForSettings();
    void OpenSettingsFromResult();

    // Built on first use.
    WarningBoxDialog* WarningBoxDialogInstance();

private:
    class Steps;
    friend class Steps;
    using Command = std::function<bool(DesignState&, const DesignContext&, Prompts&, CalculationFrame&)>;
    // A calculation takes no undo step of its own; a command that edits the
    // position on the way (the anchor settings) is one step with its design.
    enum class Recording { None, Step };
    bool Run(UndoStep step, const Command& command, Recording recording = Recording::None);

    void ShowResultView();
    void HideInputForSettings();
    void ShowInputViewAfterDesign();
    void ShowAnchorWarning();

    MainWindowShell& shell_;
    InputViewPort& sketch_;
    ResultEditor& result_;
    WarningBoxDialog* warningBoxDialog_ = nullptr;
};
