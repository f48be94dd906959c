#pragma once

#include "model/codes.h"

#include <array>

struct DesignState;

// The stocked pin length (mm) for a needed length (mm): 160 to 240 in steps
// of 20, 250 for clip-on pins and stirrups only, 260 to 660 in steps of 20,
// and 680 for anything longer. Each length serves the needs above the next
// shorter one up to and including itself.
float RoundPinLength(PinTypeCode type, float lengthMm);

struct PinLengthResult {
    std::array<float, 2> Embedment{};  // facing, load-bearing layer, mm
    float LengthMm = 0;                // insulation, strip and embedments
    float StockedMm = 0;               // rounded to a stocked length
};

// The pin length of the position from the pin type and diameter, the
// insulation with the insulation strip of the pin check, and the facing
// layer; writes PinEmbedment and PinLength (cm).
PinLengthResult ComputePinLength(DesignState& state);
