#pragma once

#include "settings/table_fields.h"
#include "settings/table_files.h"

#include <optional>

struct DesignState;

// Pin resistance tables by pin diameter class 0..2 (4, 5, 6 mm), insulation
// row (whole cm) and capacity step. The working tables follow the concrete
// kind; the sources are read at start by LoadKrtTables.

inline constexpr int kPinClassCount = 3;
inline constexpr int kPinMaxSteps = 7;

// The last insulation row of a pin class: 18, 26, 40 cm; 0 for an unknown
// class.
int PinLastRow(int pinClass);

// The capacity steps of a pin class for the concrete kind: 5 for 4 and
// 5 mm; 7 for 6 mm in normal and 6 in lightweight concrete.
int PinStepCount(int pinClass, bool lightweight);

// The sources as read from the table files, before they are put into the
// design state.
struct PinTableSources {
    PinCapacityGrid CapacityNormal{};
    PinCapacityGrid CapacityLightweight{};
    PinRowGrid DistanceNormal{};
    PinRowGrid DistanceLightweight{};
    PinRowGrid BlockedNormal{};
    PinRowGrid BlockedLightweight{};
};

// Reads the six pin table files; on failure the reader keeps the error.
PinTableSources ReadPinTableSources(TableReader& reader);

// Writes the sources into the design state, rows up to `PinMaxInsulation`
// of each class (never beyond the class's last row).
void StorePinTableSources(DesignState& state, const PinTableSources& sources);

// Copies the source set that matches `LightweightConcrete` into the working
// tables. Steps a class does not have in that set, and rows above the
// class's last row, become "not admissible": resistance 0, distance 0 and
// blocked, so no stale value of the other set stays readable.
void SelectPinTableSet(DesignState& state);

// Bounded reads of the working tables; empty outside the class, the rows
// 3 .. last row and the steps of the current concrete kind.
std::optional<float> LookUpPinCapacity(const DesignState& state, int pinClass, int step);
std::optional<float> LookUpPinDistance(const DesignState& state, int pinClass, int row, int step);

// Whether a capacity step may be used at an insulation row. Outside the
// table (a row above the class's last row, an unknown step) it may not, so
// the pin check moves on as for a row with every step blocked.
bool IsPinStepUsable(const DesignState& state, int pinClass, int row, int step);
