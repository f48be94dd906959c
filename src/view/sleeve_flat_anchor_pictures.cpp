/*
 * Measures and paints one anchor marker, either a sleeve with its crossing bars or a flat strip
 * with bars and frames. SlotSize turns the call's marker, design results and tables into a picture
 * size; SlotSymbol is handed such a size and draws centred in it, so the size has to be worked out
 * first. Both branch on the marker's symbol in the same way and must stay in step. Flat sizes and
 * flat drawing both start from FlatAnchor, which keeps their values equal. Nothing is kept between
 * calls.
 */
#include "view/sleeve_flat_anchor_pictures.h"

#include "design/anchor_symbols.h"
#include "geometry/angles.h"
#include "model/design_state.h"
#include "model/design_tables.h"
#include "view/picture_lines.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps a design result usable as a table index: 0 or less reads entry 1, and 11 or more reads
// entry 10.
int SizeIndex(int index)
{
    return std::clamp(index, 1, 10);
}

struct FlatValues {
    float L = 0;   // anchor length
    float R = 0;   // bar length
    double a = 0;  // bar inclination
    int n = 0;     // bars
    int g = 1;     // anchors in the group
    // Number of nested frames round each strip; zero draws none.
    int steps = 0;
    float o = 0;  // half the pair spacing of a group of two
    float B = 0;  // zone half length
    float Q = 0;  // zone half width
    bool alongX = false;
};

// Gathers the flat anchor's values from the marker and, for the zone, from the tables. The state
// must be set because it is dereferenced unchecked, while the tables may be null and then leave
// the zone at zero.
FlatValues FlatAnchor(const AnchorPictureCall& call)
{
    const int slot = std::clamp(call.Marker.Slot, 1, 4);
    const DesignState& s = *call.State;
    const FlatAnchorSymbol& f = call.Marker.Flat;
    FlatValues v;
    v.L = f.Length;
    v.R = f.BarLength;
    v.a = f.Inclination;
    v.n = f.Bars;
    v.g = f.Group;
    v.steps = f.Frames;
    v.o = f.HalfPairSpacing;
    if (call.Tables != nullptr) {
        // The slot was clamped to 1..4, so slot - 1 stays within 0..3 here.
        const size_t k = size_t(SizeIndex(s.Results.FlatAnchorLengthIndex[size_t(slot - 1)]));
        v.B = call.Tables->BqWyLayoutTables.FlatAnchorEdgeDistanceAlong[k];
        v.Q = call.Tables->BqWyLayoutTables.FlatAnchorEdgeDistanceAcross[k];
    }
    v.alongX = call.Marker.Angle == 90;
    return v;
}

// Half the side of the square zone round a sleeve anchor, in unscaled units; SleeveSize doubles
// it. Zero without tables.
float SleeveZone(const AnchorPictureCall& call)
{
    if (call.Tables == nullptr)
        return 0;
    return call.Tables->BqWyLayoutTables
        .SleeveAnchorEdgeDistance[size_t(SizeIndex(call.State->Results.SleeveAnchorDiameterIndex))];
}

// Takes a scale back out of a picture length; a zero scale gives 0 instead of a division by zero.
float Ratio(float value, float scale)
{
    return scale != 0 ? value / scale : 0.0f;
}

// ---- Sleeve anchor ----------------------------------------------------------------

struct SleeveScales {
    float sx, sy;
};

// At exactly 45 degrees both axes take the smaller scale, so the bars run
// at 45 degrees on the screen however the view stretches.
SleeveScales SleeveScale(const AnchorPictureCall& call)
{
    const float sx = call.Transform.ScaleX;
    const float sy = call.Transform.ScaleY;
    // The comparison is exact, so an inclination even slightly off 45 degrees keeps both scales.
    // With scales 2 and 3 at 45 degrees, both axes use 2.
    if (call.Marker.Sleeve.Inclination == 45 * kPi / 180)
        return {std::min(sx, sy), std::min(sx, sy)};
    return {sx, sy};
}

// The size is the bar's projection on each axis: a bar of 60 at 45 degrees gives about 42.4 by
// 42.4 before scaling. With the auxiliary lines on, each axis is cut to the zone separately, so a
// half zone of 15 reduces both to 30.
AnchorPictureSize SleeveSize(const AnchorPictureCall& call)
{
    const DesignResults& r = call.State->Results;
    // No admissible size: no sleeve to draw, the stand-in marks its place.
    if (r.AnchorDesignFailed[0] == 1)
        return {};
    const SleeveScales sc = SleeveScale(call);
    const SleeveAnchorSymbol& sleeve = call.Marker.Sleeve;
    const double a0 = sleeve.Inclination;
    const float L0 = sleeve.BarLength;
    const float D = sleeve.Diameter;
    const float T = SleeveZone(call);
    const float alongX = float(std::cos(a0)) * L0;
    const float alongY = float(std::sin(a0)) * L0;
    AnchorPictureSize size;
    // Half the diameter is the lower limit, which keeps a level or upright bar from giving a
    // picture without height or width. The zone limit below comes later and overrides it.
    size.W = std::max(alongX * sc.sx, D / 2 * sc.sx);
    if (call.AuxiliaryLines && alongX > 2 * T)
        size.W = 2 * T * sc.sx;
    size.H = std::max(alongY * sc.sy, D / 2 * sc.sy);
    if (call.AuxiliaryLines && alongY > 2 * T)
        size.H = 2 * T * sc.sy;
    // The labels carry the full zone side in unscaled units, even where the bars are shorter and
    // the picture is smaller than the zone.
    size.FrameLabel1 = 2 * T;
    size.FrameLabel2 = 2 * T;
    return size;
}

void SleeveSymbol(QPainter& p, const AnchorPictureCall& call, const AnchorPictureSize& size)
{
    const SleeveAnchorSymbol& sleeve = call.Marker.Sleeve;
    const float sx = call.Transform.ScaleX;
    const float w = size.W;
    const float h = size.H;
    const float cx = w / 2;
    const float cy = h / 2;
    p.save();
    SetPicturePen(p, call.PenColour, call.PenWidth, call.Marker.Hidden);
    // The sleeve, round in the x scale, filled white over the bars' crossing.
    const float radius = sleeve.Diameter / 2 * sx;
    p.setBrush(Qt::white);
    // The radius uses the x scale in both directions, so the sleeve stays round where the two
    // scales differ.
    const QPointF topLeft = PicturePoint(p, cx - radius, cy - radius);
    const QPointF bottomRight = PicturePoint(p, cx + radius, cy + radius);
    p.drawEllipse(QRectF(topLeft, bottomRight));
    PaintAnchorNumber(p, call, QPointF(cx - 3, cy + radius + 3));
    SetPicturePenWidth(p, 1);
    const int bars = sleeve.Bars;
    // Two bars are the diagonals of the picture, so their slope comes from the size alone. Bar
    // counts other than 2 and 4 leave the sleeve without bars.
    if (bars == 2) {
        PictureLine(p, 0, 0, w, h);
        PictureLine(p, 0, h, w, 0);
    } else if (bars == 4) {
        // Two parallel pairs along the diagonals, 1.5 cm apart.
        const float e = 1.5f / 0.71f * sx;
        // Each line is shifted by e along an axis from its diagonal; at 45 degrees that is about
        // 1.5 measured square to the diagonal.
        PictureLine(p, 0, e, w - e, h);
        PictureLine(p, e, 0, w, h - e);
        PictureLine(p, 0, h - e, w - e, 0);
        PictureLine(p, e, h, w, e);
    }
    p.restore();
}

// ---- Flat anchor ------------------------------------------------------------------

AnchorPictureSize FlatSize(const AnchorPictureCall& call)
{
    const FlatValues v = FlatAnchor(call);
    const float sx = call.Transform.ScaleX;
    const float sy = call.Transform.ScaleY;
    // Length of the strip with the slant of the end bars added. For a length of 40, bars of 30 and
    // 45 degrees this is 30 + 38 = 68, one more than the 67 between the bar tips that FlatSymbol
    // draws.
    float along = float(std::tan(v.a)) * v.R + (v.L - 2);
    // The bars count only up to the zone width; the pair spacing is added in full.
    float across = 2 * v.o + std::min(v.R, 2 * v.Q);
    if (call.AuxiliaryLines) {
        along = 2 * v.B;
        across = 2 * v.o + 2 * v.Q;
    }
    AnchorPictureSize size;
    size.W = (v.alongX ? along : across) * sx;
    size.H = (v.alongX ? across : along) * sy;
    size.FrameLabel1 = Ratio(size.W, sx);
    size.FrameLabel2 = Ratio(size.H, sy);
    return size;
}

void FlatSymbol(QPainter& p, const AnchorPictureCall& call, const AnchorPictureSize& size)
{
    const FlatValues v = FlatAnchor(call);
    const float sx = call.Transform.ScaleX;
    const float sy = call.Transform.ScaleY;
    const float cx = size.W / 2;
    const float cy = size.H / 2;
    // Along the anchor and across it.
    const float sAlong = v.alongX ? sx : sy;
    // The two scales swap with the lie, so lengths along the anchor and across it are scaled
    // before line places them on x and y.
    const float sAcross = v.alongX ? sy : sx;
    const float half = v.L / 2 * sAlong;
    const float G = call.State->Input.AnchorStripWidth * sAcross;
    const float A1 = (v.L / 2 - 1.5f) * sAlong;
    // Half of the slant: the end bars cross the strip's axis at A1 and reach this much further out
    // at half their length. At 45 degrees with bars of 30 it is 15 before scaling.
    const float A2 = float(std::tan(v.a)) * v.R / 2 * sAlong;
    const float bar = v.R / 2 * sAcross;
    // In picture coordinates: u along the anchor, w across it.
    const auto line = [&](float u1, float w1, float u2, float w2) {
        if (v.alongX)
            PictureLine(p, cx + u1, cy + w1, cx + u2, cy + w2);
        else
            PictureLine(p, cx + w1, cy + u1, cx + w2, cy + u2);
    };
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= v.g; ++i) {
        // The first anchor goes to the negative side and the second to the positive one. A single
        // anchor sits in the middle only if the half spacing is 0.
        const float d = (i == 1 ? -v.o : v.o) * sAcross;
        SetPicturePen(p, call.PenColour, call.PenWidth, call.Marker.Hidden);
        line(-half, d, half, d);
        SetPicturePenWidth(p, 1);
        if (v.alongX) {
            PaintAnchorNumber(p, call, QPointF(cx + half + 4, cy - (call.Marker.Slot == 1 ? 8 : 7)));
        } else {
            PaintAnchorNumber(p, call, QPointF(cx - 3, cy + half + 3));
        }
        // The insulation-class frames round the strip, each 2 px further in.
        for (int j = 0; j < v.steps; ++j) {
            const float t = float(2 * j + 2);
            const float u1 = -half - 0.2f * G + t;
            const float u2 = half + 0.2f * G - t;
            // With G at 10 px the first frame runs 8 px either side of the anchor's axis and the
            // second 6 px.
            const float w1 = d - G + t;
            const float w2 = d + G - t;
            QPointF corners[5];
            const auto corner = [&](float u, float w) {
                return v.alongX ? PicturePoint(p, cx + u, cy + w) : PicturePoint(p, cx + w, cy + u);
            };
            // The corner order differs so that in both lies the outline starts at the smallest x
            // and y and runs along x first.
            if (v.alongX) {
                corners[0] = corner(u1, w1);
                corners[1] = corner(u2, w1);
                corners[2] = corner(u2, w2);
                corners[3] = corner(u1, w2);
            } else {
                corners[0] = corner(u1, w1);
                corners[1] = corner(u1, w2);
                corners[2] = corner(u2, w2);
                corners[3] = corner(u2, w1);
            }
            // drawPolyline does not join its last point to the first, so the start is repeated to
            // close the frame.
            corners[4] = corners[0];
            p.drawPolyline(corners, 5);
        }
        // The inclined end bars leave the strip 1.5 cm inside its ends.
        line(-A1, d, -A1 - A2, d - bar);
        line(-A1, d, -A1 - A2, d + bar);
        line(A1, d, A1 + A2, d - bar);
        line(A1, d, A1 + A2, d + bar);
        // The positions are measured from the middle of the strip and unscaled; each bar spans the
        // full bar length across it.
        for (const float at : FlatAnchorStraightBars(v.L, v.n)) {
            const float u = at * sAlong;
            line(u, d - bar, u, d + bar);
        }
    }
    p.restore();
}

// ---- The member ------------------------------------------------------------------

AnchorPictureSize SlotSize(const AnchorPictureCall& call)
{
    // Whatever is not a sleeve is measured as a flat anchor, and SlotSymbol must make the same
    // choice.
    if (call.Marker.Symbol == AnchorSymbolKind::Sleeve)
        return SleeveSize(call);
    return FlatSize(call);
}

void SlotSymbol(QPainter& p, const AnchorPictureCall& call, const AnchorPictureSize& size)
{
    if (call.Marker.Symbol == AnchorSymbolKind::Sleeve)
        SleeveSymbol(p, call, size);
    else
        FlatSymbol(p, call, size);
}

}  // namespace

AnchorPictureMember SleeveFlatAnchorMember()
{
    return {&SlotSize, &SlotSymbol};
}
