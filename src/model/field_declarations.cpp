/*
 * Turns the parts of a field's declaration into a FieldSpec whose functions all go through one
 * element-address function and one table of typed read, accept and store functions. AddField binds
 * the two into closures and registers the spec. The addresses are untyped, so the table must match
 * the type the address function points to.
 */
#include "model/field_declarations.h"

namespace fields {
namespace {

template <typename T>
FieldValue Read(const void* element)
{
    return *static_cast<const T*>(element);
}

template <typename T>
bool Accepts(const FieldValue& value)
{
    return std::holds_alternative<T>(value);
}

template <typename T>
void Store(void* element, const FieldValue& value)
{
    *static_cast<T*>(element) = std::get<T>(value);
}

template <typename T>
constexpr ValueAccess kAccess{Traits<T>::Type, &Read<T>, &Accepts<T>, &Store<T>};

}  // namespace

const ValueAccess& IntAccess()
{
    return kAccess<int>;
}

const ValueAccess& FloatAccess()
{
    return kAccess<float>;
}

const ValueAccess& DoubleAccess()
{
    return kAccess<double>;
}

const ValueAccess& TextAccess()
{
    return kAccess<QString>;
}

FieldValue DefaultValue(const FieldDefault& def, const DesignState& state, FieldIndex index)
{
    if (def.Function)
        return def.Function(state, index);
    if (!def.List.empty()) {
        // An index below the list's first is past its end as well.
        const size_t k = size_t(index[size_t(def.ListDimension)] - def.ListFirst);
        // With ListFirst 1 and three items, index 3 gives k = 2, the last item; index 0 gives -1,
        // which wraps to a huge size_t and falls through to Value.
        if (k < def.List.size())
            return def.List[k];
    }
    return def.Value;
}

std::ptrdiff_t OffsetWithin(const void* object, std::size_t size, const void* element)
{
    const auto* start = static_cast<const std::byte*>(object);
    const auto* at = static_cast<const std::byte*>(element);
    if (at < start || at >= start + size)
        throw std::logic_error("a field declared by a member lies outside its group");
    return at - start;
}

ElementFn PlacedElements(GroupFn group, std::ptrdiff_t offset, Strides strides)
{
    return [group = std::move(group), offset, strides](DesignState& s, FieldIndex index) -> void* {
        std::ptrdiff_t at = offset;
        // With offset 8 and strides {12, 4}, index [2][1] lands at 8 + 24 + 4 = 36 bytes; a single
        // value has no index and stays at offset.
        for (size_t d = 0; d < index.size(); ++d)
            at += index[d] * strides[d];
        return static_cast<std::byte*>(group(s)) + at;
    };
}

FieldSpec& AddField(FieldRegistry& registry, QString pattern, FieldKind kind, FieldReset reset,
                    std::vector<FieldDimension> dims, const ValueAccess& access, ElementFn element, FieldDefault def)
{
    FieldSpec spec;
    spec.Pattern = std::move(pattern);
    spec.Kind = kind;
    spec.Reset = reset;
    spec.Type = access.Type;
    spec.Dims = dims;
    // The closures keep this pointer, so the table must outlive the registry, as the static ones
    // do.
    const ValueAccess* const a = &access;
    spec.Get = [a, element](const DesignState& s, FieldIndex i) {
        return a->Read(element(const_cast<DesignState&>(s), i));
    };
    spec.Set = [a, element](DesignState& s, FieldIndex i, const FieldValue& v) {
        // A refused value leaves the element untouched.
        if (!a->Accepts(v))
            return false;
        a->Store(element(s, i), v);
        return true;
    };
    // Copies def because the ApplyDefault closure moves def and element away, so that closure has
    // to be built last.
    spec.Default = [def](const DesignState& s, FieldIndex i) { return DefaultValue(def, s, i); };
    // The walk keeps the dimensions of the declaration.
    spec.ApplyDefault = [a, element = std::move(element), def = std::move(def),
                         dims = std::move(dims)](DesignState& s, const std::function<bool(FieldIndex)>* filter) {
        ForEachIndex(s, dims, [&](FieldIndex i) {
            if (filter == nullptr || (*filter)(i)) {
                // Computed just before each store, so a default function sees the elements this
                // walk has already set.
                const FieldValue value = DefaultValue(def, s, i);
                a->Store(element(s, i), value);
            }
        });
    };
    return registry.Add(std::move(spec));
}

}  // namespace fields
