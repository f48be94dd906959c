#pragma once

struct DesignState;

// Cuts the six-point outlines of rectangular opening i (1 to 10) back to
// the part that lies inside each layer, flags the segments that now run
// along the layer edge (-1) and counts the opening on that edge
// (EdgeOpeningCounts: 0 left, 1 and 2 top, 3 right, 4 bottom of the
// load-bearing layer; 5 to 9 the same for the facing layer). Each works on
// the outlines as the previous steps left them.
void ClipOpeningAtLeftEdges(DesignState& state, int i);
void ClipOpeningAtRightEdges(DesignState& state, int i);
void ClipOpeningAtFacingTop(DesignState& state, int i);
void ClipOpeningAtFacingBottom(DesignState& state, int i);
void ClipOpeningAtBearingTop(DesignState& state, int i);
void ClipOpeningAtBearingBottom(DesignState& state, int i);

// Every facing segment flag that is not -1 takes the reveal width (whole
// part of BottomDetailF); the bottom segments 5 and 6 only when the bottom
// detail is on.
void ApplyFacingRevealFlags(DesignState& state, int i);

// The whole pass for one opening: flags cleared, layer membership, the
// cuts at every edge of the layers it lies in, the reveal flags.
void ClassifyAndClipRectOpening(DesignState& state, int i);
