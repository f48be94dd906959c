/*
 * Compares external pressure coefficients and wind velocity pressure with values worked out by
 * hand, reading the limits from the shipped tables. The pressure is tested in two steps:
 * ComputeVelocityPressure yields a value or nothing, and UpdateVelocityPressure puts a found value
 * into the input or leaves the old one there. Each case builds a fresh ConcreteInput, so no state
 * passes from one case to the next.
 */
#include "base/number_format.h"
#include "design/wind_actions.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(WindActions, ExternalPressureCoefficientsByArea)
{
    // The areas 0.5 and 20 m2 lie outside the logarithmic range and take the values of its ends, 1
    // and 10 m2.
    struct Case {
        float area, suction, pressure;
    };
    // Between 1 and 10 m2: -1.7 + log10(A) x 0.3 and 1.0 - log10(A) x 0.2;
    // log10(5) = 0.69897.
    const Case cases[] = {
        {0.5f, -1.7f, 1.0f}, {1, -1.7f, 1.0f}, {5, -1.490309f, 0.860206f}, {10, -1.4f, 0.8f}, {20, -1.4f, 0.8f},
    };
    for (const Case& c : cases) {
        const std::array<float, 2> cpe = ExternalPressureCoefficients(c.area, ShippedTables());
        EXPECT_NEAR(cpe[0], c.suction, 1e-5) << c.area;
        EXPECT_NEAR(cpe[1], c.pressure, 1e-5) << c.area;
    }
}

TEST(WindActions, VelocityPressureOfTheSimplifiedProfiles)
{
    // The powers take height / 10: 50 m on the coast gives 5^0.27 = 1.544265. With altitudeMode 1
    // the altitude adds a factor of 0.2 + altitude / 1000, which at 700 m would be 0.9 but is
    // expected not to apply.
    struct Case {
        const char* what;
        int zone, terrain, altitudeMode;
        float altitude, height, q;
    };
    const float qb2 = 0.39f;  // zone 2
    const Case cases[] = {
        {"inland, 10 m: 1.7 qb", 2, 1, 0, 0, 10, 1.7f * qb2},
        {"inland, 5 m: 1.5 qb", 2, 1, 0, 0, 5, 1.5f * qb2},
        {"inland, 100 m: 2.1 qb 10^0.24", 2, 1, 0, 0, 100, 2.1f * qb2 * 1.737801f},
        {"coast, 4 m: 1.8 qb", 3, 2, 0, 0, 4, 1.8f * 0.47f},
        {"coast, 50 m: 2.3 qb 5^0.27", 3, 2, 0, 0, 50, 2.3f * 0.47f * 1.544265f},
        {"coast, 300 m: 2.6 qb 30^0.19", 1, 2, 0, 0, 300, 2.6f * 0.32f * 1.908328f},
        {"islands, 2 m", 4, 3, 0, 0, 2, 1.1f},
        {"islands, 3 m: 1.5 x 0.3^0.19 whatever the zone", 1, 3, 0, 0, 3, 1.5f * 0.795524f},
        {"site at 1000 m: qb x (0.2 + 1.0)", 2, 1, 1, 1000, 5, 1.5f * qb2 * 1.2f},
        {"site at 700 m: below 800 m no factor", 2, 1, 1, 700, 5, 1.5f * qb2},
    };
    for (const Case& c : cases) {
        ConcreteInput wind;
        wind.WindZone = c.zone;
        wind.TerrainCategory = c.terrain;
        wind.AltitudeMode = c.altitudeMode;
        wind.SiteHeights = {c.altitude, c.height};
        const std::optional<float> q = ComputeVelocityPressure(wind, ShippedTables());
        ASSERT_TRUE(q.has_value()) << c.what;
        EXPECT_NEAR(*q, c.q, 1e-5 * c.q) << c.what;
    }
}

TEST(WindActions, VelocityPressureShownAsTheDialogShowsIt)
{
    // Zone 2 inland at 7 m: 1.5 x 0.39 = 0.585, which in float is a little
    // below 0.585 and shows as 0.58.
    ConcreteInput wind;
    wind.WindZone = 2;
    wind.TerrainCategory = 1;
    wind.SiteHeights = {100, 7};
    // A start value far from the result shows that the update writes the field as well as
    // returning the pressure.
    wind.VelocityPressure = 1.2f;
    EXPECT_FLOAT_EQ(UpdateVelocityPressure(wind, ShippedTables()), 0.585f);
    EXPECT_EQ(FormatFixed(double(wind.VelocityPressure), 5, 2, QLatin1Char('.')), QStringLiteral("0.58"));
}

TEST(WindActions, NoProfileKeepsTheValue)
{
    // Each row has one value outside what the cases above use: 301 m is just past 300 m, terrain 4
    // is past 3, and zones 0 and 5 lie either side of 1 to 4.
    const struct {
        int zone, terrain;
        float height;
    } cases[] = {{2, 1, 301}, {2, 4, 10}, {0, 1, 10}, {5, 2, 10}};
    for (const auto& c : cases) {
        ConcreteInput wind;
        wind.WindZone = c.zone;
        wind.TerrainCategory = c.terrain;
        wind.SiteHeights = {0, c.height};
        wind.VelocityPressure = 0.77f;
        EXPECT_FALSE(ComputeVelocityPressure(wind, ShippedTables()).has_value());
        EXPECT_EQ(UpdateVelocityPressure(wind, ShippedTables()), 0.77f);
    }
}

}  // namespace
