#include "dxf/dxf_outline_chains.h"

#include "base/number_format.h"
#include "dxf/dxf_units.h"
#include "model/design_state.h"

#include <algorithm>

namespace {

// The levels of the outline from the geometry fields, drawing units, and
// the y of its five corner points as the outline holds them.
struct OutlineLevels {
    float Total = 0;
    float LeftTop = 0;
    float RightTop = 0;
    float RightBottom = 0;
    float Apex = 0;
    float RidgeHeight = 0;
    float RidgeX = 0;
    std::array<float, 6> P{};  // 1..5: bottom left, top left, apex or top middle, top right, bottom right
    bool Ridge = false;
};

OutlineLevels LevelsOf(const DesignState& s)
{
    const PositionInput& in = s.Input;
    auto u = [&](float cm) { return DxfLength(in, cm); };
    OutlineLevels l;
    l.Total = u(s.Derived.TotalLength);
    l.LeftTop = u(in.VsOffsetBottomLeft + in.HeightLeft + in.VsOffsetTopLeft);
    l.RightTop = u(in.VsOffsetBottomLeft + in.HeightRight + in.VsOffsetTopRight);
    l.RightBottom = l.Total * s.Derived.EdgeSlopes[1];
    l.RidgeHeight = u(in.VsRidgeHeight);
    l.Apex = l.LeftTop + l.RidgeHeight;
    l.RidgeX = u(in.VsRidgeX);
    for (size_t i = 1; i <= 5; ++i)
        l.P[i] = u(s.Derived.PanelPointY[i - 1]);
    l.Ridge = in.RidgeInVs == 1.0f;
    return l;
}

std::vector<OutlinePiece> PiecesOf(const OutlineLevels& l)
{
    std::vector<OutlinePiece> pieces;
    const auto& p = l.P;
    if (l.Ridge) {
        if (p[3] > p[2])
            pieces.push_back(OutlinePiece::ApexLeft);
        if (p[3] > p[4])
            pieces.push_back(OutlinePiece::ApexRight);
        pieces.push_back(OutlinePiece::RidgePosition);
        return pieces;
    }
    if (p[4] > p[2])
        pieces.push_back(OutlinePiece::RiseLeft);
    if (p[2] > p[4])
        pieces.push_back(OutlinePiece::RiseRight);
    if (p[1] > p[5])
        pieces.push_back(OutlinePiece::DropLeft);
    if (p[5] > p[1])
        pieces.push_back(OutlinePiece::DropRight);
    return pieces;
}

class OutlineChains {
public:
    OutlineChains(DxfDimensionPen& pen, const OutlineLevels& l, const DxfDimensionFrame& frame,
                  const DxfChainOffsets& offsets)
        : pen_(pen), l_(l), t_(pen.TickLength()),
          bottom_(HorizontalChainBelow(double(frame.Bottom) - pen.Cm(offsets.Horizontal))),
          left_(VerticalChainLeft(double(frame.Left) - pen.Cm(offsets.Vertical))),
          right_(VerticalChainLeft(frame.Right + pen.Cm(70)))
    {
        // Right of the panel the ticks reach 15 toward it and 5 away.
        right_.TickFrom = -15;
        right_.TickTo = 5;
    }

    void Write(const std::vector<OutlinePiece>& pieces)
    {
        // The overall length; its text goes right of the panel when tight.
        Full(bottom_, 0, l_.Total, l_.Total, Outside::After);
        Full(left_, 0, l_.LeftTop, l_.LeftTop, Outside::Never);
        Full(right_, l_.RightBottom, l_.RightTop, l_.RightTop - l_.RightBottom, Outside::Never);
        const auto& p = l_.P;
        for (OutlinePiece piece : pieces) {
            switch (piece) {
            case OutlinePiece::RiseLeft:
                Piece(left_, p[2], p[4], p[2] - t_, p[4] + t_, p[4] - p[2]);
                break;
            case OutlinePiece::RiseRight: {
                const DxfDimensionValue v = pen_.MeasureUnrounded(p[2] - p[4]);
                const bool tight = v.Height + v.FitGap >= v.Value;
                Piece(right_, p[4], p[2], p[2] + t_, p[4] - t_, v, tight, p[2] + Cm(5));
                break;
            }
            case OutlinePiece::DropLeft:
                Piece(left_, 0, l_.RightBottom, t_, l_.RightBottom - t_, p[1] - p[5]);
                break;
            case OutlinePiece::DropRight: {
                const DxfDimensionValue v = pen_.MeasureUnrounded(p[5] - p[1]);
                const bool tight = v.Height + v.FitGap >= v.Value;
                Piece(right_, l_.RightBottom, 0, -t_, l_.RightBottom + t_, v, tight, l_.RightBottom / 2 + Cm(5));
                break;
            }
            case OutlinePiece::ApexLeft:
                Piece(left_, l_.LeftTop, l_.Apex, l_.LeftTop - t_, l_.Apex + t_, l_.RidgeHeight);
                break;
            case OutlinePiece::ApexRight: {
                const DxfDimensionValue v = pen_.MeasureUnrounded(p[3] - p[4]);
                Piece(right_, l_.RightTop, l_.Apex, l_.RightTop - t_, l_.Apex + t_, v, !DxfDimensionPen::Fits(v),
                      l_.Apex + Cm(5));
                break;
            }
            case OutlinePiece::RidgePosition: {
                // Above the higher of the left top and the apex.
                DxfChainLine top = HorizontalChainBelow(l_.LeftTop + std::max(l_.RidgeHeight, 0.0f) + Cm(15));
                top.TickFrom = -10;
                top.TickTo = 5;
                Full(top, 0, l_.RidgeX, l_.RidgeX, Outside::After);
                break;
            }
            }
        }
    }

private:
    enum class Outside { Never, After };

    // A size of the chains in cm as a float of the drawing, as the levels are.
    float Cm(float cm) const { return float(pen_.Cm(cm)); }

    // A dimension of its own between two points: both ticks, the line
    // running t beyond both, both markers and the text.
    void Full(const DxfChainLine& chain, float a, float b, float value, Outside outside)
    {
        pen_.Tick(chain, a);
        pen_.Tick(chain, b);
        pen_.DimensionLine(chain, a - t_, b + t_);
        pen_.Marker(chain, a);
        pen_.Marker(chain, b);
        const DxfDimensionValue v = pen_.MeasureUnrounded(value);
        if (outside == Outside::After && !DxfDimensionPen::Fits(v))
            pen_.ValueText(chain, v, b + Cm(3));
        else
            pen_.CentredText(chain, v, a + (b - a) / 2);
    }

    // A piece that continues a chain from `near` to `far`: the near point
    // has its tick and marker already.
    void Piece(const DxfChainLine& chain, float near, float far, double from, double to, const DxfDimensionValue& v,
               bool tight, double tightAt)
    {
        pen_.Tick(chain, far);
        pen_.DimensionLine(chain, from, to);
        pen_.Marker(chain, far);
        if (tight)
            pen_.ValueText(chain, v, tightAt);
        else
            pen_.CentredText(chain, v, near + (far - near) / 2);
    }
    void Piece(const DxfChainLine& chain, float near, float far, double from, double to, float value)
    {
        Piece(chain, near, far, from, to, pen_.MeasureUnrounded(value), false, 0);
    }

    DxfDimensionPen& pen_;
    const OutlineLevels& l_;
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

std::vector<OutlinePiece> OutlinePieces(const DesignState& s)
{
    return PiecesOf(LevelsOf(s));
}

void WriteOutlineChains(DxfDimensionPen& pen, const DesignState& s, const DxfDimensionFrame& frame,
                        const DxfChainOffsets& offsets)
{
    const OutlineLevels levels = LevelsOf(s);
    OutlineChains(pen, levels, frame, offsets).Write(PiecesOf(levels));
}
