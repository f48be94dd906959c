#pragma once

#include <QString>

#include <functional>

struct DesignState;

// Operations that other parts of the program provide to the main window:
// the settings files written at close and read at start, and the save of
// the design shown in the result view. Unset ones do nothing (and an unset
// save counts as not saved).
struct MainWindowServices {
    std::function<void(DesignState&, const QString& path)> ReadUserDefaults;
    std::function<void(const DesignState&, const QString& path)> WriteUserDefaults;
    std::function<void(const DesignState&, const QString& path)> WriteSessionSettings;
    std::function<void(const DesignState&, const QString& folder)> WriteStockList;
    // Recalculates and saves the current position; false when nothing was saved.
    std::function<bool()> RecalculateAndSave;
    // Keeps the position as entered in the input view, without a design;
    // false when nothing was saved.
    std::function<bool()> SaveEnteredPosition;
    // The welcome dialog of the first start; empty shows none.
    std::function<void()> ShowWelcome;
    std::function<void()> RedrawPanelView;
    // The project file chosen in the save (new project) or open dialog;
    // empty when cancelled. Unset: the file dialogs of the window.
    std::function<QString(const QString& folder, bool newProject)> ChooseProjectFile;
};
