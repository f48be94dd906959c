/*
 * Works out the additional pins for lightweight concrete and stores them twice: as rows per anchor
 * and as one flat list. ComputeOverlayPins builds the rows from the slots in use and the added
 * anchor without touching the state. PlaceOverlayPins writes those rows to the results and then
 * calls CollectExtraPins, which reads the stored rows back. The slot positions, group sizes,
 * length indices and pin counts must therefore be up to date before the rows are placed.
 */
#include "design/overlay_pins.h"

#include "model/design_state.h"
#include "model/design_tables.h"
#include "model/length_units.h"

#include <algorithm>

namespace {

constexpr int kAddedRow = 5;
// Five rows of at most four pins each fill this limit exactly.
constexpr int kMostExtraPins = 20;

bool Lightweight(const DesignState& s)
{
    return s.Input.LightweightConcrete == ConcreteKind::Lightweight;
}

float ZoneHalfLength(const DesignTables& tables, int index)
{
    // The clamp keeps the index inside the table: 0 reads entry 1 and 12 reads entry 10.
    return tables.BqWyLayoutTables.FlatAnchorEdgeDistanceAlong[size_t(std::clamp(index, 1, 10))];
}

std::array<float, 2> SlotPosition(const DesignState& s, int slot)
{
    const DesignResults& r = s.Results;
    switch (slot) {
    // Slot 1 holds WY1 in the WY-WY arrangement and the sleeve anchor otherwise, and the two
    // positions are stored separately.
    case 1: return s.Input.AnchorArrangement == ArrangementCode::WyWy ? r.FlatAnchor1XY : r.SleeveAnchorXY;
    case 2: return r.FlatAnchorXY;
    case 3: return r.FlatAnchor2XY;
    default: return r.FlatAnchor3XY;
    }
}

void Add(OverlayPinRows& rows, int row, float x, float y)
{
    // The count is raised first, so pins start at entry 1 and entry 0 stays unused. The arrays
    // have room for four pins per row, the most that SlotPins adds.
    const size_t n = size_t(++rows.Count[size_t(row)]);
    rows.X[size_t(row)][n] = x;
    rows.Y[size_t(row)][n] = y;
}

void SlotPins(const DesignState& s, const DesignTables& tables, int slot, OverlayPinRows& rows)
{
    const DesignResults& r = s.Results;
    const bool pair = r.AnchorGroupSize[size_t(slot)] == 2.0f;
    // Half the pair spacing to either side of the axis: a spacing of 30 gives offsets of -15 and
    // +15, a single anchor stays on the axis.
    const float o = pair ? s.Input.AnchorPairSpacing / 2 : 0.0f;
    // Slot 1 takes WY1's zone also beside the sleeve anchor.
    const float B = ZoneHalfLength(tables, r.FlatAnchorLengthIndex[size_t(slot - 1)]);
    // SlotPinCount counts from slot 1, whereas the length index above counts from 0.
    const bool farEnd = r.SlotPinCount[size_t(slot)] == 2;
    const auto [x, y] = SlotPosition(s, slot);
    if (AnchorAlongX(s, slot)) {
        // With B = 15 and a symbol size of 20 the reach is 25, so an anchor at x = 100 gets its
        // pins at 75 and, for the far end, 125.
        const float reach = B + s.View.AnchorSymbolSize[1] / 2;
        Add(rows, slot, x - reach, y - o);
        if (pair)
            Add(rows, slot, x - reach, y + o);
        if (farEnd)
            Add(rows, slot, x + reach, y - o);
        if (farEnd && pair)
            Add(rows, slot, x + reach, y + o);
    } else {
        const float reach = B + s.View.AnchorSymbolSize[0] / 2;
        // An upright anchor starts at its upper end, so the near pin lies at y + reach and the far
        // one at y - reach.
        Add(rows, slot, x - o, y + reach);
        if (pair)
            Add(rows, slot, x + o, y + reach);
        if (farEnd)
            Add(rows, slot, x - o, y - reach);
        if (farEnd && pair)
            Add(rows, slot, x + o, y - reach);
    }
}

// The flat anchor added by hand: one pin beyond its left end (turned) or
// its upper end, by the zone of its length class.
void AddedAnchorPin(const DesignState& s, const DesignTables& tables, OverlayPinRows& rows)
{
    const PositionInput& in = s.Input;
    const int lengthClass = FindFlatAnchorLengthIndex(in.AddedAnchorLength * 10);
    // The zone table is read two entries past the length class; ZoneHalfLength limits the result
    // to 1..10.
    const float B = ZoneHalfLength(tables, lengthClass + 2);
    const auto [x, y] = in.AddedAnchorXY;
    if (in.AddedAnchorAngle != 0)
        Add(rows, kAddedRow, x - B - s.View.AnchorSymbolSize[1] / 2, y);
    else
        Add(rows, kAddedRow, x, y + B + s.View.AnchorSymbolSize[0] / 2);
}

}  // namespace

bool SlotShowsSleeveFlatAnchor(const DesignState& s, int slot)
{
    const PositionInput& in = s.Input;
    if (in.AnchorSystem != AnchorSystemCode::BqWy)
        return false;
    const bool flatOnly = in.AnchorArrangement == ArrangementCode::WyWy;
    const bool pinTorsion = in.TorsionAnchorMode == 2;
    switch (slot) {
    case 1: return true;
    // With a pin as torsion anchor, slot 2 drops out in the Bq arrangement and slot 3 in the WY-WY
    // arrangement.
    case 2: return !(pinTorsion && in.AnchorArrangement == ArrangementCode::Bq);
    case 3: return flatOnly && !pinTorsion;
    case 4: return flatOnly && in.FourthAnchorActive == 1;
    default: return false;
    }
}

bool AnchorAlongX(const DesignState& s, int slot)
{
    const int turned = s.Input.SlotRotated[size_t(std::clamp(slot, 1, 4))];
    // The same flag works in opposite ways: SlotRotated = 1 lays slot 2 along x but stands slot 3
    // upright.
    return slot <= 2 ? turned == 1 : turned != 1;
}

OverlayPinRows ComputeOverlayPins(const DesignState& s, const DesignTables& tables)
{
    OverlayPinRows rows;
    // The empty rows have counts of 0, so placing them also clears the pins of an earlier run.
    if (!Lightweight(s))
        return rows;
    for (int slot = 1; slot <= 4; ++slot) {
        if (SlotShowsSleeveFlatAnchor(s, slot) && s.Input.SlotHidden[size_t(slot)] != 1)
            SlotPins(s, tables, slot, rows);
    }
    if (s.Input.AddedAnchorActive == 1 && s.Input.AddedAnchorKind == 0)
        AddedAnchorPin(s, tables, rows);
    return rows;
}

void PlaceOverlayPins(DesignState& s, const DesignTables& tables)
{
    const OverlayPinRows rows = ComputeOverlayPins(s, tables);
    DesignResults& r = s.Results;
    for (size_t row = 1; row <= 5; ++row) {
        r.SlotOverlayCount[row] = rows.Count[row];
        // All four entries are copied, not just the counted ones, so no old position stays behind
        // a smaller count.
        for (size_t k = 1; k <= 4; ++k) {
            r.OverlayPinX[row][k] = rows.X[row][k];
            r.OverlayPinY[row][k] = rows.Y[row][k];
        }
    }
    CollectExtraPins(s);
}

void CollectExtraPins(DesignState& s)
{
    DesignResults& r = s.Results;
    r.ExtraPinCount = 0;
    if (!Lightweight(s))
        return;
    for (size_t row = 1; row <= 5; ++row) {
        // The count comes from the stored results rather than from fresh rows, so it is limited to
        // the entries a row can hold before it is used as an index.
        const int n = std::clamp(r.SlotOverlayCount[row], 0, 4);
        for (size_t k = 1; k <= size_t(n) && r.ExtraPinCount < kMostExtraPins; ++k) {
            ++r.ExtraPinCount;
            r.ExtraPinX[size_t(r.ExtraPinCount)] = r.OverlayPinX[row][k];
            r.ExtraPinY[size_t(r.ExtraPinCount)] = r.OverlayPinY[row][k];
        }
    }
}
