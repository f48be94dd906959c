// The hand-entered panel on the report drawing: strengthenings and outlines
// of both layers, the openings with the rim round those of the
// load-bearing layer, and the HJ anchors the geometry pass placed.

#include "model/design_state.h"
#include "report/drawing/report_drawing.h"
#include "report/drawing/report_drawing_layers.h"

#include <algorithm>
#include <functional>

namespace {

// Edges are matched to this marker by exact equality, so a value merely close to it still draws
// the edge.
constexpr float kOnEdge = float(kOnLayerEdge);

// Draws in panel coordinates and leaves the choice of layer origin to the transform. It keeps
// references only, so the drawing must outlive it.
class PanelPen {
public:
    explicit PanelPen(ReportDrawing& drawing) : d_(drawing), t_(drawing.Transform) {}

    void Facing(float x1, float y1, float x2, float y2, const QColor& colour, Qt::PenStyle style)
    {
        d_.Line(t_.Facing(x1, y1), t_.Facing(x2, y2), colour, style);
    }
    void Bearing(float x1, float y1, float x2, float y2, const QColor& colour)
    {
        d_.Line(t_.Bearing(x1, y1), t_.Bearing(x2, y2), colour);
    }

private:
    ReportDrawing& d_;
    const ReportDrawTransform& t_;
};

// Keeps a stored count inside its array. A negative count becomes 0, so the loops that start at 1
// do not run at all.
int Bounded(int count, int most)
{
    return std::clamp(count, 0, most);
}

void DrawStrengthenings(ReportDrawing& drawing, PanelPen& pen)
{
    const DerivedData& g = drawing.State().Derived;
    const QColor colour = drawing.LayerColour(drawing.State().View.VsColour);
    // Slots count from 1, so the highest index reached is kMaxStrengthenings itself.
    for (int t = 1; t <= Bounded(g.StrengtheningCount, kMaxStrengthenings); ++t) {
        const StrengtheningQuad& q = g.Strengthenings[size_t(t)];
        for (size_t c = 1; c <= 4; ++c) {
            // Mark c belongs to the side from corner c to the next one, and side 4 leads back to
            // corner 1.
            const size_t next = c == 4 ? 1 : c + 1;
            if (q.EdgeMark[c] != kOnEdge)
                pen.Facing(q.X[c], q.Y[c], q.X[next], q.Y[next], colour, Qt::DotLine);
        }
    }
}

// Pen flag -1 lifts the pen before a point; the list closes itself.
template <typename Draw>
void WalkOutline(const OutlinePolygon& outline, Draw draw)
{
    // Point k carries the flag of the segment that ends at it, so the walk starts at 2. A count of
    // 5 gives at most the four segments 1-2 to 4-5; a count of 0 or 1 draws nothing.
    for (int k = 2; k <= Bounded(outline.Count, kMaxOutlinePoints); ++k) {
        const auto i = size_t(k);
        if (outline.PenFlag[i] != kOnEdge)
            draw(outline.X[i - 1], outline.Y[i - 1], outline.X[i], outline.Y[i]);
    }
}

// Unlike in WalkOutline, flag j belongs to the edge that starts at point j, and edge 6 closes the
// ring to point 1.
void DrawRectOpeningEdges(const RectOpeningOutline& o, const std::function<void(float, float, float, float)>& draw)
{
    for (size_t j = 1; j <= 6; ++j) {
        const size_t next = j == 6 ? 1 : j + 1;
        if (o.Flags[j] != kOnLayerEdge)
            draw(o.X[j], o.Y[j], o.X[next], o.Y[next]);
    }
}

// An `opening` of 0 takes the anchors of every opening of the kind; any other number takes that
// opening's alone.
void DrawHjAnchors(ReportDrawing& drawing, PanelPen& pen, HjOpeningKind kind, int opening)
{
    const QColor colour = drawing.LayerColour(drawing.State().View.OpeningColourVs);
    for (const HjAnchorSymbol& s : drawing.State().Derived.HjAnchors) {
        if (s.Kind != kind || (opening != 0 && s.Opening != opening))
            continue;
        const auto& x = s.CornerX;
        const auto& y = s.CornerY;
        // Two paths leave the anchor point, one over corner 1 and one over corners 4 and 3, and
        // meet at corner 2.
        if (kind == HjOpeningKind::Round) {
            // A closed rectangle drawn from the anchor point on the circle.
            pen.Facing(s.X, s.Y, x[1], y[1], colour, Qt::DotLine);
            pen.Facing(x[1], y[1], x[2], y[2], colour, Qt::DotLine);
            pen.Facing(s.X, s.Y, x[4], y[4], colour, Qt::DotLine);
            pen.Facing(x[4], y[4], x[3], y[3], colour, Qt::DotLine);
            pen.Facing(x[3], y[3], x[2], y[2], colour, Qt::DotLine);
        } else {
            // A bracket open towards the opening.
            pen.Facing(x[1], y[1], x[2], y[2], colour, Qt::DotLine);
            pen.Facing(x[2], y[2], x[3], y[3], colour, Qt::DotLine);
            pen.Facing(x[4], y[4], x[3], y[3], colour, Qt::DotLine);
        }
    }
}

}  // namespace

// Edge 1 is pushed left, 2 and 3 up, 4 right, 5 and 6 down. Each edge is drawn by itself, and one
// on the layer edge or without extent in the tested direction is left out.
void DrawReportRectOpeningRim(ReportDrawing& drawing, const RectOpeningOutline& o)
{
    const PositionInput& in = drawing.State().Input;
    const QColor colour = drawing.LayerColour(drawing.State().View.OpeningColourVs);
    const float f = in.BottomDetailF;
    const bool below = in.BottomDetailOn == 1.0f;
    const auto& x = o.X;
    const auto& y = o.Y;
    const auto set = [&](size_t k) { return o.Flags[k] != kOnLayerEdge; };
    const auto line = [&](float x1, float y1, float x2, float y2) {
        drawing.Line(drawing.Transform.Facing(x1, y1), drawing.Transform.Facing(x2, y2), colour, Qt::DotLine);
    };
    // How far a rim line runs past a corner to meet its neighbour; 0 when the neighbouring edge
    // lies on the layer edge and has no rim line to meet.
    const float c = set(1) ? -f : 0;
    const float d = set(4) ? f : 0;
    const float b = set(3) ? f : 0;
    if (set(1) && y[2] != y[1]) {
        // Without a rim below, a short stroke joins the foot of the left line back to the
        // opening's corner.
        if (set(6) && !below)
            line(x[1], y[1], x[1] - f, y[1]);
        // With a rim below, the left line starts f lower, where the bottom line runs.
        const float a = set(6) && below ? -f : 0;
        line(x[1] - f, y[1] + a, x[2] - f, y[2] + b);
    }
    if (set(2) && x[3] != x[2])
        line(x[2], y[2] + f, x[3], y[3] + f);
    // With f = 5, edges 1 and 4 set, and x from 10 to 110, the line runs from 5 to 115, 5 above
    // the edge.
    if (set(3) && x[4] != x[3])
        line(x[3] + c, y[3] + f, x[4] + d, y[4] + f);
    if (set(4) && y[4] != y[5]) {
        if (set(6) && !below)
            line(x[5], y[5], x[5] + f, y[5]);
        const float e = set(5) && below ? -f : 0;
        line(x[4] + f, y[4] + b, x[5] + f, y[5] + e);
    }
    if (set(5) && x[5] != x[6] && below)
        line(x[5] + d, y[5] - f, x[6] + c, y[6] - f);
    if (set(6) && x[6] != x[1] && below)
        line(x[6], y[6] - f, x[1] + c, y[1] - f);
}

// Calls are made in stacking order, so a later line covers an earlier one where they coincide.
// Each kind of opening has its facing-layer cuts drawn before those of the load-bearing layer,
// except polygons, which get a single outline.
void DrawReportParametricPanel(ReportDrawing& drawing)
{
    const DesignState& state = drawing.State();
    const PositionInput& in = state.Input;
    const DerivedData& g = state.Derived;
    const ViewState& view = state.View;
    PanelPen pen(drawing);
    const bool hj = in.HjAnchorState[0] == 1;
    const QColor vsColour = drawing.LayerColour(view.VsColour);
    const QColor tsColour = drawing.LayerColour(view.TsColour);
    const QColor openingVs = drawing.LayerColour(view.OpeningColourVs);
    const QColor openingTs = drawing.LayerColour(view.OpeningColourTs);

    DrawStrengthenings(drawing, pen);
    WalkOutline(g.LayerOutlines.Vs,
                [&](float x1, float y1, float x2, float y2) { pen.Facing(x1, y1, x2, y2, vsColour, Qt::SolidLine); });
    // Has to stay between the two outlines, so that the load-bearing outline lies over the chains.
    DrawReportPanelChainLayers(drawing);
    WalkOutline(g.LayerOutlines.Ts,
                [&](float x1, float y1, float x2, float y2) { pen.Bearing(x1, y1, x2, y2, tsColour); });

    const int rectCount = Bounded(in.RectOpeningCount, kMaxOpeningsPerKind);
    for (int i = 1; i <= rectCount; ++i) {
        const RectOpeningCut& cut = g.RectOpeningCuts[size_t(i)];
        if (cut.InVs != 1)
            continue;
        // Dotted marks an opening that cuts the facing layer only.
        const Qt::PenStyle style = cut.InTs == 0 ? Qt::DotLine : Qt::SolidLine;
        DrawRectOpeningEdges(cut.VsOutline, [&](float x1, float y1, float x2, float y2) {
            pen.Facing(x1, y1, x2, y2, openingVs, style);
        });
    }
    // BottomDetailE only switches the rim on here; its width comes from BottomDetailF.
    if (in.BottomDetailE != 0) {
        for (int i = 1; i <= rectCount; ++i)
            if (g.RectOpeningCuts[size_t(i)].InTs == 1)
                DrawReportRectOpeningRim(drawing, g.RectOpeningCuts[size_t(i)].VsOutline);
    }
    if (rectCount > 0 && hj)
        DrawHjAnchors(drawing, pen, HjOpeningKind::Rectangular, 0);
    for (int i = 1; i <= rectCount; ++i) {
        const RectOpeningCut& cut = g.RectOpeningCuts[size_t(i)];
        if (cut.InTs != 1)
            continue;
        // The load-bearing cut also goes through the facing transform, so its coordinates count
        // from the facing layer's origin.
        DrawRectOpeningEdges(cut.TsOutline, [&](float x1, float y1, float x2, float y2) {
            pen.Facing(x1, y1, x2, y2, openingTs, Qt::SolidLine);
        });
    }

    const int roundCount = Bounded(in.RoundOpeningCount, kMaxOpeningsPerKind);
    // The ring has no edge marks, so all its segments are drawn, the last one back to point 1.
    const auto drawRound = [&](const RoundOpeningPolygon& p, const QColor& colour, Qt::PenStyle style) {
        for (size_t k = 1; k <= size_t(kRoundPolygonPoints); ++k) {
            const size_t next = k == size_t(kRoundPolygonPoints) ? 1 : k + 1;
            pen.Facing(p.X[k], p.Y[k], p.X[next], p.Y[next], colour, style);
        }
    };
    for (int i = 1; i <= roundCount; ++i) {
        const RoundOpeningCut& cut = g.RoundOpeningCuts[size_t(i)];
        if (cut.InVs != 1)
            continue;
        drawRound(cut.VsPolygon, openingVs, cut.InTs == 0 ? Qt::DotLine : Qt::SolidLine);
        // Round openings carry their own Hj switch besides the general one, so the anchors are
        // drawn per opening and not in one call with 0.
        if (hj && in.RoundOpenings[size_t(i)].Hj == 1)
            DrawHjAnchors(drawing, pen, HjOpeningKind::Round, i);
    }
    // A separate loop, so that these rings lie over the facing rings and anchors of all round
    // openings.
    for (int i = 1; i <= roundCount; ++i)
        if (g.RoundOpeningCuts[size_t(i)].InTs == 1)
            drawRound(g.RoundOpeningCuts[size_t(i)].TsPolygon, openingTs, Qt::SolidLine);

    const int polyCount = Bounded(in.PolyOpeningCount, kMaxOpeningsPerKind);
    for (int i = 1; i <= polyCount; ++i) {
        const PolygonOpening& p = in.PolyOpenings[size_t(i)];
        const PolygonOpeningCut& cut = g.PolyOpeningCuts[size_t(i)];
        // The vertices come from the input, not from a cut per layer, so one outline stands for
        // both layers and its colour and style tell which are cut.
        const bool facingOnly = cut.InVs == 1 && cut.InTs == 0;
        const QColor colour = facingOnly ? openingVs : openingTs;
        const Qt::PenStyle style = facingOnly ? Qt::DotLine : Qt::SolidLine;
        const int n = Bounded(p.VertexCount, kMaxPolygonVertices);
        for (int k = 1; k <= n; ++k) {
            const auto a = size_t(k);
            const auto b = size_t(k == n ? 1 : k + 1);
            // Vertices are offsets from the opening's own point: X = 100 with VertexX = 20 draws
            // at 120.
            pen.Facing(p.X + p.VertexX[a], p.Y + p.VertexY[a], p.X + p.VertexX[b], p.Y + p.VertexY[b], colour, style);
        }
    }
    if (polyCount > 0 && hj)
        DrawHjAnchors(drawing, pen, HjOpeningKind::Polygonal, 0);

    DrawReportAnchorAndPinLayers(drawing);
}
