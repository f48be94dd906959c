// The U-value settings dialog of the main window, opened by the U-value
// tool button.

#include "gui/design/u_value_settings_dialog.h"
#include "gui/main_window/main_window.h"
#include "gui/storage/position_picker.h"

#include <QToolButton>

void MainWindow::ConnectUValueDialogHandlers()
{
    uValueSettingsDialog_ = new UValueSettingsDialog(
        *document_, [this]() -> Prompts& { return UserPrompts(); }, this);
    // "Positionsauswahl": the positions of the project to evaluate.
    uValueSettingsDialog_->SetPositionSelector([this] { return PositionPickerInstance()->RunSelection(); });
    if (QToolButton* button = Button(35))
        connect(button, &QToolButton::clicked, this, [this] { uValueSettingsDialog_->exec(); });
}
