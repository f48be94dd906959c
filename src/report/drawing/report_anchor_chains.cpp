#include "report/drawing/report_drawing.h"

#include "base/colour_value.h"
#include "drawing/drawing_plan.h"
#include "model/design_state.h"
#include "report/engine/page_model.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The chains that place the anchors on the report's panel drawing: the
// x positions of the load-bearing anchors (slots 1 and 2) on a chain
// below the drawing and their heights on chains beside it; then, where
// there are any, the same for slot 3, slot 4 and the anchor added by hand.
// Which anchors stand on which chain is the drawing plan's; positions are
// the anchors' drawing positions in cm; labels are in the display unit.

namespace {

constexpr int kBlack = 0x000000;
constexpr float kChainStep = 18;  // from one chain below the drawing to the next
constexpr double kSlack = 4;      // a label fits when its width + 4 is less than its segment
constexpr double kTick = 20;      // the ticks of a height chain

class AnchorChains {
public:
    explicit AnchorChains(ReportDrawing& drawing)
        : d_(drawing), s_(drawing.State()), t_(drawing.Transform), plan_(drawing.Plan().AnchorChains)
    {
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
    double PageX(float x) const { return x * scale_ + t_.VsOriginX; }
    double PageY(float y) const { return t_.VsOriginY - y * scale_; }

    // The stops of a lower-chain point: both anchors of a double point.
    void AddStops(std::vector<double>& stops, const PlannedAnchor& a, bool stop) const
    {
        if (!stop)
            return;
        const double x = PageX(a.X);
        if (!a.Pair) {
            stops.push_back(x);
            return;
        }
        const double d = plan_.PairSpacing / 2 * scale_;
        stops.push_back(x - d);
        stops.push_back(x + d);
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
    void SlotHeight(const PlannedAnchor& a, bool right)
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
        std::vector<double> stops;
        AddStops(stops, plan_.MainLeft, plan_.MainLeftStop);
        AddStops(stops, plan_.MainRight, plan_.MainRightStop);
        d_.Transform.DimChainOffset -= kChainStep;
        HorizontalChain(stops, t_.DrawBottomY + d_.Transform.DimChainOffset);
        for (const PlannedHeight& h : plan_.MainHeights)
            if (h.Shown)
                SlotHeight(h.Anchor, h.Right);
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
        if (!plan_.Further)
            return;
        std::vector<double> pageStops;
        for (const float x : plan_.FurtherStops)
            pageStops.push_back(PageX(x));
        d_.Transform.DimChainOffset -= kChainStep;
        HorizontalChain(pageStops, t_.DrawBottomY + d_.Transform.DimChainOffset);

        const PlannedHeight& left = plan_.FurtherLeft;
        const PlannedHeight& right = plan_.FurtherRight;
        if (left.Shown) {
            const float halfLeft = left.Half;
            const float y = left.Anchor.Y;
            const double v = left_ - 20;
            const double tick = left_ - 25;
            const double low = t_.VsOriginY;
            const double high = PageY(y - halfLeft);
            HeightChain(v, tick, low, high);
            const QString text = d_.ChainLabel(y - halfLeft, digits_ - 1);
            const double width = Width(text);
            d_.VerticalChainLabel(v, width + kSlack < low - high ? CentredTop(low, high, text) : high - width - 6, text,
                                  colour_);
            if (left.PairShown)
                PairChain(y, halfLeft, v, tick, high);
        }
        if (right.Shown) {
            const float halfRight = right.Half;
            const float y = right.Anchor.Y;
            const double v = right_ + 20;
            const double tick = right_ + 5;
            const double low = PageY(rise_);
            const double high = PageY(y - halfRight);
            HeightChain(v, tick, low, high);
            const QString text = d_.ChainLabel(y - rise_ - halfRight, digits_ - 1);
            const double width = Width(text);
            d_.VerticalChainLabel(v, width + kSlack < low - high ? CentredTop(low, high, text) : low + 2, text,
                                  colour_);
            if (right.PairShown)
                PairChain(y, halfRight, v, tick, high);
        }
    }

    ReportDrawing& d_;
    const DesignState& s_;
    const ReportDrawTransform t_;
    const AnchorChainPlan& plan_;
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
