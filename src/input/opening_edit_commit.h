#pragma once

#include "input/geometry_edit_commit.h"
#include "input/opening_layers.h"

class Prompts;
struct InputTexts;
struct ParsedNumber;
struct PositionInput;
struct ScreenLayout;

// The opening fields of the sketch: Edit28 .. Edit67 (rectangular opening
// i: y, x, height, length at 28 + 4(i - 1)), Edit71 .. Edit100 (round: centre
// y, x, diameter at 71 + 3(i - 1)) and Edit101 .. Edit120 (polygonal:
// reference y, x at 101 + 2(i - 1)).

// The whole panel, over both layers, as the last sketch geometry left it
// (panel frame, cm): rectangular openings are kept inside it.
struct PanelExtent {
    float Left = 0;
    float Right = 0;
    float Bottom = 0;
    float Top = 0;
};
PanelExtent ComputePanelExtent(const PositionInput& input, const SketchGeometry& sketch);

// Commits an opening field: the typed number (display unit, stored in cm,
// signed) or, when none was typed, the old value, kept inside the panel
// (Moved when that changed the typed number). The focus stays where the
// user put it. Any other edit number changes nothing.
EditCommit CommitOpeningEdit(PositionInput& input, const SketchGeometry& sketch, SketchField edit,
                             const ParsedNumber& typed);
EditCommit CommitOpeningEditText(PositionInput& input, const SketchGeometry& sketch, SketchField edit,
                                 const QString& text, Prompts& prompts, const InputTexts& texts);
// A number typed with "*" hides its opening field: the field's mark in the
// view, which the entered opening does not hold. Any other edit number
// changes nothing.
void HideOpeningField(ScreenLayout& screen, SketchField edit);

// Keeps a round opening inside the facing layer after its centre y (what
// 1), centre x (2) or diameter (3) was entered: a full circle is cut at the
// layer edges by the geometry pass and is left alone; an arc is moved, or
// its diameter reduced, until its traced polygon lies between the facing
// layer's bottom and top edges and between x = 0 and TotalLength.
void FitRoundOpeningInPanel(RoundOpening& opening, const LayerEdges& edges, int what);
// Moves the reference point of a polygonal opening (after its y, what 1,
// or x, what 2, was entered) so that every vertex lies inside the facing
// layer's edges and between x = 0 and TotalLength.
void FitPolygonOpeningInPanel(PolygonOpening& opening, const LayerEdges& edges, int what);
