#pragma once

#include "document/import_mode_commands.h"

#include <QObject>

#include <functional>

class MainWindowShell;
class InputViewPort;

// The 2D and 3D import modes of the main window ("SpeedButton42",
// "SpeedButton39"): runs the import
// commands of the document and shows the mode: the pressed button with its
// hint, the menu items that change with it, the caption and the redrawn
// sketch. The button's state always follows the mode flags, so a refused
// start leaves it up.
class ImportModeController : public QObject, private ImportModeFrame {
    Q_OBJECT
public:
    // `showNoImportData` shows the warning box in its nothing-to-import kind.
    ImportModeController(MainWindowShell& shell, InputViewPort& sketch, std::function<void()> showNoImportData);

    void BindActions();

    void Toggle2D();
    void Toggle3D();
    // Ends the import mode (the geometry input of an element sent back).
    void Leave();
    // Buttons, hints and menu items as the flags say.
    void ShowMode();

private:
    void AfterChange();
    bool ConfirmThicknesses(PositionInput& input) override;
    void ShowNoImportData() override { showNoImportData_(); }

    MainWindowShell& shell_;
    InputViewPort& sketch_;
    std::function<void()> showNoImportData_;
    ImportModeCommands commands_;
};
