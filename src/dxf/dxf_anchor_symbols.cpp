#include "dxf/dxf_anchor_symbols.h"

#include "design/anchor_slot.h"
#include "design/anchor_symbols.h"
#include "drawing/drawing_plan.h"
#include "dxf/dxf_symbol_writers.h"
#include "dxf/dxf_units.h"
#include "dxf/dxf_writer.h"
#include "model/design_state.h"
#include "model/design_tables.h"

namespace {

constexpr int kFramesWy = 1;
constexpr int kFramesDlx = 2;
constexpr int kFramesKrt = 3;

// An anchor's place in drawing units.
QPointF At(const DesignState& s, const std::array<float, 2>& xy)
{
    return DxfPoint(s.Input, xy[0], xy[1]);
}

double SlotAngle(bool alongX)
{
    return alongX ? 90 : 0;
}

class SymbolPlacer {
public:
    SymbolPlacer(DxfWriter& w, const DesignState& s) : w_(w), s_(s) {}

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
    void Framed(bool drew, int kind)
    {
        if (drew)
            result_.FramesKind = kind;
    }

    // A WY group of one or two anchors side by side, the first with the
    // number, the second too where `bothNumbered`.
    void FlatGroup(int slot, const std::array<float, 2>& xy, bool bothNumbered)
    {
        const FlatAnchorSymbol f = DescribeFlatAnchor(s_, slot);
        const double angle = SlotAngle(f.AlongX);
        const FlatSymbolSize size{f.Length, f.Frames, f.BarLength, f.Bars, f.Inclination};
        const QPointF centre = At(s_, xy);
        for (int i = 1; i <= f.Group; ++i) {
            const double g = DxfLength(s_.Input, i == 1 ? -f.HalfPairSpacing : f.HalfPairSpacing);
            const QPointF at = centre + (f.AlongX ? QPointF(0, g) : QPointF(g, 0));
            Framed(WriteFlatAnchorSymbol(w_, Place(at, angle, i == 1 || bothNumbered), size), kFramesWy);
        }
    }

    void Pin(int slot, const std::array<float, 2>& xy)
    {
        const PinAnchorSymbol p = DescribePinAnchor(s_, slot);
        Framed(
            WritePinAnchorSymbol(w_, Place(At(s_, xy), SlotAngle(p.AlongX), true), {p.HalfProjectedLength, p.Frames}),
            kFramesDlx);
    }

    void Sleeve()
    {
        const DesignResults& r = s_.Results;
        const SleeveSymbolSize size{r.SleeveAnchorDiameter, r.RebarLength[0], r.AnchorInclination[0],
                                    r.RebarDiameterAndCount[0][1]};
        WriteSleeveAnchorSymbol(w_, Place(At(s_, r.SleeveAnchorXY), 0, true), size);
    }

    void Sandwich(const DesignTables& tables, int slot, const std::array<float, 2>& xy)
    {
        const SandwichAnchorSymbol k = DescribeSandwichAnchor(s_, slot);
        SandwichSymbolSize size = SandwichSize(tables, k.Kind);
        size.Frames = k.Frames;
        const double angle = SlotAngle(k.AlongX);
        const QPointF centre = At(s_, xy);
        const double h = DxfLength(s_.Input, k.HalfSpacing);
        const QPointF first = centre + (k.AlongX ? QPointF(0, h) : QPointF(-h, 0));
        Framed(WriteSandwichAnchorSymbol(w_, Place(first, angle, true), size), kFramesKrt);
        if (k.PairDrawn) {
            const QPointF second = centre + (k.AlongX ? QPointF(0, -h) : QPointF(h, 0));
            Framed(WriteSandwichAnchorSymbol(w_, Place(second, angle, false), size), kFramesKrt);
        }
    }

    // The added KRT anchor: no frames.
    void AddedSandwich(const DesignTables& tables)
    {
        const PositionInput& in = s_.Input;
        const SandwichSymbolSize size = SandwichSize(tables, in.AddedAnchorKind);
        WriteSandwichAnchorSymbol(w_, Place(At(s_, in.AddedAnchorXY), in.AddedAnchorAngle != 0 ? 90 : 0, true), size);
    }

    void AddedFlat()
    {
        const FlatAnchorSymbol f = DescribeFlatAnchor(s_, 5);
        const FlatSymbolSize size{f.Length, 0, f.BarLength, f.Bars, f.Inclination};
        WriteFlatAnchorSymbol(w_, Place(At(s_, s_.Input.AddedAnchorXY), s_.Input.AddedAnchorAngle, true), size);
    }

    DxfAnchorSymbols Result() const { return result_; }

private:
    // Kind 2 draws the kind-2 symbol, every other kind digit kind 1; the
    // width and R bar of the chosen type.
    SandwichSymbolSize SandwichSize(const DesignTables& tables, int kind) const
    {
        const DesignResults& r = s_.Results;
        const int type = r.KrtType;
        const bool valid = type >= 1 && type <= kKrtTypeCount;
        SandwichSymbolSize size;
        size.Kind = kind == 2 ? 2 : 1;
        size.Width = valid ? tables.KrtTypeDimensions.N[size_t(type)] : r.KrtSelected.N;
        size.BarLength = valid ? s_.Derived.KrtTypes.Rlg[size_t(type)] : r.KrtSelected.Rlg;
        size.Length = r.KrtLength;
        return size;
    }

    DxfWriter& w_;
    const DesignState& s_;
    DxfAnchorSymbols result_;
};

}  // namespace

DxfAnchorSymbols WriteDxfAnchorSymbols(DxfWriter& w, const DesignState& s, const DesignTables& tables,
                                       const DrawingPlan& plan)
{
    DxfWriter fragment = DxfWriter::Fragment(w.LastHandle());
    SymbolPlacer placer(fragment, s);
    for (const AnchorMarker& a : plan.DrawnAnchors) {
        placer.Number(a.Number);
        const bool added = a.Slot == kAddedAnchorSlot;
        switch (a.Symbol) {
        case AnchorSymbolKind::Sleeve: placer.Sleeve(); break;
        case AnchorSymbolKind::Flat:
            if (added)
                placer.AddedFlat();
            else
                placer.FlatGroup(a.Slot, a.XY, plan.Options.FlatPairBothNumbered);
            break;
        case AnchorSymbolKind::Pins: placer.Pin(a.Slot, a.XY); break;
        case AnchorSymbolKind::Sandwich:
            if (added)
                placer.AddedSandwich(tables);
            else
                placer.Sandwich(tables, a.Slot, a.XY);
            break;
        }
    }
    w.Splice(fragment);
    return placer.Result();
}
