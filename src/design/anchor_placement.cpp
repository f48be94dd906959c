#include "design/anchor_placement.h"

#include "base/prompts.h"
#include "design/design_lookups.h"
#include "design/outline_edges.h"
#include "input/opening_records.h"
#include "model/design_state.h"
#include "model/message_catalogue.h"
#include "texts/message_boxes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using Point = std::array<float, 2>;

// Slot 2 (the flat anchor WY) in SlotRotated.
constexpr int kSlotWy = 2;

// The size indices of the sleeve-anchor diameter and the flat-anchor
// length run from 1 to 10. The single clearances of the layout rows are
// their values at the largest size; the flat anchor's offset from the panel
// end is the distance across at length index 2.
constexpr int kLargestSize = 10;
constexpr int kEndOffsetSize = 2;

// The KRT type whose footprint gives the vertical clearance of a KRT anchor
// at an opening.
constexpr int kClearanceKrtType = 4;

// On a grid of fewer than 3 rows a fourth anchor (slot 4) sits 50 cm below
// the third, the pair centred on the common height.
constexpr int kFewRows = 3;
constexpr float kFourthAnchorRise = 25;
constexpr float kFourthAnchorSpacing = 50;

// A panel more than 1.9 times as high as long hangs its one sleeve anchor's
// flat anchor turned, on the vertical through the centre of gravity.
constexpr float kTallPanelRatio = 1.9f;

// A sleeve anchor and flat anchor too far apart are re-placed either side of
// the centre of gravity, 0.95 limits apart.
constexpr float kPairHalfSpread = 0.475f;

int SizeIndex(int index)
{
    return std::clamp(index, 1, kLargestSize);
}

bool IsImported(const DesignState& s)
{
    return s.View.CadImportState[0] != 0;
}

// Columns of the pin grid as far as the grid can hold them.
int GridColumns(const PositionInput& in)
{
    return std::clamp(in.PinGridSize[1], 1, kMaxPinColumns);
}

// Left and right edge of the region the anchors are placed in: the bottom
// corners of the outline, or the first and last grid column of an imported
// panel (whose outline is only its extent).
struct PanelEnds {
    float Left = 0;
    float Right = 0;
};

PanelEnds EndsOf(const DesignState& s)
{
    if (IsImported(s)) {
        const auto& firstRow = s.Results.Pins.X[1];
        return {firstRow[1], firstRow[size_t(GridColumns(s.Input))]};
    }
    return {s.Derived.VsCorners.X[0], s.Derived.VsCorners.X[4]};
}

// What an anchor moved out of an opening keeps from the opening's edges:
// above or below it, and beside it.
struct OpeningClearance {
    float Vertical = 0;
    float Horizontal = 0;
};

OpeningClearance ClearanceOf(const PositionInput& in, const AnchorResults& anchors, const DesignTables& tables)
{
    const BqWyLayoutRows& rows = tables.BqWyLayoutTables;
    switch (in.AnchorSystem) {
    case AnchorSystemCode::Krt: return {anchors.KrtSize[0], in.KrtLayoutDistances[1]};
    case AnchorSystemCode::BqWy:
        // Flat-anchor groups keep the flat anchor's distances along and
        // across it; the arrangements with a sleeve anchor its distance on
        // every side.
        if (in.AnchorArrangement == ArrangementCode::WyWy)
            return {rows.FlatAnchorEdgeDistanceAlong[kLargestSize], rows.FlatAnchorEdgeDistanceAcross[kLargestSize]};
        return {rows.SleeveAnchorEdgeDistance[kLargestSize], rows.SleeveAnchorEdgeDistance[kLargestSize]};
    case AnchorSystemCode::Dlx: break;
    }
    return {in.DlxLayoutDistances[1], in.DlxLayoutDistances[0]};
}

bool InBox(float x, float y, float left, float right, float bottom, float top, float margin)
{
    return x >= left - margin && x <= right + margin && y >= bottom - margin && y <= top + margin;
}

// Half the chord of a circle of radius r at `offset` from its centre line;
// the radius when the offset is 0 or less. Empty when the line misses the
// circle: such an edge cannot be computed, and a place beyond it is not
// taken.
std::optional<float> HalfChord(float r, float offset)
{
    if (offset <= 0)
        return r;
    if (offset > r)
        return std::nullopt;
    return std::sqrt(r * r - offset * offset);
}

// The edges of one opening as seen from the anchor: its bottom and top (at
// the anchor's x for a round opening) and its left and right (at the
// anchor's y). An edge that cannot be computed is empty.
struct OpeningEdges {
    std::optional<float> Bottom;
    std::optional<float> Top;
    std::optional<float> Left;
    std::optional<float> Right;
};

// The openings an anchor of an imported element keeps clear of: those the
// pins of the current part keep clear of (its own openings and the
// load-bearing openings within it), each as its box, held from the part's
// least x and y as the design places everything of the part.
struct ImportedOpening {
    float Left = 0, Right = 0, Bottom = 0, Top = 0;
};

std::vector<ImportedOpening> ImportedOpenings(const DesignState& s)
{
    std::vector<ImportedOpening> boxes;
    const ImportModel& m = s.Derived.Import;
    const int e = s.View.CadImportState[1];
    if (e < 0 || size_t(e) >= m.Parts.size() || size_t(e) >= m.Intersections.size())
        return boxes;
    const ImportPart& part = m.Parts[size_t(e)];
    for (const std::vector<Point2F>& o : m.Intersections[size_t(e)].Openings) {
        if (o.empty())
            continue;
        ImportedOpening b{o[0].x, o[0].x, o[0].y, o[0].y};
        for (const Point2F& p : o) {
            b.Left = std::min(b.Left, p.x);
            b.Right = std::max(b.Right, p.x);
            b.Bottom = std::min(b.Bottom, p.y);
            b.Top = std::max(b.Top, p.y);
        }
        boxes.push_back({b.Left - part.MinX, b.Right - part.MinX, b.Bottom - part.MinY, b.Top - part.MinY});
    }
    return boxes;
}

// The lowest top of the current imported part above its least y.
float ImportedTop(const DesignState& s)
{
    const auto& parts = s.Derived.Import.Parts;
    const int e = s.View.CadImportState[1];
    return e >= 0 && size_t(e) < parts.size() ? parts[size_t(e)].TopHeight : 0.0f;
}

// The search of MoveAnchorsOutOfOpenings. The last x and y tried and the
// current margin carry over from opening to opening. An imported element
// has no opening records: its openings are boxes, numbered from 1 in the
// place of the rectangular openings, and its outline runs from 0 to its
// lowest top.
class OpeningEscapeSearch {
public:
    OpeningEscapeSearch(const DesignState& s, const OpeningClearance& clearance, AnchorSide side, float x, float y,
                        float margin)
        : input_(s.Input), derived_(s.Derived), clearance_(clearance), ends_(EndsOf(s)),
          cx_(s.Results.FacingLayerCentroid[0]), side_(side), x_(x), y_(y), lastY_(y), margin_(margin),
          imported_(IsImported(s))
    {
        if (imported_) {
            importedOpenings_ = ImportedOpenings(s);
            importedTop_ = ImportedTop(s);
        }
        escape_.Position = {x, y};
        escape_.LastTriedX = x;
    }

    const OpeningEscape& Result() const { return escape_; }

    // Runs the search over every opening in use; stops at the first free
    // place.
    void Run()
    {
        if (imported_) {
            for (size_t k = 0; k < importedOpenings_.size(); ++k) {
                const ImportedOpening& b = importedOpenings_[k];
                if (InBox(x_, y_, b.Left, b.Right, b.Bottom, b.Top, margin_) &&
                    Escape({b.Bottom, b.Top, b.Left, b.Right}, int(k) + 1, 0))
                    return;
            }
            return;
        }
        for (int i = 1; i <= UsedRectOpenings(input_); ++i) {
            const RectOpeningOutline& o = derived_.RectOpeningCuts[size_t(i)].VsOutline;
            if (!InBox(x_, y_, o.X[1], o.X[5], o.Y[1], o.Y[2], margin_))
                continue;
            if (Escape({o.Y[1], o.Y[2], o.X[1], o.X[4]}, i, 0))
                return;
        }
        for (int j = 1; j <= UsedRoundOpenings(input_); ++j) {
            const RoundOpening& c = input_.RoundOpenings[size_t(j)];
            const float r = c.Diameter / 2;
            if (!InBox(x_, y_, c.X - r, c.X + r, c.Y - r, c.Y + r, margin_))
                continue;
            // The circle's bottom and top over the band within E of the
            // anchor's x (its widest chord there), and its left and right
            // over the band within H_d of the anchor's y.
            OpeningEdges e;
            if (const auto across = HalfChord(r, std::fabs(x_ - c.X) - clearance_.Vertical)) {
                e.Bottom = c.Y - *across;
                e.Top = c.Y + *across;
            }
            if (const auto along = HalfChord(r, std::fabs(y_ - c.Y) - clearance_.Horizontal)) {
                e.Left = c.X - *along;
                e.Right = c.X + *along;
            }
            if (Escape(e, 0, j))
                return;
        }
    }

private:
    bool Free(int skipRect, int skipRound, float margin) const
    {
        if (imported_) {
            for (size_t k = 0; k < importedOpenings_.size(); ++k) {
                const ImportedOpening& b = importedOpenings_[k];
                if (int(k) + 1 != skipRect &&
                    InBox(escape_.LastTriedX, lastY_, b.Left, b.Right, b.Bottom, b.Top, margin))
                    return false;
            }
            return true;
        }
        return !AnchorNearOpening(input_, derived_, skipRect, skipRound, escape_.LastTriedX, lastY_, margin);
    }

    float BottomAt(float x) const { return imported_ ? 0.0f : OutlineBottomAt(derived_, x); }
    float TopAt(float x) const { return imported_ ? importedTop_ : OutlineTopAt(derived_, x); }

    // Below, above, then beside the opening. A place is tried only where
    // the facing layer leaves twice the clearance (below, above) or where
    // it keeps the clearance from the panel end (beside); it is free when
    // it is clear of every other opening.
    bool Escape(const OpeningEdges& e, int skipRect, int skipRound)
    {
        const float E = clearance_.Vertical;
        margin_ = E;
        if (e.Bottom && 2 * E <= *e.Bottom - BottomAt(x_)) {
            lastY_ = *e.Bottom - E;
            if (Free(skipRect, skipRound, E)) {
                escape_.Position[1] = lastY_;
                return true;
            }
        }
        if (e.Top && 2 * E <= TopAt(x_) - *e.Top) {
            lastY_ = *e.Top + E;
            if (Free(skipRect, skipRound, E)) {
                escape_.Position[1] = lastY_;
                return true;
            }
        }

        // Beside the opening, tested at the height of the last place tried
        // above or below it (the anchor's own height when none was).
        const float H = clearance_.Horizontal;
        margin_ = H;
        const auto trySide = [&](float sideX) {
            escape_.LastTriedX = sideX;
            if (!Free(skipRect, skipRound, H))
                return false;
            escape_.Position[0] = sideX;
            return true;
        };
        const auto roomLeft = [&](float sideX) { return sideX - ends_.Left > H; };
        const auto roomRight = [&](float sideX) { return ends_.Right - sideX > H; };
        // The side towards the centre of gravity comes first, and only when
        // the anchor stays on its own side of the centre.
        if (side_ == AnchorSide::LeftOfCentre) {
            if (e.Right) {
                const float sideX = *e.Right + H;
                if (sideX < cx_ && roomRight(sideX) && trySide(sideX))
                    return true;
            }
            if (e.Left) {
                const float sideX = *e.Left - H;
                if (roomLeft(sideX) && trySide(sideX))
                    return true;
            }
        } else {
            if (e.Left) {
                const float sideX = *e.Left - H;
                if (sideX > cx_ && roomLeft(sideX) && trySide(sideX))
                    return true;
            }
            if (e.Right) {
                const float sideX = *e.Right + H;
                if (roomRight(sideX) && trySide(sideX))
                    return true;
            }
        }
        return false;
    }

    const PositionInput& input_;
    const DerivedData& derived_;
    OpeningClearance clearance_;
    PanelEnds ends_;
    float cx_;
    AnchorSide side_;
    float x_;
    float y_;
    float lastY_;
    float margin_;
    OpeningEscape escape_;
    bool imported_;
    std::vector<ImportedOpening> importedOpenings_;
    float importedTop_ = 0;
};

// The sum of the first `count` column gaps of the grid.
float ColumnGapSum(const PinGrid& grid, int count)
{
    float sum = 0;
    for (int k = 1; k <= std::min(count, kMaxPinColumns - 1); ++k)
        sum += grid.PinColumnGaps[size_t(k)];
    return sum;
}

// The column spacings the load-bearing limit must exceed for the pair to
// be set one column further out (1.5 spacings on an even grid of 6 or more
// columns, 2 on an odd grid of 7 or more); 0 where the grid never spreads.
float ColumnSpreadThreshold(int columns, float spacingX)
{
    if (spacingX <= 0)
        return 0;
    if (columns % 2 == 0)
        return columns >= 6 ? 1.5f * spacingX : 0;
    return columns >= 7 ? 2 * spacingX : 0;
}

}  // namespace

AnchorGridColumns ChooseAnchorGridColumns(int columns, float spacingX, float limit)
{
    const int n = columns;
    int a = n % 2 == 0 ? n / 2 : (n - 1) / 2;
    int b = n % 2 == 0 ? a + 1 : a + 2;
    const float spread = ColumnSpreadThreshold(n, spacingX);
    const bool spreads = spread > 0 && spread < limit;
    if (spreads) {
        --a;
        ++b;
    }
    // Counted from the first column; a grid of one or two columns would
    // otherwise put an anchor off the grid.
    const int last = std::max(n - 1, 0);
    return {std::clamp(a - 1, 0, last), std::clamp(b - 1, 0, last), spreads ? spread : 0.0f};
}

bool AnchorNearOpening(const PositionInput& input, const OpeningGeometry& openings, int skipRect, int skipRound,
                       float x, float y, float margin)
{
    for (int i = 1; i <= UsedRectOpenings(input); ++i) {
        if (i == skipRect)
            continue;
        const RectOpeningOutline& o = openings.RectOpeningCuts[size_t(i)].VsOutline;
        if (InBox(x, y, o.X[1], o.X[5], o.Y[1], o.Y[2], margin))
            return true;
    }
    for (int j = 1; j <= UsedRoundOpenings(input); ++j) {
        if (j == skipRound)
            continue;
        const RoundOpening& c = input.RoundOpenings[size_t(j)];
        const float r = c.Diameter / 2;
        if (InBox(x, y, c.X - r, c.X + r, c.Y - r, c.Y + r, margin))
            return true;
    }
    return false;
}

OpeningEscape MoveAnchorsOutOfOpenings(DesignState& state, const DesignTables& tables, AnchorSide side, float x,
                                       float y, float margin)
{
    if (const auto size = SelectSandwichAnchorDimensions(tables, kClearanceKrtType, state.Results.KrtHeightIndex))
        state.Results.KrtSize = *size;
    OpeningEscapeSearch search(state, ClearanceOf(state.Input, state.Results, tables), side, x, y, margin);
    search.Run();
    return search.Result();
}

bool LimitBoundedSpacing(const PlacementLimits& placed, std::size_t i, float limit)
{
    if (i >= placed.Read.size() || !(placed.Read[i] > limit))
        return false;
    const bool spreadBeyond = i == 0 && placed.SpreadSpacing > 0 && !(placed.SpreadSpacing < limit);
    return placed.Cut[i] || spreadBeyond;
}

PlacementLimits PlaceAnchorsOnGrid(DesignState& state, const DesignTables& tables, float lowestTop,
                                   const MessageCatalogue& messages, Prompts& prompts)
{
    PositionInput& in = state.Input;
    DesignResults& res = state.Results;
    const DerivedData& outline = state.Derived;
    const BqWyLayoutRows& rows = tables.BqWyLayoutTables;
    Point& S = res.SleeveAnchorXY;
    Point& W = res.FlatAnchorXY;
    Point& W1 = res.FlatAnchor1XY;
    Point& W2 = res.FlatAnchor2XY;
    Point& W3 = res.FlatAnchor3XY;

    const float cx = res.FacingLayerCentroid[0];
    const float cy = res.FacingLayerCentroid[1];
    const float edgeV = in.PinEdgeDistance[0];
    const float edgeH = in.PinEdgeDistance[1];
    const float spacingY = res.Pins.PinSpacing[0];
    const float spacingX = res.Pins.PinSpacing[1];
    const int gridRows = in.PinGridSize[0];
    const int columns = GridColumns(in);
    const bool pinTorsion = in.TorsionAnchorMode == 2;
    const bool turned = in.TurnPanel == 1;
    const bool slot4 = in.FourthAnchorActive == 1;

    // Edges of the region.
    const PanelEnds ends = EndsOf(state);

    // Edge distances and the margin kept from openings. An index outside
    // 1..10 is taken at the nearer end of the range.
    const int lengthIndex = SizeIndex(res.FlatAnchorLengthIndex[0]);
    const int diameterIndex = SizeIndex(res.SleeveAnchorDiameterIndex);
    float systemEdge = 0;
    float margin = 0;
    switch (in.AnchorSystem) {
    case AnchorSystemCode::Krt:
        systemEdge = in.KrtLayoutDistances[1];
        margin = in.KrtLayoutDistances[1];
        break;
    case AnchorSystemCode::BqWy:
        systemEdge = rows.FlatAnchorEdgeDistanceAlong[size_t(lengthIndex)];
        margin = in.AnchorArrangement == ArrangementCode::WyWy ? rows.FlatAnchorEdgeDistanceAcross[size_t(lengthIndex)]
                                                               : rows.SleeveAnchorEdgeDistance[size_t(diameterIndex)];
        break;
    case AnchorSystemCode::Dlx:
        systemEdge = in.DlxLayoutDistances[0];
        margin = in.DlxLayoutDistances[0];
        break;
    }
    margin = std::trunc(margin);
    const float edgePinAnchor = std::max(in.DlxLayoutDistances[0], edgeV);
    const float edgeSystem = std::max(systemEdge, edgeV);
    const float edgeTorsion = pinTorsion ? edgePinAnchor : edgeSystem;
    const float bottom0 = std::max(in.VsOffsetBottomLeft, 0.0f);
    const float bearingLimit = res.AnchorDistanceLimit[0];
    const float torsionLimit = pinTorsion ? res.AnchorDistanceLimit[1] : bearingLimit;
    // The torsion spacing is bounded by the pin anchors' own limit when they
    // serve as torsion anchor, else by the load-bearing one.
    const std::size_t torsionIndex = pinTorsion ? 1 : 0;
    PlacementLimits limits;
    limits.Read = {bearingLimit, torsionLimit};
    const auto cut = [&limits](std::size_t i) { limits.Cut[i] = true; };
    // Distance of the flat anchor (or of the pin anchor serving as torsion
    // anchor) from the panel end.
    const float endOffset = pinTorsion ? in.DlxLayoutDistances[0] : rows.FlatAnchorEdgeDistanceAcross[kEndOffsetSize];

    // Heights.
    if (gridRows < kFewRows) {
        // A facing layer reaching the full entered height hangs at its
        // centre of gravity; one cut back at the bottom or top on the
        // middle of the lowest grid gap.
        const bool fullHeight =
            outline.VsCorners.Y[0] <= outline.PanelPointY[0] && outline.VsCorners.Y[1] >= outline.PanelPointY[1];
        const float height = fullHeight ? cy : bottom0 + edgeV + 0.5f * spacingY;
        S[1] = W[1] = W1[1] = W2[1] = height;
        if (slot4) {
            W2[1] += kFourthAnchorRise;
            W3[1] = W2[1] - kFourthAnchorSpacing;
        }
    } else {
        // One row spacing above the bottom edge distance; on a panel higher
        // than long, about half the rows up (one row less than half).
        int row = 1;
        if (outline.TotalHeight > outline.TotalLength) {
            row = gridRows / 2;
            if (row > 1)
                --row;
        }
        S[1] = W[1] = W1[1] = bottom0 + edgeV + float(row) * spacingY;
        W2[1] = lowestTop - edgeTorsion;
        if (std::fabs(W2[1] - W1[1]) > torsionLimit) {
            W2[1] = W1[1] + torsionLimit;
            cut(torsionIndex);
        }
        W3[1] = bottom0 + edgeTorsion;
        if (std::fabs(W3[1] - W1[1]) > bearingLimit) {
            W3[1] = W1[1] - bearingLimit;
            cut(0);
        }
    }

    // The openings of an imported element are its own, not the hand-entered
    // panel's kept behind it.
    const bool hasOpenings =
        IsImported(state) ? !ImportedOpenings(state).empty() : UsedRectOpenings(in) > 0 || UsedRoundOpenings(in) > 0;
    // Moves the left and then the right anchor of the pair out of the
    // openings; both take the height the last move found.
    const auto movePair = [&](Point& left, Point& right, bool announceSideMove) {
        const OpeningEscape l =
            MoveAnchorsOutOfOpenings(state, tables, AnchorSide::LeftOfCentre, left[0], left[1], margin);
        if (announceSideMove && l.LastTriedX != left[0]) {
            // The sleeve anchor was pushed sideways: alone off the centre
            // of gravity it cannot carry the panel, so a flat anchor joins.
            in.AnchorArrangement = ArrangementCode::BqWy;
            ShowWarningBox(prompts, messages, messages.SystemChangeBqToBqWyMessage);
        }
        left = l.Position;
        right[1] = left[1];
        const OpeningEscape r =
            MoveAnchorsOutOfOpenings(state, tables, AnchorSide::RightOfCentre, right[0], right[1], margin);
        right = r.Position;
        left[1] = right[1];
    };

    switch (in.AnchorArrangement) {
    case ArrangementCode::Bq:
        S[0] = cx;
        W[0] = ends.Left + endOffset;
        if (turned)
            S[1] = W[1] = cy;
        // An imported element too: its own openings are known here, and
        // a sleeve anchor at a centre of gravity inside a window hangs on
        // nothing.
        if (hasOpenings)
            movePair(S, W, true);
        if (std::fabs(S[0] - W[0]) > torsionLimit) {
            W[0] = S[0] - torsionLimit;
            cut(torsionIndex);
        }
        W1[0] = 2 * cx - W[0];
        break;
    case ArrangementCode::BqWy: {
        const AnchorGridColumns c = ChooseAnchorGridColumns(columns, spacingX, bearingLimit);
        S[0] = ends.Left + edgeH + float(c.First) * spacingX;
        W[0] = ends.Left + edgeH + float(c.Second) * spacingX;
        limits.SpreadSpacing = c.SpreadSpacing;
        if (columns <= 3) {
            S[0] = ends.Left + (ends.Right - ends.Left) / 3;
            W[0] = ends.Right - endOffset;
        }
        if (turned)
            S[1] = W[1] = cy;
        if (hasOpenings)
            movePair(S, W, false);
        if (std::fabs(S[0] - W[0]) > bearingLimit) {
            S[0] = cx - kPairHalfSpread * bearingLimit;
            W[0] = cx + kPairHalfSpread * bearingLimit;
            cut(0);
        }
        W1[0] = 2 * cx - S[0];
        break;
    }
    case ArrangementCode::WyWy:
        if (columns >= 4) {
            const AnchorGridColumns c = ChooseAnchorGridColumns(columns, spacingX, bearingLimit);
            limits.SpreadSpacing = c.SpreadSpacing;
            if (in.PinGridSpacingMode == 1) {
                W1[0] = ends.Left + edgeH + float(c.First) * spacingX;
                W[0] = 2 * cx - W1[0];
            } else {
                W1[0] = ends.Left + edgeH + ColumnGapSum(res.Pins, c.First);
                W[0] = ends.Left + edgeH + ColumnGapSum(res.Pins, c.Second);
            }
        } else {
            W1[0] = ends.Left + edgeSystem;
            W[0] = ends.Right - edgeSystem;
        }
        W2[0] = W3[0] = cx;
        if (hasOpenings)
            movePair(W1, W, false);
        if (std::fabs(W2[0] - W1[0]) > bearingLimit) {
            W1[0] = W2[0] - bearingLimit;
            cut(0);
        }
        if (std::fabs(W[0] - W2[0]) > bearingLimit) {
            W[0] = W2[0] + bearingLimit;
            cut(0);
        }
        break;
    }

    // A tall narrow panel with one sleeve anchor gets its flat anchor
    // turned, above the sleeve anchor on the vertical through the centre of
    // gravity: near the top, kept the end offset below the lowest top. When
    // that place would lie below the centre of gravity (a steep top), the
    // flat anchor goes near the bottom instead, the same offset above the
    // bottom edge, so that it stays on the far side of the sleeve anchor
    // from the centre.
    if (in.AnchorArrangement == ArrangementCode::Bq && kTallPanelRatio * outline.TotalLength < outline.TotalHeight) {
        W[0] = cx;
        in.SlotRotated[kSlotWy] = 1;
        const float offset = pinTorsion ? in.DlxLayoutDistances[0] : endOffset;
        const float nearTop = lowestTop - offset;
        W[1] = nearTop >= cy ? nearTop : std::max(outline.VsCorners.Y[0], OutlineBottomAt(outline, W[0])) + offset;
    } else {
        in.SlotRotated[kSlotWy] = 0;
    }

    // A single sleeve anchor off the centre of gravity needs a flat anchor.
    if (in.AnchorArrangement == ArrangementCode::Bq && S[0] != cx && in.SlotRotated[kSlotWy] == 0 &&
        state.View.InputLocked == 0) {
        in.AnchorArrangement = ArrangementCode::BqWy;
        ShowNoteBox(prompts, messages, messages.SystemChangeBqToBqWyMessage);
    }

    // A turned KRT panel hangs on slots 3 and 4, symmetric about the centre
    // of gravity: the one nearer the centre keeps its height (slot 4 on a
    // tie) and the other is mirrored about it. Without slot 4 in use its
    // position is parked at the height of the centre.
    if (in.AnchorSystem == AnchorSystemCode::Krt && turned) {
        if (slot4) {
            if (W2[1] != cy) {
                if (std::fabs(W2[1] - cy) < std::fabs(W3[1] - cy))
                    W3[1] = 2 * cy - W2[1];
                else
                    W2[1] = 2 * cy - W3[1];
            }
        } else {
            W3[1] = cy;
        }
    }
    return limits;
}
