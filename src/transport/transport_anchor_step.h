#pragma once

struct DesignState;
struct DesignContext;

// What a transport-anchor pass found that the user must be told.
struct TransportAnchorOutcome {
    bool ClassExceeded = false;   // the design load is above the largest class
    bool HeightNotFound = false;  // an imported anchor stands beside the outline
};

// The transport anchors of the current element after a geometry pass (which
// weighed the whole element): placement, loads, load-class check, type name
// and article number. Does nothing outside transport-anchor mode.
TransportAnchorOutcome UpdateTransportAnchors(DesignState& state, const DesignContext& context);

// Runs the loads, the check, the type name and the article on the anchors
// where they stand (the settings dialog after each change).
TransportAnchorOutcome ComputeTransportAnchors(DesignState& state, const DesignContext& context);

// The type name a start shows: the straight ball-head anchor of 7.5 t with
// its third length.
void ApplyTransportAnchorStartValues(DesignState& state, const DesignContext& context);
