#pragma once

#include <QPointF>

#include <optional>

class DxfWriter;

// The single anchor symbols of the DXF drawing. Each writer draws one
// symbol about (x, y) with its number label and its nested frames; the
// angle is 0 (the long axis along y) or 90 (along x). Any other angle
// draws no shape and no label, only what the writer states (the frames,
// the KRT circle). The place is in drawing units; every size (those of the
// anchors, the strip width, the label's height and offsets, the frames'
// steps) is in cm and drawn at `Scale` drawing units per cm. Each returns true
// when it drew nested frames, so the legend's symbol key can say what
// they mean.

// The common part of every symbol.
struct DxfSymbolPlace {
    QPointF At;
    double Angle = 0;
    std::optional<int> Label;  // the number written beside the symbol; none: no label
    double TextHeight = 10;
    float StripWidth = 8;  // W, the base half-size of the frames
    float Scale = 1;       // drawing units per cm
};

// KRT sandwich anchor: an outline of two half circles joined by straight
// sides, the R bars, a centre circle for kind 1.
struct SandwichSymbolSize {
    int Kind = 1;  // 1 or 2; another value draws neither kind's parts
    int Frames = 0;
    float BarLength = 0;  // Rlg
    float Width = 0;      // N of the type
    float Length = 0;     // of the anchor
};
bool WriteSandwichAnchorSymbol(DxfWriter& w, const DxfSymbolPlace& place, const SandwichSymbolSize& size);

// WY flat anchor: the anchor line, a V bar near each end and the straight
// bars between them.
struct FlatSymbolSize {
    float Length = 0;
    int Frames = 0;
    float BarLength = 0;
    int Bars = 0;            // end bars included
    double Inclination = 0;  // of the end bars, radians
};
bool WriteFlatAnchorSymbol(DxfWriter& w, const DxfSymbolPlace& place, const FlatSymbolSize& size);

// DLX pin anchor: two interlocking open rectangles of height 8.
struct PinSymbolSize {
    float HalfProjectedLength = 0;  // w
    int Frames = 0;
};
bool WritePinAnchorSymbol(DxfWriter& w, const DxfSymbolPlace& place, const PinSymbolSize& size);

// The sleeve anchor: its number, the sleeve and its two or four inclined
// bars (any other count draws none). No frames, no angle.
struct SleeveSymbolSize {
    float Diameter = 0;
    float BarLength = 0;
    double Inclination = 0;  // radians
    int Bars = 0;
};
void WriteSleeveAnchorSymbol(DxfWriter& w, const DxfSymbolPlace& place, const SleeveSymbolSize& size);
