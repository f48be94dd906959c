#pragma once

// Helpers that turn one declaration line into a FieldSpec. Used only by the
// fields_*.cpp files that declare the registry.

#include "model/codes.h"
#include "model/design_state.h"
#include "model/field_registry.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace fields {

// ---- Value types -------------------------------------------------------------

// The four kinds of values a field holds.
template <typename T>
struct Traits {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                  std::is_same_v<T, QString>);
    static constexpr FieldType Type = std::is_same_v<T, int>      ? FieldType::Int
                                      : std::is_same_v<T, float>  ? FieldType::Float
                                      : std::is_same_v<T, double> ? FieldType::Double
                                                                  : FieldType::Text;
    static FieldValue To(const T& v) { return v; }
    static bool From(const FieldValue& v, T& out)
    {
        if (!std::holds_alternative<T>(v))
            return false;
        out = std::get<T>(v);
        return true;
    }
};

// Codes are integers outside the program; a value that is no code of the
// enum is refused.
template <typename E>
requires std::is_enum_v<E>
struct Traits<E> {
    static constexpr FieldType Type = FieldType::Int;
    static FieldValue To(E v) { return static_cast<int>(v); }
    static bool From(const FieldValue& v, E& out)
    {
        if (!std::holds_alternative<int>(v) || !IsValidCode<E>(std::get<int>(v)))
            return false;
        out = static_cast<E>(std::get<int>(v));
        return true;
    }
};

// ---- Defaults ----------------------------------------------------------------

// A default is a value for every element, a list of values by index (from
// the field's first index), or a function of the state (and the index).
template <typename T>
using DefaultFn = std::function<T(const DesignState&, FieldIndex)>;

template <typename T, typename D>
DefaultFn<T> MakeDefault(D def, int first = 0)
{
    if constexpr (std::is_invocable_r_v<T, D, const DesignState&, FieldIndex>) {
        return def;
    } else if constexpr (std::is_invocable_r_v<T, D, const DesignState&>) {
        return [def](const DesignState& s, FieldIndex) { return T(def(s)); };
    } else if constexpr (std::is_convertible_v<D, std::vector<T>> && !std::is_convertible_v<D, T>) {
        std::vector<T> values = def;
        return [values, first](const DesignState&, FieldIndex i) {
            const size_t k = size_t(i[0] - first);
            return k < values.size() ? values[k] : T{};
        };
    } else {
        T value = T(def);
        return [value](const DesignState&, FieldIndex) { return value; };
    }
}

template <typename T>
DefaultFn<T> Values(std::initializer_list<T> values, int first = 0)
{
    return MakeDefault<T>(std::vector<T>(values), first);
}

// ---- Index walking -------------------------------------------------------------

void ForEachIndex(const DesignState& state, const std::vector<FieldDimension>& dims,
                  const std::function<void(FieldIndex)>& visit);

// ---- The declaration of one field ----------------------------------------------

// A value reached through get and set functions: get(state, index) gives
// it, set(state, index, value) stores it or returns false when it refuses
// the value (a count that sizes a list refuses a negative count, say).
template <typename T, typename GetFn, typename SetFn>
FieldSpec& DeclareComputed(FieldRegistry& registry, QString pattern, FieldKind kind, FieldReset reset,
                           std::vector<FieldDimension> dims, GetFn get, SetFn set, DefaultFn<T> def)
{
    FieldSpec spec;
    spec.Pattern = std::move(pattern);
    spec.Kind = kind;
    spec.Reset = reset;
    spec.Type = Traits<T>::Type;
    spec.Dims = dims;
    spec.Get = [get](const DesignState& s, FieldIndex i) { return Traits<T>::To(T(get(s, i))); };
    spec.Set = [set](DesignState& s, FieldIndex i, const FieldValue& v) {
        T value{};
        return Traits<T>::From(v, value) && set(s, i, std::move(value));
    };
    spec.Default = [def](const DesignState& s, FieldIndex i) { return Traits<T>::To(def(s, i)); };
    spec.ApplyDefault = [set, def, dims](DesignState& s, const std::function<bool(FieldIndex)>* filter) {
        ForEachIndex(s, dims, [&](FieldIndex i) {
            if (filter == nullptr || (*filter)(i))
                set(s, i, def(s, i));
        });
    };
    return registry.Add(std::move(spec));
}

// A value held in the state: acc(state, index) -> T& reaches the element.
template <typename T, typename Acc>
FieldSpec& Declare(FieldRegistry& registry, QString pattern, FieldKind kind, FieldReset reset,
                   std::vector<FieldDimension> dims, Acc acc, DefaultFn<T> def)
{
    return DeclareComputed<T>(
        registry, std::move(pattern), kind, reset, std::move(dims),
        [acc](const DesignState& s, FieldIndex i) -> const T& { return acc(const_cast<DesignState&>(s), i); },
        [acc](DesignState& s, FieldIndex i, T value) {
            acc(s, i) = std::move(value);
            return true;
        },
        std::move(def));
}

// A value that is only read: a count of a list, a value the passes derive.
template <typename T, typename Get>
FieldSpec& DeclareReadOnly(FieldRegistry& registry, QString pattern, FieldKind kind, std::vector<FieldDimension> dims,
                           Get get)
{
    FieldSpec spec;
    spec.Pattern = std::move(pattern);
    spec.Kind = kind;
    spec.Type = Traits<T>::Type;
    spec.Dims = std::move(dims);
    spec.Get = [get](const DesignState& s, FieldIndex i) { return Traits<T>::To(T(get(s, i))); };
    return registry.Add(std::move(spec));
}

template <std::size_t N>
FieldDimension Range(int first = 0)
{
    return {first, int(N) - 1, {}, {}};
}

// A member of a member: Path(&Outer::a, &Inner::b) reaches object.a.b.
template <typename M1, typename M2>
struct MemberPath {
    M1 First;
    M2 Second;

    template <typename T>
    decltype(auto) operator()(T& object) const
    {
        return ((object.*First).*Second);
    }
};

template <typename M1, typename M2>
MemberPath<M1, M2> Path(M1 first, M2 second)
{
    return {first, second};
}

// The type of what a selector (a member pointer or a callable) gives for an
// object.
template <typename Sel, typename Obj>
using Selected = std::remove_cvref_t<std::invoke_result_t<Sel, Obj&>>;

// ---- Declarations within one group of the state ------------------------------

template <typename Group>
class GroupFields {
public:
    GroupFields(FieldRegistry& registry, FieldKind kind, Group DesignState::*group)
        : registry_(registry), kind_(kind), group_(group)
    {}

    // A single value: member is a member pointer of the group (or of one of
    // its parts) or a callable group& -> T&.
    template <typename Sel, typename D>
    FieldSpec& Value(QString name, Sel member, FieldReset reset, D def)
    {
        using T = Selected<Sel, Group>;
        auto group = group_;
        return Declare<T>(
            registry_, std::move(name), kind_, reset, {},
            [group, member](DesignState& s, FieldIndex) -> T& { return std::invoke(member, s.*group); },
            MakeDefault<T>(std::move(def)));
    }

    // A fixed array (std::array) whose elements are named name[i], i from
    // `first` to its last element. Elements below `first` are not fields.
    template <typename Sel, typename D>
    FieldSpec& Array(QString name, Sel member, FieldReset reset, D def, int first = 0)
    {
        using A = Selected<Sel, Group>;
        using T = std::remove_cvref_t<decltype(std::declval<A&>()[0])>;
        auto group = group_;
        return Declare<T>(
            registry_, std::move(name), kind_, reset, {FieldDimension{first, int(std::tuple_size_v<A>) - 1, {}, {}}},
            [group, member](DesignState& s, FieldIndex i) -> T& { return std::invoke(member, s.*group)[size_t(i[0])]; },
            MakeDefault<T>(std::move(def), first));
    }

    // A fixed array of arrays: name[i][j].
    template <typename Sel, typename D>
    FieldSpec& Grid(QString name, Sel member, FieldReset reset, D def, int firstRow = 0, int firstColumn = 0)
    {
        using A = Selected<Sel, Group>;
        using Row = std::remove_cvref_t<decltype(std::declval<A&>()[0])>;
        using T = std::remove_cvref_t<decltype(std::declval<Row&>()[0])>;
        auto group = group_;
        return Declare<T>(
            registry_, std::move(name), kind_, reset,
            {FieldDimension{firstRow, int(std::tuple_size_v<A>) - 1, {}, {}},
             FieldDimension{firstColumn, int(std::tuple_size_v<Row>) - 1, {}, {}}},
            [group, member](DesignState& s, FieldIndex i) -> T& {
                return std::invoke(member, s.*group)[size_t(i[0])][size_t(i[1])];
            },
            MakeDefault<T>(std::move(def)));
    }

    // The general form: acc(group&, index) -> T& over the given dimensions.
    template <typename T, typename Acc, typename D>
    FieldSpec& At(QString name, std::vector<FieldDimension> dims, FieldReset reset, Acc acc, D def)
    {
        auto group = group_;
        return Declare<T>(
            registry_, std::move(name), kind_, reset, std::move(dims),
            [group, acc](DesignState& s, FieldIndex i) -> T& { return acc(s.*group, i); },
            MakeDefault<T>(std::move(def)));
    }

    // A value computed from the group and only read.
    template <typename T, typename Get>
    FieldSpec& ReadOnly(QString name, std::vector<FieldDimension> dims, Get get)
    {
        auto group = group_;
        return DeclareReadOnly<T>(registry_, std::move(name), kind_, std::move(dims),
                                  [group, get](const DesignState& s, FieldIndex i) { return get(s.*group, i); });
    }

    FieldRegistry& Registry() { return registry_; }
    FieldKind Kind() const { return kind_; }
    Group DesignState::*GroupMember() const { return group_; }

private:
    FieldRegistry& registry_;
    FieldKind kind_;
    Group DesignState::*group_;
};

// The fields of the records of a fixed list (std::array of records) in a
// group: slot i of the list is index [i] of every field. The default of a
// record field is the value a new record has, unless a declaration gives
// one per slot.
template <typename Group, typename Record, std::size_t N>
class RecordFields {
public:
    using List = std::array<Record, N>;
    using InUseFn = std::function<std::pair<int, int>(const DesignState&, FieldIndex)>;

    RecordFields(GroupFields<Group>& group, List Group::*list, FieldReset reset, InUseFn inUse)
        : group_(group), list_(list), reset_(reset), inUse_(std::move(inUse))
    {}

    FieldDimension Slots() const { return {0, int(N) - 1, {}, inUse_}; }

    // name[i]: a value of the record. Default: the value a new record has,
    // or perSlot(slot).
    template <typename Sel>
    FieldSpec& Field(QString name, Sel member)
    {
        using T = Selected<Sel, Record>;
        Record record{};
        const T fresh = std::invoke(member, record);
        return Field(std::move(name), member, [fresh](int) { return fresh; });
    }

    template <typename Sel, typename PerSlot>
    FieldSpec& Field(QString name, Sel member, PerSlot perSlot)
    {
        using T = Selected<Sel, Record>;
        auto list = list_;
        return group_.template At<T>(
            std::move(name), {Slots()}, reset_,
            [list, member](Group& g, FieldIndex i) -> T& { return std::invoke(member, (g.*list)[size_t(i[0])]); },
            [perSlot](const DesignState&, FieldIndex i) { return T(perSlot(i[0])); });
    }

    // name[i][j]: an array inside the record, j from `first`.
    template <typename Sel>
    FieldSpec& Array(QString name, Sel member, int first = 0)
    {
        using A = Selected<Sel, Record>;
        using T = std::remove_cvref_t<decltype(std::declval<A&>()[0])>;
        Record record{};
        const A fresh = std::invoke(member, record);
        auto list = list_;
        return group_.template At<T>(
            std::move(name), {Slots(), FieldDimension{first, int(std::tuple_size_v<A>) - 1, {}, {}}}, reset_,
            [list, member](Group& g, FieldIndex i) -> T& {
                return std::invoke(member, (g.*list)[size_t(i[0])])[size_t(i[1])];
            },
            [fresh](const DesignState&, FieldIndex i) { return fresh[size_t(i[1])]; });
    }

private:
    GroupFields<Group>& group_;
    List Group::*list_;
    FieldReset reset_;
    InUseFn inUse_;
};

template <typename Group, typename Record, std::size_t N, typename Base>
RecordFields<Group, Record, N> Records(GroupFields<Group>& group, std::array<Record, N> Base::*list, FieldReset reset,
                                       typename RecordFields<Group, Record, N>::InUseFn inUse = {})
{
    return RecordFields<Group, Record, N>(group, static_cast<std::array<Record, N> Group::*>(list), reset,
                                          std::move(inUse));
}

// Rows and columns of the pin grid, listed as far as PinGridSize goes.
std::vector<FieldDimension> PinGridDimensions();

// The declarations of each group, in the order construction applies them.
void DeclareInputFields(FieldRegistry& registry);
void DeclareResultFields(FieldRegistry& registry);
void DeclareDerivedFields(FieldRegistry& registry);
void DeclareViewFields(FieldRegistry& registry);

}  // namespace fields
