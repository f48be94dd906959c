// Fuzz target: text typed into the fields and lists of the anchor-design
// settings and taken on leaving them. The first byte picks the control;
// the rest is the text.

#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "design/forms/anchor_settings.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "settings/table_loader.h"
#include "texts/language_switch.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

const DesignContext& Context()
{
    static const std::unique_ptr<DesignContext> context = [] {
        auto c = std::make_unique<DesignContext>();
        if (!LoadDesignTables(c->Tables))
            std::abort();
        SwitchCatalogueLanguage(c->Messages, 1);
        return c;
    }();
    return *context;
}

// The default panel designed in the sleeve and flat anchor system.
const DesignState& StartState()
{
    static const std::unique_ptr<DesignState> state = [] {
        auto s = std::make_unique<DesignState>();
        ApplyTableStartValues(*s, Context().Tables);
        s->Input.AnchorSystem = AnchorSystemCode::BqWy;
        RecordingPrompts prompts;
        CalculatePosition(*s, Context(), prompts);
        return s;
    }();
    return *state;
}

// The controls whose typed text is taken on leaving them, in a fixed order
// (the kept corpus picks them by position).
using C = AnchorSettingsControl;
const C kControls[] = {C::EdgeDistanceXEdit,   C::EdgeDistanceYEdit,  C::ColumnCountEdit,  C::RowCountEdit,
                       C::PinLengthEdit,       C::SearchRangeXEdit,   C::SearchRangeYEdit, C::GridSpacingEdit,
                       C::PinAnchorLengthEdit, C::SleeveDiameterList, C::Wy1LengthList,    C::WyLengthList,
                       C::FlatThicknessList,   C::WyEmbedmentList,    C::KrtEmbedmentList, C::ConcreteCoverList,
                       C::PinTypeList,         C::PinDiameterList,    C::Wy2LengthList,    C::Wy3LengthList};

bool Finite(float v)
{
    return std::isfinite(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const C control = kControls[data[0] % std::size(kControls)];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    RecordingPrompts prompts;
    prompts.SetFallback(PromptAnswer::No);

    auto s = std::make_unique<DesignState>(StartState());
    AnchorSettingsController controller(*s, Context(), prompts);
    controller.Activate();
    controller.Leave(control, text);

    // Whatever is typed, the pin grid keeps 1 to 32 rows and columns, the
    // grid step and the lengths stay real numbers, the step above 0.
    const PositionInput& in = s->Input;
    for (int n : in.PinGridSize)
        if (n < 1 || n > 32)
            std::abort();
    if (!(in.PinGridSpacing > 0) || !Finite(in.PinSearchRange[0]) || !Finite(in.PinSearchRange[1]) ||
        !Finite(in.PinEdgeDistance[0]) || !Finite(in.PinEdgeDistance[1]) || !Finite(in.PinLengthPreset) ||
        !Finite(in.DlxLengthPreset) || !Finite(s->Results.DlxLength))
        std::abort();
    return 0;
}
