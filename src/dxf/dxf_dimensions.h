#pragma once

#include "dxf/dxf_writer.h"

#include <QSizeF>
#include <QString>

struct DesignState;

// How one dimension of the drawing's chains is drawn: ticks across the
// chain line, round point markers, the dimension line and the value text.
// The chain groups (pin grid, anchors, outlines) say which of these they
// write for each dimension and in which order.

// The frame every chain is placed against, computed once per drawing, in
// drawing units.
struct DxfDimensionFrame {
    float Left = 0;    // min(0, VsOffsetLeft)
    float Right = 0;   // max(TotalLength, max(VsOffsetLeft, 0) + PanelLength)
    float Bottom = 0;  // min(0, TotalLength * EdgeSlopes[1], VsOffsetBottomLeft)
};
DxfDimensionFrame ComputeDimensionFrame(const DesignState& state);

// Distances of the current chain lines from the frame, raised by each group
// so that later chains lie outside the earlier ones.
struct DxfChainOffsets {
    int Horizontal = 21;  // below DxfDimensionFrame::Bottom
    int Vertical = 20;    // left of DxfDimensionFrame::Left
};

// A chain line. A horizontal one lies at y = At and measures x distances;
// a vertical one at x = At and measures y. A tick through a point runs
// across the line from At + TickFrom to At + TickTo; the value text stands
// at At + TextOffset (its baseline for a horizontal chain, its insertion x,
// turned by 90 degrees, for a vertical one). At is in drawing units; the
// tick ends and the text offset are cm, which the pen converts.
struct DxfChainLine {
    bool Horizontal = true;
    double At = 0;
    double TickFrom = 10;
    double TickTo = -5;
    double TextOffset = 3;
};
// Below the panel: ticks 10 toward it and 5 away, text 3 above the line.
DxfChainLine HorizontalChainBelow(double y);
// Left of the panel: ticks 10 toward it and 5 away, text 5 left of the line.
DxfChainLine VerticalChainLeft(double x);

// Width and height of a text in pixels of the platform's user-interface
// font, as the dimension texts are measured.
class DxfTextMetrics {
public:
    virtual ~DxfTextMetrics() = default;
    virtual QSizeF PixelSize(const QString& text) const = 0;
};
// QFontMetricsF of the application's default font.
class DefaultFontTextMetrics : public DxfTextMetrics {
public:
    QSizeF PixelSize(const QString& text) const override;
};

// A dimension value ready to write: the length text (one decimal fewer than
// the panel view shows, the user's decimal separator), the number read back
// from it (what the TEXT carries and the fit test compares) and the text's
// width W and height H in drawing units (pixels x 0.75).
struct DxfDimensionValue {
    QString Text;
    double Value = 0;
    double Width = 0;
    double Height = 0;
    double FitGap = 4;  // the room a text needs beyond its width, drawing units
};

// Length formatting and measuring of the drawing's dimensions.
struct DxfDimensionStyle {
    int DisplayPrecision = 4;
    int DisplayDigits = 2;
    double TickLength = 5;  // overshoot of a chain's outer dimension lines, drawing units
    double Scale = 1;       // drawing units per cm (DxfUnitsPerCm)
};
DxfDimensionStyle DimensionStyleOf(const DesignState& state);

// Writes the parts of dimensions onto a drawing and remembers the height of
// the last value text (the legend's base text height).
class DxfDimensionPen {
public:
    DxfDimensionPen(DxfWriter& writer, const DxfTextMetrics& metrics, const DxfDimensionStyle& style);

    DxfDimensionValue Measure(double value) const;
    // The outline chains' form: the text with the panel view's decimals,
    // only measured; the value stays unrounded.
    DxfDimensionValue MeasureUnrounded(double value) const;
    // The text fits between its points unless W + 4 cm >= the value read back.
    static bool Fits(const DxfDimensionValue& value);

    void Tick(const DxfChainLine& chain, double at);
    void Marker(const DxfChainLine& chain, double at);  // radius 2
    void DimensionLine(const DxfChainLine& chain, double from, double to);
    // The text starting at `along` (x of a horizontal chain, y of a vertical).
    void ValueText(const DxfChainLine& chain, const DxfDimensionValue& value, double along);
    // Centred on `middle`: along = middle - W / 2.
    void CentredText(const DxfChainLine& chain, const DxfDimensionValue& value, double middle);

    double TickLength() const { return style_.TickLength; }
    // One of the chains' own sizes (offsets, gaps), given in cm, in drawing units.
    double Cm(double cm) const { return cm * style_.Scale; }
    double LastTextHeight() const { return lastTextHeight_; }
    DxfWriter& Writer() { return writer_; }

private:
    DxfWriter& writer_;
    const DxfTextMetrics& metrics_;
    DxfDimensionStyle style_;
    double lastTextHeight_ = 0;
};
