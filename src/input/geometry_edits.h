#pragma once

#include "input/sketch_field_table.h"
#include "model/codes.h"

#include <QString>

#include <vector>

struct PositionInput;
struct OpeningInput;
struct ScreenLayout;
struct SketchGeometry;
struct UnitSettings;

// What the sketch's fields are, read from their table (sketch_field_table.h).

bool IsGeometryEdit(SketchField field);  // 1..26, 28..67, 71..120
// A field that is no geometry field counts as an opening's.
EditColourRole GeometryEditColour(SketchField field);
// Fields of the narrow width (SketchEditWidthNarrow); the others are wide.
bool IsNarrowGeometryEdit(SketchField field);

// A value to show in a field: the field, the stored length in cm and the
// significant digits (DisplayPrecision, or one more for the long lengths).
struct EditValue {
    SketchField Edit{};
    float Cm = 0;
    int Precision = 0;
};

// The panel fields Edit1 .. Edit26.
std::vector<EditValue> PanelEditValues(const PositionInput& input);
// The fields of every opening kind that has at least one opening (all ten
// slots of that kind); a kind without openings keeps its fields.
std::vector<EditValue> OpeningEditValues(const PositionInput& input);

// A value as its field shows it, in the display unit.
QString FormatEditValue(const UnitSettings& units, const EditValue& value);

// Copies ShowDimensionEdits into every switch of the panel fields and into
// the marks of every opening that takes part in the dimension display.
void SetAllDimensionVisibility(ScreenLayout& screen, const OpeningInput& openings);

// "Show dimensions" of the selected opening of a kind: its marks follow
// the kind's toggle (RectDimsOn ...). False when no opening is selected.
bool ShowRectOpeningDims(const OpeningInput& openings, ScreenLayout& screen, int selected);
bool ShowRoundOpeningDims(const OpeningInput& openings, ScreenLayout& screen, int selected);
bool ShowPolygonOpeningDims(const OpeningInput& openings, ScreenLayout& screen, int selected);

// Default places and sizes of the openings 1 .. count of a kind, after the
// number of openings was chosen. Whole centimetres (truncated). `sketch`
// is the geometry of the last pass (TotalLength, the facing-layer height
// at the left end).
void LayoutNewRectOpenings(PositionInput& input, const SketchGeometry& sketch, OpeningLayer layer);
void LayoutNewRoundOpenings(PositionInput& input, const SketchGeometry& sketch, OpeningLayer layer);
void LayoutNewPolygonOpenings(PositionInput& input, const SketchGeometry& sketch, OpeningLayer layer);
