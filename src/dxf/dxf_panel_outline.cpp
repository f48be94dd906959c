/*
 * Turns the prepared panel geometry into LINE segments: the facing layer first, then the
 * load-bearing layer and last the strengthenings. The helpers walk point lists whose indices start
 * at 1, and where a list carries flags, -1 suppresses a segment. Coordinates stay in the
 * position's unit until DxfPoint converts them, so a shift has to be added before that call.
 * Nothing is kept between calls, and the order of the loops is the order in which the lines reach
 * the writer.
 */
#include "dxf/dxf_panel_outline.h"

#include "dxf/dxf_units.h"
#include "dxf/dxf_writer.h"
#include "model/design_state.h"

namespace {

// A segment flagged -1 lies on the layer edge and belongs to the outline.
void RectOpeningLines(DxfWriter& w, const UnitSettings& u, int colour, const RectOpeningOutline& o)
{
    // Point 6 joins back to point 1. The flag of point i governs the segment that starts there, so
    // Flags[6] = -1 drops the closing segment.
    for (int i = 1; i <= 6; ++i) {
        if (o.Flags[i] == -1)
            continue;
        const int j = i == 6 ? 1 : i + 1;
        w.Line(colour, DxfPoint(u, o.X[i], o.Y[i]), DxfPoint(u, o.X[j], o.Y[j]));
    }
}

void RoundOpeningLines(DxfWriter& w, const UnitSettings& u, int colour, const RoundOpeningPolygon& p)
{
    for (int i = 1; i <= 38; ++i) {
        const int j = i == 38 ? 1 : i + 1;
        w.Line(colour, DxfPoint(u, p.X[i], p.Y[i]), DxfPoint(u, p.X[j], p.Y[j]));
    }
}

// Open where the pen flag of a point is -1: the outline closes only where
// its point list returns to the first point.
void Outline(DxfWriter& w, const UnitSettings& u, int colour, const OutlinePolygon& p, float dx, float dy)
{
    for (int i = 1; i < p.Count; ++i) {
        // Here the flag sits at the segment's end point, not its start: PenFlag[3] = -1 leaves out
        // the line from 2 to 3. Fewer than two points draw nothing.
        if (p.PenFlag[i + 1] == -1.0f)
            continue;
        w.Line(colour, DxfPoint(u, p.X[i] + dx, p.Y[i] + dy), DxfPoint(u, p.X[i + 1] + dx, p.Y[i + 1] + dy));
    }
}

}  // namespace

void WriteDxfPanelOutline(DxfWriter& w, const DesignState& state)
{
    const auto& in = state.Input;
    const auto& d = state.Derived;
    using namespace dxf_colour;

    for (int k = 1; k <= in.RectOpeningCount; ++k)
        RectOpeningLines(w, in, Magenta, d.RectOpeningCuts[k].VsOutline);
    for (int k = 1; k <= in.RoundOpeningCount; ++k)
        if (d.RoundOpeningCuts[k].InVs == 1)
            RoundOpeningLines(w, in, Magenta, d.RoundOpeningCuts[k].VsPolygon);
    // Polygonal openings are drawn in the facing layer only.
    for (int k = 1; k <= in.PolyOpeningCount; ++k) {
        if (d.PolyOpeningCuts[k].InVs != 1)
            continue;
        const PolygonOpening& p = in.PolyOpenings[k];
        const int n = p.VertexCount;
        for (int j = 1; j <= n; ++j) {
            const int next = j == n ? 1 : j + 1;
            // Vertices are relative to the opening's own position: p.X = 100 and VertexX = 20 give
            // x = 120 before conversion.
            w.Line(Magenta, DxfPoint(in, p.X + p.VertexX[j], p.Y + p.VertexY[j]),
                   DxfPoint(in, p.X + p.VertexX[next], p.Y + p.VertexY[next]));
        }
    }
    Outline(w, in, Magenta, d.LayerOutlines.Vs, 0, 0);
    // The offsets shift this outline to its place against the facing layer; the red openings below
    // are written at their stored coordinates.
    Outline(w, in, Red, d.LayerOutlines.Ts, in.VsOffsetLeft, in.VsOffsetBottomLeft);
    for (int k = 1; k <= in.RectOpeningCount; ++k)
        RectOpeningLines(w, in, Red, d.RectOpeningCuts[k].TsOutline);
    for (int k = 1; k <= in.RoundOpeningCount; ++k)
        if (d.RoundOpeningCuts[k].InTs == 1)
            RoundOpeningLines(w, in, Red, d.RoundOpeningCuts[k].TsPolygon);
    for (int k = 1; k <= d.StrengtheningCount; ++k) {
        const StrengtheningQuad& q = d.Strengthenings[k];
        for (int j = 1; j <= 4; ++j) {
            if (q.EdgeMark[j] == -1.0f)
                continue;
            const int next = j == 4 ? 1 : j + 1;
            w.Line(Yellow, DxfPoint(in, q.X[j], q.Y[j]), DxfPoint(in, q.X[next], q.Y[next]));
        }
    }
}
