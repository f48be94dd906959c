/*
 * Fits the panel into an area of the report page and draws it as single page objects.
 * DrawPanelOnReport first sets the transform, which the layers need to turn centimetres into page
 * positions, then draws the reference point, the imported or hand-entered panel, and the centroid
 * with the axes. Along the way, ranges of page objects are recorded as obstacles. The anchor
 * numbers come last, because they can only avoid what is already drawn and recorded. The drawing
 * primitives used by the layers are here too.
 */
#include "report/drawing/report_drawing.h"

#include "base/colour_value.h"
#include "base/number_format.h"
#include "design/design_run.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/length_units.h"
#include "report/drawing/report_drawing_layers.h"
#include "report/engine/page_model.h"
#include "report/engine/report_units.h"
#include "report/engine/text_measure.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor kDimensionDotFill(0xA0, 0xA0, 0xA4);
const QColor kReferencePointFill(0x00, 0xFF, 0x00);

constexpr double kAxisFontSize = 9;

const TextMeasure& MachineMeasure()
{
    static const FontMetricsMeasure measure;
    return measure;
}

ReportFont FontOf(double pointSize, const QColor& colour)
{
    ReportFont font;
    font.PointSize = pointSize;
    font.Colour = colour;
    return font;
}

}  // namespace

// Only references are kept, so the report, page, state and context must outlive the drawing.
ReportDrawing::ReportDrawing(ReportDocument& report, ReportPage& page, const DesignState& state,
                             const DesignContext& context)
    : report_(report), page_(page), state_(state), context_(context)
{}

const DrawingPlan& ReportDrawing::Plan() const
{
    // The plan is built once from the state as it is at this moment; a later change of the state
    // does not reach it.
    if (!plan_)
        plan_ = BuildDrawingPlan(state_, context_.Tables, DrawingOutput::Report);
    return *plan_;
}

ReportObject& ReportDrawing::Dot(QPointF centre, const QColor& colour)
{
    const double r = state_.View.MarkerRadius;
    return Ellipse(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), colour, kDimensionDotFill);
}

QColor ReportDrawing::MarkColour() const
{
    return Colour ? QColor(0x00, 0x80, 0x00) : QColor(Qt::black);
}

QColor ReportDrawing::LayerColour(int bgr) const
{
    return Colour ? ColourFromValue(bgr) : QColor(Qt::black);
}

ReportObject& ReportDrawing::Line(QPointF a, QPointF b, const QColor& colour, Qt::PenStyle style)
{
    ReportObject line;
    line.Kind = ReportObjectKind::Line;
    line.Bounds = QRectF(a, QSizeF(b.x() - a.x(), b.y() - a.y()));
    line.Pen.Colour = colour;
    line.Pen.Style = style;
    return report_.AddObject(page_, std::move(line));
}

ReportObject& ReportDrawing::Ellipse(const QRectF& bounds, const QColor& frame, const QColor& fill)
{
    ReportObject ellipse;
    ellipse.Kind = ReportObjectKind::Ellipse;
    ellipse.Bounds = bounds;
    ellipse.Pen.Colour = frame;
    ellipse.Fill = fill;
    return report_.AddObject(page_, std::move(ellipse));
}

ReportObject& ReportDrawing::Rectangle(const QRectF& bounds, const QColor& frame, const QColor& fill, double corner)
{
    ReportObject rectangle;
    rectangle.Kind = ReportObjectKind::Rectangle;
    rectangle.Bounds = bounds;
    rectangle.Pen.Colour = frame;
    rectangle.Fill = fill;
    rectangle.Corner = corner;
    return report_.AddObject(page_, std::move(rectangle));
}

size_t ReportDrawing::ObjectCount() const
{
    return page_.Objects.size();
}

void ReportDrawing::KeepNumbersOff(size_t from, bool hard)
{
    // The range is half open, from `from` up to the current count, and objects added later are not
    // in it. A layer that drew nothing gives an empty range, which is dropped, so callers need not
    // check.
    if (from < page_.Objects.size())
        obstacles_.push_back({from, page_.Objects.size(), hard});
}

ReportObject& ReportDrawing::Text(QPointF at, const QString& text, double pointSize, const QColor& colour, int rotation)
{
    const QSizeF size = TextSize(text, pointSize);
    ReportObject memo;
    memo.Kind = ReportObjectKind::Memo;
    memo.Text = text;
    memo.Font = FontOf(pointSize, colour);
    memo.WordWrap = false;
    // Only 90 turns the text; any other angle is written upright.
    memo.Rotation = rotation == 90 ? 90 : 0;
    // `along` follows the reading direction and `across` the line height. A turned memo swaps
    // them, so its height holds the text width.
    const double along = size.width() + 2 * kMemoGapX;
    const double across = size.height() + 2 * kMemoGapY;
    memo.Bounds = memo.Rotation == 90 ? QRectF(at, QSizeF(across, along)) : QRectF(at, QSizeF(along, across));
    return report_.AddObject(page_, std::move(memo));
}

QSizeF ReportDrawing::TextSize(const QString& text, double pointSize) const
{
    // A measure set by the caller takes precedence over the machine's fonts. Text() sizes its
    // memos through here as well, so labels and their positions rest on the same metrics.
    const TextMeasure& measure = Measure != nullptr ? *Measure : MachineMeasure();
    const ReportFont font = FontOf(pointSize, Qt::black);
    return {measure.Width(font, text), measure.LineHeight(font)};
}

void ReportDrawing::HorizontalDimension(int tickSide, const QColor& colour, double x, double y, double length)
{
    const double d = ReportUnits::kDimTickLength;
    // `a` is the arm above the line and `b` the one below; with d = 20 and tick side 0 they are
    // 6.6 and 13.4.
    const double a = (tickSide == 0 ? 0.33 : 0.67) * d;
    const double b = (tickSide == 0 ? 0.67 : 0.33) * d;
    const double e = 0.33 * d;
    Line({x, y - a}, {x, y + b}, colour);
    Line({x + length, y - a}, {x + length, y + b}, colour);
    Line({x - e, y}, {x + length + e, y}, colour);
    Dot({x, y}, colour);
    Dot({x + length, y}, colour);
}

void ReportDrawing::VerticalDimension(int tickSide, const QColor& colour, double x, double y, double length)
{
    const double d = ReportUnits::kDimTickLength;
    const double a = (tickSide == 0 ? 0.33 : 0.67) * d;
    const double b = (tickSide == 0 ? 0.67 : 0.33) * d;
    const double e = 0.33 * d;
    Line({x - a, y}, {x + b, y}, colour);
    Line({x - a, y + length}, {x + b, y + length}, colour);
    // The signs suit a negative length, where the line runs up the page and passes both ticks by
    // e. With y = 500, length = -100 and e = 6.6 it goes from 506.6 to 393.4.
    Line({x, y + e}, {x, y + length - e}, colour);
    Dot({x, y}, colour);
    Dot({x, y + length}, colour);
}

QString ReportDrawing::ChainLabel(float cm, int digits) const
{
    const UnitSettings& units = state_.Input;
    return FormatFixed(ToDisplay(units, cm), units.DisplayPrecision, std::max(digits, 0)).trimmed();
}

ReportObject& ReportDrawing::HorizontalChainLabel(double left, double y, const QString& text, const QColor& colour,
                                                  double pointSize, bool farSide)
{
    const QSizeF size = TextSize(text, pointSize);
    return Text({left, farSide ? y + 1 : y - size.height()}, text, pointSize, colour);
}

ReportObject& ReportDrawing::VerticalChainLabel(double x, double top, const QString& text, const QColor& colour,
                                                double extra, double pointSize, bool farSide)
{
    const QSizeF size = TextSize(text, pointSize);
    ReportObject& memo = Text({farSide ? x + 1 : x - size.height() - 2, top}, text, pointSize, colour, 90);
    // Replaces the size Text() gave, keeping the top left corner. On the near side the right edge
    // lands exactly on x, since the left one stands at x less the text height and 2. The centring
    // then shares `extra` between both ends of the text.
    memo.Bounds.setSize(QSizeF(size.height() + 2, size.width() + extra));
    memo.Align = ReportAlign::Centre;
    return memo;
}

// Finds the panel's full extent in centimetres, takes the largest single scale that fits both
// ways, and derives the page origins of both layers from it. Returns nullopt when the extent or
// the scale is not a positive finite number.
std::optional<ReportDrawTransform> FitReportDrawing(const DesignState& state, double pageWidth, double top,
                                                    double height)
{
    const PositionInput& in = state.Input;
    const DerivedData& derived = state.Derived;
    const auto& margins = state.View.ViewMargins;
    const bool imported = state.View.CadImportState[0] != 0;
    const ImportModel& model = derived.Import;
    const int partCount = int(model.Parts.size());
    // An index past the end falls back to the last part: 5 with three parts gives 2.
    const int part = std::clamp(state.View.CadImportState[1], 0, std::max(partCount - 1, 0));

    const float w = float(std::trunc(pageWidth - ReportUnits::kPageSideMargins));
    const float t = float(top);
    const float h = float(height);
    const float mL = float(margins[0]), mR = float(margins[1]), mT = float(margins[2]);

    float ex = 0, ey = 0, bottom = 0;
    if (imported) {
        ex = model.Extent.MaxX - model.Extent.MinX;
        ey = model.Extent.MaxY - model.Extent.MinY;
    } else {
        const auto& keys = derived.SketchOutlineKeys;
        const float k3 = keys[3], k5 = keys[5], k7 = keys[7];
        const float ridge = in.RidgeInVs == 1.0f ? in.VsRidgeHeight : 0.0f;
        // Only positive offsets widen the extent. A negative one sets the facing layer in from the
        // edge, and the panel length already covers that.
        ex = in.PanelLength + std::max(in.VsOffsetLeft, 0.0f) + std::max(in.VsOffsetRight, 0.0f);
        bottom = std::max({0.0f, in.VsOffsetBottomLeft, in.VsOffsetBottomRight});
        // The highest of the candidate corner heights counts. The ridge is tested together with
        // the offset even when that is negative: k3 = 300, offset -10 and ridge 25 give 315, above
        // the plain 300.
        const float topHeight = std::max({in.VsOffsetTopLeft > 0 ? k3 + in.VsOffsetTopLeft : k3,
                                          k3 + in.VsOffsetTopLeft + ridge, k7 + in.VsOffsetTopRight, k5, k7});
        ey = bottom + topHeight;
    }
    // Written as !(ex > 0) so that NaN is turned away too; the divisions below need positive
    // extents.
    if (!(ex > 0) || !(ey > 0) || !std::isfinite(ex) || !std::isfinite(ey))
        return std::nullopt;

    // The smaller scale wins, so neither direction overflows. With w = 700, mL = 65, mR = 50 and
    // ex = 400, sx is 600 / 400 = 1.5; with h = 380, mT = 35 and ey = 300, sy is 330 / 300 = 1.1,
    // so s = 1.1.
    const float sx = (w - (mL - 15) - mR) / ex;
    const float sy = (h - (mT - 15) - 30) / ey;
    const float s = sy >= sx ? sx : sy;
    if (!(s > 0) || !std::isfinite(s))
        return std::nullopt;

    ReportDrawTransform tr;
    tr.DrawScaleX = tr.DrawScaleY = s;
    const float left = mL - 15;
    // Page y of the extent's lower edge. The 30 taken off in sy stays free at the top: when the
    // height decides the scale, the panel's upper edge lies at top + 30.
    const float base = t + h - (mT - 15);
    if (imported) {
        const ImportPart& p = model.Parts[size_t(part)];
        tr.FacingLength = p.MaxX - p.MinX;
        tr.ImportOriginX = left;
        tr.ImportOriginY = base;
        // Both layers are placed relative to the extent's minimum, which sits at (left, base).
        // With s = 1.1, a layer starting 100 cm right of that minimum begins 110 units right of
        // `left`.
        tr.TsOriginX = (model.Bearing.MinX - model.Extent.MinX) * s + left;
        tr.TsOriginY = base - (model.Bearing.MinY - model.Extent.MinY) * s;
        tr.VsOriginX = (p.MinX - model.Extent.MinX) * s + left;
        tr.VsOriginY = base - (p.MinY - model.Extent.MinY) * s;
        tr.DrawBottomY = std::max(tr.VsOriginY, tr.TsOriginY);
    } else {
        tr.FacingLength = derived.TotalLength;
        // Whichever layer reaches further left starts at `left`. At s = 1.1 an offset of 10 moves
        // the load-bearing layer 11 units right, and -10 moves the facing layer instead.
        tr.TsOriginX = in.VsOffsetLeft > 0 ? left + in.VsOffsetLeft * s : left;
        tr.TsOriginY = base - bottom * s;
        tr.VsOriginX = in.VsOffsetLeft < 0 ? left + (0 - in.VsOffsetLeft) * s : left;
        // Added, not subtracted, because page y grows downwards: a positive offset hangs the
        // facing layer below the load-bearing one.
        tr.VsOriginY = in.VsOffsetBottomLeft * s + tr.TsOriginY;
        // A negative slope lowers the facing layer's bottom edge along its length: 400 cm at -0.05
        // and s = 1.1 give -22, so the edge ends 22 units below its origin. The dimension chain is
        // placed from the lowest point, so this has to count.
        const float drop = derived.TotalLength * derived.EdgeSlopes[1] * s;
        tr.DrawBottomY = std::max(tr.VsOriginY + (drop < 0 ? -drop : 0.0f), tr.TsOriginY);
        tr.ImportOriginX = left;
        tr.ImportOriginY = base;
    }
    return tr;
}

namespace {

void DrawReferencePoint(ReportDrawing& drawing)
{
    const DesignState& state = drawing.State();
    const ReportDrawTransform& t = drawing.Transform;
    // Unlike the dimension dots, this marker grows with the drawing: a MarkerRadius of 2 at scale
    // 1.1 gives 4.4.
    const double r = 2.0 * state.View.MarkerRadius * t.DrawScaleX;
    QPointF centre = t.Facing(0, 0);
    if (state.View.CadImportState[0] != 0) {
        const Point2F p = state.Derived.Import.MainInsertionPoint;
        centre = t.Import(p.x, p.y);
    }
    drawing.Ellipse(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), Qt::black, kReferencePointFill);
}

void DrawCentroidAndAxes(ReportDrawing& drawing)
{
    const DesignState& state = drawing.State();
    const ReportDrawTransform& t = drawing.Transform;
    const QColor mark = drawing.MarkColour();
    const auto& centroid = state.Results.FacingLayerCentroid;
    const QPointF c = t.Facing(centroid[0], centroid[1]);
    // The cross and the axis arrows have fixed sizes in page units, so they look the same at any
    // panel scale.
    drawing.Line({c.x() - 10, c.y()}, {c.x() + 10, c.y()}, mark);
    drawing.Line({c.x(), c.y() - 10}, {c.x(), c.y() + 10}, mark);

    const QPointF o = t.Facing(0, 0);
    const auto stroke = [&](double x1, double y1, double x2, double y2) {
        drawing.Line(o + QPointF(x1, y1), o + QPointF(x2, y2), mark);
    };
    // The X arrow is 50 long, with the barbs running back to 35 and meeting the shaft at 40. The Y
    // arrow repeats the shape with negative y, which points up the page.
    stroke(0, 0, 50, 0);
    stroke(50, 0, 35, 4);
    stroke(35, 4, 40, 0);
    stroke(50, 0, 35, -4);
    stroke(35, -4, 40, 0);
    drawing.Text(o + QPointF(40, 4), QStringLiteral("X"), kAxisFontSize, mark);
    stroke(0, 0, 0, -50);
    stroke(0, -50, 4, -35);
    stroke(4, -35, 0, -40);
    stroke(0, -50, -4, -35);
    stroke(-4, -35, 0, -40);
    // The Y stands left of its arrow, so its own width must be known first: a width of 6 starts
    // the memo at -13, clear of the barb at -4.
    const double w = drawing.TextSize(QStringLiteral("Y"), kAxisFontSize).width();
    drawing.Text(o + QPointF(-4 - w - 3, -50), QStringLiteral("Y"), kAxisFontSize, mark);
}

}  // namespace

void DrawReportPanelChainLayers(ReportDrawing& drawing)
{
    const PositionInput& in = drawing.State().Input;
    // The fit leaves this offset at 0, so it has to be set before the chains are drawn.
    drawing.Transform.DimChainOffset =
        in.AnchorArrangement == ArrangementCode::WyWy || in.AddedAnchorActive == 1 ? 75.0f : 60.0f;
    const size_t first = drawing.ObjectCount();
    AddReportPanelDimensionChains(drawing);
    // The pin grid chain uses a smaller offset, 57 or 42, so it lies 18 units nearer the panel.
    // The offset keeps that value afterwards.
    drawing.Transform.DimChainOffset -= 18;
    AddReportPinGridDimensionChain(drawing);
    drawing.KeepNumbersOff(first);
}

void DrawReportAnchorAndPinLayers(ReportDrawing& drawing)
{
    // A design that did not finish has no anchors to show or dimension:
    // its places and steps are those of an interrupted run.
    const bool designed = DesignFinished(drawing.State());
    if (designed)
        DrawReportAnchors(drawing);
    const size_t pins = drawing.ObjectCount();
    DrawReportPins(drawing);
    // Numbers leave the pins only where they can, while the anchor chains below are hard
    // obstacles. The separate start counts keep the two ranges apart.
    drawing.KeepNumbersOff(pins, false);
    const auto& hidden = drawing.State().Input.SlotHidden;
    const size_t chains = drawing.ObjectCount();
    // Both flags must be 1 to drop the chains; hiding just one slot still draws them. When they
    // are skipped, the range closed below is empty and is not recorded.
    if (designed && !(hidden[1] == 1 && hidden[2] == 1))
        DrawReportAnchorChains(drawing);
    drawing.KeepNumbersOff(chains);
}

void DrawPanelOnReport(ReportDrawing& drawing, double top, double height)
{
    const std::optional<ReportDrawTransform> fit =
        FitReportDrawing(drawing.State(), drawing.Page().Size().width(), top, height);
    // Returning here also skips the numbers, and the reset keeps a transform from an earlier fit
    // from lingering.
    if (!fit) {
        // Nothing to scale: the area stays empty.
        drawing.Transform = ReportDrawTransform{};
        return;
    }
    drawing.Transform = *fit;
    // Taken before the first object, so the soft range closed at the end spans the whole drawing,
    // including objects that also lie in hard ranges.
    const size_t start = drawing.ObjectCount();
    DrawReferencePoint(drawing);
    if (drawing.State().View.CadImportState[0] != 0)
        DrawReportImportedPanel(drawing);
    else
        DrawReportParametricPanel(drawing);
    const size_t cross = drawing.ObjectCount();
    DrawCentroidAndAxes(drawing);
    drawing.KeepNumbersOff(cross);
    // The rest (outlines, openings, pins) a number leaves where it can.
    drawing.KeepNumbersOff(start, false);
    // Must stay last: an object drawn after this call could not be avoided by the numbers.
    DrawReportAnchorNumbers(drawing);
}
