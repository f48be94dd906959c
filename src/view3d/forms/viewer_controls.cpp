/*
 * Computes the fit scale, the zoom and opacity steps and the standard view angles as plain
 * functions without any state.
 */
#include "view3d/forms/viewer_controls.h"

float FitSceneScale(int width, int height, const std::array<int, 4>& margins, float totalLength, float totalHeight)
{
    // margins: left, right, top, bottom
    const float sx = float(width) / (float(margins[0]) + totalLength + float(margins[1]));
    const float sy = float(height) / (float(margins[2]) + totalHeight + float(margins[3]));
    return sy < sx ? sy : sx;
}

float ZoomInStep(float scale)
{
    scale += 0.1f;
    // The step is undone, not clamped: 4.95 stays about 4.95 and does not become 5.
    if (scale >= 5.0f)
        scale -= 0.1f;
    return scale;
}

float ZoomOutStep(float scale)
{
    scale -= 0.1f;
    if (scale <= 0.2f)
        scale += 0.1f;
    return scale;
}

float NextOpacity(float opacity)
{
    opacity -= 0.25f;
    // Quarters are exact in binary floats, so 0.25 steps to exactly 0 and wraps to 1.
    if (opacity <= 0.0f)
        opacity = 1.0f;
    return opacity;
}

RootRotation FrontRearView(bool front)
{
    return {front ? 0.0 : 180.0, 0.0};
}
RootRotation TopView()
{
    return {0.0, -90.0};
}
RootRotation SideView()
{
    return {-270.0, 0.0};
}
