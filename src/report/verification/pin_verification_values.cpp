/*
 * Derives the spacings, capacities and quotients that the pin section prints, reading the design
 * results and the concrete tables and changing neither.
 */
#include "report/verification/pin_verification_values.h"

#include "model/design_state.h"
#include "settings/pin_tables.h"

#include <algorithm>
#include <cstddef>

// For 60 and 45 the result is 45; for 60 and 0 it is 60, because a zero compression spacing is no
// limit.
float GoverningPinSpacing(float tension, float compression)
{
    return (tension > compression && compression != 0) ? compression : tension;
}

namespace {

std::optional<float> Quotient(float action, float capacity)
{
    // Leaves out the division by zero, so that the printed row can show a dash.
    if (capacity == 0)
        return std::nullopt;
    return float(action / capacity);
}

}  // namespace

PinVerificationValues ComputePinVerificationValues(const DesignState& state, const DesignTables& tables)
{
    const DesignResults& r = state.Results;
    PinVerificationValues v;
    const std::size_t last = r.PinMaxSpacing[0].size() - 1;
    // Limits the strip to the last spacing entry; a width of 0 reads the same entry as the plain
    // spacing.
    const std::size_t strip = std::size_t(std::clamp<int>(r.InsulationStripWidth, 0, int(last)));
    v.SpacingPlain = GoverningPinSpacing(r.PinMaxSpacing[0][0], r.PinMaxSpacing[1][0]);
    v.SpacingStrip = GoverningPinSpacing(r.PinMaxSpacing[0][strip], r.PinMaxSpacing[1][strip]);

    const ConcreteTableSet& set = tables.ForKind(state.Input.LightweightConcrete);
    const int c = r.PinDiameterClass;
    // A class outside the index table keeps both capacities at 0, which empties both quotients.
    if (c >= 0 && c < int(r.PinCapacityIndex.size())) {
        const auto& steps = r.PinCapacityIndex[std::size_t(c)];
        v.CapacityTension = LookUpPinCapacity(set, c, steps[0]).value_or(0.0f);
        v.CapacityCompression = LookUpPinCapacity(set, c, steps[1]).value_or(0.0f);
    }
    v.QuotientTension = Quotient(r.PinDesignForce[1], v.CapacityTension);
    v.QuotientCompression = Quotient(r.PinDesignForce[0], v.CapacityCompression);
    return v;
}
