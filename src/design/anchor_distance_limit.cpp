#include "design/anchor_distance_limit.h"

#include "base/truncate.h"
#include "design/design_lookups.h"
#include "model/design_state.h"
#include "settings/dlx_tables.h"
#include "settings/krt_tables.h"
#include "settings/wy_tables.h"

#include <algorithm>
#include <optional>

namespace {

constexpr float kNoLimit = 1000;

float LimitOrNone(std::optional<float> value)
{
    return value && *value > 0 ? *value : kNoLimit;
}

}  // namespace

int SelectAnchorSizeClass(int c, float largestLoad, const std::array<float, 5>& r, int largestInsulation)
{
    if (c >= 3 && c <= 15 && 2 * r[1] >= largestLoad)
        return 1;
    if (c >= 4 && c <= 20 && 2 * r[2] >= largestLoad)
        return 2;
    if (c >= 6 && c <= 25 && 2 * r[3] >= largestLoad)
        return 3;
    if (c >= 20 && c <= largestInsulation)
        return 4;
    return 0;
}

std::array<float, 2> LookUpAnchorDistanceLimit(DesignState& s, const DesignTables& tables)
{
    const PositionInput& in = s.Input;
    DesignResults& r = s.Results;
    const int n = TruncateToInt(in.InsulationThickness);
    const ConcreteTableSet& set = tables.ForKind(in.LightweightConcrete);
    const auto dlx = [&] {
        return LimitOrNone(LookUpDlxEmax(set, std::min(n, in.MaxInsulationDlx), in.DlxDiameterIndex));
    };
    std::array<float, 2> limit{kNoLimit, kNoLimit};
    switch (in.AnchorSystem) {
    case AnchorSystemCode::Krt: {
        const auto sizeClass = [&] {
            return SelectAnchorSizeClass(r.DesignClasses[0], GetLargestAnchorLoad(r), r.KrtBearingShear.Kind2Single,
                                         in.MaxInsulationKrt);
        };
        if (r.DesignPass == 1 && s.View.InputLocked == 0)
            r.KrtLookupType = sizeClass();
        else
            r.KrtLookupType = r.KrtType != 0 ? r.KrtType : sizeClass();
        const float f = LimitOrNone(LookUpKrtFTable(tables, r.KrtLookupType, std::min(n, in.MaxInsulationKrt)));
        limit = {f, f};
        break;
    }
    case AnchorSystemCode::BqWy: {
        const float f = LimitOrNone(
            LookUpBqWyDistance(tables, TruncateToInt(r.FlatAnchorThickness), std::min(n, in.MaxInsulationBqWy)));
        limit = {f, f};
        break;
    }
    case AnchorSystemCode::Dlx: limit = {dlx(), dlx()}; break;
    }
    if (in.TorsionAnchorMode == 2 && in.AnchorSystem != AnchorSystemCode::Dlx)
        limit[1] = dlx();
    r.AnchorDistanceLimit = limit;
    return limit;
}
