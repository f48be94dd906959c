/*
 * Puts the drawing of the current position into a DXF file, on demand or beside the report.
 * BindActions ties the two menu actions to Export and ToggleAutomatic, and the report commands
 * call WriteBesideReport themselves. The last folder and the automatic switch are kept in the
 * document's view state, so the tick in the menu is redrawn from there after every document
 * change. Write errors come back as Expected values and end in ShowError.
 */
#include "gui/cad/dxf_commands.h"

#include "document/position_document.h"
#include "document/position_dxf.h"
#include "gui/common/main_actions.h"
#include "gui/common/main_window_services.h"
#include "gui/common/main_window_shell.h"
#include "model/design_context.h"
#include "texts/message_boxes.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// The hourglass while the drawing is built and written.
class WaitCursor {
public:
    // Qt stacks override cursors, so each set needs exactly one restore. The destructor gives it
    // on every way out of the scope, and a copy would restore once too often.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

DxfCommands::DxfCommands(MainWindowShell& shell, QObject* parent) : QObject(parent), shell_(shell) {}

void DxfCommands::BindActions()
{
    MainActions& actions = shell_.Actions();
    actions.Bind(Action::ExportDxf, [this] { Export(); });
    actions.Bind(Action::AutomaticDxf, [this] { ToggleAutomatic(); });
    // The switch comes from the user defaults and the last session.
    connect(&shell_.Document(), &PositionDocument::changed, this, [this] { ShowSwitch(); });
    ShowSwitch();
}

void DxfCommands::Export()
{
    // Saved before the dialog, so a cancel still leaves it saved.
    if (shell_.Services().RecalculateAndSave)
        shell_.Services().RecalculateAndSave();
    const ViewState& view = shell_.Document().State().View;
    const QString folder = view.DxfPaths.isEmpty() ? view.ProjectDirectory : view.DxfPaths;
    QString path =
        chooseFile_ ? chooseFile_(folder)
                    : QFileDialog::getSaveFileName(shell_.Window(), QString(), folder, QStringLiteral("dxf (*.dxf)"));
    if (path.isEmpty())
        return;
    // "plan" becomes "plan.dxf", while "plan.DXF" stays as typed because the case is ignored.
    if (!path.endsWith(QStringLiteral(".dxf"), Qt::CaseInsensitive))
        path += QStringLiteral(".dxf");
    // Remembered before the drawing is written, so the next export starts in this folder even when
    // the write fails.
    const QString chosenFolder = QFileInfo(path).absolutePath();
    shell_.Document().ApplyView([&](ViewState& v) { v.DxfPaths = chosenFolder; });
    // Declared outside the block so that the hourglass is gone before an error box opens.
    Expected<void> written;
    {
        WaitCursor wait;
        written = WritePositionDxf(shell_.Document().State(), shell_.Context(), path);
    }
    if (!written)
        ShowError(written.error().ToString());
}

void DxfCommands::ToggleAutomatic()
{
    // Any value other than 1 counts as off and turns to 1.
    shell_.Document().ApplyView([](ViewState& v) { v.AutoExportFlags[1] = v.AutoExportFlags[1] == 1 ? 0 : 1; });
    ShowSwitch();
}

void DxfCommands::WriteBesideReport()
{
    const Expected<QString> written = WriteDxfBesideReport(shell_.Document().State(), shell_.Context());
    if (!written)
        ShowError(written.error().ToString());
}

void DxfCommands::ShowSwitch()
{
    shell_.Actions().MarkSwitch(Action::AutomaticDxf, shell_.Document().State().View.AutoExportFlags[1] == 1);
}

void DxfCommands::ShowError(const QString& text)
{
    ShowErrorBox(shell_.UserPrompts(), shell_.Context().Messages, text);
}
