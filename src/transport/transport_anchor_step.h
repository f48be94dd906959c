#pragma once

class Prompts;
struct DesignState;
struct DesignContext;
struct MessageCatalogue;

// What a transport-anchor pass found that the user must be told.
struct TransportAnchorOutcome {
    bool ClassExceeded = false;  // the design load is above the largest class
    // Imported anchors beside the outline, standing on the load-bearing
    // layer's bottom edge: 1 the left, 2 the right, 3 both.
    int HeightNotFound = 0;
    // The type has no catalogue rows, so no load class was checked: the
    // class, length and article shown are not this type's.
    bool Uncatalogued = false;
};

// The transport anchors of the current element after a geometry pass (which
// weighed the whole element): placement, loads, load-class check, type name
// and article number. Does nothing outside transport-anchor mode.
TransportAnchorOutcome UpdateTransportAnchors(DesignState& state, const DesignContext& context);

// Tells the user what a pass found: the design load above the largest
// class, an imported anchor standing on the layer's bottom edge.
void TellTransportAnchorOutcome(const TransportAnchorOutcome& outcome, const MessageCatalogue& messages,
                                Prompts& prompts);

// Runs the loads, the check, the type name and the article on the anchors
// where they stand (the settings dialog after each change).
TransportAnchorOutcome ComputeTransportAnchors(DesignState& state, const DesignContext& context);

// The type name a start shows: the straight ball-head anchor of 7.5 t with
// its third length.
void ApplyTransportAnchorStartValues(DesignState& state, const DesignContext& context);
