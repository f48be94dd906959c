/*
 * Holds the table of fields and finds, names and walks their elements. The constructor fills the
 * table through the Declare functions, and Instance then hands it out as const. A lookup splits a
 * text name into a pattern and indices, finds the spec by the pattern and checks the indices
 * against the given state. That check and the walks share DimensionRange, so they agree on which
 * elements a state has.
 */
#include "model/field_registry.h"

#include "model/design_state.h"
#include "model/field_declarations.h"

#include <stdexcept>

namespace {

// The range of dimension d that exists (or, with inUse, is in use) for
// the given outer indices.
std::pair<int, int> DimensionRange(const DesignState& state, const FieldDimension& dim, FieldIndex outer, bool inUse)
{
    int first = dim.First;
    int last = dim.Last;
    // Count can only shorten the range: First 1, Last 9 and a count of 3 give 1 to 3. A count of 0
    // gives last = first - 1, which callers take as empty.
    if (dim.Count)
        last = std::min(last, first + dim.Count(state, outer) - 1);
    if (inUse && dim.InUse) {
        const auto [a, b] = dim.InUse(state, outer);
        first = std::max(first, a);
        last = std::min(last, b);
    }
    return {first, last};
}

// Recurses one dimension per level, so the last index runs fastest and an inner range can depend
// on the outer indices already set. A field without dimensions is visited once, with an empty
// index.
void Walk(const DesignState& state, const std::vector<FieldDimension>& dims, bool inUse,
          std::array<int, kMaxFieldRank>& index, size_t depth, const std::function<void(FieldIndex)>& visit)
{
    if (depth == dims.size()) {
        visit(FieldIndex(index.data(), depth));
        return;
    }
    if (depth >= index.size())
        return;  // no field has more dimensions than an index holds
    // The range is fixed before the loop starts, so a visit that changes a count does not alter
    // the loop under way at this level.
    const auto [first, last] = DimensionRange(state, dims[depth], FieldIndex(index.data(), depth), inUse);
    for (int i = first; i <= last; ++i) {
        index[depth] = i;
        Walk(state, dims, inUse, index, depth + 1, visit);
    }
}

}  // namespace

namespace fields {

void ForEachIndex(const DesignState& state, const std::vector<FieldDimension>& dims,
                  const std::function<void(FieldIndex)>& visit)
{
    std::array<int, kMaxFieldRank> index{};
    // Passing false for inUse makes defaults reach slots that exist but are not in use.
    Walk(state, dims, false, index, 0, visit);
}

}  // namespace fields

QString FieldSpec::ElementName(FieldIndex index) const
{
    QString name;
    name.reserve(Pattern.size() + 4 * int(index.size()));
    size_t k = 0;
    for (qsizetype i = 0; i < Pattern.size(); ++i) {
        const QChar c = Pattern.at(i);
        name += c;
        // Indices fill the empty brackets from left to right: "a[].b[]" with 2 and 5 becomes
        // "a[2].b[5]".
        if (c == u'[' && i + 1 < Pattern.size() && Pattern.at(i + 1) == u']' && k < index.size())
            name += QString::number(index[k++]);
    }
    return name;
}

// Returns the spec itself, so bounds can be chained onto the reference that Add returns.
FieldSpec& FieldSpec::Bounded(std::optional<double> min, std::optional<double> max, bool minExclusive)
{
    Min = min;
    Max = max;
    MinExclusive = minExclusive;
    return *this;
}

bool FieldSpec::WithinBounds(double value) const
{
    // The comparisons are negated so that NaN, which compares false with everything, fails
    // whenever a bound is set.
    if (Min && (MinExclusive ? !(value > *Min) : !(value >= *Min)))
        return false;
    if (Max && !(value <= *Max))
        return false;
    return true;
}

QString FieldSpec::BoundsText() const
{
    const auto number = [](double v) { return QString::number(v, 'g', 10); };
    if (Min && Max)
        return (MinExclusive ? QStringLiteral("> %1 and <= %2") : QStringLiteral("%1 .. %2"))
            .arg(number(*Min), number(*Max));
    if (Min)
        return (MinExclusive ? QStringLiteral("> %1") : QStringLiteral(">= %1")).arg(number(*Min));
    if (Max)
        return QStringLiteral("<= %1").arg(number(*Max));
    return {};
}

bool FieldSpec::Exists(const DesignState& state, FieldIndex index) const
{
    // Also keeps the loop below from reading past Dims.
    if (int(index.size()) != Rank())
        return false;
    for (size_t d = 0; d < index.size(); ++d) {
        // Dimensions are tested from the outside in, so Count is asked only about outer indices
        // already found in range.
        const auto [first, last] = DimensionRange(state, Dims[d], index.first(d), false);
        if (index[d] < first || index[d] > last)
            return false;
    }
    return true;
}

// For patterns that must exist: a missing one throws here, where FindPattern returns null.
const FieldSpec& RegisteredField(QStringView pattern)
{
    const FieldSpec* spec = FieldRegistry::Instance().FindPattern(pattern);
    if (spec == nullptr)
        throw std::logic_error("no field " + pattern.toString().toStdString());
    return *spec;
}

// Splits "a[2].b[13]" into the pattern "a[].b[]", the indices 2 and 13 and rank 2. An unclosed
// bracket, a non-integer index or too many indices gives nullopt.
std::optional<ParsedFieldName> ParseFieldName(QStringView name)
{
    ParsedFieldName out;
    out.Pattern.reserve(name.size());
    qsizetype i = 0;
    while (i < name.size()) {
        const QChar c = name.at(i);
        out.Pattern += c;
        ++i;
        if (c != u'[')
            continue;
        const qsizetype close = name.indexOf(u']', i);
        if (close < 0 || out.Rank >= kMaxFieldRank)
            return std::nullopt;
        bool ok = false;
        const int value = name.mid(i, close - i).toInt(&ok);
        if (!ok)
            return std::nullopt;
        out.Index[size_t(out.Rank++)] = value;
        out.Pattern += u']';
        i = close + 1;
    }
    return out;
}

FieldRegistry::FieldRegistry()
{
    // Room for every field, so that building moves none.
    fields_.reserve(2048);
    byPattern_.reserve(2048);
    // The order matters: ApplyDefaults goes through the fields as they were added, so a default
    // function can read what earlier fields have set.
    fields::DeclareInputFields(*this);
    fields::DeclareResultFields(*this);
    fields::DeclareDerivedFields(*this);
    fields::DeclareViewFields(*this);
}

// The first call builds the registry, so the Declare functions must use the one passed to them and
// not call back here.
const FieldRegistry& FieldRegistry::Instance()
{
    // Built once and kept to the end of the process: taking its some
    // thousand fields apart at exit would only make closing slower.
    static const FieldRegistry* const registry = new FieldRegistry;
    return *registry;
}

FieldSpec& FieldRegistry::Add(FieldSpec spec)
{
    if (byPattern_.contains(spec.Pattern))
        throw std::logic_error("field declared twice: " + spec.Pattern.toStdString());
    // Stores a position, taken before the push, which stays right even if the fields move in
    // memory.
    byPattern_.insert(spec.Pattern, fields_.size());
    fields_.push_back(std::move(spec));
    return fields_.back();
}

const FieldSpec* FieldRegistry::FindPattern(QStringView pattern) const
{
    const auto it = byPattern_.constFind(pattern.toString());
    return it == byPattern_.constEnd() ? nullptr : &fields_[*it];
}

std::optional<FieldElement> FieldRegistry::Find(QStringView name, const DesignState& state) const
{
    const auto parsed = ParseFieldName(name);
    if (!parsed)
        return std::nullopt;
    const FieldSpec* spec = FindPattern(parsed->Pattern);
    if (spec == nullptr)
        return std::nullopt;
    FieldElement element{spec, parsed->Index};
    // Existence depends on the state: a well-formed index beyond a present count finds nothing,
    // though the same name may succeed once the count grows.
    if (parsed->Rank != spec->Rank() || !spec->Exists(state, element.Indices()))
        return std::nullopt;
    return element;
}

void FieldRegistry::ApplyDefaults(DesignState& state, FieldReset reset) const
{
    for (const FieldSpec& spec : fields_) {
        if (!spec.ApplyDefault)
            continue;
        // Construction sets every field that has a default, whatever its Reset, and ignores
        // ResetsElement; other resets touch only their own fields and honour that filter.
        if (reset == FieldReset::Construction)
            spec.ApplyDefault(state, nullptr);
        else if (spec.Reset == reset)
            spec.ApplyDefault(state, spec.ResetsElement ? &spec.ResetsElement : nullptr);
    }
}

void FieldRegistry::ForEachElement(const DesignState& state, bool inUseOnly,
                                   const std::function<void(const FieldElement&)>& visit) const
{
    for (const FieldSpec& spec : fields_) {
        FieldElement element{&spec, {}};
        // Walk writes straight into element.Index, so the one element is always current; a visitor
        // that keeps it must copy it.
        Walk(state, spec.Dims, inUseOnly, element.Index, 0, [&](FieldIndex) { visit(element); });
    }
}
