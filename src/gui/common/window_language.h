#pragma once

#include "texts/text_resources.h"

class QWidget;
struct DesignContext;
struct DesignState;

// The language switch of the main window: with LanguageFlag 1 (German) or
// 2 (English) it moves the check and default marks of the menu items
// "deutsch1" and "englisch1", fills the message catalogue of the design
// context, switches Qt's own texts (message box buttons, file dialogs,
// the edit menus of text fields) to the language, and writes the texts of
// that language into the main window and into every open form the table
// knows, in the table's form order. State-dependent texts follow the state
// at this moment. Any other flag changes nothing. Redraws nothing.
void SetLanguage(QWidget* mainWindow, const DesignState& state, DesignContext& context, const TextResources& texts);
