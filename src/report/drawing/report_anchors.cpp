#include "report/drawing/report_drawing.h"

#include "base/colour_value.h"
#include "design/anchor_symbols.h"
#include "drawing/number_places.h"
#include "model/design_state.h"
#include "model/design_tables.h"
#include "report/drawing/report_drawing_layers.h"
#include "report/engine/page_model.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// The anchors on the report's panel drawing: the symbols of the anchors
// the page's drawing plan holds, drawn stroke by stroke at the drawing's
// scale, and their bearing-point numbers, written last, clear of every
// symbol, chain and of the centre-of-gravity cross.

namespace {

constexpr int kBlack = 0x000000;
constexpr int kRed = 0x0000FF;  // 0xBBGGRR
// The room a number keeps from any stroke, report units.
constexpr double kStrokeRoom = 1;
// The width of the pins standing in for a KRT torsion anchor, cm.
constexpr float kKrtTorsionPinWidth = 8;

// An anchor of the page's plan with its pen: the anchor colour, black in a
// black-and-white drawing; pins standing in for a KRT torsion anchor red
// in both colour modes.
struct ReportAnchor : AnchorMarker {
    int Pen = kBlack;
};

std::vector<ReportAnchor> ShownAnchors(const ReportDrawing& drawing)
{
    const DesignState& s = drawing.State();
    std::vector<ReportAnchor> shown;
    for (const AnchorMarker& a : drawing.Plan().DrawnAnchors) {
        ReportAnchor r{a};
        r.Pen = a.Colour == AnchorColourRole::StandInPins ? kRed : drawing.Colour ? s.View.AnchorColour : kBlack;
        shown.push_back(r);
    }
    return shown;
}

// Whether a KRT slot's picture holds two anchors of the chosen type.
bool KrtDouble(const DesignState& s, int picture)
{
    const int type = s.Results.KrtType;
    return type >= 1 && type <= kKrtTypeCount && s.Results.KrtCountInImage[size_t(picture)][size_t(type)] == 2;
}

// The place an anchor's symbol gives its number (the memo's top left
// corner for a text `tw` wide and `th` high) and the side it stands on.
// KRT left of a slot 1 or 2 anchor and above the others (beside the pair
// of a double point); BQ-WY beside the plate's end or below the sleeve;
// DLX right of upright pins and below turned ones.
struct NumberPlace {
    std::optional<QPointF> Corner;  // none: the number goes beside the symbol
    NumberSide Side = NumberSide::Below;
};

NumberPlace OwnNumberPlace(const ReportDrawing& drawing, const ReportAnchor& a, double tw, double th)
{
    const DesignState& s = drawing.State();
    const PositionInput& in = s.Input;
    const ReportDrawTransform& t = drawing.Transform;
    const double scale = t.DrawScaleX;
    const QPointF c = t.Facing(a.XY[0], a.XY[1]);
    const auto centredOn = [&](QPointF at) { return QPointF(at.x() - tw / 2, at.y() - th / 2); };

    switch (in.AnchorSystem) {
    case AnchorSystemCode::Krt: {
        const float n = drawing.Plan().Sandwich.Width;
        const NumberPlace leftOf{centredOn(t.Facing(a.XY[0] - 2 * n, a.XY[1])), NumberSide::Left};
        const NumberPlace above{QPointF(c.x() - tw / 2, t.Facing(a.XY[0], a.XY[1] + 2 * n).y() + 1.3 * th),
                                NumberSide::Above};
        // Between the two anchors of a double point there is no room for
        // it: it stands beside the pair, on the side of a single anchor's.
        const NumberPlace besideLeft{std::nullopt, NumberSide::Left};
        const NumberPlace besideAbove{std::nullopt, NumberSide::Above};
        switch (a.Slot) {
        case 1:
        case 2: return KrtDouble(s, a.Slot + 1) ? besideLeft : leftOf;
        case 3: return in.TurnPanel == 1 && KrtDouble(s, 4) ? besideAbove : above;
        case 4: return KrtDouble(s, 6) ? besideAbove : above;
        default: return a.Angle == 90 ? above : leftOf;
        }
    }
    case AnchorSystemCode::Dlx: {
        const double w = in.DlxSymbolWidth * scale;
        if (a.Angle == 90)
            return {QPointF(c.x() - tw / 2, c.y() + w), NumberSide::Below};
        return {QPointF(c.x() + w, c.y() - th / 2), NumberSide::Right};
    }
    case AnchorSystemCode::BqWy: break;
    }

    if (a.Symbol == AnchorSymbolKind::Sleeve)
        return {QPointF(c.x() - tw / 2 - 1, c.y() + a.Sleeve.Diameter / 2 * scale), NumberSide::Below};
    // The plate's half length, the reach of its frames and the gap of a
    // number to the right of it.
    const FlatAnchorSymbol& f = a.Flat;
    double strip = 0;
    double gap = 2;
    const double frames = in.AnchorStripWidth * scale / 4;
    switch (a.Slot) {
    case 1: strip = f.Frames > 0 ? frames : 0; break;
    case 2: strip = f.Frames > 0 && in.TorsionAnchorMode == 1 ? frames : 0; break;
    case 3:
    case 5: gap = 4; break;
    default: break;
    }
    const double e = f.Length / 2 * scale + strip;
    if (a.Angle == 90)
        return {QPointF(c.x() + e + gap, c.y() - th / 2), NumberSide::Right};
    return {QPointF(c.x() - tw / 2 - 1, c.y() + e), NumberSide::Below};
}

// The symbol of one anchor; the area it covers.
QRectF DrawSymbol(ReportDrawing& drawing, const ReportAnchor& a)
{
    const DesignState& s = drawing.State();
    const PositionInput& in = s.Input;
    const ReportDrawTransform& t = drawing.Transform;
    const QColor colour = ColourFromValue(a.Pen);
    const QPointF c = t.Facing(a.XY[0], a.XY[1]);

    switch (a.Symbol) {
    case AnchorSymbolKind::Sleeve: return DrawReportSleeveAnchor(drawing, a.Sleeve, c, colour);
    case AnchorSymbolKind::Pins:
        return DrawReportPinAnchor(drawing, a, c, colour,
                                   a.Colour == AnchorColourRole::StandInPins ? kKrtTorsionPinWidth : in.DlxSymbolWidth);
    case AnchorSymbolKind::Flat: {
        // Slots 2 and 3 mark the point once (and not while pins take the
        // torsion), slots 1 and 4 each anchor; the added anchor never.
        const bool once = (a.Slot == 2 || a.Slot == 3) && in.TorsionAnchorMode != 2;
        const bool each = a.Slot == 1 || a.Slot == 4;
        return DrawReportFlatAnchor(drawing, a, c, colour, once, each);
    }
    case AnchorSymbolKind::Sandwich: {
        const SandwichAnchorSymbol& k = a.Sandwich;
        const bool alongX = a.Angle == 90;
        const double d = k.HalfSpacing * t.DrawScaleX;
        // A double point: the first anchor left of the point, or below it
        // in slots 1 and 2 and above it in slots 3 and 4 (page y runs
        // down), the second on the other side.
        const QPointF step = alongX ? QPointF(0, a.Slot <= 2 ? d : -d) : QPointF(-d, 0);
        QRectF area = DrawReportSandwichAnchor(drawing, k, c + step, alongX, colour);
        if (k.PairDrawn)
            area |= DrawReportSandwichAnchor(drawing, k, c - step, alongX, colour);
        return area;
    }
    }
    return {};
}

// The box a memo's text takes inside its bounds.
QRectF TextBox(const ReportObject& memo)
{
    return memo.Bounds.adjusted(kMemoGapX, kMemoGapY, -kMemoGapX, -kMemoGapY);
}

// Whether `box` (a number's text) touches what an object draws: a line or
// a frame's edge passing through it, a filled or round shape or a text
// lying over it.
bool Touches(const ReportObject& o, const QRectF& box)
{
    // A stroke keeps a unit's room from the number.
    const QRectF near = box.adjusted(-kStrokeRoom, -kStrokeRoom, kStrokeRoom, kStrokeRoom);
    switch (o.Kind) {
    case ReportObjectKind::Line:
        return LineCrossesBox(
            QLineF(o.Bounds.topLeft(), o.Bounds.topLeft() + QPointF(o.Bounds.width(), o.Bounds.height())), near);
    case ReportObjectKind::Rectangle: {
        const QRectF r = o.Bounds.normalized();
        if (o.Fill.isValid())
            return r.intersects(near);
        return LineCrossesBox({r.topLeft(), r.topRight()}, near) ||
               LineCrossesBox({r.topRight(), r.bottomRight()}, near) ||
               LineCrossesBox({r.bottomRight(), r.bottomLeft()}, near) ||
               LineCrossesBox({r.bottomLeft(), r.topLeft()}, near);
    }
    case ReportObjectKind::Ellipse:
    case ReportObjectKind::Picture: return o.Bounds.normalized().intersects(near);
    case ReportObjectKind::Memo: return TextBox(o).intersects(box);
    case ReportObjectKind::Polyline:
        for (size_t i = 1; i < o.Points.size(); ++i)
            if (LineCrossesBox({o.Bounds.topLeft() + o.Points[i - 1], o.Bounds.topLeft() + o.Points[i]}, near))
                return true;
        return false;
    }
    return false;
}

}  // namespace

void DrawReportAnchors(ReportDrawing& drawing)
{
    const ReportDrawTransform& t = drawing.Transform;
    const float scale = t.DrawScaleX;
    if (!(scale > 0) || !std::isfinite(scale))
        return;  // a panel without extent has no anchors to place
    const size_t first = drawing.ObjectCount();
    for (const ReportAnchor& a : ShownAnchors(drawing)) {
        const QRectF area = DrawSymbol(drawing, a);
        if (a.Number <= 0)
            continue;
        ReportAnchorNumber n;
        n.Text = QString::number(a.Number);
        n.Colour = ColourFromValue(a.Pen);
        const QSizeF size = drawing.TextSize(n.Text, kReportChainFontSize);
        const NumberPlace own = OwnNumberPlace(drawing, a, size.width(), size.height());
        if (own.Corner)
            n.Own = QRectF(*own.Corner + QPointF(kMemoGapX, kMemoGapY), size);
        n.Side = own.Side;
        n.Size = size;
        n.Symbol = area.isEmpty() ? QRectF(t.Facing(a.XY[0], a.XY[1]), QSizeF(0, 0)) : area;
        drawing.AnchorNumbers.push_back(n);
    }
    drawing.KeepNumbersOff(first);
}

void DrawReportAnchorNumbers(ReportDrawing& drawing)
{
    const std::vector<ReportObject>& objects = drawing.Page().Objects;
    const auto blockedBy = [&](const QRectF& box, bool softToo) {
        for (const ReportDrawing::ObjectRange& range : drawing.NumberObstacles()) {
            if (!range.Hard && !softToo)
                continue;
            for (size_t i = range.From; i < range.To && i < objects.size(); ++i)
                if (Touches(objects[i], box))
                    return true;
        }
        return false;
    };
    // The gap between a number beside its symbol and the symbol, report units.
    constexpr double kGap = 2;
    for (const ReportAnchorNumber& n : drawing.AnchorNumbers) {
        const std::vector<QRectF> places = NumberPlaces(n.Own, n.Symbol, n.Side, n.Size, kGap);
        // Clear of everything drawn where it can be; else clear of the
        // symbols, the chains, the cross and the other numbers (over an
        // outline or a pin's mark); else at the symbol's own place.
        QRectF box = FirstFreePlace(places, [&](const QRectF& b) { return blockedBy(b, true); });
        if (box.isEmpty())
            box = FirstFreePlace(places, [&](const QRectF& b) { return blockedBy(b, false); });
        if (box.isEmpty())
            box = n.Own.isEmpty() ? places.front() : n.Own;
        const size_t at = drawing.ObjectCount();
        drawing.Text(box.topLeft() - QPointF(kMemoGapX, kMemoGapY), n.Text, kReportChainFontSize, n.Colour);
        // The next number keeps clear of this one.
        drawing.KeepNumbersOff(at);
    }
    drawing.AnchorNumbers.clear();
}
