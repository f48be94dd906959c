/*
 * Builds a constant table at compile time, one row per geometry field of the sketch, and answers
 * lookups in it by field number. The panel rows are written out, while the opening rows are
 * generated from column lists, slot by slot. A second array turns a field number into its row's
 * position, so a lookup needs no search. A row holds no value itself: its group, slot and member
 * pointer tell ValueOf which float of the caller's PositionInput to reach. None of the tables
 * changes at run time, so the functions can be called in any order.
 */
#include "input/sketch_field_table.h"

#include "model/field_registry.h"
#include "model/position_input.h"

#include <array>
#include <cstddef>

namespace {

using P = PanelInput;
using F = SketchField;
using R = EditRule;
constexpr EditColourRole kBearing = EditColourRole::BearingLayer;
constexpr EditColourRole kFacing = EditColourRole::FacingLayer;
constexpr bool kNarrow = true;
constexpr bool kWide = false;
constexpr SignRule kAmount = SignRule::Amount;
constexpr SignRule kSigned = SignRule::AsTyped;
constexpr ShownDigits kDigits = ShownDigits::Precision;
constexpr ShownDigits kOneMore = ShownDigits::OneMore;

// Fills the columns that are the same for every panel field: slot 0 and no opening value. The
// member pointer must not be null, because ValueOf dereferences it for panel rows.
constexpr SketchFieldRow Panel(SketchField edit, float P::*member, const char16_t* field, EditColourRole colour,
                               bool narrow, SignRule sign, ShownDigits digits, EditRule rule)
{
    return {edit, SketchFieldGroup::Panel, 0, member, OpeningValue::None, field, colour, narrow, sign, digits, rule};
}

// The rows must stay in the order of the field numbers 1 to 26. Two swapped rows break the
// ascending order and stop the build at the static_assert below.
constexpr SketchFieldRow kPanelRows[] = {
    Panel(F::HeightLeft, &P::HeightLeft, u"HeightLeft", kBearing, kWide, kAmount, kOneMore, R::PanelSize),
    Panel(F::HeightRight, &P::HeightRight, u"HeightRight", kBearing, kWide, kAmount, kOneMore, R::PanelSize),
    Panel(F::PanelLength, &P::PanelLength, u"PanelLength", kBearing, kWide, kAmount, kOneMore, R::PanelSize),
    Panel(F::VsThickness, &P::VsThickness, u"VsThickness", kFacing, kNarrow, kAmount, kDigits, R::FacingThickness),
    Panel(F::InsulationThickness, &P::InsulationThickness, u"InsulationThickness", kFacing, kNarrow, kAmount, kDigits,
          R::InsulationThickness),
    Panel(F::TsThickness, &P::TsThickness, u"TsThickness", kBearing, kNarrow, kAmount, kDigits, R::BearingThickness),
    Panel(F::RidgeHeight, &P::RidgeHeight, u"RidgeHeight", kBearing, kNarrow, kSigned, kDigits, R::None),
    Panel(F::RidgeX, &P::RidgeX, u"RidgeX", kBearing, kWide, kAmount, kOneMore, R::BeforePanelEnd),
    Panel(F::VsRidgeHeight, &P::VsRidgeHeight, u"VsRidgeHeight", kFacing, kNarrow, kSigned, kDigits, R::None),
    Panel(F::VsRidgeX, &P::VsRidgeX, u"VsRidgeX", kFacing, kWide, kAmount, kOneMore, R::BeforeTotalEnd),
    Panel(F::VsOffsetTopLeft, &P::VsOffsetTopLeft, u"VsOffsetTopLeft", kFacing, kNarrow, kSigned, kDigits, R::None),
    Panel(F::VsOffsetTopRight, &P::VsOffsetTopRight, u"VsOffsetTopRight", kFacing, kNarrow, kSigned, kDigits, R::None),
    Panel(F::VsOffsetLeft, &P::VsOffsetLeft, u"VsOffsetLeft", kFacing, kNarrow, kSigned, kDigits, R::None),
    Panel(F::VsOffsetBottomLeft, &P::VsOffsetBottomLeft, u"VsOffsetBottomLeft", kFacing, kNarrow, kSigned, kDigits,
          R::None),
    Panel(F::VsOffsetRight, &P::VsOffsetRight, u"VsOffsetRight", kFacing, kNarrow, kSigned, kDigits, R::None),
    Panel(F::VsOffsetBottomRight, &P::VsOffsetBottomRight, u"VsOffsetBottomRight", kFacing, kNarrow, kSigned, kDigits,
          R::None),
    Panel(F::CornerReturnLeftWidth, &P::CornerReturnLeftWidth, u"CornerReturnLeftWidth", kFacing, kNarrow, kAmount,
          kDigits, R::None),
    Panel(F::CornerReturnLeftDepth, &P::CornerReturnLeftDepth, u"CornerReturnLeftDepth", kFacing, kNarrow, kAmount,
          kDigits, R::AtMostTotalLength),
    Panel(F::CornerReturnRightWidth, &P::CornerReturnRightWidth, u"CornerReturnRightWidth", kFacing, kNarrow, kAmount,
          kDigits, R::None),
    Panel(F::CornerReturnRightDepth, &P::CornerReturnRightDepth, u"CornerReturnRightDepth", kFacing, kNarrow, kAmount,
          kDigits, R::AtMostTotalLength),
    Panel(F::BottomDetailA, &P::BottomDetailA, u"BottomDetailA", kFacing, kNarrow, kAmount, kDigits,
          R::AtLeastFacingThickness),
    Panel(F::BottomDetailB, &P::BottomDetailB, u"BottomDetailB", kFacing, kNarrow, kAmount, kDigits, R::None),
    Panel(F::BottomDetailE, &P::BottomDetailE, u"BottomDetailE", kFacing, kNarrow, kAmount, kDigits, R::None),
    Panel(F::BottomDetailF, &P::BottomDetailF, u"BottomDetailF", kFacing, kNarrow, kAmount, kDigits, R::None),
    Panel(F::BottomDetailC, &P::BottomDetailC, u"BottomDetailC", kFacing, kNarrow, kAmount, kDigits,
          R::AtLeastFacingThickness),
    Panel(F::BottomDetailD, &P::BottomDetailD, u"BottomDetailD", kFacing, kNarrow, kAmount, kDigits, R::None),
};

// The fields of one opening, in the order of their numbers. Every opening
// field is coloured as an opening and keeps the sign typed.
struct OpeningColumn {
    OpeningValue Value;
    const char16_t* Field;
    // For rectangles this holds only in the first two slots; BuildRows makes later ones narrow
    // whatever stands here.
    bool Narrow;
    ShownDigits Digits;
};

// One kind of opening as a block of consecutive numbers. The length of Columns is also the step
// from one opening to the next, so adding a column renumbers every later opening of that kind.
struct OpeningKind {
    SketchFieldGroup Group;
    int FirstEdit;
    std::span<const OpeningColumn> Columns;
    EditRule Rule;
};

constexpr OpeningColumn kRectColumns[] = {
    {OpeningValue::Y, u"RectOpenings[].Y", kWide, kOneMore},
    {OpeningValue::X, u"RectOpenings[].X", kWide, kOneMore},
    {OpeningValue::Height, u"RectOpenings[].Height", kNarrow, kDigits},
    {OpeningValue::Length, u"RectOpenings[].Length", kNarrow, kDigits},
};
// From the third rectangle on, the place fields are narrow as well.
constexpr int kRectsWithWidePlaces = 2;

constexpr OpeningColumn kRoundColumns[] = {
    {OpeningValue::Y, u"RoundOpenings[].Y", kWide, kOneMore},
    {OpeningValue::X, u"RoundOpenings[].X", kWide, kOneMore},
    {OpeningValue::Diameter, u"RoundOpenings[].Diameter", kNarrow, kDigits},
};

constexpr OpeningColumn kPolygonColumns[] = {
    {OpeningValue::Y, u"PolyOpenings[].Y", kWide, kOneMore},
    {OpeningValue::X, u"PolyOpenings[].X", kWide, kOneMore},
};

constexpr OpeningKind kOpeningKinds[] = {
    {SketchFieldGroup::RectOpening, kFirstRectOpeningEdit, kRectColumns, R::InsidePanel},
    {SketchFieldGroup::RoundOpening, kFirstRoundOpeningEdit, kRoundColumns, R::InsideFacingLayer},
    {SketchFieldGroup::PolygonOpening, kFirstPolyOpeningEdit, kPolygonColumns, R::InsideFacingLayer},
};

// With 26 panel rows and ten openings per kind this gives 26 + 10 * (4 + 3 + 2) = 116 rows.
// BuildRows writes exactly this many, so both must count the same lists.
constexpr std::size_t kRowCount =
    std::size(kPanelRows) +
    kMaxOpeningsPerKind * (std::size(kRectColumns) + std::size(kRoundColumns) + std::size(kPolygonColumns));

constexpr std::array<SketchFieldRow, kRowCount> BuildRows()
{
    std::array<SketchFieldRow, kRowCount> rows{};
    std::size_t n = 0;
    for (const SketchFieldRow& row : kPanelRows)
        rows[n++] = row;
    // The kinds are listed by rising first number, which keeps the generated rows in ascending
    // order without sorting.
    for (const OpeningKind& kind : kOpeningKinds) {
        const int width = int(kind.Columns.size());
        for (int slot = 1; slot <= kMaxOpeningsPerKind; ++slot) {
            for (int c = 0; c < width; ++c) {
                const OpeningColumn& column = kind.Columns[std::size_t(c)];
                const bool narrow =
                    column.Narrow || (kind.Group == SketchFieldGroup::RectOpening && slot > kRectsWithWidePlaces);
                // The number is the kind's first, plus the full openings before this slot, plus
                // the column. The height of rectangle 3 is 28 + 4 * 2 + 2 = 38; the diameter of
                // round opening 2 is 71 + 3 * 1 + 2 = 76. The member pointer is null because an
                // opening's value is found by slot and column.
                rows[n++] = {FieldOfNumber(kind.FirstEdit + width * (slot - 1) + c),
                             kind.Group,
                             slot,
                             nullptr,
                             column.Value,
                             column.Field,
                             EditColourRole::Opening,
                             narrow,
                             kSigned,
                             column.Digits,
                             kind.Rule};
            }
        }
    }
    return rows;
}

constexpr std::array<SketchFieldRow, kRowCount> kRows = BuildRows();

// Strictly rising numbers also rule out duplicates, which would overwrite each other in the index.
// The check of the last row ties the opening count and the column lists to the number 120 of the
// enumeration.
constexpr bool AscendingNumbers()
{
    for (std::size_t i = 1; i < kRows.size(); ++i) {
        if (FieldNumber(kRows[i].Edit) <= FieldNumber(kRows[i - 1].Edit))
            return false;
    }
    return kRows.back().Edit == SketchField::LastPolygonOpening;
}
static_assert(AscendingNumbers(), "the rows follow the numbers, the polygons end the sketch's fields");

constexpr std::array<int, kLastGeometryEdit + 1> BuildIndex()
{
    std::array<int, kLastGeometryEdit + 1> index{};
    // Numbers without a row, such as 27 and 68 to 70, keep -1. Zero would not do as the mark,
    // since it is the position of the HeightLeft row.
    index.fill(-1);
    for (std::size_t i = 0; i < kRows.size(); ++i)
        index[std::size_t(FieldNumber(kRows[i].Edit))] = int(i);
    return index;
}

constexpr std::array<int, kLastGeometryEdit + 1> kRowIndex = BuildIndex();

// Serves both the writable and the read-only accessor: with a const Input the returned reference
// is const as well. The row should come from the table, because group, slot, value and member must
// fit together.
template <typename Input>
auto& ValueOf(Input& in, const SketchFieldRow& row)
{
    // The slot is used as the index unchanged, so opening 1 is element 1 of its array, not element
    // 0.
    const auto i = std::size_t(row.Slot);
    switch (row.Group) {
    case SketchFieldGroup::Panel: break;
    case SketchFieldGroup::RectOpening: {
        auto& o = in.RectOpenings[i];
        switch (row.Value) {
        case OpeningValue::X: return o.X;
        case OpeningValue::Height: return o.Height;
        case OpeningValue::Length: return o.Length;
        // Y takes the default branch, so each path through the inner switch returns a reference.
        default: return o.Y;
        }
    }
    case SketchFieldGroup::RoundOpening: {
        auto& o = in.RoundOpenings[i];
        switch (row.Value) {
        case OpeningValue::X: return o.X;
        case OpeningValue::Diameter: return o.Diameter;
        default: return o.Y;
        }
    }
    case SketchFieldGroup::PolygonOpening: {
        auto& o = in.PolyOpenings[i];
        return row.Value == OpeningValue::X ? o.X : o.Y;
    }
    }
    // Only panel rows get here, since each opening case returns before it. Opening rows have a
    // null Member and must not reach this line.
    return in.*row.Member;
}

}  // namespace

// The span views the constant table, so it stays valid for the whole run of the program.
std::span<const SketchFieldRow> SketchFieldRows()
{
    return kRows;
}

const SketchFieldRow* SketchFieldRowOf(SketchField field)
{
    const int edit = FieldNumber(field);
    // An enum value can carry any int, for instance from FieldOfNumber, so the range is checked
    // before the number is used as an index.
    if (edit < 0 || edit > kLastGeometryEdit)
        return nullptr;
    const int i = kRowIndex[std::size_t(edit)];
    return i < 0 ? nullptr : &kRows[std::size_t(i)];
}

// The pattern has empty brackets instead of a slot number, so all openings of a kind share one
// registry entry per column.
const FieldSpec& RegistryFieldOf(const SketchFieldRow& row)
{
    return RegisteredField(QStringView(row.Field));
}

// Returns a reference into the caller's input, valid as long as that input lives. Writing through
// it applies neither the row's Sign nor its Rule; the caller has to do that first.
float& SketchFieldValue(PositionInput& input, const SketchFieldRow& row)
{
    return ValueOf(input, row);
}

// Returns a copy, so a later change of the input does not show in it.
float SketchFieldValue(const PositionInput& input, const SketchFieldRow& row)
{
    return ValueOf(input, row);
}
