#pragma once

// Qt's own texts (message box buttons, the file dialogs' "Öffnen" and
// "Abbrechen", the edit menus of text fields) in the language: German from
// Qt's translations for 1, the English Qt is written in otherwise. False
// when German was asked for and Qt's translations are not installed (Qt
// then stays English), or before the application exists.
bool SwitchQtTexts(int language);
