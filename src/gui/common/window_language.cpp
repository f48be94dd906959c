/*
 * Moves the user interface to German or English in a fixed sequence: menu marks, message
 * catalogue, Qt's own texts, then the windows. The catalogue is switched before a window is
 * written, so ApplyWindowTexts already works with a context in the new language. Windows are
 * visited in the order of the table's forms, whatever order Qt lists them in.
 */
#include "gui/common/window_language.h"

#include "base/qt_texts.h"
#include "gui/common/window_text_applier.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "texts/language_switch.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>

#include <utility>

namespace {

// Looks first among the objects the action was added to, then at its parent. Null when neither is
// a menu; the caller then sets the check mark but no default item.
QMenu* MenuHolding(QAction* action)
{
    for (QObject* o : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(o))
            return menu;
    }
    return qobject_cast<QMenu*>(action->parent());
}

// The chosen language item gets the check mark and is the default item.
void MarkLanguageItem(QWidget* mainWindow, int language)
{
    auto* german = mainWindow->findChild<QAction*>(QStringLiteral("deutsch1"));
    auto* english = mainWindow->findChild<QAction*>(QStringLiteral("englisch1"));
    QAction* chosen = language == 1 ? german : english;
    for (QAction* a : {german, english}) {
        if (!a)
            continue;
        a->setCheckable(true);
        a->setChecked(a == chosen);
    }
    if (chosen) {
        if (QMenu* menu = MenuHolding(chosen))
            menu->setDefaultAction(chosen);
    }
}

}  // namespace

void SetLanguage(QWidget* mainWindow, const DesignState& state, DesignContext& context, const TextResources& texts)
{
    if (!mainWindow)
        return;
    const int language = state.View.LanguageFlag;
    if (language != 1 && language != 2)
        return;
    MarkLanguageItem(mainWindow, language);
    SwitchCatalogueLanguage(context.Messages, language);
    SwitchQtTexts(language);
    const WindowTextTable& table = texts.WindowTexts;

    // The main window first, then the dialogs in the writers' order.
    // Each window's form name is looked up once; most windows (the popup
    // menus) have none.
    const QString mainName = TextFormName(mainWindow, table);
    // Pairs and not a map: two open windows may carry the same form name, and then both get the
    // texts.
    QList<std::pair<QString, QWidget*>> named;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == mainWindow)
            continue;
        if (QString name = TextFormName(w, table); !name.isEmpty())
            named.append({std::move(name), w});
    }
    for (const QString& form : table.Forms()) {
        if (form == mainName) {
            ApplyWindowTexts(mainWindow, state, context, texts);
            continue;
        }
        for (const auto& [name, w] : named) {
            if (name == form)
                ApplyWindowTexts(w, state, context, texts);
        }
    }
}
