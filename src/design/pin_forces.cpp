/*
 * Shares the wind force on an element among its anchors and pins, treated as a group of springs
 * under an eccentric load. ComputeElementCentroids gives the load point and net area in the row
 * layout that DistributePinForces reads from ElementCentroidArea. The distribution builds the
 * spring list, finds its principal axes and writes one force per spring for pressure and one for
 * suction. Centroids and pin classes therefore have to be up to date before it runs.
 */
#include "design/pin_forces.h"

#include "geometry/polygon.h"
#include "model/design_state.h"

#include <cmath>
#include <numbers>

// Each row of the result holds the centroid x and y and the net area. Openings are subtracted as
// negative bodies: an outline of area 120000 centred at x = 200 with an opening of area 20000 at x
// = 100, both 8 thick, gives (192000000 - 16000000) / 800000 = 220.
void ComputeElementCentroids(const ImportModel& model, Table2<float, kImportMaxParts, 3>& out)
{
    out = {};
    const auto moments = [](const std::vector<ImportContourPoint>& points) {
        std::vector<Point2D> polygon;
        polygon.reserve(points.size());
        for (const ImportContourPoint& p : points)
            polygon.push_back({p.X, p.Y});
        return ComputePolygonMoments(polygon);
    };
    for (size_t e = 0; e < model.Parts.size() && e < size_t(kImportMaxParts); ++e) {
        const ImportPart& part = model.Parts[e];
        // Magnitudes throughout: a contour and its openings may run either
        // way round.
        const PolygonMoments outline = moments(part.Contour);
        double area = std::fabs(outline.Area);
        double volume = area * part.Thickness;
        double mx = volume * outline.Centroid.x;
        double my = volume * outline.Centroid.y;
        double plainX = area * outline.Centroid.x;
        double plainY = area * outline.Centroid.y;
        double plainArea = area;
        for (const ImportOpening& o : part.Openings) {
            const PolygonMoments hole = moments(o.Points);
            const double a = std::fabs(hole.Area);
            area -= a;
            // An opening takes its whole area off the net area but only its own thickness off the
            // volume, so a shallow one moves the centroid less than one through the full part.
            volume -= a * o.Thickness;
            mx -= a * o.Thickness * hole.Centroid.x;
            my -= a * o.Thickness * hole.Centroid.y;
            plainArea -= a;
            plainX -= a * hole.Centroid.x;
            plainY -= a * hole.Centroid.y;
        }
        auto& row = out[e];
        // With neither volume nor area left, the centroid stays at the 0 set at the start, and
        // nothing is divided by 0.
        if (volume != 0) {
            row[0] = float(mx / volume);
            row[1] = float(my / volume);
        } else if (plainArea != 0) {
            // No thickness given: the centroid of the area.
            row[0] = float(plainX / plainArea);
            row[1] = float(plainY / plainArea);
        }
        row[2] = float(area);
    }
}

namespace {

// The element the design works on: the current imported element in the
// imported-panel mode, else the hand-entered panel (element 0).
int CurrentElement(const DesignState& s)
{
    return s.View.CadImportState[0] != 0 ? s.View.CadImportState[1] : 0;
}

}  // namespace

// Slot numbers are fixed, while the place in the list depends on which anchors exist. Callers must
// therefore keep the slot and the list position apart.
std::vector<DistributionAnchor> DistributionAnchors(const DesignState& s)
{
    const PositionInput& in = s.Input;
    const DesignResults& r = s.Results;
    const bool wyWy = in.AnchorArrangement == ArrangementCode::WyWy;
    const auto at = [](const std::array<float, 2>& xy) { return Point2F{xy[0], xy[1]}; };
    const auto steps = [&](int wy) { return float(r.SlotSpacingStep[size_t(wy)]); };  // 0 WY, 1 WY1, ...
    std::vector<DistributionAnchor> out;
    out.push_back({1, at(wyWy ? r.FlatAnchor1XY : r.SleeveAnchorXY), steps(1)});
    out.push_back({2, at(r.FlatAnchorXY), steps(0)});
    if (wyWy) {
        out.push_back({3, at(r.FlatAnchor2XY), steps(2)});
        if (in.FourthAnchorActive == 1)
            out.push_back({4, at(r.FlatAnchor3XY), steps(3)});
    }
    if (in.AddedAnchorActive == 1)
        out.push_back({5, at(in.AddedAnchorXY), 0});
    return out;
}

float CountPinsAtAnchor(const PinGrid& grid, const PinInput& pins, float x, float y)
{
    const int rows = std::clamp(pins.PinGridSize[0], 0, kMaxPinRows);
    const int columns = std::clamp(pins.PinGridSize[1], 0, kMaxPinColumns);
    for (int j = 1; j <= rows; ++j) {
        for (int k = 1; k <= columns; ++k) {
            const float px = grid.X[size_t(j)][size_t(k)];
            const float py = grid.Y[size_t(j)][size_t(k)];
            // The first position in range wins, searching row by row. Taking the magnitude makes a
            // covered double position count as 2.
            if (std::fabs(x - px) <= pins.PinSearchRange[0] && std::fabs(y - py) <= pins.PinSearchRange[1]) {
                // The anchor is a connector itself, also where the grid
                // position lost its pin.
                return float(std::max(std::abs(grid.State[size_t(j)][size_t(k)]), 1));
            }
        }
    }
    return 1.0f;
}

namespace {

// One spring of the group.
struct Spring {
    float X = 0, Y = 0;
    float Axial = 0;    // weight of the uniform and moment shares
    float Bending = 0;  // added to the second moments
    // False for anchors: their bending share then goes only into iyy, which resists a load offset
    // in x.
    bool BendsBothWays = true;
};

// Lambda1 is the larger second moment and Lambda2 the smaller. Sin and Cos give the direction
// along which the offsets of the springs add up to Lambda2.
struct Principal {
    float CentreX = 0, CentreY = 0;
    float Lambda1 = 0, Lambda2 = 0;
    float Sin = 0, Cos = 1;
    float TotalWeight = 0;
};

Principal PrincipalAxes(const std::vector<Spring>& springs)
{
    Principal p;
    float sx = 0, sy = 0;
    for (const Spring& s : springs) {
        p.TotalWeight += s.Axial;
        sx += s.Axial * s.X;
        sy += s.Axial * s.Y;
    }
    // Without any weight the centre stays at 0, and the caller stops on the same condition.
    if (p.TotalWeight > 0) {
        p.CentreX = sx / p.TotalWeight;
        p.CentreY = sy / p.TotalWeight;
    }
    float ixx = 0, iyy = 0, ixy = 0;
    for (const Spring& s : springs) {
        const float dx = s.X - p.CentreX;
        const float dy = s.Y - p.CentreY;
        ixx += s.Axial * dy * dy + (s.BendsBothWays ? s.Bending : 0.0f);
        iyy += s.Axial * dx * dx + s.Bending;
        ixy += s.Axial * dx * dy;
    }
    // The two principal values are mean plus and minus root. For ixx = 100, iyy = 40 and ixy = 40
    // the mean is 70 and the root 50, giving 120 and 20, and the tangent below becomes -40 / (120
    // - 40) = -0.5.
    const float mean = (ixx + iyy) / 2;
    const float root = std::sqrt((ixx - iyy) * (ixx - iyy) + 4 * ixy * ixy) / 2;
    p.Lambda1 = mean + root;
    p.Lambda2 = mean - root;
    float tan = 0;
    // Catches axes that are already principal, and an ixy so small that rounding makes Lambda1
    // equal to iyy, where the division below would be by 0. The value 1e6 marks an upright axis,
    // which has no finite tangent.
    if (ixy == 0 || p.Lambda1 == iyy || p.Lambda1 == ixx)
        tan = iyy >= ixx ? 1e6f : 0.0f;
    else if (std::fabs(ixy) > 0 && p.Lambda1 > iyy)
        tan = -ixy / (p.Lambda1 - iyy);
    if (tan >= 1e6f) {
        p.Sin = 1;
        p.Cos = 0;
    } else {
        p.Cos = 1 / std::sqrt(tan * tan + 1);
        p.Sin = tan * p.Cos;
    }
    return p;
}

}  // namespace

void DistributePinForces(DesignState& s)
{
    PositionInput& in = s.Input;
    DesignResults& r = s.Results;
    PinGrid& grid = r.Pins;
    SinglePins& singles = r.Singles;
    const int rows = std::clamp(in.PinGridSize[0], 0, kMaxPinRows);
    const int columns = std::clamp(in.PinGridSize[1], 0, kMaxPinColumns);
    const int singleCount = std::clamp(singles.SinglePinCount, 0, kMaxSinglePins);

    const float pi = std::numbers::pi_v<float>;
    const float d = in.PinDiameter;
    // Both units carry the same factor of 2 over the area and second moment of a round bar. Only
    // the ratios between springs matter, so a factor common to both leaves the forces unchanged.
    const float axialUnit = pi * d * d / 2;
    const float bendingUnit = pi * d * d * d * d / 32;
    // With t = 12 and 3 steps a connector keeps 12 / 15 = 0.8 of its stiffness. The test for a
    // zero sum below avoids 0 / 0 and gives full stiffness.
    const float t = in.InsulationThickness;
    // The stiffness of a connector falls as insulation steps are added.
    const auto reduction = [t](float steps) { return t + steps != 0 ? t / (t + steps) : 1.0f; };

    // The springs: anchors first, then grid pins, then single pins.
    std::vector<Spring> springs;
    const std::vector<DistributionAnchor> anchors = DistributionAnchors(s);
    r.AnchorPointNumber = {};
    for (size_t n = 0; n < anchors.size(); ++n) {
        const DistributionAnchor& a = anchors[n];
        // Maps the slot to the position in the force list, counted from 1, with 0 for a slot not
        // in use. Slots 1, 2 and 5 become numbers 1, 2 and 3.
        r.AnchorPointNumber[size_t(a.Slot)] = int(n) + 1;
        const float count = CountPinsAtAnchor(grid, in, a.At.x, a.At.y);
        const float f = a.Slot == 5 ? 1.0f : reduction(a.Steps);
        springs.push_back({a.At.x, a.At.y, axialUnit * count * f, bendingUnit * count * f, false});
    }
    struct Where {
        int Row = 0, Column = 0, Single = 0;
    };
    // Runs parallel to springs, with empty entries for the anchors. Each spring added below needs
    // its entry here, or forces would land on the wrong pin.
    std::vector<Where> where(springs.size());
    for (int j = 1; j <= rows; ++j) {
        for (int k = 1; k <= columns; ++k) {
            const int state = grid.State[size_t(j)][size_t(k)];
            // Deleted and covered positions are no springs of their own. The pins an anchor covers
            // come in through the count at that anchor.
            if (state <= 0)
                continue;
            const float f = reduction(float(grid.StiffnessSteps[size_t(j)][size_t(k)]));
            springs.push_back({grid.X[size_t(j)][size_t(k)], grid.Y[size_t(j)][size_t(k)],
                               axialUnit * f * float(std::abs(state)), f * bendingUnit, true});
            where.push_back({j, k, 0});
        }
    }
    for (int n = 1; n <= singleCount; ++n) {
        if (singles.State[size_t(n)] <= 0)
            continue;
        const float f = reduction(float(singles.StiffnessSteps[size_t(n)]));
        springs.push_back({singles.X[size_t(n)], singles.Y[size_t(n)], axialUnit * f, f * bendingUnit, true});
        where.push_back({0, 0, n});
    }

    // Everything the passes write starts at 0.
    for (int j = 1; j <= rows; ++j) {
        // Cleared before the early returns below, so that a run that stops there leaves zeros and
        // not the forces of an earlier grid.
        for (int k = 1; k <= columns; ++k) {
            r.PinForcePressure[size_t(j)][size_t(k)] = 0;
            r.PinForceSuction[size_t(j)][size_t(k)] = 0;
        }
    }
    for (int n = 1; n <= singleCount; ++n) {
        singles.ForcePressure[size_t(n)] = 0;
        singles.ForceSuction[size_t(n)] = 0;
    }
    r.AnchorPointForce = {};

    const Principal p = PrincipalAxes(springs);
    if (!(p.TotalWeight > 0))
        return;
    const int e = CurrentElement(s);
    const ImportModel& model = s.Derived.Import;
    // The element must exist in the import model, also for a hand-entered panel as element 0,
    // because its least x and y are needed next.
    if (e < 0 || e >= kImportMaxParts || size_t(e) >= model.Parts.size())
        return;
    // The load acts at the element's centroid, taken into the frame of the
    // grid (imported grids are relative to the element's least x and y).
    const float loadX = r.ElementCentroidArea[size_t(e)][0] - model.Parts[size_t(e)].MinX;
    const float loadY = r.ElementCentroidArea[size_t(e)][1] - model.Parts[size_t(e)].MinY;
    const float areaCm2 = r.ElementCentroidArea[size_t(e)][2];
    const float ex = p.CentreX - loadX;
    const float ey = p.CentreY - loadY;
    // The offset of the load from the spring centre, turned into the principal axes. The signs
    // match along and across below, so springs on the load's side take more.
    const float armR = -ey * p.Sin - ex * p.Cos;
    const float armN = ey * p.Cos - ex * p.Sin;

    for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 is pressure and pass 1 suction. The factor turns cm² into m²: 120000 cm² are 12
        // m².
        const float force = r.WindPressureValues[size_t(pass)] * areaCm2 * 0.0001f;
        const float uniform = force / p.TotalWeight;
        // A group with no stiffness about an axis (all springs on one line)
        // takes no moment about it.
        const float u = p.Lambda2 != 0 ? force * armR / p.Lambda2 : 0.0f;
        const float v = p.Lambda1 != 0 ? force * armN / p.Lambda1 : 0.0f;
        for (size_t n = 0; n < springs.size(); ++n) {
            const Spring& sp = springs[n];
            const float dx = sp.X - p.CentreX;
            const float dy = sp.Y - p.CentreY;
            const float along = dy * p.Sin + dx * p.Cos;
            const float across = dx * p.Sin - dy * p.Cos;
            // Two equal springs of weight 1 without bending, at x = 0 and 200, under a force of 10
            // at x = 150 have Lambda1 = 20000 and v = 10 * 50 / 20000 = 0.025. They take 5 - 2.5 =
            // 2.5 and 5 + 2.5 = 7.5. The moment shares cancel over the group, so the total stays
            // 10.
            const float f = (u * along + uniform + v * across) * sp.Axial;
            // Anchors come first in the list, so the index alone tells them apart, and n + 1 is
            // the number stored in AnchorPointNumber.
            if (n < anchors.size()) {
                r.AnchorPointForce[size_t(pass)][n + 1] = f;
            } else if (where[n].Single > 0) {
                (pass == 0 ? singles.ForcePressure : singles.ForceSuction)[size_t(where[n].Single)] = f;
            } else {
                (pass == 0 ? r.PinForcePressure : r.PinForceSuction)[size_t(where[n].Row)][size_t(where[n].Column)] = f;
            }
        }
    }
}
