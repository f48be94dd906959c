#include "view/sandwich_anchor_pictures.h"

#include "base/colour_value.h"
#include "base/number_format.h"
#include "base/truncate.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "view/picture_lines.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr int kBlack = 0x000000;

int T(float v)
{
    return TruncateToInt(v);
}

// What a slot's picture is made of, from the design state and the scale.
struct KrtPicture {
    int Slot = 4;
    bool AlongX = false;
    bool PairSized = false;  // sized (picture and zone) for two anchors
    bool PairDrawn = false;  // two anchors drawn
    bool Torsion = false;    // slot 3 of a panel not turned
    bool ShowLabels = true;
    int Kind = 0;
    int DistanceClass = 0;  // squares drawn, 0 when the slot has none
    bool NoSize = false;
    float Sx = 0;
    float Sy = 0;
    float Length = 0;       // along the anchor, cm
    float Width = 0;        // N, cm
    float HalfSpacing = 0;  // of a pair, cm
    float Strip = 0;        // the picture's reach beside the axis, cm
    float ZoneHalfWidth = 0;
    AnchorPictureSize Size;
};

KrtPicture Layout(const AnchorPictureCall& call)
{
    const DesignState& s = *call.State;
    const PositionInput& in = s.Input;
    const DesignResults& r = s.Results;

    KrtPicture k;
    k.Slot = std::clamp(call.Marker.Slot, 1, 4);
    const SandwichAnchorSymbol& d = call.Marker.Sandwich;
    k.AlongX = call.Marker.Angle == 90;
    k.PairSized = d.PairSized;
    k.Torsion = d.Torsion;
    k.PairDrawn = d.PairDrawn;
    k.ShowLabels = !k.Torsion;
    k.Kind = d.Kind;
    k.DistanceClass = d.Frames;

    k.Sx = call.Transform.ScaleX;
    k.Sy = call.Transform.ScaleY;
    k.Length = d.Body.Length;
    k.Width = d.Body.Width;
    k.NoSize = !d.TypeValid || !(k.Length > 0) || !(k.Width > 0);
    k.HalfSpacing = d.HalfSpacing;
    k.Strip = in.AnchorStripWidth + (k.Slot == 3 ? 2.0f : 0.0f);

    // The zone: the layout distance of the kind across the anchor, or half
    // the pair plus the larger distance; its length is the footprint's.
    // The frame writes both.
    k.ZoneHalfWidth = k.Kind == 2 ? in.KrtLayoutDistances[1] : in.KrtLayoutDistances[0];
    if (k.PairSized)
        k.ZoneHalfWidth = in.KrtSpacing / 2 + in.KrtLayoutDistances[1];
    const float zoneLength = 2 * r.KrtSize[0];
    const float zoneWidth = 2 * k.ZoneHalfWidth;

    // Across the anchor the picture reaches the strip on each side (and
    // the spacing of a pair); along it the anchor's length. An anchor
    // without a size has no picture: the frame shows its stand-in.
    const float across = 2 * k.Strip + (k.PairSized ? in.KrtSpacing : 0.0f);
    AnchorPictureSize& size = k.Size;
    size.Margin = k.Slot <= 2 ? 2 : 4;
    if (k.NoSize) {
        size.W = 0;
        size.H = 0;
    } else if (call.AuxiliaryLines) {
        size.W = (k.AlongX ? zoneLength : zoneWidth) * k.Sx + 2;
        size.H = (k.AlongX ? zoneWidth : zoneLength) * k.Sy + 2;
    } else {
        size.W = (k.AlongX ? k.Length : across) * k.Sx;
        size.H = (k.AlongX ? across : k.Length) * k.Sy;
    }
    size.FrameLabel1 = k.AlongX ? zoneLength : zoneWidth;
    size.FrameLabel2 = k.AlongX ? zoneWidth : zoneLength;
    return k;
}

// A zone size as the labels write it: the display unit, no decimals.
QString ZoneLabel(const DesignState& s, float cm)
{
    return FormatFixed(ToDisplay(s.Input, cm), s.Input.DisplayPrecision, 0).trimmed();
}

// A label near the picture's right edge moves in by what the font
// measures rather than lose digits past the border; an upward one runs up
// from its point with its line to the right.
QPoint FitLabel(QPoint at, const QString& text, const QFont& font, int angle, QSize pixels)
{
    const QSize extent = PanelTextSize(text, font);
    if (angle == 0) {
        at.setX(std::max(0, std::min(at.x(), pixels.width() - extent.width())));
    } else {
        at.setX(std::max(0, std::min(at.x(), pixels.width() - extent.height())));
        at.setY(std::min(std::max(at.y(), extent.width()), std::max(pixels.height() - 1, extent.width())));
    }
    return at;
}

// The zone beyond the frame (which gives its border, its width across the
// anchor and its length along it): two dotted cross lines at the reach of
// the anchor's footprint along it, and the footprint's length beside the
// further one.
void PaintZone(QPainter& p, const AnchorPictureCall& call, const AnchorPictureSize& size)
{
    const KrtPicture k = Layout(call);
    if (k.NoSize)
        return;
    const DesignState& s = *call.State;
    const QSize pixels = size.Pixels();
    const int wp = pixels.width();
    const int hp = pixels.height();
    const float reach = s.Results.KrtSize[1];

    // Dotted on whole pixels, as the frame's border.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ColourFromValue(call.PenColour), 1, Qt::DotLine));
    if (k.AlongX) {
        for (const float x : {float(wp / 2) - reach * k.Sx, float(wp / 2) + reach * k.Sx})
            p.drawLine(QPoint(T(x), 0), QPoint(T(x), hp - 1));
    } else {
        for (const float y : {float(hp / 2) - reach * k.Sy, float(hp / 2) + reach * k.Sy})
            p.drawLine(QPoint(0, T(y)), QPoint(wp - 1, T(y)));
    }
    p.restore();

    const QString label = ZoneLabel(s, 2 * reach);
    const int angle = k.AlongX ? 0 : 90;
    const QPoint at = k.AlongX ? PixelPoint(float(wp / 2) + reach * k.Sx - 15, 3)
                               : PixelPoint(size.W - 14, float(hp / 2) + reach * k.Sy - 2);
    PanelText(p, FitLabel(at, label, call.Font, angle, pixels), label, call.Font, kBlack, angle);
}

// The mark at the anchor's middle that tells its kind.
void PaintCentreMark(QPainter& p, const KrtPicture& k, float ax, float ay, float r)
{
    if (k.Kind == 1) {
        p.save();
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(PicturePoint(p, ax - r, ay - r), PicturePoint(p, ax + r, ay + r)));
        p.restore();
        return;
    }
    // Two half circles, each touching the axis and bulging out across it.
    const auto arc = [&p](float left, float top, float right, float bottom, int startDegrees) {
        p.drawArc(QRectF(PicturePoint(p, left, top), PicturePoint(p, right, bottom)), startDegrees * 16, 180 * 16);
    };
    if (k.AlongX) {
        arc(ax - r, ay, ax + r, ay + 2 * r, 180);
        arc(ax - r, ay - 2 * r, ax + r, ay, 0);
    } else {
        arc(ax - 2 * r, ay - r, ax, ay + r, 90);
        arc(ax, ay - r, ax + 2 * r, ay + r, 270);
    }
}

// The outline: round ends about the points e before and behind the
// middle, a side line below (along x) or left (along y), and for KRT-2 the
// other side line too; a KRT-1 stays open on that side.
void PaintOutline(QPainter& p, const KrtPicture& k, float ax, float ay, float r)
{
    const float sl = k.AlongX ? k.Sx : k.Sy;
    const float e = k.Length / 2 * sl - k.Width / 2 * std::max(k.Sx, k.Sy);
    const auto end = [&p, r](float x, float y, int startDegrees) {
        p.drawArc(QRectF(PicturePoint(p, x - r, y - r), PicturePoint(p, x + r, y + r)), startDegrees * 16, 180 * 16);
    };
    if (k.AlongX) {
        end(ax + e, ay, 270);
        end(ax - e, ay, 90);
        PictureLine(p, ax - e - 1, ay + r, ax + e, ay + r);
        if (k.Kind == 2)
            PictureLine(p, ax - e - 1, ay - r, ax + e, ay - r);
    } else {
        end(ax, ay + e, 180);
        end(ax, ay - e, 0);
        PictureLine(p, ax - r, ay - e - 1, ax - r, ay + e);
        if (k.Kind == 2)
            PictureLine(p, ax + r, ay - e - 1, ax + r, ay + e);
    }
}

// Class n: n squares round the anchor, each 2 px inside the one before.
void PaintDistanceSquares(QPainter& p, const KrtPicture& k, const std::vector<QPointF>& centres, float q)
{
    for (int i = 0; i < k.DistanceClass; ++i) {
        const float g = float(2 * i + 2);
        for (const QPointF& c : centres) {
            const float x = float(c.x());
            const float y = float(c.y());
            const QPointF corners[] = {PicturePoint(p, x - q + g, y - q + g), PicturePoint(p, x + q - g, y - q + g),
                                       PicturePoint(p, x + q - g, y + q - g), PicturePoint(p, x - q + g, y + q - g),
                                       PicturePoint(p, x - q + g, y - q + g)};
            p.drawPolyline(corners, 5);
        }
    }
}

void PaintSymbol(QPainter& p, const AnchorPictureCall& call, const AnchorPictureSize& size)
{
    const KrtPicture k = Layout(call);
    if (k.NoSize)
        return;
    const float cx = size.W / 2;
    const float cy = size.H / 2;
    const float dx = k.HalfSpacing * k.Sx;
    const float dy = k.HalfSpacing * k.Sy;
    const float r = k.Width / 2 * std::max(k.Sx, k.Sy);

    std::vector<QPointF> centres;
    centres.emplace_back(k.AlongX ? cx : cx - dx, k.AlongX ? cy - dy : cy);
    if (k.PairDrawn)
        centres.emplace_back(k.AlongX ? cx : cx + dx, k.AlongX ? cy + dy : cy);

    p.save();
    SetPicturePen(p, call.PenColour, 1, false);
    p.setBrush(Qt::NoBrush);
    for (size_t n = 0; n < centres.size(); ++n) {
        const float ax = float(centres[n].x());
        const float ay = float(centres[n].y());
        PaintCentreMark(p, k, ax, ay, r);
        if (n == 0 && k.ShowLabels) {
            PaintAnchorNumber(p, call, PixelPoint(cx - 3, cy - 6));
        }
        PaintOutline(p, k, ax, ay, r);
    }
    PaintDistanceSquares(p, k, centres, call.State->Input.AnchorStripWidth * k.Sx);
    p.restore();
}

AnchorPictureSize SizeOf(const AnchorPictureCall& call)
{
    return Layout(call).Size;
}

}  // namespace

AnchorPictureMember SandwichAnchorMember()
{
    return {&SizeOf, &PaintSymbol, &PaintZone};
}
