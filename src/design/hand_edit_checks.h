#pragma once

#include <QString>

#include <array>
#include <vector>

struct DesignContext;
struct DesignState;

// What the result view tells about hand edits: whether the figures on the
// screen still belong to the anchors and pins shown, anchors that stand in
// an opening, and an anchor spacing beyond the limit distance.

// What the figures of a design run belong to: the anchors' places, turns
// and switches, the added anchor, the pins, and the figures themselves. A
// hand edit in the result view changes the first part; an undo step to a
// state of another run changes the figures. Not valid before a run (or
// for an imported element, which is not checked).
struct DesignedLayout {
    bool Valid = false;
    std::vector<float> Numbers;
    std::vector<QString> Texts;
    bool operator==(const DesignedLayout&) const = default;
};

// The places, turns and switches of the anchors, the added anchor, the
// pins and the figures of the strip as the state holds them now.
DesignedLayout CaptureDesignedLayout(const DesignState& state, const DesignContext& context);

// What the figures shown after a design run (or of the stored result shown)
// belong to; an imported element gives an invalid one (no check).
DesignedLayout NoteDesignedLayout(const DesignState& state, const DesignContext& context);

// Whether the state differs from what its figures were designed for: an
// anchor moved, turned, switched, added or removed, a pin deleted or added.
// False without a valid `designed`.
bool FiguresOutOfDate(const DesignState& state, const DesignContext& context, const DesignedLayout* designed);

// The slots (1..4, 5 the added anchor) of the anchors shown whose place lies
// inside a rectangular or round opening, where there is no concrete.
std::vector<int> AnchorsInOpenings(const DesignState& state);

// Whether a point lies inside a rectangular or round opening of the
// facing layer (on its edge counts as inside).
bool InsideOpening(const DesignState& state, const std::array<float, 2>& xy);

// The load-bearing spacing of the anchors where they stand against the
// limit distance of the design's insulation class: the insulation classes
// the design steps up for it (0 = within the limit), and whether that step
// is admissible (within MaxDistanceClass, and a class exists at all).
struct SpacingVerdict {
    float Distance = 0;  // cm
    float Limit = 0;     // cm, at the design's own insulation class
    int Step = 0;
    bool Admissible = true;
};
SpacingVerdict CheckSpacingAsPlaced(const DesignState& state, const DesignContext& context);

// The lines the result strip writes beneath itself for these checks, in
// the session language.
std::vector<QString> HandEditNotes(const DesignState& state, const DesignContext& context,
                                   const DesignedLayout* designed);

// Whether turning the anchors from overlay picture `activeSlot` would, once
// the pair is aligned at the end of the edit (a turned pair stands one
// above the other on a common x), put slots 1 and 2 on one point.
bool TurnPutsAnchorsInOnePoint(const DesignState& state, int activeSlot);

// The anchor (its number in the strip, 0 for none) that turning from
// overlay picture `activeSlot` would take out of the facing layer: the end
// of the edit aligns the turned pair and keeps the anchors inside the
// outline where the edge check is on; an anchor outside before is not the
// turn's doing.
int AnchorTurnedOutOfFacingLayer(const DesignState& state, const DesignContext& context, int activeSlot);

// Whether the load-bearing pair (slots 1 and 2) stands on one point.
bool AnchorsInOnePoint(const DesignState& state);
