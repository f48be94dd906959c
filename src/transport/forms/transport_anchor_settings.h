#pragma once

#include "model/transport_anchors.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct DesignContext;
struct DesignState;

// The transport-anchor settings dialog as rules without widgets: what each
// choice of the user does to the anchors' settings, including the chain a
// radio button set from code runs (a spreader beam checks axial pull,
// which sets the strand angle to 0; a strand angle under axial pull checks
// oblique pull, which sets 30 degrees). The dialog shows the state
// afterwards and the lists the functions below give.

// The two tabs of load cases.
enum class TransportTab : int { Plant = 0, Site = 1 };

// The drop-down lists whose choice the rules take.
enum class TransportList : int {
    Variant,
    LoadClass,
    Length,
    Material,
    Production,
    Adhesion,
    RiggingPlant,
    LiftFactorPlant,
    StrengthPlant,
    RopeAnglePlant,
    RiggingSite,
    LiftFactorSite,
    StrengthSite,
    RopeAngleSite,
};

// What the dialog holds beside the position: set by the rules, shown by it.
struct TransportSettingsForm {
    bool Shown = false;                         // false while the dialog fills itself: nothing is computed
    std::array<bool, 2> AngleMode{true, true};  // strand angle typed (true) or hook height
    std::array<double, 2> HookAngle{};          // the strand angle a typed hook height gives
    bool ObliqueEnabled = true;
    bool TransverseEnabled = false;
    bool TransverseStirrup = false;  // shown only; set by the pull options
    bool ClassExceeded = false;      // the last computation found the load above every class
};

// The texts the lists take from the window texts (entry 0 unused); a list
// the texts leave empty falls back to the German words.
struct TransportSettingsTexts {
    QStringList VariantNames;  // 1..8: 11, 12, 21, 22, 31, 32, 33, 41
    QStringList ProductionItems;
    QStringList PlantRiggingItems;
    QStringList SiteRiggingItems;
    QStringList MaterialItems;  // 1..4: bright, zinc-chromated, stainless, hot-dip galvanised
};
TransportSettingsTexts WithGermanFallback(TransportSettingsTexts texts);

// The items of a list as the dialog shows them now, and the item chosen.
struct TransportListItems {
    QStringList Items;
    int Current = -1;
};
TransportListItems TransportListOf(const DesignState& state, const DesignContext& context,
                                   const TransportSettingsTexts& texts, TransportList list);

// The dialog opens: weight 5 kN for an element without weight, the
// formwork area, the pull options, then each tab's mode and pull as stored
// (the oblique pull resets its strand angle to 30 degrees) and one
// computation at the end.
void OpenTransportSettings(DesignState& state, const DesignContext& context, TransportSettingsForm& form);

// A choice in a list (0-based item).
void ChooseTransportListItem(DesignState& state, const DesignContext& context, TransportSettingsForm& form,
                             TransportList list, int item);
// A picture of a system (1..4).
void ChooseTransportSystem(DesignState& state, const DesignContext& context, TransportSettingsForm& form, int system);
// A pull button of a tab.
void ChooseTransportPull(DesignState& state, const DesignContext& context, TransportSettingsForm& form,
                         TransportTab tab, TransportPull pull);
// Strand-angle (true) or hook-height mode of a tab.
void ChooseTransportAngleMode(DesignState& state, const DesignContext& context, TransportSettingsForm& form,
                              TransportTab tab, bool angleMode);
// A hook height typed into a tab (nothing: the input was not usable).
void EnterTransportHookHeight(DesignState& state, const DesignContext& context, TransportSettingsForm& form,
                              TransportTab tab, std::optional<float> height);

// The site strands' result texts: length left and right ("xxx" without a
// strand), the length difference and both strand angles as the loads take
// them.
struct TransportSiteTexts {
    QString LengthLeft, LengthRight, Difference, AngleLeft, AngleRight;
};
TransportSiteTexts TransportSiteResultTexts(const TransportAnchorSettings& anchors,
                                            const TransportAnchorResults& results);
