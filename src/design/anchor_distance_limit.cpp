/*
 * Finds the largest permitted anchor distance per axis from the tables of the anchor system in
 * use. For the Krt system a type must be settled first, from the design class and the largest
 * load, since the table is read by type. The result is returned and also stored in the design
 * results, together with the type used.
 */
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

// A missing or non-positive table value becomes 1000, so it does not act as a zero limit.
float LimitOrNone(std::optional<float> value)
{
    return value && *value > 0 ? *value : kNoLimit;
}

}  // namespace

int SelectAnchorSizeClass(int c, float largestLoad, const std::array<float, 5>& r, int largestInsulation)
{
    struct Range {
        int First, Last;
    };
    // The ranges overlap, so the load decides: class 10 fits types 1 to 3, and the first whose
    // doubled resistance reaches the load wins. If none does, type 3 is returned; class 2 fits no
    // range and gives 0.
    const Range ranges[5] = {{}, {3, 15}, {4, 20}, {6, 25}, {20, largestInsulation}};
    int last = 0;  // the last type whose range holds the class
    for (int type = 1; type <= 4; ++type) {
        if (c < ranges[type].First || c > ranges[type].Last)
            continue;
        last = type;
        if (type == 4 || 2 * r[size_t(type)] >= largestLoad)
            return type;
    }
    return last;
}

int SelectAnchorSizeClass(const DesignState& s)
{
    const DesignResults& r = s.Results;
    return SelectAnchorSizeClass(r.DesignClasses[0], GetLargestAnchorLoad(r, s.Input.AnchorArrangement),
                                 r.KrtBearingShear.Kind2Single, s.Input.MaxInsulationKrt);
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
        const auto sizeClass = [&] { return SelectAnchorSizeClass(s); };
        // Only an unlocked first pass selects afresh; otherwise a type already set is kept, and 0
        // means none is set.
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
    // A pin anchor against rotation governs the second axis alone, so limit[0] keeps the main
    // system's value.
    if (in.TorsionAnchorMode == 2 && in.AnchorSystem != AnchorSystemCode::Dlx)
        limit[1] = dlx();
    r.AnchorDistanceLimit = limit;
    return limit;
}
