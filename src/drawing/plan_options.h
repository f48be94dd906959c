#pragma once

#include "design/anchor_symbols.h"

// What the result view, the report page and the DXF drawing show and
// measure differently: named options of the drawing plan, filled once per
// output, so that no output compares itself with another.

enum class DrawingOutput { View, Report, Dxf };

// How an imported element's outline is measured: not at all (its own
// contours are drawn), by the extent of its current part, or as the panel
// was entered (an output not offered for imported elements).
enum class ImportedOutline { None, CurrentPart, AsEntered };

// Which switched-off slots of the sleeve/flat-anchor system leave a
// drawing (the switch means nothing to the other systems).
enum class SwitchedOffSlots {
    Marked,               // none: every slot stays, marked as switched off
    Leave,                // all but the pins that stand in for the torsion anchor beside a sleeve anchor
    SleeveAndSlot2Leave,  // only the sleeve anchor and slot 2; the flat anchors of slots 1, 3 and 4 stay
};

// What the outputs measure differently.
struct DrawingPlanOptions {
    // Flat anchors of slots 1 and 2 count as a double point only in the
    // WY-WY arrangement, by their group size whatever the system (else
    // every double point of the system in use is one).
    bool PairFlatAnchorsByGroupSize = false;
    // A slot switched off by the user leaves the anchor chains: the main
    // chain of a sleeve arrangement, the heights of slots 1 and 2, and the
    // further group while slot 3 is off.
    bool HiddenSlotsLeaveChains = false;
    // The spacing of a vertical pair stands with every measured height of
    // slot 3 or 4 (else only beside the fourth anchor).
    bool PairSpacingAtEveryFurtherHeight = false;
    // The pin-grid chains measure only the edge distance and the first
    // spacing (else the whole first row and column, on to the far edges).
    bool PinGridFirstSpacingOnly = false;
    // A ridge panel's bottom steps are measured (else its bottom is
    // measured by the heights alone).
    bool RidgePanelBottomSteps = true;
    // The anchor chains measure the places the result view keeps in its
    // state (AnchorSlotXY), which follow a hand edit in progress (else the
    // anchors' drawing places).
    bool AnchorChainsAtViewPlaces = false;
    // The pins an anchor covers keep their marks (under its picture).
    bool CoveredPinsMarked = false;
    // The extra pins of lightweight concrete are marked with the others.
    bool ExtraPinsMarked = true;
    // A doubled pin's second mark stands the pins' spacing right of its
    // place (else the two stand half of it either side).
    bool DoubledPinRightOfItsPlace = false;
    ImportedOutline ImportedOutlineChains = ImportedOutline::None;

    // The anchors drawn. Which switched-off slots leave the drawing.
    SwitchedOffSlots SwitchedOff = SwitchedOffSlots::Marked;
    // The anchor added by hand is drawn whatever its kind and the system
    // (else only where it belongs to the system's anchors), and at any
    // angle (else only at 0 or 90 degrees).
    bool EveryAddedAnchorDrawn = true;
    bool AddedAnchorAtAnyAngle = true;
    // An added sandwich anchor at an angle other than 0 or 90 degrees lies
    // along x (else at its angle, where no symbol has a shape).
    bool OddAngleSandwichAlongX = false;
    // Pins that stand in for a torsion anchor of the sleeve/flat-anchor
    // system carry their number.
    bool FlatSystemTorsionPinsNumbered = true;
    // Both anchors of a flat-anchor pair carry the number (else the pair
    // carries it once).
    bool FlatPairBothNumbered = false;
    // The bars a sandwich anchor's symbol shows across its body.
    SandwichBar SandwichBars = SandwichBar::S;
};

// The options of each output.
DrawingPlanOptions PlanOptionsFor(DrawingOutput output);
