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

    // Segments from the facing layer's left end over the anchors of the
    // chain's points to its right end, each labelled with its value.
    void HorizontalChain(const AnchorChain& chain, double y)
    {
        std::vector<double> ends;
        ends.push_back(t_.VsOriginX);
        for (const ChainStop& p : chain.Points) {
            const double x = PageX(p.At);
            if (!p.Pair) {
                ends.push_back(x);
                continue;
            }
            const double d = p.Half * scale_;
            ends.push_back(x - d);
            ends.push_back(x + d);
        }
        ends.push_back(t_.VsOriginX + chain.End * scale_);
        for (size_t i = 0; i + 1 < ends.size() && i < chain.Values.size(); ++i) {
            const double start = ends[i];
            const double length = ends[i + 1] - start;
            d_.HorizontalDimension(1, colour_, start, y, length);
            const QString text = d_.ChainLabel(chain.Values[i], digits_ - 1);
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

    // The height chain of an anchor, its line at `v` and its ticks from
    // `tick`; then the spacing of a vertical pair above its lower member.
    // A tight text stands above the anchor, of a further anchor on the
    // right below the edge.
    void Height(const AnchorHeight& h, double v, double tick, bool further)
    {
        const double low = PageY(h.Base);
        const double high = PageY(h.Y - h.Half);
        HeightChain(v, tick, low, high);
        const QString text = d_.ChainLabel(h.Value, digits_ - 1);
        const double width = Width(text);
        const double tight = !further ? high - width - 4 : h.Right ? low + 2 : high - width - 6;
        d_.VerticalChainLabel(v, width + kSlack < low - high ? CentredTop(low, high, text) : tight, text, colour_);
        if (!h.PairShown)
            return;
        const double upper = PageY(h.Y + h.Half);
        d_.Line({tick, upper}, {tick + kTick, upper}, colour_);
        d_.Line({v, upper - tickLength_}, {v, high + tickLength_}, colour_);
        d_.Dot({v, upper}, colour_);
        const QString spacing = d_.ChainLabel(h.PairValue, digits_ - 2);
        d_.VerticalChainLabel(v, PageY(h.Y) - Width(spacing) / 2 - 4, spacing, colour_);
    }

    void LowerGroup()
    {
        d_.Transform.DimChainOffset -= kChainStep;
        HorizontalChain(plan_.Main, t_.DrawBottomY + d_.Transform.DimChainOffset);
        for (const AnchorHeight& h : plan_.MainHeights)
            if (h.Shown)
                Height(h, h.Right ? right_ + 45 : left_ - 45, h.Right ? right_ + 30 : left_ - 50, false);
    }

    void UpperGroup()
    {
        if (!plan_.Further)
            return;
        d_.Transform.DimChainOffset -= kChainStep;
        HorizontalChain(plan_.FurtherChain, t_.DrawBottomY + d_.Transform.DimChainOffset);
        for (const AnchorHeight* h : {&plan_.FurtherLeft, &plan_.FurtherRight})
            if (h->Shown)
                Height(*h, h->Right ? right_ + 20 : left_ - 20, h->Right ? right_ + 5 : left_ - 25, true);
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
};

}  // namespace

void DrawReportAnchorChains(ReportDrawing& drawing)
{
    AnchorChains(drawing).Draw();
}
