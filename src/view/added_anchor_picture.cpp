#include "view/added_anchor_picture.h"

#include "model/design_state.h"
#include "view/picture_lines.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Lie { AlongY, AlongX, None };

// The plan's lie; the pictures have a shape at 0 and 90 degrees only.
Lie LieOf(const AnchorMarker& m)
{
    return m.Angle == 0 ? Lie::AlongY : m.Angle == 90 ? Lie::AlongX : Lie::None;
}

bool IsKrt(const AnchorMarker& m)
{
    return m.Symbol == AnchorSymbolKind::Sandwich;
}

AnchorPictureSize AddedSize(const AnchorPictureCall& call)
{
    const DesignState& s = *call.State;
    const float sx = call.Transform.ScaleX;
    const float sy = call.Transform.ScaleY;
    const Lie lie = LieOf(call.Marker);
    AnchorPictureSize size;
    if (lie == Lie::None)
        return size;  // no drawable size: the frame shows its marker
    float along = 0;
    float across = 0;
    if (IsKrt(call.Marker)) {
        along = call.Marker.Sandwich.Body.Length;
        across = 2 * s.Input.AnchorStripWidth;
    } else {
        const FlatAnchorSymbol& f = call.Marker.Flat;
        along = float(std::tan(f.Inclination)) * f.BarLength + (f.Length - 2);
        across = f.BarLength;
    }
    size.W = (lie == Lie::AlongX ? along : across) * sx;
    size.H = (lie == Lie::AlongX ? across : along) * sy;
    return size;
}

void KrtSymbol(QPainter& p, const AnchorPictureCall& call, const AnchorPictureSize& size, Lie lie)
{
    const SandwichAnchorSymbol& d = call.Marker.Sandwich;
    const float sx = call.Transform.ScaleX;
    const float sy = call.Transform.ScaleY;
    const float smax = std::max(sx, sy);
    const float cx = size.W / 2;
    const float cy = size.H / 2;
    // Without a chosen type the body has no width.
    const float N = d.TypeValid ? d.Body.Width : 0;
    const float r = N / 2 * smax;
    const float along = lie == Lie::AlongY ? sy : sx;
    const float e = d.Body.Length / 2 * along - N / 2 * smax;
    const bool kind2 = d.Kind == 2;
    // A box from two float corners, each truncated.
    const auto box = [&p](float x1, float y1, float x2, float y2) {
        return QRectF(PicturePoint(p, x1, y1), PicturePoint(p, x2, y2));
    };
    // Arcs counter-clockwise from `start` degrees over half a turn.
    const auto half = [&p](const QRectF& b, int start) { p.drawArc(b, start * 16, 180 * 16); };

    p.save();
    SetPicturePen(p, call.PenColour, 1, false);
    p.setBrush(Qt::white);
    if (!kind2) {
        p.drawEllipse(box(cx - r, cy - r, cx + r, cy + r));
    } else if (lie == Lie::AlongY) {
        half(box(cx - 2 * r, cy - r, cx, cy + r), 90);   // left half round (cx - r, cy)
        half(box(cx, cy - r, cx + 2 * r, cy + r), -90);  // right half round (cx + r, cy)
    } else {
        half(box(cx - r, cy, cx + r, cy + 2 * r), 180);  // lower half round (cx, cy + r)
        half(box(cx - r, cy - 2 * r, cx + r, cy), 0);    // upper half round (cx, cy - r)
    }
    PaintAnchorNumber(p, call, QPointF(cx - 3, cy - 6));
    // The outline, ends first; a KRT-1 stays open on one long side.
    if (lie == Lie::AlongY) {
        half(box(cx - r, cy + e - r, cx + r, cy + e + r), 180);
        half(box(cx - r, cy - e - r, cx + r, cy - e + r), 0);
        PictureLine(p, cx - r, cy - e - 1, cx - r, cy + e);
        if (kind2)
            PictureLine(p, cx + r, cy - e - 1, cx + r, cy + e);
    } else {
        half(box(cx + e - r, cy - r, cx + e + r, cy + r), -90);
        half(box(cx - e - r, cy - r, cx - e + r, cy + r), 90);
        PictureLine(p, cx - e - 1, cy + r, cx + e, cy + r);
        if (kind2)
            PictureLine(p, cx - e - 1, cy - r, cx + e, cy - r);
    }
    p.restore();
}

void FlatSymbol(QPainter& p, const AnchorPictureCall& call, const AnchorPictureSize& size, Lie lie)
{
    const FlatAnchorSymbol& f = call.Marker.Flat;
    const float sx = call.Transform.ScaleX;
    const float sy = call.Transform.ScaleY;
    const float w = size.W;
    const float h = size.H;
    const float cx = w / 2;
    const float cy = h / 2;
    // The length is whole centimetres; the bar places divide them whole.
    const int L = TruncateToInt(f.Length);
    const float R = f.BarLength;
    const int n = f.Bars;
    const float along = lie == Lie::AlongY ? sy : sx;
    const float q = float(L) / 2 * along;
    const float c = (float(L / 2) - 1.5f) * along;
    // Three bars have no spacing: their one straight bar stands in the middle.
    const bool straight = n >= 3;
    const float t = n > 3 ? float((L - 3) / (n - 3)) * along : 0.0f;
    const float first = n == 3 ? 0.0f : -c;

    p.save();
    p.setBrush(Qt::NoBrush);
    SetPicturePen(p, call.PenColour, call.PenWidth, false);
    if (lie == Lie::AlongY) {
        PictureLine(p, cx, cy - q, cx, cy + q);
        SetPicturePenWidth(p, 1);
        PaintAnchorNumber(p, call, QPointF(cx - 3, cy + q + 3));
        // Two V shapes from the corners, meeting 1 cm inside the strip's ends.
        const float v = float(std::tan(f.Inclination)) * R / 2 * sy;
        PictureLine(p, 0, 0, cx, v);
        PictureLine(p, cx, v, w, 0);
        PictureLine(p, 0, h, cx, h - v);
        PictureLine(p, cx, h - v, w, h);
        for (int j = 1; straight && j <= n - 2; ++j)
            PictureLine(p, 0, cy + first + float(j - 1) * t, w, cy + first + float(j - 1) * t);
    } else {
        PictureLine(p, cx - q, cy, cx + q, cy);
        SetPicturePenWidth(p, 1);
        PaintAnchorNumber(p, call, QPointF(cx + q + 4, cy - 7));
        PictureLine(p, 0, 0, cx - c, cy);
        PictureLine(p, cx - c, cy, 0, h);
        PictureLine(p, w, 0, cx + c, cy);
        PictureLine(p, cx + c, cy, w, h);
        for (int j = 1; straight && j <= n - 2; ++j)
            PictureLine(p, cx + first + float(j - 1) * t, 0, cx + first + float(j - 1) * t, h);
    }
    p.restore();
}

void AddedSymbol(QPainter& p, const AnchorPictureCall& call, const AnchorPictureSize& size)
{
    const Lie lie = LieOf(call.Marker);
    if (lie == Lie::None)
        return;
    if (IsKrt(call.Marker))
        KrtSymbol(p, call, size, lie);
    else
        FlatSymbol(p, call, size, lie);
}

}  // namespace

AnchorPictureMember AddedAnchorMember()
{
    return {&AddedSize, &AddedSymbol};
}
