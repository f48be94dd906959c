#pragma once

class QPainter;
struct DesignState;
struct PanelTransform;

// The contours of an element taken over from the CAD program on the panel
// view, mapped with the element origin (the load-bearing origin of the
// transform). An element of the 3D import shows the lines of its overall
// view and the facing contour of the part being designed; one of the 2D
// import shows every part, the load-bearing layer and their openings and
// strengthenings, each segment in the line style and CAD pen of its first
// point.
void DrawImportedContours(QPainter& painter, const DesignState& state, const PanelTransform& transform);
