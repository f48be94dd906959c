#pragma once

#include "model/codes.h"

#include <QString>

#include <vector>

struct DesignState;
struct DesignContext;

// The anchors of the current part as the result strip lists them: one
// entry per anchor, a group of two or a double point giving two entries
// beside each other. Positions are design positions (cm, facing frame)
// plus the origin shift of an imported element.

struct AnchorEntry {
    QString Designation;
    float Utilisation = 0;  // 1.0 = 100 %; -1 = anchor added by hand
    float X = 0;
    float Y = 0;
    float Turn = 0;  // degrees, 0 or 90
    // Slot 1..4, or 5 for the anchor added by hand: the entries of one slot
    // share one column of the strip.
    int Slot = 0;
};

struct PartAnchorResults {
    int Part = 1;  // 1..6: the current element of an import, else 1
    AnchorSystemCode System = AnchorSystemCode::Krt;
    std::vector<AnchorEntry> Entries;
};

// The entries in the order of the anchor system (BQ-WY: slot 1, 2, 3, 4,
// added WY; KRT: slot 1, 2, 3, 4, added KRT; DLX: slot 1, 2, 3, 4).
// Hidden BQ-WY slots give no entry.
PartAnchorResults CollectPartAnchorResults(const DesignState& state, const DesignContext& context);
