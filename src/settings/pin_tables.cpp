#include "settings/pin_tables.h"

#include "frame/design_state.h"

#include <algorithm>

namespace {

constexpr int kFirstRow = 3;
constexpr int kLastRows[kPinClassCount] = {18, 26, 40};

bool ValidClass(int pinClass) { return pinClass >= 0 && pinClass < kPinClassCount; }

void ToCapacity(const DesignTable& t, PinCapacityGrid& out)
{
    for (int c = 0; c < kPinClassCount; ++c)
        for (int step = 1; step <= kPinMaxSteps; ++step)
            out[c][step] = t.Float({c, step});
}

void ToRows(const DesignTable& t, PinRowGrid& out)
{
    for (int c = 0; c < kPinClassCount; ++c)
        for (int row = kFirstRow; row <= 40; ++row)
            for (int step = 1; step <= kPinMaxSteps; ++step)
                out[c][row][step] = t.Float({c, row, step});
}

// Every row of a class up to its last row must give each of its steps.
bool RowsComplete(const DesignTable& t, bool lightweight)
{
    for (int c = 0; c < kPinClassCount; ++c)
        for (int row = kFirstRow; row <= kLastRows[c]; ++row)
            for (int step = 1; step <= PinStepCount(c, lightweight); ++step)
                if (!t.Given({c, row, step}))
                    return false;
    return true;
}

QString Incomplete(const QString& name)
{
    return QStringLiteral("Design table \"%1\": rows are missing").arg(name);
}

}  // namespace

int PinLastRow(int pinClass)
{
    return ValidClass(pinClass) ? kLastRows[pinClass] : 0;
}

int PinStepCount(int pinClass, bool lightweight)
{
    if (!ValidClass(pinClass))
        return 0;
    if (pinClass < 2)
        return 5;
    return lightweight ? 6 : 7;
}

PinTableSources ReadPinTableSources(TableReader& reader)
{
    using D = TableDimension;
    const std::vector<D> capacityDims = {D::Range(0, 2), D::Range(1, kPinMaxSteps)};
    const std::vector<D> rowDims = {D::Range(0, 2), D::Range(kFirstRow, 40), D::Range(1, kPinMaxSteps)};
    PinTableSources s;
    const auto capacity = [&](const char* name, bool lightweight, PinCapacityGrid& out) {
        const DesignTable t = reader.Read(name, TableKind::Float, capacityDims, TableFill::Sparse);
        for (int c = 0; reader.Ok() && c < kPinClassCount; ++c)
            for (int step = 1; step <= PinStepCount(c, lightweight); ++step)
                if (!t.Given({c, step})) {
                    reader.Fail(Incomplete(name));
                    break;
                }
        ToCapacity(t, out);
    };
    const auto rows = [&](const char* name, TableKind kind, bool lightweight, PinRowGrid& out) {
        const DesignTable t = reader.Read(name, kind, rowDims, TableFill::Sparse);
        if (reader.Ok() && !RowsComplete(t, lightweight))
            reader.Fail(Incomplete(name));
        ToRows(t, out);
    };
    capacity("PinCapacityTableNormal", false, s.CapacityNormal);
    capacity("PinCapacityTableLightweight", true, s.CapacityLightweight);
    rows("PinDistanceTableNormal", TableKind::Float, false, s.DistanceNormal);
    rows("PinDistanceTableLightweight", TableKind::Float, true, s.DistanceLightweight);
    rows("PinStepBlockedNormal", TableKind::Int, false, s.BlockedNormal);
    rows("PinStepBlockedLightweight", TableKind::Int, true, s.BlockedLightweight);
    return s;
}

void StorePinTableSources(DesignState& state, const PinTableSources& sources)
{
    state.PinCapacityTableNormal = sources.CapacityNormal;
    state.PinCapacityTableLightweight = sources.CapacityLightweight;
    for (int c = 0; c < kPinClassCount; ++c) {
        const int last = std::min(state.PinMaxInsulation[c], kLastRows[c]);
        for (int row = kFirstRow; row <= last; ++row) {
            state.PinDistanceTableNormal[c][row] = sources.DistanceNormal[c][row];
            state.PinDistanceTableLightweight[c][row] = sources.DistanceLightweight[c][row];
            state.PinStepBlockedNormal[c][row] = sources.BlockedNormal[c][row];
            state.PinStepBlockedLightweight[c][row] = sources.BlockedLightweight[c][row];
        }
    }
}

void SelectPinTableSet(DesignState& state)
{
    const bool lightweight = state.LightweightConcrete == 1;
    const PinCapacityGrid& capacity =
        lightweight ? state.PinCapacityTableLightweight : state.PinCapacityTableNormal;
    const PinRowGrid& distance =
        lightweight ? state.PinDistanceTableLightweight : state.PinDistanceTableNormal;
    const PinRowGrid& blocked = lightweight ? state.PinStepBlockedLightweight : state.PinStepBlockedNormal;
    for (int c = 0; c < kPinClassCount; ++c) {
        const int steps = PinStepCount(c, lightweight);
        for (int step = 1; step <= kPinMaxSteps; ++step)
            state.PinCapacityTable[c][step] = step <= steps ? capacity[c][step] : 0.0f;
        for (int row = 0; row <= 40; ++row) {
            const bool inTable = row >= kFirstRow && row <= kLastRows[c];
            for (int step = 1; step <= kPinMaxSteps; ++step) {
                const bool exists = inTable && step <= steps;
                state.PinDistanceTable[c][row][step] = exists ? distance[c][row][step] : 0.0f;
                state.PinStepBlocked[c][row][step] = exists ? blocked[c][row][step] : 1.0f;
            }
        }
    }
}

std::optional<float> LookUpPinCapacity(const DesignState& state, int pinClass, int step)
{
    if (!ValidClass(pinClass) || step < 1 || step > PinStepCount(pinClass, state.LightweightConcrete == 1))
        return std::nullopt;
    return state.PinCapacityTable[pinClass][step];
}

std::optional<float> LookUpPinDistance(const DesignState& state, int pinClass, int row, int step)
{
    if (!ValidClass(pinClass) || row < kFirstRow || row > kLastRows[pinClass] || step < 1 ||
        step > PinStepCount(pinClass, state.LightweightConcrete == 1))
        return std::nullopt;
    return state.PinDistanceTable[pinClass][row][step];
}

bool IsPinStepUsable(const DesignState& state, int pinClass, int row, int step)
{
    if (!ValidClass(pinClass) || row < kFirstRow || row > kLastRows[pinClass] || step < 1 ||
        step > PinStepCount(pinClass, state.LightweightConcrete == 1))
        return false;
    return state.PinStepBlocked[pinClass][row][step] == 0.0f;
}
