// The U-value settings dialog of the main window, opened by the U-value
// tool button.

#include "design/gui/u_value_settings_dialog.h"
#include "frame/gui/main_window.h"
#include "storage/gui/position_picker.h"

#include <QToolButton>

void TForm1::ConnectUValueDialogHandlers()
{
    form3_ = new TForm3(
        *document_, [this]() -> Prompts& { return UserPrompts(); }, this);
    // "Positionsauswahl": the positions of the project to evaluate.
    form3_->SetPositionSelector([this] { return PositionPicker()->RunSelection(); });
    if (QToolButton* button = Button(35))
        connect(button, &QToolButton::clicked, this, [this] { form3_->exec(); });
}
