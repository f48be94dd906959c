#pragma once

#include <QStringList>

#include <optional>

struct DesignState;

// Switching the design between normal and lightweight concrete.

// What the settings dialogs show after the switch.
struct ConcreteKindOutcome {
    QStringList ConcreteClasses;  // the five grades of the kind, list order
    int SelectedClass = -1;       // list position ConcreteClassIndex - 1; -1 none
    bool SwitchedKrtToBqWy = false;  // the anchor system moved from KRT to BQ-WY
};

// The grade names of concrete class 1..5 for the kind.
QStringList ConcreteClassNames(bool lightweight);

// Applies `LightweightConcrete`, `ConcreteDensity` and `ConcreteClassIndex`
// as they stand: the moduli (E_cm scaled by (density / 2200)^2 for
// lightweight concrete), the anchor and pin choices lightweight concrete
// does not allow, `ConcreteUnitWeight` for normal concrete, the working
// tables of the flat anchors, the DLX anchors and the pins, and
// `ConcreteGrade`. The dialog's own controls are left to the caller.
ConcreteKindOutcome ApplyConcreteKind(DesignState& state);

// E_cm (kN/mm2) of the current concrete class in the working set; empty for
// a class outside 1..5.
std::optional<float> LookUpConcreteModulus(const DesignState& state);
