#pragma once

#include "model/derived_data.h"
#include "model/position_input.h"

// The strips along the edges of the facing layer where it is thicker than
// VsThickness (left and right corner returns, top projection, bottom
// strengthening), as quads in the panel frame (cm) with the depth they
// reach behind the facing layer. A strip is broken where a rectangular
// opening cuts into its edge; each quad draws only its long inner edge.
//
// They read the clipped facing outlines of the rectangular openings and
// EdgeOpeningCounts 5 to 9, so the opening clipping runs first. The
// openings cutting one edge are taken in their order along it, whatever
// the order of the opening list; one whose cut lies within the cuts
// already passed adds nothing.

// The outcome of a build: the quads in the list, and how many more the
// strips would have needed beyond the 21 the list holds (they are left
// out, never written past the list).
struct StrengtheningBuild {
    int Count = 0;
    int Dropped = 0;
};

// StrengtheningCount := 0 and every slot emptied (depth 0, point count 4,
// corners and edge marks 0).
void ClearStrengthenings(OpeningGeometry& geometry);

// Clears the list, then builds each strip that is present: the left corner
// return (CornerReturnLeft = 1), the top projection (BottomDetailA >
// VsThickness), the right corner return (CornerReturnRight = 1) and the
// bottom strengthening (BottomDetailC > VsThickness).
StrengtheningBuild BuildStrengtheningProfiles(const PanelInput& panel, const OpeningInput& openings,
                                              const SketchGeometry& sketch, OpeningGeometry& geometry);

// The bottom strip alone, appended after the quads already in the list;
// returns the number of its quads that found no room.
int BuildBottomStrengtheningProfile(const PanelInput& panel, const OpeningInput& openings, const SketchGeometry& sketch,
                                    OpeningGeometry& geometry);
