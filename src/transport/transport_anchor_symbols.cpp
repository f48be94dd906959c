/*
 * Draws the two anchors on the input sketch and provides the geometry for picking them with the
 * mouse. Painting takes the scale of the hand-entered or the imported sketch, maps the centroid
 * and both anchor points to pixels, and turns a catalogue row into symbol sizes; the outline is
 * then built as plain strokes below each point. Once mapped, points and sizes are in pixels with y
 * growing downwards. The design state is only read.
 */
#include "transport/transport_anchor_symbols.h"

#include "base/number_format.h"
#include "geometry/angles.h"
#include "input/sketch_pens.h"
#include "model/design_state.h"
#include "transport/transport_anchor_catalogue.h"
#include "transport/transport_anchor_dimensions.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

SketchScales SketchScaleOf(const ScreenLayout& s, bool imported)
{
    if (imported)
        return {s.SketchTransform[0], s.SketchTransform[1]};
    return {s.SketchScale[0], s.SketchScale[1]};
}

// Element y grows upwards and screen y downwards, so the scaled y is subtracted from the origin:
// with an origin of 500 and a scale of 2, y = 100 lands at pixel 300.
Point2F TransportAnchorPixel(const ScreenLayout& s, bool imported, float x, float y)
{
    if (imported)
        return {x * s.SketchTransform[0] + s.SketchTransform[2], s.SketchTransform[3] - y * s.SketchTransform[1]};
    return {s.SketchOrigins[2] + x * s.SketchScale[0], s.SketchOrigins[3] - y * s.SketchScale[1]};
}

// Catalogue sizes are in millimetres and the scale is in pixels per centimetre, hence the factor
// 0.1: a 40 mm head at 2 px per cm becomes 8 px wide. Widths use the x scale, heights the y scale.
// Without a drawing row every size stays 0.
TransportSymbolSizes TransportAnchorSymbolSizes(const TransportAnchorTables& tables, const TransportAnchorSettings& a,
                                                const TransportAnchorResults& r, SketchScales k)
{
    TransportSymbolSizes z;
    const int variant = a.VariantCode;
    const TransportAnchorRow* row = SymbolRow(tables, variant, r.ClassIndex);
    if (row == nullptr)
        return z;
    // The length chosen for the anchor's own row, else the drawing row's first.
    float length = TransportLength(tables, variant, ClampTransportRow(tables, variant, r.ClassIndex), a.LengthIndex);
    if (length <= 0)
        length = row->NominalLength();
    z.Recess = row->RecessRadius * 0.1f * k.X;
    z.Head = row->HeadDiameter * 0.1f * k.X;
    z.Shaft = row->ShaftDiameter * 0.1f * k.X;
    z.SetIn = row->SetInDepth * 0.1f * k.Y;
    z.HeadHeight = row->HeadHeight * 0.1f * k.Y;
    z.Neck = row->NeckHeight * 0.1f * k.Y;
    z.Length = length * 0.1f * k.Y;
    // Variant 22 keeps taper and plate at 0, so in the outline its shaft runs straight to the
    // bottom.
    if (variant == 22) {
        z.Foot = z.Shaft;  // the bar is its own foot
    } else {
        z.Foot = row->FootDiameter * 0.1f * k.X;
        z.FootTaper = row->FootTaperHeight * 0.1f * k.Y;
        z.FootPlate = row->FootPlateThickness * 0.1f * k.Y;
    }
    return z;
}

std::vector<std::pair<Point2F, Point2F>> TransportSymbolOutline(const TransportSymbolSizes& z, Point2F p)
{
    std::vector<std::pair<Point2F, Point2F>> out;
    const auto line = [&](float x1, float y1, float x2, float y2) { out.push_back({{x1, y1}, {x2, y2}}); };
    const float ht = z.Head / 2, hs = z.Shaft / 2, hf = z.Foot / 2;
    const float headTop = p.y + z.SetIn;
    const float headBottom = headTop + z.HeadHeight;
    const float shaftTop = headBottom + z.Neck;
    // The shaft takes what the other parts leave of the length: 100 px less 5 for the head, 5 for
    // the neck, 10 for the taper and 5 for the plate gives 75. That makes the plate end exactly at
    // `bottom`. The length must exceed the sum of those parts, or the shaft strokes run back
    // upwards.
    const float shaftBottom = shaftTop + (z.Length - z.HeadHeight - z.Neck - z.FootTaper - z.FootPlate);
    const float plateTop = shaftBottom + z.FootTaper;
    const float bottom = p.y + z.SetIn + z.Length;
    // Head.
    line(p.x - ht, headTop, p.x + ht, headTop);
    line(p.x + ht, headTop, p.x + ht, headBottom);
    line(p.x + ht, headBottom, p.x - ht, headBottom);
    line(p.x - ht, headBottom, p.x - ht, headTop);
    // Neck and shaft.
    line(p.x - ht, headBottom, p.x - hs, shaftTop);
    line(p.x + ht, headBottom, p.x + hs, shaftTop);
    line(p.x - hs, shaftTop, p.x - hs, shaftBottom);
    line(p.x + hs, shaftTop, p.x + hs, shaftBottom);
    // Foot taper and plate.
    line(p.x - hs, shaftBottom, p.x - hf, plateTop);
    line(p.x + hs, shaftBottom, p.x + hf, plateTop);
    line(p.x - hf, plateTop, p.x + hf, plateTop);
    line(p.x + hf, plateTop, p.x + hf, bottom);
    line(p.x + hf, bottom, p.x - hf, bottom);
    line(p.x - hf, bottom, p.x - hf, plateTop);
    return out;
}

// The box reaches from the anchor's point down the screen by h. Testing the right anchor last,
// without an else, is what lets it win an overlap.
int HitTestTransportAnchors(Point2F c, Point2F left, Point2F right, float w, float h)
{
    const auto inside = [&](Point2F a) {
        return a.x - w / 2 <= c.x && c.x <= a.x + w / 2 && a.y <= c.y && c.y <= a.y + h;
    };
    int hit = 0;
    if (inside(left))
        hit = 1;
    if (inside(right))
        hit = 2;
    return hit;
}

namespace {

QPoint Px(float x, float y)
{
    return SketchPixel(x, y);
}

void Cross(SketchCanvas& c, Point2F p, float armX, float armY)
{
    c.Line(Px(p.x, p.y), Px(p.x - armX, p.y));
    c.Line(Px(p.x, p.y), Px(p.x + armX, p.y));
    c.Line(Px(p.x, p.y), Px(p.x, p.y - armY));
    c.Line(Px(p.x, p.y), Px(p.x, p.y + armY));
}

// The plan mark of an anchor seen from above: the recess, the head dotted
// inside it and a cross; the cranked anchor adds its foot, dotted, set off
// by the crank, and the shaft's edges leading to it.
void DrawTransportAnchorMark(SketchCanvas& c, const TransportAnchorRow& row, int variant, Point2F p, float sx,
                             int colour)
{
    // The recess is given as a radius and takes 0.1; the diameters below take 0.05, which halves
    // them and converts to centimetres in one step.
    const float recess = row.RecessRadius * 0.1f * sx;
    c.SetPen(colour, 1);
    c.Circle(QPointF(p.x, p.y), recess, -1);
    c.SetPen(colour, 1, Qt::DotLine);
    c.Circle(QPointF(p.x, p.y), row.HeadDiameter * 0.05f * sx, -1);
    c.SetPen(colour, 1, Qt::DashDotLine);
    Cross(c, p, 1.5f * recess, 1.5f * recess);
    if (variant != 11)
        return;
    const float crank = row.CrankOffset * 0.1f * sx;
    const float shaft = row.ShaftDiameter * 0.05f * sx;
    c.SetPen(colour, 1, Qt::DotLine);
    c.Circle(QPointF(p.x, p.y + crank), row.FootDiameter * 0.05f * sx, -1);
    c.Line(Px(p.x - shaft, p.y), Px(p.x - shaft, p.y + crank));
    c.Line(Px(p.x + shaft, p.y), Px(p.x + shaft, p.y + crank));
}

}  // namespace

void PaintTransportAnchors(QPainter& painter, const DesignState& state, const TransportAnchorTables& tables)
{
    const TransportAnchorSettings& a = state.Input.TransportAnchor;
    const TransportAnchorResults& r = state.Derived.TransportAnchor;
    const ScreenLayout& view = state.View;
    const bool imported = state.View.CadImportState[0] == 1;
    const SketchScales k = SketchScaleOf(view, imported);
    // A scale of zero would collapse the shapes onto a point or a line, and a negative one would
    // mirror them, so nothing is painted.
    if (k.X <= 0 || k.Y <= 0)
        return;
    const int colour = state.View.TransportAnchorPenColour;
    painter.setRenderHint(QPainter::Antialiasing, true);
    SketchCanvas c(painter);

    // Centre of gravity, and its dimensions.
    const Point2F g = TransportAnchorPixel(view, imported, r.Centroid[0], r.Centroid[1]);
    const SketchScales arm = CentroidCrossArms(state);
    c.SetPen(colour, 1, Qt::DashDotLine);
    Cross(c, g, arm.X, arm.Y);
    for (const SketchDimension& d : TransportAnchorDimensions(state))
        DrawSketchDimension(c, d, k, state.View, state.Input, colour);

    const Point2F left = TransportAnchorPixel(view, imported, a.LeftX, a.LeftY);
    const Point2F right = TransportAnchorPixel(view, imported, a.RightX, a.RightY);

    // The symbols.
    const TransportSymbolSizes z = TransportAnchorSymbolSizes(tables, a, r, k);
    // Both anchors are of the same type, so one set of sizes serves both sides.
    for (int side = 1; side <= 2; ++side) {
        const Point2F p = side == 1 ? left : right;
        c.SetPen(colour, 1, Qt::DashDotLine);
        c.Line(Px(p.x, p.y), Px(p.x, p.y + z.Length));
        c.SetPen(colour, 1);
        c.Line(Px(p.x - z.Recess, p.y), Px(p.x + z.Recess, p.y));
        // The recess: a half circle below the surface.
        for (int i = 0; i < 15; ++i) {
            // Fifteen chords of 12 degrees lead from 180 to 360 degrees, from the left rim to the
            // right. The sine is negative or zero there, so subtracting it moves the points down
            // the screen.
            const double a0 = (180 + 12 * i) * kPi / 180, a1 = (180 + 12 * (i + 1)) * kPi / 180;
            c.Line(Px(p.x + z.Recess * float(std::cos(a0)), p.y - z.Recess * float(std::sin(a0))),
                   Px(p.x + z.Recess * float(std::cos(a1)), p.y - z.Recess * float(std::sin(a1))));
        }
        for (const auto& [from, to] : TransportSymbolOutline(z, p))
            c.Line(Px(from.x, from.y), Px(to.x, to.y));
        if (a.RebarShown == 1 && a.RebarLinesOn == 1) {
            const float theta = float(a.RebarAngle * kPi / 180);
            // The bar is drawn 50 pixels long whatever the sketch scale: at 30 degrees dx is about
            // 43 and dy is 25. It starts at the head's edge facing away from its direction and
            // leads downwards, to the left for the left anchor and to the right for the right one.
            const float dx = std::cos(theta) * 50, dy = std::sin(theta) * 50;
            c.SetPen(colour, 2);
            if (side == 1)
                c.Line(Px(p.x + z.Head / 2, p.y + z.Recess), Px(p.x + z.Head / 2 - dx, p.y + z.Recess + dy));
            else
                c.Line(Px(p.x - z.Head / 2, p.y + z.Recess), Px(p.x - z.Head / 2 + dx, p.y + z.Recess + dy));
        }
    }

    // The centroid and the plan marks in the section view of a hand-entered
    // panel.
    if (!imported && view.SketchScale[2] > 0) {
        // The section view has its own origin and scale for the depth but takes x from the
        // elevation, so the cross and the marks line up with the symbols there.
        const float zc = view.SketchOrigins[5] + r.Centroid[2] * view.SketchScale[2];
        const float sectionArm = state.Input.TsThickness * view.SketchScale[2];
        c.SetPen(colour, 1, Qt::DashDotLine);
        Cross(c, {g.x, zc}, sectionArm, sectionArm);
        // Without a drawing row the centroid cross still appears, but the plan marks are left out.
        if (const TransportAnchorRow* row = SymbolRow(tables, a.VariantCode, r.ClassIndex)) {
            for (const float x : {left.x, right.x})
                DrawTransportAnchorMark(c, *row, a.VariantCode, {x, zc}, view.SketchScale[0], colour);
        }
    }
    c.Flush();
}
