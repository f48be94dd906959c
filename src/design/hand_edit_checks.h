#pragma once

#include <QString>

#include <array>
#include <vector>

struct DesignContext;
struct DesignState;

// What the result view tells about hand edits: whether the figures on the
// screen still belong to the anchors and pins shown, anchors that stand in
// an opening, an anchor spacing beyond the limit distance, and where the
// added anchor is lined up.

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
// is admissible (within MaxDistanceClass, and a class exists at all). With
// pins as torsion anchor (TorsionAnchorMode 2, unturned WY-WY layout) the
// torsion row is measured against the pins' limit (the DLX table), the
// other rows against the system's; the worse of the two is given.
struct SpacingVerdict {
    float Distance = 0;  // cm
    float Limit = 0;     // cm, at the design's own insulation class
    int Step = 0;
    bool Admissible = true;
};
SpacingVerdict CheckSpacingAsPlaced(const DesignState& state, const DesignContext& context);

// The lines the result strip writes beneath itself for these checks, and
// the coordinate of the added anchor that the end of an edit replaced
// while the anchor stands where it was lined up, in the session language.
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

// ---- The anchor added by hand ---------------------------------------------

// Where the added anchor stands once the end of the edit lines it up with
// the anchors as they stand now (cm), the slot whose coordinate it takes
// (0 none), and whether that place can hold it: not in a rectangular or
// round opening, not outside the facing layer. No fault without an active
// added anchor, nor on an imported element (not checked).
enum class AddedAnchorFault { None, InOpening, OutsideFacing };
struct AddedAnchorPlace {
    std::array<float, 2> Aligned{};
    int LineSlot = 0;
    AddedAnchorFault Fault = AddedAnchorFault::None;
};
AddedAnchorPlace CheckAddedAnchorPlace(const DesignState& state);

// The message that refuses `place`, naming where the anchor would stand,
// in the session language and the display unit.
QString AddedAnchorRefusal(const DesignState& state, const AddedAnchorPlace& place);

// Whether an edit that turned `before` into `after` is refused for the
// added anchor: it ends at fault, and the edit brought that about (typed:
// the place was entered, so a faulty place is refused even where the
// anchor stood at fault before, unless it stays where it was lined up).
bool AddedAnchorEditRefused(const DesignState& before, const DesignState& after, bool typed);

// The end of an edit: lines the anchors up (AlignAnchorsAtEditEnd) and,
// when that replaced a coordinate of the added anchor, notes its place
// before and after in the view state for the strip.
void LineUpAnchorsAtEditEnd(DesignState& state);
