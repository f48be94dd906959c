#pragma once

#include "model/derived_data.h"
#include "model/position_input.h"

// Where the two transport anchors sit: on the top edge of the load-bearing
// layer, left and right of the centre of gravity. `xc` is the whole
// element's centre-of-gravity x.

// The hand-entered panel. A pending placement puts the left anchor at a
// fifth of the panel length (from the load-bearing layer's left end) and
// mirrors the right one; linked automatic anchors keep the right one
// mirrored; automatic anchors take their heights from the top edge, or the
// bottom of an opening that runs into it.
void PlaceTransportAnchors(TransportAnchorSettings& anchors, const PositionInput& input, const DerivedData& derived,
                           float xc);

// An imported element: the heights are the highest crossings of each
// anchor's vertical with the first outline of the load-bearing layer.
// Returns false when a vertical met no edge (the anchor outside the
// outline): that anchor then stands on the layer's bottom edge.
bool PlaceImportedTransportAnchors(TransportAnchorSettings& anchors, const ImportModel& import, float xc);

// Linking switched on with anchor `selected` (1 left, 2 right): the other
// one mirrors it about xc.
void LinkTransportAnchors(TransportAnchorSettings& anchors, int selected, float xc);
