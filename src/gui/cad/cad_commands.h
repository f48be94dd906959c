#pragma once

#include "document/cad_export_commands.h"

#include <QObject>
#include <QString>

class MainWindowShell;

// The CAD commands of the main window: Export > "TELVORO-2D" and
// "TELVORO 3D-EBT", the result view's 2D and 3D export buttons, and the
// TELVORO submenu of the settings ("aktive Pfade suchen", "VRK-ZUS
// installieren", the export mode "direkt" / "über Speichern unter" and
// "Autom. tlv-Datei erzeugen"). What is written where is the document's
// (document/cad_export_commands.h); every failed write or copy is shown.
class CadCommands : public QObject {
public:
    // `addOnRoot` holds the add-on's sub-folders zus, hilfen, ebt, makro.
    CadCommands(MainWindowShell& shell, QString addOnRoot, QObject* parent);

    void BindActions();

    // Recalculates and saves the position, then exports (not the 3D button
    // before a 3D import).
    void Export(CadExportRun run);
    void ExportResultsIntoXml();
    void ChooseDirect();
    void ChooseSaveDialog();
    void ToggleExchangeFileBesideReport();
    void FindPaths();
    void InstallAddOn();

    // Check marks, default items and enabled states as the state says.
    void ShowState();

    // Tests stand in for the dialogs and the folders of this machine.
    void SetFileChooser(ExchangeFileChooser chooser) { chooseFile_ = std::move(chooser); }
    void SetExecutableChooser(CadExecutableChooser chooser) { chooseExecutable_ = std::move(chooser); }
    void SetAppDataBase(QString base) { appDataBase_ = std::move(base); }
    void SetAddOnRoot(QString root) { addOnRoot_ = std::move(root); }

    // The companion program shipped beside this one.
    static QString CompanionProgram();

private:
    std::optional<QString> ChooseExchangeFile(const QString& folder);
    std::optional<QString> ChooseExecutable(const QString& folder);
    void ShowError(const QString& text);

    MainWindowShell& shell_;
    QString addOnRoot_;
    QString appDataBase_;
    ExchangeFileChooser chooseFile_;
    CadExecutableChooser chooseExecutable_;
};
