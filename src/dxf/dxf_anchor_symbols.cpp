/*
 * Turns the plan's anchors into DXF symbols, in plan order. SymbolPlacer converts each centre and
 * spacing to drawing units, splits a pair into two places and hands each to the symbol writer of
 * its kind. The current number and the last frame kind are kept in one result, updated along the
 * way and returned. The symbols are collected in a separate fragment that joins the drawing once
 * the loop is done.
 */
#include "dxf/dxf_anchor_symbols.h"

#include "design/anchor_slot.h"
#include "design/anchor_symbols.h"
#include "drawing/drawing_plan.h"
#include "dxf/dxf_symbol_writers.h"
#include "dxf/dxf_units.h"
#include "dxf/dxf_writer.h"
#include "model/design_state.h"

namespace {

constexpr int kFramesWy = 1;
constexpr int kFramesDlx = 2;
constexpr int kFramesKrt = 3;

// An anchor's place in drawing units.
QPointF At(const DesignState& s, const std::array<float, 2>& xy)
{
    return DxfPoint(s.Input, xy[0], xy[1]);
}

class SymbolPlacer {
public:
    SymbolPlacer(DxfWriter& w, const DesignState& s) : w_(w), s_(s) {}

    // The label is the number set last by Number(), so that call has to come before the anchor is
    // drawn. An unlabelled place leaves Label at its default.
    DxfSymbolPlace Place(QPointF at, double angle, bool labelled) const
    {
        DxfSymbolPlace p;
        p.At = at;
        p.Angle = angle;
        if (labelled)
            p.Label = result_.LastNumber;
        p.StripWidth = s_.Input.AnchorStripWidth;
        p.Scale = DxfUnitsPerCm(s_.Input);
        return p;
    }
    void Number(int number) { result_.LastNumber = number; }
    // The last symbol that drew frames wins; one that drew none leaves the earlier kind standing.
    void Framed(bool drew, int kind)
    {
        if (drew)
            result_.FramesKind = kind;
    }

    // A WY group of one or two anchors side by side, the first with the
    // number, the second too where `bothNumbered`.
    void FlatGroup(const AnchorMarker& a, bool bothNumbered)
    {
        const FlatAnchorSymbol& f = a.Flat;
        const FlatSymbolSize size{f.Length, f.Frames, f.BarLength, f.Bars, f.Inclination};
        const QPointF centre = At(s_, a.XY);
        // The first anchor is shifted even in a group of one, so it stands on the centre only if
        // HalfPairSpacing is 0. A half spacing of 10 puts a pair at y - 10 and y + 10 for angle
        // 90, and along x for any other angle.
        for (int i = 1; i <= f.Group; ++i) {
            const double g = DxfLength(s_.Input, i == 1 ? -f.HalfPairSpacing : f.HalfPairSpacing);
            const QPointF at = centre + (a.Angle == 90 ? QPointF(0, g) : QPointF(g, 0));
            Framed(WriteFlatAnchorSymbol(w_, Place(at, a.Angle, i == 1 || bothNumbered), size), kFramesWy);
        }
    }

    void Pin(const AnchorMarker& a)
    {
        const PinAnchorSymbol& p = a.Pin;
        Framed(WritePinAnchorSymbol(w_, Place(At(s_, a.XY), a.Angle, true), {p.HalfProjectedLength, p.Frames}),
               kFramesDlx);
    }

    void Sleeve(const AnchorMarker& a)
    {
        const SleeveAnchorSymbol& d = a.Sleeve;
        WriteSleeveAnchorSymbol(w_, Place(At(s_, a.XY), a.Angle, true),
                                {d.Diameter, d.BarLength, d.Inclination, d.Bars});
    }

    // A KRT anchor, or the two of a double point. Kind 2 draws the kind-2
    // symbol, every other kind digit kind 1.
    void Sandwich(const AnchorMarker& a)
    {
        const SandwichAnchorSymbol& k = a.Sandwich;
        const SandwichSymbolSize size{k.Kind == 2 ? 2 : 1, k.Frames, k.Body.BarLength, k.Body.Width, k.Body.Length};
        const QPointF centre = At(s_, a.XY);
        const double h = DxfLength(s_.Input, k.HalfSpacing);
        const bool alongX = a.Angle == 90;
        // At 90 degrees the numbered anchor stands at y + h, whereas FlatGroup puts its first one
        // at the lower y.
        const QPointF first = centre + (alongX ? QPointF(0, h) : QPointF(-h, 0));
        Framed(WriteSandwichAnchorSymbol(w_, Place(first, a.Angle, true), size), kFramesKrt);
        if (k.PairDrawn) {
            const QPointF second = centre + (alongX ? QPointF(0, -h) : QPointF(h, 0));
            Framed(WriteSandwichAnchorSymbol(w_, Place(second, a.Angle, false), size), kFramesKrt);
        }
    }

    DxfAnchorSymbols Result() const { return result_; }

private:
    DxfWriter& w_;
    const DesignState& s_;
    DxfAnchorSymbols result_;
};

}  // namespace

DxfAnchorSymbols WriteDxfAnchorSymbols(DxfWriter& w, const DesignState& s, const DrawingPlan& plan)
{
    // The fragment carries on from the last handle of `w`, so nothing may be added to `w` before
    // the splice, or handles could be given out twice.
    DxfWriter fragment = DxfWriter::Fragment(w.LastHandle());
    SymbolPlacer placer(fragment, s);
    for (const AnchorMarker& a : plan.DrawnAnchors) {
        placer.Number(a.Number);
        switch (a.Symbol) {
        case AnchorSymbolKind::Sleeve: placer.Sleeve(a); break;
        case AnchorSymbolKind::Flat: placer.FlatGroup(a, plan.Options.FlatPairBothNumbered); break;
        case AnchorSymbolKind::Pins: placer.Pin(a); break;
        case AnchorSymbolKind::Sandwich: placer.Sandwich(a); break;
        }
    }
    w.Splice(fragment);
    return placer.Result();
}
