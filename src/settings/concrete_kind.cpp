#include "settings/concrete_kind.h"

#include "frame/design_state.h"
#include "settings/dlx_tables.h"
#include "settings/pin_tables.h"
#include "settings/wy_tables.h"

namespace {

constexpr int kAnchorSystemKrt = 1;
constexpr int kAnchorSystemBqWy = 2;
constexpr int kAnchorSystemDlx = 3;
constexpr int kArrangementWyWy = 3;
// Density that lightweight concrete's moduli are scaled against (kg/m3).
constexpr float kReferenceDensity = 2200.0f;

}  // namespace

QStringList ConcreteClassNames(bool lightweight)
{
    if (lightweight)
        return {"LC30/33", "LC35/38", "LC40/44", "LC45/50", "LC50/55"};
    return {"C30/37", "C35/45", "C40/50", "C45/55", "C50/60"};
}

ConcreteKindOutcome ApplyConcreteKind(DesignState& state)
{
    ConcreteKindOutcome outcome;
    const bool lightweight = state.LightweightConcrete != 0;
    outcome.ConcreteClasses = ConcreteClassNames(lightweight);
    if (lightweight) {
        // eta_E = (rho / 2200)^2, kept in single precision
        const float f = state.ConcreteDensity / kReferenceDensity;
        const float factor = f * f;
        for (int i = 1; i <= 5; ++i)
            state.ConcreteModulus[i] = factor * state.ConcreteModulusNormal[i];
        if (state.AnchorSystem != kAnchorSystemDlx)
            state.DlxTorsionChoice = 0;
        state.TorsionAnchorMode = 1;
        state.PinType = 1;
        if (state.AnchorSystem == kAnchorSystemKrt) {
            state.AnchorSystem = kAnchorSystemBqWy;
            outcome.SwitchedKrtToBqWy = true;
        }
        state.AnchorArrangement = kArrangementWyWy;
        SelectFlatAnchorLightweightSet(state);
    } else {
        state.ConcreteUnitWeight = 25.0f;
        for (int i = 1; i <= 5; ++i)
            state.ConcreteModulus[i] = state.ConcreteModulusNormal[i];
        SelectFlatAnchorNormalSet(state);
    }
    SelectDlxTableSet(state);
    SelectPinTableSet(state);

    const int position = state.ConcreteClassIndex - 1;
    if (position >= 0 && position < outcome.ConcreteClasses.size()) {
        outcome.SelectedClass = position;
        state.ConcreteGrade = outcome.ConcreteClasses[position];
    } else {
        state.ConcreteGrade.clear();
    }
    return outcome;
}

std::optional<float> LookUpConcreteModulus(const DesignState& state)
{
    if (state.ConcreteClassIndex < 1 || state.ConcreteClassIndex > 5)
        return std::nullopt;
    return state.ConcreteModulus[state.ConcreteClassIndex];
}
