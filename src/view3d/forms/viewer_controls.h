#pragma once

#include <array>

// The widget-free rules of the 3D view's tool bar and mouse.

// The zoom that shows the whole panel with the margins of the panel view
// in a client area of `width` x `height` pixels: pixels per cm, the
// smaller of the two directions. Computed in 32-bit floats.
float FitSceneScale(int width, int height, const std::array<int, 4>& margins, float totalLength, float totalHeight);

// One zoom step of the wheel: in adds 0.1 to the scale, out takes 0.1
// away. A step that would reach 5 or fall to 0.2 or below changes nothing.
float ZoomInStep(float scale);
float ZoomOutStep(float scale);

// The next step of the see-through cycle 1, 0.75, 0.5, 0.25, 1.
float NextOpacity(float opacity);

// The root's rotation of a standard view (degrees): turn about the
// vertical axis and pitch about the horizontal one.
struct RootRotation {
    double turn = 0;
    double pitch = 0;
};
// Front view (`front` true) or rear view; top view; side view.
RootRotation FrontRearView(bool front);
RootRotation TopView();
RootRotation SideView();
