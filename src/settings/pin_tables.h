#pragma once

#include "model/design_tables.h"
#include "settings/table_files.h"

#include <optional>

// Pin resistance tables by pin diameter class 0..2 (4, 5, 6 mm), insulation
// row (whole cm) and capacity step, one set per concrete kind (read at start
// with the KRT tables).

inline constexpr int kPinClassCount = 3;
inline constexpr int kPinMaxSteps = 7;

// The last insulation row of a pin class: 18, 26, 40 cm; 0 for an unknown
// class.
int PinLastRow(int pinClass);

// The capacity steps of a pin class for the concrete kind: 5 for 4 and
// 5 mm; 7 for 6 mm in normal and 6 in lightweight concrete.
int PinStepCount(int pinClass, bool lightweight);

// The tables as read from the files.
struct PinTableSources {
    PinCapacityGrid CapacityNormal{};
    PinCapacityGrid CapacityLightweight{};
    PinRowGrid DistanceNormal{};
    PinRowGrid DistanceLightweight{};
    PinRowGrid BlockedNormal{};
    PinRowGrid BlockedLightweight{};
};

// Reads the six pin table files of `folder`.
Expected<PinTableSources> ReadPinTableSources(const QString& folder);

// Writes the pin tables of both concrete sets. Steps a class does not have
// in a kind, and rows outside the class's rows 3 .. last row, become "not
// admissible": resistance 0, distance 0 and blocked, so no value of the
// other kind is ever readable.
void StorePinTables(DesignTables& tables, const PinTableSources& sources);

// Bounded reads of a set; empty outside the class, the rows 3 .. last row
// and the steps of the set's concrete kind.
std::optional<float> LookUpPinCapacity(const ConcreteTableSet& set, int pinClass, int step);
std::optional<float> LookUpPinDistance(const ConcreteTableSet& set, int pinClass, int row, int step);

// Whether a capacity step may be used at an insulation row. Outside the
// table (a row above the class's last row, an unknown step) it may not, so
// the pin check moves on as for a row with every step blocked.
bool IsPinStepUsable(const ConcreteTableSet& set, int pinClass, int row, int step);

// The step's flag as the table gives it: 0 usable, 1 not usable, another
// value usable only with an insulation strip. 1 outside the table.
float LookUpPinStepFlag(const ConcreteTableSet& set, int pinClass, int row, int step);
