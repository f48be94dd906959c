#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

struct DesignResults;
struct DesignState;
struct DesignTables;

// The KRT length choice: after a design run the user may give one KRT type
// another standard height. Up to five heights are offered, from the least
// height the type needs (KrtMinHeight) upward in 2 cm steps; button i stands
// for KrtMinHeight + 2 (i - 1) cm.

inline constexpr int kKrtLengthButtonCount = 5;

struct KrtLengthButton {
    QString Caption;   // the designation with this height, "KRT-1-05-200"
    int HeightMm = 0;  // the height the caption names
    bool Visible = false;
    bool NotStocked = false;  // drawn red: the KRT-1 stock lacks this height
};

// What the choice shows for one type.
struct KrtLengthChoice {
    int Type = 0;
    std::array<KrtLengthButton, kKrtLengthButtonCount + 1> Buttons;  // 1..5
    int Checked = 1;
    int FitCount = 0;  // how many of five heights from the designed one fit on the panel
};

struct KrtLengthChoiceRequest {
    int Type = 0;         // 1..4
    int HeightCount = 0;  // the 2 cm steps FindKrtHeightRange offers for the type
    // The caption of the type's choice in the anchor-design settings: the
    // designation of the designed anchor, its height in mm at characters 10-12.
    QString SettingsCaption;
    int PreviousChecked = 1;  // the button checked when the choice last closed
};

// Whether the KRT anchor of `type` fits on the panel at its computed height
// (KrtHeights.Computed); may leave KrtHeightIndex, KrtSize and the type
// values as the check set them.
using KrtFitCheck = std::function<bool(DesignState& state, int type)>;

// The choice for a type, from the state FindKrtHeightRange left (KrtMinHeight,
// KrtHeightIndex) and the fit check at five heights from the designed one;
// the computed height of the type is the same afterwards. Empty for a type
// outside 1..4.
std::optional<KrtLengthChoice> PrepareKrtLengthChoice(DesignState& state, const KrtLengthChoiceRequest& request,
                                                      const KrtFitCheck& fits);
// The same with the fit check of the design (SandwichAnchorFits).
std::optional<KrtLengthChoice> PrepareKrtLengthChoice(DesignState& state, const DesignTables& tables,
                                                      const KrtLengthChoiceRequest& request);

// The choice closed with button `checked` (1..5): both heights of the type
// become that button's height. Returns the type's load-bearing designation
// with that height (what the settings show as the type's caption).
QString ApplyKrtLengthChoice(DesignResults& results, const KrtLengthChoice& choice, int checked);
