#pragma once

#include "model/derived_data.h"
#include "model/position_input.h"
#include "model/view_state.h"

#include <QRect>
#include <QSize>

#include <array>
#include <vector>

// Where the edit boxes of the input sketch of a hand-entered panel go and
// which of them are shown: each box beside the line it dimensions, the
// opening edits beside their opening. The placement reads the geometry of
// the last pass (scales and origins in ScreenLayout, key points in
// SketchGeometry) and draws nothing; the GUI moves its controls to the
// returned rectangles' top left corners and shows or hides them.
//
// Every position is truncated toward zero to a whole pixel; the halves of
// pixel sizes (edit height, widths) are whole-number halves.

enum class SketchControlKind { Edit, CheckBox, Label };

// A control of the input view by kind and number (Edit13, CheckBox4, ...).
struct SketchControlId {
    SketchControlKind Kind = SketchControlKind::Edit;
    int Number = 0;
    friend bool operator==(const SketchControlId&, const SketchControlId&) = default;
};

struct PlacedSketchControl {
    SketchControlId Control;
    QRect Rect;  // left, top, width, height in pixels
    bool Visible = false;
};

// Sizes of the controls that are not geometry edits (those take
// SketchEditWidth / SketchEditWidthNarrow and SketchEditHeight). The check
// box defaults are the sizes a new position gives them (German captions);
// the GUI passes what its controls have.
struct SketchControlSizes {
    QSize CornerReturnLeftBox{65, 15};   // corner return left
    QSize CornerReturnRightBox{65, 15};  // corner return right: its width sets its left edge
    QSize BottomDetailBox{95, 15};       // "Detail unten"
    QSize JointLabel;                    // joint label, never shown
    QSize LoadPointXEdit;                // x of the additional load's point
    QSize LoadPointYEdit;                // y of the additional load's point
    int JointCheckBoxHeight = 0;         // CheckBox1, 2, 6, 7, 8 (square boxes)
};

// The front view: Edit1, 2, 3, 7 .. 16, Edit69, Edit70, then the edits of
// the openings slot by slot, rectangular (Edit28 .. 67), round
// (Edit71 .. 100) and polygonal (Edit101 .. 120) - 105 records in this order.
std::vector<PlacedSketchControl> PlaceFrontViewEdits(const PositionInput& input, const SketchGeometry& sketch,
                                                     const ScreenLayout& screen, const SketchControlSizes& sizes);

// The section band: CheckBox3, CheckBox4, Label12, Edit4, 5, 6, 17 .. 20.
std::vector<PlacedSketchControl> PlaceSectionEdits(const PositionInput& input, const SketchGeometry& sketch,
                                                   const ScreenLayout& screen, const SketchControlSizes& sizes);

// The detail column: CheckBox5, Edit21 .. 26, then the five joint check
// boxes as PlaceJointCheckBoxes puts them.
std::vector<PlacedSketchControl> PlaceDetailEdits(const PositionInput& input, const ScreenLayout& screen,
                                                  const SketchControlSizes& sizes);

// The joint picker in the lower cell of the detail column (drawArea: left,
// top, right, bottom, bottom of the front band, right of the front
// column): CheckBox1 in the middle of the cell, CheckBox2 above its top
// side, CheckBox6 left of its left side, CheckBox7 below its bottom side,
// CheckBox8 right of its right side, in this order. The boxes are square,
// checkBoxHeight on each side; `shown` is the visibility of all five.
std::array<PlacedSketchControl, 5> PlaceJointCheckBoxes(const std::array<int, 6>& drawArea, int checkBoxHeight,
                                                        bool shown);
