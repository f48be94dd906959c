/*
 * Draws report pages with QPainter, one at a time or through ReportPageSink onto a paged device.
 * The sink opens the device at the first page, scales report units to its resolution and calls
 * PaintReportPage, which moves the origin to the printable corner and draws the objects in stored
 * order, so later ones cover earlier ones. Memos and pictures have helpers that save and restore
 * the painter around their own transform or clip. Add may be called several times before End.
 */
#include "report/engine/page_painter.h"

#include "report/engine/memo_lines.h"
#include "report/engine/page_model.h"
#include "report/engine/report_units.h"
#include "report/engine/text_measure.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

QPen MakePen(const ReportPen& pen)
{
    // Qt draws a pen of width 0 as one device pixel at any scale, so a zero or negative width
    // gives a hairline.
    QPen qpen(pen.Colour, pen.Width > 0 ? pen.Width : 0.0, pen.Style, Qt::FlatCap, Qt::MiterJoin);
    return qpen;
}

bool HasExtent(const QRectF& r)
{
    return std::isfinite(r.width()) && std::isfinite(r.height()) && r.width() > 0 && r.height() > 0;
}

void PaintMemo(QPainter& painter, const ReportObject& memo, const QRectF& box, const QString& text,
               const TextMeasure& measure)
{
    const QRectF bounds = box.normalized();
    if (memo.Fill.isValid() && HasExtent(bounds))
        painter.fillRect(bounds, memo.Fill);
    const QStringList lines = MemoLines(memo, text, measure);
    painter.save();
    // Turned text reads upwards from the bottom left corner.
    double width = bounds.width();
    if (memo.Rotation == 90) {
        // After this move and turn, x runs up the page and y to the right, so the room along a
        // line is the height of the bounds: 100 for a memo 20 wide and 100 high.
        painter.translate(bounds.left(), bounds.bottom());
        painter.rotate(-90);
        width = bounds.height();
    } else {
        painter.translate(bounds.topLeft());
    }
    painter.setFont(ReportQFont(memo.Font, painter.device()));
    painter.setPen(memo.Font.Colour);
    const double ascent = measure.Ascent(memo.Font);
    const double step = measure.LineHeight(memo.Font);
    // drawText places the baseline, so the first one lies an ascent below the gap.
    double y = kMemoGapY + ascent;
    for (const QString& line : lines) {
        double x = kMemoGapX;
        if (memo.Align != ReportAlign::Left) {
            // In a width of 100 with gaps of 2, text 36 wide leaves 60 free: centred it starts at
            // 32, right-aligned at 62. Text too wide makes this negative and starts further left.
            const double free = width - 2 * kMemoGapX - measure.Width(memo.Font, line);
            x += memo.Align == ReportAlign::Centre ? free / 2 : free;
        }
        painter.drawText(QPointF(x, y), line);
        y += step;
    }
    painter.restore();
    // Drawn after restore, so the frame uses the unturned bounds, and after fill and text, so it
    // lies on top.
    if (memo.Framed) {
        painter.setPen(MakePen(memo.Pen));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(bounds);
    }
}

void PaintPicture(QPainter& painter, const ReportObject& object, const QRectF& box)
{
    const QRectF bounds = box.normalized();
    if (!object.Picture || !HasExtent(bounds))
        return;
    if (object.Stretched) {
        object.Picture->Paint(painter, bounds);
        return;
    }
    painter.save();
    // Cuts what the natural size puts beyond the bounds; intersecting keeps a clip the caller has
    // set.
    painter.setClipRect(bounds, Qt::IntersectClip);
    object.Picture->Paint(painter, QRectF(bounds.topLeft(), object.Picture->NaturalSize()));
    painter.restore();
}

}  // namespace

double ReportScaleForDpi(double dpi)
{
    // Twice kPerInch gives 2; a zero, negative, infinite or NaN dpi gives 1.
    return (dpi > 0 && std::isfinite(dpi) ? dpi : ReportUnits::kPerInch) / ReportUnits::kPerInch;
}

void PaintReportPage(QPainter& painter, const ReportPage& page, int pageNumber, int pageCount,
                     const TextMeasure& measure)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF printable = page.Printable();
    painter.translate(printable.topLeft());
    if (page.Frame) {
        painter.setPen(MakePen(ReportPen{}));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(QPointF(0, 0), printable.size()));
    }
    for (const ReportObject& object : page.Objects) {
        const QRectF box = page.PlacedBounds(object);
        // Resets the brush an earlier filled shape left behind; without it an unfilled rectangle
        // would take over that colour.
        painter.setBrush(Qt::NoBrush);
        switch (object.Kind) {
        case ReportObjectKind::Memo:
            PaintMemo(painter, object, box, PrintedMemoText(object, pageNumber, pageCount), measure);
            break;
        case ReportObjectKind::Line:
            painter.setPen(MakePen(object.Pen));
            // The box is not normalized, as its signs carry the direction: from 50,20 with -30 by
            // 10 the line ends at 20,30. Normalized, it would run along the other diagonal.
            painter.drawLine(box.topLeft(), box.topLeft() + QPointF(box.width(), box.height()));
            break;
        case ReportObjectKind::Rectangle:
        case ReportObjectKind::Ellipse:
            painter.setPen(MakePen(object.Pen));
            if (object.Fill.isValid())
                painter.setBrush(object.Fill);
            if (object.Kind == ReportObjectKind::Rectangle && object.Corner > 0)
                painter.drawRoundedRect(box.normalized(), object.Corner, object.Corner);
            else if (object.Kind == ReportObjectKind::Rectangle)
                painter.drawRect(box.normalized());
            else if (HasExtent(box.normalized()))
                painter.drawEllipse(box.normalized());
            break;
        case ReportObjectKind::Polyline: {
            if (object.Points.size() < 2)
                break;
            painter.setPen(MakePen(object.Pen));
            QPolygonF polygon;
            for (const QPointF& point : object.Points)
                polygon << box.topLeft() + point;
            painter.drawPolyline(polygon);
            break;
        }
        case ReportObjectKind::Picture: PaintPicture(painter, object, box); break;
        }
    }
    painter.restore();
}

ReportPageSink::ReportPageSink(QPagedPaintDevice& device) : device_(device) {}

ReportPageSink::~ReportPageSink()
{
    End();
}

bool ReportPageSink::Add(const ReportDocument& report, const TextMeasure& measure)
{
    const auto printed = report.PrintedPages();
    const int count = int(printed.size());
    for (int i = 0; i < count; ++i) {
        const ReportPage& page = *printed[std::size_t(i)];
        // Set before begin or newPage, since a page size takes effect with the page that is
        // started next.
        device_.setPageSize(
            QPageSize(page.PaperMm, QPageSize::Millimeter, QString(), QPageSize::FuzzyOrientationMatch));
        // begin already provides the first page; a newPage there would leave a blank one in front.
        if (!painter_.isActive()) {
            if (!painter_.begin(&device_))
                return false;
        } else if (!device_.newPage()) {
            return false;
        }
        painter_.save();
        const double scale = ReportScaleForDpi(device_.logicalDpiX());
        // Scaled inside save and restore, so that the factor does not multiply from page to page.
        painter_.scale(scale, scale);
        PaintReportPage(painter_, page, i + 1, count, measure);
        painter_.restore();
        ++pages_;
    }
    return true;
}

bool ReportPageSink::End()
{
    // Also true when no page was begun or the job is already closed, as nothing is left to finish.
    return !painter_.isActive() || painter_.end();
}

bool PaintReportPages(QPagedPaintDevice& device, const ReportDocument& report, const TextMeasure& measure)
{
    if (report.PrintedPages().empty())
        return false;
    ReportPageSink sink(device);
    return sink.Add(report, measure) && sink.End();
}
