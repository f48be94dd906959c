#include "report/drawing/report_drawing.h"

#include "base/colour_value.h"
#include "base/truncate.h"
#include "design/anchor_symbols.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/engine/page_model.h"
#include "report/engine/report_picture.h"
#include "report/engine/text_measure.h"
#include "view/anchor_picture.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// The anchors on the report's panel drawing are the result view's anchor
// pictures, drawn as vectors at the drawing's scale: one symbol per anchor,
// whichever window or page shows it. The layer decides which anchors the
// page shows and writes their bearing-point numbers beside them.

namespace {

constexpr int kBlack = 0x000000;
constexpr int kRed = 0x0000FF;  // 0xBBGGRR
constexpr int kAnchorPenWidth = 2;
// The arms of the centre-of-gravity cross, report units.
constexpr double kCentroidArm = 10;
// The width of the pins standing in for a KRT torsion anchor, cm.
constexpr float kKrtTorsionPinWidth = 8;

struct ReportAnchor {
    int Slot = 0;    // 1..4, 5 the anchor added by hand
    int Number = 0;  // the bearing point written beside it; 0: none
    std::array<float, 2> XY{};
    int Colour = kBlack;
    bool AlongX = false;  // lies along page x (a DLX symbol: turned)
};

// The anchors' colour, black in a black-and-white drawing.
int AnchorColour(const DesignState& s, bool colour)
{
    return colour ? s.View.AnchorColour : kBlack;
}

bool SlotAlongX(const DesignState& s, int slot)
{
    if (slot == 5)
        return s.Input.AddedAnchorAngle == 90;
    const bool rotated = s.Input.SlotRotated[size_t(slot)] == 1;
    return slot <= 2 ? rotated : !rotated;
}

bool Hidden(const PositionInput& in, int slot)
{
    return in.SlotHidden[size_t(slot)] == 1;
}

// Which anchors the page shows, in drawing order.
std::vector<ReportAnchor> ShownAnchors(const DesignState& s, bool inColour)
{
    const PositionInput& in = s.Input;
    const DesignResults& r = s.Results;
    const int colour = AnchorColour(s, inColour);
    const bool pinTorsion = in.TorsionAnchorMode == 2;
    const bool wywy = in.AnchorArrangement == ArrangementCode::WyWy;
    std::vector<ReportAnchor> shown;
    const auto add = [&](int slot, int number, std::array<float, 2> xy, int pen) {
        shown.push_back({slot, number, xy, pen, SlotAlongX(s, slot)});
    };
    const bool addedAngleDrawn = in.AddedAnchorAngle == 0 || in.AddedAnchorAngle == 90;

    switch (in.AnchorSystem) {
    case AnchorSystemCode::BqWy:
        if (!Hidden(in, 1))
            add(1, 1, wywy ? r.FlatAnchor1XY : r.SleeveAnchorXY, colour);
        // Pins standing in for the torsion anchor are shown even where the
        // slot is switched off; they carry no number.
        if (pinTorsion && in.AnchorArrangement == ArrangementCode::Bq)
            add(2, 0, r.FlatAnchorXY, colour);
        else if (!Hidden(in, 2))
            add(2, 2, r.FlatAnchorXY, colour);
        if (wywy && !Hidden(in, 3))
            add(3, pinTorsion ? 0 : 3, r.FlatAnchor2XY, colour);
        if (wywy && in.FourthAnchorActive == 1 && !Hidden(in, 4))
            add(4, 4, r.FlatAnchor3XY, colour);
        if (in.AddedAnchorActive == 1 && in.AddedAnchorKind == 0 && addedAngleDrawn)
            add(5, AddedAnchorNumber(in), in.AddedAnchorXY, colour);
        break;
    case AnchorSystemCode::Krt:
        // Every anchor of the layout, switched off or not; pins standing in
        // for the torsion anchor are red in both colour modes.
        add(1, 1, r.FlatAnchor1XY, colour);
        add(2, 2, r.FlatAnchorXY, colour);
        add(3, 3, r.FlatAnchor2XY, pinTorsion ? kRed : colour);
        if (in.FourthAnchorActive == 1)
            add(4, 4, r.FlatAnchor3XY, colour);
        if (in.AddedAnchorActive == 1 && addedAngleDrawn)
            add(5, AddedAnchorNumber(in), in.AddedAnchorXY, colour);
        break;
    case AnchorSystemCode::Dlx:
        add(1, 1, r.FlatAnchor1XY, colour);
        add(2, 2, r.FlatAnchorXY, colour);
        add(3, 3, r.FlatAnchor2XY, colour);
        if (in.FourthAnchorActive == 1)
            add(4, 4, r.FlatAnchor3XY, colour);
        break;
    }
    return shown;
}

// The picture of one anchor, painted when the page is drawn. It keeps its
// own copy of the position, as the page outlives the build.
std::shared_ptr<const ReportPicture> AnchorPicture(const std::shared_ptr<const DesignState>& state,
                                                   const DesignTables* tables, const AnchorPictureCall& call,
                                                   const AnchorPictureSize& size, bool empty, const QString& what)
{
    const QSize pixels = size.Pixels();
    const auto paint = [state, tables, call, size, empty](QPainter& p) {
        AnchorPictureCall c = call;
        c.State = state.get();
        c.Tables = tables;
        ReportFont font;
        font.PointSize = kReportChainFontSize;
        c.Font = ReportQFont(font, p.device());
        const AnchorPictureMember member = empty ? AnchorMarkerMember() : AnchorPictureMemberFor(*state, c.Marker.Slot);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::white);
        member.Symbol(p, c, size);
        p.restore();
    };
    return std::make_shared<VectorPicture>(QSizeF(pixels), paint, what);
}

// The position the pictures are painted from: the pin symbol's width is
// the page's (the view keeps it in its own pixels), and a slot-2 plate
// shows no insulation-class frames while pins take the torsion.
std::shared_ptr<const DesignState> PagePosition(const DesignState& s, float scale)
{
    auto copy = std::make_shared<DesignState>(s);
    const float width = s.Input.AnchorSystem == AnchorSystemCode::Krt ? kKrtTorsionPinWidth : s.Input.DlxSymbolWidth;
    copy->View.DlxSymbolPixels = TruncateToInt(double(width) * scale);
    if (s.Input.AnchorSystem == AnchorSystemCode::BqWy && s.Input.TorsionAnchorMode == 2)
        copy->Results.SlotSpacingStep[0] = 0;  // the steps of the WY anchor (slot 2)
    // The page draws the step squares of the KRT anchors itself (below):
    // the picture's own, a few pixels inside the symbol, would hide at the
    // page's scale.
    if (s.Input.AnchorSystem == AnchorSystemCode::Krt)
        copy->Results.KrtDistanceClass = {};
    return copy;
}

// The step squares of a KRT anchor, the marks the page's note on the
// insulation points at: black, square about each symbol of the slot, the
// first 1 unit outside twice the body width and each further one 1.5 units
// further out. Returns the area they take.
QRectF DrawKrtStepSquares(ReportDrawing& drawing, const ReportAnchor& a, float bodyWidth)
{
    const DesignState& s = drawing.State();
    if (s.Input.AnchorSystem != AnchorSystemCode::Krt || a.Slot < 1 || a.Slot > 4)
        return {};
    if (a.Slot == 3 && s.Input.TorsionAnchorMode == 2)
        return {};  // pins stand in for the torsion anchor: their own frames
    const SandwichAnchorSymbol k = DescribeSandwichAnchor(s, a.Slot);
    if (k.Frames <= 0 || !(bodyWidth > 0))
        return {};
    const ReportDrawTransform& t = drawing.Transform;
    const double scale = t.DrawScaleX;
    const double hw = bodyWidth * 0.5 * scale;
    std::vector<QPointF> centres;
    const double d = k.HalfSpacing * scale;
    const QPointF c = t.Facing(a.XY[0], a.XY[1]);
    centres.push_back(k.AlongX ? c - QPointF(0, d) : c - QPointF(d, 0));
    if (k.PairDrawn)
        centres.push_back(k.AlongX ? c + QPointF(0, d) : c + QPointF(d, 0));
    const QColor black(Qt::black);
    QRectF area;
    for (const QPointF& m : centres) {
        for (int j = 1; j <= k.Frames; ++j) {
            const double g = 2 * hw + 1 + 1.5 * j;
            const QPointF tl = m + QPointF(-g, -g), tr = m + QPointF(g, -g);
            const QPointF br = m + QPointF(g, g), bl = m + QPointF(-g, g);
            drawing.Line(bl, br, black);
            drawing.Line(tl, tr, black);
            drawing.Line(tl, bl, black);
            drawing.Line(tr, br, black);
            area |= QRectF(tl, br);
        }
    }
    return area;
}

// Whether a KRT slot's picture holds two anchors of the chosen type.
bool KrtDouble(const DesignState& s, int picture)
{
    const int type = s.Results.KrtType;
    return type >= 1 && type <= kKrtTypeCount && s.Results.KrtCountInImage[size_t(picture)][size_t(type)] == 2;
}

// The body width N of the chosen KRT type, cm.
float KrtWidth(const DesignState& s, const DesignTables& tables)
{
    const int type = s.Results.KrtType;
    return type >= 1 && type <= kKrtTypeCount ? tables.KrtTypeDimensions.N[size_t(type)] : s.Results.KrtSelected.N;
}

// The top left corner of an anchor's number of width `tw` and height `th`.
// Each system writes it where its symbol leaves room: KRT left of a slot
// 1 or 2 anchor (between the two of a double one) and above the others;
// BQ-WY beside the plate's end or below the sleeve; DLX right of upright
// pins and below turned ones.
QPointF NumberCorner(const ReportDrawing& drawing, const ReportAnchor& a, double tw, double th)
{
    const DesignState& s = drawing.State();
    const PositionInput& in = s.Input;
    const DesignResults& r = s.Results;
    const ReportDrawTransform& t = drawing.Transform;
    const double scale = t.DrawScaleX;
    const QPointF c = t.Facing(a.XY[0], a.XY[1]);
    const auto centredOn = [&](QPointF at) { return QPointF(at.x() - tw / 2, at.y() - th / 2); };

    switch (in.AnchorSystem) {
    case AnchorSystemCode::Krt: {
        const float n = KrtWidth(s, drawing.Context().Tables);
        const QPointF leftOf = t.Facing(a.XY[0] - 2 * n, a.XY[1]);
        const QPointF above(c.x() - tw / 2, t.Facing(a.XY[0], a.XY[1] + 2 * n).y() + 1.3 * th);
        switch (a.Slot) {
        case 1:
        case 2: return KrtDouble(s, a.Slot + 1) ? centredOn(c) : centredOn(leftOf);
        case 3: return in.TurnPanel == 1 && KrtDouble(s, 4) ? centredOn(c) : above;
        case 4: return KrtDouble(s, 6) ? centredOn(c) : above;
        default: return in.AddedAnchorAngle == 90 ? above : centredOn(leftOf);
        }
    }
    case AnchorSystemCode::Dlx: {
        const double w = in.DlxSymbolWidth * scale;
        return a.AlongX ? QPointF(c.x() - tw / 2, c.y() + w) : QPointF(c.x() + w, c.y() - th / 2);
    }
    case AnchorSystemCode::BqWy: break;
    }

    if (a.Slot == 1 && in.AnchorArrangement != ArrangementCode::WyWy)
        return {c.x() - tw / 2 - 1, c.y() + r.SleeveAnchorDiameter / 2 * scale};  // below the sleeve
    // The plate's half length, the reach of its frames and the gap of a
    // number to the right of it.
    float length = 0;
    double strip = 0;
    double gap = 2;
    const double frames = in.AnchorStripWidth * scale / 4;
    switch (a.Slot) {
    case 1:
        length = r.FlatAnchor1Length;
        strip = r.SlotSpacingStep[1] > 0 ? frames : 0;
        break;
    case 2:
        length = r.FlatAnchorLength;
        strip = r.SlotSpacingStep[0] > 0 && in.TorsionAnchorMode == 1 ? frames : 0;
        break;
    case 3:
        length = r.FlatAnchor2Length;
        gap = 4;
        break;
    case 4: length = r.FlatAnchor3Length; break;
    default:
        length = in.AddedAnchorLength;
        gap = 4;
        break;
    }
    const double e = length / 2 * scale + strip;
    return a.AlongX ? QPointF(c.x() + e + gap, c.y() - th / 2) : QPointF(c.x() - tw / 2 - 1, c.y() + e);
}

// Where a picture puts ink, in page units: its bounds shrunk to what it
// paints (a picture reserves room beyond its lines).
QRectF InkBounds(const ReportObject& picture)
{
    const QSize size = picture.Bounds.size().toSize();
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        picture.Picture->Paint(p, QRectF(QPointF(0, 0), picture.Bounds.size()));
    }
    int left = size.width(), top = size.height(), right = -1, bottom = -1;
    for (int y = 0; y < size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    return QRectF(picture.Bounds.left() + left, picture.Bounds.top() + top, right - left + 1, bottom - top + 1);
}

// A number's box moved clear of `obstacle` (its anchor's picture, the
// centre-of-gravity cross), on the side of the anchor it stands on, with
// one unit to spare. A number centred on its anchor (between the two of a
// double anchor) stays where it is.
QRectF ClearOf(QRectF box, const QRectF& obstacle, QPointF anchor)
{
    const QPointF d = box.center() - anchor;
    if (!box.intersects(obstacle) || (std::fabs(d.x()) < 0.5 && std::fabs(d.y()) < 0.5))
        return box;
    if (std::fabs(d.x()) >= std::fabs(d.y()))
        box.moveLeft(d.x() >= 0 ? obstacle.right() + 1 : obstacle.left() - box.width() - 1);
    else
        box.moveTop(d.y() >= 0 ? obstacle.bottom() + 1 : obstacle.top() - box.height() - 1);
    return box;
}

}  // namespace

void DrawReportAnchors(ReportDrawing& drawing)
{
    const DesignState& s = drawing.State();
    const ReportDrawTransform& t = drawing.Transform;
    const float scale = t.DrawScaleX;
    if (!(scale > 0) || !std::isfinite(scale))
        return;  // a panel without extent has no anchors to place
    const std::shared_ptr<const DesignState> copy = PagePosition(s, scale);
    const DesignTables* tables = &drawing.Context().Tables;

    for (const ReportAnchor& a : ShownAnchors(s, drawing.Colour)) {
        AnchorPictureCall call;
        call.State = copy.get();
        call.Tables = tables;
        call.Transform.ScaleX = scale;
        call.Transform.ScaleY = scale;
        call.Marker.Slot = a.Slot;
        call.Marker.Picture = a.Slot == 4 ? 6 : a.Slot + 1;
        call.Marker.XY = a.XY;
        call.Marker.Number = 0;  // the page writes the number itself
        call.PenColour = a.Colour;
        call.PenWidth = kAnchorPenWidth;
        const AnchorPictureMember member = AnchorPictureMemberFor(*copy, a.Slot);
        bool empty = false;
        const AnchorPictureSize size = SizeAnchorPicture(member, call, &empty);

        const QPointF centre = t.Facing(a.XY[0], a.XY[1]);
        ReportObject picture;
        picture.Kind = ReportObjectKind::Picture;
        const QSize pixels = size.Pixels();
        picture.Bounds = QRectF(centre.x() - size.W / 2, centre.y() - size.H / 2, pixels.width(), pixels.height());
        picture.Picture =
            AnchorPicture(copy, tables, call, size, empty, QStringLiteral("anchor of slot %1").arg(a.Slot));
        drawing.Report().AddObject(drawing.Page(), picture);
        const QRectF squares = DrawKrtStepSquares(drawing, a, KrtWidth(s, *tables));

        if (a.Number <= 0)
            continue;
        const QString text = QString::number(a.Number);
        const QSizeF textSize = drawing.TextSize(text, kReportChainFontSize);
        // Beside the symbol as drawn (legs, frames) and off the centre of
        // gravity's cross, never across either.
        QRectF box(NumberCorner(drawing, a, textSize.width(), textSize.height()), textSize);
        if (!empty)
            box = ClearOf(box, InkBounds(picture), centre);
        if (!squares.isEmpty())
            box = ClearOf(box, squares, centre);
        const auto& g = s.Results.FacingLayerCentroid;
        const QPointF cross = t.Facing(g[0], g[1]);
        box =
            ClearOf(box, QRectF(cross.x() - kCentroidArm, cross.y() - kCentroidArm, 2 * kCentroidArm, 2 * kCentroidArm),
                    centre);
        drawing.Text(box.topLeft(), text, kReportChainFontSize, ColourFromValue(a.Colour));
    }
}
