/*
 * Places the flat anchor pair next to a lightly loaded pin and checks the layout again. Cells are
 * sorted by their largest design pin force, and the first whose shifted place keeps the distance
 * limit takes the pair. RecheckLayout then computes anchor loads, spacing and pin grid in that
 * order on the new positions. The pin forces must come from an earlier pin check, as the order of
 * the cells is read from them.
 */
#include "design/layout_recheck.h"

#include "design/anchor_loads.h"
#include "design/anchor_spacing.h"
#include "design/pin_check.h"
#include "model/design_state.h"
#include "settings/krt_tables.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr float kForceBound = 100;   // kN; cells at or above it are never chosen
constexpr float kShiftShare = 0.4f;  // of the pin spacing

}  // namespace

// A cell counts with the larger magnitude of its two forces: -30 and 12 give 30. A force that is
// not a number fails the bound and is left out too.
std::vector<PinForceCell> OrderCellsByPinForce(const DesignState& s)
{
    const int rows = std::clamp(s.Input.PinGridSize[0], 0, kMaxPinRows);
    const int columns = std::clamp(s.Input.PinGridSize[1], 0, kMaxPinColumns);
    const DesignResults& r = s.Results;
    std::vector<PinForceCell> cells;
    for (int j = 1; j <= rows; ++j) {
        for (int k = 1; k <= columns; ++k) {
            const float v = std::max(std::fabs(r.PinDesignCompression[size_t(j)][size_t(k)]),
                                     std::fabs(r.PinDesignTension[size_t(j)][size_t(k)]));
            if (v < kForceBound)
                cells.push_back({v, j, k, r.Pins.X[size_t(j)][size_t(k)], r.Pins.Y[size_t(j)][size_t(k)]});
        }
    }
    // Row by row on equal forces: the order the cells were collected in.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const PinForceCell& a, const PinForceCell& b) { return a.Value < b.Value; });
    return cells;
}

// Returns whether a cell was found; if none qualifies, the pair stays where it was. The torsion
// anchor, if asked for, moves to the centroid either way.
bool PlaceAnchorPairByPinForces(DesignState& s, const DesignTables& tables, bool moveTorsionAnchor)
{
    const PositionInput& in = s.Input;
    DesignResults& r = s.Results;
    const float cx = r.FacingLayerCentroid[0];
    const float cy = r.FacingLayerCentroid[1];
    const float reference = in.AnchorArrangement == ArrangementCode::WyWy ? r.FlatAnchor2XY[0] : r.SleeveAnchorXY[0];
    const float shiftX = kShiftShare * r.Pins.PinSpacing[1];
    const float shiftY = kShiftShare * r.Pins.PinSpacing[0];
    // The limit distances: of the chosen and of the looked-up KRT type at
    // the insulation class; the other systems keep to the limit of their
    // own tables. Limits the tables do not hold count as not admissible.
    std::optional<float> typeLimit = r.AnchorDistanceLimit[0];
    std::optional<float> lookupLimit = r.AnchorDistanceLimit[0];
    if (in.AnchorSystem == AnchorSystemCode::Krt) {
        const int insulationClass = r.DesignClasses[0];
        typeLimit = LookUpKrtFTable(tables, r.KrtType, insulationClass);
        lookupLimit = LookUpKrtFTable(tables, r.KrtLookupType, insulationClass);
    }

    bool moved = false;
    for (const PinForceCell& cell : OrderCellsByPinForce(s)) {
        const float d = std::fabs(cell.X - reference);
        float shift = 0;
        // Half of a spacing of 80 is 40, so a cell 30 from the reference is shifted.
        if (0.5f * in.KrtSpacing >= d)
            shift = shiftX;
        if (!typeLimit || d > *typeLimit)
            shift = shiftX;
        // Cells right of the reference are shifted left in every case, the others to the right
        // only if a test above asks for it.
        if (cell.X > reference)
            shift = -shiftX;
        // Moves the anchor off the pin's row towards the centroid; at equal height it goes down.
        const float dy = cell.Y < cy ? shiftY : -shiftY;
        const float x = cell.X + shift;
        if (!lookupLimit || std::fabs(x - reference) > *lookupLimit)
            continue;
        // The second anchor mirrors the first about the centroid: with cx = 200, x = 140 puts it
        // at 260. The side of the reference decides which of the two takes the cell.
        if (x < reference) {
            r.FlatAnchor1XY[0] = x;
            r.FlatAnchorXY[0] = 2 * cx - x;
        } else {
            r.FlatAnchorXY[0] = x;
            r.FlatAnchor1XY[0] = 2 * cx - x;
        }
        r.FlatAnchor1XY[1] = r.FlatAnchorXY[1] = cell.Y + dy;
        moved = true;
        break;
    }
    if (moveTorsionAnchor)
        r.FlatAnchor2XY = {cx, cy};
    return moved;
}

void RecheckLayout(DesignState& s, const DesignTables& tables, bool moveTorsionAnchor, const MessageCatalogue& messages,
                   Prompts& prompts)
{
    PlaceAnchorPairByPinForces(s, tables, moveTorsionAnchor);
    // The checks run as pass 2 and the caller's pass is put back afterwards, so a recheck does not
    // advance the design.
    const int pass = s.Results.DesignPass;
    s.Results.DesignPass = 2;
    ComputeAnchorLoads(s, tables, messages, prompts);
    CheckAnchorSpacing(s, tables, false, messages, prompts);
    CheckPinGrid(s, tables);
    s.Results.DesignPass = pass;
}
