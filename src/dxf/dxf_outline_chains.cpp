#include "dxf/dxf_outline_chains.h"

#include "base/number_format.h"
#include "dxf/dxf_units.h"
#include "model/design_state.h"

namespace {

// How a dimension's text stands when it is tight: never moved, past the
// far point, or 5 above the far point or the middle, tested by the text's
// width or by its height.
enum class Tight { Never, AfterFar, AboveFarByHeight, AboveMiddleByHeight, AboveFarByWidth };

Tight TightOf(OutlineMeasure m)
{
    switch (m) {
    case OutlineMeasure::Length:
    case OutlineMeasure::RidgePosition: return Tight::AfterFar;
    case OutlineMeasure::RiseRight: return Tight::AboveFarByHeight;
    case OutlineMeasure::DropRight: return Tight::AboveMiddleByHeight;
    case OutlineMeasure::ApexRight: return Tight::AboveFarByWidth;
    default: return Tight::Never;
    }
}

class OutlineChains {
public:
    OutlineChains(DxfDimensionPen& pen, const PositionInput& in, const DxfDimensionFrame& frame,
                  const DxfChainOffsets& offsets)
        : pen_(pen), in_(in), t_(pen.TickLength()),
          bottom_(HorizontalChainBelow(double(frame.Bottom) - pen.Cm(offsets.Horizontal))),
          left_(VerticalChainLeft(double(frame.Left) - pen.Cm(offsets.Vertical))),
          right_(VerticalChainLeft(frame.Right + pen.Cm(70)))
    {
        // Right of the panel the ticks reach 15 toward it and 5 away.
        right_.TickFrom = -15;
        right_.TickTo = 5;
    }

    void Write(const OutlineChainPlan& plan)
    {
        // Above the panel, 15 over the plan's top level, ticks 10 toward it.
        DxfChainLine top = HorizontalChainBelow(u(plan.TopLevel) + Cm(15));
        top.TickFrom = -10;
        top.TickTo = 5;
        for (const OutlineDimension& d : plan.Dimensions) {
            const DxfChainLine& chain = d.Side == OutlineSide::Below   ? bottom_
                                        : d.Side == OutlineSide::Above ? top
                                        : d.Side == OutlineSide::Left  ? left_
                                                                       : right_;
            if (d.Piece)
                Piece(chain, d);
            else
                Full(chain, d);
        }
    }

private:
    float u(float cm) const { return DxfLength(in_, cm); }
    // A size of the chains in cm as a float of the drawing, as the levels are.
    float Cm(float cm) const { return float(pen_.Cm(cm)); }

    // A dimension of its own between two points: both ticks, the line
    // running t beyond both, both markers and the text.
    void Full(const DxfChainLine& chain, const OutlineDimension& d)
    {
        const float a = u(d.Near);
        const float b = u(d.Far);
        pen_.Tick(chain, a);
        pen_.Tick(chain, b);
        pen_.DimensionLine(chain, a - t_, b + t_);
        pen_.Marker(chain, a);
        pen_.Marker(chain, b);
        const DxfDimensionValue v = pen_.MeasureUnrounded(u(d.Value));
        if (TightOf(d.Measure) == Tight::AfterFar && !DxfDimensionPen::Fits(v))
            pen_.ValueText(chain, v, b + Cm(3));
        else
            pen_.CentredText(chain, v, a + (b - a) / 2);
    }

    // A piece that continues a chain from its near point to its far one:
    // the near point has its tick and marker already. The line runs t
    // beyond both; the step down the left chain and the one up the right
    // chain to the top left corner are written from their upper end.
    void Piece(const DxfChainLine& chain, const OutlineDimension& d)
    {
        const float near = u(d.Near);
        const float far = u(d.Far);
        const float low = u(d.Low());
        const float high = u(d.High());
        pen_.Tick(chain, far);
        if (d.Measure == OutlineMeasure::RiseRight || d.Measure == OutlineMeasure::DropLeft)
            pen_.DimensionLine(chain, high + t_, low - t_);
        else
            pen_.DimensionLine(chain, low - t_, high + t_);
        pen_.Marker(chain, far);
        const DxfDimensionValue v = pen_.MeasureUnrounded(u(d.Value));
        const float middle = near + (far - near) / 2;
        // Two steps of the right chain test the text's height, not its width.
        const bool byHeight = v.Height + v.FitGap >= v.Value;
        switch (TightOf(d.Measure)) {
        case Tight::AboveFarByHeight:
            if (byHeight)
                return pen_.ValueText(chain, v, far + Cm(5));
            break;
        case Tight::AboveMiddleByHeight:
            if (byHeight)
                return pen_.ValueText(chain, v, middle + Cm(5));
            break;
        case Tight::AboveFarByWidth:
            if (!DxfDimensionPen::Fits(v))
                return pen_.ValueText(chain, v, far + Cm(5));
            break;
        default: break;
        }
        pen_.CentredText(chain, v, middle);
    }

    DxfDimensionPen& pen_;
    const PositionInput& in_;
    double t_;
    DxfChainLine bottom_;
    DxfChainLine left_;
    DxfChainLine right_;
};

}  // namespace

DxfDimensionValue DxfDimensionPen::MeasureUnrounded(double value) const
{
    DxfDimensionValue v;
    v.Text = FormatFixed(value, style_.DisplayPrecision, style_.DisplayDigits).trimmed();
    v.Value = value;
    const QSizeF size = metrics_.PixelSize(v.Text);
    v.Width = size.width() * 0.75 * style_.Scale;
    v.Height = size.height() * 0.75 * style_.Scale;
    v.FitGap = Cm(4);
    return v;
}

void WriteOutlineChains(DxfDimensionPen& pen, const DesignState& state, const OutlineChainPlan& plan,
                        const DxfDimensionFrame& frame, const DxfChainOffsets& offsets)
{
    OutlineChains(pen, state.Input, frame, offsets).Write(plan);
}
