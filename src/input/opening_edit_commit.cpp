#include "input/opening_edit_commit.h"

#include "input/geometry_edits.h"
#include "input/entry/number_input.h"
#include "input/round_opening_polygons.h"
#include "model/length_units.h"
#include "model/position_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Which field of an opening an edit holds.
enum class OpeningValue { Y, X, Height, Length, Diameter };

struct OpeningField {
    enum KindCode { None, Rect, Round, Polygon };
    KindCode Kind = None;
    int Index = 0;  // opening number 1..10
    OpeningValue Value = OpeningValue::Y;
};

OpeningField FieldOf(int edit)
{
    if (edit >= kFirstRectOpeningEdit && edit <= 67) {
        const int k = edit - kFirstRectOpeningEdit;
        static constexpr OpeningValue values[] = {OpeningValue::Y, OpeningValue::X, OpeningValue::Height,
                                                  OpeningValue::Length};
        return {OpeningField::Rect, k / 4 + 1, values[k % 4]};
    }
    if (edit >= kFirstRoundOpeningEdit && edit <= 100) {
        const int k = edit - kFirstRoundOpeningEdit;
        static constexpr OpeningValue values[] = {OpeningValue::Y, OpeningValue::X, OpeningValue::Diameter};
        return {OpeningField::Round, k / 3 + 1, values[k % 3]};
    }
    if (edit >= kFirstPolyOpeningEdit && edit <= kLastGeometryEdit) {
        const int k = edit - kFirstPolyOpeningEdit;
        return {OpeningField::Polygon, k / 2 + 1, k % 2 == 0 ? OpeningValue::Y : OpeningValue::X};
    }
    return {};
}

// The marks of every kind are ordered x, y, then the sizes.
size_t MarkOf(OpeningValue v)
{
    switch (v) {
    case OpeningValue::X: return 0;
    case OpeningValue::Y: return 1;
    case OpeningValue::Height:
    case OpeningValue::Diameter: return 2;
    case OpeningValue::Length: return 3;
    }
    return 0;
}

float& MemberOf(RectOpening& o, OpeningValue v)
{
    switch (v) {
    case OpeningValue::X: return o.X;
    case OpeningValue::Height: return o.Height;
    case OpeningValue::Length: return o.Length;
    default: return o.Y;
    }
}

float& MemberOf(RoundOpening& o, OpeningValue v)
{
    switch (v) {
    case OpeningValue::X: return o.X;
    case OpeningValue::Diameter: return o.Diameter;
    default: return o.Y;
    }
}

float TypedValue(const UnitSettings& units, const ParsedNumber& typed, float old)
{
    return typed.valid ? FromDisplay(units, float(typed.value)) : old;
}

// The upper bound goes last: an opening larger than the panel ends flush
// with its top or right end.
float BoundRect(const RectOpening& o, OpeningValue value, float v, const PanelExtent& p)
{
    switch (value) {
    case OpeningValue::Y: v = std::max(v, p.Bottom); return v + o.Height > p.Top ? p.Top - o.Height : v;
    case OpeningValue::X: v = std::max(v, p.Left); return v + o.Length > p.Right ? p.Right - o.Length : v;
    case OpeningValue::Height:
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

struct PointExtremes {
    float HighY = 0, HighX = 0;
    float LowY = 0, LowX = 0;
    float MinX = 0, MaxX = 0;
};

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
    p.Right = in.VsOffsetRight < 0 ? sketch.TotalLength - in.VsOffsetRight : sketch.TotalLength;
    p.Bottom = std::min({0.0f, in.VsOffsetBottomLeft, sketch.EdgeSlopes[1] * sketch.TotalLength});
    p.Top = sketch.TsOutlineKeys[0] + in.VsOffsetBottomLeft;
    return p;
}

void FitRoundOpeningInPanel(RoundOpening& o, const LayerEdges& edges, int what)
{
    // A full circle is cut at the layer edges instead.
    if (o.FullCircle == 1)
        return;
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

EditCommit CommitOpeningEdit(PositionInput& in, const SketchGeometry& sketch, int edit, const ParsedNumber& typed)
{
    const OpeningField f = FieldOf(edit);
    EditCommit out;
    out.Stored = typed.valid;
    const auto i = size_t(f.Index);
    switch (f.Kind) {
    case OpeningField::None: return {};
    case OpeningField::Rect: {
        RectOpening& o = in.RectOpenings[i];
        if (typed.star)
            o.Marks[MarkOf(f.Value)] = 0.0f;
        float& member = MemberOf(o, f.Value);
        member = BoundRect(o, f.Value, TypedValue(in, typed, member), ComputePanelExtent(in, sketch));
        out.FocusToParking = f.Value == OpeningValue::Height;
        break;
    }
    case OpeningField::Round: {
        RoundOpening& o = in.RoundOpenings[i];
        if (typed.star)
            o.Marks[MarkOf(f.Value)] = 0.0f;
        float& member = MemberOf(o, f.Value);
        member = TypedValue(in, typed, member);
        const int what = f.Value == OpeningValue::Y ? 1 : f.Value == OpeningValue::X ? 2 : 3;
        FitRoundOpeningInPanel(o, GetLayerEdges(in, sketch), what);
        out.FocusToParking = f.Value == OpeningValue::Diameter;
        break;
    }
    case OpeningField::Polygon: {
        PolygonOpening& o = in.PolyOpenings[i];
        if (typed.star)
            o.Marks[MarkOf(f.Value)] = 0.0f;
        float& member = f.Value == OpeningValue::Y ? o.Y : o.X;
        member = TypedValue(in, typed, member);
        FitPolygonOpeningInPanel(o, GetLayerEdges(in, sketch), f.Value == OpeningValue::Y ? 1 : 2);
        out.FocusToParking = f.Value == OpeningValue::Y;
        break;
    }
    }
    return out;
}

EditCommit CommitOpeningEditText(PositionInput& input, const SketchGeometry& sketch, int edit, const QString& text,
                                 Prompts& prompts, const InputTexts& texts)
{
    return CommitOpeningEdit(input, sketch, edit, ParseEditInput(text, prompts, texts));
}
