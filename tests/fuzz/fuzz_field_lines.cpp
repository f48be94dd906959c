// Fuzz target: a position given as name=value lines, and the geometry pass
// and the design steps (pin layout, anchor placement and loads, spacing
// check, pin check, clamping) over whatever it accepts.

#include "base/recording_prompts.h"
#include "design/anchor_clamping.h"
#include "design/anchor_loads.h"
#include "design/anchor_spacing.h"
#include "design/geometry_pass.h"
#include "design/pin_check.h"
#include "design/pin_coefficients.h"
#include "design/pin_layout.h"
#include "design/pin_length.h"
#include "model/design_state.h"
#include "model/field_registry.h"
#include "model/field_values.h"
#include "model/message_catalogue.h"
#include "settings/table_loader.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    static const std::unique_ptr<DesignTables> tables = [] {
        auto t = std::make_unique<DesignTables>();
        if (!LoadDesignTables(*t, QStringLiteral(VRK_SOURCE_DATA_DIR "/tables")))
            std::abort();
        return t;
    }();
    auto state = std::make_unique<DesignState>();
    ApplyTableStartValues(*state, *tables);
    state->View.DrawArea = {3, 40, 992, 753, 611, 819};
    // Whatever lines were accepted before an error stay applied; the pass
    // must cope with any of them.
    (void)ReadFieldLines(*state, text, QStringLiteral("fuzz"));
    RebuildDerivedGeometry(*state);
    static const MessageCatalogue messages;
    RecordingPrompts prompts;
    if (!LayOutPins(*state, messages, prompts).Refused) {
        ComputeAnchorLoads(*state, *tables, messages, prompts);
        CheckAnchorSpacing(*state, *tables, false, messages, prompts);
        BuildPinGridCoefficients(state->Input, state->Results.Pins, state->Derived);
        CheckPinGrid(*state, *tables);
        ClampAnchorsToOutline(*state, *tables, 1);
    }
    ComputePinLength(*state);
    FieldRegistry::Instance().ForEachElement(*state, true,
                                             [&](const FieldElement& e) { FieldValueText(e.Get(*state)); });
    return 0;
}
