/*
 * Reads four radii from the table of the chosen anchor system and draws them on the facing layer
 * as dash-dot polygons. Both drawing functions take their radii from AuxiliaryCircleRadii and
 * share DrawCircleSetAt; one centres the set on PinReferencePoint and returns that centre, the
 * other uses the centre kept in the view state. Nothing here writes the state, so the caller must
 * store the returned centre before a later call can find it.
 */
#include "view/auxiliary_circles.h"

#include "input/sketch_pens.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "view/pin_marks.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kWhite = 0xFFFFFF;
// Values are 0xBBGGRR, so 0xFF0000 is blue. Entry i belongs to radius i.
constexpr std::array<int, 4> kCircleColours{0x00FF00, 0xFF0000, 0xFF00FF, 0x0000FF};  // lime, blue, fuchsia, red

// The cells at the insulation classes c + 0..3, each capped at `last` and
// at the `count` classes the table holds.
template <typename CellAt>
std::array<float, 4> RadiiFrom(int insulationClass, int last, std::size_t count, CellAt cellAt)
{
    std::array<float, 4> radii{};
    // With class 3, `last` 5 and a count of 5 the indices are 3, 4, 4, 4. Repeated cells give
    // equal radii, so those circles coincide. `count` must be at least 1, or the upper bound of
    // the clamp falls below its lower one.
    for (int i = 0; i < 4; ++i)
        radii[size_t(i)] = cellAt(size_t(std::clamp(std::min(insulationClass + i, last), 0, int(count) - 1)));
    return radii;
}

bool Within(int index, std::size_t count)
{
    return index >= 0 && size_t(index) < count;
}

// A circle as the panel view draws it: 36 corners, 10 degrees apart.
void DrawCircle(SketchCanvas& canvas, const PanelTransform& t, float cx, float cy, float radius)
{
    constexpr double step = std::numbers::pi / 18;
    const QPoint first = t.Facing(cx + radius, cy);
    canvas.MoveTo(first);
    // Stops at corner 35; the last line reuses `first`, because a computed corner 36 could
    // truncate to a neighbouring pixel and leave the outline open.
    for (int n = 1; n < 36; ++n)
        canvas.LineTo(t.Facing(float(cx + radius * std::cos(n * step)), float(cy + radius * std::sin(n * step))));
    canvas.LineTo(first);
}

}  // namespace

std::array<float, 4> AuxiliaryCircleRadii(const DesignState& state, const DesignContext& context)
{
    const auto& in = state.Input;
    const auto& r = state.Results;
    const auto& tables = context.Tables;
    const int c = r.DesignClasses[0];
    // A type, sheet class or diameter outside its table has no circles.
    switch (in.AnchorSystem) {
    case AnchorSystemCode::Krt: {
        const auto& f = tables.KrtFTable;
        if (!Within(r.KrtType, f.size()))
            return {};
        const auto& row = f[size_t(r.KrtType)];
        return RadiiFrom(c, in.MaxInsulationKrt, row.size(), [&](size_t k) { return row[k]; });
    }
    case AnchorSystemCode::BqWy: {
        const auto& distances = tables.BqWyDistanceTable;
        if (!Within(r.DesignClasses[2], distances.size()))
            return {};
        const auto& row = distances[size_t(r.DesignClasses[2])];
        return RadiiFrom(c, in.MaxInsulationBqWy, row.size(), [&](size_t k) { return row[k]; });
    }
    case AnchorSystemCode::Dlx: {
        // [insulation][diameter]: the diameter picks a column.
        const auto& emax = tables.ForKind(in.LightweightConcrete).DlxEmaxTable;
        const int d = in.DlxDiameterIndex;
        // The column is checked against the first row only but used in whichever row the class
        // picks, so the rows must have equal width.
        if (!Within(d, emax[0].size()))
            return {};
        return RadiiFrom(c, in.MaxInsulationDlx, emax.size(), [&](size_t k) { return emax[k][size_t(d)]; });
    }
    }
    // An anchor system that matches no case gets zero radii, which DrawCircle collapses onto the
    // centre.
    return {};
}

namespace {

void DrawCircleSetAt(QPainter& painter, const std::array<float, 4>& radii, const std::array<float, 2>& centre,
                     const PanelTransform& transform)
{
    SketchCanvas canvas(painter);
    for (size_t i = 0; i < radii.size(); ++i) {
        canvas.SetPen(kCircleColours[i], 1, Qt::DashDotLine);
        DrawCircle(canvas, transform, centre[0], centre[1], radii[i]);
    }
}

}  // namespace

std::array<float, 2> DrawAuxiliaryCircles(QPainter& painter, const DesignState& state, const DesignContext& context,
                                          const PanelTransform& transform, bool wipePrevious)
{
    const std::array<float, 4> radii = AuxiliaryCircleRadii(state, context);
    if (wipePrevious) {
        const auto& previous = state.View.AuxCircleCentre;
        SketchCanvas canvas(painter);
        canvas.SetPen(kWhite, 1);
        for (float radius : radii)
            DrawCircle(canvas, transform, previous[0], previous[1], radius);
        // The white circles have to be out before the coloured ones, which go through a canvas of
        // their own on the same painter.
        canvas.Flush();
    }
    const Point2F reference = PinReferencePoint(state);
    const std::array<float, 2> centre{reference.x, reference.y};
    DrawCircleSetAt(painter, radii, centre, transform);
    return centre;
}

void DrawAuxiliaryCircleSet(QPainter& painter, const DesignState& state, const DesignContext& context,
                            const PanelTransform& transform)
{
    DrawCircleSetAt(painter, AuxiliaryCircleRadii(state, context), state.View.AuxCircleCentre, transform);
}
