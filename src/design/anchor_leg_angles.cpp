#include "design/anchor_leg_angles.h"

#include "design/outline_edges.h"
#include "model/design_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kSleeveAngle = 45 * kDegree;
constexpr double kFlatAngle = 30 * kDegree;

// Places in AnchorInclination and RebarLength.
constexpr size_t kSleeve = 0;
constexpr size_t kWy = 1;
constexpr size_t kWy1 = 2;
constexpr size_t kWy2 = 3;
constexpr size_t kWy3 = 4;
constexpr size_t kAdded = 5;

// Slots of the flat anchors in SlotRotated.
constexpr size_t kSlotWy1 = 1;
constexpr size_t kSlotWy = 2;
constexpr size_t kSlotWy2 = 3;
constexpr size_t kSlotWy3 = 4;

// The reduced angle for a clearance; none while the cover is kept. Empty
// rather than 0 for "no reduction", so that a bar brought down to exactly
// 0 degrees is not taken for one that fits.
std::optional<double> ReductionFor(double angle, float halfLength, float clearance)
{
    if (!(clearance < 0))
        return std::nullopt;
    return ReducedBarAngle(angle, halfLength, -clearance);
}

double Lowered(double angle, std::optional<double> reduced)
{
    return reduced && *reduced < angle ? *reduced : angle;
}

BarBox FlatAnchorBox(const std::array<float, 2>& xy, float barLength, float anchorLength, float cover)
{
    const float a = barLength / 2;
    return {xy[0], xy[1], a, float(std::tan(kFlatAngle) * a + (anchorLength / 2 - 1)), cover};
}

}  // namespace

double ReducedBarAngle(double angle, float halfLength, float overshoot)
{
    if (!(halfLength > 0))
        return 0;
    return std::atan((std::tan(angle) * halfLength - overshoot) / halfLength);
}

double FitBarAngleToTopBottom(double angle, const BarBox& box, const PanelOutline& outline)
{
    const float left = box.X - box.HalfLength;
    const float right = box.X + box.HalfLength;
    const float top = box.Y + box.HalfHeight;
    const float bottom = box.Y - box.HalfHeight;
    const auto topClearance = [&](float x) { return OutlineTopAt(outline, x) - box.Cover - top; };
    const auto bottomClearance = [&](float x) { return bottom - (OutlineBottomAt(outline, x) + box.Cover); };

    // The end with the larger overshoot decides at each edge; both edges
    // reduce from the angle given.
    const std::optional<double> byTop =
        ReductionFor(angle, box.HalfLength, std::min(topClearance(left), topClearance(right)));
    const std::optional<double> byBottom =
        ReductionFor(angle, box.HalfLength, std::min(bottomClearance(left), bottomClearance(right)));
    angle = Lowered(Lowered(angle, byTop), byBottom);
    return std::max(angle, 0.0);
}

double FitBarAngleToSides(double angle, const BarBox& box, const PanelOutline& outline)
{
    const PanelCorners& c = outline.VsCorners;
    const float leftClearance = box.X - box.HalfHeight - (c.X[0] + box.Cover);
    const float rightClearance = c.X[3] - box.Cover - (box.X + box.HalfHeight);
    // Each side reduces from the angle given, by its own overshoot.
    const std::optional<double> byLeft = ReductionFor(angle, box.HalfLength, leftClearance);
    const std::optional<double> byRight = ReductionFor(angle, box.HalfLength, rightClearance);
    angle = Lowered(Lowered(angle, byLeft), byRight);
    return std::max(angle, 0.0);
}

void ComputeAnchorLegAngles(DesignState& state)
{
    const PositionInput& in = state.Input;
    DesignResults& r = state.Results;
    const PanelOutline& outline = state.Derived;
    const float cover = in.ConcreteCover;

    if (in.AnchorArrangement == ArrangementCode::Bq || in.AnchorArrangement == ArrangementCode::BqWy) {
        const float halfBar = r.RebarLength[kSleeve] / 2;
        const float sleeve = r.SleeveAnchorDiameter * 0.4f;
        const float a = float(std::cos(kSleeveAngle) * halfBar + std::sin(kSleeveAngle) * sleeve);
        const float b = float(std::sin(kSleeveAngle) * halfBar + std::sin(kSleeveAngle) * sleeve);
        const BarBox box{r.SleeveAnchorXY[0], r.SleeveAnchorXY[1], a, b, cover};
        r.BaseInclination = FitBarAngleToTopBottom(kSleeveAngle, box, outline);
        r.AnchorInclination[kSleeve] = r.BaseInclination;
        // A sleeve anchor clear of the top and bottom turns its bars
        // upright where a side edge is near.
        if (r.BaseInclination == kSleeveAngle) {
            r.BaseInclination = FitBarAngleToSides(kSleeveAngle, box, outline);
            r.AnchorInclination[kSleeve] = 90 * kDegree - r.BaseInclination;
        }
    }

    // swapped: the fits of a turned and an unturned anchor trade places
    // (WY2 and WY3 lie across the panel where WY and WY1 lie along it).
    const auto fitFlat = [&](size_t anchor, const std::array<float, 2>& xy, float length, bool turned, bool swapped) {
        const BarBox box = FlatAnchorBox(xy, r.RebarLength[anchor], length, cover);
        const bool sides = turned != swapped;
        r.BaseInclination =
            sides ? FitBarAngleToSides(kFlatAngle, box, outline) : FitBarAngleToTopBottom(kFlatAngle, box, outline);
        r.AnchorInclination[anchor] = r.BaseInclination;
    };
    const auto turned = [&](size_t slot) { return in.SlotRotated[slot] != 0; };

    fitFlat(kWy, r.FlatAnchorXY, r.FlatAnchorLength, turned(kSlotWy), false);
    if (in.AnchorArrangement == ArrangementCode::WyWy) {
        fitFlat(kWy1, r.FlatAnchor1XY, r.FlatAnchor1Length, turned(kSlotWy1), false);
        fitFlat(kWy2, r.FlatAnchor2XY, r.FlatAnchor2Length, turned(kSlotWy2), true);
        if (in.FourthAnchorActive == 1)
            fitFlat(kWy3, r.FlatAnchor3XY, r.FlatAnchor3Length, turned(kSlotWy3), true);
    }

    if (in.AddedAnchorActive == 1) {
        const BarBox box = FlatAnchorBox(in.AddedAnchorXY, r.RebarLength[kAdded], in.AddedAnchorLength, cover);
        r.BaseInclination = kFlatAngle;
        if (in.AddedAnchorAngle == 0)
            r.BaseInclination = FitBarAngleToTopBottom(kFlatAngle, box, outline);
        else if (in.AddedAnchorAngle == 90)
            r.BaseInclination = FitBarAngleToSides(kFlatAngle, box, outline);
        r.AnchorInclination[kAdded] = r.BaseInclination;
    }
}
