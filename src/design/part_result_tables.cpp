/*
 * Turns the pins and anchors of the current design into one row of a per-part result table.
 * CollectPartPinResults classifies and marks the pins first, then walks the grid, the single pins
 * and the extra pins with those marks, and last builds the two chains from the same marks.
 * Positions go through Shifted, so pins and chains share one origin. RefreshedPartResults works on
 * a copy of the held tables, and CollectCurrentPartResults is the one function here that writes to
 * the state.
 */
#include "design/part_result_tables.h"

#include "design/active_pins.h"
#include "design/pin_classes.h"
#include "model/design_state.h"

#include <algorithm>

namespace {

constexpr int kParts = 6;

bool ImportActive(const DesignState& state)
{
    return state.View.Cad3DImportActive == 1 || state.View.CadImportState[4] == 1;
}

ChainPoint Shifted(const DesignState& state, float x, float y)
{
    if (!ImportActive(state))
        return {x, y};
    const Point2F origin = state.Derived.Import.MainInsertionPoint;
    return {x - origin.x, y - origin.y};
}

}  // namespace

int CurrentResultPart(const DesignState& state)
{
    // The import state counts parts from 0 and the rows from 1: a state of 2 gives part 3. The
    // clamp matters because RefreshedPartResults uses the result as an index without a further
    // check.
    return ImportActive(state) ? std::clamp(state.View.CadImportState[1] + 1, 1, kParts) : 1;
}

PartPinResults CollectPartPinResults(const DesignState& state)
{
    PartPinResults out;
    // The spacing limits and the pins' classes follow from the design's
    // admissible spacings, whether or not a view has drawn the pins.
    const PinClasses classes = ClassifiedPins(state);
    const ActivePinStates active = MarkActivePins(state);
    const DesignResults& r = state.Results;
    out.SpacingLimit = classes.LabelValues[0];
    out.SpacingLimitStrip = classes.LabelValues[1];
    const float d = state.View.PinDrawSize;
    out.PairOffset = d;
    out.Rows = std::clamp(state.Input.PinGridSize[0], 0, kMaxPinRows);
    out.Columns = std::clamp(state.Input.PinGridSize[1], 0, kMaxPinColumns);
    out.Designation = r.ArticleNumbers[14];
    out.Article = r.ArticleNumbers[0];
    out.EbtNumber = r.PartNumbers[0];
    out.Pins.reserve(size_t(std::max(active.Count, 0)));

    const PinGrid& grid = r.Pins;
    const PinTable<int>& pinStates = active.Grid;
    auto addPin = [&](float x, float y, int mark) {
        const ChainPoint p = Shifted(state, x, y);
        out.Pins.push_back({p.X, p.Y, mark});
    };
    // The two pins of a double position: rightwards, or leftwards in the last column.
    auto pairX = [&](size_t j, float x) {
        // In a column other than the last, x = 100 and d = 3 give pins at 100 and 103; in the last
        // column they give 97 and 100.
        return int(j) == out.Columns ? std::array<float, 2>{x - d, x} : std::array<float, 2>{x, x + d};
    };
    for (size_t i = 1; i <= size_t(out.Rows); ++i)
        for (size_t j = 1; j <= size_t(out.Columns); ++j) {
            const int pinState = pinStates[i][j];
            if (pinState <= 0)
                continue;
            const float x = grid.X[i][j];
            const float y = grid.Y[i][j];
            const int steps = classes.Grid[i][j];
            if (pinState == kTwoPins) {
                const auto xs = pairX(j, x);
                // A double position carries its class once, negated, on the first entry. Class 2
                // gives the marks -2 and 0, where a single pin would give 2.
                addPin(xs[0], y, -steps);
                addPin(xs[1], y, 0);
            } else {
                addPin(x, y, steps);
            }
        }
    const SinglePins& singles = r.Singles;
    const int singleCount = std::clamp(singles.SinglePinCount, 0, kMaxSinglePins);
    for (size_t k = 1; k <= size_t(singleCount); ++k)
        if (active.Singles[k] > 0)
            addPin(singles.X[k], singles.Y[k], classes.Singles[k]);
    // The extra pins count from 1, so the highest valid index is one below the table size; a
    // negative count gives no pins.
    const int extraCount = std::clamp(r.ExtraPinCount, 0, int(r.ExtraPinX.size()) - 1);
    for (size_t k = 1; k <= size_t(extraCount); ++k)
        addPin(r.ExtraPinX[k], r.ExtraPinY[k], 0);

    // Row chain: the lowest active pin of each column; column chain: the
    // leftmost active pin of each row.
    for (size_t j = 1; j <= size_t(out.Columns); ++j)
        for (size_t i = 1; i <= size_t(out.Rows); ++i) {
            if (pinStates[i][j] <= 0)
                continue;
            const float y = grid.Y[i][j];
            if (pinStates[i][j] == kTwoPins) {
                for (float x : pairX(j, grid.X[i][j]))
                    out.RowChain.push_back(Shifted(state, x, y));
            } else {
                out.RowChain.push_back(Shifted(state, grid.X[i][j], y));
            }
            // A column without an active pin adds nothing, and one whose first active position is
            // double adds two points, so the chain length need not equal the number of columns.
            break;
        }
    for (size_t i = 1; i <= size_t(out.Rows); ++i)
        for (size_t j = 1; j <= size_t(out.Columns); ++j)
            if (pinStates[i][j] > 0) {
                out.ColumnChain.push_back(Shifted(state, grid.X[i][j], grid.Y[i][j]));
                break;
            }
    return out;
}

PartResultTables RefreshedPartResults(const DesignState& state, const DesignContext& context)
{
    PartResultTables tables = state.Derived.PartResults;
    PartResultRow& row = tables.Rows[size_t(CurrentResultPart(state))];
    row.Anchors = CollectPartAnchorResults(state, context);
    row.Pins = CollectPartPinResults(state);
    return tables;
}

void CollectCurrentPartResults(DesignState& state, const DesignContext& context)
{
    state.Derived.PartResults = RefreshedPartResults(state, context);
}
