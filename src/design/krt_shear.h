#pragma once

#include "model/design_tables.h"

struct DesignState;

// The shear resistances of the sandwich anchors (KRT) reduced by the
// design normal forces the pin check found at the anchors, per type 1..4:
// kind 1, kind 2 for one and two anchors per point and for each slot's own
// count, and the torsion anchor. The column of each type's tables is its
// insulation index from the spacing check (KrtCapacityIndex.Anchor).
// Writes KrtBearingShear and KrtTorsionShear (with the four reduced values
// of the torsion anchor per kind and type, as the report prints them).
void ReduceKrtCapacities(DesignState& state, const DesignTables& tables);
