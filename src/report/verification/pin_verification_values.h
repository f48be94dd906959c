#pragma once

#include <optional>

struct DesignState;
struct DesignTables;

// The governing admissible pin spacing (cm) of a tension and a compression
// spacing: the smaller one, where a compression spacing of 0 sets no limit.
float GoverningPinSpacing(float tension, float compression);

// The values the pin verification shows that the design run does not keep
// as such: the governing spacing without and with the chosen strip, the
// concrete capacities of the chosen capacity steps and the two quotients.
// A capacity that is zero (or a step outside the table) leaves its quotient
// empty.
struct PinVerificationValues {
    float SpacingPlain = 0;         // cm
    float SpacingStrip = 0;         // cm, with InsulationStripWidth cm of strip
    float CapacityTension = 0;      // kN
    float CapacityCompression = 0;  // kN
    std::optional<float> QuotientTension;
    std::optional<float> QuotientCompression;
};

PinVerificationValues ComputePinVerificationValues(const DesignState& state, const DesignTables& tables);
