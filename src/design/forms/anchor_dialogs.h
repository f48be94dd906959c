#pragma once

#include "model/design_state.h"

#include <QString>

#include <array>
#include <vector>

class Prompts;
struct DesignContext;
struct DesignTables;

// What the two anchor dialogs of the result view do with the state: the
// anchor added by hand (kind, position, flat-anchor length and angle) and
// the typed coordinates of a selected anchor, with its linked partner.
// Positions are cm in the facing frame (origin at the lower left corner of
// the facing layer); the dialogs convert from and to the display unit.

// The unit word shown beside the coordinate fields (language 1 German,
// else English).
QString LengthUnitLabel(LengthUnitCode unit, int language);

// ---- The anchor added by hand -----------------------------------------------

// Flat-anchor lengths offered, mm; item 0 is 80 mm.
inline constexpr std::array<int, 9> kAddedAnchorLengthItems = {80, 120, 160, 200, 240, 280, 320, 360, 400};

// The added anchor's kinds: a flat anchor WY, or a KRT-1 or KRT-2 part.
inline constexpr int kAddedWy = 0;
inline constexpr int kAddedKrt1 = 1;
inline constexpr int kAddedKrt2 = 2;

// Whether the KRT kinds may be chosen: not in the sleeve/flat-anchor system,
// which adds only flat anchors.
bool AddedKrtKindsAllowed(const AnchorInput& anchors);

// Sets AddedAnchorKind; a KRT kind stores the designation of its added
// part: the load-bearing designation of KrtType, twelve characters, with
// the type digit (the fifth character) replaced by the kind. A KrtType
// outside 1..4 leaves the designation as it is.
void ChooseAddedAnchorKind(DesignState& state, int kind);

// The length item (index into kAddedAnchorLengthItems) of AddedAnchorLength.
int AddedAnchorLengthItem(const PositionInput& input);

// Takes length item `item`: lightweight concrete does not allow 80 mm and
// takes 120 mm instead. AddedAnchorLength becomes whole cm. Returns the
// item taken; an index outside the list changes nothing.
int ChooseAddedAnchorLength(PositionInput& input, int item);

// What the insertion dialog shows when it opens, after the state was
// brought in line: the kind checked (its click handler has run), the
// length item and whether 90 degrees is chosen.
struct AddedAnchorStart {
    int Kind = kAddedWy;
    bool KrtKindsEnabled = false;
    int LengthItem = 0;
    bool Angle90 = false;
};

// The insertion dialog opens: the kind becomes WY in the sleeve/flat-anchor
// system and KRT-1 otherwise; a length that is no item, or 80 mm with
// lightweight concrete, becomes the item shown.
AddedAnchorStart PrepareAddedAnchor(DesignState& state);

// The dialog's OK: the overlay takes the typed position, the added flat
// anchor its reinforcement (the flat-anchor bar length and diameter, and
// the bar count of its length class), then the bar angles are fitted
// unless the panel is an imported one.
void FinishAddedAnchor(DesignState& state, const DesignTables& tables);

// ---- Typed anchor coordinates ---------------------------------------------

// A typed coordinate is taken only strictly inside the facing layer's
// extent: x between corners 0 and 4, y between the lowest bottom corner
// (0, 4, 5) and the highest top corner (1, 2, 3).
struct CoordinateBounds {
    float Left = 0;
    float Right = 0;
    float Bottom = 0;
    float Top = 0;
};
CoordinateBounds FacingCoordinateBounds(const PanelOutline& outline);

// `typedCm` when it lies strictly between `low` and `high`, else `kept`.
float TakeCoordinate(float kept, float typedCm, float low, float high);

// The design position of overlay picture `activeSlot` (2 slot 1, 3 slot 2,
// 4 slot 3, 5 the added anchor, 6 slot 4); {0, 0} for any other picture.
std::array<float, 2> AnchorPositionOfPicture(const DesignState& state, int activeSlot);

// Whether a point lies on or inside the facing-layer outline.
bool InsideFacingOutline(const PanelOutline& outline, const std::array<float, 2>& p);

struct AnchorCoordinatesOutcome {
    // False when the anchor or its mirrored partner would lie outside the
    // facing layer: the state is left as it was.
    bool Applied = false;
    // The spacing check warned: the position is kept, the dialog stays open.
    bool SpacingWarning = false;
    // Overlay pictures to draw afresh, in order.
    std::vector<int> Pictures;
    // Not applied because the added anchor, lined up, would lie in an
    // opening or outside the facing layer: the message that says so.
    QString AddedAnchorRefusal;
};

// The coordinates dialog's OK for the anchor of picture `activeSlot`: the
// anchor and its overlay take `xy`, slots 1 to 4 are kept inside the
// outline (not on an imported panel), the linked partner is mirrored about
// the facing layer's centroid, and the spacing check runs with warnings.
// Refused when the added anchor, lined up with the anchors as they then
// stand, would lie in an opening or outside the facing layer.
AnchorCoordinatesOutcome ApplyAnchorCoordinates(DesignState& state, const DesignContext& context, Prompts& prompts,
                                                int activeSlot, std::array<float, 2> xy);
