// Fuzz target: a position given as name=value lines, and the geometry pass,
// the pin layout and the pin length over whatever it accepts.

#include "base/recording_prompts.h"
#include "design/geometry_pass.h"
#include "design/pin_coefficients.h"
#include "design/pin_layout.h"
#include "design/pin_length.h"
#include "model/design_state.h"
#include "model/field_registry.h"
#include "model/field_values.h"
#include "model/message_catalogue.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    auto state = std::make_unique<DesignState>();
    state->View.DrawArea = {3, 40, 992, 753, 611, 819};
    // Whatever lines were accepted before an error stay applied; the pass
    // must cope with any of them.
    (void)ReadFieldLines(*state, text, QStringLiteral("fuzz"));
    RebuildDerivedGeometry(*state);
    static const MessageCatalogue messages;
    RecordingPrompts prompts;
    if (!LayOutPins(*state, messages, prompts).Refused)
        BuildPinGridCoefficients(state->Input, state->Results.Pins, state->Derived);
    ComputePinLength(*state);
    FieldRegistry::Instance().ForEachElement(*state, true,
                                             [&](const FieldElement& e) { FieldValueText(e.Get(*state)); });
    return 0;
}
