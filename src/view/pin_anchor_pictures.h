#pragma once

#include "view/anchor_picture.h"

// The pictures of a pin anchor (DLX), slots 1 to 4; slot 3 (and slot 2 of
// the sleeve and flat anchor system) also where pins serve as the torsion
// anchor of another system. Two interlocking brackets, one per crossing
// pin, at the pins' projected length, and one nested frame per
// insulation-class step the spacing check added for the anchor point.
// With the auxiliary lines on, the picture has the size of the area the
// anchor needs: twice the spacing along the pins by twice the edge
// distance across them.
//
// The pins of slots 1 and 2 run along y unless turned, those of slots 3
// and 4 along x unless turned.

// The slot, sizes and lie are the call's marker's.
AnchorPictureMember PinAnchorMember();
