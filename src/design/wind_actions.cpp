/*
 * Derives the velocity pressure from zone, terrain, altitude and height, and the pressure
 * coefficients from the loaded area. UpdateVelocityPressure stores the computed pressure in the
 * input, where the old value survives an empty result.
 */
#include "design/wind_actions.h"

#include <cmath>

std::optional<float> ComputeVelocityPressure(const ConcreteInput& wind, const ConcreteAndWindTables& tables)
{
    const float altitude = wind.SiteHeights[0];
    const float z = wind.SiteHeights[1];
    // Written as a negation so that NaN is refused too.
    if (!(z <= 300))
        return std::nullopt;
    const bool knownZone = wind.WindZone >= 1 && wind.WindZone <= 4;
    if (!knownZone && wind.TerrainCategory != 3)
        return std::nullopt;
    // The factor starts at 0.2 + 0.8 = 1.0 at 800 m, so there is no jump; 1000 m gives 1.2.
    const float c = wind.AltitudeMode == 1 && altitude >= 800 ? 0.2f + altitude / 1000 : 1.0f;
    // The 0 stands in only for category 3, which does not read qb.
    const float qb = knownZone ? tables.BasicVelocityPressure[size_t(wind.WindZone)] * c : 0.0f;
    const float r = z / 10;
    switch (wind.TerrainCategory) {
    case 1:  // inland
        if (z <= 7)
            return 1.5f * qb;
        if (z <= 50)
            return 1.7f * qb * std::pow(r, 0.37f);
        return 2.1f * qb * std::pow(r, 0.24f);
    case 2:  // coast
        if (z <= 4)
            return 1.8f * qb;
        if (z <= 50)
            return 2.3f * qb * std::pow(r, 0.27f);
        return 2.6f * qb * std::pow(r, 0.19f);
    case 3:  // North Sea islands: one profile whatever the zone
        if (z <= 2)
            return 1.1f;
        return 1.5f * std::pow(r, 0.19f);
    default: return std::nullopt;
    }
}

float UpdateVelocityPressure(ConcreteInput& wind, const ConcreteAndWindTables& tables)
{
    if (const std::optional<float> q = ComputeVelocityPressure(wind, tables))
        wind.VelocityPressure = *q;
    return wind.VelocityPressure;
}

std::array<float, 2> ExternalPressureCoefficients(float areaM2, const ConcreteAndWindTables& tables)
{
    const auto& k = tables.WindPressureCoefficients;
    const float suction1 = k[1], suction10 = k[2], pressure1 = k[3], pressure10 = k[4];
    if (!(areaM2 > 1))
        return {suction1, pressure1};
    if (areaM2 >= 10)
        return {suction10, pressure10};
    // Runs from 0 at 1 m2 to 1 at 10 m2. Example: 4 m2 gives 0.602, so -1.7 and -1.4 yield -1.52.
    const float l = std::log10(areaM2);
    return {suction1 + l * (suction10 - suction1), pressure1 + l * (pressure10 - pressure1)};
}
