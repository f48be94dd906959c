/*
 * Lays the pins of the facing layer out as a grid of rows and columns and adds single pins beside
 * openings. A plan is first worked out from the settings alone: a count, an edge distance and gaps
 * for each direction. PanelLayout then writes that plan back into the settings and results, places
 * the positions, corrects the bottom and top of each column and takes out the positions that fall
 * into openings. The later steps read the settings just written, so the order inside Run matters.
 * Because the settings are both input and output, a layout also reports whether planning again
 * would give the same plan, and LayOutPinsAgain repeats the work only when it would not.
 */
#include "design/pin_layout.h"

#include "geometry/polygon.h"

#include "base/prompts.h"
#include "design/imported_pin_layout.h"
#include "design/outline_edges.h"
#include "design/pin_grid_settings.h"
#include "input/hit_tests.h"
#include "input/opening_layers.h"
#include "input/opening_records.h"
#include "model/design_state.h"
#include "model/message_catalogue.h"
#include "texts/message_boxes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// 0.67 is about 1 / 1.5, so the rule treats a grid that is too dense along x much like one that is
// too dense along y.
constexpr float kAspectLow = 0.67f;
constexpr float kAspectHigh = 1.5f;
constexpr int kRasterTries = 7;

// A ratio rounded up to a whole number, at least 1 and at most `most`;
// `capped` tells that it was more.
int CountUp(float ratio, int most, bool& capped)
{
    // Written as a negated comparison so that a ratio that is not a number also gives 1 and never
    // reaches the integer conversion below.
    if (!(ratio > 1))
        return 1;
    if (ratio > float(most)) {
        capped = true;
        return most;
    }
    // A ratio of 3.2 gives 4 and exactly 3.0 stays 3. The cap was tested before, so rounding up
    // cannot pass `most`.
    const float whole = std::trunc(ratio);
    const int n = int(whole);
    return ratio != whole ? n + 1 : n;
}

// The plan of one direction. Free is the length between the near and far edge distances as first
// measured; it keeps that value even where a fallback later changes Edge.
struct AxisPlan {
    int Count = 1;
    float Spacing = 0;
    float Edge = 0;  // the near edge distance
    float Free = 0;
};

// Steps 2 to 5 for one direction: `extent` of the region, `offset` of the
// region above (right of) where the raster starts, `rasterOffset` of the
// raster, the near edge distance `edge`, the entered count and the
// previous spacing.
AxisPlan PlanAxis(const PinInput& p, float cover, float extent, float offset, float rasterOffset, float edge,
                  int entered, float previousSpacing, bool& limited)
{
    const float b = p.PinEdgeDistanceBounds[0];
    const float limit = p.PinMaxSpacingLimit;
    AxisPlan a;
    a.Edge = edge;
    // Both edge distances are the same unless the raster fixes the near one.
    float far = edge;
    if (p.PinGridSpacingMode == 2) {
        // The first raster line at least B inside the region's edge.
        const float e = offset > 0 ? offset : 0;
        // Example: cover 3, raster offset 0, raster spacing 10, e 0 and b 15 try 3, 13 and 23, and
        // 23 is taken. If none of the tries reaches e + b, the near edge keeps the entered
        // distance.
        for (int n = 0; n < kRasterTries; ++n) {
            const float r = cover + rasterOffset + float(n) * p.PinGridSpacing;
            if (r >= e + b) {
                a.Edge = r - e;
                break;
            }
        }
        // The raster decides only where the first line lies, so the far side needs just the bound
        // B.
        far = b;
    }
    a.Free = extent - a.Edge - far;
    // The previous spacing survives only when a count of 1 was entered, as a single line has no
    // gap to compute one from. All the other paths overwrite it.
    a.Spacing = previousSpacing;
    if (p.PinGridMode != 2) {
        // Free 250 with a limit of 100 gives a ratio of 2.5, so 3 gaps of 83.3 and 4 lines. The
        // cap is one less than the row limit because n counts gaps, not lines.
        const int n = CountUp(a.Free / limit, kMaxPinRows - 1, limited);
        a.Spacing = a.Free / float(n);
        a.Count = n + 1;
        // Too little room for the minimum spacing: two lines with the near one at B, or a single
        // line in the middle once Free is no more than half of B. With B 20, a Free of 12 keeps
        // two lines and a Free of 10 gives one.
        if (a.Free < p.PinMinSpacing) {
            a.Edge = b;
            a.Spacing = a.Free;
            a.Count = 2;
            if (a.Free <= b / 2) {
                a.Count = 1;
                a.Spacing = 0;
                a.Edge = extent / 2;
            }
        }
        return a;
    }
    a.Count = std::clamp(entered, 1, kMaxPinRows);
    if (a.Count > 1 && !(a.Free > 0)) {
        // No room between the edge distances: one row on the middle line,
        // as the automatic rule does, rather than gaps of zero or less.
        a.Count = 1;
        a.Spacing = 0;
        a.Edge = extent / 2;
    } else if (a.Count > 1) {
        a.Spacing = a.Free / float(a.Count - 1);
        // An entered count is a minimum: lines are added until the gap meets the limit. Free 300
        // with 2 lines and a limit of 120 goes 300, 150, 100 and ends at 4 lines. The row limit
        // ends the loop in the remaining cases.
        while (a.Spacing > limit) {
            if (a.Count == kMaxPinRows) {
                limited = true;
                break;
            }
            ++a.Count;
            a.Spacing = a.Free / float(a.Count - 1);
        }
    }
    return a;
}

}  // namespace

bool PinSpacingSettingsValid(const PinInput& p)
{
    // PlanAxis divides by the limit, and the negated test also refuses a value that is not a
    // number. The raster spacing is a divisor only in mode 2, so it is checked only there.
    if (!(p.PinMaxSpacingLimit > 0))
        return false;
    return p.PinGridSpacingMode != 2 || p.PinGridSpacing > 0;
}

// Splits `free` into count - 1 gaps that are whole multiples of the raster step. Gap g lies
// between lines g and g + 1, and gaps[0] stays unused. The return value is the spacing to report
// as the largest.
float DistributeRasterGaps(int count, float free, float spacing, float step, std::array<float, kMaxPinRows>& gaps)
{
    gaps.fill(0);
    float largest = spacing;
    if (count <= 1)
        return largest;
    const int n = count - 1;  // gaps 1..n
    // The average gap measured in raster steps.
    const float c = (free / float(n)) / step;
    if (c < 2) {
        gaps[1] = c >= 1 ? step : spacing;
        return largest;
    }
    const float whole = std::trunc(c);
    const float base = whole * step;
    const float fraction = c - whole;  // not a number for an infinite c
    // Rounding each gap down to whole steps loses `fraction` of a step per gap; this is how many
    // full steps that makes in total. The range test keeps a value that is not a number out of the
    // integer conversion, which would be undefined.
    const int extra = fraction >= 0 && fraction < 1 ? int(std::trunc(float(n) * fraction)) : 0;
    int front = 1;
    int back = n;
    // The longer gaps go alternately to the front and the back, so the short ones end up in the
    // middle. For 5 lines, free 230 and step 20, the average is 2.875 steps: base 40 and 3 extra
    // steps. Gaps 1, 4 and 2 become 60 and gap 3 stays 40. The sum of 220 never exceeds free.
    for (int e = 0; e < extra && front <= back; ++e) {
        if (e % 2 == 0)
            gaps[size_t(front++)] = base + step;
        else
            gaps[size_t(back--)] = base + step;
    }
    for (int g = front; g <= back; ++g)
        gaps[size_t(g)] = base;
    if (extra > 0)
        largest = base + step;
    return largest;
}

bool SamePinGridPlan(const PinGridPlan& a, const PinGridPlan& b)
{
    // Compares the bits rather than the values, so a value that is not a number equals itself and
    // does not make a plan look changed for ever. The price is that 0 and -0 count as different.
    const auto same = [](float x, float y) { return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y); };
    const auto sameAll = [&](const auto& x, const auto& y) { return std::equal(x.begin(), x.end(), y.begin(), same); };
    return a.Rows == b.Rows && a.Columns == b.Columns && same(a.SpacingY, b.SpacingY) && same(a.SpacingX, b.SpacingX) &&
           same(a.EdgeV, b.EdgeV) && same(a.EdgeH, b.EdgeH) && same(a.FreeHeight, b.FreeHeight) &&
           same(a.FreeLength, b.FreeLength) && sameAll(a.RowGaps, b.RowGaps) && sameAll(a.ColumnGaps, b.ColumnGaps) &&
           sameAll(a.SpacingMax, b.SpacingMax) && a.Limited == b.Limited;
}

PinGridPlan PlanPinGrid(const PinInput& p, float concreteCover, const PinRegion& region)
{
    PinGridPlan plan;
    // Mind the index order: edge distance, grid size and previous spacing hold the vertical
    // direction at 0, while the raster offset holds x at 0. Both calls share Limited, which is
    // only ever set, so a cap in either direction is kept.
    const AxisPlan rows = PlanAxis(p, concreteCover, region.Height, region.OffsetY, p.PinGridOffset[1],
                                   p.PinEdgeDistance[0], p.PinGridSize[0], region.PreviousSpacing[0], plan.Limited);
    const AxisPlan columns = PlanAxis(p, concreteCover, region.Width, region.OffsetX, p.PinGridOffset[0],
                                      p.PinEdgeDistance[1], p.PinGridSize[1], region.PreviousSpacing[1], plan.Limited);
    plan.Rows = rows.Count;
    plan.Columns = columns.Count;
    plan.SpacingY = rows.Spacing;
    plan.SpacingX = columns.Spacing;
    plan.EdgeV = rows.Edge;
    plan.EdgeH = columns.Edge;
    plan.FreeHeight = rows.Free;
    plan.FreeLength = columns.Free;

    // Keep the spacing ratio x / y between 0.67 and 1.5.
    if (plan.Rows > 1 && plan.Columns > 1 && p.PinGridAspectCheck == 1.0f && plan.SpacingX > 0 && plan.SpacingY > 0) {
        // Adds lines in the direction with the wider gap. With x 50, y 100 and a free height of
        // 200 the ratio is 0.5; a fourth row brings y to 66.7 and the ratio to 0.75. Each turn
        // adds a line or leaves the loop, so the line limits guarantee an end. Entered counts can
        // grow here too.
        for (;;) {
            const float ratio = plan.SpacingX / plan.SpacingY;
            if (ratio < kAspectLow) {
                if (plan.Rows == kMaxPinRows) {
                    plan.Limited = true;
                    break;
                }
                ++plan.Rows;
                plan.SpacingY = plan.FreeHeight / float(plan.Rows - 1);
            } else if (ratio > kAspectHigh) {
                if (plan.Columns == kMaxPinColumns) {
                    plan.Limited = true;
                    break;
                }
                ++plan.Columns;
                plan.SpacingX = plan.FreeLength / float(plan.Columns - 1);
            } else {
                break;
            }
        }
    }

    // Ordered x, y, unlike PinSpacing of the grid, which Run writes as y, x.
    plan.SpacingMax = {plan.SpacingX, plan.SpacingY};
    if (p.PinGridSpacingMode == 2) {
        plan.SpacingMax[0] =
            DistributeRasterGaps(plan.Columns, plan.FreeLength, plan.SpacingX, p.PinGridSpacing, plan.ColumnGaps);
        plan.SpacingMax[1] =
            DistributeRasterGaps(plan.Rows, plan.FreeHeight, plan.SpacingY, p.PinGridSpacing, plan.RowGaps);
    } else {
        // Without a raster the gaps are equal. Index 0 stays unused, as in DistributeRasterGaps,
        // because Fill reads gap k - 1 to reach line k.
        for (int g = 1; g < plan.Rows; ++g)
            plan.RowGaps[size_t(g)] = plan.SpacingY;
        for (int g = 1; g < plan.Columns; ++g)
            plan.ColumnGaps[size_t(g)] = plan.SpacingX;
    }
    return plan;
}

namespace {

// The state a layout works on: the grid of the results, the settings and
// the outline of the facing layer.
class PanelLayout : private PinGridSettings {
public:
    // The base class keeps a reference to the settings, so Rows, Columns, V and H return what Run
    // has written as soon as it is written. The two pin areas and the edges, by contrast, are
    // fixed here from the values at construction.
    explicit PanelLayout(DesignState& s)
        : PinGridSettings(s.Input), in_(s.Input), derived_(s.Derived), out_(s.Results), grid_(s.Results.Pins),
          c_(s.Derived.VsCorners), edges_(GetLayerEdges(s.Input, s.Derived)), gridArea_(c_, B(), B()),
          singleArea_(c_, 0, 0), rectCount_(UsedRectOpenings(in_)), roundCount_(UsedRoundOpenings(in_))
    {
        // The openings once, in the order that decides between overlapping
        // ones: a polygonal opening wins over a round one and that over a
        // rectangular one, and the higher number within a kind.
        const int polygons = UsedPolygonOpenings(in_);
        // The boxes hold pointers to elements of this vector, so it must not reallocate while
        // AddOutline fills it. Any further kind of outline has to be counted in this reserve.
        outlines_.reserve(size_t(polygons + roundCount_));
        for (int i = polygons; i >= 1; --i)
            AddOutline(PolygonOpeningOutline(in_.PolyOpenings[size_t(i)]), -(30 + i));
        for (int i = roundCount_; i >= 1; --i)
            AddOutline(RoundOpeningOutline(derived_.RoundOpeningCuts[size_t(i)]), -(20 + i));
        for (int i = rectCount_; i >= 1; --i) {
            const RectOpening& o = in_.RectOpenings[size_t(i)];
            // The box alone decides for a rectangle, hence the null outline. The code carries kind
            // and number together: rectangle 3 is -13, round opening 4 is -24, polygon 2 is -32.
            openings_.push_back({o.X, o.X + o.Length, o.Y, o.Y + o.Height, nullptr, -(10 + i)});
        }
    }

    void Run();
    void RemarkEdgePins() { MarkEdgePins(); }

    bool Limited() const { return limited_; }
    bool Settled() const { return settled_; }

private:
    // A position outside the grid reads as an empty position at 0.
    float XAt(int row, int column) const { return Inside(row, column) ? grid_.X[size_t(row)][size_t(column)] : 0.0f; }
    float YAt(int row, int column) const { return Inside(row, column) ? grid_.Y[size_t(row)][size_t(column)] : 0.0f; }
    int StateAt(int row, int column) const
    {
        return Inside(row, column) ? grid_.State[size_t(row)][size_t(column)] : 0;
    }
    static bool Inside(int row, int column)
    {
        return row >= 1 && row <= kMaxPinRows && column >= 1 && column <= kMaxPinColumns;
    }
    // Not range checked, unlike StateAt: callers pass only positions inside the grid.
    int& State(int row, int column) { return grid_.State[size_t(row)][size_t(column)]; }

    // The edge distance d of a pin: above the limit it gets an extra pin,
    // above the overhang the panel is flagged.
    void TestEdgeDistance(float d, int& state)
    {
        // Only ever raises the state and sets the flag, so a pin can be tested against several
        // edges in any order and the worst result stays. Run clears the flag at its start.
        if (d > in_.PinEdgeDistanceLimit)
            state = kTwoPins;
        if (d > in_.MaxFacingOverhang)
            out_.FacingOverhangExceeded = 1;
    }

    float BottomAt(float x) const { return FacingBottomAt(edges_, x); }
    float TopAt(float x) const { return FacingTopAt(edges_, x); }

    // The outline's own edges at x (the overlap of both layers).
    float OutlineTopAt(float x) const { return ::OutlineTopAt(derived_, x); }
    float OutlineBottomAt(float x) const { return ::OutlineBottomAt(derived_, x); }

    // The opening code of a point: -(10 + i), -(20 + i), -(30 + i), or 0.
    int OpeningAt(float x, float y) const;

    void Fill(const PinGridPlan& plan, float yMin);
    void MarkEdgePins();
    void FillBottom();
    void FillTop();
    void RemoveOpenings();
    void AddSinglePins();
    void AddBeside(int row, int column, float left, float right, float lower, float upper, float d, float dLower,
                   bool useLower, bool useUpper);
    void AddSingle(float x, float y);

    PositionInput& in_;
    const DerivedData& derived_;
    DesignResults& out_;
    PinGrid& grid_;
    const PanelCorners& c_;
    LayerEdges edges_;
    // Where grid pins (edge distance B) and single pins may stand.
    PinArea gridArea_;
    PinArea singleArea_;
    int rectCount_;
    int roundCount_;
    // An opening as a pin position meets it: its box (edges included),
    // which is the whole test of a rectangular opening; the outline of a
    // round or polygonal one, widened by the border tolerance, is tested
    // only inside its box. Most pin positions lie in no box.
    struct OpeningBox {
        double MinX, MaxX, MinY, MaxY;
        const std::vector<Point2D>* Outline;
        int Code;  // of OpeningAt
    };
    void AddOutline(std::vector<Point2D> points, int code)
    {
        const double t = kOnEdgeTolerance;
        // An outline without points keeps these inverted bounds, and its box then holds no
        // position.
        double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
        for (const Point2D& q : points) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        outlines_.push_back(std::move(points));
        openings_.push_back({minX - t, maxX + t, minY - t, maxY + t, &outlines_.back(), code});
    }
    std::vector<std::vector<Point2D>> outlines_;  // reserved: the boxes point into it
    std::vector<OpeningBox> openings_;
    bool limited_ = false;
    bool settled_ = true;
};

// The box test comes first because it is cheap and is the only test for a rectangle; the polygon
// test runs only for points inside the box.
int PanelLayout::OpeningAt(float x, float y) const
{
    // In the order of the list the first hit is the answer.
    for (const OpeningBox& b : openings_) {
        if (b.MinX <= x && x <= b.MaxX && b.MinY <= y && y <= b.MaxY &&
            (b.Outline == nullptr || IsPointInPolygon(*b.Outline, {x, y})))
            return b.Code;
    }
    return 0;
}

// Clears the whole grid and sets the positions in use, adding up the gaps from the first row and
// column. Empty positions get coordinates too, because FillBottom and FillTop may still turn them
// into pins.
void PanelLayout::Fill(const PinGridPlan& plan, float yMin)
{
    grid_.X = {};
    grid_.Y = {};
    grid_.State = {};
    grid_.StiffnessSteps = {};
    // A lowest corner below zero pulls the first row down by the same amount. With corner 0 at y
    // 0, V 15 and yMin -10 the row lies at 5, which is V above the lowest corner.
    const float firstY = c_.Y[0] + V() - (yMin < 0 ? std::fabs(yMin) : 0.0f);
    for (int j = 1; j <= Rows(); ++j) {
        for (int k = 1; k <= Columns(); ++k) {
            float& x = grid_.X[size_t(j)][size_t(k)];
            float& y = grid_.Y[size_t(j)][size_t(k)];
            x = k == 1 ? c_.X[0] + H() : grid_.X[size_t(j)][size_t(k - 1)] + plan.ColumnGaps[size_t(k - 1)];
            y = j == 1 ? firstY : grid_.Y[size_t(j - 1)][size_t(k)] + plan.RowGaps[size_t(j - 1)];
            State(j, k) = gridArea_.Contains(x, y) ? kOnePin : kNoPin;
        }
    }
}

// Tests the outermost pins against the four edges of the facing layer. It reads only the grid and
// the settings, so it can also run by itself on an existing grid.
void PanelLayout::MarkEdgePins()
{
    const int rows = Rows();
    const int columns = Columns();
    for (int k = 1; k <= columns; ++k) {
        // Bottom: the pin of row 1, or of row 2 when row 1 is empty.
        int j = StateAt(1, k) > 0 ? 1 : (rows >= 2 && StateAt(2, k) > 0 ? 2 : 0);
        if (j > 0)
            TestEdgeDistance(YAt(j, k) - BottomAt(XAt(j, k)), State(j, k));
        if (StateAt(rows, k) > 0)
            TestEdgeDistance(TopAt(XAt(rows, k)) - YAt(rows, k), State(rows, k));
    }
    for (int j = 1; j <= rows; ++j) {
        if (StateAt(j, 1) > 0) {
            // Each side is tested with two measures of the overhang, one from the corner points
            // and one from the entered offset; exceeding a limit in either is enough.
            TestEdgeDistance(c_.X[0] - derived_.PanelPointX[0] + H(), State(j, 1));
            TestEdgeDistance(in_.VsOffsetLeft + H(), State(j, 1));
        }
        if (StateAt(j, columns) > 0) {
            TestEdgeDistance(derived_.PanelPointX[4] - c_.X[4] + H(), State(j, columns));
            TestEdgeDistance(in_.VsOffsetRight + H(), State(j, columns));
        }
    }
}

// Handles columns whose row 1 fell outside the pin area, as under a sloping bottom edge. The
// lowest pin is searched upwards, and if the room below it is at least 2 V, the empty position
// just below is moved to V above the edge and becomes a pin. With V 10, the edge at 30 and a pin
// at 55, the new pin stands at 40. A column without pins stays empty.
void PanelLayout::FillBottom()
{
    if (Rows() < 2)
        return;
    for (int k = 1; k <= Columns(); ++k) {
        if (StateAt(1, k) != 0)
            continue;
        for (int m = 1; m < Rows(); ++m) {
            if (StateAt(m + 1, k) <= 0)
                continue;
            const float x = XAt(m + 1, k);
            int edgeRow = m + 1;
            if (YAt(m + 1, k) - BottomAt(x) >= 2 * V()) {
                grid_.Y[size_t(m)][size_t(k)] = BottomAt(XAt(m, k)) + V();
                // Set before the edge test, which may raise it to two pins.
                State(m, k) = kOnePin;
                edgeRow = m;
            }
            TestEdgeDistance(YAt(edgeRow, k) - BottomAt(XAt(edgeRow, k)), State(edgeRow, k));
            break;
        }
    }
}

// The counterpart of FillBottom for the top, with two differences: a gap of exactly 2 V gets no
// extra pin here, and the new pin is placed from the outline's own top while its edge distance is
// measured to the top of the facing layer.
void PanelLayout::FillTop()
{
    const int rows = Rows();
    for (int k = 1; k <= Columns(); ++k) {
        if (StateAt(rows, k) != 0)
            continue;
        const float x = XAt(rows, k);
        const float q = OutlineTopAt(x);
        for (int m = rows; m >= 2; --m) {
            if (StateAt(m - 1, k) <= 0)
                continue;
            if (q - YAt(m - 1, k) <= 2 * V()) {
                TestEdgeDistance(TopAt(XAt(m - 1, k)) - YAt(m - 1, k), State(m - 1, k));
            } else {
                grid_.Y[size_t(m)][size_t(k)] = q - V();
                const float d = TopAt(XAt(m, k)) - YAt(m, k);
                State(m, k) = d > in_.PinEdgeDistanceLimit ? kTwoPins : kOnePin;
                if (d > in_.MaxFacingOverhang)
                    out_.FacingOverhangExceeded = 1;
            }
            break;
        }
    }
}

// Replaces the state by the negative opening code, which tells AddSinglePins which opening took
// the pin. It must follow FillBottom and FillTop: they take any state other than 0 in the outer
// row as occupied and would pass over the column.
void PanelLayout::RemoveOpenings()
{
    for (int j = 1; j <= Rows(); ++j)
        for (int k = 1; k <= Columns(); ++k)
            if (StateAt(j, k) > 0)
                if (const int code = OpeningAt(XAt(j, k), YAt(j, k)))
                    State(j, k) = code;
}

void PanelLayout::AddSingle(float x, float y)
{
    SinglePins& s = out_.Singles;
    // Several grid positions of one row or column can fall into the same opening and propose the
    // same point. They compute it from the same numbers, so an exact comparison finds it.
    for (int n = 1; n <= s.SinglePinCount; ++n)
        if (s.X[size_t(n)] == x && s.Y[size_t(n)] == y)
            return;
    // When the list is full, further pins are dropped without a message.
    if (s.SinglePinCount >= kMaxSinglePins)
        return;
    const size_t n = size_t(++s.SinglePinCount);
    s.X[n] = x;
    s.Y[n] = y;
    s.State[n] = 1;
    s.StiffnessSteps[n] = 0;
}

// Single pins on the four sides of the opening a grid position fell into.
// `d` is the distance from the opening, `dLower` the one of the lower side;
// the lower and upper candidates of a round opening count only where its
// side lies far enough from the pin.
void PanelLayout::AddBeside(int j, int k, float left, float right, float lower, float upper, float d, float dLower,
                            bool useLower, bool useUpper)
{
    const float px = XAt(j, k);
    const float py = YAt(j, k);
    const int own = StateAt(j, k);
    // A candidate counts only if it lies in no opening, neighbouring ones included, and inside the
    // area for single pins.
    const auto counts = [&](float x, float y) { return OpeningAt(x, y) == 0 && singleArea_.Contains(x, y); };
    const float h = H();
    const float v = V();

    const float candLeft = left - d;
    // The first case needs a neighbouring column more than H away that is not in the same opening,
    // so of several positions inside it the outermost one supplies the pin. Otherwise, where the
    // strip left of the opening is at most H wide, the pin moves to half the distance d from the
    // opening.
    if (counts(candLeft, py)) {
        if (std::fabs(candLeft - XAt(j, k - 1)) > h && k > 1 && StateAt(j, k - 1) != own)
            AddSingle(candLeft, py);
        else if (candLeft >= 0 && candLeft + d <= h)
            AddSingle(left - d / 2, py);
    }
    const float candRight = right + d;
    if (counts(candRight, py)) {
        // The term d + X[3] - candRight is simply the width of the strip between the opening and
        // corner 3.
        if (std::fabs(candRight - XAt(j, k + 1)) > h && k < Columns() && StateAt(j, k + 1) != own)
            AddSingle(candRight, py);
        else if (candRight <= c_.X[3] && std::fabs(d + c_.X[3] - candRight) <= h)
            AddSingle(right + d / 2, py);
    }
    const float candLower = lower - dLower;
    if (useLower && counts(px, candLower)) {
        const float u = OutlineBottomAt(px);
        // Here dLower + candLower - u is the height of the strip below the opening. With dLower
        // 10, V 25, the side at 120 and the outline at 100, the strip is 20 high, so the pin goes
        // to 115 instead of 110.
        if (std::fabs(candLower - YAt(j - 1, k)) > v && std::fabs(dLower + candLower - u) > v &&
            StateAt(j - 1, k) != own)
            AddSingle(px, candLower);
        else if (std::fabs(dLower + candLower - u) <= v)
            AddSingle(px, lower - dLower / 2);
    }
    const float candUpper = upper + d;
    if (useUpper && counts(px, candUpper)) {
        const float u = OutlineTopAt(px);
        if (std::fabs(candUpper - YAt(j + 1, k)) > v && std::fabs(d + u - candUpper) > v && StateAt(j + 1, k) != own)
            AddSingle(px, candUpper);
        else if (std::fabs(d + u - candUpper) <= v)
            AddSingle(px, upper + d / 2);
    }
}

void PanelLayout::AddSinglePins()
{
    // Polygonal openings get no single pins: their codes match neither branch below, and the
    // positions simply become empty at the end of Run.
    if (rectCount_ == 0 && roundCount_ == 0)
        return;
    const float reveal = in_.BottomDetailE != 0 ? in_.BottomDetailF : 0.0f;
    const float d = B() + reveal;
    const float dLower = B() + (in_.BottomDetailOn == 1.0f ? reveal : 0.0f);
    for (int j = 1; j <= Rows(); ++j) {
        for (int k = 1; k <= Columns(); ++k) {
            const int code = StateAt(j, k);
            if (code <= -11 && code >= -20) {
                // Undoes the code of OpeningAt: -13 gives index 3.
                const RectOpeningOutline& o = derived_.RectOpeningCuts[size_t(-code - 10)].TsOutline;
                AddBeside(j, k, o.X[1], o.X[4], o.Y[6], o.Y[3], d, dLower, true, true);
            } else if (code <= -21 && code >= -30) {
                const RoundOpening& r = in_.RoundOpenings[size_t(-code - 20)];
                const float radius = r.Diameter / 2;
                const float dy = r.Y - YAt(j, k);
                const float dx = r.X - XAt(j, k);
                // Half the chord of the circle at the height of the pin: diameter 100 and a pin 30
                // above the centre give 40. A position accepted through the border tolerance can
                // lie slightly outside the circle, and the maximum with 0 keeps the root defined
                // there.
                const float halfRow = std::sqrt(std::max(0.0f, radius * radius - dy * dy));
                const float halfColumn = std::sqrt(std::max(0.0f, radius * radius - dx * dx));
                const float lower = r.Y - halfColumn;
                const float upper = r.Y + halfColumn;
                // For that same pin straight above the centre, the upper side is 50 - 30 = 20 away
                // and just counts; a pin 31 above the centre would leave 19 and get none.
                AddBeside(j, k, r.X - halfRow, r.X + halfRow, lower, upper, d, d, std::fabs(lower - YAt(j, k)) >= 20,
                          std::fabs(upper - YAt(j, k)) >= 20);
            }
        }
    }
}

void PanelLayout::Run()
{
    out_.FacingOverhangExceeded = 0;
    const float yMin = std::min({c_.Y[0], c_.Y[5], c_.Y[4]});
    const float yMax = std::max({c_.Y[1], c_.Y[2], c_.Y[3]});
    PinRegion region;
    region.Height = yMax - yMin;
    region.Width = c_.X[4] - c_.X[0];
    region.OffsetY = in_.VsOffsetBottomLeft;
    region.OffsetX = in_.VsOffsetLeft;
    // Has to be read before the new spacing overwrites it below.
    region.PreviousSpacing = grid_.PinSpacing;
    const PinGridPlan plan = PlanPinGrid(in_, in_.ConcreteCover, region);
    limited_ = plan.Limited;

    // From here on Rows, Columns, V and H return the planned values, so Fill and the steps after
    // it depend on these two lines.
    in_.PinEdgeDistance = {plan.EdgeV, plan.EdgeH};
    in_.PinGridSize = {plan.Rows, plan.Columns};
    grid_.PinSpacing = {plan.SpacingY, plan.SpacingX};
    grid_.PinSpacingMax = plan.SpacingMax;
    grid_.PinRowGaps = plan.RowGaps;
    grid_.PinColumnGaps = plan.ColumnGaps;
    // What the rest of the layout reads of the settings it wrote comes from
    // the plan; the region and the other settings stay.
    region.PreviousSpacing = grid_.PinSpacing;
    // Plans once more from the settings just written. An automatic plan for extent 50, edge
    // distance 22 and B 20 has Free 6 and puts one line at 25; planning again with 25 gives Free
    // 0, so the layout is not settled.
    settled_ = SamePinGridPlan(PlanPinGrid(in_, in_.ConcreteCover, region), plan);

    Fill(plan, yMin);
    MarkEdgePins();
    FillBottom();
    FillTop();
    RemoveOpenings();

    // Every layout starts the single pins afresh, those added by hand too.
    out_.Singles = SinglePins{};
    AddSinglePins();
    for (int j = 1; j <= Rows(); ++j)
        for (int k = 1; k <= Columns(); ++k)
            if (StateAt(j, k) < 0)
                State(j, k) = kNoPin;
}

}  // namespace

PinLayoutOutcome LayOutPanelPins(DesignState& state)
{
    PinLayoutOutcome outcome;
    // Refused before anything is written, so the previous layout and its limit flag stay as they
    // were.
    if (!PinSpacingSettingsValid(state.Input)) {
        outcome.Refused = true;
        return outcome;
    }
    PanelLayout layout(state);
    layout.Run();
    outcome.Limited = layout.Limited();
    outcome.Settled = layout.Settled();
    state.Results.PinGridLimited = outcome.Limited ? 1 : 0;
    return outcome;
}

void MarkPanelEdgePins(DesignState& state)
{
    // Keeps the grid as it stands. Pins already doubled stay doubled, and the overhang flag can be
    // set here but not cleared.
    PanelLayout(state).RemarkEdgePins();
}

namespace {

PinLayoutOutcome LayOutCurrentPanel(DesignState& state)
{
    return state.View.CadImportState[0] != 0 ? LayOutImportedPins(state) : LayOutPanelPins(state);
}

// The error or warning of a layout, unless `shown` showed it already.
void Tell(const PinLayoutOutcome& outcome, const PinLayoutOutcome& shown, const MessageCatalogue& messages,
          Prompts& prompts)
{
    // A refused layout has no limit worth reporting, so at most one message appears.
    if (outcome.Refused) {
        if (!shown.Refused)
            ShowErrorBox(prompts, messages, messages.PinSpacingInvalidMessage);
    } else if (outcome.Limited && !shown.Limited) {
        ShowWarningBox(prompts, messages, messages.PinGridLimitMessage);
    }
}

}  // namespace

PinLayoutOutcome LayOutPins(DesignState& state, const MessageCatalogue& messages, Prompts& prompts)
{
    const PinLayoutOutcome outcome = LayOutCurrentPanel(state);
    // The empty outcome stands for nothing shown yet.
    Tell(outcome, {}, messages, prompts);
    return outcome;
}

PinLayoutOutcome LayOutPinsAgain(DesignState& state, const PinLayoutOutcome& done, const MessageCatalogue& messages,
                                 Prompts& prompts)
{
    // A settled layout would only be repeated with the same plan, and a repeat would also discard
    // single pins added by hand.
    if (done.Settled)
        return done;
    const PinLayoutOutcome outcome = LayOutCurrentPanel(state);
    // Passing the first outcome keeps the user from seeing the same message twice for one action.
    Tell(outcome, done, messages, prompts);
    return outcome;
}
