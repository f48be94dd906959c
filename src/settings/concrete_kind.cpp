/*
 * Adjusts a position's inputs to its concrete kind and gives the elastic modulus for that kind.
 * ApplyConcreteKind changes the input in place and returns what a dialog has to show.
 */
#include "settings/concrete_kind.h"

namespace {

// Density that lightweight concrete's moduli are scaled against (kg/m3).
constexpr float kReferenceDensity = 2200.0f;

}  // namespace

QStringList ConcreteClassNames(bool lightweight)
{
    if (lightweight)
        return {"LC30/33", "LC35/38", "LC40/44", "LC45/50", "LC50/55"};
    return {"C30/37", "C35/45", "C40/50", "C45/55", "C50/60"};
}

ConcreteKindOutcome ApplyConcreteKind(PositionInput& input)
{
    ConcreteKindOutcome outcome;
    const bool lightweight = input.LightweightConcrete == ConcreteKind::Lightweight;
    outcome.ConcreteClasses = ConcreteClassNames(lightweight);
    if (lightweight) {
        // Every system but DLX loses its DLX torsion choice, a KRT position included, which is
        // moved to BQ-WY just below.
        if (input.AnchorSystem != AnchorSystemCode::Dlx)
            input.DlxTorsionChoice = 0;
        input.TorsionAnchorMode = 1;
        input.PinType = PinTypeCode::ConnectorPin;
        if (input.AnchorSystem == AnchorSystemCode::Krt) {
            input.AnchorSystem = AnchorSystemCode::BqWy;
            outcome.SwitchedKrtToBqWy = true;
        }
        input.AnchorArrangement = ArrangementCode::WyWy;
    } else {
        input.ConcreteUnitWeight = 25.0f;
    }

    // Class 2 becomes list position 1, "C35/45" or "LC35/38". An index outside 1 to 5 leaves
    // SelectedClass at -1 and empties the grade.
    const int position = input.ConcreteClassIndex - 1;
    if (position >= 0 && position < outcome.ConcreteClasses.size()) {
        outcome.SelectedClass = position;
        input.ConcreteGrade = outcome.ConcreteClasses[position];
    } else {
        input.ConcreteGrade.clear();
    }
    return outcome;
}

std::optional<float> LookUpConcreteModulus(const ConcreteAndWindTables& tables, const ConcreteInput& concrete)
{
    const int i = concrete.ConcreteClassIndex;
    if (i < 1 || i > 5)
        return std::nullopt;
    if (concrete.LightweightConcrete != ConcreteKind::Lightweight)
        return tables.ConcreteModulusNormal[size_t(i)];
    // eta_E = (rho / 2200)^2, kept in single precision
    const float f = concrete.ConcreteDensity / kReferenceDensity;
    // A density of 1760 gives f = 0.8 and a factor of 0.64.
    const float factor = f * f;
    return factor * tables.ConcreteModulusNormal[size_t(i)];
}
