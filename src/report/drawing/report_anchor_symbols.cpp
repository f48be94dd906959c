// The anchor symbols of the report's panel drawing, drawn stroke by stroke
// as page objects at the drawing's scale: the sleeve anchor with its bars,
// the flat anchor with its end bars, straight bars and insulation-class
// frames, the pin anchor's two pins, the sandwich anchor's body. Each
// returns the area it covers, which its number stands beside.

#include "design/anchor_symbols.h"
#include "model/design_state.h"
#include "report/drawing/report_drawing.h"
#include "report/drawing/report_drawing_layers.h"
#include "report/engine/page_model.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kBodyPenWidth = 2;
// Each insulation-class frame lies this far inside the one before it.
constexpr double kFrameStep = 1.5;
// The sleeve's four bars: two pairs, each bar this far (cm) off the
// diagonal along both axes.
constexpr double kSleeveBarOffset = 2 / 1.42;
// The end bars leave the flat anchor 1 cm inside its ends; the straight
// bars run from 2 cm inside one end to 2 cm inside the other.
constexpr double kEndBarInset = 1;
constexpr double kStraightBarInset = 2;
// The pins: the second one is the first turned over, shifted by half the
// width across and by 0.3 of the half length along them.
constexpr double kPinEnd = 1.15;
constexpr double kPinShiftedEnd = 0.85;
// The rounded corners of a sandwich anchor's body, report units.
constexpr double kSandwichCorner = 5;

// The area of a line, of no width when it runs along an axis.
QRectF LineArea(QPointF a, QPointF b)
{
    return QRectF(a, b).normalized();
}

// A frame as four lines (an insulation-class step): centred on `c`, of
// half-width `hx` and half-height `hy`; bottom, top, left, right, or
// bottom, right, top, left when `turned`. Returns its area.
QRectF StepFrame(ReportDrawing& d, QPointF c, double hx, double hy, bool turned)
{
    const QColor black(Qt::black);
    const QPointF tl = c + QPointF(-hx, -hy), tr = c + QPointF(hx, -hy);
    const QPointF bl = c + QPointF(-hx, hy), br = c + QPointF(hx, hy);
    if (turned) {
        d.Line(bl, br, black);
        d.Line(tr, br, black);
        d.Line(tl, tr, black);
        d.Line(tl, bl, black);
    } else {
        d.Line(bl, br, black);
        d.Line(tl, tr, black);
        d.Line(tl, bl, black);
        d.Line(tr, br, black);
    }
    return QRectF(tl, br).normalized();
}

}  // namespace

QRectF DrawReportSleeveAnchor(ReportDrawing& d, const SleeveAnchorSymbol& sleeve, QPointF c, const QColor& body)
{
    const double s = d.Transform.DrawScaleX;
    const double radius = sleeve.Diameter / 2 * s;
    ReportObject& circle = d.Ellipse(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), body, QColor());
    circle.Pen.Width = kBodyPenWidth;
    QRectF area = circle.Bounds;

    const double half = sleeve.BarLength / 2 * s;
    const double alpha = sleeve.Inclination;
    const double cx = half * std::cos(alpha);
    const double cy = half * std::sin(alpha);
    const QPointF rise1 = c + QPointF(-cx, cy), rise2 = c + QPointF(cx, -cy);
    const QPointF fall1 = c + QPointF(cx, cy), fall2 = c + QPointF(-cx, -cy);
    const QColor black(Qt::black);
    const auto bar = [&](QPointF a, QPointF b, QPointF shift) {
        d.Line(a + shift, b + shift, black);
        area |= LineArea(a + shift, b + shift);
    };
    switch (sleeve.Bars) {
    case 2:
        bar(rise1, rise2, {});
        bar(fall1, fall2, {});
        break;
    case 4: {
        const double e = kSleeveBarOffset * s;
        bar(rise1, rise2, {-e, -e});
        bar(rise1, rise2, {e, e});
        bar(fall1, fall2, {e, -e});
        bar(fall1, fall2, {-e, e});
        break;
    }
    default: break;
    }
    return area;
}

QRectF DrawReportFlatAnchor(ReportDrawing& d, const AnchorMarker& anchor, QPointF c, const QColor& body,
                            bool groupFrames, bool ownFrames)
{
    const DesignState& state = d.State();
    const FlatAnchorSymbol& f = anchor.Flat;
    const bool alongX = anchor.Angle == 90;
    const double s = d.Transform.DrawScaleX;
    const double hl = f.Length / 2 * s;
    const double g = (f.Length / 2 - kEndBarInset) * s;
    const double a = f.BarLength / 2 * std::tan(f.Inclination) * s;
    const double b = f.BarLength / 2 * s;
    const double strip = state.Input.AnchorStripWidth * s;
    const QColor black(Qt::black);

    // From along and across the plate (design axes: along runs up a
    // vertical plate and to the right of a horizontal one) to the page.
    const auto at = [&](QPointF centre, double along, double across) {
        return alongX ? centre + QPointF(along, -across) : centre + QPointF(across, -along);
    };
    const auto frames = [&](QPointF centre) {
        QRectF area;
        for (int k = 1; k <= f.Frames; ++k) {
            const double inset = kFrameStep * k;
            const double acrossHalf = strip - inset;
            const double alongHalf = hl + strip / 4 - inset;
            area |= StepFrame(d, centre, alongX ? alongHalf : acrossHalf, alongX ? acrossHalf : alongHalf, false);
        }
        return area;
    };

    QRectF area;
    QPointF last = c;
    for (int i = 1; i <= f.Group; ++i) {
        const double shift = f.Group == 2 ? (i == 1 ? -f.HalfPairSpacing : f.HalfPairSpacing) * s : 0.0;
        const QPointF m = at(c, 0, shift);
        last = m;
        ReportObject& plate = d.Line(at(m, -hl, 0), at(m, hl, 0), body);
        plate.Pen.Width = kBodyPenWidth;
        area |= LineArea(at(m, -hl, 0), at(m, hl, 0));
        if (ownFrames)
            area |= frames(m);
        // The end bars: a V opening outwards at each end.
        for (const double end : {-1.0, 1.0})
            for (const double side : {-1.0, 1.0}) {
                const QPointF from = at(m, end * g, 0);
                const QPointF to = at(m, end * (g + a), side * b);
                d.Line(from, to, black);
                area |= LineArea(from, to);
            }
        // The straight bars across the plate, the first 2 cm inside its
        // lower (left) end.
        const int straight = f.Bars - 2;
        if (straight > 0) {
            const double first = (f.Length / 2 - kStraightBarInset) * s;
            const double spacing = f.Bars > 3 ? (f.Length - 2 * kStraightBarInset) / (f.Bars - 3) * s : 0.0;
            for (int j = 1; j <= straight; ++j) {
                const double along = -first + (j - 1) * spacing;
                d.Line(at(m, along, -b), at(m, along, b), black);
                area |= LineArea(at(m, along, -b), at(m, along, b));
            }
        }
    }
    // A slot whose frames mark the point as a whole draws them once,
    // round the last anchor of the group.
    if (groupFrames)
        area |= frames(last);
    return area;
}

QRectF DrawReportPinAnchor(ReportDrawing& d, const AnchorMarker& anchor, QPointF c, const QColor& pins, double widthCm)
{
    const DesignState& state = d.State();
    const PinAnchorSymbol& p = anchor.Pin;
    const double s = d.Transform.DrawScaleX;
    const double w = widthCm * s;
    const double t = p.HalfProjectedLength * s;
    const double strip = state.Input.AnchorStripWidth * s;
    // Upright: the pins run along page y; turned, the same figure mirrored
    // about the diagonal.
    const bool turned = anchor.Angle == 90;
    const auto at = [&](double across, double along) {
        return turned ? c + QPointF(along, across) : c + QPointF(across, along);
    };
    QRectF area;
    const auto line = [&](QPointF a, QPointF b) {
        d.Line(a, b, pins);
        area |= LineArea(a, b);
    };
    // The first pin, closed at its top (left) end.
    line(at(-0.25 * w, -kPinEnd * t), at(-0.25 * w, -kPinEnd * t + 2 * t));
    line(at(-0.25 * w, -kPinEnd * t), at(0.75 * w, -kPinEnd * t));
    line(at(0.75 * w, -kPinEnd * t), at(0.75 * w, -kPinEnd * t + 2 * t));
    // The second, closed at the other end; turned, its legs come in the
    // other order.
    const double firstLeg = turned ? -0.75 * w : 0.25 * w;
    const double secondLeg = turned ? 0.25 * w : -0.75 * w;
    line(at(firstLeg, -kPinShiftedEnd * t), at(firstLeg, -kPinShiftedEnd * t + 2 * t));
    line(at(-0.75 * w, kPinEnd * t), at(0.25 * w, kPinEnd * t));
    line(at(secondLeg, -kPinShiftedEnd * t), at(secondLeg, -kPinShiftedEnd * t + 2 * t));
    for (int k = 1; k <= p.Frames; ++k) {
        const double inset = kFrameStep * k;
        const double acrossHalf = strip - inset;
        const double alongHalf = t + 0.25 * strip - inset;
        area |= StepFrame(d, c, turned ? alongHalf : acrossHalf, turned ? acrossHalf : alongHalf, turned);
    }
    return area;
}

QRectF DrawReportSandwichAnchor(ReportDrawing& d, const SandwichAnchorSymbol& anchor, QPointF c, bool alongX,
                                const QColor& body)
{
    const int kind = anchor.Kind;
    const double s = d.Transform.DrawScaleX;
    const double hw = anchor.Body.Width * 0.5 * s;
    const double hl = anchor.Body.Length * 0.5 * s;
    const double b = anchor.Body.BarLength * 0.5 * s;
    const double e = kind == 2 ? 0.33 * hw : 0.0;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Boxes and lines given as if the body ran along page y; turned, x
    // and y change places.
    const auto box = [&](double x, double y, double w, double h) {
        return alongX ? QRectF(c.x() + y, c.y() + x, h, w) : QRectF(c.x() + x, c.y() + y, w, h);
    };
    const auto point = [&](double x, double y) { return alongX ? c + QPointF(y, x) : c + QPointF(x, y); };
    const auto rounded = [&](const QRectF& r, const QColor& fill) {
        const double corner = std::min({kSandwichCorner, r.width() / 2, r.height() / 2});
        d.Rectangle(r, body, fill, corner);
        return r;
    };

    QRectF area;
    if (kind == 2)
        area |= rounded(box(-2 * hw, -hw, 4 * hw, 2 * hw), QColor());
    area |= rounded(box(-hw, -hl, 2 * hw, 2 * hl), white);
    if (kind != 2) {
        // A stroke on one edge, short of both ends, and a square at the
        // centre.
        const double sign = alongX ? -1 : 1;
        d.Line(point(sign * hw, -hl + hw + 3), point(sign * hw, hl - hw - 3), body);
        rounded(box(-hw, -hw, 2 * hw, 2 * hw), QColor());
    }
    // The S bars: one on the axis, or two 0.33 hw either side of it (the
    // first left of an upright body, below a turned one).
    const double first = alongX ? e : -e;
    for (const double across : {first, -first}) {
        d.Line(point(across, -b), point(across, b), black);
        area |= LineArea(point(across, -b), point(across, b));
        if (kind != 2)
            break;
    }
    for (int j = 1; j <= anchor.Frames; ++j) {
        const double g = 2 * hw + 1 + kFrameStep * j;
        const QRectF square(c.x() - g, c.y() - g, 2 * g, 2 * g);
        d.Rectangle(square, black, QColor());
        area |= square;
    }
    return area;
}
