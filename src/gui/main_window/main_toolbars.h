#pragma once

class MainActions;
class QLineEdit;
class QToolBar;
class QWidget;

// The two tool bars of the main window, built from the action table: the
// input view's and the result view's. The additional-load field stands in
// its frame on the input view's bar.
struct MainToolBars {
    QToolBar* Input = nullptr;
    QToolBar* Result = nullptr;
    QLineEdit* LoadEdit = nullptr;
};

MainToolBars BuildMainToolBars(QWidget* parent, MainActions& actions);
