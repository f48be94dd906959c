#include "input/opening_records.h"

#include "frame/design_state.h"

#include <algorithm>

namespace {

int Clamped(int count)
{
    return std::clamp(count, 0, kMaxOpeningsPerKind);
}

// Moves the openings that lie in at least one layer to the front, in their
// order. The whole record moves, so the derived polygons, clipped outlines
// and the full-circle flag stay with their opening.
template <typename Opening, typename SetMarks>
int Compact(std::array<Opening, kOpeningSlots>& list, int& count, SetMarks setMarks)
{
    const int n = Clamped(count);
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        Opening& o = list[size_t(i)];
        if (o.InVs == 0 && o.InTs == 0)
            continue;
        ++kept;
        if (kept != i)
            list[size_t(kept)] = o;
    }
    const int dropped = n - kept;
    if (dropped == 0)
        return 0;
    count = kept;
    for (int i = 1; i <= kept; ++i) {
        Opening& o = list[size_t(i)];
        setMarks(o, o.ShowDims == 1.0f ? 1.0f : 0.0f);
    }
    return dropped;
}

template <typename Opening>
void ClearUnused(std::array<Opening, kOpeningSlots>& list, int count)
{
    for (int i = Clamped(count) + 1; i < kOpeningSlots; ++i) {
        list[size_t(i)].Marks.fill(0);
        list[size_t(i)].ShowDims = 0;
    }
}

}  // namespace

void ResetOpenings(DesignState& s)
{
    s.RectOpeningCount = 0;
    s.RoundOpeningCount = 0;
    s.PolyOpeningCount = 0;
    s.OpeningTableKind = 0;
    s.EdgeOpeningCounts.fill(0);
    s.RectDimsOn = 1;
    s.RoundDimsOn = 1;
    s.PolyDimsOn = 1;

    s.RectOpenings.fill(RectOpening{});
    s.RoundOpenings.fill(RoundOpening{});
    s.PolyOpenings.fill(PolygonOpening{});
    // Slot 0 is the template of a new opening.
    s.RoundOpenings[0].Diameter = 100;
    s.RoundOpenings[0].StartAngle = 0;
    s.RoundOpenings[0].EndAngle = 360;
    s.PolyOpenings[0].X = 100;
    s.PolyOpenings[0].Y = 100;

    s.StrengtheningCount = 0;
    s.Strengthenings.fill(StrengtheningQuad{});
    s.RingQuads.clear();
    s.LayerOutlines = LayerOutlines{};
    s.EdgeLengthSums.fill(0);
}

bool HasValidVertexCount(const PolygonOpening& opening)
{
    return opening.VertexCount >= kMinPolygonVertices && opening.VertexCount <= kMaxPolygonVertices;
}

bool SetPolygonOpeningVertices(DesignState& s, int i, std::span<const PolygonVertex> vertices)
{
    const int n = int(vertices.size());
    if (i < 1 || i > kMaxOpeningsPerKind || n < kMinPolygonVertices || n > kMaxPolygonVertices)
        return false;
    PolygonOpening& o = s.PolyOpenings[size_t(i)];
    o.VertexX.fill(0);
    o.VertexY.fill(0);
    for (int k = 1; k <= n; ++k) {
        o.VertexX[size_t(k)] = vertices[size_t(k - 1)].X;
        o.VertexY[size_t(k)] = vertices[size_t(k - 1)].Y;
    }
    o.VertexCount = n;
    return true;
}

int RemoveRectOpeningsInNoLayer(DesignState& s)
{
    return Compact(s.RectOpenings, s.RectOpeningCount, [](RectOpening& o, float m) { o.Marks.fill(m); });
}

int RemoveRoundOpeningsInNoLayer(DesignState& s)
{
    return Compact(s.RoundOpenings, s.RoundOpeningCount, [](RoundOpening& o, float m) { o.Marks.fill(m); });
}

int RemovePolygonOpeningsInNoLayer(DesignState& s)
{
    return Compact(s.PolyOpenings, s.PolyOpeningCount, [](PolygonOpening& o, float m) { o.Marks.fill(m); });
}

void ClearUnusedRectOpeningSlots(DesignState& s)
{
    ClearUnused(s.RectOpenings, s.RectOpeningCount);
}

void ClearUnusedRoundOpeningSlots(DesignState& s)
{
    ClearUnused(s.RoundOpenings, s.RoundOpeningCount);
}

void ClearUnusedPolygonOpeningSlots(DesignState& s)
{
    ClearUnused(s.PolyOpenings, s.PolyOpeningCount);
}

int UsedRectOpenings(const DesignState& s)
{
    return Clamped(s.RectOpeningCount);
}

int UsedRoundOpenings(const DesignState& s)
{
    return Clamped(s.RoundOpeningCount);
}

int UsedPolygonOpenings(const DesignState& s)
{
    return Clamped(s.PolyOpeningCount);
}
