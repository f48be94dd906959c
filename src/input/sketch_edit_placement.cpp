/*
 * Computes where the input controls of the panel sketch stand, with one function each for the
 * front view, the section, the bottom detail and the joint check boxes. Nothing is moved here: the
 * functions return controls with rectangle and visibility, hidden ones included. Panel sizes
 * become pixels through the sketch scales and origins, which must therefore be current. Many edits
 * are centred on their dimension line where they fit and stand beyond it where the line is too
 * short.
 */
#include "input/sketch_edit_placement.h"

#include "base/truncate.h"
#include "input/geometry_edits.h"
#include "input/imported_sketch.h"
#include "input/sketch_pens.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using F = SketchField;

// The pixel sizes of the geometry edits and their whole-number halves.
struct EditSizes {
    int W = 0;   // wide edit
    int Wn = 0;  // narrow edit
    int Hh = 0;  // height
    int halfW = 0;
    int halfWn = 0;
    int halfHh = 0;
    // The shift that centres a narrow edit on a wide one: widths of 60 and 40 give 10.
    int halfWidthDiff = 0;  // (W - Wn) / 2

    // Members are initialised in the order they are declared, so the three sizes must stay
    // declared ahead of the halves computed from them.
    explicit EditSizes(const ScreenLayout& screen)
        : W(screen.SketchEditWidth), Wn(screen.SketchEditWidthNarrow), Hh(screen.SketchEditHeight), halfW(W / 2),
          halfWn(Wn / 2), halfHh(Hh / 2), halfWidthDiff((W - Wn) / 2)
    {}
};

// The float inputs are widened once, so that a position such as
// O1 - K[3] / 2 * sy - Hh / 2 is computed in one precision and then
// truncated.
double D(float v)
{
    return static_cast<double>(v);
}

// The width follows from the field, so a caller that centres an edit must subtract the matching
// half, halfWn for a narrow field and halfW for a wide one.
PlacedSketchControl Edit(SketchField field, const EditSizes& e, double left, double top, bool visible)
{
    const int width = IsNarrowGeometryEdit(field) ? e.Wn : e.W;
    return {{SketchControlKind::Edit, FieldNumber(field)},
            QRect(TruncateToInt(left), TruncateToInt(top), width, e.Hh),
            visible};
}

PlacedSketchControl Control(SketchControlKind kind, int number, QSize size, double left, double top, bool visible)
{
    return {{kind, number}, QRect(QPoint(TruncateToInt(left), TruncateToInt(top)), size), visible};
}

// A dimension line of length v along x is too short for an edit of the
// given width, so the edit stands beyond its end.
bool TooShortAlongX(int width, double v, double sx)
{
    // The 5 comes off in panel units, before scaling. For a width of 40 at 0.2 pixels per unit, a
    // length of 200 leaves 39 and is too short, while 205 leaves 40 and just fits. The absolute
    // value treats negative offsets alike.
    return width > (std::fabs(v) - 5.0) * sx;
}

// The ridge positions are tested signed: a ridge left of the panel start
// counts as short.
bool TooShortSigned(int width, double v, double sx)
{
    return width > (v - 5.0) * sx;
}

bool TooShortAlongY(int height, double v, double sy)
{
    // An exact fit counts as too short here, unlike along x: a height of 20 at scale 0.5 needs
    // more than 45.
    return height >= (std::fabs(v) - 5.0) * sy;
}

bool TooShortInSection(int height, double v, double s2)
{
    return height >= (std::fabs(v) - 4.0) * s2;
}

// Right end of the panel's x extent in the load-bearing frame.
double RightEnd(const PanelInput& in)
{
    // A negative offset does not pull the end in: length 500 gives 510 with an offset of 10 and
    // 500 with -10.
    return D(in.PanelLength) + std::max(D(in.VsOffsetRight), 0.0);
}

bool On(const ScreenLayout& screen, int index)
{
    return screen.DimensionEditVisible[size_t(index)] == 1;
}

// Differs from On for values other than 0 and 1, which show the control here and hide it there.
bool NotOff(const ScreenLayout& screen, int index)
{
    return screen.DimensionEditVisible[size_t(index)] != 0;
}

void AddOpeningEdits(std::vector<PlacedSketchControl>& out, const OpeningInput& in, const ScreenLayout& screen,
                     const EditSizes& e)
{
    const double sx = D(screen.SketchScale[0]);
    const double sy = D(screen.SketchScale[1]);
    const double o2 = D(screen.SketchOrigins[2]);
    const double o3 = D(screen.SketchOrigins[3]);
    const int W = e.W, Hh = e.Hh;

    // Each slot yields its controls whether the opening exists or not, so the list has a fixed
    // length and unneeded edits are returned as hidden.
    for (int k = 1; k <= kMaxOpeningsPerKind; ++k) {
        const RectOpening& o = in.RectOpenings[size_t(k)];
        const auto& marks = screen.RectOpeningMarks[size_t(k)];
        const double cx = D(o.X) * sx + o2;
        const double cy = o3 - D(o.Y) * sy;
        // Centred on the opening's length, which starts at X: X = 100, length 80, scale 0.5,
        // origin 50 and a half width of 20 give 100.
        const double sizeLeft = (D(o.X) + D(o.Length) / 2.0) * sx + o2 - e.halfWn;
        const bool any = in.RectOpeningCount >= 1;
        const int n = kFirstRectOpeningEdit + 4 * (k - 1);
        // Marks: x, y, height, length.
        out.push_back(Edit(FieldOfNumber(n), e, cx - W - 5, cy + Hh + 10, any && marks[1] == 1.0f));
        // The first two edits take the marks crosswise: field n follows marks[1] and n + 1 follows
        // marks[0].
        out.push_back(Edit(FieldOfNumber(n + 1), e, cx - W - 5, cy + 5, any && marks[0] == 1.0f));
        out.push_back(Edit(FieldOfNumber(n + 2), e, sizeLeft, cy - Hh - 5, any && marks[2] == 1.0f));
        out.push_back(Edit(FieldOfNumber(n + 3), e, sizeLeft, cy - 2 * Hh - 10, any && marks[3] == 1.0f));
    }
    for (int k = 1; k <= kMaxOpeningsPerKind; ++k) {
        const RoundOpening& o = in.RoundOpenings[size_t(k)];
        const auto& marks = screen.RoundOpeningMarks[size_t(k)];
        const double cx = D(o.X) * sx + o2;
        const double cy = o3 - D(o.Y) * sy;
        const bool any = in.RoundOpeningCount >= 1;
        const int n = kFirstRoundOpeningEdit + 3 * (k - 1);
        // Marks: x, y, diameter.
        out.push_back(Edit(FieldOfNumber(n), e, cx - W - 1, cy + 3, any && marks[1] == 1.0f));
        out.push_back(Edit(FieldOfNumber(n + 1), e, cx - W - 1, cy - Hh - 3, any && marks[0] == 1.0f));
        out.push_back(Edit(FieldOfNumber(n + 2), e, cx + 1, cy - e.halfHh, any && marks[2] == 1.0f));
    }
    for (int k = 1; k <= kMaxOpeningsPerKind; ++k) {
        const PolygonOpening& o = in.PolyOpenings[size_t(k)];
        const auto& marks = screen.PolyOpeningMarks[size_t(k)];
        const double cx = D(o.X) * sx + o2;
        const double cy = o3 - D(o.Y) * sy;
        const bool any = in.PolyOpeningCount >= 1;
        const int n = kFirstPolyOpeningEdit + 2 * (k - 1);
        // Marks: x, y of the reference point.
        out.push_back(Edit(FieldOfNumber(n), e, cx - W - 3, cy + 3, any && marks[1] == 1.0f));
        out.push_back(Edit(FieldOfNumber(n + 1), e, cx - W - 3, cy - Hh - 3, any && marks[0] == 1.0f));
    }
}

}  // namespace

std::vector<PlacedSketchControl> PlaceFrontViewEdits(const PositionInput& in, const SketchGeometry& sketch,
                                                     const ScreenLayout& screen, const SketchControlSizes& sizes)
{
    const EditSizes e(screen);
    const int W = e.W, Wn = e.Wn, Hh = e.Hh;
    const double sx = D(screen.SketchScale[0]);
    const double sy = D(screen.SketchScale[1]);
    const auto& o = screen.SketchOrigins;
    const double o0 = D(o[0]), o1 = D(o[1]), o2 = D(o[2]);
    const auto& K = sketch.SketchOutlineKeys;
    // In the positions below, K[3] and K[7] act as the heights at the left and right side, K[5] as
    // the height of the ridge and K[8] as the length.
    const double k3 = D(K[3]), k5 = D(K[5]), k7 = D(K[7]), k8 = D(K[8]);
    const double top = D(sketch.TsOutlineKeys[0]);
    const auto& area = screen.DrawArea;
    const double R = RightEnd(in);
    const double length = D(in.PanelLength);

    std::vector<PlacedSketchControl> out;
    out.reserve(15 + 4 * kMaxOpeningsPerKind + 3 * kMaxOpeningsPerKind + 2 * kMaxOpeningsPerKind);

    // Screen y grows downwards, so heights are subtracted: origin 400, height 300, scale 0.5 and a
    // half edit height of 10 give 315.
    out.push_back(Edit(F::HeightLeft, e, area[0] + 5, o1 - k3 / 2 * sy - e.halfHh, On(screen, 0)));
    out.push_back(Edit(F::HeightRight, e, R * sx + o0 + 10, o1 - k7 / 2 * sy - e.halfHh, On(screen, 1)));
    out.push_back(Edit(F::PanelLength, e, k8 / 2 * sx + o0 - e.halfW, area[4] - Hh - 5, On(screen, 2)));

    // Ridge of the load-bearing layer: height above position, at a third
    // of the ridge position or right of the ridge line.
    {
        const double x = D(in.RidgeX);
        const bool ridge = in.RidgeInTs == 1.0f;
        const bool shortLine = TooShortSigned(W, x, sx);
        // On a short line both edits move right of the ridge, and the narrow one is shifted so
        // that it stays centred on the wide one.
        const double left7 = shortLine ? o0 + x * sx + 5 + e.halfWidthDiff : x / 3 * sx + o0 - e.halfWn;
        const double left8 = shortLine ? o0 + x * sx + 5 : x / 3 * sx + o0 - e.halfW;
        // This edit ends 13 pixels below the K[5] level and the next one starts at 18, which
        // leaves 5 between them.
        out.push_back(Edit(F::RidgeHeight, e, left7, o1 - k5 * sy + 15 - Hh - 2, ridge && NotOff(screen, 6)));
        out.push_back(Edit(F::RidgeX, e, left8, o1 - k5 * sy + 18, ridge && NotOff(screen, 7)));
    }
    // Ridge of the facing layer, above the whole panel.
    {
        const double x = D(in.VsRidgeX);
        const bool ridge = in.RidgeInVs == 1.0f;
        const bool shortLine = TooShortSigned(W, x, sx);
        const double beyond = o2 + x * sx + 5 + e.halfWidthDiff;
        const double left9 = shortLine ? beyond : x / 2 * sx + o2 - e.halfWn;
        const double left10 = shortLine ? beyond : x / 2 * sx + o2 - e.halfW;
        out.push_back(Edit(F::VsRidgeHeight, e, left9, o1 - top * sy - 2 * Hh - 10, ridge && NotOff(screen, 8)));
        out.push_back(Edit(F::VsRidgeX, e, left10, o1 - top * sy - Hh - 5, ridge && NotOff(screen, 9)));
    }
    // Top offsets: beside the offset, or above it when it is short.
    {
        // The offset starts at the height key. With origin 400, key 300, scale 0.5 and an edit
        // height of 20, an offset of 10 is too short and gives a top of 220, so the edit ends 5
        // pixels above the offset's end; an offset of 100 fits and gives 215.
        const auto topOffset = [&](double key, double v) {
            return TooShortAlongY(Hh, v, sy) ? o1 - (key + v) * sy - Hh - 5 : o1 - (key + v / 2) * sy - e.halfHh;
        };
        out.push_back(Edit(F::VsOffsetTopLeft, e, area[0] + 10, topOffset(k3, D(in.VsOffsetTopLeft)), On(screen, 10)));
        out.push_back(
            Edit(F::VsOffsetTopRight, e, R * sx + o0 + 15, topOffset(k7, D(in.VsOffsetTopRight)), On(screen, 11)));
    }
    // Only a negative offset moves the facing edge inwards; a positive one gives 0.
    const auto setBack = [](double v) { return v < 0 ? -v : 0.0; };
    // Side offset left.
    {
        const double v = D(in.VsOffsetLeft);
        // A short offset puts the edit 5 pixels inside whichever edge lies further in: with o0 =
        // 100 and scale 0.5, an offset of -4 gives 107 and one of 6 gives 105.
        const double left = TooShortAlongX(Wn, v, sx) ? o0 + setBack(v) * sx + 5 : o0 - v / 2 * sx - e.halfWn;
        out.push_back(Edit(F::VsOffsetLeft, e, left, o1 - k3 / 2 * sy - e.halfHh, On(screen, 12)));
    }
    const auto bottomOffset = [&](double v) {
        return TooShortAlongY(Hh, v, sy) ? v * sy + o1 + 5 : o1 + v / 2 * sy - e.halfHh;
    };
    out.push_back(Edit(F::VsOffsetBottomLeft, e, area[0] + 7, bottomOffset(D(in.VsOffsetBottomLeft)), On(screen, 13)));
    // Side offset right; on a narrow panel it moves below Edit13 so that
    // the two do not overlap.
    {
        const double v = D(in.VsOffsetRight);
        // True when the panel is at most two narrow edits plus 10 pixels wide, which is 90 pixels
        // for Wn = 40.
        const bool narrowPanel = Wn >= length * sx - Wn - 10;
        const double t = narrowPanel ? o1 - k3 / 2 * sy + 15 : o1 - k7 / 2 * sy - e.halfHh;
        // Mirrors the left side: a short offset puts the edit inside the panel, ending 3 pixels
        // before the edge that lies further in.
        const double left = TooShortAlongX(Wn, v, sx) ? o0 + (length - setBack(v)) * sx - Wn - 3
                                                      : (v / 2 + length) * sx + o0 - e.halfWn;
        out.push_back(Edit(F::VsOffsetRight, e, left, t, On(screen, 14)));
    }
    out.push_back(
        Edit(F::VsOffsetBottomRight, e, R * sx + o0 + 15, bottomOffset(D(in.VsOffsetBottomRight)), On(screen, 15)));

    // The additional load's point, in the facing frame.
    {
        const bool load = in.ExtraLoad[0] != 0.0f;
        const double px = D(in.ExtraLoad[1]) * sx + o2;
        const double py = D(o[3]) - D(in.ExtraLoad[2]) * sy;
        // Both rectangles come from the point's pixel position and the edits' own sizes, so the
        // widths in e do not apply here.
        const auto [r69, r70] =
            LoadPointEditRects(SketchPixel(float(px), float(py)), sizes.LoadPointXEdit, sizes.LoadPointYEdit);
        out.push_back({{SketchControlKind::Edit, FieldNumber(F::LoadPointX)}, r69, load && On(screen, 26)});
        out.push_back({{SketchControlKind::Edit, FieldNumber(F::LoadPointY)}, r70, load && On(screen, 27)});
    }

    AddOpeningEdits(out, in, screen, e);
    return out;
}

std::vector<PlacedSketchControl> PlaceSectionEdits(const PositionInput& in, const SketchGeometry& sketch,
                                                   const ScreenLayout& screen, const SketchControlSizes& sizes)
{
    const EditSizes e(screen);
    const int W = e.W, Hh = e.Hh;
    const double sx = D(screen.SketchScale[0]);
    // Along the panel the section shares the front view's scale; s2 scales the thicknesses, which
    // are measured down from o5 and up from o4.
    const double s2 = D(screen.SketchScale[2]);
    const auto& o = screen.SketchOrigins;
    const double o0 = D(o[0]), o2 = D(o[2]), o4 = D(o[4]), o5 = D(o[5]);
    const auto& area = screen.DrawArea;
    const double R = RightEnd(in);
    const double vs = D(in.VsThickness), ins = D(in.InsulationThickness), ts = D(in.TsThickness);
    const double wall = ts + ins + vs;
    // Right of whichever layer starts further right.
    const double p = W + std::max(o2, o0);

    std::vector<PlacedSketchControl> out;
    out.reserve(11);
    out.push_back(
        Control(SketchControlKind::CheckBox, 3, sizes.CornerReturnLeftBox, area[0] + 10, area[4] + 3, On(screen, 28)));
    out.push_back(Control(SketchControlKind::CheckBox, 4, sizes.CornerReturnRightBox,
                          R * sx + o0 - sizes.CornerReturnRightBox.width() + 25, area[4] + 3, On(screen, 29)));
    // Its caption is drawn with the sketch frame.
    out.push_back(Control(SketchControlKind::Label, 12, sizes.JointLabel, area[5] + 10, area[4] + 5, false));

    out.push_back(Edit(F::VsThickness, e, p, vs / 2 * s2 + o5 - e.halfHh, On(screen, 3)));
    // Stands one edit width further right, because on thin layers the edits would overlap: layers
    // of 8 and 10 at scale 2 have their centres 18 pixels apart, less than an edit 20 high.
    out.push_back(Edit(F::InsulationThickness, e, W + p, (ins / 2 + vs) * s2 + o5 - e.halfHh, On(screen, 4)));
    out.push_back(Edit(F::TsThickness, e, p, o4 - ts / 2 * s2 - e.halfHh, On(screen, 5)));

    const auto returnWidthTop = [&](double v) {
        // A long return centres its edit on half the wall thickness, not on half its own width.
        return TooShortInSection(Hh, v, s2) ? v * s2 + o5 + 5 : o5 + wall / 2 * s2 - e.halfHh;
    };
    const bool leftReturn = in.CornerReturnLeft == 1;
    const bool rightReturn = in.CornerReturnRight == 1;
    out.push_back(Edit(F::CornerReturnLeftWidth, e, area[0] + 10, returnWidthTop(D(in.CornerReturnLeftWidth)),
                       leftReturn && NotOff(screen, 16)));
    out.push_back(Edit(F::CornerReturnLeftDepth, e, D(in.CornerReturnLeftDepth) * sx + o2 + 5, o4 + 5,
                       leftReturn && NotOff(screen, 17)));
    out.push_back(Edit(F::CornerReturnRightWidth, e, R * sx + o0 + 15, returnWidthTop(D(in.CornerReturnRightWidth)),
                       rightReturn && NotOff(screen, 18)));
    // The depth is measured back from the total length in the facing frame, mirroring the left
    // return.
    out.push_back(Edit(F::CornerReturnRightDepth, e,
                       (D(sketch.TotalLength) - D(in.CornerReturnRightDepth)) * sx + o2 - W + 3, o4 + 5,
                       rightReturn && NotOff(screen, 19)));
    return out;
}

std::vector<PlacedSketchControl> PlaceDetailEdits(const PositionInput& in, const ScreenLayout& screen,
                                                  const SketchControlSizes& sizes)
{
    const EditSizes e(screen);
    const int Wn = e.Wn, Hh = e.Hh;
    const double s3 = D(screen.SketchScale[3]);
    const double s4 = D(screen.SketchScale[4]);
    const auto& o = screen.SketchOrigins;
    const double o8 = D(o[8]), o9 = D(o[9]), o10 = D(o[10]), o12 = D(o[12]), o13 = D(o[13]);
    const double vs = D(in.VsThickness), ins = D(in.InsulationThickness);
    const double inner = (vs + ins) * s3 + o8 + 4;  // right of the insulation
    // The E and F edits apply to openings of any kind, whereas check box 5 asks for rectangular
    // ones.
    const bool anyOpening = in.RectOpeningCount != 0 || in.RoundOpeningCount != 0 || in.PolyOpeningCount != 0;

    std::vector<PlacedSketchControl> out;
    out.reserve(12);
    out.push_back(Control(SketchControlKind::CheckBox, 5, sizes.BottomDetailBox, o8, o13 - 20,
                          in.RectOpeningCount != 0 && On(screen, 30)));
    out.push_back(Edit(F::BottomDetailA, e, D(in.BottomDetailA) / 2 * s3 + o8 - e.halfWn, o10 - 45, On(screen, 20)));
    // Shown only while A is larger than the facing thickness: at a thickness of 8, an A of 10
    // shows B and an A of 8 does not. C and D follow the same rule.
    out.push_back(Edit(F::BottomDetailB, e, inner, D(in.BottomDetailB) / 2 * s4 + o10 - e.halfHh,
                       in.BottomDetailA > in.VsThickness && NotOff(screen, 21)));
    out.push_back(Edit(F::BottomDetailE, e, vs * s3 + o8 - Wn - 1, o12 + 3, anyOpening && NotOff(screen, 22)));
    out.push_back(
        Edit(F::BottomDetailF, e, inner, o12 - Hh - 3, anyOpening && in.BottomDetailE > 0 && NotOff(screen, 23)));
    out.push_back(Edit(F::BottomDetailC, e, D(in.BottomDetailC) / 2 * s3 + o8 - e.halfWn, o9 + 6, On(screen, 24)));
    out.push_back(
        Edit(F::BottomDetailD, e, inner, o9 - Hh - 3, in.BottomDetailC > in.VsThickness && NotOff(screen, 25)));

    for (const PlacedSketchControl& box :
         PlaceJointCheckBoxes(screen.DrawArea, sizes.JointCheckBoxHeight, On(screen, 31)))
        out.push_back(box);
    return out;
}

std::array<PlacedSketchControl, 5> PlaceJointCheckBoxes(const std::array<int, 6>& d, int h, bool shown)
{
    const QSize size(h, h);
    const int half = h / 2;
    // Centre of the picker cell, right of the front column and below the
    // front band.
    const int left = d[5] + (d[2] - d[5]) / 2 - half;
    const int top = d[3] - (d[3] - d[4]) / 2 - half;
    const auto box = [&](int number, double l, double t) {
        return Control(SketchControlKind::CheckBox, number, size, l, t, shown);
    };
    return {box(1, left, top), box(2, left, d[4] + 40 - 1.3 * h), box(6, d[5] + 40 - 1.5 * h, top),
            box(7, left, d[3] - 40 + 0.3 * h), box(8, d[2] - 40 + 0.3 * h, top)};
}
