/*
 * Builds the main window, fills the design state it owns with start values from the tables and
 * articles, and passes a language change on to a free function.
 */
#include "frame/gui/main_window.h"

#include "frame/gui/main_menus.h"
#include "frame/gui/qt_prompts.h"
#include "settings/table_loader.h"
#include "texts/gui/window_language.h"

TForm1::TForm1(ProgramResources resources, QWidget* parent)
    : QMainWindow(parent), resources_(std::move(resources)), prompts_(std::make_unique<QtPrompts>(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("NORVICK VRK-System"));
    resize(1024, 768);
    BuildMainMenus(this);
    ApplyTableStartValues(state_, resources_.Context->Tables);
    ApplyArticlePrefixes(state_.View, resources_.Articles);
    // Read after resize(), so the state starts with the size just set.
    state_.View.WindowSize[2] = width();
    state_.View.WindowSize[3] = height();
}

// The header only forward-declares Prompts, and unique_ptr needs the complete type to delete it,
// so the destructor cannot be defaulted there.
TForm1::~TForm1() = default;

void TForm1::SetLanguage()
{
    ::SetLanguage(this, state_, *resources_.Context, resources_.Texts);
}
