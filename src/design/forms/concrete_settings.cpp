/*
 * Turns choices and typed values for concrete, cover and wind into matching fields of the input.
 * Functions that change the concrete store their values first and call ApplyConcreteKind as the
 * last step. Cover and overhang changes both end by deriving the pin edge distances again. The
 * wind functions work on the ConcreteInput part of the same data, where the zone decides which
 * terrain categories are accepted, so the zone has to be set before the terrain.
 */
#include "design/forms/concrete_settings.h"

#include "design/wind_actions.h"
#include "model/field_registry.h"

#include <algorithm>
#include <cmath>

namespace {

// LayerConductivity entries: facing layer, its normal and lightweight
// defaults, insulation, load-bearing layer, its normal and lightweight defaults.
constexpr size_t kFacing = 0, kFacingNormal = 1, kFacingLight = 2;
constexpr size_t kBearing = 4, kBearingNormal = 5, kBearingLight = 6;

constexpr float kLightweightConductivity = 1.35f;  // W/mK
constexpr float kLightweightUnitWeight = 21.5f;    // kN/m3
constexpr int kFixedPinGrid = 2;

// Edge distance is cover plus overhang plus one grid spacing: cover 3, overhang 5 and spacing 10
// give 18. In other spacing modes the stored distances are left alone.
void PutEdgeDistancesOnGrid(PositionInput& input)
{
    if (input.PinGridSpacingMode != kFixedPinGrid)
        return;
    // PinEdgeDistance: [0] vertical, [1] horizontal; PinGridOffset: [0] horizontal, [1] vertical.
    input.PinEdgeDistance[1] = input.ConcreteCover + input.PinGridOffset[0] + input.PinGridSpacing;
    input.PinEdgeDistance[0] = input.ConcreteCover + input.PinGridOffset[1] + input.PinGridSpacing;
}

}  // namespace

int ConcreteCoverPresetIndex(float cover)
{
    for (size_t i = 0; i < kConcreteCoverPresets.size(); ++i) {
        if (std::abs(cover - kConcreteCoverPresets[i]) < 1e-4f)
            return int(i);
    }
    return -1;
}

int TerrainChoiceCount(int windZone)
{
    // The tests run from the highest zone down, because zone 4 also meets the condition for 2.
    if (windZone >= 4)
        return 3;
    if (windZone >= 2)
        return 2;
    return 1;
}

LightweightSwitch SwitchToLightweightConcrete(PositionInput& input)
{
    LightweightSwitch result;
    input.LightweightConcrete = ConcreteKind::Lightweight;
    input.DlxTorsionChoice = 0;
    input.TorsionAnchorMode = 1;
    input.FlatAnchorLengthPreset.fill(12.0f);
    input.AddedAnchorLength = 12.0f;
    // Reported only when the state really was on, so the caller has nothing to release otherwise.
    if (input.HjAnchorState[0] == 1) {
        input.HjAnchorState[0] = 0;
        result.HjSwitchedOff = true;
    }
    // Entries 0 and 4 are the values in use; the defaults beside them are only read here, so
    // switching back finds the normal ones intact.
    input.LayerConductivity[kFacing] = input.LayerConductivity[kFacingLight];
    input.LayerConductivity[kBearing] = input.LayerConductivity[kBearingLight];
    input.ConcreteDensity = 2000.0f;
    input.ConcreteUnitWeight = kLightweightUnitWeight;
    result.Kind = ApplyConcreteKind(input);
    return result;
}

ConcreteKindOutcome SwitchToNormalConcrete(PositionInput& input)
{
    input.LightweightConcrete = ConcreteKind::Normal;
    input.FlatAnchorLengthPreset.fill(8.0f);
    input.LayerConductivity[kFacing] = input.LayerConductivity[kFacingNormal];
    input.LayerConductivity[kBearing] = input.LayerConductivity[kBearingNormal];
    input.ConcreteDensity = 2500.0f;
    input.ConcreteUnitWeight = 25.0f;
    return ApplyConcreteKind(input);
}

ConcreteKindOutcome TakeConcreteDensity(PositionInput& input, std::optional<double> typed)
{
    // Without a typed number the stored density is still clamped, so a stored 2500 becomes 2000.
    float density = typed ? float(*typed) : input.ConcreteDensity;
    density = std::clamp(density, kLightweightDensityMin, kLightweightDensityMax);
    input.ConcreteUnitWeight = kLightweightUnitWeight;
    input.ConcreteDensity = density;
    // Only the lightweight defaults change here; the conductivities in use take them over at the
    // next SwitchToLightweightConcrete.
    input.LayerConductivity[kFacingLight] = kLightweightConductivity;
    input.LayerConductivity[kBearingLight] = kLightweightConductivity;
    return ApplyConcreteKind(input);
}

void SelectConcreteClass(PositionInput& input, int position)
{
    // The list depends on the concrete kind, so the kind must be stored before a class is
    // selected.
    const QStringList names = ConcreteClassNames(input.LightweightConcrete == ConcreteKind::Lightweight);
    if (position < 0 || position >= names.size())
        return;
    // The stored index counts from 1 and the list from 0: position 0 is stored as 1.
    input.ConcreteClassIndex = position + 1;
    input.ConcreteGrade = names[position];
}

void SelectConcreteCover(PositionInput& input, float cover)
{
    input.ConcreteCover = cover;
    PutEdgeDistancesOnGrid(input);
}

void TakeMeshOverhang(PositionInput& input, int axis, std::optional<double> typed)
{
    if (axis < 0 || axis > 1)
        return;
    // An empty entry keeps the old overhang, but the edge distances are still derived again below.
    if (typed)
        input.PinGridOffset[size_t(axis)] = float(*typed);
    PutEdgeDistancesOnGrid(input);
}

void SelectWindLoadMode(ConcreteInput& wind, int mode)
{
    wind.WindLoadMode = mode == 1 ? 1 : 0;
}

void SelectWindZone(ConcreteInput& wind, int zone)
{
    const FieldSpec& zones = RegisteredField(u"WindZone");
    // The limits come from the field registry; 1 and 4 apply only where it gives none.
    wind.WindZone = std::clamp(zone, int(zones.Min.value_or(1)), int(zones.Max.value_or(4)));
    // The new zone may offer fewer categories: category 3 from zone 4 does not exist in zone 1.
    // Category 1 exists in every zone.
    wind.TerrainCategory = 1;
}

void SelectTerrainCategory(ConcreteInput& wind, int category)
{
    // A category the current zone does not offer is ignored and the stored one stays.
    if (category >= 1 && category <= TerrainChoiceCount(wind.WindZone))
        wind.TerrainCategory = category;
}

void SelectAltitudeMode(ConcreteInput& wind, int mode)
{
    wind.AltitudeMode = mode == 1 ? 1 : 0;
}

void TakeVelocityPressure(ConcreteInput& wind, std::optional<double> typed)
{
    if (typed)
        wind.VelocityPressure = float(*typed);
}

void TakeSiteAltitude(ConcreteInput& wind, std::optional<double> typed)
{
    if (typed)
        wind.SiteHeights[0] = std::min(float(*typed), kSiteAltitudeMax);
}

void TakeBuildingHeight(ConcreteInput& wind, std::optional<double> typed)
{
    if (typed)
        wind.SiteHeights[1] = std::min(float(*typed), kBuildingHeightMax);
}

void LoadConcreteDefaults(PositionInput& input)
{
    SelectConcreteClass(input, 0);
    input.TemperatureDifference = 5.0f;
    SelectWindLoadMode(input, 0);
    // Also puts the terrain back to category 1, so it needs no call of its own.
    SelectWindZone(input, 2);
    SelectAltitudeMode(input, 0);
    input.SiteHeights[1] = 7.0f;
}

float RefreshVelocityPressure(ConcreteInput& wind, const ConcreteAndWindTables& tables)
{
    if (wind.WindLoadMode == 0)
        return UpdateVelocityPressure(wind, tables);
    return wind.VelocityPressure;
}
