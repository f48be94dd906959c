/*
 * Builds what the tests start from: a default panel with its sketch geometry derived, to which
 * openings are appended one at a time.
 */
#pragma once

#include "input/sketch_geometry.h"
#include "model/design_state.h"
#include "model/opening_records.h"

// A new position: both layers 600 x 300 cm, no ridges, no offsets.
inline DesignState NewPanel()
{
    DesignState s;
    UpdateSketchGeometry(s.Input, s.Derived);
    return s;
}

inline int AddRect(DesignState& s, float x, float y, float length, float height,
                   OpeningLayer layer = OpeningLayer::Both)
{
    // Raised before use, so the first opening gets slot 1 and slot 0 stays untouched; the caller
    // must not go past the end of the list.
    const int i = ++s.Input.RectOpeningCount;
    RectOpening& r = s.Input.RectOpenings[size_t(i)];
    r.X = x;
    r.Y = y;
    r.Length = length;
    r.Height = height;
    r.Layer = layer;
    return i;
}

inline int AddCircle(DesignState& s, float cx, float cy, float diameter, OpeningLayer layer = OpeningLayer::Both)
{
    const int i = ++s.Input.RoundOpeningCount;
    RoundOpening& o = s.Input.RoundOpenings[size_t(i)];
    o.X = cx;
    o.Y = cy;
    o.Diameter = diameter;
    o.StartAngle = 0;
    o.EndAngle = 360;
    o.FullCircle = 1;
    o.Layer = layer;
    return i;
}
