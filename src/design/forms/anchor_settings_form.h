#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <vector>

// The anchor-design settings dialog as data: every control by its name
// ("RadioButton3", "ComboBox1", "Edit11", "GroupBox8", "Label20") with what
// it shows. The controller (anchor_settings.h) writes it; the window only
// renders it and reports what the user did.

enum class FormControlKind { GroupBox, RadioButton, CheckBox, ComboBox, Edit, Label, SpeedButton, Panel };

// How a control is built: its kind, the group it stands in (empty: the
// dialog itself, "TabSheet6" / "TabSheet7" / "TabSheet1" for the tabs), its
// caption or items, its hint and, where the layout fixes it, its place in
// the parent (an empty rectangle: laid out in the order of the list).
struct FormControlSpec {
    QString Name;
    FormControlKind Kind = FormControlKind::Label;
    QString Parent;
    QString Caption;  // for a list: its items, separated by "\n"
    QString Hint;
    QRect Place;
};

// What a control shows now.
struct FormControlState {
    bool Visible = true;
    bool Enabled = true;
    bool Checked = false;            // radio buttons, check boxes, toggled speed buttons
    std::optional<QString> Caption;  // unset: the built caption
    QStringList Items;               // lists: the entries
    int Index = -1;                  // lists: the entry chosen, -1 none
    QString Text;                    // edits and the edit part of a list
    bool Red = false;                // caption in red (not in stock, not admissible)
    std::optional<QPoint> Position;  // moved at run time
};

struct AnchorSettingsForm {
    std::map<QString, FormControlState> Controls;
    int ActiveTab = 0;                        // 0 BQ-WY, 1 KRT, 2 DLX
    bool KrtTabVisible = true;
    // 0 while the activation fills the controls, 1 afterwards.
    int Activated = 0;
    // CheckBox1 .. CheckBox4: armed by the mouse, so that only a user's
    // click acts (element 0 unused).
    std::array<int, 5> Armed{};

    FormControlState& operator[](const QString& name) { return Controls[name]; }
    // Selects one radio button of a group and clears the others.
    void SelectRadio(const QString& name, const QStringList& group);
};
