#pragma once

#include "frame/design_state.h"
#include "input/opening_fields.h"
#include "input/sketch_geometry.h"

// A new position: both layers 600 x 300 cm, no ridges, no offsets.
inline DesignState NewPanel()
{
    DesignState s;
    UpdateSketchGeometry(s);
    return s;
}

inline int AddRect(DesignState& s, float x, float y, float length, float height, int layer = kLayerBoth)
{
    const int i = ++s.RectOpeningCount;
    RectOpening& r = s.RectOpenings[size_t(i)];
    r.X = x;
    r.Y = y;
    r.Length = length;
    r.Height = height;
    r.Layer = layer;
    return i;
}

inline int AddCircle(DesignState& s, float cx, float cy, float diameter, int layer = kLayerBoth)
{
    const int i = ++s.RoundOpeningCount;
    RoundOpening& o = s.RoundOpenings[size_t(i)];
    o.X = cx;
    o.Y = cy;
    o.Diameter = diameter;
    o.StartAngle = 0;
    o.EndAngle = 360;
    o.FullCircle = 1;
    o.Layer = layer;
    return i;
}
