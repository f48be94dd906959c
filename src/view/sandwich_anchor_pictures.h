#pragma once

#include "view/anchor_picture.h"

// The pictures of the sandwich-anchor (KRT) system, slots 1 to 4: the
// anchor as an elongated outline with round ends, its centre mark telling
// the kind (KRT-1 a white circle and one side line, KRT-2 two half circles
// bulging out across the anchor and both side lines), a second outline
// beside it for a double bearing point and nested squares for the distance
// class of the slot. With the auxiliary lines on, the picture takes the
// size of the zone the anchor needs and shows it with its three sizes.
//
// Slots 1 and 2 lie along y unless turned, slots 3 and 4 along x unless
// turned. While the panel is not turned, slot 3 is the torsion anchor: one
// anchor of the torsion kind in the middle, without labels, even where the
// picture is sized for a pair.

// The slot (1..4; anything else draws as slot 4), sizes and lie are the
// call's marker's.
AnchorPictureMember SandwichAnchorMember();
