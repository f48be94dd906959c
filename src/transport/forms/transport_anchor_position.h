#pragma once

#include "model/transport_anchors.h"

#include <optional>

struct DesignState;

// The transport-anchor position dialog as rules without widgets: automatic
// or typed positions, each typed coordinate held inside the element.

enum class TransportCoordinate : int { LeftX, LeftY, RightX, RightY };

// The range a coordinate may take: the load-bearing layer of an imported
// element, else the facing layer from its bottom left corner to its right
// end and up to its highest top corner.
struct TransportPositionBounds {
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};
TransportPositionBounds TransportPositionBoundsOf(const DesignState& state);

float& TransportCoordinateField(TransportAnchorSettings& anchors, TransportCoordinate coordinate);

// A typed coordinate: nothing (the input was not usable) keeps the old
// value; a value outside the bounds takes the nearer bound.
void EnterTransportCoordinate(TransportAnchorSettings& anchors, TransportCoordinate coordinate,
                              std::optional<float> value, const TransportPositionBounds& bounds);

// "manuell": typed positions, no linking and no edge check (the caller
// warns that edge distances may be undercut). "automatisch": placed
// positions, linking and edge check on again.
void ChooseTransportPositionMode(TransportAnchorSettings& anchors, bool manual);

// What cancelling restores: the positions and the mode at opening. The
// linking and the edge check keep what the mode buttons set.
struct TransportPositionSnapshot {
    float LeftX = 0, LeftY = 0, RightX = 0, RightY = 0;
    int Manual = 0;
};
TransportPositionSnapshot TakeTransportPositions(const TransportAnchorSettings& anchors);
void RestoreTransportPositions(TransportAnchorSettings& anchors, const TransportPositionSnapshot& saved);
