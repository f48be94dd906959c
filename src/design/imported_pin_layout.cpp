/*
 * Plans a pin grid over the bounding box of an imported element's intersection contour, then bends
 * it to the real shape. LayOutImportedPins validates the settings and the current element, then
 * builds an ImportedLayout whose Run plans the grid, spreads the positions and passes them through
 * four steps: fitting, edge clearance, edge marking and openings. The steps communicate through
 * the grid's position and State tables, which live in the design results, so each sees what the
 * one before left. Contours are in absolute coordinates, grid positions relative to the part's
 * MinX and MinY. MarkImportedEdgePins repeats the marking alone.
 */
#include "design/imported_pin_layout.h"

#include "design/pin_grid_settings.h"
#include "geometry/polygon.h"
#include "geometry/segment_intersection.h"
#include "model/design_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Start value of the least-distance searches. It survives when nothing is crossed and is then
// compared with B, so it has to stay larger than B.
constexpr float kNoCrossing = 1000.0f;
// Reach of the rays in MarkEdgePins. A contour edge farther away than this is not found and so
// neither marks the pin nor raises the overhang flag.
constexpr float kEdgeRay = 500.0f;

// Directions of the neighbour tests: left, right, below, above.
enum Direction { kLeft, kRight, kBelow, kAbove };
// Both step tables are indexed by Direction. Rows count upwards with y, so the neighbour below (3,
// 2) is (2, 2).
constexpr std::array<int, 4> kRowStep{0, 0, -1, 1};
constexpr std::array<int, 4> kColumnStep{-1, 1, 0, 0};

float Distance(Point2F a, Point2F b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Where the segment a-b crosses the closed polygon's edges, in edge order.
std::vector<Point2F> Crossings(Point2F a, Point2F b, const std::vector<Point2F>& polygon)
{
    std::vector<Point2F> out;
    const size_t n = polygon.size();
    // The modulo closes the polygon: with 4 points, edge 3 runs from point 3 back to point 0.
    // Fewer than two points give no crossings.
    for (size_t e = 0; n >= 2 && e < n; ++e) {
        const SegmentCrossing c =
            IntersectSegments(SegmentTouchMode::IgnoreEndTouch, a, b, polygon[e], polygon[(e + 1) % n]);
        if (c.Kind == SegmentCrossingKind::Inside)
            out.push_back(c.Point);
    }
    return out;
}

std::vector<Point2D> AsDouble(const std::vector<Point2F>& polygon)
{
    std::vector<Point2D> out;
    out.reserve(polygon.size());
    for (const Point2F& p : polygon)
        out.push_back({p.x, p.y});
    return out;
}

// Holds references into the design state and to the model's part and region, so it writes straight
// into the state and must not outlive either. The contours are copied and stay fixed while the
// pins move.
class ImportedLayout : private PinGridSettings {
public:
    ImportedLayout(DesignState& s, const ImportPart& part, const ImportIntersection& region)
        : PinGridSettings(s.Input), in_(s.Input), out_(s.Results), grid_(s.Results.Pins), part_(part), region_(region),
          outline_(region.Points), outlineD_(AsDouble(region.Points))
    {
        // Each opening is stored twice under the same index, as float for the crossings and as
        // double for the inside test. AvoidOpenings finds an index in one list and uses it in the
        // other, so both must grow together.
        for (const std::vector<Point2F>& o : region.Openings) {
            openings_.push_back(o);
            openingsD_.push_back(AsDouble(o));
        }
        // This is the part's own outline, not the intersection outline that the pins are fitted
        // to. Only the edge marking measures against it.
        std::vector<Point2F> contour;
        for (const ImportContourPoint& p : part.Contour)
            contour.push_back({p.X, p.Y});
        contour_ = contour;
    }

    bool Run();
    void RemarkEdgePins() { MarkEdgePins(); }
    // Means something only after Run, since the flag starts as true.
    bool Settled() const { return settled_; }

private:
    bool InGrid(int row, int column) const { return row >= 1 && row <= Rows() && column >= 1 && column <= Columns(); }
    // A cell outside the grid reads as 0, so the neighbour tests may step over the border without
    // a range check of their own.
    int StateAt(int row, int column) const
    {
        return InGrid(row, column) ? grid_.State[size_t(row)][size_t(column)] : 0;
    }

    // Absolute position of a grid point.
    Point2F Absolute(Point2F relative) const { return {part_.MinX + relative.x, part_.MinY + relative.y}; }
    Point2F Relative(Point2F absolute) const { return {absolute.x - part_.MinX, absolute.y - part_.MinY}; }
    Point2F At(int row, int column) const
    {
        return {grid_.X[size_t(row)][size_t(column)], grid_.Y[size_t(row)][size_t(column)]};
    }
    void MoveTo(int row, int column, Point2F relative)
    {
        grid_.X[size_t(row)][size_t(column)] = relative.x;
        grid_.Y[size_t(row)][size_t(column)] = relative.y;
    }
    bool InOutline(Point2F absolute) const { return IsPointInPolygon(outlineD_, {absolute.x, absolute.y}); }

    void FitToOutline(const PinTable<float>& firstX, const PinTable<float>& firstY);
    void KeepClearOfEdges();
    void MarkEdgePins();
    void AvoidOpenings();

    PositionInput& in_;
    DesignResults& out_;
    PinGrid& grid_;
    const ImportPart& part_;
    const ImportIntersection& region_;
    std::vector<Point2F> outline_;
    std::vector<Point2D> outlineD_;
    std::vector<std::vector<Point2F>> openings_;
    std::vector<std::vector<Point2D>> openingsD_;
    std::vector<Point2F> contour_;
    bool settled_ = true;
};

// Decides which grid points get a pin. A point inside the outline gets one where it stands. A
// point outside is pulled back to B inside the edge if the neighbour below or above is inside and
// far enough from that edge. Other points keep the state Run cleared them to.
void ImportedLayout::FitToOutline(const PinTable<float>& firstX, const PinTable<float>& firstY)
{
    for (int i = 1; i <= Rows(); ++i) {
        for (int k = 1; k <= Columns(); ++k) {
            const Point2F here = Absolute(At(i, k));
            if (InOutline(here)) {
                grid_.State[size_t(i)][size_t(k)] = kOnePin;
                continue;
            }
            // A neighbour inside: where the way to it leaves the outline.
            std::array<std::optional<Point2F>, 4> crossing;
            std::array<float, 4> neighbourDistance{};
            for (int d = 0; d < 4; ++d) {
                const int r = i + kRowStep[size_t(d)];
                const int c = k + kColumnStep[size_t(d)];
                if (!InGrid(r, c))
                    continue;
                // Neighbours are read from the untouched copy, because the row below may already
                // have been moved in this pass. The result therefore does not depend on the order
                // of the visits.
                const Point2F neighbour = Absolute({firstX[size_t(r)][size_t(c)], firstY[size_t(r)][size_t(c)]});
                if (!InOutline(neighbour))
                    continue;
                for (const Point2F& p : Crossings(neighbour, here, outline_)) {
                    crossing[size_t(d)] = p;
                    neighbourDistance[size_t(d)] = Distance(neighbour, p);
                }
            }
            // With V = 12 and B = 5, a neighbour at y = 100 and an edge at y = 130 are 30 apart,
            // more than 24, so the pin goes to y = 125. The gap to the neighbour thus stays above
            // 2 V - B.
            if (crossing[kBelow] && neighbourDistance[kBelow] > 2 * V()) {
                MoveTo(i, k, Relative({crossing[kBelow]->x, crossing[kBelow]->y - B()}));
                grid_.State[size_t(i)][size_t(k)] = kOnePin;
            }
            // The mirrored case, with B added instead of subtracted. It runs second, so where both
            // sides qualify the place next to the upper edge is the one that stays.
            if (crossing[kAbove] && neighbourDistance[kAbove] > 2 * V()) {
                MoveTo(i, k, Relative({crossing[kAbove]->x, crossing[kAbove]->y + B()}));
                grid_.State[size_t(i)][size_t(k)] = kOnePin;
            }
        }
    }
}

// Probes B far in four directions from each pin and pushes it back to B from an edge it finds. The
// position is read anew for each direction, so a later push starts from the result of the earlier
// one.
void ImportedLayout::KeepClearOfEdges()
{
    const float b = B();
    const std::array<Point2F, 4> away{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};  // down, up, left, right
    for (int i = 1; i <= Rows(); ++i) {
        for (int k = 1; k <= Columns(); ++k) {
            for (const Point2F& dir : away) {
                // Tested inside the direction loop because an earlier direction may have dropped
                // the pin, which ends its remaining probes.
                if (grid_.State[size_t(i)][size_t(k)] != kOnePin)
                    break;
                Point2F pin = Absolute(At(i, k));
                float nearest = kNoCrossing;
                std::optional<Point2F> edge;
                for (const Point2F& p : Crossings(pin, {pin.x + dir.x * b, pin.y + dir.y * b}, outline_)) {
                    const float d = Distance(pin, p);
                    if (d < nearest) {
                        nearest = d;
                        edge = p;
                    }
                }
                if (!edge || nearest >= b)
                    continue;
                // B from the edge, away from it; no room on the other side
                // within B means no room for a pin at all.
                pin = {edge->x - dir.x * b, edge->y - dir.y * b};
                // With B = 5, a pin at y = 103 above an edge at y = 100 moves to y = 105. If the
                // upward probe then meets an edge at y = 108, only 3 remain and the pin is
                // dropped.
                MoveTo(i, k, Relative(pin));
                float opposite = kNoCrossing;
                for (const Point2F& p : Crossings(pin, {pin.x - dir.x * b, pin.y - dir.y * b}, outline_))
                    opposite = std::min(opposite, Distance(pin, p));
                if (opposite < b)
                    grid_.State[size_t(i)][size_t(k)] = kNoPin;
            }
        }
    }
}

// Turns a single pin into a double one where it has no neighbour on a side and the part's contour
// on that side is too far away. It relies on the states of the earlier steps, as a dropped pin
// makes its neighbours outer pins.
void ImportedLayout::MarkEdgePins()
{
    // The order must match Direction, since the same index picks the neighbour and the ray. The
    // list in KeepClearOfEdges has another order and is not indexed that way.
    const std::array<Point2F, 4> rays{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};  // left, right, below, above
    for (int i = 1; i <= Rows(); ++i) {
        for (int k = 1; k <= Columns(); ++k) {
            int& state = grid_.State[size_t(i)][size_t(k)];
            if (state != kOnePin)
                continue;
            const Point2F pin = Absolute(At(i, k));
            for (int d = 0; d < 4; ++d) {
                if (StateAt(i + kRowStep[size_t(d)], k + kColumnStep[size_t(d)]) != kNoPin)
                    continue;
                const Point2F end{pin.x + rays[size_t(d)].x * kEdgeRay, pin.y + rays[size_t(d)].y * kEdgeRay};
                for (const Point2F& p : Crossings(pin, end, contour_)) {
                    const float dist = Distance(pin, p);
                    // The flag is only raised here, never cleared. The limits are independent: at
                    // a distance of 45, a pin limit of 40 doubles the pin while an overhang limit
                    // of 60 leaves the flag alone.
                    if (dist > in_.MaxFacingOverhang)
                        out_.FacingOverhangExceeded = 1;
                    // The remaining sides are still measured after the pin has become double,
                    // because they can still raise the overhang flag.
                    if (dist > in_.PinEdgeDistanceLimit)
                        state = kTwoPins;
                }
            }
        }
    }
}

// Moves pins that lie in an opening to a place beside it, or drops them. It runs after the edge
// marking, so a pin moved here keeps its single or double state.
void ImportedLayout::AvoidOpenings()
{
    if (openings_.empty())
        return;
    for (int i = 1; i <= Rows(); ++i) {
        for (int k = 1; k <= Columns(); ++k) {
            const Point2F here = Absolute(At(i, k));
            // The first opening that contains the point decides; reaching the end of the list
            // means the point is in none.
            size_t o = 0;
            while (o < openingsD_.size() && !IsPointInPolygon(openingsD_[o], {here.x, here.y}))
                ++o;
            if (o == openingsD_.size())
                continue;
            // A side of the opening towards an active neighbour far enough
            // away takes the pin, B outside the opening; the side nearest
            // to the pin wins.
            std::optional<Point2F> best;
            float bestDistance = 0;
            for (int d = 0; d < 4; ++d) {
                const int r = i + kRowStep[size_t(d)];
                const int c = k + kColumnStep[size_t(d)];
                // Neighbours are read live here, unlike in FitToOutline, so cells visited earlier
                // count with their new place and state.
                if (StateAt(r, c) <= 0)
                    continue;
                const Point2F neighbour = Absolute(At(r, c));
                std::optional<Point2F> crossing;
                for (const Point2F& p : Crossings(neighbour, here, openings_[o]))
                    crossing = p;
                if (!crossing)
                    continue;
                const bool across = d == kLeft || d == kRight;
                // The room needed is 2 H sideways and 2 V up or down. Written as a negation, the
                // test also rejects a distance that is not a number.
                if (!(Distance(neighbour, *crossing) > 2 * (across ? H() : V())))
                    continue;
                const float b = B();
                // With H = 20, B = 5 and the pin at x = 170, a left neighbour at 100 and an edge
                // at 150 give 50 > 40 and candidate 145, 20 from the pin. A right neighbour at 240
                // and an edge at 185 give candidate 190, only 15 away, which wins.
                const Point2F candidate = d == kLeft    ? Point2F{crossing->x - b, crossing->y}
                                          : d == kRight ? Point2F{crossing->x + b, crossing->y}
                                          : d == kBelow ? Point2F{crossing->x, crossing->y - b}
                                                        : Point2F{crossing->x, crossing->y + b};
                const float distance = Distance(here, *crossing);
                // The strict comparison lets the earlier direction win on equal distances: left,
                // right, below, above.
                if (!best || distance < bestDistance) {
                    best = candidate;
                    bestDistance = distance;
                }
            }
            if (best)
                MoveTo(i, k, Relative(*best));
            else
                grid_.State[size_t(i)][size_t(k)] = kNoPin;
        }
    }
}

// Writes the plan into the input and results, lays out the raw positions and then adapts them.
// Returns whether the plan was limited.
bool ImportedLayout::Run()
{
    PinRegion region;
    region.Height = region_.MaxY - region_.MinY;
    region.Width = region_.MaxX - region_.MinX;
    // Offsets run from the part's corner to the region's: a part starting at x = 100 and a region
    // at 130 give 30.
    region.OffsetY = region_.MinY - part_.MinY;
    region.OffsetX = region_.MinX - part_.MinX;
    // Has to be read before the new plan overwrites the stored spacing further down.
    region.PreviousSpacing = grid_.PinSpacing;
    const PinGridPlan plan = PlanPinGrid(in_, in_.ConcreteCover, region);

    // The new grid size must be stored before the loops below, which run over Rows() and
    // Columns().
    in_.PinEdgeDistance = {plan.EdgeV, plan.EdgeH};
    in_.PinGridSize = {plan.Rows, plan.Columns};
    grid_.PinSpacing = {plan.SpacingY, plan.SpacingX};
    grid_.PinSpacingMax = plan.SpacingMax;
    grid_.PinRowGaps = plan.RowGaps;
    grid_.PinColumnGaps = plan.ColumnGaps;
    // Plans a second time with the new spacing as the previous one. An equal plan means that
    // repeating the layout would not change the grid.
    region.PreviousSpacing = grid_.PinSpacing;
    settled_ = SamePinGridPlan(PlanPinGrid(in_, in_.ConcreteCover, region), plan);
    // The whole tables are cleared, as an earlier, larger grid would otherwise leave pins beyond
    // the new last row or column.
    grid_.X = {};
    grid_.Y = {};
    grid_.State = {};
    grid_.StiffnessSteps = {};

    // A region that starts before the part's corner counts as offset 0: with H = 20, an offset of
    // 30 starts at 50 and one of -5 at 20.
    const float x0 = std::max(0.0f, region.OffsetX) + H();
    const float y0 = std::max(0.0f, region.OffsetY) + V();
    for (int i = 1; i <= Rows(); ++i) {
        for (int k = 1; k <= Columns(); ++k) {
            // Gap k - 1 lies between columns k - 1 and k, so gaps count from 1 like the columns.
            // From 50, a first gap of 60 puts column 2 at 110.
            grid_.X[size_t(i)][size_t(k)] =
                k == 1 ? x0 : grid_.X[size_t(i)][size_t(k - 1)] + plan.ColumnGaps[size_t(k - 1)];
            grid_.Y[size_t(i)][size_t(k)] =
                i == 1 ? y0 : grid_.Y[size_t(i - 1)][size_t(k)] + plan.RowGaps[size_t(i - 1)];
        }
    }
    const PinTable<float> firstX = grid_.X;
    const PinTable<float> firstY = grid_.Y;

    const float ovh = in_.MaxFacingOverhang;
    // Compares the strips between the two boxes on all four sides. This assigns the flag, so it
    // has to come before MarkEdgePins, which may raise it.
    out_.FacingOverhangExceeded = (region.OffsetX > ovh || part_.MaxX - region_.MaxX > ovh || region.OffsetY > ovh ||
                                   part_.MaxY - region_.MaxY > ovh)
                                      ? 1
                                      : 0;
    FitToOutline(firstX, firstY);
    KeepClearOfEdges();
    MarkEdgePins();
    AvoidOpenings();
    return plan.Limited;
}

}  // namespace

// Leaves the state as it is when the current index has no part or no intersection. The overhang
// flag is not reset first, so an earlier 1 stays.
void MarkImportedEdgePins(DesignState& state)
{
    const ImportModel& model = state.Derived.Import;
    const int e = state.View.CadImportState[1];
    if (e < 0 || e >= int(model.Parts.size()) || e >= int(model.Intersections.size()))
        return;
    ImportedLayout(state, model.Parts[size_t(e)], model.Intersections[size_t(e)]).RemarkEdgePins();
}

PinLayoutOutcome LayOutImportedPins(DesignState& state)
{
    PinLayoutOutcome outcome;
    // Refused settings return before anything is written, so the previous layout stays whole.
    if (!PinSpacingSettingsValid(state.Input)) {
        outcome.Refused = true;
        return outcome;
    }
    const ImportModel& model = state.Derived.Import;
    const int e = state.View.CadImportState[1];
    state.Results.Singles = SinglePins{};
    state.Results.FacingOverhangExceeded = 0;
    // Fewer than three points enclose no area. The pin states are then cleared and the default
    // outcome is returned, while stored positions and spacing stay.
    if (e < 0 || e >= int(model.Parts.size()) || e >= int(model.Intersections.size()) ||
        model.Intersections[size_t(e)].Points.size() < 3) {
        state.Results.Pins.State = {};
        return outcome;
    }
    ImportedLayout layout(state, model.Parts[size_t(e)], model.Intersections[size_t(e)]);
    outcome.Limited = layout.Run();
    outcome.Settled = layout.Settled();
    state.Results.PinGridLimited = outcome.Limited ? 1 : 0;
    return outcome;
}
