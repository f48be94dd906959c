#include "frame/gui/main_window.h"

#include "frame/gui/main_menus.h"
#include "frame/gui/qt_prompts.h"
#include "texts/gui/window_language.h"

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), prompts_(std::make_unique<QtPrompts>(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("NORVICK VRK-System"));
    resize(1024, 768);
    BuildMainMenus(this);
    state_.WindowSize[2] = width();
    state_.WindowSize[3] = height();
}

TForm1::~TForm1() = default;

void TForm1::SetLanguage()
{
    ::SetLanguage(this, state_);
}
