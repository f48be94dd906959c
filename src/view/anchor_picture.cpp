#include "view/anchor_picture.h"

#include "base/colour_value.h"
#include "base/number_format.h"
#include "base/truncate.h"
#include "drawing/number_places.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "view/added_anchor_picture.h"
#include "view/panel_view.h"
#include "view/pin_anchor_pictures.h"
#include "view/sandwich_anchor_pictures.h"
#include "view/sleeve_flat_anchor_pictures.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kBlack = 0x000000;
// Larger than any screen: a size beyond it is a broken value, not a picture.
constexpr float kLargestPicture = 20000;

bool Drawable(const AnchorPictureSize& size)
{
    return std::isfinite(size.W) && std::isfinite(size.H) && size.W > 0 && size.H > 0 && size.W < kLargestPicture &&
           size.H < kLargestPicture;
}

QPoint Pixel(QPointF p)
{
    return {TruncateToInt(p.x()), TruncateToInt(p.y())};
}

// A length label of the frame: the display unit, no decimals.
QString FrameLabel(const DesignState& s, float cm)
{
    return FormatFixed(ToDisplay(s.Input, cm), s.Input.DisplayPrecision, 0).trimmed();
}

// ---- The stand-in marker --------------------------------------------------------

constexpr float kMarkerBox = 20;
constexpr float kMarkerWidth = 36;  // the box and room for a two-digit number

AnchorPictureSize MarkerSize(const AnchorPictureCall& call)
{
    AnchorPictureSize size;
    size.W = kMarkerWidth;
    size.H = kMarkerBox;
    const float sx = call.Transform.ScaleX > 0 ? call.Transform.ScaleX : 1;
    const float sy = call.Transform.ScaleY > 0 ? call.Transform.ScaleY : 1;
    size.FrameLabel1 = size.W / sx;
    size.FrameLabel2 = size.H / sy;
    return size;
}

void MarkerSymbol(QPainter& p, const AnchorPictureCall& call, const AnchorPictureSize&)
{
    p.save();
    QPen pen(ColourFromValue(call.PenColour), call.Marker.Hidden ? 1 : 2,
             call.Marker.Hidden ? Qt::DashLine : Qt::SolidLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const int e = TruncateToInt(kMarkerBox) - 3;
    p.drawRect(QRect(2, 2, e - 2, e - 2));
    p.drawLine(QPoint(2, 2), QPoint(e, e));
    p.drawLine(QPoint(2, e), QPoint(e, 2));
    p.restore();
    PaintAnchorNumber(p, call, QPointF(kMarkerBox, 2));
}

}  // namespace

QSize AnchorPictureSize::Pixels() const
{
    return {TruncateToInt(W + float(Margin)), TruncateToInt(H + float(Margin))};
}

void PaintAnchorNumber(QPainter& painter, const AnchorPictureCall& call, QPointF at)
{
    if (call.Marker.Number == 0)
        return;
    if (call.NumberAt != nullptr) {
        *call.NumberAt = at;
        return;
    }
    PanelText(painter, Pixel(at), QString::number(call.Marker.Number), call.Font, call.PenColour);
}

QSize AnchorPictureSize::Outer() const
{
    const QSize member = Pixels();
    return {member.width() + 2 * PairSides + NumberRoom.left() + NumberRoom.right(),
            member.height() + PairBand + NumberRoom.top() + NumberRoom.bottom()};
}

QString AnchorResultPairText(const AnchorPictureCall& call)
{
    if (!call.ResultText || call.State == nullptr)
        return {};
    const DesignState& s = *call.State;
    const auto& forces = s.Results.AnchorPointForce;
    const int n = call.Marker.Number;
    if (n < 0 || size_t(n) >= forces[0].size())
        return {};
    const float pressure = forces[0][size_t(n)];
    const float suction = forces[1][size_t(n)];
    return PanelNumber(s.Input, suction) + QStringLiteral("/") + PanelNumber(s.Input, pressure);
}

void PaintAnchorResultPair(QPainter& painter, const AnchorPictureCall& call, const AnchorPictureSize& size)
{
    const QString text = AnchorResultPairText(call);
    if (text.isEmpty() || size.PairBand == 0)
        return;
    const QSize measured = PanelTextSize(text, call.Font);
    const int outer = size.Outer().width();
    // Centred over the member's float centre, never past the picture's sides.
    int left = TruncateToInt(float(size.MemberOrigin().x()) + size.W / 2 - float(measured.width()) / 2);
    left = std::max(0, std::min(left, outer - measured.width()));
    painter.fillRect(QRect(QPoint(left, 0), QSize(measured.width(), size.PairBand)), Qt::white);
    PanelText(painter, QPoint(left, 0), text, call.Font, call.PenColour);
}

namespace {

// A pixel of a symbol's picture counts as drawn from this opacity on; the
// faint edge of a smoothed line does not.
constexpr int kInkAlpha = 64;
// A number keeps this far from the symbol's lines, pixels.
constexpr int kNumberGap = 2;

// The symbol as the member paints it (with the auxiliary frame where the
// call shows it), on a clear ground: where it puts ink. The member's own
// place for the number is noted in `own`.
QImage SymbolInk(const AnchorPictureMember& member, const AnchorPictureCall& call, const AnchorPictureSize& size,
                 std::optional<QPointF>& own)
{
    QImage ink(size.Pixels(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    // Stays not a number where the member writes no number.
    QPointF at(std::nan(""), std::nan(""));
    AnchorPictureCall c = call;
    c.NumberAt = &at;
    {
        QPainter p(&ink);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::white);
        if (c.AuxiliaryLines && c.Marker.Slot != 5) {
            PaintAnchorPictureFrame(p, c, size);
            if (member.AuxiliaryMarks != nullptr)
                member.AuxiliaryMarks(p, c, size);
        }
        member.Symbol(p, c, size);
    }
    if (std::isfinite(at.x()) && std::isfinite(at.y()))
        own = at;
    return ink;
}

bool Inked(const QRgb* line, int x)
{
    return qAlpha(line[x]) >= kInkAlpha;
}

const QRgb* InkLine(const QImage& ink, int y)
{
    return reinterpret_cast<const QRgb*>(ink.constScanLine(y));
}

// What the symbol covers: the box round its ink.
QRect InkExtent(const QImage& ink)
{
    int left = ink.width(), top = ink.height(), right = -1, bottom = -1;
    for (int y = 0; y < ink.height(); ++y) {
        const QRgb* line = InkLine(ink, y);
        for (int x = 0; x < ink.width(); ++x)
            if (Inked(line, x)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Whether any ink lies in `box` or a pixel round it.
bool InkIn(const QImage& ink, const QRect& box)
{
    const QRect near = box.adjusted(-1, -1, 1, 1).intersected(ink.rect());
    for (int y = near.top(); y <= near.bottom(); ++y) {
        const QRgb* line = InkLine(ink, y);
        for (int x = near.left(); x <= near.right(); ++x)
            if (Inked(line, x))
                return true;
    }
    return false;
}

// The side of the symbol its own place puts the number on; a number on the
// symbol's middle goes beside a tall symbol and below a wide one.
NumberSide SideOf(const QRect& own, const QRect& symbol)
{
    const QPointF d = QRectF(own).center() - QRectF(symbol).center();
    if (std::fabs(d.x()) < 1 && std::fabs(d.y()) < 1)
        return symbol.height() > symbol.width() ? NumberSide::Right : NumberSide::Below;
    if (std::fabs(d.y()) >= std::fabs(d.x()))
        return d.y() > 0 ? NumberSide::Below : NumberSide::Above;
    return d.x() > 0 ? NumberSide::Right : NumberSide::Left;
}

// The number's box and the room it takes beyond the member's drawing.
void PlaceNumber(const AnchorPictureMember& member, const AnchorPictureCall& call, AnchorPictureSize& size)
{
    size.NumberBox = QRect();
    size.NumberRoom = QMargins();
    if (call.State == nullptr || call.Marker.Number == 0 || member.Symbol == nullptr)
        return;
    std::optional<QPointF> at;
    const QImage ink = SymbolInk(member, call, size, at);
    if (!at)
        return;  // the member writes no number
    const QSize text = PanelTextSize(QString::number(call.Marker.Number), call.Font);
    const QRect own(Pixel(*at), text);
    QRect symbol = InkExtent(ink);
    if (symbol.isEmpty())
        symbol = QRect(QPoint(TruncateToInt(size.W / 2), TruncateToInt(size.H / 2)), QSize(1, 1));

    // The centre-of-gravity cross and its texts, from the panel into the
    // member's drawing.
    const PanelTransform& t = call.Transform;
    const QPointF corner(t.FacingOriginX + call.Marker.XY[0] * t.ScaleX - size.W / 2,
                         t.FacingOriginY - call.Marker.XY[1] * t.ScaleY - size.H / 2);
    const QRect cross = CentroidCrossArea(*call.State, t).translated(-corner.toPoint());

    const auto blocked = [&](const QRectF& box) {
        const QRect b = box.toAlignedRect();
        return InkIn(ink, b) || b.intersects(cross);
    };
    const QRectF free = FirstFreePlace(
        NumberPlaces(QRectF(own), QRectF(symbol), SideOf(own, symbol), QSizeF(text), kNumberGap), blocked);
    const QRect box = free.isEmpty() ? own : free.toAlignedRect();
    size.NumberBox = QRect(box.topLeft(), text);
    const QSize pixels = size.Pixels();
    size.NumberRoom = QMargins(std::max(0, -box.left()), std::max(0, -box.top()),
                               std::max(0, box.left() + text.width() - pixels.width()),
                               std::max(0, box.top() + text.height() - pixels.height()));
}

// The number at its place: on a white ground where it lies beyond the
// member's drawing, so that nothing of the panel runs through it.
void PaintNumber(QPainter& p, const AnchorPictureCall& call, const AnchorPictureSize& size)
{
    if (size.NumberBox.isEmpty() || call.Marker.Number == 0)
        return;
    const QRect box = size.NumberBox.translated(size.MemberOrigin());
    if (!QRect(size.MemberOrigin(), size.Pixels()).contains(box))
        p.fillRect(box, Qt::white);
    PanelText(p, box.topLeft(), QString::number(call.Marker.Number), call.Font, call.PenColour);
}

}  // namespace

AnchorPictureMember AnchorMarkerMember()
{
    return {&MarkerSize, &MarkerSymbol};
}

AnchorPictureMember AnchorPictureMemberFor(const AnchorMarker& m)
{
    if (m.Slot == 5)
        return AddedAnchorMember();
    if (m.Slot < 1 || m.Slot > 4)
        return AnchorMarkerMember();
    switch (m.Symbol) {
    case AnchorSymbolKind::Sleeve:
    case AnchorSymbolKind::Flat: return SleeveFlatAnchorMember();
    case AnchorSymbolKind::Pins: return PinAnchorMember();
    case AnchorSymbolKind::Sandwich: return SandwichAnchorMember();
    }
    return AnchorMarkerMember();
}

AnchorPictureSize SizeAnchorPicture(const AnchorPictureMember& member, const AnchorPictureCall& call, bool* empty)
{
    AnchorPictureSize size;
    if (member.Size != nullptr && call.State != nullptr)
        size = member.Size(call);
    const bool drawable = member.Symbol != nullptr && Drawable(size);
    if (empty != nullptr)
        *empty = !drawable;
    if (!drawable)
        size = MarkerSize(call);
    size.PairBand = 0;
    size.PairSides = 0;
    // Room for the pair: a line of text above the drawing, and the drawing
    // widened evenly where the pair is wider than it.
    const QString pair = AnchorResultPairText(call);
    if (!pair.isEmpty()) {
        const QSize text = PanelTextSize(pair, call.Font);
        size.PairBand = text.height() + 1;
        const int missing = text.width() - size.Pixels().width();
        size.PairSides = missing > 0 ? (missing + 1) / 2 : 0;
    }
    PlaceNumber(drawable ? member : AnchorMarkerMember(), call, size);
    return size;
}

QRect PlaceAnchorPicture(const AnchorPictureCall& call, const AnchorPictureSize& size)
{
    const PanelTransform& t = call.Transform;
    const QSize pixels = size.Outer();
    if (call.State == nullptr)
        return {QPoint(0, 0), pixels};
    const ViewState& v = call.State->View;
    const float x = call.Marker.XY[0];
    const float y = call.Marker.XY[1];
    const QPoint origin = size.MemberOrigin();
    int left = TruncateToInt(float(v.DrawArea[0]) + t.FacingOriginX + x * t.ScaleX - size.W / 2) - origin.x();
    int top = TruncateToInt(float(v.DrawAreaInsets[0]) + t.FacingOriginY - y * t.ScaleY - size.H / 2) - origin.y();
    // A picture near the edge (a turned anchor is wider than it was tall)
    // stays inside the drawing area.
    const int areaLeft = v.DrawArea[0];
    const int areaTop = v.DrawAreaInsets[0];
    const int areaRight = v.DrawArea[2];
    const int areaBottom = v.DrawArea[3];
    if (areaRight > areaLeft) {
        left = std::max(std::min(left, areaRight - pixels.width()), areaLeft);
    }
    if (areaBottom > areaTop) {
        top = std::max(std::min(top, areaBottom - pixels.height()), areaTop);
    }
    return {QPoint(left, top), pixels};
}

void PaintAnchorPictureFrame(QPainter& p, const AnchorPictureCall& call, const AnchorPictureSize& size)
{
    if (call.State == nullptr)
        return;
    const QSize px = size.Pixels();
    const int wp = px.width();
    const int hp = px.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(ColourFromValue(call.PenColour), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    const QPoint corners[] = {{0, 0}, {wp - 1, 0}, {wp - 1, hp - 1}, {0, hp - 1}, {0, 0}};
    p.drawPolyline(corners, 5);
    p.restore();

    // The labels keep their places unless the font would carry them past
    // the picture's border; then they move in by what it measures.
    const QString first = FrameLabel(*call.State, size.FrameLabel1);
    const QString second = FrameLabel(*call.State, size.FrameLabel2);
    const QSize firstSize = PanelTextSize(first, call.Font);
    const QSize secondSize = PanelTextSize(second, call.Font);
    QPoint at1(TruncateToInt(size.W - 15), 3);
    at1.setX(std::max(0, std::min(at1.x(), wp - firstSize.width())));
    // Upwards: the text runs up from its point and its line lies to the right.
    QPoint at2(TruncateToInt(size.W - 14), TruncateToInt(size.H - 2));
    at2.setX(std::max(0, std::min(at2.x(), wp - secondSize.height())));
    at2.setY(std::min(std::max(at2.y(), secondSize.width()), std::max(hp - 1, secondSize.width())));
    PanelText(p, at1, first, call.Font, kBlack, 0);
    PanelText(p, at2, second, call.Font, kBlack, 90);
}

void PaintAnchorPicture(QPainter& p, const AnchorPictureCall& call, const AnchorPictureMember& member)
{
    bool empty = false;
    const AnchorPictureSize size = SizeAnchorPicture(member, call, &empty);
    const AnchorPictureMember& drawn = empty ? AnchorMarkerMember() : member;
    p.save();
    // White under the drawing and under the pair; the rest of the room
    // made for the pair stays clear, so it hides no more of the panel.
    p.fillRect(QRect(size.MemberOrigin(), size.Pixels()), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setBrush(Qt::white);
    p.save();
    p.translate(size.MemberOrigin());
    // The member notes its own place for the number; the frame writes it
    // where SizeAnchorPicture found room.
    AnchorPictureCall c = call;
    QPointF ownNumber;
    c.NumberAt = &ownNumber;
    // The added anchor has no auxiliary frame.
    if (c.AuxiliaryLines && c.Marker.Slot != 5) {
        PaintAnchorPictureFrame(p, c, size);
        if (drawn.AuxiliaryMarks != nullptr)
            drawn.AuxiliaryMarks(p, c, size);
    }
    drawn.Symbol(p, c, size);
    p.restore();
    PaintNumber(p, call, size);
    PaintAnchorResultPair(p, call, size);
    p.restore();
}

AnchorPictureCall ResultViewPictureCall(const DesignState& s, const DesignTables& tables, const AnchorMarker& m)
{
    constexpr int kSelectionColour = 0x008000;
    AnchorPictureCall call;
    call.State = &s;
    call.Tables = &tables;
    call.Transform = PanelTransform::FromArray(s.View.PanelViewTransform);
    call.Marker = m;
    call.PenColour = m.Selected ? kSelectionColour : s.View.AnchorColour;
    call.PenWidth = s.View.OverlayPenWidth;
    call.AuxiliaryLines = s.View.ViewToggles[0] == 1;
    call.ResultText = s.View.ResultTextFlag == 1;
    call.Font = PanelFont(16);
    return call;
}

std::vector<int> SlotsWithoutPicture(const DesignState& s, const DesignTables& tables)
{
    std::vector<int> found;
    for (const AnchorMarker& m : ShownAnchorMarkers(s, tables)) {
        bool empty = false;
        SizeAnchorPicture(AnchorPictureMemberFor(m), ResultViewPictureCall(s, tables, m), &empty);
        if (empty)
            found.push_back(m.Slot);
    }
    return found;
}
