#pragma once

#include <QPointF>

struct UnitSettings;

// Lengths of the drawing. The design state holds every length in cm; the
// drawing is in the display unit (mm, cm, m, inch, ...), so each length
// taken from the state passes here once on its way into the drawing, and
// the dimension texts show their values in that unit.
float DxfLength(const UnitSettings& units, float cm);
QPointF DxfPoint(const UnitSettings& units, float xCm, float yCm);

// The drawing's own sizes (pin marks, chain offsets, ticks, text gaps,
// marker radius, text heights, legend steps, symbol sizes) are centimetres
// too, converted like every other length with this factor, so that a panel
// gives the same drawing in every unit, only scaled. 1 for cm.
float DxfUnitsPerCm(const UnitSettings& units);
