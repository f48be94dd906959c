/*
 * Finds the weight and centre of imported parts and stores those of the current part, with the
 * additional load, as the facing layer. The 2D path builds each part from prisms, less its
 * cut-outs, and writes the result back into the model; the 3D path starts from the weight and
 * centroid the model already holds. UpdateImportedWeight picks the path. The last three functions
 * move the stored centroid between element coordinates and the current part's corner, so the
 * caller has to know which of the two it is in.
 */
#include "design/imported_weight.h"

#include "design/facing_weight.h"
#include "geometry/polygon.h"
#include "model/design_state.h"

#include <cmath>
#include <vector>

namespace {

// Lengths are held in cm, so volumes come in cm3.
constexpr double kCm3PerM3 = 1000000.0;

// Running volume and its first moments; the centre is a moment divided by V. The body must be
// added before its cut-outs, because the sign of V so far decides how the next area counts.
struct Sums {
    double V = 0, Mx = 0, My = 0, Mz = 0;

    template <typename Points>
    void Prism(const Points& outline, double t, double z, bool remove)
    {
        std::vector<Point2D> p;
        p.reserve(outline.size());
        for (const auto& q : outline)
            p.push_back({double(q.X), double(q.Y)});
        const PolygonMoments m = ComputePolygonMoments(p);
        // Whatever way an outline runs, the body grows |V| and a cut-out
        // shrinks it.
        double a = m.Area;
        // V starts at 0, so the first body always counts as positive. An area of 100 with
        // thickness 8 gives 800; a cut-out of area -10 is first turned to 10, then removed,
        // leaving 720.
        if ((a < 0) != (V < 0))
            a = -a;
        if (remove)
            a = -a;
        V += a * t;
        Mx += a * t * m.Centroid.x;
        My += a * t * m.Centroid.y;
        Mz += a * t * z;
    }
};

// Both cut-out lists of a part or of the load-bearing layer, each contour
// with its own thickness and underside.
template <typename Layer>
void RemoveCutOuts(Sums& sums, const Layer& layer)
{
    // The height of a prism's centre is its underside plus half its thickness: bottom 2 and
    // thickness 8 give 6.
    for (const ImportStrengthening& s : layer.Strengthenings)
        sums.Prism(s.Points, s.Thickness, s.Thickness / 2.0 + s.Bottom, true);
    for (const ImportOpening& o : layer.Openings)
        sums.Prism(o.Points, o.Thickness, o.Thickness / 2.0 + o.Bottom, true);
}

// The facing layer of the design: the part of weight g with the additional
// load added, and the centroid of both, rounded to the display unit. The
// reader refuses parts without weight; a load that cancels the weight
// leaves the centre at the part's.
void SetLoadedFacingLayer(WeightResults& out, const PositionInput& input, const ImportPart& part, float g)
{
    float x = part.CentroidX;
    float y = part.CentroidY;
    const float f = input.ExtraLoad[0];
    if (g + f != 0) {
        // The centre is weighted by force: 10 kN at x = 200 and a load of 5 kN at x = 50 give 150.
        // The load has no height, so z stays the part's.
        x = (x * g + f * input.ExtraLoad[1]) / (g + f);
        y = (y * g + f * input.ExtraLoad[2]) / (g + f);
    }
    out.FacingLayerWeight[0] = g + f;
    out.FacingLayerCentroid = {RoundToDisplay(input, x), RoundToDisplay(input, y),
                               RoundToDisplay(input, part.CentroidZ)};
}

}  // namespace

// Recomputes every part in the model, even when the current index is invalid. Starting from the
// previous results keeps the fields that are not set here.
ImportedWeight2D ComputeImportedWeight2D(const PositionInput& input, ImportModel& model, int currentPart,
                                         bool transportMode, const WeightResults& previous)
{
    ImportedWeight2D out;
    out.Weight = previous;
    const double unitWeight = double(input.ConcreteUnitWeight) / kCm3PerM3;

    double partVolumes = 0, partX = 0, partY = 0, partZ = 0;
    double partWeights = 0;
    // Gets an entry for each part, also for one without volume, so the part index fits both lists.
    std::vector<double> volumes;
    for (ImportPart& part : model.Parts) {
        Sums sums;
        sums.Prism(part.Contour, part.Thickness, part.Thickness / 2.0 + part.Bottom, false);
        RemoveCutOuts(sums, part);
        const double v = std::fabs(sums.V);
        volumes.push_back(v);
        // The unit weight is per cm3 here: 25 kN/m3 and 500000 cm3 give 12.5 kN.
        part.Weight = float(v * unitWeight);
        partWeights += part.Weight;
        // Without volume there is no centre to divide out. Such a part keeps its former centroid
        // and adds nothing to the totals.
        if (sums.V != 0) {
            part.CentroidX = float(sums.Mx / sums.V);
            part.CentroidY = float(sums.My / sums.V);
            part.CentroidZ = float(sums.Mz / sums.V);
            partVolumes += v;
            partX += v * part.CentroidX;
            partY += v * part.CentroidY;
            partZ += v * part.CentroidZ;
        }
    }

    if (transportMode) {
        Sums bearing;
        const ImportBearingLayer& b = model.Bearing;
        // The bearing layer takes its thickness from the input, but its underside from the model.
        bearing.Prism(b.Contour, input.TsThickness, input.TsThickness / 2.0 + b.Bottom, false);
        RemoveCutOuts(bearing, b);
        const double vt = std::fabs(bearing.V);
        double total = partVolumes, x = partX, y = partY, z = partZ;
        if (bearing.V != 0) {
            total += vt;
            x += vt * bearing.Mx / bearing.V;
            y += vt * bearing.My / bearing.V;
            z += vt * bearing.Mz / bearing.V;
        }
        out.HasWhole = true;
        out.WholeWeight = float(vt * unitWeight + partWeights);
        // The centre is weighted by volume, which equals weighting by weight since one unit weight
        // applies throughout. Without any volume it stays at zero.
        if (total > 0)
            out.WholeCentroid = {RoundToDisplay(input, float(x / total)), RoundToDisplay(input, float(y / total)),
                                 RoundToDisplay(input, float(z / total))};
    }

    // The current part as the facing layer of the design, with the
    // additional load.
    if (currentPart < 0 || currentPart >= int(model.Parts.size()))
        return out;
    const ImportPart& part = model.Parts[size_t(currentPart)];
    out.Weight.FacingLayerVolume = volumes[size_t(currentPart)];
    SetLoadedFacingLayer(out.Weight, input, part, part.Weight);
    return out;
}

void UpdateImportedWeight2D(DesignState& state, bool firstRun)
{
    const bool transportMode = state.View.TransportAnchorMode == 1;
    const ImportedWeight2D w = ComputeImportedWeight2D(state.Input, state.Derived.Import, state.View.CadImportState[1],
                                                       transportMode, state.Results);
    // Replaces only the WeightResults base of the results; pins, anchors and the other results
    // stay untouched.
    static_cast<WeightResults&>(state.Results) = w.Weight;
    if (w.HasWhole) {
        state.Derived.TransportAnchor.Weight = w.WholeWeight;
        state.Derived.TransportAnchor.Centroid = w.WholeCentroid;
    }
    // Has to follow the assignment above, which would otherwise overwrite the copied weight with
    // the previous one.
    if (firstRun) {
        state.Results.DesignPass = 1;
        state.Results.FacingLayerWeight[1] = state.Results.FacingLayerWeight[0];
    }
}

WeightResults ComputeImportedWeight3D(const PositionInput& input, const ImportModel& model, int currentPart,
                                      const WeightResults& previous)
{
    WeightResults out = previous;
    if (currentPart < 0 || currentPart >= int(model.Parts.size()))
        return out;
    const ImportPart& part = model.Parts[size_t(currentPart)];
    SetLoadedFacingLayer(out, input, part, part.Weight * 10);
    return out;
}

void UpdateImportedWeight3D(DesignState& state)
{
    static_cast<WeightResults&>(state.Results) =
        ComputeImportedWeight3D(state.Input, state.Derived.Import, state.View.CadImportState[1], state.Results);
}

// The first-run flag reaches only the 2D path.
void UpdateImportedWeight(DesignState& state, bool firstRun)
{
    if (state.View.Cad3DImportActive == 1)
        UpdateImportedWeight3D(state);
    else
        UpdateImportedWeight2D(state, firstRun);
}

namespace {

// Returns null for an index without a part, which makes the coordinate shifts below do nothing.
// The sign is tested before the cast, as a negative index would turn into a huge one.
const ImportPart* CurrentPart(const DesignState& state)
{
    const auto& parts = state.Derived.Import.Parts;
    const int e = state.View.CadImportState[1];
    return e >= 0 && size_t(e) < parts.size() ? &parts[size_t(e)] : nullptr;
}

}  // namespace

// The weights come first because they put the centroid in element coordinates, from which the
// corner is then taken: 250 with MinX = 100 becomes 150. Without that refresh the shift acts on
// the stored value, so a second call would shift it again.
void TakeImportedWeightForDesign(DesignState& state)
{
    if (state.View.CadImportState[4] == 1)
        UpdateImportedWeight2D(state, true);
    if (const ImportPart* part = CurrentPart(state)) {
        auto& c = state.Results.FacingLayerCentroid;
        c[0] -= part->MinX;
        c[1] -= part->MinY;
    }
}

void CentroidToElementCoordinates(DesignState& state)
{
    if (const ImportPart* part = CurrentPart(state)) {
        auto& c = state.Results.FacingLayerCentroid;
        c[0] += part->MinX;
        c[1] += part->MinY;
    }
}

// Replaces the centroid instead of shifting it, so it may be called repeatedly. The value is the
// part's own, without the additional load or display rounding.
void CentroidBackToCurrentPart(DesignState& state)
{
    if (const ImportPart* part = CurrentPart(state)) {
        auto& c = state.Results.FacingLayerCentroid;
        c[0] = part->CentroidX;
        c[1] = part->CentroidY;
    }
}
