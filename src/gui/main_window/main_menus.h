#pragma once

class MainActions;
class QMainWindow;

// Builds the main menu and the popup menus of the main window from the
// action table: the menus and items are its rows, their captions come from
// the language switch.
void BuildMainMenus(QMainWindow* window, MainActions& actions);
