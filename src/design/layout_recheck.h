#pragma once

#include "model/design_tables.h"

#include <vector>

class Prompts;
struct DesignState;
struct MessageCatalogue;

// A second try for a layout whose anchors do not carry their loads: the
// load-bearing pair moves to where the pins carry the least normal force,
// and the loads, the anchor spacing and the pins are checked again.

// A cell of the pin grid with its design normal force (the larger of the
// compression and the tension the pin check left, kN).
struct PinForceCell {
    float Value = 0;
    int Row = 0;
    int Column = 0;
    float X = 0;
    float Y = 0;
};

// The cells in order of rising force (row by row on equal forces); cells of
// 100 kN or more are left out.
std::vector<PinForceCell> OrderCellsByPinForce(const DesignState& state);

// Moves the load-bearing pair (WY1 and WY, symmetric about the centre of
// gravity, at one height) to the first cell of that order from which it
// keeps within the limit distance of the anchor it is measured from (the
// torsion anchor in the WY-WY arrangement, else the sleeve anchor), shifted
// by 0.4 of the pin spacing off the pin; with `moveTorsionAnchor` the
// torsion anchor goes to the centre of gravity. The limits are those of the
// KRT tables for the sandwich anchors, AnchorDistanceLimit for the other
// systems. Returns whether the pair moved.
bool PlaceAnchorPairByPinForces(DesignState& state, const DesignTables& tables, bool moveTorsionAnchor);

// The pair moved as above, then the anchor loads, the anchor spacing and the
// pin check again for the new positions (DesignPass is 2 meanwhile, so the
// anchors are not laid out anew). The spacing check shows no warning here:
// the recheck runs inside the automatic searches of the design, which
// report their own outcome.
void RecheckLayout(DesignState& state, const DesignTables& tables, bool moveTorsionAnchor,
                   const MessageCatalogue& messages, Prompts& prompts);
