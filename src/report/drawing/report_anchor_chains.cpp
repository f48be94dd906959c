#include "report/drawing/report_drawing.h"

#include "base/colour_value.h"
#include "design/anchor_slot.h"
#include "model/design_state.h"
#include "report/engine/page_model.h"
#include "view/anchor_markers.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The chains that place the anchors on the report's panel drawing: the
// x positions of the load-bearing anchors (slots 1 and 2) on a chain
// below the drawing and their heights on chains beside it; then, where
// there are any, the same for slot 3, slot 4 and the anchor added by hand.
// Positions are the anchors' drawing positions in cm; labels are in the
// display unit.

namespace {

constexpr int kBlack = 0x000000;
constexpr float kChainStep = 18;  // from one chain below the drawing to the next
constexpr double kSlack = 4;      // a label fits when its width + 4 is less than its segment
constexpr double kTick = 20;      // the ticks of a height chain

// The drawing-position entries of AnchorSlotXY.
constexpr size_t kSlot1Entry = 1;
constexpr size_t kSlot2Entry = 2;
constexpr size_t kSlot3Entry = 3;
constexpr size_t kAddedEntry = 4;
constexpr size_t kSlot4Entry = 5;

struct ChainAnchor {
    float X = 0;  // cm
    float Y = 0;
};

class AnchorChains {
public:
    explicit AnchorChains(ReportDrawing& drawing)
        : d_(drawing), s_(drawing.State()), t_(drawing.Transform), view_(drawing.State().View)
    {
        PlaceAnchorMarkers(s_, view_);
        scale_ = t_.DrawScaleX;
        colour_ = ColourFromValue(drawing.Colour ? s_.View.AnchorColour : kBlack);
        imported_ = s_.View.CadImportState[0] != 0;
        const float total = s_.Derived.TotalLength;
        left_ = std::min(t_.VsOriginX, t_.TsOriginX);
        right_ = t_.VsOriginX + total * scale_;
        if (!imported_)
            right_ = std::max(right_, double(t_.TsOriginX + s_.Input.PanelLength * scale_));
        digits_ = s_.Input.DisplayDigits;
        tickLength_ = s_.View.DimTickLength;
        // The height of the facing layer's bottom-right corner over its
        // bottom-left one; the right-hand chains start there.
        rise_ = imported_ ? 0.0f : s_.Derived.PanelPointY[4] - s_.Derived.PanelPointY[0];
    }

    void Draw()
    {
        if (!(scale_ > 0) || !std::isfinite(scale_))
            return;  // a panel without extent: nothing to measure
        LowerGroup();
        UpperGroup();
    }

private:
    ChainAnchor Anchor(size_t entry) const
    {
        const auto& xy = view_.AnchorSlotXY[entry];
        return {xy[0], xy[1]};
    }
    double PageX(float x) const { return x * scale_ + t_.VsOriginX; }
    double PageY(float y) const { return t_.VsOriginY - y * scale_; }

    bool KrtDouble(int slot) const { return KrtDoublePoint(s_.Results, slot); }
    bool GroupOfTwo(int slot) const { return s_.Results.AnchorGroupSize[size_t(slot)] == 2.0f; }

    // The stops of a lower-chain slot at page x `x`.
    void AddStops(std::vector<double>& stops, int slot, double x) const
    {
        const PositionInput& in = s_.Input;
        if (in.AnchorSystem == AnchorSystemCode::Krt) {
            if (KrtDouble(slot)) {
                const double d = in.KrtSpacing / 2 * scale_;
                stops.push_back(x - d);
                stops.push_back(x + d);
            } else {
                stops.push_back(x);
            }
        } else if (in.AnchorArrangement == ArrangementCode::WyWy) {
            if (GroupOfTwo(slot)) {
                const double d = in.AnchorPairSpacing / 2 * scale_;
                stops.push_back(x - d);
                stops.push_back(x + d);
            } else {
                stops.push_back(x);
            }
        } else if (in.SlotHidden[size_t(slot)] == 0) {
            stops.push_back(x);
        }
    }

    // Segments from the facing layer's left end over the stops to its
    // right end, each labelled with its length.
    void HorizontalChain(const std::vector<double>& stops, double y)
    {
        std::vector<double> ends;
        ends.push_back(t_.VsOriginX);
        ends.insert(ends.end(), stops.begin(), stops.end());
        ends.push_back(t_.VsOriginX + s_.Derived.TotalLength * scale_);
        for (size_t i = 0; i + 1 < ends.size(); ++i) {
            const double start = ends[i];
            const double length = ends[i + 1] - start;
            d_.HorizontalDimension(1, colour_, start, y, length);
            const QString text = d_.ChainLabel(float(length / scale_), digits_ - 1);
            const double width = Width(text);
            double left = start + length / 2 - width / 2;
            if (!(width + kSlack < length))
                left = i + 2 == ends.size() ? start + length + 3 : start - width - 3;
            d_.HorizontalChainLabel(left, y, text, colour_);
        }
    }

    // A height chain from the lower end `low` up to the anchor end `high`
    // (page y), its line at `v` and its ticks from `tick`.
    void HeightChain(double v, double tick, double low, double high)
    {
        d_.Line({tick, low}, {tick + kTick, low}, colour_);
        d_.Line({tick, high}, {tick + kTick, high}, colour_);
        d_.Line({v, high - tickLength_}, {v, low + tickLength_}, colour_);
        d_.Dot({v, low}, colour_);
        d_.Dot({v, high}, colour_);
    }

    double Width(const QString& text) const { return d_.TextSize(text, kReportChainFontSize).width(); }

    double CentredTop(double low, double high, const QString& text) const
    {
        return (low + high) / 2 - Width(text) / 2 - 2;
    }

    // The height chain of a load-bearing anchor, on the left or the right.
    void SlotHeight(const ChainAnchor& a, bool right)
    {
        const double high = PageY(a.Y);
        const double v = right ? right_ + 45 : left_ - 45;
        const double tick = right ? right_ + 30 : left_ - 50;
        const double low = right ? PageY(rise_) : t_.VsOriginY;
        const float value = right ? a.Y - rise_ : a.Y;
        HeightChain(v, tick, low, high);
        const QString text = d_.ChainLabel(value, digits_ - 1);
        const double width = Width(text);
        const double top = width + kSlack < low - high ? CentredTop(low, high, text) : high - width - 4;
        d_.VerticalChainLabel(v, top, text, colour_);
    }

    void LowerGroup()
    {
        const ChainAnchor a1 = Anchor(kSlot1Entry);
        const ChainAnchor a2 = Anchor(kSlot2Entry);
        std::vector<double> stops;
        if (a1.X > a2.X) {
            AddStops(stops, 2, PageX(a2.X));
            AddStops(stops, 1, PageX(a1.X));
        } else {
            AddStops(stops, 1, PageX(a1.X));
            AddStops(stops, 2, PageX(a2.X));
        }
        d_.Transform.DimChainOffset -= kChainStep;
        HorizontalChain(stops, t_.DrawBottomY + d_.Transform.DimChainOffset);
        const PositionInput& in = s_.Input;
        if (in.SlotHidden[1] == 0)
            SlotHeight(a1, a1.X > a2.X);
        if (in.SlotHidden[2] == 0)
            SlotHeight(a2, a2.X >= a1.X);
    }

    // The spacing of a vertical pair above its lower member.
    void PairChain(float y, float half, double v, double tick, double lower)
    {
        const double upper = PageY(y + half);
        d_.Line({tick, upper}, {tick + kTick, upper}, colour_);
        d_.Line({v, upper - tickLength_}, {v, lower + tickLength_}, colour_);
        d_.Dot({v, upper}, colour_);
        const QString text = d_.ChainLabel(2 * half, digits_ - 2);
        d_.VerticalChainLabel(v, PageY(y) - Width(text) / 2 - 4, text, colour_);
    }

    void UpperGroup()
    {
        const PositionInput& in = s_.Input;
        const bool wywy = in.AnchorArrangement == ArrangementCode::WyWy;
        const bool added = in.AddedAnchorActive == 1;
        if (!(wywy || added) || in.SlotHidden[3] != 0)
            return;

        // The anchors of the upper chain, and which of them is measured on
        // which side (entry 0: none).
        std::vector<ChainAnchor> stops;
        size_t leftEntry = 0;
        size_t rightEntry = 0;
        const float centroidX = s_.Results.FacingLayerCentroid[0];
        const auto single = [&](size_t entry) {
            stops.push_back(Anchor(entry));
            (Anchor(entry).X <= centroidX ? leftEntry : rightEntry) = entry;
        };
        const auto two = [&](size_t other) {
            const ChainAnchor a3 = Anchor(kSlot3Entry);
            const ChainAnchor b = Anchor(other);
            if (a3.X == b.X) {
                stops.push_back(a3);
            } else if (a3.X < b.X) {
                stops.push_back(a3);
                stops.push_back(b);
            } else {
                stops.push_back(b);
                stops.push_back(a3);
            }
            const bool slot3Left = a3.X <= b.X;
            leftEntry = slot3Left ? kSlot3Entry : other;
            rightEntry = slot3Left ? other : kSlot3Entry;
        };
        if (!wywy)
            single(kAddedEntry);
        else if (in.FourthAnchorActive == 1)
            two(kSlot4Entry);
        else if (added)
            two(kAddedEntry);
        else
            single(kSlot3Entry);

        std::vector<double> pageStops;
        for (const ChainAnchor& a : stops)
            pageStops.push_back(PageX(a.X));
        d_.Transform.DimChainOffset -= kChainStep;
        HorizontalChain(pageStops, t_.DrawBottomY + d_.Transform.DimChainOffset);

        const float halfLeft = VerticalPairHalfSpacing(s_, 3);
        // Only slot 4 has a pair spacing of its own; the added anchor is single.
        const float halfRight = in.FourthAnchorActive == 1 && wywy ? VerticalPairHalfSpacing(s_, 4) : halfLeft;
        if (leftEntry != 0) {
            const float y = Anchor(leftEntry).Y;
            const double v = left_ - 20;
            const double tick = left_ - 25;
            const double low = t_.VsOriginY;
            const double high = PageY(y - halfLeft);
            HeightChain(v, tick, low, high);
            const QString text = d_.ChainLabel(y - halfLeft, digits_ - 1);
            const double width = Width(text);
            d_.VerticalChainLabel(v, width + kSlack < low - high ? CentredTop(low, high, text) : high - width - 6,
                                  text, colour_);
            if (halfLeft > 0)
                PairChain(y, halfLeft, v, tick, high);
        }
        if (rightEntry != 0) {
            const float y = Anchor(rightEntry).Y;
            const double v = right_ + 20;
            const double tick = right_ + 5;
            const double low = PageY(rise_);
            const double high = PageY(y - halfRight);
            HeightChain(v, tick, low, high);
            const QString text = d_.ChainLabel(y - rise_ - halfRight, digits_ - 1);
            const double width = Width(text);
            d_.VerticalChainLabel(v, width + kSlack < low - high ? CentredTop(low, high, text) : low + 2, text,
                                  colour_);
            const bool slot4Pair = KrtDouble(4) || GroupOfTwo(4);
            if (halfRight > 0 && slot4Pair)
                PairChain(y, halfRight, v, tick, high);
        }
    }

    ReportDrawing& d_;
    const DesignState& s_;
    const ReportDrawTransform t_;
    ViewState view_;
    float scale_ = 0;
    QColor colour_;
    bool imported_ = false;
    double left_ = 0;
    double right_ = 0;
    int digits_ = 0;
    double tickLength_ = 0;
    float rise_ = 0;
};

}  // namespace

void DrawReportAnchorChains(ReportDrawing& drawing)
{
    AnchorChains(drawing).Draw();
}
