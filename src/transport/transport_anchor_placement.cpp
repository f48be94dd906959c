/*
 * Finds the x positions of the two transport anchors from the centre of gravity, then reads their
 * heights off the top of the load-bearing layer. Hand-entered panels take the height from edge
 * slopes and openings, imported ones from crossings with the contour. Both routes settle x before
 * y, because each height depends on the final x, and both leave the heights alone when Manual is
 * set. PlacePending goes from 1 to 2 once the start position has been used, so later passes keep
 * the left anchor's x.
 */
#include "transport/transport_anchor_placement.h"

#include "geometry/segment_intersection.h"
#include "input/opening_records.h"

#include <algorithm>

namespace {

// The bottom of an opening of the load-bearing layer that runs into the top
// edge above x, or `height` when none does; the last such opening wins.
float LoweredByOpenings(float x, float height, const PositionInput& in, const DerivedData& d)
{
    const int n = UsedRectOpenings(in);
    for (int i = 1; i <= n; ++i) {
        const RectOpening& o = in.RectOpenings[size_t(i)];
        if (o.Layer == OpeningLayer::FacingOnly)
            continue;
        const auto& flags = d.RectOpeningCuts[size_t(i)].VsOutline.Flags;
        const bool intoTop = flags[2] == kOnLayerEdge || flags[3] == kOnLayerEdge;
        if (intoTop && x > o.X && x < o.X + o.Length)
            height = o.Y;
    }
    return height;
}

}  // namespace

void PlaceTransportAnchors(TransportAnchorSettings& a, const PositionInput& in, const DerivedData& d, float xc)
{
    if (a.PlacePending == 1) {
        // With a panel length of 600, an offset of 10 and xc = 320, the left anchor lands at 130
        // and the right one at 510.
        a.LeftX = 0.2f * in.PanelLength + in.VsOffsetLeft;
        a.RightX = xc + (xc - a.LeftX);
        a.PlacePending = 2;
    } else if (a.Manual == 0 && a.Linked == 1) {
        a.RightX = xc + (xc - a.LeftX);
    }
    if (a.Manual != 0)
        return;
    const float left = in.VsOffsetLeft;
    a.LeftY = (a.LeftX - left) * d.EdgeSlopes[4] + d.SketchOutlineKeys[3];
    if (in.RidgeInTs == 0 || a.RightX - left < in.RidgeX)
        a.RightY = (a.RightX - left) * d.EdgeSlopes[4] + d.SketchOutlineKeys[3];
    else
        a.RightY = (in.PanelLength - (a.RightX - left)) * d.EdgeSlopes[6] + d.SketchOutlineKeys[7];
    // The offset has to come before the opening check: an opening's bottom replaces the height
    // outright, so an offset added later would shift that too.
    a.LeftY += in.VsOffsetBottomLeft;
    a.RightY += in.VsOffsetBottomLeft;
    a.LeftY = LoweredByOpenings(a.LeftX, a.LeftY, in, d);
    a.RightY = LoweredByOpenings(a.RightX, a.RightY, in, d);
}

bool PlaceImportedTransportAnchors(TransportAnchorSettings& a, const ImportModel& import, float xc)
{
    const ImportBearingLayer& ts = import.Bearing;
    const float start = 0.2f * (ts.MaxX - ts.MinX) + (ts.MinX - import.Extent.MinX);
    if (a.PlacePending == 1) {
        a.PlacePending = 2;
        a.LeftX = start;
        a.RightX = 2 * xc - start;
    } else if (a.Manual == 0 && a.Linked == 1) {
        a.RightX = 2 * xc - a.LeftX;
    }
    if (a.Manual != 0)
        return true;
    constexpr float kNone = -1.0e11f;
    const auto highest = [&](float x) {
        float best = kNone;
        const auto& p = ts.Contour;
        for (size_t k = 0; k < p.size(); ++k) {
            const ImportContourPoint& from = p[k];
            // The modulo joins the last point back to the first, so the closing edge is tested
            // too.
            const ImportContourPoint& to = p[(k + 1) % p.size()];
            const SegmentCrossing c = IntersectSegments(SegmentTouchMode::ReportEndTouch, {x, ts.MinY},
                                                        {x, ts.MinY + 1000}, {from.X, from.Y}, {to.X, to.Y});
            if (c.Kind != SegmentCrossingKind::None && c.HasPoint)
                best = std::max(best, c.Point.y);
        }
        return best;
    };
    const float left = highest(a.LeftX);
    const float right = highest(a.RightX);
    // An anchor beside the outline keeps a height it can be drawn at.
    a.LeftY = left == kNone ? ts.MinY : left;
    a.RightY = right == kNone ? ts.MinY : right;
    return left != kNone && right != kNone;
}

// Moves x only; the heights wait for the next placement. With xc = 300 and the left anchor at 130,
// selecting 1 puts the right one at 470.
void LinkTransportAnchors(TransportAnchorSettings& a, int selected, float xc)
{
    if (selected == 1)
        a.RightX = xc + (xc - a.LeftX);
    else if (selected == 2)
        a.LeftX = xc - (a.RightX - xc);
}
