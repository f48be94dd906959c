/*
 * Translates the enums for the main window's controls into object names and into each other.
 * Single controls take their name from a table, while fields, check boxes and pictures join a
 * fixed prefix and their number, so changing an enum value changes the name.
 */
#include "gui/common/main_window_controls.h"

#include "input/forms/input_options.h"
#include "input/geometry_edits.h"

#include <array>

namespace {

// The document's names of the main window's controls.
constexpr std::array<const char*, static_cast<size_t>(MainControl::Count)> kControlNames = {
    "Form1",        // Window
    "ToolBar1",     // InputToolBar
    "ToolBar2",     // ResultToolBar
    "Panel1",       // LoadPanel
    "Edit68",       // LoadEdit
    "Label9",       // FrontViewLabel
    "Label12",      // JointLabel
    "Label7",       // MouseXLabel
    "Label8",       // MouseYLabel
    "SaveDialog1",  // NewProjectFileDialog
    "OpenDialog1",  // OpenProjectFileDialog
};

}  // namespace

// The table is read by enum value, so its rows must keep the order of MainControl. Count is no
// valid argument.
QString ControlName(MainControl control)
{
    return QString::fromLatin1(kControlNames[static_cast<size_t>(control)]);
}

bool IsSketchField(int number)
{
    return IsGeometryEdit(FieldOfNumber(number)) || number == FieldNumber(SketchField::LoadPointX) ||
           number == FieldNumber(SketchField::LoadPointY);
}

// The x field comes one number after the first field of its kind. Any kind other than 2 or 3
// counts as rectangular.
SketchField FirstOpeningXField(int kind)
{
    switch (kind) {
    case 2: return FieldOfNumber(FieldNumber(SketchField::FirstRoundOpening) + 1);
    case 3: return FieldOfNumber(FieldNumber(SketchField::FirstPolygonOpening) + 1);
    default: return FieldOfNumber(FieldNumber(SketchField::FirstRectOpening) + 1);
    }
}

// The fields, boxes and pictures are families: their names carry the number.
QString SketchFieldName(SketchField field)
{
    return QStringLiteral("Edit%1").arg(FieldNumber(field));
}

QString CheckBoxName(SketchCheckBox box)
{
    return QStringLiteral("CheckBox%1").arg(static_cast<int>(box));
}

SketchCheckBox JointEdgeCheckBox(JointEdgeBox box)
{
    switch (box) {
    case JointEdgeBox::All: return SketchCheckBox::JointCentre;
    case JointEdgeBox::Top: return SketchCheckBox::JointTop;
    case JointEdgeBox::Left: return SketchCheckBox::JointLeft;
    case JointEdgeBox::Bottom: return SketchCheckBox::JointBottom;
    case JointEdgeBox::Right: return SketchCheckBox::JointRight;
    }
    // Reached only by a value outside the listed edges, which then counts as the centre box.
    return SketchCheckBox::JointCentre;
}

QString PictureName(ResultPicture picture)
{
    return QStringLiteral("Image%1").arg(static_cast<int>(picture));
}
