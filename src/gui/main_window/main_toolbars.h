#pragma once

class QToolBar;
class QWidget;

// The two tool bars of the main window: ToolBar1 of the input view and
// ToolBar2 of the result view. Every button carries its design name as
// objectName ("SpeedButton3"), so that handlers and the language switch
// (which writes the hints) find it. The additional-load field Edit68
// stands in Panel1 of ToolBar1.
struct MainToolBars {
    QToolBar* Input = nullptr;
    QToolBar* Result = nullptr;
};

MainToolBars BuildMainToolBars(QWidget* parent);
