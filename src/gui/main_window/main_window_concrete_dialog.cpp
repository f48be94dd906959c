// The main window's side of the concrete, reinforcement and wind settings
// ("Grundeinstellungen"): the dialog is created once and kept; after
// "Weiter" the main window's anchor-system and HJ buttons follow the state,
// since lightweight concrete may have moved the system from KRT to BQ-WY
// and switched the HJ anchors at openings off.

#include "gui/design/concrete_settings_dialog.h"
#include "gui/main_window/main_window.h"

#include <QToolButton>

void MainWindow::ConnectConcreteDialogHandlers()
{
    concreteSettingsDialog_ = new ConcreteSettingsDialog(*document_, *resources_.Context, [this]() -> Prompts& { return UserPrompts(); }, this);
}

void MainWindow::ShowConcreteSettings()
{
    if (concreteSettingsDialog_->exec() != QDialog::Accepted)
        return;
    ShowAnchorSystemButtons();
    if (QToolButton* hj = Button(12))
        hj->setChecked(document_->State().Input.HjAnchorState[0] == 1);
}
