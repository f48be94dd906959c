#pragma once

#include "view/anchor_picture.h"

// The picture of the anchor added by hand: a flat anchor (WY) with its
// bars, or a sandwich-panel anchor KRT-1 (a round centre and one side) or
// KRT-2 (two half circles and both sides), lying along y at 0 degrees and
// along x at 90. No auxiliary frame.
AnchorPictureMember AddedAnchorMember();
