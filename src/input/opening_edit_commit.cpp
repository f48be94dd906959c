/*
 * Stores a number entered for an opening in the position input and pulls the opening back inside
 * its bounds. The field table row decides which record, value and rule apply. The number is
 * written first, then the routine for rectangles, arcs or polygons corrects the record, and a
 * difference between the two is reported as a move. Rectangles are held in the box around both
 * layers, arcs and polygons at the facing layer's edges. These bounds come from the sketch
 * geometry, which must be current before a commit.
 */
#include "input/opening_edit_commit.h"

#include "input/entry/number_input.h"
#include "input/geometry_edits.h"
#include "input/round_opening_polygons.h"
#include "input/sketch_field_table.h"
#include "model/length_units.h"
#include "model/position_input.h"
#include "model/view_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The marks of every kind are ordered x, y, then the sizes.
size_t MarkOf(OpeningValue v)
{
    switch (v) {
    case OpeningValue::X: return 0;
    case OpeningValue::Y: return 1;
    case OpeningValue::Height:
    case OpeningValue::Diameter: return 2;
    case OpeningValue::Length: return 3;
    case OpeningValue::None: break;
    }
    // A row without an opening value lands on 0, which is also the mark of x. HideOpeningField
    // leaves panel rows alone by their group, not by this result.
    return 0;
}

// The typed number in cm with the field's sign rule, or the old value when
// nothing usable was typed.
float TypedValue(const UnitSettings& units, const ParsedNumber& typed, SignRule sign, float old)
{
    if (!typed.valid)
        return old;
    // The sign is dropped after the conversion, so a result of -20 is stored as 20 unless the
    // field keeps signs. The old value returned above does not pass through this rule.
    const float v = FromDisplay(units, float(typed.value));
    return sign == SignRule::AsTyped ? v : std::fabs(v);
}

// The upper bound goes last: an opening larger than the panel ends flush
// with its top or right end.
float BoundRect(const RectOpening& o, OpeningValue value, float v, const PanelExtent& p)
{
    switch (value) {
    // With a top of 300 and a height of 80, a y of 250 would end at 330, so it becomes 220.
    case OpeningValue::Y: v = std::max(v, p.Bottom); return v + o.Height > p.Top ? p.Top - o.Height : v;
    case OpeningValue::X: v = std::max(v, p.Left); return v + o.Length > p.Right ? p.Right - o.Length : v;
    case OpeningValue::Height:
        // A size gives way while the position stays: from y 250 under a top of 300, a height of 80
        // is cut to 50. An opening that starts above the top would get a negative size, hence the
        // floor of 0.
        if (o.Y + v > p.Top)
            v = p.Top - o.Y;
        return std::max(v, 0.0f);
    case OpeningValue::Length:
        if (o.X + v > p.Right)
            v = p.Right - o.X;
        return std::max(v, 0.0f);
    default: return v;
    }
}

// The highest and lowest points keep their x because the layer edges can slope and are looked up
// at that x.
struct PointExtremes {
    float HighY = 0, HighX = 0;
    float LowY = 0, LowX = 0;
    float MinX = 0, MaxX = 0;
};

// Points are numbered from 1. The first one seeds the extremes, so coordinates that are all
// negative come out right. Among equally high or low points the first gives the x. A count of 0
// returns zeros.
template <typename PointAt>
PointExtremes ExtremesOf(int count, PointAt at)
{
    PointExtremes e;
    for (int j = 1; j <= count; ++j) {
        const auto [x, y] = at(j);
        if (j == 1 || y > e.HighY) {
            e.HighY = y;
            e.HighX = x;
        }
        if (j == 1 || y < e.LowY) {
            e.LowY = y;
            e.LowX = x;
        }
        if (j == 1 || x < e.MinX)
            e.MinX = x;
        if (j == 1 || x > e.MaxX)
            e.MaxX = x;
    }
    return e;
}

// Traces into a local polygon, so the opening and its stored cut stay as they are while its reach
// is measured.
PointExtremes TracedExtremes(const RoundOpening& o)
{
    RoundOpeningPolygon p;
    TraceRoundOpening(o, p);
    return ExtremesOf(kRoundPolygonPoints, [&p](int j) { return std::pair{p.X[size_t(j)], p.Y[size_t(j)]}; });
}

}  // namespace

PanelExtent ComputePanelExtent(const PositionInput& in, const SketchGeometry& sketch)
{
    PanelExtent p;
    p.Left = std::min(0.0f, in.VsOffsetLeft);
    // A negative right offset widens the box: a TotalLength of 500 with an offset of -10 gives
    // 510.
    p.Right = in.VsOffsetRight < 0 ? sketch.TotalLength - in.VsOffsetRight : sketch.TotalLength;
    // The facing bottom is a straight line from 0 at the left to slope times length at the right,
    // so its lowest point is one of these ends. The remaining candidate is the load-bearing
    // bottom.
    p.Bottom = std::min({0.0f, in.VsOffsetBottomLeft, sketch.EdgeSlopes[1] * sketch.TotalLength});
    p.Top = sketch.TsOutlineKeys[0] + in.VsOffsetBottomLeft;
    return p;
}

void FitRoundOpeningInPanel(RoundOpening& o, const LayerEdges& edges, int what)
{
    // A full circle is cut at the layer edges instead.
    if (o.FullCircle == 1)
        return;
    // Entering y moves the centre, while entering the diameter keeps the centre and changes the
    // size. Under a top of 300, a centre typed at 280 with a diameter of 60 reaches 310 and goes
    // to 270. With the centre at 270, a diameter of 80 becomes 60.
    if (what == 1 || what == 3) {
        const PointExtremes e = TracedExtremes(o);
        const float top = FacingTopAt(edges, e.HighX);
        if (e.HighY > top) {
            if (what == 1)
                o.Y = top - o.Diameter / 2.0f;
            else
                o.Diameter = (top - o.Y) * 2.0f;
        }
        const float bottom = FacingBottomAt(edges, e.LowX);
        if (e.LowY < bottom) {
            if (what == 1)
                o.Y = bottom + o.Diameter / 2.0f;
            else
                o.Diameter = (o.Y - bottom) * 2.0f;
        }
    }
    if (what == 2 || what == 3) {
        // Traced again because the block above may have changed the diameter, and the earlier
        // extremes would then report an overhang that is gone.
        const PointExtremes e = TracedExtremes(o);
        if (e.MinX < 0) {
            if (what == 2)
                o.X = o.Diameter / 2.0f;
            else
                o.Diameter = o.X * 2.0f;
        }
        if (e.MaxX > edges.VsRight) {
            if (what == 2)
                o.X = edges.VsRight - o.Diameter / 2.0f;
            else
                o.Diameter = (edges.VsRight - o.X) * 2.0f;
        }
    }
}

void FitPolygonOpeningInPanel(PolygonOpening& o, const LayerEdges& edges, int what)
{
    const int m = std::clamp(o.VertexCount, 0, kMaxPolygonVertices);
    if (m == 0)
        return;
    // Offsets of the vertices from the reference point, which counts as offset 0.
    float minDx = 0, maxDx = 0, minDy = 0, maxDy = 0;
    for (int j = 1; j <= m; ++j) {
        minDx = std::min(minDx, o.VertexX[size_t(j)]);
        maxDx = std::max(maxDx, o.VertexX[size_t(j)]);
        minDy = std::min(minDy, o.VertexY[size_t(j)]);
        maxDy = std::max(maxDy, o.VertexY[size_t(j)]);
    }
    const PointExtremes e = ExtremesOf(m, [&o](int j) {
        return std::pair{o.X + o.VertexX[size_t(j)], o.Y + o.VertexY[size_t(j)]};
    });
    if (what == 1) {
        // Offsets up to 40 at y 280 reach 320, so under a top of 300 the reference y becomes 260.
        // Both limits are tested on the position before any move; if both are broken, the bottom
        // one decides.
        const float top = FacingTopAt(edges, e.HighX);
        if (e.HighY > top)
            o.Y = top - std::fabs(maxDy);
        const float bottom = FacingBottomAt(edges, e.LowX);
        if (e.LowY < bottom)
            o.Y = bottom + std::fabs(minDy);
    } else if (what == 2) {
        if (e.MinX < 0)
            o.X = std::fabs(minDx);
        if (e.MaxX > edges.VsRight)
            o.X = edges.VsRight - std::fabs(maxDx);
    }
}

EditCommit CommitOpeningEdit(PositionInput& in, const SketchGeometry& sketch, SketchField edit,
                             const ParsedNumber& typed)
{
    const SketchFieldRow* row = SketchFieldRowOf(edit);
    if (!row || row->Group == SketchFieldGroup::Panel)
        return {};
    EditCommit out;
    out.Stored = typed.valid;
    const auto i = size_t(row->Slot);
    const OpeningValue value = row->Value;
    // This refers to the record itself, so a correction that a fit makes through o shows up in
    // member afterwards.
    float& member = SketchFieldValue(in, *row);
    member = TypedValue(in, typed, row->Sign, member);
    // Kept for the comparison at the end. Without a usable number this is the old value, which is
    // still fitted, but then no move is reported.
    const float typedCm = member;
    switch (row->Group) {
    case SketchFieldGroup::Panel: return {};
    case SketchFieldGroup::RectOpening: {
        RectOpening& o = in.RectOpenings[i];
        if (row->Rule == EditRule::InsidePanel)
            member = BoundRect(o, value, member, ComputePanelExtent(in, sketch));
        break;
    }
    case SketchFieldGroup::RoundOpening: {
        RoundOpening& o = in.RoundOpenings[i];
        const int what = value == OpeningValue::Y ? 1 : value == OpeningValue::X ? 2 : 3;
        if (row->Rule == EditRule::InsideFacingLayer)
            FitRoundOpeningInPanel(o, GetLayerEdges(in, sketch), what);
        break;
    }
    case SketchFieldGroup::PolygonOpening: {
        PolygonOpening& o = in.PolyOpenings[i];
        if (row->Rule == EditRule::InsideFacingLayer)
            FitPolygonOpeningInPanel(o, GetLayerEdges(in, sketch), value == OpeningValue::Y ? 1 : 2);
        break;
    }
    }
    // Kept inside the panel without a word, a typed place would look taken.
    if (typed.valid && member != typedCm) {
        out.Moved = true;
        out.TypedCm = typedCm;
    }
    return out;
}

EditCommit CommitOpeningEditText(PositionInput& input, const SketchGeometry& sketch, SketchField edit,
                                 const QString& text, Prompts& prompts, const InputTexts& texts)
{
    return CommitOpeningEdit(input, sketch, edit, ParseEditInput(text, prompts, texts));
}

void HideOpeningField(ScreenLayout& screen, SketchField edit)
{
    const SketchFieldRow* row = SketchFieldRowOf(edit);
    if (!row)
        return;
    const auto i = size_t(row->Slot);
    const size_t mark = MarkOf(row->Value);
    switch (row->Group) {
    case SketchFieldGroup::Panel: break;
    case SketchFieldGroup::RectOpening: screen.RectOpeningMarks[i][mark] = 0.0f; break;
    case SketchFieldGroup::RoundOpening: screen.RoundOpeningMarks[i][mark] = 0.0f; break;
    case SketchFieldGroup::PolygonOpening: screen.PolyOpeningMarks[i][mark] = 0.0f; break;
    }
}
