#include "view/pin_anchor_pictures.h"

#include "base/truncate.h"
#include "model/design_state.h"
#include "view/picture_lines.h"

#include <QPainter>

#include <algorithm>

namespace {

// The picture reaches 8 cm beyond the pins' ends and 2.5 times that
// across them.
constexpr float kStrip = 8;

struct DlxPicture {
    bool Wide = false;  // the pins run along x
    int Steps = 0;
    bool NoSize = false;
    float Sx = 0;
    float Sy = 0;
    float ProjectedLength = 0;  // cm
    AnchorPictureSize Size;
};

DlxPicture Layout(const AnchorPictureCall& call)
{
    const DesignState& s = *call.State;
    const PositionInput& in = s.Input;

    DlxPicture d;
    const PinAnchorSymbol& symbol = call.Marker.Pin;
    d.Wide = call.Marker.Angle == 90;
    d.Steps = symbol.Frames;
    d.Sx = call.Transform.ScaleX;
    d.Sy = call.Transform.ScaleY;
    d.NoSize = !(s.Results.DlxLength > 0);
    d.ProjectedLength = 2 * symbol.HalfProjectedLength;

    // Along the pins and across them, cm: the area the anchor needs while
    // the auxiliary lines are shown, else the symbol with its strip.
    const float along = call.AuxiliaryLines ? 2 * in.DlxLayoutDistances[1] : d.ProjectedLength + kStrip;
    const float across = call.AuxiliaryLines ? 2 * in.DlxLayoutDistances[0] : 2.5f * kStrip;
    AnchorPictureSize& size = d.Size;
    size.Margin = 2;
    // Pins without a length have no picture: the frame shows its stand-in.
    size.W = d.NoSize ? 0 : (d.Wide ? along : across) * d.Sx;
    size.H = d.NoSize ? 0 : (d.Wide ? across : along) * d.Sy;
    size.FrameLabel1 = d.Wide ? along : across;
    size.FrameLabel2 = d.Wide ? across : along;
    return d;
}

void PaintSymbol(QPainter& p, const AnchorPictureCall& call, const AnchorPictureSize& size)
{
    const DlxPicture d = Layout(call);
    if (d.NoSize)
        return;
    const DesignState& s = *call.State;
    const float cx = size.W / 2;
    const float cy = size.H / 2;
    const float a = float(s.View.DlxSymbolPixels) / 4;
    // Half the projected pin length along the pins, the steps' reach
    // across them.
    const float q = d.ProjectedLength / 2 * (d.Wide ? d.Sx : d.Sy);
    const float f = (float(d.Steps) + s.Input.AnchorStripWidth) * (d.Wide ? d.Sy : d.Sx);

    p.save();
    SetPicturePen(p, call.PenColour, 1, false);
    p.setBrush(Qt::NoBrush);
    // Two brackets, each open towards the other's far end.
    const auto bracket = [&p](QPointF a1, QPointF a2, QPointF a3, QPointF a4) {
        const QPointF points[] = {a1, a2, a3, a4};
        p.drawPolyline(points, 4);
    };
    const auto at = [&p](float x, float y) { return PicturePoint(p, x, y); };
    if (d.Wide) {
        bracket(at(cx + 0.7f * q, cy - a), at(cx - q, cy - a), at(cx - q, cy + 3 * a), at(cx + 0.7f * q, cy + 3 * a));
        bracket(at(cx - 0.7f * q, cy + a), at(cx + q, cy + a), at(cx + q, cy - 3 * a), at(cx - 0.7f * q, cy - 3 * a));
    } else {
        bracket(at(cx - a, cy - 0.7f * q), at(cx - a, cy + q), at(cx + 3 * a, cy + q), at(cx + 3 * a, cy - 0.7f * q));
        bracket(at(cx + a, cy + 0.7f * q), at(cx + a, cy - q), at(cx - 3 * a, cy - q), at(cx - 3 * a, cy + 0.7f * q));
    }
    if (d.Wide) {
        PaintAnchorNumber(p, call, PixelPoint(cx - 3, cy + 3 * a + 3));
    } else {
        PaintAnchorNumber(p, call, PixelPoint(cx + 3 * a + 3, cy - 7));
    }
    // One frame per step, each 2 px inside the one before; the frame
    // reaches a fifth of its depth beyond the pins' ends.
    for (int i = 1; i <= d.Steps; ++i) {
        const float g = float(2 * i);
        const float nearAlong = (d.Wide ? cx : cy) - q - 0.2f * f + g;
        const float farAlong = (d.Wide ? cx : cy) + q + 0.2f * f - g;
        const float nearAcross = (d.Wide ? cy : cx) - f + g;
        const float farAcross = (d.Wide ? cy : cx) + f - g;
        const QPointF lo = d.Wide ? at(nearAlong, nearAcross) : at(nearAcross, nearAlong);
        const QPointF hi = d.Wide ? at(farAlong, farAcross) : at(farAcross, farAlong);
        const QPointF corners[] = {lo, {hi.x(), lo.y()}, hi, {lo.x(), hi.y()}, lo};
        p.drawPolyline(corners, 5);
    }
    p.restore();
}

AnchorPictureSize SizeOf(const AnchorPictureCall& call)
{
    return Layout(call).Size;
}

}  // namespace

AnchorPictureMember PinAnchorMember()
{
    return {&SizeOf, &PaintSymbol, nullptr};
}
