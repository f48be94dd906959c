#pragma once

#include "view/anchor_picture.h"

// The pictures of the sleeve and flat anchor system: slot 1 shows the
// sleeve anchor with its bars (or the flat anchor WY1 when only flat
// anchors carry), slots 2, 3 and 4 the flat anchors WY, WY2 and WY3, each
// a strip with its inclined end bars, straight bars and insulation-class
// frames, one or two side by side. Slots 1 and 2 lie along y unless
// turned; slots 3 and 4 lie along x unless turned. The slot, sizes and lie
// are the call's marker's.
AnchorPictureMember SleeveFlatAnchorMember();
