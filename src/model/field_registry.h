#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

struct DesignState;

// The one list of every named field of the design state: its outside name
// (files, vrk-probe), where the field lives, its default, what a new
// position does to it and its kind. Construction defaults, the resets, the
// name=value reader, vrk-probe, and the position and settings files are
// driven by it. The declarations are in fields_input.cpp,
// fields_results.cpp, fields_derived.cpp and fields_view.cpp; a new field
// is a member of its group and one line there.

// What the field is, by lifetime (the group of DesignState it lives in).
enum class FieldKind {
    Input,    // entered by the user: saved with the position and undone
    Result,   // found by the design run: saved with the position
    Derived,  // rebuilt by the passes: never saved
    View,     // pixels, UI flags, session settings: never saved with a position
};

// Which reset gives the field its default. Construction gives every field
// its default, in the order of the declarations.
enum class FieldReset {
    Construction,  // only construction: a setting kept for every new position
    NewPosition,   // ResetDesignDefaults: the values of a new position
    Display,       // ResetDisplayDefaults: colours and hints
};

enum class FieldType { Int, Float, Double, Text };

using FieldValue = std::variant<int, float, double, QString>;

// The number a value holds; 0 for a text.
inline double FieldValueNumber(const FieldValue& v)
{
    if (const int* i = std::get_if<int>(&v))
        return *i;
    if (const float* f = std::get_if<float>(&v))
        return *f;
    if (const double* d = std::get_if<double>(&v))
        return *d;
    return 0;
}

// Where a saved field goes in a file. The position-file and settings-file
// writers fill these in; an empty key is not written.
struct FieldStorage {
    QString Section;
    QString Key;
    // Lengths are stored as round(value x Scale); 0 stores the value as it is.
    double Scale = 0;
};

inline constexpr int kMaxFieldRank = 4;
using FieldIndex = std::span<const int>;

// One index of a field: its range, and for lists the part that exists or
// is in use now.
struct FieldDimension {
    int First = 0;
    int Last = 0;  // capacity
    // Lists held as vectors: how many elements exist now (from First),
    // given the outer indices.
    std::function<int(const DesignState&, FieldIndex outer)> Count;
    // Lists with a count: the range in use, for listings (all elements
    // stay readable and settable).
    std::function<std::pair<int, int>(const DesignState&, FieldIndex outer)> InUse;
};

struct FieldSpec {
    // The name with "[]" for each index: "EdgeSlopes[]", "RectOpenings[].X".
    QString Pattern;
    FieldKind Kind = FieldKind::Input;
    FieldReset Reset = FieldReset::Construction;
    FieldType Type = FieldType::Float;
    std::vector<FieldDimension> Dims;
    FieldStorage PositionFile;
    FieldStorage SettingsFile;

    std::function<FieldValue(const DesignState&, FieldIndex)> Get;
    // Empty for a value that is only read (a count of a list); false when
    // the value is refused (an unknown code).
    std::function<bool(DesignState&, FieldIndex, const FieldValue&)> Set;
    // The default of one element; empty for read-only values.
    std::function<FieldValue(const DesignState&, FieldIndex)> Default;
    // Puts every element (or, with a filter, the elements it accepts) to
    // its default: the typed, fast form of Default.
    std::function<void(DesignState&, const std::function<bool(FieldIndex)>* filter)> ApplyDefault;
    // For fields whose elements are not all reset alike: the elements a
    // reset gives their default; construction still gives every element
    // its default. Empty: every element.
    std::function<bool(FieldIndex)> ResetsElement;

    // The range that typed input and files must respect, for the fields
    // that have one (in the stored unit: lengths in cm): Min and Max are
    // inclusive, Min exclusive when MinExclusive ("greater than 0").
    // Empty: no bound on that side.
    std::optional<double> Min;
    std::optional<double> Max;
    bool MinExclusive = false;

    // Sets the bounds; returns the field for chaining in a declaration.
    FieldSpec& Bounded(std::optional<double> min, std::optional<double> max, bool minExclusive = false);
    // Whether a number lies within the bounds (a field without bounds takes
    // every number).
    bool WithinBounds(double value) const;
    // The bounds as a reader of a message needs them: "7 .. 20", "> 0",
    // ">= 10"; empty without bounds.
    QString BoundsText() const;

    int Rank() const { return int(Dims.size()); }
    bool ReadOnly() const { return !Set; }
    // The name of one element: "RectOpenings[3].X".
    QString ElementName(FieldIndex index) const;
    // Whether the index addresses an element that exists in this state.
    bool Exists(const DesignState& state, FieldIndex index) const;
};

// One element of a field.
struct FieldElement {
    const FieldSpec* Spec = nullptr;
    std::array<int, kMaxFieldRank> Index{};

    FieldIndex Indices() const { return FieldIndex(Index.data(), size_t(Spec->Rank())); }
    QString Name() const { return Spec->ElementName(Indices()); }
    FieldValue Get(const DesignState& state) const { return Spec->Get(state, Indices()); }
};

class FieldRegistry {
public:
    // The registry of the program, built on first use.
    static const FieldRegistry& Instance();

    const std::vector<FieldSpec>& Fields() const { return fields_; }

    // The field of a pattern ("EdgeSlopes[]"), or nullptr.
    const FieldSpec* FindPattern(QStringView pattern) const;

    // The element of a name ("EdgeSlopes[2]", "RectOpenings[1].X") that
    // exists in this state; empty for an unknown name or an index outside
    // the field.
    std::optional<FieldElement> Find(QStringView name, const DesignState& state) const;

    // Gives the fields of a reset their defaults, in declaration order;
    // Construction gives every field its default.
    void ApplyDefaults(DesignState& state, FieldReset reset) const;

    // Every element that exists, field by field in declaration order and
    // indices ascending; with inUseOnly, lists only as far as they are in
    // use.
    void ForEachElement(const DesignState& state, bool inUseOnly,
                        const std::function<void(const FieldElement&)>& visit) const;

    // Used while building.
    FieldSpec& Add(FieldSpec spec);

private:
    FieldRegistry();

    std::vector<FieldSpec> fields_;
    QHash<QString, size_t> byPattern_;
};

// The field of a pattern the program declares ("VsThickness"); a pattern
// that is not declared is a fault of the program (std::logic_error).
const FieldSpec& RegisteredField(QStringView pattern);

// Splits an element name into its pattern and indices: "A[3].B[-1]" gives
// "A[].B[]" and {3, -1}. Empty when a bracket holds no whole number or
// there are more than kMaxFieldRank indices.
struct ParsedFieldName {
    QString Pattern;
    std::array<int, kMaxFieldRank> Index{};
    int Rank = 0;
};
std::optional<ParsedFieldName> ParseFieldName(QStringView name);
