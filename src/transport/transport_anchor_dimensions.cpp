/*
 * Works out the dimension lines for the anchors and their centroid, and paints one such line on
 * the sketch. TransportAnchorDimensions turns positions in cm into pixel ends and keeps the
 * measured value beside them, so the drawing step prints that value instead of measuring pixels.
 * Imported elements and hand-entered panels use different origins and sets of lines. Pixel y grows
 * downwards, which decides the signs throughout.
 */
#include "transport/transport_anchor_dimensions.h"

#include "base/number_format.h"
#include "input/sketch_pens.h"
#include "model/design_state.h"
#include "model/length_units.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

QPoint Px(float x, float y)
{
    return SketchPixel(x, y);
}

// The circle on a measured point, centred on its pixel as the lines are.
void Mark(SketchCanvas& c, float x, float y, int radius)
{
    const QPoint p = Px(x, y);
    c.Circle(QPointF(p.x() + 0.5, p.y() + 0.5), radius, kSketchBackground);
}

}  // namespace

SketchScales CentroidCrossArms(const DesignState& state)
{
    const bool imported = state.View.CadImportState[0] == 1;
    const SketchScales k = SketchScaleOf(state.View, imported);
    if (imported)
        return {20 * k.X, 20 * k.Y};
    // A panel of 600 cm gives arms of 30 cm, one of 150 cm the minimum of 10 cm. Both arms use the
    // x scale, so the cross stays even.
    const float arm = std::max(0.05f * state.Input.PanelLength, 10.0f) * k.X;
    return {arm, arm};
}

std::vector<SketchDimension> TransportAnchorDimensions(const DesignState& state)
{
    std::vector<SketchDimension> out;
    const TransportAnchorSettings& a = state.Input.TransportAnchor;
    if (a.DimsOn != 1)
        return out;
    const TransportAnchorResults& r = state.Derived.TransportAnchor;
    const ScreenLayout& v = state.View;
    const bool imported = state.View.CadImportState[0] == 1;
    const SketchScales k = SketchScaleOf(v, imported);
    const SketchScales arm = CentroidCrossArms(state);
    const float xc = r.Centroid[0], yc = r.Centroid[1];
    const Point2F g = TransportAnchorPixel(v, imported, xc, yc);
    const Point2F left = TransportAnchorPixel(v, imported, a.LeftX, a.LeftY);
    const Point2F right = TransportAnchorPixel(v, imported, a.RightX, a.RightY);
    // The 10 is in pixels and is added after scaling, so the gap to the cross is the same at every
    // zoom.
    const float below = g.y + arm.Y + 10, above = g.y - arm.Y - 10;
    const auto horizontal = [&](float from, float to, float at, float value) {
        out.push_back({false, from, to, at, value, k.X});
    };
    if (imported) {
        const Point2F origin = TransportAnchorPixel(v, true, 0, 0);
        horizontal(origin.x, g.x, below, xc);
        // The lower end goes first because the vertical drawing extends the line downwards from
        // From and upwards from To.
        out.push_back({true, origin.y, g.y, g.x - arm.X - 10, yc, k.Y});
        horizontal(left.x, g.x, above, xc - a.LeftX);
        horizontal(g.x, right.x, above, a.RightX - xc);
        return out;
    }
    const PositionInput& in = state.Input;
    const float bearingLength = state.Derived.SketchOutlineKeys[8];
    // The sketch origin lies at x = VsOffsetLeft, so the offset comes off the value. With offset
    // 10, length 600 and centroid 290 the two lines read 280 and 320, which together give the
    // length again.
    horizontal(v.SketchOrigins[0], g.x, below, xc - in.VsOffsetLeft);
    horizontal(g.x, v.SketchOrigins[0] + bearingLength * k.X, below, bearingLength - (xc - in.VsOffsetLeft));
    out.push_back({true, v.SketchOrigins[1], g.y, g.x - arm.X - 10, yc - in.VsOffsetBottomLeft, k.Y});
    // The depth of the centroid in the section view, measured from the
    // section's outer face downwards.
    if (v.SketchScale[2] > 0) {
        const float zc = r.Centroid[2];
        out.push_back({true, v.SketchOrigins[5] + zc * v.SketchScale[2], v.SketchOrigins[5], g.x + arm.X + 10, zc,
                       v.SketchScale[2]});
    }
    // The corner is placed from the origin in SketchOrigins[2], not from the one used for the
    // lines below the cross.
    const float corner = state.Derived.VsCorners.X[0];
    horizontal(v.SketchOrigins[2] + corner * k.X, left.x, above, a.LeftX - corner);
    horizontal(left.x, g.x, above, xc - a.LeftX);
    horizontal(g.x, right.x, above, a.RightX - xc);
    return out;
}

void DrawSketchDimension(SketchCanvas& c, const SketchDimension& d, SketchScales k, const ViewState& view,
                         const UnitSettings& units, int colour)
{
    const float overrun = float(view.DimTickLength) * d.Scale;
    const int radius = view.MarkerRadius;
    const QString text = FormatFixed(ToDisplay(units, d.Value), units.DisplayPrecision + 1, units.DisplayDigits);
    const QFont font = SketchFont(14, false);
    // Measured with the font that draws the text, since the centring below depends on this width.
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    c.SetPen(colour, 1);
    if (!d.Vertical) {
        // Ticks stand across the line, so they take the other axis's scale. At 1.5 pixels per cm,
        // f is 15 and the tick reaches 15 px up and 7 px down, the half being cut to a whole
        // number.
        const int f = int(k.Y * 10);
        const float y = d.At;
        for (const float x : {d.From, d.To})
            c.Line(Px(x, y - float(f)), Px(x, y + float(f / 2)));
        c.Line(Px(d.From - overrun, y), Px(d.To + overrun, y));
        // The circles come after the lines so that they lie on top of the crossings.
        Mark(c, d.From, y, radius);
        Mark(c, d.To, y, radius);
        // The middle comes from value and scale: From 100, value 200, scale 0.5 and a text 40 px
        // wide start the text at 130, centred on 150.
        c.Text(Px(d.From + d.Value * 0.5f * d.Scale - float(width) / 2, y - 5 - float(height)), text, font, colour);
        return;
    }
    const int g = int(k.X * 10);
    const float x = d.At;
    for (const float y : {d.From, d.To})
        c.Line(Px(x - float(g / 2), y), Px(x + float(g), y));
    c.Line(Px(x, d.From + overrun), Px(x, d.To - overrun));
    Mark(c, x, d.From, radius);
    Mark(c, x, d.To, radius);
    // The text reads upwards: turned a quarter to the left about its
    // first letter's bottom-left corner.
    c.Flush();
    QPainter& painter = c.Painter();
    // Saving and restoring keeps the shift and turn from affecting whatever is drawn next.
    painter.save();
    // Half the width is added here because the turned text runs towards smaller y: From 300, value
    // 200, scale 0.5 and width 40 start it at 270 and end it at 230, centred on 250.
    const QPoint origin = Px(x - float(height) - 5, d.From - d.Scale * d.Value * 0.5f + float(width) / 2);
    // The shift must precede the turn; the other way round, the offset itself would be rotated and
    // the text would land elsewhere.
    painter.translate(origin);
    painter.rotate(-90);
    c.Text({0, 0}, text, font, colour);
    painter.restore();
}
