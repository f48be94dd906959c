/*
 * Turns six pin table files into bounded lookups by pin class, insulation row and capacity step.
 * Data passes through two stages: the files are read and checked for gaps into a plain source
 * struct, which is then written into the normal and lightweight concrete sets with every cell
 * outside a class's range masked. The lookups read only those sets, so the store must run before
 * them. One table of last rows and one step count function set the limits for checking, masking
 * and reading alike, which keeps the three in agreement.
 */
#include "settings/pin_tables.h"

namespace {

// Rows are indexed directly by whole centimetres, so indices 0 to 2 exist in the grids but hold no
// table data.
constexpr int kFirstRow = 3;
// The largest entry equals the literal 40 that bounds the row loops and the file dimensions below;
// a longer class needs those changed too.
constexpr int kLastRows[kPinClassCount] = {18, 26, 40};

bool ValidClass(int pinClass)
{
    return pinClass >= 0 && pinClass < kPinClassCount;
}

// Copies the full rectangle, including steps a class does not have; StoreSet later replaces those
// cells.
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

// The files are read as sparse, so a gap has to be found here. For class 2 this asks for steps 1
// to 7 in normal concrete, but only 1 to 6 in lightweight.
bool CapacityComplete(const DesignTable& t, bool lightweight)
{
    for (int c = 0; c < kPinClassCount; ++c)
        for (int step = 1; step <= PinStepCount(c, lightweight); ++step)
            if (!t.Given({c, step}))
                return false;
    return true;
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

void StoreSet(ConcreteTableSet& set, ConcreteKind kind, const PinCapacityGrid& capacity, const PinRowGrid& distance,
              const PinRowGrid& blocked)
{
    set.Kind = kind;
    const bool lightweight = kind == ConcreteKind::Lightweight;
    for (int c = 0; c < kPinClassCount; ++c) {
        const int steps = PinStepCount(c, lightweight);
        for (int step = 1; step <= kPinMaxSteps; ++step)
            set.PinCapacityTable[c][step] = step <= steps ? capacity[c][step] : 0.0f;
        // Starts at row 0, not at the first table row, so that the unused low rows are marked
        // blocked as well. For class 0, row 18 step 5 is copied, while row 19 or step 6 gets
        // distance 0 and flag 1.
        for (int row = 0; row <= 40; ++row) {
            const bool inTable = row >= kFirstRow && row <= kLastRows[c];
            for (int step = 1; step <= kPinMaxSteps; ++step) {
                const bool exists = inTable && step <= steps;
                set.PinDistanceTable[c][row][step] = exists ? distance[c][row][step] : 0.0f;
                set.PinStepBlocked[c][row][step] = exists ? blocked[c][row][step] : 1.0f;
            }
        }
    }
}

bool InTable(const ConcreteTableSet& set, int pinClass, int row, int step)
{
    // The class test must come first, because it guards the index into kLastRows.
    return ValidClass(pinClass) && row >= kFirstRow && row <= kLastRows[pinClass] && step >= 1 &&
           step <= PinStepCount(pinClass, set.Lightweight());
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

Expected<PinTableSources> ReadPinTableSources(const QString& folder)
{
    using D = TableDimension;
    const std::vector<D> capacityDims = {D::Range(0, 2), D::Range(1, kPinMaxSteps)};
    const std::vector<D> rowDims = {D::Range(0, 2), D::Range(kFirstRow, 40), D::Range(1, kPinMaxSteps)};
    // The dimensions span the largest class, so smaller ones leave cells empty: class 0 fills 16
    // rows of 5 steps, 80 of the 266 cells per class.
    const auto sparse = TableFill::Sparse;
    // Capacities and distances above 0; the blocked steps are flags.
    const TableValues positive = TableValues::Positive();
    const TableValues flag = TableValues::Between(0, 1);
    const auto files =
        ReadTables(folder, {
                               {"PinCapacityTableNormal", TableKind::Float, capacityDims, sparse, positive},
                               {"PinCapacityTableLightweight", TableKind::Float, capacityDims, sparse, positive},
                               {"PinDistanceTableNormal", TableKind::Float, rowDims, sparse, positive},
                               {"PinDistanceTableLightweight", TableKind::Float, rowDims, sparse, positive},
                               {"PinStepBlockedNormal", TableKind::Int, rowDims, sparse, flag},
                               {"PinStepBlockedLightweight", TableKind::Int, rowDims, sparse, flag},
                           });
    if (!files)
        return Unexpected{files.error()};
    const TableSet& f = *files;
    // Completeness is checked before any grid is filled, and the first incomplete table is the one
    // named in the error.
    for (const auto& [name, lightweight] :
         {std::pair{"PinCapacityTableNormal", false}, std::pair{"PinCapacityTableLightweight", true}})
        if (!CapacityComplete(f[name], lightweight))
            return TableContentError(name, QStringLiteral("rows are missing"));
    for (const auto& [name, lightweight] :
         {std::pair{"PinDistanceTableNormal", false}, std::pair{"PinDistanceTableLightweight", true},
          std::pair{"PinStepBlockedNormal", false}, std::pair{"PinStepBlockedLightweight", true}})
        if (!RowsComplete(f[name], lightweight))
            return TableContentError(name, QStringLiteral("rows are missing"));

    PinTableSources s;
    ToCapacity(f["PinCapacityTableNormal"], s.CapacityNormal);
    ToCapacity(f["PinCapacityTableLightweight"], s.CapacityLightweight);
    ToRows(f["PinDistanceTableNormal"], s.DistanceNormal);
    ToRows(f["PinDistanceTableLightweight"], s.DistanceLightweight);
    ToRows(f["PinStepBlockedNormal"], s.BlockedNormal);
    ToRows(f["PinStepBlockedLightweight"], s.BlockedLightweight);
    return s;
}

void StorePinTables(DesignTables& tables, const PinTableSources& s)
{
    StoreSet(tables.Normal, ConcreteKind::Normal, s.CapacityNormal, s.DistanceNormal, s.BlockedNormal);
    StoreSet(tables.Lightweight, ConcreteKind::Lightweight, s.CapacityLightweight, s.DistanceLightweight,
             s.BlockedLightweight);
}

std::optional<float> LookUpPinCapacity(const ConcreteTableSet& set, int pinClass, int step)
{
    // Capacity does not depend on the insulation row, so only class and step are bounded.
    if (!ValidClass(pinClass) || step < 1 || step > PinStepCount(pinClass, set.Lightweight()))
        return std::nullopt;
    return set.PinCapacityTable[pinClass][step];
}

std::optional<float> LookUpPinDistance(const ConcreteTableSet& set, int pinClass, int row, int step)
{
    if (!InTable(set, pinClass, row, step))
        return std::nullopt;
    return set.PinDistanceTable[pinClass][row][step];
}

bool IsPinStepUsable(const ConcreteTableSet& set, int pinClass, int row, int step)
{
    if (!InTable(set, pinClass, row, step))
        return false;
    // The exact comparison works because the flags come from an integer table; any nonzero flag
    // counts as not usable here.
    return set.PinStepBlocked[pinClass][row][step] == 0.0f;
}

float LookUpPinStepFlag(const ConcreteTableSet& set, int pinClass, int row, int step)
{
    if (!InTable(set, pinClass, row, step))
        return 1.0f;
    return set.PinStepBlocked[pinClass][row][step];
}
