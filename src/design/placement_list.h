#pragma once

#include <QString>

#include <vector>

struct DesignState;
struct DesignTables;

// One anchor of the current design as a three-dimensional placement: the
// article number naming it, its design position (cm from the lower-left
// corner of the facing layer), its depth through the element (cm, measured
// like the import model's bottoms) and its turn (degrees, 0 or 90; an
// added anchor: its installation angle). Pins are not listed.
struct AnchorPlacement {
    QString Name;
    float X = 0;
    float Y = 0;
    float Z = 0;
    float Angle = 0;
};

// The anchors of the current anchor system for the current part of the
// element (at most nine: two per slot for four slots and an added anchor).
std::vector<AnchorPlacement> BuildPlacementList(const DesignState& state, const DesignTables& tables);
