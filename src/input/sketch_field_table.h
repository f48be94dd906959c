#pragma once

#include "input/sketch_field.h"

#include <span>

struct FieldSpec;
struct PanelInput;
struct PositionInput;

// The geometry fields of the input sketch, one row each: the number the
// sketch knows the field by (its control is named "Edit<number>"), the
// field of the position it shows, its colour, width, sign rule, digits and
// the rule its commit follows. The bounds a rule checks are the registry
// field's Min and Max; a rule that is no plain bound is named in the row.
//
// Numbers: 1 .. 26 the panel, 28 .. 67 the rectangular openings (y, x,
// height, length each), 71 .. 100 the round ones (centre y, centre x,
// diameter) and 101 .. 120 the polygonal ones (reference y, x). 27 is no
// field of the sketch; 68 .. 70 hold the additional load and its point.

inline constexpr int kFirstRectOpeningEdit = FieldNumber(SketchField::FirstRectOpening);
inline constexpr int kFirstRoundOpeningEdit = FieldNumber(SketchField::FirstRoundOpening);
inline constexpr int kFirstPolyOpeningEdit = FieldNumber(SketchField::FirstPolygonOpening);
inline constexpr int kLastGeometryEdit = FieldNumber(SketchField::LastPolygonOpening);

// Which pen colours a field's text: the load-bearing layer, the facing
// layer or the openings.
enum class EditColourRole { BearingLayer, FacingLayer, Opening };

// What a field belongs to: the panel or one opening of a kind.
enum class SketchFieldGroup { Panel, RectOpening, RoundOpening, PolygonOpening };

// Which value of its opening an opening field holds.
enum class OpeningValue { None, Y, X, Height, Length, Diameter };

// A typed number is stored as typed or as its amount.
enum class SignRule { Amount, AsTyped };

// The digits a field shows: the display precision, or one more for the
// long lengths and the positions along the panel.
enum class ShownDigits { Precision, OneMore };

// What leaving the field does with a number beyond its reach.
enum class EditRule {
    None,
    // Below the registry's Min refused (a height or length of 0), above its
    // Max the limit.
    PanelSize,
    // The layer thicknesses: refused beyond their bounds (the facing layer
    // also beyond the facing-layer switch's limit, the insulation also
    // beyond its anchor system's limits), the field keeps the focus.
    FacingThickness,
    InsulationThickness,
    BearingThickness,
    // A ridge at or beyond the panel length (the facing layer's: its total
    // length) keeps the old place.
    BeforePanelEnd,
    BeforeTotalEnd,
    // A corner-return depth beyond the total length takes it.
    AtMostTotalLength,
    // A bottom thickening thinner than the facing layer takes its thickness.
    AtLeastFacingThickness,
    // A rectangular opening is kept inside the panel, the upper bound last.
    InsidePanel,
    // A round or polygonal opening is moved (an arc's diameter reduced)
    // into the facing layer.
    InsideFacingLayer,
};

struct SketchFieldRow {
    SketchField Edit{};
    SketchFieldGroup Group = SketchFieldGroup::Panel;
    int Slot = 0;                             // the opening 1 .. 10; 0 for the panel
    float PanelInput::*Member = nullptr;      // a panel field's member
    OpeningValue Value = OpeningValue::None;  // an opening field's value
    const char16_t* Field = nullptr;          // the registry's pattern: "PanelLength", "RectOpenings[].Y"
    EditColourRole Colour = EditColourRole::Opening;
    bool Narrow = false;  // SketchEditWidthNarrow; else SketchEditWidth
    SignRule Sign = SignRule::AsTyped;
    ShownDigits Digits = ShownDigits::Precision;
    EditRule Rule = EditRule::None;
};

// Every row, by ascending number.
std::span<const SketchFieldRow> SketchFieldRows();
// The row of a field; nullptr for a field that is no geometry field.
const SketchFieldRow* SketchFieldRowOf(SketchField field);

// The registry's entry of the row's field (its bounds, its name).
const FieldSpec& RegistryFieldOf(const SketchFieldRow& row);

// The stored length (cm) the row's field holds.
float& SketchFieldValue(PositionInput& input, const SketchFieldRow& row);
float SketchFieldValue(const PositionInput& input, const SketchFieldRow& row);
