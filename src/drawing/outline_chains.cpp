#include "drawing/outline_chains.h"

#include "drawing/plan_options.h"
#include "model/design_state.h"

#include <algorithm>

namespace {

using M = OutlineMeasure;
using S = OutlineSide;

OutlineDimension Whole(M measure, S side, float from, float to, float value)
{
    return {measure, side, from, to, value, false, false};
}

OutlineDimension Continuation(M measure, S side, float near, float far, float value, bool down = false)
{
    return {measure, side, near, far, value, true, down};
}

// An imported element is measured by the extent of its current part: its
// length, and the same height at both ends, each from 0.
OutlineChainPlan PlanImported(const DesignState& s)
{
    const auto [length, height] = CurrentImportPartSize(s);
    OutlineChainPlan plan;
    plan.Dimensions = {Whole(M::Length, S::Below, 0, length, length), Whole(M::LeftHeight, S::Left, 0, height, height),
                       Whole(M::RightHeight, S::Right, 0, height, height)};
    return plan;
}

}  // namespace

std::array<float, 2> CurrentImportPartSize(const DesignState& s)
{
    const ImportModel& model = s.Derived.Import;
    const int parts = int(model.Parts.size());
    if (parts == 0)
        return {0, 0};
    const ImportPart& part = model.Parts[size_t(std::clamp(s.View.CadImportState[1], 0, parts - 1))];
    return {part.MaxX - part.MinX, part.MaxY - part.MinY};
}

OutlineChainPlan PlanOutlineChains(const DesignState& s, const DrawingPlanOptions& o)
{
    if (s.View.CadImportState[0] != 0) {
        switch (o.ImportedOutlineChains) {
        case ImportedOutline::None: return {};
        case ImportedOutline::CurrentPart: return PlanImported(s);
        case ImportedOutline::AsEntered: break;
        }
    }

    const PositionInput& in = s.Input;
    const DerivedData& d = s.Derived;
    const float total = d.TotalLength;
    // The corners' levels from the entered sizes; the steps compare the
    // outline's points (lower left, upper left, ridge or middle of the
    // top, upper right, lower right).
    const float leftTop = in.VsOffsetBottomLeft + in.HeightLeft + in.VsOffsetTopLeft;
    const float rightTop = in.VsOffsetBottomLeft + in.HeightRight + in.VsOffsetTopRight;
    const float rightBottom = total * d.EdgeSlopes[1];
    const auto& P = d.PanelPointY;
    // Only exactly 1 marks a ridge in the facing layer.
    const bool ridge = in.RidgeInVs == 1.0f;

    OutlineChainPlan plan;
    auto& dims = plan.Dimensions;
    dims.push_back(Whole(M::Length, S::Below, 0, total, total));
    dims.push_back(Whole(M::LeftHeight, S::Left, 0, leftTop, leftTop));
    dims.push_back(Whole(M::RightHeight, S::Right, rightBottom, rightTop, rightTop - rightBottom));

    // A top step goes on the side whose height stops lower.
    if (ridge) {
        const float apex = leftTop + in.VsRidgeHeight;
        if (P[2] > P[1])
            dims.push_back(Continuation(M::ApexLeft, S::Left, leftTop, apex, in.VsRidgeHeight));
        if (P[2] > P[3])
            dims.push_back(Continuation(M::ApexRight, S::Right, rightTop, apex, P[2] - P[3]));
        plan.TopLevel = leftTop + std::max(in.VsRidgeHeight, 0.0f);
        dims.push_back(Whole(M::RidgePosition, S::Above, 0, in.VsRidgeX, in.VsRidgeX));
    } else {
        if (P[3] > P[1])
            dims.push_back(Continuation(M::RiseLeft, S::Left, P[1], P[3], P[3] - P[1]));
        if (P[1] > P[3])
            dims.push_back(Continuation(M::RiseRight, S::Right, P[3], P[1], P[1] - P[3]));
    }

    // A bottom step on the side whose bottom corner stands higher, its
    // chain carried down to the other corner's level; a ridge panel's bottom
    // may be measured by its heights alone.
    if (ridge && !o.RidgePanelBottomSteps)
        return plan;
    if (P[0] > P[4])
        dims.push_back(Continuation(M::DropLeft, S::Left, 0, rightBottom, P[0] - P[4], true));
    if (P[4] > P[0])
        dims.push_back(Continuation(M::DropRight, S::Right, rightBottom, 0, P[4] - P[0], true));
    return plan;
}
