/*
 * Reads the edge heights off straight lines with the stored slopes; x beyond the outer corners is
 * extrapolated, not clamped.
 */
#include "design/outline_edges.h"

float OutlineTopAt(const PanelOutline& outline, float x)
{
    const PanelCorners& c = outline.VsCorners;
    // OutlineSlopes[1] is positive where the top falls to the right, hence the minus.
    if (x > c.X[2])
        return c.Y[2] - (x - c.X[2]) * outline.OutlineSlopes[1];
    return c.Y[1] + (x - c.X[1]) * outline.OutlineSlopes[0];
}

float OutlineBottomAt(const PanelOutline& outline, float x)
{
    const PanelCorners& c = outline.VsCorners;
    if (x > c.X[5])
        return c.Y[5] + (x - c.X[5]) * outline.OutlineSlopes[3];
    return c.Y[0] + (x - c.X[0]) * outline.OutlineSlopes[2];
}
