#pragma once

#include <QObject>
#include <QString>

#include <functional>

class MainWindowShell;

// The DXF commands of the main window: Export > "DXF" (the drawing of the
// current position into a file the user chooses) and the switch
// "Autom. dxf-Datei erzeugen", with which the report commands write the
// drawing beside the position's PDF. What the drawing holds and where the
// file beside the report goes is the core's (document/position_dxf.h).
class DxfCommands : public QObject {
public:
    DxfCommands(MainWindowShell& shell, QObject* parent);

    void BindActions();

    // Export > "DXF": recalculates and saves the position, asks for the file
    // in the folder of the last DXF export (a cancel ends the command there;
    // the position is saved all the same), remembers the chosen folder and
    // writes the drawing. A file that cannot be written is shown.
    void Export();
    // The switch: on and off; its item is ticked and the menu's default
    // while it is on.
    void ToggleAutomatic();
    // For the report commands, after the PDF of the position is written:
    // the drawing beside it when the switch is on and the panel is the
    // program's own. A file that cannot be written is shown.
    void WriteBesideReport();

    // The file Export writes: the save dialog, or the chooser given
    // (tests). Gets the folder to start in; empty cancels.
    using FileChooser = std::function<QString(const QString& folder)>;
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

private:
    void ShowSwitch();
    void ShowError(const QString& text);

    MainWindowShell& shell_;
    FileChooser chooseFile_;
};
