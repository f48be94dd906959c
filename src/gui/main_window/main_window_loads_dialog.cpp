// The main window's additional-loads dialog, opened by Ctrl+Shift+Z while
// the additional-load field has the focus (the key handler decides that).

#include "gui/main_window/main_window.h"
#include "gui/input/additional_loads_dialog.h"

void MainWindow::ConnectAdditionalLoadsHandlers()
{
    additionalLoadsDialog_ = new AdditionalLoadsDialog(*document_, this);
}

void MainWindow::ShowAdditionalLoads()
{
    additionalLoadsDialog_->exec();
}
