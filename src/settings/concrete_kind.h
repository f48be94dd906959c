#pragma once

#include "model/design_tables.h"
#include "model/position_input.h"

#include <QStringList>

#include <optional>

// Switching the design between normal and lightweight concrete.

// What the settings dialogs show after the switch.
struct ConcreteKindOutcome {
    QStringList ConcreteClasses;     // the five grades of the kind, list order
    int SelectedClass = -1;          // list position ConcreteClassIndex - 1; -1 none
    bool SwitchedKrtToBqWy = false;  // the anchor system moved from KRT to BQ-WY
};

// The grade names of concrete class 1..5 for the kind.
QStringList ConcreteClassNames(bool lightweight);

// Applies `LightweightConcrete` and `ConcreteClassIndex` as they stand: the
// anchor and pin choices lightweight concrete does not allow,
// `ConcreteUnitWeight` for normal concrete and `ConcreteGrade`. The table
// set of the kind is chosen where the tables are read
// (DesignTables::ForKind); the dialog's own controls are left to the caller.
ConcreteKindOutcome ApplyConcreteKind(PositionInput& input);

// E_cm (kN/mm2) of the concrete class: the normal value, scaled by
// (density / 2200)^2 for lightweight concrete. Empty for a class outside 1..5.
std::optional<float> LookUpConcreteModulus(const ConcreteAndWindTables& tables, const ConcreteInput& concrete);
