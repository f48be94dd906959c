#pragma once

#include "model/transport_anchors.h"

class MakerContact;

// The transport-anchor product texts kept with the maker's data
// ("TransportFamily12", "TransportPrefixBallHead", ...).
TransportAnchorProductTexts TransportAnchorTextsOf(const MakerContact& maker);
