#include "design/geometry_pass.h"
#include "design/pin_check.h"
#include "design/pin_coefficients.h"
#include "design/pin_layout.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The 300 x 250 panel, facing layer 8 cm, insulation 8 cm, normal concrete
// class 1 (E = 33), zone 2 inland at 7 m (q = 0.585), with its 3 x 4 grid
// of pins at x 15, 105, 195, 285 and y 15, 125, 235 and the coefficients
// of that grid (Sx 90, Sy 110, v = h = 15: K 1.323232, E1 0.040404,
// C2 0.131313, I3 -2.858586).
std::unique_ptr<DesignState> Panel(const char* extra = "")
{
    auto s = StartedState();
    const QString lines = QStringLiteral("PanelLength=300\nHeightLeft=250\nHeightRight=250\nVsThickness=8\n"
                                         "InsulationThickness=8\nAnchorArrangement=3\nWindLoadMode=0\n") +
                          QString::fromLatin1(extra);
    const auto read = ReadFieldLines(*s, lines, QStringLiteral("test"));
    EXPECT_TRUE(read.has_value()) << read.error().ToString().toStdString();
    RebuildDerivedGeometry(*s);
    LayOutPanelPins(*s);
    BuildPinGridCoefficients(s->Input, s->Results.Pins, s->Derived);
    s->Results.JointLengthArea[3] = 7.5f;  // the facing-layer area, m2
    return s;
}

TEST(PinCheck, TemperatureDifferenceAndForceUnit)
{
    struct Case {
        const char* extra;
        float dt, unit;
    };
    // unit = t^2 x 33 x 0.001 / 12 x dT
    const Case cases[] = {
        {"LayerCount=3\n", 5, 64 * 33 * 0.001f / 12 * 5},
        {"LayerCount=3\nVsThickness=10\n", 5, 100 * 33 * 0.001f / 12 * 5},
        {"LayerCount=4\n", 12, 64 * 33 * 0.001f / 12 * 12},
        {"LayerCount=4\nDesignVsFixed=1\n", 18, 144 * 33 * 0.001f / 12 * 18},
    };
    for (const Case& c : cases) {
        auto s = Panel(c.extra);
        CheckPinGrid(*s, ShippedTables());
        EXPECT_FLOAT_EQ(s->Input.TemperatureDifference, c.dt) << c.extra;
        EXPECT_NEAR(s->Results.TemperatureForceUnit, c.unit, 1e-5) << c.extra;
        EXPECT_NEAR(s->Results.PinForceLabelFactor, 1.5f * c.unit, 1e-5) << c.extra;
    }
}

TEST(PinCheck, ForcesOfTheRectangularPanel)
{
    // Slots 1 and 2 below the grid at (105, 15) and (195, 15); slot 3, the
    // torsion anchor, halfway between (15, 125) and (105, 125).
    auto s = Panel();
    DesignResults& r = s->Results;
    r.FlatAnchor1XY = {105, 15};
    r.FlatAnchorXY = {195, 15};
    r.FlatAnchor2XY = {60, 125};
    CheckPinGrid(*s, ShippedTables());

    // c_pe at 7.5 m2: log10 7.5 = 0.875061: suction -1.437482, pressure
    // 0.824988; q = 0.585.
    EXPECT_NEAR(r.ExternalPressureCoefficients[0], -1.437482f, 1e-5);
    EXPECT_NEAR(r.ExternalPressureCoefficients[1], 0.824988f, 1e-5);
    EXPECT_NEAR(s->Input.VelocityPressure, 0.585f, 1e-6);
    const float pressure = 0.824988f * 0.585f;  // 0.482618 kN/m2
    const float suction = -1.437482f * 0.585f;  // -0.840927
    EXPECT_NEAR(r.WindPressureValues[0], pressure, 1e-5);
    EXPECT_NEAR(r.WindPressureValues[1], suction, 1e-5);

    // Every pin carries 0.90 x 1.10 m2 (the last column and row the gap
    // before them).
    for (size_t j = 1; j <= 3; ++j)
        for (size_t k = 1; k <= 4; ++k) {
            EXPECT_NEAR(r.PinForcePressure[j][k], 0.99f * pressure, 1e-5) << j << "," << k;
            EXPECT_NEAR(r.PinForceSuction[j][k], 0.99f * suction, 1e-5) << j << "," << k;
        }

    // Design forces: T = |coefficient| x 1.5 x 0.88; the larger of
    // 0.9 W + T and 1.5 W + 0.6 T.
    const float factor = 1.5f * 0.88f;
    const auto design = [&](float coefficient, float wind) {
        const float t = std::fabs(coefficient) * factor;
        const float w = std::fabs(wind);
        return std::max(0.9f * w + t, 1.5f * w + 0.6f * t);
    };
    const float k = 1.323232f, e1 = 0.040404f, i3 = -2.858586f;
    EXPECT_NEAR(r.PinDesignCompression[1][1], design(k, 0.99f * pressure), 1e-4);  // 2.1767
    EXPECT_NEAR(r.PinDesignTension[1][1], design(k, 0.99f * suction), 1e-4);       // 2.4960
    // The inner pins govern: compression 4.2034, tension 4.5227; the second
    // pin is a corner pin.
    EXPECT_NEAR(r.PinDesignForce[0], design(i3, 0.99f * pressure), 1e-4);
    EXPECT_NEAR(r.PinDesignForce[1], design(i3, 0.99f * suction), 1e-4);
    EXPECT_NEAR(r.PinDesignForce[2], design(k, 0.99f * pressure), 1e-4);
    EXPECT_NEAR(r.PinDesignForce[3], design(k, 0.99f * suction), 1e-4);
    EXPECT_FLOAT_EQ(r.PinGoverningForce, r.PinDesignForce[1]);
    EXPECT_FLOAT_EQ(r.PinSecondForce, r.PinDesignForce[3]);
    EXPECT_NEAR(r.TemperatureForces[0], -i3 * factor, 1e-4);
    EXPECT_NEAR(r.TemperatureForces[3], 0.99f * pressure, 1e-5);
    EXPECT_NEAR(r.TemperatureForces[2], 0.99f * suction, 1e-5);
    // From (x of slot 3, y of slot 1) = (60, 15) to the farthest pin
    // (285, 235): sqrt(225^2 + 220^2) = 314.68.
    EXPECT_EQ(r.PinMaxDistance, 314);

    // Slot 1 takes the pin at (105, 15) (E1), slot 3 the nearer of two
    // pins 45 away: the inner pin with the larger coefficient.
    EXPECT_NEAR(r.BearingDesignForce[1][0], design(e1, 0.99f * pressure), 1e-4);
    EXPECT_NEAR(r.BearingDesignForce[1][1], design(e1, 0.99f * suction), 1e-4);
    EXPECT_NEAR(r.TorsionDesignForce[1], design(i3, 0.99f * suction), 1e-4);
    EXPECT_NEAR(r.TemperatureForces[1], -i3 * factor, 1e-4);
    EXPECT_NEAR(r.FlatAnchorResults.MFNEdZD[3], design(i3, 0.99f * suction), 1e-4);
    EXPECT_NEAR(r.WindActionPerSlot[2][0], 0.99f * pressure, 1e-5);
    EXPECT_NEAR(r.AnchorPointForce[1][1], 0.99f * suction, 1e-5);

    // 4 mm pins: insulation row 8 allows steps 1 to 4 (3.0 .. 5.1 kN); 4.52
    // needs step 4, and 4.20 x 1.04 = 4.37 too. The spacing 730 of step 4
    // covers 314 without a strip. Pin length 80 + 60 + 60 = 200 mm.
    EXPECT_EQ(r.DesignErrorCount, 0);
    EXPECT_FLOAT_EQ(s->Input.PinDiameter, 4);
    EXPECT_EQ(r.PinCapacityIndex[0], (std::array<int, 2>{4, 4}));
    EXPECT_FLOAT_EQ(r.PinMaxSpacing[0][0], 730);
    EXPECT_EQ(r.InsulationStripWidth, 0);
    EXPECT_FLOAT_EQ(r.PinLength, 20);
}

TEST(PinCheck, SingleColumnCarriesTheWholeWidth)
{
    // Three rows, one column entered: the column's pins carry the panel's
    // full 300 cm by their 110 cm.
    auto s = Panel("PinGridMode=2\nPinGridSize[0]=3\nPinGridSize[1]=1\n");
    CheckPinGrid(*s, ShippedTables());
    ASSERT_EQ(s->Input.PinGridSize[1], 1);
    EXPECT_NEAR(s->Results.PinForcePressure[1][1], 3.0f * 1.1f * s->Results.WindPressureValues[0], 1e-4);
}

// A state for the diameter search alone: two pins far from the anchors
// with the given design tensions, small compressions.
std::unique_ptr<DesignState> TwoPins(float tensionA, float tensionB, float insulation, int distance)
{
    auto s = StartedState();
    DesignResults& r = s->Results;
    s->Input.PinGridSize = {1, 2};
    s->Input.InsulationThickness = insulation;
    s->Input.PinDiameterMin = 4;
    r.Pins.X[1] = {0, 500, 700};
    r.Pins.Y[1] = {0, 500, 500};
    r.Pins.State[1] = {0, 1, 1};
    r.PinDesignTension[1] = {0, tensionA, tensionB};
    r.PinDesignCompression[1] = {0, 0.5f, 0.5f};
    r.PinDesignForce = {0.5f, std::max(tensionA, tensionB), 0.5f, std::min(tensionA, tensionB)};
    r.PinGoverningForce = std::max(tensionA, tensionB);
    r.PinSecondForce = std::min(tensionA, tensionB);
    r.PinMaxDistance = distance;
    return s;
}

TEST(PinCheck, DiameterSearch)
{
    struct Case {
        const char* what;
        float tensionA, tensionB, insulation;
        int distance;
        float diameter;
        int error, strip;
    };
    const Case cases[] = {
        {"small forces: 4 mm", 1, 1, 8, 100, 4, 0, 0},
        {"insulation 20 cm is above 18 cm of 4 mm pins: 5 mm", 1, 1, 20, 100, 5, 0, 0},
        // 4 mm, row 3: spacing 140 at step 1; row 4 (a strip of 1 cm): 230.
        {"200 cm at 3 cm of insulation: a 1 cm strip", 1, 1, 3, 200, 4, 0, 1},
        // Above 6.6 kN (the top step of 4 mm) twice over; 5 mm and 6 mm
        // reach 6.6 and 7.5 at most.
        {"16 kN: no diameter", 16, 16, 8, 100, 6, 1, 0},
        // No pin table starts below 3 cm: nothing is admissible.
        {"insulation 2 cm", 1, 1, 2, 100, 6, 1, 0},
    };
    for (const Case& c : cases) {
        auto s = TwoPins(c.tensionA, c.tensionB, c.insulation, c.distance);
        VerifyPinDiameters(*s, ShippedTables());
        EXPECT_EQ(s->Results.DesignErrorCount, c.error) << c.what;
        EXPECT_FLOAT_EQ(s->Input.PinDiameter, c.diameter) << c.what;
        if (c.error == 0) {
            EXPECT_EQ(s->Results.InsulationStripWidth, c.strip) << c.what;
        }
    }
    // With the strip the pin crosses 4 cm: 40 + 60 + 60 = 160 mm.
    auto s = TwoPins(1, 1, 3, 200);
    VerifyPinDiameters(*s, ShippedTables());
    EXPECT_FLOAT_EQ(s->Results.PinLength, 16);
}

TEST(PinCheck, OverUtilisedPinIsDoubled)
{
    // 4 mm, top step 6.6 kN. Pin A pulls 6.666 = 1.01 x 6.6, pin B 6.6:
    // the largest tension is above the top step, so the steps are chosen
    // for max(6.6, 6.666 / 2) = 6.6 -> step 5. Pin A is used to 1.01 and
    // gets a second pin; B, at exactly 1.0, does not. The largest tension
    // is then B's 6.6, and A's unhalved 6.666 is the second pin's.
    auto s = TwoPins(6.666f, 6.6f, 6, 100);
    VerifyPinDiameters(*s, ShippedTables());
    const DesignResults& r = s->Results;
    EXPECT_EQ(r.DesignErrorCount, 0);
    EXPECT_FLOAT_EQ(s->Input.PinDiameter, 4);
    EXPECT_EQ(r.PinCapacityIndex[0][0], 5);
    EXPECT_EQ(r.Pins.State[1][1], 2);
    EXPECT_EQ(r.Pins.State[1][2], 1);
    EXPECT_FLOAT_EQ(r.PinDesignForce[1], 6.6f);
    EXPECT_FLOAT_EQ(r.PinDesignForce[3], 6.666f);
    EXPECT_FLOAT_EQ(r.PinGoverningForce, 6.6f);
    EXPECT_FLOAT_EQ(r.PinSecondForce, 6.666f);
}

}  // namespace
