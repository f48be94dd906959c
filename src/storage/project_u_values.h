#pragma once

#include "base/result.h"
#include "design/thermal_values.h"
#include "storage/project_table.h"

#include <QStringList>

#include <optional>

struct DesignState;

// The U-value evaluation over the rows of the project table: the inserts of
// each position are its article rows, and every row repeats the position's
// build-up, so a position can be evaluated without loading it.

// The build-up a project-table row repeats for its position.
ThermalBuildUp ThermalBuildUpOf(const ProjectRow& row);

// The U-values of the current position from its part rows (the rows the
// project table holds for it, or the ones BuildPositionParts gives), with
// one panel counted; without rows its own build-up and no inserts.
void ComputePositionThermalValues(DesignState& state, const std::vector<ProjectRow>& rows);

// Evaluates into the thermal results of `state` (its inputs stay as they
// are), then forms the mean and the shares of the U table:
// - no selection: the current position (PositionName, trimmed as the table
//   stores it) with one panel counted; without rows in the table, its own
//   build-up and no inserts;
// - a selection (the position picker's, possibly empty): each position
//   picked, in that order and once, with its pieces (Posanzahl). Its
//   inserts are counted; with the addition method it gives a row of the U
//   table, with another method none. A name without rows, or with only
//   the row of a position kept without design, gives nothing.
// On a read error the results are unchanged.
Expected<void> ComputeThermalValues(DesignState& state, const ProjectTable& table,
                                    const std::optional<QStringList>& selectedPositions, UValueMethod method);
