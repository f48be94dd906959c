#pragma once

#include "design/forms/anchor_settings_form.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <span>
#include <utility>

// The control-name table of the anchor-design settings dialog: every
// control by its role with its form-designer name (its
// objectName), its kind, the control it stands in, its built caption and
// hint and, where the layout fixes it, its place in the parent. The rows
// are in the order the dialog builds them, which is also the focus order.

enum class AnchorSettingsControlKind {
    Tabs,
    Tab,
    GroupBox,
    Panel,
    RadioButton,
    CheckBox,
    SpeedButton,
    ComboBox,
    Edit,
    Label,
    CommandButton,
};

struct AnchorSettingsControlRow {
    AnchorSettingsControl Id;
    const char* Name;
    AnchorSettingsControlKind Kind;
    // The control it stands in; AnchorSettingsControl::Count for the dialog.
    AnchorSettingsControl Parent;
    const char* Caption;
    const char* Hint;
    // Empty: stacked in the parent in the order of the table.
    QRect Place;
};

// The dialog's own document name.
QString AnchorSettingsFormName();

// Every control once, in the order of building.
std::span<const AnchorSettingsControlRow> AnchorSettingsControlRows();
const AnchorSettingsControlRow& AnchorSettingsControlRowOf(AnchorSettingsControl control);

// Where the controls of the size group stand in each of its layouts (only
// the ones the layout shows).
std::span<const std::pair<AnchorSettingsControl, QPoint>> SizeGroupPlaces(SizeGroupLayout layout);
