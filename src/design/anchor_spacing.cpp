#include "design/anchor_spacing.h"

#include "base/prompts.h"
#include "design/outline_edges.h"
#include "model/message_catalogue.h"
#include "settings/dlx_tables.h"
#include "settings/krt_tables.h"
#include "settings/wy_tables.h"
#include "texts/message_boxes.h"

#include <algorithm>
#include <cmath>

namespace {

using Point = std::array<float, 2>;

// Slots of the flat anchors in SlotRotated: WY1 1, WY 2, WY2 3, WY3 4.
constexpr int kSlotWy = 2;
constexpr int kSlotWy2 = 3;
constexpr int kSlotWy3 = 4;

// The minimum edge distance m of the opening-side anchors in
// HjAnchorDimensions.
constexpr int kHjMinEdgeDistance = 7;

// The distance of two anchors along y or along x.
float AxisDistance(const Point& p, const Point& q, bool alongY)
{
    return std::fabs(alongY ? p[1] - q[1] : p[0] - q[0]);
}

bool Covers(float limit, float distance)
{
    return limit >= kNoDistanceLimit || distance <= limit;
}

int LargestNotBelowZero(std::initializer_list<int> values)
{
    int largest = 0;
    for (int v : values)
        largest = std::max(largest, v);
    return largest;
}

// The distances are measured in the order WY, WY1, WY2, WY3 (rows 1..4), the
// order of SlotSpacingStep and DlxSlotSpacingStep; KrtDistanceClass is kept
// by slot (WY1 is slot 1, WY slot 2).
constexpr std::array<int, 5> kSlotOfRow{0, 2, 1, 3, 4};

// Writes the steps of one distance for every system: the KRT classes of the
// row's slot for all four types, and element row - 1 of the BQ-WY and DLX
// steps.
class SpacingSteps {
public:
    SpacingSteps(const PositionInput& input, const DesignTables& tables, DesignResults& results)
        : input_(input), results_(results), insulationClass_(results.DesignClasses[0]),
          bqWy_(BqWyDistanceLimits(tables, results.DesignClasses[2])),
          dlx_(DlxDistanceLimits(tables.ForKind(input.LightweightConcrete), input.DlxDiameterIndex))
    {
        for (int type = 1; type <= kKrtTypeCount; ++type)
            krt_[type] = KrtDistanceLimits(tables, type);
    }

    void Write(int row, float distance)
    {
        for (int type = 1; type <= kKrtTypeCount; ++type)
            results_.KrtDistanceClass[size_t(kSlotOfRow[size_t(row)])][type] =
                InsulationStepFor(distance, krt_[type], insulationClass_, input_.MaxInsulationKrt);
        WriteBqWy(row, distance);
        results_.DlxSlotSpacingStep[row - 1] =
            InsulationStepFor(distance, dlx_, insulationClass_, input_.MaxInsulationDlx);
    }

    void WriteBqWy(int row, float distance)
    {
        results_.SlotSpacingStep[row - 1] =
            InsulationStepFor(distance, bqWy_, insulationClass_, input_.MaxInsulationBqWy);
    }

private:
    const PositionInput& input_;
    DesignResults& results_;
    int insulationClass_;
    std::array<DistanceLimitLookup, kKrtTypeCount + 1> krt_;
    DistanceLimitLookup bqWy_;
    DistanceLimitLookup dlx_;
};

}  // namespace

int InsulationStepFor(float distance, const DistanceLimitLookup& limitAt, int insulationClass, int largestClass)
{
    // A class beyond the system's largest insulation, outside the table or
    // without a value has no limit the design may use.
    const auto admissibleLimit = [&](int cls) -> std::optional<float> {
        if (cls > largestClass)
            return std::nullopt;
        const std::optional<float> limit = limitAt(cls);
        if (!limit || *limit <= 0.0f)
            return std::nullopt;
        return limit;
    };

    // A class without a value of its own (a system that starts at a larger
    // insulation) moves up like a class whose limit is too short.
    const std::optional<float> own = admissibleLimit(insulationClass);
    if (own && Covers(*own, distance))
        return 0;
    // A class above the largest is never taken as covering: the step would
    // then name a class whose limit is shorter than the distance.
    for (int step = 1; step <= kLargestSpacingStep; ++step) {
        const std::optional<float> limit = admissibleLimit(insulationClass + step);
        if (limit && Covers(*limit, distance))
            return step;
    }
    return kNoAdmissibleClass;
}

DistanceLimitLookup KrtDistanceLimits(const KrtTables& tables, int type)
{
    return [&tables, type](int cls) { return LookUpKrtFTable(tables, type, cls); };
}

DistanceLimitLookup BqWyDistanceLimits(const WyTables& tables, int sheetClass)
{
    return [&tables, sheetClass](int cls) { return LookUpBqWyDistance(tables, sheetClass, cls); };
}

DistanceLimitLookup DlxDistanceLimits(const ConcreteTableSet& set, int diameterIndex)
{
    return [&set, diameterIndex](int cls) { return LookUpDlxEmax(set, cls, diameterIndex); };
}

void MeasureAnchorSpacing(DesignState& state, const DesignTables& tables)
{
    const PositionInput& in = state.Input;
    DesignResults& r = state.Results;

    r.SlotSpacingStep = {};
    std::fill_n(r.DlxSlotSpacingStep.begin(), 4, 0);
    r.AnchorMaxDistanceBearing = 0;
    r.AnchorMaxDistanceTorsion = 0;
    r.KrtDistanceClass = {};

    SpacingSteps steps(in, tables, r);
    const Point& wy = r.FlatAnchorXY;
    const Point& wy1 = r.FlatAnchor1XY;
    const Point& wy2 = r.FlatAnchor2XY;
    const Point& wy3 = r.FlatAnchor3XY;
    const auto raise = [](float& largest, float distance) { largest = std::max(largest, distance); };

    if (in.AnchorArrangement == ArrangementCode::WyWy) {
        // The load-bearing anchors WY and WY1 lie along x from WY2, or along y
        // when WY is turned.
        const bool wyAlongY = in.SlotRotated[kSlotWy] != 0;
        const float d1 = AxisDistance(wy, wy2, wyAlongY);
        raise(r.AnchorMaxDistanceBearing, d1);
        steps.Write(1, d1);

        const float d2 = AxisDistance(wy1, wy2, wyAlongY);
        raise(r.AnchorMaxDistanceBearing, d2);
        steps.Write(2, d2);

        // The transverse anchors WY2 and WY3 sit across the load-bearing
        // line: along y from it, or along x when turned.
        const bool wy2AlongY = in.SlotRotated[kSlotWy2] == 0;
        const float d3 = std::max(AxisDistance(wy2, wy1, wy2AlongY), AxisDistance(wy2, wy, wy2AlongY));
        raise(in.TurnPanel == 1 ? r.AnchorMaxDistanceBearing : r.AnchorMaxDistanceTorsion, d3);
        steps.Write(3, d3);

        if (in.FourthAnchorActive == 1) {
            const bool wy3AlongY = in.SlotRotated[kSlotWy3] == 0;
            const float d4 = std::max(AxisDistance(wy3, wy1, wy3AlongY), AxisDistance(wy3, wy, wy3AlongY));
            raise(r.AnchorMaxDistanceBearing, d4);
            steps.Write(4, d4);
        }
    } else {
        // Sleeve anchor with or without flat anchors: the sleeve anchor
        // carries both the load and the torsion.
        const float d = AxisDistance(r.SleeveAnchorXY, wy, in.SlotRotated[kSlotWy] != 0);
        if (d > r.AnchorMaxDistanceBearing) {
            r.AnchorMaxDistanceBearing = d;
            r.AnchorMaxDistanceTorsion = d;
        }
        steps.WriteBqWy(1, d);
    }

    const auto& dc = r.KrtDistanceClass;
    const int type = r.KrtType;
    r.KrtMaxDistanceClass = type >= 1 && type <= kKrtTypeCount
                                ? LargestNotBelowZero({dc[1][type], dc[2][type], dc[3][type], dc[4][type]})
                                : 0;
    ComputeKrtInsulationIndices(dc, r.DesignClasses[0], in.TurnPanel, r.KrtCapacityIndex);
    const auto& s = r.SlotSpacingStep;
    r.BqWyMaxSpacingStep = LargestNotBelowZero({s[0], s[1], s[2], s[3]});
    auto& dlx = r.DlxSlotSpacingStep;
    dlx[4] = LargestNotBelowZero({dlx[0], dlx[1], dlx[2], dlx[3]});
}

bool CheckAnchorSpacing(DesignState& state, const DesignTables& tables, bool warn, const MessageCatalogue& messages,
                        Prompts& prompts)
{
    MeasureAnchorSpacing(state, tables);
    if (!warn)
        return false;
    const PositionInput& in = state.Input;
    const DesignResults& r = state.Results;
    const auto& dlx = r.DlxSlotSpacingStep;
    int activeStep = 0;
    switch (in.AnchorSystem) {
    case AnchorSystemCode::Krt: activeStep = r.KrtMaxDistanceClass; break;
    case AnchorSystemCode::BqWy: activeStep = r.BqWyMaxSpacingStep; break;
    case AnchorSystemCode::Dlx: activeStep = dlx[4]; break;
    }
    if (activeStep <= in.MaxDistanceClass)
        return false;
    ShowWarningBox(prompts, messages, messages.AnchorTooFarMessage);
    return true;
}

bool SizesCoverSpacing(DesignState& state, const DesignTables& tables)
{
    DesignResults& r = state.Results;
    // What the sizing read; the check below overwrites it.
    const auto bqWy = r.SlotSpacingStep;
    const auto dlx = r.DlxSlotSpacingStep;
    const auto krt = r.KrtDistanceClass;
    const auto krtMax = r.KrtMaxDistanceClass;
    const auto krtIndex = r.KrtCapacityIndex;
    const auto bqWyMax = r.BqWyMaxSpacingStep;
    const auto bearing = r.AnchorMaxDistanceBearing;
    const auto torsion = r.AnchorMaxDistanceTorsion;

    MeasureAnchorSpacing(state, tables);
    bool covered = true;
    switch (state.Input.AnchorSystem) {
    case AnchorSystemCode::BqWy:
        for (size_t i = 0; i < bqWy.size(); ++i)
            covered = covered && r.SlotSpacingStep[i] <= bqWy[i];
        break;
    case AnchorSystemCode::Dlx:
        for (size_t i = 0; i < dlx.size(); ++i)
            covered = covered && r.DlxSlotSpacingStep[i] <= dlx[i];
        break;
    case AnchorSystemCode::Krt: {
        const int type = r.KrtType;
        if (type >= 1 && type <= kKrtTypeCount)
            for (size_t slot = 1; slot <= 4; ++slot)
                covered = covered && r.KrtDistanceClass[slot][size_t(type)] <= krt[slot][size_t(type)];
        break;
    }
    }
    r.SlotSpacingStep = bqWy;
    r.DlxSlotSpacingStep = dlx;
    r.KrtDistanceClass = krt;
    r.KrtMaxDistanceClass = krtMax;
    r.KrtCapacityIndex = krtIndex;
    r.BqWyMaxSpacingStep = bqWyMax;
    r.AnchorMaxDistanceBearing = bearing;
    r.AnchorMaxDistanceTorsion = torsion;
    return covered;
}

void ComputeKrtInsulationIndices(const Table2<int, 5, 5>& dc, int insulationClass, int turnPanel,
                                 KrtInsulationIndices& indices)
{
    for (int type = 1; type <= kKrtTypeCount; ++type) {
        const int all = std::max({dc[1][type], dc[2][type], dc[3][type], dc[4][type]});
        indices.Anchor[type] = insulationClass + all;
        if (turnPanel == 1) {
            // A turned panel has no torsion anchor: slot 3 carries load too.
            indices.Bearing[type] = insulationClass + all;
        } else {
            indices.Bearing[type] = insulationClass + std::max({dc[1][type], dc[2][type], dc[4][type]});
            indices.Torsion[type] = insulationClass + dc[3][type];
        }
    }
}

bool ResetOpeningAnchorMode(PositionInput& input)
{
    const bool anyOpening = input.RectOpeningCount + input.RoundOpeningCount + input.PolyOpeningCount > 0;
    if (input.InsulationThickness >= 6.0f && anyOpening)
        return false;
    input.HjAnchorState[0] = 0;
    return true;
}

OpeningAnchorEdgeCheck CheckOpeningAnchorEdgeDistance(int kind, float a, float b, const PositionInput& input,
                                                      const PanelOutline& outline)
{
    const float m = input.HjAnchorDimensions[kHjMinEdgeDistance];
    const auto& corners = outline.VsCorners;
    OpeningAnchorEdgeCheck check;
    switch (kind) {
    case 1:
        if (b - corners.X[0] < m)
            check.keepsDistance = false;
        break;
    case 2: {
        const float top = OutlineTopAt(outline, b);
        if (top - a < m)
            check.keepsDistance = false;
        check.height = std::max(top, 0.0f);
        break;
    }
    case 3:
        if (corners.X[4] - b < m)
            check.keepsDistance = false;
        break;
    case 4:
        if (a - OutlineBottomAt(outline, b) < m)
            check.keepsDistance = false;
        break;
    case 5: check.height = std::max(a - OutlineTopAt(outline, b), 0.0f); break;
    default: break;
    }
    return check;
}
