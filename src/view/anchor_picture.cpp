#include "view/anchor_picture.h"

#include "base/colour_value.h"
#include "base/number_format.h"
#include "base/truncate.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "view/added_anchor_picture.h"
#include "view/pin_anchor_pictures.h"
#include "view/sandwich_anchor_pictures.h"
#include "view/sleeve_flat_anchor_pictures.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kBlack = 0x000000;
// Larger than any screen: a size beyond it is a broken value, not a picture.
constexpr float kLargestPicture = 20000;

AnchorPictureMember Sandwich(int slot)
{
    return SandwichAnchorMember(slot);
}

AnchorPictureMember PinAnchor(int slot)
{
    return PinAnchorMember(slot);
}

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
    PanelText(painter, Pixel(at), QString::number(call.Marker.Number), call.Font, call.PenColour);
}

void PaintAnchorResultPair(QPainter& painter, const AnchorPictureCall& call, QPointF at)
{
    if (!call.ResultText || call.State == nullptr)
        return;
    const DesignState& s = *call.State;
    const auto& forces = s.Results.AnchorPointForce;
    const int n = call.Marker.Number;
    if (n < 0 || size_t(n) >= forces[0].size())
        return;
    const float pressure = forces[0][size_t(n)];
    const float suction = forces[1][size_t(n)];
    const QString text = PanelNumber(s.Input, suction) + QStringLiteral("/") + PanelNumber(s.Input, pressure);
    PanelText(painter, Pixel(at), text, call.Font, call.PenColour);
}

AnchorPictureMember AnchorMarkerMember()
{
    return {&MarkerSize, &MarkerSymbol};
}

AnchorPictureMember AnchorPictureMemberFor(const DesignState& s, int slot)
{
    if (slot == 5)
        return AddedAnchorMember();
    if (slot < 1 || slot > 4)
        return AnchorMarkerMember();
    const PositionInput& in = s.Input;
    const bool pinTorsion = in.TorsionAnchorMode == 2;
    switch (in.AnchorSystem) {
    case AnchorSystemCode::BqWy:
        // A pin anchor may stand in for the torsion anchor.
        if (slot == 2 && pinTorsion && in.AnchorArrangement == ArrangementCode::Bq)
            return PinAnchor(2);
        if (slot == 3 && pinTorsion)
            return PinAnchor(3);
        return SleeveFlatAnchorMember(slot);
    case AnchorSystemCode::Krt:
        if (slot == 3 && pinTorsion)
            return PinAnchor(3);
        return Sandwich(slot);
    case AnchorSystemCode::Dlx: return PinAnchor(slot);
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
    return drawable ? size : MarkerSize(call);
}

QRect PlaceAnchorPicture(const AnchorPictureCall& call, const AnchorPictureSize& size)
{
    const PanelTransform& t = call.Transform;
    const QSize pixels = size.Pixels();
    if (call.State == nullptr)
        return {QPoint(0, 0), pixels};
    const ViewState& v = call.State->View;
    const float x = call.Marker.XY[0];
    const float y = call.Marker.XY[1];
    int left = TruncateToInt(float(v.DrawArea[0]) + t.FacingOriginX + x * t.ScaleX - size.W / 2);
    int top = TruncateToInt(float(v.DrawAreaInsets[0]) + t.FacingOriginY - y * t.ScaleY - size.H / 2);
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
    p.fillRect(QRect(QPoint(0, 0), size.Pixels()), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setBrush(Qt::white);
    // The added anchor has no auxiliary frame.
    if (call.AuxiliaryLines && call.Marker.Slot != 5) {
        PaintAnchorPictureFrame(p, call, size);
        if (drawn.AuxiliaryMarks != nullptr)
            drawn.AuxiliaryMarks(p, call, size);
    }
    drawn.Symbol(p, call, size);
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
    for (const AnchorMarker& m : ShownAnchorMarkers(s)) {
        bool empty = false;
        SizeAnchorPicture(AnchorPictureMemberFor(s, m.Slot), ResultViewPictureCall(s, tables, m), &empty);
        if (empty)
            found.push_back(m.Slot);
    }
    return found;
}
