#pragma once

#include "model/codes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <span>

// The anchor-design settings dialog as data: every control by its role,
// with what it shows. The controller (anchor_settings.h) writes it; the
// window builds, names and places the controls, shows the form and
// reports what the user did.

enum class AnchorSettingsControl : int {
    // The frame: the tabs of the anchor systems, the groups, the figures of
    // the facing layer and the three commands.
    SystemTabs,
    BqWyTab,
    KrtTab,
    DlxTab,
    SizeGroup,
    TorsionGroup,
    PinTypeGroup,
    TurnGroup,
    FormworkGroup,
    PinGroup,
    FacingLayerPanel,
    CentroidXLabel,
    CentroidXEdit,
    CentroidXUnitLabel,
    CentroidYLabel,
    CentroidYEdit,
    CentroidYUnitLabel,
    VolumeLabel,
    VolumeEdit,
    VolumeUnitLabel,
    WeightLabel,
    WeightEdit,
    WeightUnitLabel,
    BasicSettingsButton,
    GeometryButton,
    CalculationButton,

    // Load-bearing arrangement, its choice, turning, torsion, design thickness.
    ArrangementGroup,
    BqButton,
    BqWyButton,
    WyWyButton,
    ArrangementChoiceGroup,
    AutomaticChoice,
    ManualChoice,
    NotTurnedButton,
    TurnedButton,
    TorsionAnchorBox,
    FixedVsThicknessBox,

    // Sizes of the sleeve and flat anchors (the size group).
    FlatThicknessLabel,
    FlatThicknessList,
    SleeveDiameterLabel,
    SleeveDiameterList,
    FlatLengthLabel,
    // The four flat-anchor lengths WY, WY1, WY2, WY3 and the numbers over
    // them in the WY-WY layout (WY1 is "1.", WY "2.").
    WyLengthList,
    Wy1LengthList,
    Wy2LengthList,
    Wy3LengthList,
    WyLengthNumber,
    Wy1LengthNumber,
    Wy2LengthNumber,
    Wy3LengthNumber,

    // BQ-WY tab: embedment, equal heights, height addition.
    WyEmbedmentLabel,
    WyEmbedmentList,
    WyEmbedmentUnitLabel,
    SameHeightBox,
    HeightStepLabel,
    HeightStepButton,

    // KRT tab: the four candidates, their length buttons, the stock note and
    // the embedment choice (kept hidden).
    KrtCandidate1,
    KrtCandidate2,
    KrtCandidate3,
    KrtCandidate4,
    KrtLength1Button,
    KrtLength2Button,
    KrtLength3Button,
    KrtLength4Button,
    KrtStockNote,
    KrtEmbedmentPanel,
    KrtEmbedmentChoice,
    KrtEmbedmentList,
    ConcreteCoverChoice,
    ConcreteCoverList,

    // DLX tab: pin-anchor diameter and length.
    PinAnchor4Button,
    PinAnchor5Button,
    PinAnchor6Button,
    ComputedPinAnchorLengthBox,
    PinAnchorLengthEdit,
    PinAnchorLengthUnitLabel,

    // Pins: type, smallest diameter, length.
    PinTypeList,
    PinDiameterLabel,
    PinDiameterList,
    ComputedPinLengthBox,
    PinLengthEdit,

    // Pin search range, edge distances and grid.
    SearchRangeLabel,
    SearchRangeXEdit,
    SearchRangeSlashLabel,
    SearchRangeYEdit,
    SearchRangeUnitLabel,
    EdgeDistanceLabel,
    EdgeDistanceXEdit,
    EdgeDistanceSlashLabel,
    EdgeDistanceYEdit,
    EdgeDistanceUnitLabel,
    GridSpacingGroup,
    FreeGridButton,
    FixedGridButton,
    GridSpacingEdit,
    GridSpacingUnitLabel,
    GridAspectBox,
    GridModeLabel,
    AutomaticGridButton,
    TypedGridButton,
    ColumnCountLabel,
    ColumnCountEdit,
    ColumnSpacingLabel,
    ColumnSpacingEdit,
    ColumnSpacingUnitLabel,
    RowCountLabel,
    RowCountEdit,
    RowSpacingLabel,
    RowSpacingEdit,
    RowSpacingUnitLabel,

    // Formwork surface.
    SmoothFormworkButton,
    StructuredFormworkButton,

    Count
};

inline constexpr std::size_t kAnchorSettingsControlCount = std::size_t(AnchorSettingsControl::Count);

// The tabs of the anchor systems, in the window's order.
enum class AnchorSystemTab : int { BqWy, Krt, Dlx };

// How the size group shows the flat-anchor lengths: beside the sleeve
// anchor one length (BQ, BQ-WY), or the four lengths of WY-WY side by side.
enum class SizeGroupLayout { SleeveAndOneLength, FourLengths };

// Families of controls, indexed by what they choose.
// Arrangement buttons by ArrangementCode (1 BQ .. 3 WY-WY).
inline constexpr AnchorSettingsControl ArrangementButton(ArrangementCode arrangement)
{
    switch (arrangement) {
    case ArrangementCode::Bq: return AnchorSettingsControl::BqButton;
    case ArrangementCode::BqWy: return AnchorSettingsControl::BqWyButton;
    case ArrangementCode::WyWy: break;
    }
    return AnchorSettingsControl::WyWyButton;
}
// The flat-anchor length lists by their element of FlatAnchorLengthPreset.
inline constexpr std::array<AnchorSettingsControl, 4> kFlatLengthLists = {
    AnchorSettingsControl::WyLengthList, AnchorSettingsControl::Wy1LengthList, AnchorSettingsControl::Wy2LengthList,
    AnchorSettingsControl::Wy3LengthList};
// KRT candidates and their length buttons by type 1..4 (index type - 1).
inline constexpr std::array<AnchorSettingsControl, 4> kKrtCandidates = {
    AnchorSettingsControl::KrtCandidate1, AnchorSettingsControl::KrtCandidate2, AnchorSettingsControl::KrtCandidate3,
    AnchorSettingsControl::KrtCandidate4};
inline constexpr std::array<AnchorSettingsControl, 4> kKrtLengthButtons = {
    AnchorSettingsControl::KrtLength1Button, AnchorSettingsControl::KrtLength2Button,
    AnchorSettingsControl::KrtLength3Button, AnchorSettingsControl::KrtLength4Button};
// Pin-anchor diameter buttons for 4, 5 and 6 mm.
inline constexpr std::array<AnchorSettingsControl, 3> kPinAnchorDiameterButtons = {
    AnchorSettingsControl::PinAnchor4Button, AnchorSettingsControl::PinAnchor5Button,
    AnchorSettingsControl::PinAnchor6Button};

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
    // Guarded check boxes act only on a click the mouse led to: the mouse
    // over the box arms it.
    bool Armed = false;
};

struct AnchorSettingsForm {
    std::array<FormControlState, kAnchorSettingsControlCount> Controls{};
    AnchorSystemTab ActiveTab = AnchorSystemTab::BqWy;
    bool KrtTabVisible = true;
    SizeGroupLayout SizeLayout = SizeGroupLayout::SleeveAndOneLength;
    // 0 while the activation fills the controls, 1 afterwards.
    int Activated = 0;

    FormControlState& operator[](AnchorSettingsControl control) { return Controls[std::size_t(control)]; }
    const FormControlState& operator[](AnchorSettingsControl control) const { return Controls[std::size_t(control)]; }
    // Selects one radio button of a group and clears the others.
    void SelectRadio(AnchorSettingsControl chosen, std::span<const AnchorSettingsControl> group);
    // Disarms every guarded box.
    void Disarm();
};
