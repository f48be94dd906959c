/*
 * Reads the sketch's edit fields out of a position, switches their visibility and the openings'
 * dimension marks, and gives new openings their starting size and place. The field queries all
 * work from the rows of the sketch field table, so a field's group, colour and digits are decided
 * there. Values stay in cm until they are formatted. The layout functions rely on the opening
 * count being set beforehand and overwrite the slots from 1 up to that count.
 */
#include "input/geometry_edits.h"

#include "base/number_format.h"
#include "model/derived_data.h"
#include "model/length_units.h"
#include "model/position_input.h"
#include "model/view_state.h"

#include <algorithm>

bool IsGeometryEdit(SketchField field)
{
    return SketchFieldRowOf(field) != nullptr;
}

// A field without a table row gets the opening colour.
EditColourRole GeometryEditColour(SketchField field)
{
    const SketchFieldRow* row = SketchFieldRowOf(field);
    return row ? row->Colour : EditColourRole::Opening;
}

bool IsNarrowGeometryEdit(SketchField field)
{
    const SketchFieldRow* row = SketchFieldRowOf(field);
    return row && row->Narrow;
}

namespace {

EditValue ValueOfRow(const PositionInput& s, const SketchFieldRow& row)
{
    // The precision travels with the value, so the formatting step needs no table row.
    const int digits = row.Digits == ShownDigits::OneMore ? s.DisplayPrecision + 1 : s.DisplayPrecision;
    return {row.Edit, SketchFieldValue(s, row), digits};
}

// Whether the fields of a row's group are written: the panel's always,
// an opening kind's while it has openings.
bool GroupShown(const PositionInput& s, SketchFieldGroup group)
{
    switch (group) {
    case SketchFieldGroup::Panel: return true;
    case SketchFieldGroup::RectOpening: return s.RectOpeningCount != 0;
    case SketchFieldGroup::RoundOpening: return s.RoundOpeningCount != 0;
    case SketchFieldGroup::PolygonOpening: return s.PolyOpeningCount != 0;
    }
    return false;
}

}  // namespace

std::vector<EditValue> PanelEditValues(const PositionInput& s)
{
    std::vector<EditValue> values;
    for (const SketchFieldRow& row : SketchFieldRows()) {
        if (row.Group == SketchFieldGroup::Panel)
            values.push_back(ValueOfRow(s, row));
    }
    return values;
}

std::vector<EditValue> OpeningEditValues(const PositionInput& s)
{
    std::vector<EditValue> values;
    for (const SketchFieldRow& row : SketchFieldRows()) {
        // The panel test is needed because GroupShown is true for panel rows too.
        if (row.Group != SketchFieldGroup::Panel && GroupShown(s, row.Group))
            values.push_back(ValueOfRow(s, row));
    }
    return values;
}

QString FormatEditValue(const UnitSettings& units, const EditValue& value)
{
    // Converting comes first, so the precision applies to the number in the display unit, not to
    // the cm.
    return FormatFixed(ToDisplay(units, value.Cm), value.Precision, units.DisplayDigits);
}

// ShowDimensionEdits must be set before the call, as CommitThickness does. The loop runs over all
// slots whatever the opening counts; an opening whose ShowDims is not 1 keeps its marks.
void SetAllDimensionVisibility(ScreenLayout& screen, const OpeningInput& openings)
{
    const int on = screen.ShowDimensionEdits;
    // Overwrites every entry, including the 0 a "*" left for a single field.
    screen.DimensionEditVisible.fill(on);
    const float mark = on != 0 ? 1.0f : 0.0f;
    for (int i = 1; i <= kMaxOpeningsPerKind; ++i) {
        if (openings.RectOpenings[i].ShowDims == 1.0f)
            screen.RectOpeningMarks[i].fill(mark);
        if (openings.RoundOpenings[i].ShowDims == 1.0f)
            screen.RoundOpeningMarks[i].fill(mark);
        if (openings.PolyOpenings[i].ShowDims == 1.0f)
            screen.PolyOpeningMarks[i].fill(mark);
    }
}

namespace {

// Opening slots count from 1, so a selection of 0 is refused and the marks stay untouched.
bool ValidSlot(int selected)
{
    return selected >= 1 && selected <= kMaxOpeningsPerKind;
}

float MarkOf(int toggle)
{
    return toggle != 0 ? 1.0f : 0.0f;
}

// The smaller of the panel's length and height that new rectangular and
// round openings are sized from.
float BaseSize(const PositionInput& input, const SketchGeometry& sketch)
{
    const float a = std::min(input.PanelLength, sketch.TotalLength);
    const float b = std::min(input.HeightLeft, sketch.TsOutlineKeys[6] + input.VsOffsetBottomLeft);
    return std::min(a, b);
}

int Trunc(float v)
{
    return int(v);
}

}  // namespace

bool ShowRectOpeningDims(const OpeningInput& openings, ScreenLayout& screen, int selected)
{
    if (!ValidSlot(selected))
        return false;
    // The marks follow RectDimsOn alone; ShowDims is neither read nor changed here.
    screen.RectOpeningMarks[selected].fill(MarkOf(openings.RectDimsOn));
    return true;
}

bool ShowRoundOpeningDims(const OpeningInput& openings, ScreenLayout& screen, int selected)
{
    if (!ValidSlot(selected))
        return false;
    screen.RoundOpeningMarks[selected].fill(MarkOf(openings.RoundDimsOn));
    return true;
}

bool ShowPolygonOpeningDims(const OpeningInput& openings, ScreenLayout& screen, int selected)
{
    if (!ValidSlot(selected))
        return false;
    screen.PolyOpeningMarks[selected].fill(MarkOf(openings.PolyDimsOn));
    return true;
}

void LayoutNewRectOpenings(PositionInput& input, const SketchGeometry& sketch, OpeningLayer layer)
{
    // The clamp bounds the loop to existing slots; the stored count itself is not corrected.
    const int n = std::clamp(input.RectOpeningCount, 0, kMaxOpeningsPerKind);
    if (n == 0)
        return;
    const float m = BaseSize(input, sketch);
    const int w = Trunc(m / float(2 * n));
    for (int i = 1; i <= n; ++i) {
        RectOpening& o = input.RectOpenings[i];
        o.Length = float(w);
        // Half a width stays free before the first opening and a full width between neighbours.
        // With two openings and a base of 300, w is 75 and X becomes 37 and 187, cut from 37.5 and
        // 187.5.
        o.X = float(Trunc(float(i * w + (i - 1) * w) - 0.5f * float(w)));
        o.Y = float(Trunc(m / 3.0f));
        o.Height = o.Y;
        o.Layer = layer;
    }
}

void LayoutNewRoundOpenings(PositionInput& input, const SketchGeometry& sketch, OpeningLayer layer)
{
    const int n = std::clamp(input.RoundOpeningCount, 0, kMaxOpeningsPerKind);
    if (n == 0)
        return;
    const float m = BaseSize(input, sketch);
    // One opening on a base of 300 gets diameter 150, with X and Y both 150.
    const int d = Trunc(m / float(n + 1));
    for (int i = 1; i <= n; ++i) {
        RoundOpening& o = input.RoundOpenings[i];
        o.Diameter = float(d);
        o.X = float(i * d + (i - 1) * d);
        o.Y = float(Trunc(m / 2.0f));
        o.StartAngle = 0;
        o.EndAngle = 360;
        o.FullCircle = 1;
        o.Layer = layer;
    }
}

void LayoutNewPolygonOpenings(PositionInput& input, const SketchGeometry& sketch, OpeningLayer layer)
{
    const int n = std::clamp(input.PolyOpeningCount, 0, kMaxOpeningsPerKind);
    if (n == 0)
        return;
    // Unlike BaseSize, this takes the lower of the two panel heights and leaves PanelLength out.
    const float m = std::min({sketch.TotalLength, input.HeightLeft, input.HeightRight});
    const int e = Trunc(m / float(n + 1));
    const int h = Trunc(m / 3.0f);
    for (int i = 1; i <= n; ++i) {
        PolygonOpening& o = input.PolyOpenings[i];
        o.X = float(Trunc(float(i * e + (i - 1) * e) - 0.5f * float(e)));
        o.Y = float(h);
        // The corners start at 0, 0 and do not include X and Y. For one opening and m = 300, e is
        // 150 and h is 100: the outline runs 0,0; 0,80; 37,100; 112,100; 150,80; 150,0, with X at
        // 75.
        const float x[] = {0, 0, float(Trunc(0.25f * float(e))), float(Trunc(0.75f * float(e))), float(e), float(e)};
        const float y[] = {0, float(Trunc(0.8f * float(h))), float(h), float(h), float(Trunc(0.8f * float(h))), 0};
        // Clearing first keeps vertices of an earlier, longer polygon from remaining behind the
        // sixth.
        o.VertexX.fill(0);
        o.VertexY.fill(0);
        for (int j = 1; j <= 6; ++j) {
            // Vertex slots count from 1, the local arrays from 0.
            o.VertexX[j] = x[j - 1];
            o.VertexY[j] = y[j - 1];
        }
        o.VertexCount = 6;
        o.Layer = layer;
    }
}
