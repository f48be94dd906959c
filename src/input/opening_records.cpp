/*
 * Maintains the fixed-size opening lists, whose entries are counted from 1. The removal functions
 * share Compact, which relies on the layer flags in the cut records and therefore has to run after
 * classification. It closes the gaps but leaves old contents behind the new count, and the
 * ClearUnused functions then switch off the marks and dimension flags there. Counts pass through
 * Clamped before they bound a loop, so a negative or oversized count cannot index outside the
 * lists.
 */
#include "input/opening_records.h"

#include <algorithm>

namespace {

int Clamped(int count)
{
    return std::clamp(count, 0, kMaxOpeningsPerKind);
}

// Moves the openings that lie in at least one layer to the front, in their
// order. The entered record and its cut move together, so the derived
// polygons, clipped outlines and the full-circle flag stay with their
// opening.
template <typename Opening, typename Cut, typename Marks>
int Compact(std::array<Opening, kOpeningSlots>& list, std::array<Cut, kOpeningSlots>& cuts, int& count,
            std::array<Marks, kOpeningSlots>& marks, std::vector<int>* droppedNumbers)
{
    const int n = Clamped(count);
    int kept = 0;
    // Copying forwards is safe because the target slot never lies beyond the source. If opening 2
    // of 4 is in no layer, 3 moves to 2 and 4 to 3, the count becomes 3 and the number 2 is
    // reported. Reported numbers are appended to whatever the vector already holds.
    for (int i = 1; i <= n; ++i) {
        if (cuts[size_t(i)].InVs == 0 && cuts[size_t(i)].InTs == 0) {
            if (droppedNumbers)
                droppedNumbers->push_back(i);
            continue;
        }
        ++kept;
        if (kept != i) {
            list[size_t(kept)] = list[size_t(i)];
            cuts[size_t(kept)] = cuts[size_t(i)];
        }
    }
    const int dropped = n - kept;
    // With nothing dropped, neither the count nor the marks are touched.
    if (dropped == 0)
        return 0;
    count = kept;
    // The marks did not move with their openings, so they are rebuilt from each record's flag;
    // anything but exactly 1 gives 0.
    for (int i = 1; i <= kept; ++i)
        marks[size_t(i)].fill(list[size_t(i)].ShowDims == 1.0f ? 1.0f : 0.0f);
    return dropped;
}

template <typename Opening, typename Marks>
void ClearUnused(std::array<Opening, kOpeningSlots>& list, std::array<Marks, kOpeningSlots>& marks, int count)
{
    // Starts one past the used entries, so the last slot is cleared even when the list is full.
    // Dimensions and other fields of the unused records stay as they are.
    for (int i = Clamped(count) + 1; i < kOpeningSlots; ++i) {
        marks[size_t(i)].fill(0);
        list[size_t(i)].ShowDims = 0;
    }
}

}  // namespace

bool HasValidVertexCount(const PolygonOpening& opening)
{
    return opening.VertexCount >= kMinPolygonVertices && opening.VertexCount <= kMaxPolygonVertices;
}

bool SetPolygonOpeningVertices(OpeningInput& openings, int i, std::span<const Point2F> vertices)
{
    const int n = int(vertices.size());
    // All checks come before the first write, so a refusal changes nothing. The index is checked
    // against the capacity, not against the current count, which this function does not update.
    if (i < 1 || i > kMaxOpeningsPerKind || n < kMinPolygonVertices || n > kMaxPolygonVertices)
        return false;
    PolygonOpening& o = openings.PolyOpenings[size_t(i)];
    // Zeroing first keeps vertices of a longer previous polygon from remaining behind a shorter
    // new one.
    o.VertexX.fill(0);
    o.VertexY.fill(0);
    for (int k = 1; k <= n; ++k) {
        o.VertexX[size_t(k)] = vertices[size_t(k - 1)].x;
        o.VertexY[size_t(k)] = vertices[size_t(k - 1)].y;
    }
    o.VertexCount = n;
    return true;
}

int RemoveRectOpeningsInNoLayer(OpeningInput& in, OpeningGeometry& g, ScreenLayout& screen, std::vector<int>* dropped)
{
    return Compact(in.RectOpenings, g.RectOpeningCuts, in.RectOpeningCount, screen.RectOpeningMarks, dropped);
}

int RemoveRoundOpeningsInNoLayer(OpeningInput& in, OpeningGeometry& g, ScreenLayout& screen, std::vector<int>* dropped)
{
    return Compact(in.RoundOpenings, g.RoundOpeningCuts, in.RoundOpeningCount, screen.RoundOpeningMarks, dropped);
}

int RemovePolygonOpeningsInNoLayer(OpeningInput& in, OpeningGeometry& g, ScreenLayout& screen,
                                   std::vector<int>* dropped)
{
    return Compact(in.PolyOpenings, g.PolyOpeningCuts, in.PolyOpeningCount, screen.PolyOpeningMarks, dropped);
}

void ClearUnusedRectOpeningSlots(OpeningInput& in, ScreenLayout& screen)
{
    ClearUnused(in.RectOpenings, screen.RectOpeningMarks, in.RectOpeningCount);
}

void ClearUnusedRoundOpeningSlots(OpeningInput& in, ScreenLayout& screen)
{
    ClearUnused(in.RoundOpenings, screen.RoundOpeningMarks, in.RoundOpeningCount);
}

void ClearUnusedPolygonOpeningSlots(OpeningInput& in, ScreenLayout& screen)
{
    ClearUnused(in.PolyOpenings, screen.PolyOpeningMarks, in.PolyOpeningCount);
}

// Gives callers a loop bound without correcting the stored count.
int UsedRectOpenings(const OpeningInput& in)
{
    return Clamped(in.RectOpeningCount);
}

int UsedRoundOpenings(const OpeningInput& in)
{
    return Clamped(in.RoundOpeningCount);
}

int UsedPolygonOpenings(const OpeningInput& in)
{
    return Clamped(in.PolyOpeningCount);
}
