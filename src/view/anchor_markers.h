#pragma once

#include "drawing/drawn_anchors.h"

#include <vector>

struct DesignState;
struct DesignTables;
struct ViewState;

// The anchors of the result view as pictures of their own over the panel
// drawing, so that each can be selected, moved and turned without a full
// redraw (the drawings: anchor_picture.h; the anchors drawn:
// drawing/drawn_anchors.h).

// The anchors the view's drawing plan shows.
std::vector<AnchorMarker> ShownAnchorMarkers(const DesignState& state, const DesignTables& tables);

// The shown pictures; their drawing positions go into `view`, the view
// state the result view moves them in.
std::vector<AnchorMarker> PlaceAnchorMarkers(const DesignState& state, const DesignTables& tables, ViewState& view);
