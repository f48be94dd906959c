#include "design/panel_outline.h"

#include "geometry/segment_intersection.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Meeting points of the top-edge tests, in the order they were tested.
class Crossings {
public:
    void Test(Point2F a1, Point2F a2, Point2F b1, Point2F b2)
    {
        const SegmentCrossing c = IntersectSegments(SegmentTouchMode::IgnoreEndTouch, a1, a2, b1, b2);
        if (c.Kind == SegmentCrossingKind::Inside)
            points_.push_back(c.Point);
    }
    const std::vector<Point2F>& Points() const { return points_; }

private:
    std::vector<Point2F> points_;
};

float SlopeOrZero(float dy, float dx)
{
    return dx != 0.0f ? dy / dx : 0.0f;
}

}  // namespace

float TruncateToFourDecimals(float y)
{
    // In float like the rest of the design arithmetic, so that a typed
    // 1.0005 keeps its last decimal. Adding 0 turns -0 into +0.
    return std::trunc(y * 10000.0f) / 10000.0f + 0.0f;
}

PanelOutline ComputePanelOutline(const PanelInput& s, const SketchGeometry& sketch, const PanelOutline& previous)
{
    PanelOutline out = previous;
    const auto& K = sketch.SketchOutlineKeys;
    const auto& e = sketch.EdgeSlopes;
    const bool vsRidge = s.RidgeInVs != 0.0f;
    const bool tsRidge = s.RidgeInTs != 0.0f;
    const float total = sketch.TotalLength;
    const float b = s.VsOffsetBottomLeft;
    const float ox = std::max(s.VsOffsetLeft, 0.0f);

    // 1. The outline as entered.
    auto& X = out.PanelPointX;
    auto& Y = out.PanelPointY;
    X[0] = X[1] = 0.0f;
    X[2] = vsRidge ? s.VsRidgeX : 0.5f * total;
    X[3] = X[4] = total;
    Y[0] = 0.0f;
    Y[1] = b + s.HeightLeft + s.VsOffsetTopLeft;
    Y[3] = b + s.HeightRight + s.VsOffsetTopRight;
    Y[4] = total * e[1];
    Y[2] = vsRidge ? Y[1] + s.VsRidgeHeight : Y[1] + 0.5f * (Y[3] - Y[1]);

    // 2.
    out.TotalHeight = std::max({Y[1], Y[2], Y[3]}) - std::min(Y[0], Y[4]);

    auto& cx = out.VsCorners.X;
    auto& cy = out.VsCorners.Y;

    // 3. Bottom left.
    cx[0] = ox;
    if (b > 0) {
        cy[0] = b;
    } else if (b == 0) {
        cy[0] = 0.0f;
    } else {
        const float sl = ox * e[1];
        cy[0] = sl >= b ? sl : 0.0f;
    }

    // 4. Top left.
    cx[1] = ox;
    cy[1] = b + K[3] + std::min(s.VsOffsetTopLeft, 0.0f);
    if (s.VsOffsetTopLeft < 0 && s.VsOffsetLeft > 0)
        cy[1] = s.VsOffsetLeft * e[0] + s.VsOffsetTopLeft + b + K[3];
    else if (s.VsOffsetTopLeft > 0 && s.VsOffsetLeft < 0)
        cy[1] = std::fabs(s.VsOffsetLeft) * e[4] + b + K[3];

    // 5. Top corner. The load-bearing top is moved into the facing frame by
    // its true offset: with the facing layer set back on the left the
    // load-bearing layer begins left of x = 0.
    const Point2F P1{X[1], Y[1]}, P2{X[2], Y[2]}, P3{X[3], Y[3]};
    const Point2F BL{K[2] + s.VsOffsetLeft, K[3] + b};
    const Point2F BM{K[4] + s.VsOffsetLeft, K[5] + b};
    const Point2F BR{K[6] + s.VsOffsetLeft, K[7] + b};
    const Point2F lower = P2.y < BM.y ? P2 : BM;

    out.VsRidgeFound = 0;
    Point2F top = lower;
    bool onLoadBearingTop = false;
    auto settle = [&](const std::vector<Point2F>& pts, bool bothRidges) {
        switch (pts.size()) {
        case 0: return;
        case 1: top = pts[0]; break;
        case 3: top = pts[1]; break;
        default:
            // Two points, or four (both facing edges across both
            // load-bearing edges), which are taken like the first two.
            top = {0.5f * (pts[0].x + pts[1].x), 0.5f * (pts[0].y + pts[1].y)};
            if (bothRidges)
                top.y = std::min(BM.y, Y[2]);
            break;
        }
        onLoadBearingTop = true;
    };

    if (e[0] == 0.0f && e[4] == 0.0f) {
        // Level tops: nothing to cross.
    } else if (!vsRidge && !tsRidge) {
        Crossings c;
        c.Test(P1, P3, BL, BR);
        settle(c.Points(), false);
    } else if (vsRidge && !tsRidge) {
        Crossings c;
        c.Test(P1, P2, BL, BR);
        c.Test(P2, P3, BL, BR);
        settle(c.Points(), false);
    } else if (!vsRidge && tsRidge) {
        Crossings c;
        c.Test(P1, P3, BL, BM);
        c.Test(P1, P3, BM, BR);
        settle(c.Points(), false);
    } else if ((BM.x == X[2] && BM.y <= Y[2]) || (BL.y <= P1.y && BM.y <= P2.y && BR.y <= P3.y)) {
        // The load-bearing ridge lies under the facing top.
        top = BM;
        onLoadBearingTop = true;
    } else {
        Crossings c;
        c.Test(P1, P2, BL, BM);
        c.Test(P1, P2, BM, BR);
        c.Test(P2, P3, BL, BM);
        c.Test(P2, P3, BM, BR);
        settle(c.Points(), true);
    }
    cx[2] = top.x;
    cy[2] = top.y;
    if (onLoadBearingTop) {
        out.VsRidgeFound = 1;
        out.VsRidgePoint = {top.x, top.y};
    }

    // 6. Top right.
    cx[3] = s.VsOffsetLeft + K[6] + std::min(s.VsOffsetRight, 0.0f);
    cy[3] = b + K[7] + std::min(s.VsOffsetTopRight, 0.0f);
    if (s.VsOffsetTopRight < 0 && s.VsOffsetRight > 0)
        cy[3] = s.VsOffsetRight * e[2] + s.VsOffsetTopRight + b + K[7];
    else if (s.VsOffsetTopRight > 0 && s.VsOffsetRight < 0)
        cy[3] = std::fabs(s.VsOffsetRight) * e[6] + b + K[7];

    // 7. Bottom right.
    cx[4] = s.VsOffsetLeft + K[8] + std::min(s.VsOffsetRight, 0.0f);
    cy[4] = std::max(b, (total - std::max(s.VsOffsetRight, 0.0f)) * e[1]);

    // 8. Bottom middle: where the facing bottom meets the load-bearing
    // bottom, else the middle of the load-bearing layer.
    const float mid = 0.5f * s.PanelLength + s.VsOffsetLeft;
    const float sL = ox * e[1];
    const float sR = std::max(s.VsOffsetRight, 0.0f) * e[3];
    const float m = mid * e[1];
    cx[5] = mid;
    cy[5] = 0.0f;
    if (b > sL)
        cy[5] = b;
    if (e[1] > 0 && b > sL && b / e[1] < s.VsOffsetLeft + s.PanelLength)
        cx[5] = b / e[1];
    if (e[1] > 0 && b <= sL)
        cy[5] = m;
    if (e[1] < 0 && b < 0) {
        cy[5] = b;
        if (b <= sL && s.VsOffsetBottomRight >= sR)
            cx[5] = b / e[1];
        if (b <= sL && s.VsOffsetBottomRight <= sR)
            cy[5] = m;
    }
    if (cx[5] == cx[0] || cx[5] == cx[4])
        cx[5] = mid;

    // 9.
    for (float& y : cy)
        y = TruncateToFourDecimals(y);

    // 10.
    auto& sl = out.OutlineSlopes;
    sl[0] = SlopeOrZero(cy[2] - cy[1], cx[2] - cx[1]);
    sl[1] = SlopeOrZero(cy[2] - cy[3], cx[3] - cx[2]);
    sl[2] = SlopeOrZero(cy[5] - cy[0], cx[5] - cx[0]);
    sl[3] = SlopeOrZero(cy[4] - cy[5], cx[4] - cx[5]);
    return out;
}

void UpdatePanelOutline(const PanelInput& panel, DerivedData& derived)
{
    static_cast<PanelOutline&>(derived) = ComputePanelOutline(panel, derived, derived);
}
