#pragma once

#include "model/design_state.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <utility>

class QPainter;

// The read-only input sketch of a panel taken over from the CAD program:
// title, legend, the contours of the import scaled to the window, element
// numbers, centroid, insertion point, additional load and overall
// dimensions, with the lime overlays of the V, T and S keys.

// Pixels per cm and the pixel origin of the imported sketch. A model point
// (x, y) lies at screen x = x * ScaleX + OriginX, y = OriginY - y * ScaleY.
struct ImportedSketchTransform {
    float ScaleX = 0;
    float ScaleY = 0;
    float OriginX = 0;
    float OriginY = 0;
};

// Fits the extent of the import into the window less its margins: the
// height is filled, and the drawing may be stretched across by up to 1.2
// as long as it stays within the available width.
ImportedSketchTransform ComputeImportedSketchTransform(const ImportExtentValues& extent, const ScreenLayout& screen);

// The screen pixel of a model point (truncated toward zero).
QPoint ImportedSketchPixel(const ImportedSketchTransform& t, float x, float y);

// The screen pixel of the additional load's point (ExtraLoad [1], [2]).
QPoint ImportedLoadPointPixel(const ImportedSketchTransform& t, const PositionInput& input);

// Takes the current element's size over into the panel dimensions the
// design uses (PanelLength, TotalLength, TotalHeight, the outer corners of
// VsCorners) and stores the transform in SketchTransform [0..3]; the scale
// y and origin y of the standard sketch ([5], [7]) become 0. An element
// index outside the import leaves the panel dimensions alone.
void ApplyImportedElementDimensions(const ImportModel& model, int currentElement, const ImportedSketchTransform& t,
                                    PositionInput& input, SketchGeometry& sketch, PanelOutline& outline,
                                    ScreenLayout& screen);

// Length of the additional-load arrow in cm: four cm per kN, at least 20.
float LoadArrowLength(float force);

// Where the edits of the load's force (Edit69) and point (Edit70) go: both
// with their right edge 5 pixels left of the load point, Edit69 with its
// top 5 pixels below the point, Edit70 5 pixels below Edit69.
std::pair<QRect, QRect> LoadPointEditRects(QPoint point, QSize edit69, QSize edit70);

// Texts of the sketch that come from the controls and the language.
struct ImportedSketchTexts {
    QString Title;       // front view caption
    QString FacingHint;  // names of the three layers
    QString InsulationHint;
    QString BearingHint;
    QString WeightLabel;  // weight of the facing layer
};

// One row of the legend: label, "= value unit", red when it warns.
struct ImportedLegendRow {
    QString Label;
    QString Value;
    bool Red = false;
};

// The four legend rows: facing, insulation and bearing thickness, facing
// weight. Small values get extra blanks after "=" so the digits line up
// with the two-digit ones; a weight not above 0 is red.
std::array<ImportedLegendRow, 4> ImportedSketchLegend(const PositionInput& input, float facingWeight,
                                                      const ImportedSketchTexts& texts);

// Draws the whole sketch; the caller has painted the sheet
// (kSketchBackground). The transform is computed from the import's extent
// and the window, as ApplyImportedElementDimensions stores it.
void PaintImportedInputSketch(QPainter& painter, const DesignState& state, const ImportedSketchTexts& texts);
