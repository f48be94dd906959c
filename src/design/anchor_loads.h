#pragma once

#include "design/anchor_placement.h"
#include "model/design_tables.h"

#include <optional>

class Prompts;
struct DesignState;
struct MessageCatalogue;

// The factored weight of the facing layer (G' = FacingLayerWeight x
// LoadFactor) shared by the anchors of the current arrangement by their
// lever arms about the centre of gravity: SleeveAnchorShare,
// FlatAnchorShare (WY, WY1, WY2), FlatAnchor3Share and KrtTorsionShare.
// Looks the anchor distance limits up first and, on the first run of a
// position, places the anchors on the pin grid. Anchors that coincide where
// the loads need a distance between them are moved 10 cm apart, and in the
// sleeve-anchor arrangements the sleeve and flat anchor may swap places
// (see the cases in the source).
//
// Distances the loads divide by are at least 1 cm, so a degenerate layout
// gives a very large load that no anchor carries rather than a division by
// zero; two anchors of a pair at one point carry G' each.
// Returns what the limit distances decided when it placed the anchors.
std::optional<PlacementLimits> ComputeAnchorLoads(DesignState& state, const DesignTables& tables,
                                                  const MessageCatalogue& messages, Prompts& prompts);

// The shares alone, from the anchor positions as they stand (no limit
// lookup, no placement); `lowestTop` is LowestTopHeight.
void ComputeAnchorShares(DesignState& state, float lowestTop);

// The lowest top of the facing layer (cm): the lowest of the outline's top
// corners, or the current imported element's top height.
float LowestTopHeight(const DesignState& state);
