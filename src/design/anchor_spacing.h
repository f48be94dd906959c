#pragma once

#include "model/derived_data.h"
#include "model/design_results.h"
#include "model/design_state.h"
#include "model/design_tables.h"
#include "model/position_input.h"

#include <functional>
#include <optional>

class Prompts;
struct MessageCatalogue;

// Anchor spacing: the design tables of every anchor system hold only up to
// a limit distance between the anchors, which grows with the insulation
// thickness. A distance beyond the limit of the insulation class makes the
// design read its tables at a larger class; the number of classes it moves
// up is the step. The edge tests of the anchors placed beside openings
// live here too.

// Steps 0..4 move the design up by that many insulation classes; 5 means
// that no admissible class covers the distance.
inline constexpr int kLargestSpacingStep = 4;
inline constexpr int kNoAdmissibleClass = 5;

// A limit of this value (cm) or more has no limit: it covers any distance.
inline constexpr float kNoDistanceLimit = 1000.0f;

// The limit distance (cm) of an anchor system at an insulation class; empty
// where its table has no value for the class.
using DistanceLimitLookup = std::function<std::optional<float>(int insulationClass)>;

// How many insulation classes the design must move up from class
// `insulationClass` until the limit of the class covers `distance` (cm).
// A class above `largestClass` (the system's largest insulation), outside
// the table or with a limit of 0 is not admissible. 0 when the own class
// covers the distance; else the first j = 1..4 whose class is admissible
// and covers it; 5 when none of the four classes above does.
int InsulationStepFor(float distance, const DistanceLimitLookup& limitAt, int insulationClass, int largestClass);

// The limits of the three systems as lookups over the shipped tables: KRT
// type 1..4 (its row of KrtFTable), BQ-WY by sheet class t (its row of
// BqWyDistanceTable) and DLX by diameter index (its column of the
// DlxEmaxTable of the concrete set).
DistanceLimitLookup KrtDistanceLimits(const KrtTables& tables, int type);
DistanceLimitLookup BqWyDistanceLimits(const WyTables& tables, int sheetClass);
DistanceLimitLookup DlxDistanceLimits(const ConcreteTableSet& set, int diameterIndex);

// Measures the distances between the anchor slots, writes the insulation
// steps of every system (KrtDistanceClass per slot row and type,
// SlotSpacingStep, DlxSlotSpacingStep), their largest values, the largest
// load-bearing and torsion distances, and the KRT insulation indices. The
// BQ-WY steps read the row of the sheet class DesignClasses[2], the DLX
// steps the column of DlxDiameterIndex.
void MeasureAnchorSpacing(DesignState& state, const DesignTables& tables);

// MeasureAnchorSpacing; with `warn`, a warning box tells the user when the
// step of the active system exceeds MaxDistanceClass; returns whether that
// box was shown.
bool CheckAnchorSpacing(DesignState& state, const DesignTables& tables, bool warn, const MessageCatalogue& messages,
                        Prompts& prompts);

// Whether the sizes a design ended with admit its spacing: the spacing
// measured again, at the anchors' final places and with the final sheet
// class (BQ-WY), diameter (DLX) or type (KRT), asks the system in use for
// no larger insulation step than the sizes were chosen with. The steps,
// distances and indices the sizing read are kept.
bool SizesCoverSpacing(DesignState& state, const DesignTables& tables);

// The insulation indices per KRT type 1..4 from the distance classes
// [slot 1..4][type 1..4] at insulation class `insulationClass`: the anchor
// index takes the largest step of all slots; the load-bearing index all
// slots when the panel is turned, else slots 1, 2 and 4; the torsion index
// slot 3 (the torsion anchor), and is left as it is when the panel is
// turned.
void ComputeKrtInsulationIndices(const Table2<int, 5, 5>& distanceClass, int insulationClass, int turnPanel,
                                 KrtInsulationIndices& indices);

// Switches the opening-side anchors off when they cannot apply: under 6 cm
// of insulation or without any opening. Returns whether it switched them
// off (the caller then releases the tool button of the mode).
bool ResetOpeningAnchorMode(PositionInput& input);

// Edge test of an anchor beside an opening, at ordinate `a` and abscissa
// `b` (cm, facing frame), against the minimum edge distance m
// (HjAnchorDimensions[7]).
struct OpeningAnchorEdgeCheck {
    bool keepsDistance = true;
    // Kind 2: the top T(b) of the facing layer at the abscissa of the point;
    // kind 5: a - T(b). Not below 0; 0 for the other kinds.
    float height = 0;
};

// Kinds: 1 left edge, 2 top edge, 3 right edge, 4 bottom edge, 5 no test
// (only the height up to the top edge). Any other kind passes.
OpeningAnchorEdgeCheck CheckOpeningAnchorEdgeDistance(int kind, float a, float b, const PositionInput& input,
                                                      const PanelOutline& outline);
