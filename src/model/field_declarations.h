#pragma once

// Helpers that turn one declaration line into a FieldSpec. Used only by the
// fields_*.cpp files that declare the registry.
//
// A declaration line does little work at compile time: it measures where
// the field's elements lie in its group (an offset and the strides of its
// indices, taken once from a default-made group), wraps its default as a
// FieldValue and hands both to AddField (field_declarations.cpp), which
// makes the read, write and default functions of every field alike. Only
// the general forms (At with an accessor of its own, computed and read-only
// values) keep a function object per declaration.

#include "model/codes.h"
#include "model/design_state.h"
#include "model/field_registry.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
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

// How an element of one value type is read and written through its
// address. Store takes a value of the field's own type (a default);
// Accepts says whether a value from outside may be stored (its type, and
// for a code whether it is one).
struct ValueAccess {
    FieldType Type;
    FieldValue (*Read)(const void* element);
    bool (*Accepts)(const FieldValue& value);
    void (*Store)(void* element, const FieldValue& value);
};

const ValueAccess& IntAccess();
const ValueAccess& FloatAccess();
const ValueAccess& DoubleAccess();
const ValueAccess& TextAccess();

template <typename E>
FieldValue ReadCode(const void* element)
{
    return static_cast<int>(*static_cast<const E*>(element));
}

template <typename E>
bool AcceptsCode(const FieldValue& value)
{
    return std::holds_alternative<int>(value) && IsValidCode<E>(std::get<int>(value));
}

template <typename E>
void StoreCode(void* element, const FieldValue& value)
{
    *static_cast<E*>(element) = static_cast<E>(std::get<int>(value));
}

template <typename T>
const ValueAccess& AccessOf()
{
    if constexpr (std::is_enum_v<T>) {
        static constexpr ValueAccess access{FieldType::Int, &ReadCode<T>, &AcceptsCode<T>, &StoreCode<T>};
        return access;
    } else if constexpr (std::is_same_v<T, int>) {
        return IntAccess();
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatAccess();
    } else if constexpr (std::is_same_v<T, double>) {
        return DoubleAccess();
    } else {
        static_assert(std::is_same_v<T, QString>, "a field holds an int, float, double, QString or code");
        return TextAccess();
    }
}

// ---- Defaults ----------------------------------------------------------------

// The default of a field: one value for every element, a list of values by
// one index (from the list's first index; elements past its end get the
// type's zero), or a function of the state and the index. Values are of
// the field's own type.
struct FieldDefault {
    FieldValue Value;  // every element; for a list, the elements past its end
    std::vector<FieldValue> List;
    int ListDimension = 0;
    int ListFirst = 0;
    std::function<FieldValue(const DesignState&, FieldIndex)> Function;
};

// The default of one element.
FieldValue DefaultValue(const FieldDefault& def, const DesignState& state, FieldIndex index);

// Values by index, from `first`: what Values gives.
template <typename T>
struct ValueList {
    std::vector<T> Items;
    int First = 0;
};

template <typename D>
inline constexpr bool kIsValueList = false;
template <typename T>
inline constexpr bool kIsValueList<ValueList<T>> = true;

// Values by index from `first` (0 unless given), whatever index the field
// starts at.
template <typename T>
ValueList<T> Values(std::initializer_list<T> values, int first = 0)
{
    return {std::vector<T>(values), first};
}

// A default is a value for every element, a list of values by index (from
// the field's first index, or as Values gives them), or a function of the
// state (and the index).
template <typename T, typename D>
FieldDefault MakeDefault(D def, int first = 0)
{
    FieldDefault out;
    if constexpr (kIsValueList<D>) {
        out.Value = Traits<T>::To(T{});
        for (const auto& v : def.Items)
            out.List.push_back(Traits<T>::To(T(v)));
        out.ListFirst = def.First;
    } else if constexpr (std::is_invocable_r_v<T, D, const DesignState&, FieldIndex>) {
        out.Function = [def](const DesignState& s, FieldIndex i) { return Traits<T>::To(T(def(s, i))); };
    } else if constexpr (std::is_invocable_r_v<T, D, const DesignState&>) {
        out.Function = [def](const DesignState& s, FieldIndex) { return Traits<T>::To(T(def(s))); };
    } else if constexpr (std::is_convertible_v<D, std::vector<T>> && !std::is_convertible_v<D, T>) {
        return MakeDefault<T>(ValueList<T>{def, first});
    } else {
        out.Value = Traits<T>::To(T(def));
    }
    return out;
}

// ---- Index walking -------------------------------------------------------------

void ForEachIndex(const DesignState& state, const std::vector<FieldDimension>& dims,
                  const std::function<void(FieldIndex)>& visit);

// ---- Where the elements lie ----------------------------------------------------

// The address of one element of a field in a state.
using ElementFn = std::function<void*(DesignState&, FieldIndex)>;

// The address of a group of the state.
using GroupFn = std::function<void*(DesignState&)>;

// Elements that lie at fixed places of a group: element i of the field is
// at offset + i[0] x strides[0] + i[1] x strides[1] + ... bytes from the
// start of the group.
using Strides = std::array<std::ptrdiff_t, kMaxFieldRank>;
ElementFn PlacedElements(GroupFn group, std::ptrdiff_t offset, Strides strides);

// Adds a settable field whose elements element(state, index) reaches.
FieldSpec& AddField(FieldRegistry& registry, QString pattern, FieldKind kind, FieldReset reset,
                    std::vector<FieldDimension> dims, const ValueAccess& access, ElementFn element, FieldDefault def);

// ---- The declaration of one field ----------------------------------------------

// A value reached through get and set functions: get(state, index) gives
// it, set(state, index, value) stores it or returns false when it refuses
// the value (a count that sizes a list refuses a negative count, say).
template <typename T, typename GetFn, typename SetFn>
FieldSpec& DeclareComputed(FieldRegistry& registry, QString pattern, FieldKind kind, FieldReset reset,
                           std::vector<FieldDimension> dims, GetFn get, SetFn set, FieldDefault def)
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
    spec.Default = [def](const DesignState& s, FieldIndex i) { return DefaultValue(def, s, i); };
    spec.ApplyDefault = [set, def, dims](DesignState& s, const std::function<bool(FieldIndex)>* filter) {
        ForEachIndex(s, dims, [&](FieldIndex i) {
            if (filter == nullptr || (*filter)(i))
                set(s, i, std::get<T>(DefaultValue(def, s, i)));
        });
    };
    return registry.Add(std::move(spec));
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

// Selectors that name a fixed place inside an object: a member pointer or
// a path of them. Their elements are found by offset; other selectors
// (callables) are called for each access.
template <typename Sel>
inline constexpr bool kFixedPlace = std::is_member_object_pointer_v<Sel>;
template <typename M1, typename M2>
inline constexpr bool kFixedPlace<MemberPath<M1, M2>> = kFixedPlace<M1>&& kFixedPlace<M2>;

// Where a value lies in an object, in bytes from its start.
std::ptrdiff_t OffsetWithin(const void* object, std::size_t size, const void* element);

// ---- Declarations within one group of the state ------------------------------

template <typename Group>
class GroupFields {
public:
    GroupFields(FieldRegistry& registry, FieldKind kind, Group DesignState::*group)
        : registry_(registry), kind_(kind), group_(group),
          groupAddress_([group](DesignState& s) -> void* { return &(s.*group); })
    {}

    // A single value: member is a member pointer of the group (or of one of
    // its parts) or a callable group& -> T&.
    template <typename Sel, typename D>
    FieldSpec& Value(QString name, Sel member, FieldReset reset, D def)
    {
        using T = Selected<Sel, Group>;
        ElementFn element;
        if constexpr (kFixedPlace<Sel>)
            element = Placed(&std::invoke(member, Probe()), {});
        else
            element = Reached<T>([member](Group& g, FieldIndex) -> T& { return std::invoke(member, g); });
        return AddField(registry_, std::move(name), kind_, reset, {}, AccessOf<T>(), std::move(element),
                        MakeDefault<T>(std::move(def)));
    }

    // A fixed array (std::array) whose elements are named name[i], i from
    // `first` to its last element. Elements below `first` are not fields.
    template <typename Sel, typename D>
    FieldSpec& Array(QString name, Sel member, FieldReset reset, D def, int first = 0)
    {
        using A = Selected<Sel, Group>;
        using T = std::remove_cvref_t<decltype(std::declval<A&>()[0])>;
        ElementFn element;
        if constexpr (kFixedPlace<Sel>)
            element = Placed(&std::invoke(member, Probe())[0], {std::ptrdiff_t(sizeof(T))});
        else
            element =
                Reached<T>([member](Group& g, FieldIndex i) -> T& { return std::invoke(member, g)[size_t(i[0])]; });
        return AddField(registry_, std::move(name), kind_, reset,
                        {FieldDimension{first, int(std::tuple_size_v<A>) - 1, {}, {}}}, AccessOf<T>(),
                        std::move(element), MakeDefault<T>(std::move(def), first));
    }

    // A fixed array of arrays: name[i][j].
    template <typename Sel, typename D>
    FieldSpec& Grid(QString name, Sel member, FieldReset reset, D def, int firstRow = 0, int firstColumn = 0)
    {
        using A = Selected<Sel, Group>;
        using Row = std::remove_cvref_t<decltype(std::declval<A&>()[0])>;
        using T = std::remove_cvref_t<decltype(std::declval<Row&>()[0])>;
        ElementFn element;
        if constexpr (kFixedPlace<Sel>)
            element =
                Placed(&std::invoke(member, Probe())[0][0], {std::ptrdiff_t(sizeof(Row)), std::ptrdiff_t(sizeof(T))});
        else
            element = Reached<T>(
                [member](Group& g, FieldIndex i) -> T& { return std::invoke(member, g)[size_t(i[0])][size_t(i[1])]; });
        return AddField(registry_, std::move(name), kind_, reset,
                        {FieldDimension{firstRow, int(std::tuple_size_v<A>) - 1, {}, {}},
                         FieldDimension{firstColumn, int(std::tuple_size_v<Row>) - 1, {}, {}}},
                        AccessOf<T>(), std::move(element), MakeDefault<T>(std::move(def)));
    }

    // The general form: acc(group&, index) -> T& over the given dimensions.
    template <typename T, typename Acc, typename D>
    FieldSpec& At(QString name, std::vector<FieldDimension> dims, FieldReset reset, Acc acc, D def)
    {
        return AddField(registry_, std::move(name), kind_, reset, std::move(dims), AccessOf<T>(), Reached<T>(acc),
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

    // A group made with its members' own defaults, to measure where a
    // member lies.
    const Group& Probe()
    {
        if (!probe_)
            probe_ = std::make_unique<Group>();
        return *probe_;
    }

    // The elements of a field whose element [0]..[0] is `first` in the probe.
    ElementFn Placed(const void* first, Strides strides)
    {
        return PlacedElements(groupAddress_, OffsetWithin(&Probe(), sizeof(Group), first), strides);
    }

    // The elements that reach(group&, index) -> T& finds, called for each
    // access.
    template <typename T, typename Reach>
    ElementFn Reached(Reach reach)
    {
        auto group = group_;
        return [group, reach](DesignState& s, FieldIndex i) -> void* {
            T& element = reach(s.*group, i);
            return &element;
        };
    }

private:
    FieldRegistry& registry_;
    FieldKind kind_;
    Group DesignState::*group_;
    GroupFn groupAddress_;
    std::unique_ptr<Group> probe_;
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
        return Add<T>(std::move(name), member, {Slots()}, MakeDefault<T>(std::invoke(member, record)));
    }

    template <typename Sel, typename PerSlot>
    FieldSpec& Field(QString name, Sel member, PerSlot perSlot)
    {
        using T = Selected<Sel, Record>;
        return Add<T>(std::move(name), member, {Slots()},
                      MakeDefault<T>([perSlot](const DesignState&, FieldIndex i) { return T(perSlot(i[0])); }));
    }

    // name[i][j]: an array inside the record, j from `first`.
    template <typename Sel>
    FieldSpec& Array(QString name, Sel member, int first = 0)
    {
        using A = Selected<Sel, Record>;
        using T = std::remove_cvref_t<decltype(std::declval<A&>()[0])>;
        Record record{};
        const A& fresh = std::invoke(member, record);
        // The default of [i][j] is element j of a new record's array.
        FieldDefault def = MakeDefault<T>(std::vector<T>(fresh.begin(), fresh.end()));
        def.ListDimension = 1;
        return Add<T>(std::move(name), member, {Slots(), FieldDimension{first, int(std::tuple_size_v<A>) - 1, {}, {}}},
                      std::move(def));
    }

private:
    // Element [i] (or [i][j]) is the member of record i (element j of it).
    template <typename T, typename Sel>
    FieldSpec& Add(QString name, Sel member, std::vector<FieldDimension> dims, FieldDefault def)
    {
        constexpr bool kArray = !std::is_same_v<Selected<Sel, Record>, T>;
        ElementFn element;
        if constexpr (kFixedPlace<Sel>) {
            const Record& record = (group_.Probe().*list_)[0];
            const T* first = nullptr;
            if constexpr (kArray)
                first = &std::invoke(member, record)[0];
            else
                first = &std::invoke(member, record);
            element = group_.Placed(first, {std::ptrdiff_t(sizeof(Record)), std::ptrdiff_t(sizeof(T))});
        } else {
            auto list = list_;
            element = group_.template Reached<T>([list, member](Group& g, FieldIndex i) -> T& {
                if constexpr (kArray)
                    return std::invoke(member, (g.*list)[size_t(i[0])])[size_t(i[1])];
                else
                    return std::invoke(member, (g.*list)[size_t(i[0])]);
            });
        }
        return AddField(group_.Registry(), std::move(name), group_.Kind(), reset_, std::move(dims), AccessOf<T>(),
                        std::move(element), std::move(def));
    }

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
