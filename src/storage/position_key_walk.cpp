/*
 * Links keys with numbered names to elements of the design state and walks groups of them in a
 * fixed order. A key's field pattern is parsed once and looked up in the field registry, then
 * ResolveKeyField fills in the key's indices. KeyGroupEnd finds the run of keys that
 * ForEachGroupIndex walks. The walk and PositionKeyName ask a callback for the last index, a
 * question LastKeyIndexOf can answer from counts in the state. Between calls only a per-thread
 * cache of parsed patterns is kept.
 */
#include "storage/position_key_walk.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A key's field pattern taken apart once: the registry field and, for each
// of its indices, a fixed number or the key index it takes.
struct ParsedField {
    // Null marks a pattern that is malformed, unregistered or of the wrong rank.
    const FieldSpec* Info = nullptr;
    std::array<int, kMaxFieldRank> Fixed{};
    std::array<int, kMaxFieldRank> KeyIndex{};  // -1: the fixed number
    int Rank = 0;
};

// "A[2][]" becomes the pattern "A[][]" with Fixed {2, 0} and KeyIndex {-1, 0}. Use the returned
// reference before the next call: an insert may move the cache's entries.
const ParsedField& ParseField(const char* field)
{
    thread_local QHash<QString, ParsedField> cache;
    const QString text = QString::fromLatin1(field);
    const auto found = cache.constFind(text);
    if (found != cache.constEnd())
        return *found;
    ParsedField parsed;
    QString pattern;
    int used = 0;
    bool ok = true;
    for (qsizetype i = 0; i < text.size() && ok; ++i) {
        if (text[i] != '[') {
            pattern += text[i];
            continue;
        }
        const qsizetype close = text.indexOf(']', i);
        if (close < 0 || parsed.Rank >= kMaxFieldRank) {
            ok = false;
            break;
        }
        const QString inside = text.mid(i + 1, close - i - 1);
        const size_t d = size_t(parsed.Rank++);
        parsed.KeyIndex[d] = -1;
        if (inside.isEmpty())
            parsed.KeyIndex[d] = used++;
        else
            parsed.Fixed[d] = inside.toInt(&ok);
        pattern += QStringLiteral("[]");
        i = close;
    }
    if (ok) {
        parsed.Info = FieldRegistry::Instance().FindPattern(pattern);
        if (parsed.Info && parsed.Info->Rank() != parsed.Rank)
            parsed.Info = nullptr;
    }
    // Failed patterns are cached too, so they are not parsed again.
    return *cache.insert(text, parsed);
}

// A group name on either key decides alone; without one, keys belong together when the same count
// field bounds their first index. Keys with neither match nothing.
bool SameGroup(const PositionKey& a, const PositionKey& b)
{
    if (a.Group || b.Group)
        return a.Group && b.Group && std::strcmp(a.Group, b.Group) == 0;
    return a.Range.LastField[0] && b.Range.LastField[0] && std::strcmp(a.Range.LastField[0], b.Range.LastField[0]) == 0;
}

}  // namespace

bool SameKeyName(const char* a, const char* b)
{
    return a && b && QString::fromLatin1(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) == 0;
}

// Gives nothing for an unknown field or a pattern with more "[]" than `keyRank`. With offset -1,
// key index 3 becomes field index 2; the result is not range-checked here.
std::optional<KeyElement> ResolveKeyField(const char* field, const int* keyIndex, int keyRank, const int* offset)
{
    if (!field)
        return std::nullopt;
    const ParsedField& parsed = ParseField(field);
    if (!parsed.Info)
        return std::nullopt;
    KeyElement e;
    e.Info = parsed.Info;
    e.Rank = parsed.Rank;
    for (int d = 0; d < parsed.Rank; ++d) {
        const int n = parsed.KeyIndex[size_t(d)];
        if (n < 0) {
            e.Index[size_t(d)] = parsed.Fixed[size_t(d)];
            continue;
        }
        if (n >= keyRank)
            return std::nullopt;
        e.Index[size_t(d)] = keyIndex[n] + offset[n];
    }
    return e;
}

qint64 FieldValueAsInteger(const FieldValue& v)
{
    if (const int* i = std::get_if<int>(&v))
        return *i;
    double d = 0;
    if (const float* f = std::get_if<float>(&v))
        d = *f;
    else if (const double* g = std::get_if<double>(&v))
        d = *g;
    // Drops the fraction toward zero: 2.9 gives 2, -2.9 gives -2.
    d = std::trunc(d);
    if (!std::isfinite(d))
        return 0;
    // The limits lie just inside the qint64 range, since converting a larger double is undefined.
    return static_cast<qint64>(std::clamp(d, -9.2e18, 9.2e18));
}

const char* ChooserField(const char* special)
{
    if (SameKeyName(special, "AtKrtType"))
        return "KrtType";
    if (SameKeyName(special, "AtPinDiameterClass"))
        return "PinDiameterClass";
    if (SameKeyName(special, "AtInsulationStripWidth"))
        return "InsulationStripWidth";
    return nullptr;
}

size_t KeyGroupEnd(const std::vector<PositionKey>& keys, size_t begin)
{
    size_t end = begin + 1;
    while (end < keys.size() && keys[end].Range.Rank > 0 && SameGroup(keys[begin], keys[end]))
        ++end;
    return end;
}

// Every key in the range must have rank 1 or 2. For A of rank 1 followed by B and C of rank 2, the
// order is A1, B11, C11, B12, C12, then A2. The first failing visit ends the walk.
Expected<void> ForEachGroupIndex(const std::vector<PositionKey>& keys, size_t begin, size_t end,
                                 const LastKeyIndex& last,
                                 const std::function<Expected<void>(size_t key, const int* index)>& visit)
{
    const PositionKey& lead = keys[begin];
    // The last index is asked for again on each pass, so a visit that changes the count changes
    // the walk.
    for (int i = lead.Range.First[0]; i <= last(lead, 0, 0); ++i) {
        for (size_t k = begin; k < end;) {
            if (keys[k].Range.Rank == 1) {
                const int index[2] = {i, 0};
                if (auto r = visit(k, index); !r)
                    return r;
                ++k;
                continue;
            }
            size_t runEnd = k;
            while (runEnd < end && keys[runEnd].Range.Rank == 2)
                ++runEnd;
            // The first key of a rank 2 run sets the inner range for the whole run.
            const int lastJ = last(keys[k], 1, i);
            for (int j = keys[k].Range.First[1]; j <= lastJ; ++j) {
                for (size_t m = k; m < runEnd; ++m) {
                    const int index[2] = {i, j};
                    if (auto r = visit(m, index); !r)
                        return r;
                }
            }
            k = runEnd;
        }
    }
    return {};
}

QString PositionKeyName(const PositionKey& k, const int* index, const LastKeyIndex& last)
{
    QString name = QString::fromLatin1(k.Key);
    if (k.Range.Rank == 1)
        return name + QString::number(index[0]);
    if (k.Range.Rank == 2) {
        // Plain joining would turn both (1, 11) and (11, 1) into "111"; padding gives "0111" and
        // "1101". The name thus depends on the counts, so writing and reading need the same ones.
        const bool ambiguous = last(k, 0, 0) >= 11 && last(k, 1, index[0]) >= 10;
        if (ambiguous && (index[0] > 9 || index[1] > 9))
            return name + QStringLiteral("%1%2").arg(index[0], 2, 10, QChar('0')).arg(index[1], 2, 10, QChar('0'));
        return name + QString::number(index[0]) + QString::number(index[1]);
    }
    return name;
}

// Highest key index that still fits the field: a dimension ending at 9 with offset -1 allows key
// index 10.
int KeyFieldCapacity(const DesignState& state, const PositionKey& k, int d, int outer, bool inUse, int unknown)
{
    const int probe[2] = {outer, 1};
    const auto e = ResolveKeyField(k.Field, probe, k.Range.Rank, k.Range.Offset);
    if (!e)
        return unknown;
    // The "[]" of the key fill the field's indices in order; find the
    // field index that key index d fills.
    int fieldDim = -1;
    int seen = 0;
    const QString text = QString::fromLatin1(k.Field);
    for (qsizetype p = 0, dim = 0; p < text.size(); ++p) {
        if (text[p] != '[')
            continue;
        // Only an empty "[]" advances `seen`, while `dim` counts fixed indices too: in "A[3][]",
        // key index 0 fills dimension 1.
        if (p + 1 < text.size() && text[p + 1] == ']' && seen++ == d)
            fieldDim = int(dim);
        ++dim;
    }
    if (fieldDim < 0 || fieldDim >= e->Info->Rank())
        return unknown;
    const FieldDimension& dim = e->Info->Dims[size_t(fieldDim)];
    int last = dim.Last;
    if (inUse && dim.InUse)
        last = std::min(last, dim.InUse(state, FieldIndex(e->Index.data(), size_t(fieldDim))).second);
    return last - k.Range.Offset[d];
}

int LastKeyIndexOf(const DesignState& state, const PositionKey& k, int d, int outer, bool inUse, int unknown)
{
    if (!k.Range.LastField[d])
        return k.Range.Last[d];
    const int outerIndex[1] = {outer};
    const int outerOffset[1] = {k.Range.Offset[0]};
    // Passing `d` as the rank lets an inner count depend on the outer index, but the outer count
    // on none.
    const auto count = ResolveKeyField(k.Range.LastField[d], outerIndex, d, outerOffset);
    // Without a count the range is empty, as its last index lies before the first.
    if (!count || !count->Info->Exists(state, count->Indices()))
        return k.Range.First[d] - 1;
    const qint64 value = FieldValueAsInteger(count->Info->Get(state, count->Indices()));
    // With First 1 and capacity 10, a count of 12 gives 10 and -3 gives 0, an empty range. The
    // capacity must not be below First - 1, as std::clamp requires.
    return int(std::clamp<qint64>(value, k.Range.First[d] - 1, KeyFieldCapacity(state, k, d, outer, inUse, unknown)));
}
