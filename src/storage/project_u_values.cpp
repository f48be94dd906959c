#include "storage/project_u_values.h"

#include "model/design_state.h"
#include "storage/project_file.h"

#include <QHash>

#include <vector>

namespace {

// The rows of each position, in table order.
QHash<QString, std::vector<const ProjectRow*>> RowsByPosition(const std::vector<ProjectRow>& rows)
{
    QHash<QString, std::vector<const ProjectRow*>> byPosition;
    for (const ProjectRow& row : rows)
        byPosition[row.Position].push_back(&row);
    return byPosition;
}

}  // namespace

ThermalBuildUp ThermalBuildUpOf(const ProjectRow& row)
{
    ThermalBuildUp b;
    b.FacingArea = float(row.FacingArea);
    b.JointLength = {float(row.JointLengthHorizontal), float(row.JointLengthVertical)};
    b.VsThickness = float(row.FacingThickness);
    b.InsulationThickness = float(row.InsulationThickness);
    b.TsThickness = float(row.BearingThickness);
    b.LambdaFacing = float(row.LambdaFacing);
    b.LambdaInsulation = float(row.LambdaInsulation);
    b.LambdaBearing = float(row.LambdaBearing);
    b.LambdaAnchor = float(row.LambdaAnchor);
    b.LambdaJoint = {float(row.LambdaJointHorizontal), float(row.LambdaJointVertical)};
    b.JointWidth = {float(row.JointWidthHorizontal), float(row.JointWidthVertical)};
    b.Rsi = float(row.Rsi);
    b.Rse = float(row.Rse);
    return b;
}

void ComputePositionThermalValues(DesignState& state, const std::vector<ProjectRow>& rows)
{
    ThermalResults& results = state.Results;
    const QString name = state.Input.PositionName[0].trimmed();
    StartThermalEvaluation(results);
    ThermalBuildUp b = CurrentThermalBuildUp(state.Input, state.Results);
    for (const ProjectRow& row : rows) {
        b = ThermalBuildUpOf(row);
        AddArticleChi(results, state.Input, b, row.Article, row.Count, 1);
    }
    ComputePositionU(results, b, name, 1);
    results.UJointDesign = state.Input.JointDesign;
    AverageUValues(results);
}

Expected<void> ComputeThermalValues(DesignState& state, const ProjectTable& table,
                                    const std::optional<QStringList>& selectedPositions, UValueMethod method)
{
    ThermalResults& results = state.Results;
    const ThermalInput& input = state.Input;

    if (!selectedPositions) {
        const Expected<std::vector<ProjectRow>> rows = table.PositionRows(state.Input.PositionName[0].trimmed());
        if (!rows)
            return Unexpected{rows.error()};
        ComputePositionThermalValues(state, *rows);
        return {};
    }

    const Expected<std::vector<ProjectRow>> rows = table.Rows();
    if (!rows)
        return Unexpected{rows.error()};
    const QHash<QString, std::vector<const ProjectRow*>> byPosition = RowsByPosition(*rows);
    StartThermalEvaluation(results);
    QStringList evaluated;
    for (const QString& name : *selectedPositions) {
        const auto found = byPosition.constFind(name);
        if (found == byPosition.cend() || evaluated.contains(name))
            continue;
        // A position kept without design has no inserts yet: its U-value
        // would be better than the panel's.
        if (found->size() == 1 && IsUncalculatedRow(*found->front()))
            continue;
        evaluated << name;
        for (const ProjectRow* row : *found)
            AddArticleChi(results, input, ThermalBuildUpOf(*row), row->Article, row->Count, row->Quantity);
        // The rows of a position repeat its build-up and pieces; the last
        // one counts, as it does for the inserts.
        const ProjectRow& last = *found->back();
        if (method == UValueMethod::Addition) {
            ComputePositionU(results, ThermalBuildUpOf(last), name, last.Quantity);
            // The rows keep no joint execution: only the position being
            // edited can tell its own.
            results.UJointDesign =
                name == state.Input.PositionName[0].trimmed() ? state.Input.JointDesign : std::array<int, 2>{};
        } else {
            // No U for this position: its chi must not reach the next one.
            for (InsertThermalRow& insert : results.InsertThermalTable)
                insert.PositionChi = 0;
        }
    }
    AverageUValues(results);
    return {};
}
