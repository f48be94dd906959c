#pragma once

#include "model/design_tables.h"

#include <array>

struct DesignState;

// The sandwich-anchor (KRT) type the largest anchor load and the
// insulation class call for: the first of types 1..3 whose insulation range
// holds the class and whose two kind-2 anchors per point (2 x the kind-2
// resistance of one anchor) carry the load, else type 4 where its range
// holds the class; when none carries it, the last type whose range holds
// the class; 0 when no type's range holds it.
//   type 1: classes 3..15, type 2: 4..20, type 3: 6..25, type 4: 20..largest
int SelectAnchorSizeClass(int insulationClass, float largestLoad, const std::array<float, 5>& kind2Resistance,
                          int largestInsulation);

// The same for the position: its insulation class, largest anchor load and
// the kind-2 resistance of one anchor per type (KrtBearingShear).
int SelectAnchorSizeClass(const DesignState& state);

// The largest distances (cm) of the anchors from each other that the
// tables of the anchor system admit at the insulation (whole cm, capped at
// the system's largest insulation): [0] load-bearing, [1] torsion anchor.
// KRT reads the row of KrtLookupType, which it sets first: the size class
// on a first run of an unlocked position or while no type is chosen, else
// KrtType. With pin anchors as torsion anchor the torsion limit comes from
// the pin-anchor table. A value the tables do not hold (a type or sheet
// without an entry at this insulation) gives no limit (1000).
std::array<float, 2> LookUpAnchorDistanceLimit(DesignState& state, const DesignTables& tables);
