// The main window's additional-loads dialog, opened by Ctrl+Shift+Z while
// the additional-load field has the focus (the key handler decides that).

#include "frame/gui/main_window.h"
#include "input/gui/additional_loads_dialog.h"

void TForm1::ConnectAdditionalLoadsHandlers()
{
    formZusatzlast_ = new TZusatzlast_FR(*document_, this);
}

void TForm1::ShowAdditionalLoads()
{
    formZusatzlast_->exec();
}
