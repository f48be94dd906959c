/*
 * Fits a panel into the drawing area and returns the scales, the pixel origins of both layers and
 * the base line for the dimension chains. Both entry points go the same way: subtract the margins,
 * measure the extent, take a scale per axis, adjust the pair and then place the origins. Pixel y
 * grows downwards, so model heights are subtracted from the bottom edge.
 */
#include "view/panel_view_transform.h"

#include "base/truncate.h"
#include "model/derived_data.h"
#include "model/import_model.h"
#include "model/position_input.h"
#include "model/view_state.h"

#include <algorithm>

namespace {

// An empty extent, a used-up area or a NaN gives 1 instead of a division by zero or a negative
// scale.
float ScaleFor(float available, float extent)
{
    if (!(extent > 0) || !(available > 0))
        return 1.0f;
    return available / extent;
}

// Both axes share the scale where the width limits; a drawing limited by
// its height is stretched in x by 1.2 as far as the width allows.
void ApplyAspectRule(float& sx, float& sy, float availableWidth, float width)
{
    // Scales 2 and 3 become 2 and 2. Scales 2 and 1 become 1.2 and 1, unless 1.2 times the width
    // exceeds the room; then x falls back to the scale that just fills it.
    if (sy > sx) {
        sy = sx;
    } else {
        sx = 1.2f * sy;
        if (availableWidth < width * sx)
            sx = ScaleFor(availableWidth, width);
    }
}

// The upper margin: the drawing's top (area top + margin - inset) stays
// kClearBelowNotes below `clearTop`.
int TopMargin(const ViewState& v, int clearTop)
{
    if (clearTop <= 0)
        return v.ViewMargins[3];
    // Example with a clearance of 10: notes down to 120, area top 40 and inset 5 need a margin of
    // 95, which puts the top at 40 + 95 - 5 = 130.
    return std::max(v.ViewMargins[3], clearTop + kClearBelowNotes - v.DrawArea[1] + v.DrawAreaInsets[0]);
}

}  // namespace

PanelViewLayout ComputePanelViewTransform(const PositionInput& in, const DerivedData& d, const ViewState& v,
                                          int clearTop)
{
    const auto& area = v.DrawArea;  // left, top, right, bottom
    const auto& m = v.ViewMargins;
    const float aw = float(area[2] - area[0] - m[0] - m[1]);
    const float ah = float(area[3] - area[1] - m[2] - TopMargin(v, clearTop));

    // Only positive offsets widen the drawing; a negative one means the facing layer ends inside
    // the bearing layer.
    const float w = in.PanelLength + std::max(in.VsOffsetLeft, 0.0f) + std::max(in.VsOffsetRight, 0.0f);
    const float below = std::max({0.0f, in.VsOffsetBottomLeft, in.VsOffsetBottomRight});
    const float left = d.SketchOutlineKeys[3];
    const float ridge = d.SketchOutlineKeys[5];
    const float right = d.SketchOutlineKeys[7];
    const float above = std::max({in.VsOffsetTopLeft > 0 ? left + in.VsOffsetTopLeft : left,
                                  left + in.VsOffsetTopLeft + (in.RidgeInVs == 1.0f ? in.VsRidgeHeight : 0.0f),
                                  right + in.VsOffsetTopRight, ridge, right});

    float sx = ScaleFor(aw, w);
    float sy = ScaleFor(ah, below + above);
    ApplyAspectRule(sx, sy, aw, w);

    PanelViewLayout out;
    PanelTransform& t = out.Transform;
    t.ScaleX = sx;
    t.ScaleY = sy;
    out.DlxSymbolPixels = TruncateToInt(in.DlxSymbolWidth * std::max(sx, sy));
    const float x0 = float(area[0] + m[0]);
    // Whichever layer reaches further left starts at x0. At a scale of 2, an offset of 10 moves
    // the bearing origin 20 px right, and -10 moves the facing origin instead.
    t.BearingOriginX = x0 + (in.VsOffsetLeft > 0 ? in.VsOffsetLeft * sx : 0.0f);
    t.BearingOriginY = float(area[3] - v.DrawAreaInsets[0] - m[2]) - below * sy;
    t.FacingOriginX = x0 + (in.VsOffsetLeft < 0 ? -in.VsOffsetLeft * sx : 0.0f);
    t.FacingOriginY = t.BearingOriginY + in.VsOffsetBottomLeft * sy;
    t.FacingLeftHeight = in.VsOffsetBottomLeft + in.HeightLeft + in.VsOffsetTopLeft;
    const float lowerRight = t.FacingOriginY - d.TotalLength * d.EdgeSlopes[1] * sy;
    // The largest y is the lowest point on screen, so the chains start below both layers even when
    // the lower edge slopes down to the right.
    t.DimBaseY = std::max({t.BearingOriginY, t.FacingOriginY, lowerRight});
    return out;
}

PanelViewLayout ComputeImportedPanelViewTransform(const ImportModel& model, int part, float dlxSymbolWidth,
                                                  const ViewState& v, int clearTop)
{
    const auto& area = v.DrawArea;  // left, top, right, bottom
    const auto& m = v.ViewMargins;
    const float aw = float(area[2] - area[0] - m[0] - m[1]);
    // The upper margin counts twice; where the notes need more, that.
    const float ah = float(area[3] - area[1] - m[2] - std::max(2 * m[3], TopMargin(v, clearTop)));
    const ImportExtentValues& e = model.Extent;
    const float w = e.MaxX - e.MinX;
    const float h = e.MaxY - e.MinY;

    float sx = ScaleFor(aw, w);
    float sy = ScaleFor(ah, h);
    ApplyAspectRule(sx, sy, aw, w);

    // Static because `p` is only a reference and needs an object that outlives the expression.
    static const ImportPart kNoPart;
    const ImportPart& p = part >= 0 && size_t(part) < model.Parts.size() ? model.Parts[size_t(part)] : kNoPart;

    PanelViewLayout out;
    PanelTransform& t = out.Transform;
    t.ScaleX = sx;
    t.ScaleY = sy;
    out.DlxSymbolPixels = TruncateToInt(dlxSymbolWidth * std::max(sx, sy));
    const float x0 = float(area[0] + m[0]);
    const float y0 = float(area[3] - v.DrawAreaInsets[0] - m[2]);
    t.BearingOriginX = x0 + e.MinX * sx;
    t.BearingOriginY = y0 - e.MinY * sy;
    t.FacingOriginX = x0 + p.MinX * sx;
    t.FacingOriginY = y0 - p.MinY * sy;
    t.DimBaseY = t.BearingOriginY;
    t.FacingLeftHeight = p.MaxY - p.MinY;
    return out;
}
