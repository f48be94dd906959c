#pragma once

#include "model/design_state.h"

class Prompts;
struct DesignContext;

// "Anchor linking" of the anchor popup switched on: the selected anchor's
// partner is mirrored about the facing layer's centroid - the load-bearing
// pair (slots 1 and 2 of the flat-anchor arrangement) in x, slots 3 and 4
// (with a fourth anchor) in y - and the drawing positions follow. A mirror
// that breaks the spacing limits is taken back after the spacing check's
// warning. Switching it off only clears the flag. Returns the new flag.
int ToggleAnchorLinking(DesignState& state, const DesignContext& context, Prompts& prompts);
