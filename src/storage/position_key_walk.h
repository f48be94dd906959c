#pragma once

#include "base/result.h"
#include "model/field_registry.h"
#include "storage/position_file_keys.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// What the position-file writer and reader share: how a key names its
// registry element, how keys are grouped and walked index by index, and the
// text of a key of one element.

// Key, section and special names compare without regard to case.
bool SameKeyName(const char* a, const char* b);

// One registry element a key addresses.
struct KeyElement {
    const FieldSpec* Info = nullptr;
    std::array<int, kMaxFieldRank> Index{};
    int Rank = 0;
    FieldIndex Indices() const { return FieldIndex(Index.data(), size_t(Rank)); }
};

// The field of a key pattern: each "[]" takes the next key index plus its
// offset, a bracket with a number keeps it ("ProjectHeader[0]"). Empty for
// an unknown field or a pattern that needs more key indices than given.
std::optional<KeyElement> ResolveKeyField(const char* field, const int* keyIndex, int keyRank, const int* offset);

// A field value as a whole number, cut toward zero; 0 for what is not finite.
qint64 FieldValueAsInteger(const FieldValue& value);

// Keys whose element is chosen by the current value of another field: the
// first "[]" of Field takes that value, the others the key indices.
const char* ChooserField(const char* special);

// The end of the group of repeated keys that starts at `begin`: the keys
// that share a group name, or without one the same count field.
size_t KeyGroupEnd(const std::vector<PositionKey>& keys, size_t begin);

// The last key index the field of key `key` holds in index d, for the
// first index `outer`; `unknown` when the field or that index of it cannot
// be found. With `inUse`, a list with a count gives the part in use (its
// count, capped at the capacity): the count stored last decides.
int KeyFieldCapacity(const DesignState& state, const PositionKey& key, int d, int outer, bool inUse, int unknown);

// How far key index d of a key runs: its fixed end, or the value of its
// count field, never below the first index less one nor past what the
// field holds (KeyFieldCapacity with `inUse` and `unknown`).
int LastKeyIndexOf(const DesignState& state, const PositionKey& key, int d, int outer, bool inUse, int unknown);

// How far key index d of a key runs, for the first index `outer`.
using LastKeyIndex = std::function<int(const PositionKey& key, int d, int outer)>;

// The keys [begin, end) index by index: for each first index the keys of
// one index, and each run of keys of two indices for all its second
// indices. The bounds are asked anew for every pass, since a group can set
// its own (a vertex count before its vertices).
Expected<void> ForEachGroupIndex(const std::vector<PositionKey>& keys, size_t begin, size_t end,
                                 const LastKeyIndex& last,
                                 const std::function<Expected<void>(size_t key, const int* index)>& visit);

// Key text of one element. Keys of two indices join both numbers
// (AnzInIm23, APVX102). Where that is ambiguous, in a pin grid of 11 or
// more rows and 10 or more columns (row 1 column 11 and row 11 column 1
// would both give NX111), a cell with an index above 9 writes row and
// column with two digits each (NX0111, NX1101) and cells with both indices
// up to 9 keep the joined form (NX35). A reader knows which form to expect
// from the counts it has read before the grid, files of smaller grids read
// as before, and the two forms never meet (four digits against two or
// three).
QString PositionKeyName(const PositionKey& key, const int* index, const LastKeyIndex& last);
