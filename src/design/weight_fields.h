#pragma once

#include <array>

// Results of the facing-layer weight: volume (cm3), weight (kN), centre of
// gravity (cm, facing frame) and areas.
struct WeightFields {
    double FacingLayerVolume = 0;
    // [0] weight of the facing layer plus the additional load, [1] the
    // weight of the previous calculation command
    std::array<float, 2> FacingLayerWeight{};
    std::array<float, 3> FacingLayerCentroid{};  // x, y, z
    float VolumeUnitDivisor = 1000000.0f;        // cm3 per m3
    // [0] horizontal joint length (m), [1] vertical joint length (m),
    // [2] facing-layer area (m2), [3] the area before the corner returns
    std::array<float, 4> JointLengthArea{};
};
