#pragma once

#include "input/sketch_field.h"

#include <QString>

enum class JointEdgeBox : int;

// The main window's controls outside the action table, by role, and the
// one table of their document names (main_window_controls.cpp), which
// become their objectNames: the window texts, the tests and findChild use
// those.

enum class MainControl {
    Window,                 // the main window itself
    InputToolBar,           // the tool bar of the input view
    ResultToolBar,          // the tool bar of the result view
    LoadPanel,              // the frame of the additional-load field in the input tool bar
    LoadEdit,               // the additional load, "F=... kN"
    FrontViewLabel,         // caption of the sketch's front view
    JointLabel,             // caption of the joint picker (never shown)
    MouseXLabel,            // the mouse's x over the panel view
    MouseYLabel,            // the mouse's y over the panel view
    NewProjectFileDialog,   // the file dialog of a new project
    OpenProjectFileDialog,  // the file dialog of an existing project
    Count
};

QString ControlName(MainControl control);

// The sketch's fields (panel, openings, load point).
bool IsSketchField(int number);
// The x field of the first opening of a kind (1 rectangular, 2 round, 3 polygonal).
SketchField FirstOpeningXField(int kind);
QString SketchFieldName(SketchField field);

// The check boxes of the sketch, numbered as the sketch placement knows them.
enum class SketchCheckBox : int {
    JointCentre = 1,
    JointTop = 2,
    CornerReturnLeft = 3,
    CornerReturnRight = 4,
    BottomDetail = 5,
    JointLeft = 6,
    JointBottom = 7,
    JointRight = 8,
};
inline constexpr int kSketchCheckBoxSlots = 9;
QString CheckBoxName(SketchCheckBox box);
// The check box of a joint edge.
SketchCheckBox JointEdgeCheckBox(JointEdgeBox box);

// The pictures of the result view, numbered as the anchor markers and the
// clicks on them know them: the panel view, under it the anchors of slots
// 1 .. 4 and the anchor added by hand.
enum class ResultPicture : int {
    PanelView = 1,
    Slot1Anchor = 2,
    Slot2Anchor = 3,
    Slot3Anchor = 4,
    AddedAnchor = 5,
    Slot4Anchor = 6,
};
inline constexpr int kResultPictureSlots = 7;
QString PictureName(ResultPicture picture);
