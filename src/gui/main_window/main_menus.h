#pragma once

class QMainWindow;

// Builds the main menu and the popup menus of the main window. Every menu
// and item carries its design name as objectName ("Datei1", "PopupMenu3",
// "Aussparungverschieben1"), so that handlers and the language switch find
// them by name; the captions come from the language switch.
void BuildMainMenus(QMainWindow* window);
