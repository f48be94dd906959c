/*
 * Writes a report's page model as plain text that can be compared line by line. DumpReport walks
 * the printed pages, then a page's bands, then its objects, and builds their lines from small
 * helpers for rectangles, fonts, pens and alignment. Memo text goes through PrintedMemoText and
 * MemoLines, the same two calls the painter makes, so the listed text and line breaks are the
 * drawn ones.
 */
#include "report/engine/page_dump.h"

#include "report/engine/memo_lines.h"
#include "report/engine/page_model.h"
#include "report/engine/text_measure.h"

namespace {

QString Quoted(const QString& text)
{
    QString out = text;
    // Backslashes go first: the later steps add backslashes of their own, which this step would
    // double. With line breaks escaped too, a text stays on one dump line.
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    out.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    out.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    out.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString Rect(const QRectF& r)
{
    return QStringLiteral("%1 %2 %3x%4")
        .arg(DumpNumber(r.left()), DumpNumber(r.top()), DumpNumber(r.width()), DumpNumber(r.height()));
}

QString FontText(const ReportFont& f)
{
    QString text = QStringLiteral("font %1 %2").arg(Quoted(f.Family), DumpNumber(f.PointSize));
    if (f.Bold)
        text += QStringLiteral(" bold");
    if (f.Italic)
        text += QStringLiteral(" italic");
    // Black, like regular weight and upright style, is the default and is left out, so a plain
    // font reads font "Arial" 10.
    if (f.Colour != QColor(Qt::black))
        text += QLatin1Char(' ') + f.Colour.name();
    return text;
}

QString PenText(const ReportPen& pen)
{
    QString text = QStringLiteral("pen %1").arg(DumpNumber(pen.Width));
    if (pen.Colour != QColor(Qt::black))
        text += QLatin1Char(' ') + pen.Colour.name();
    // The number is Qt's own enum value, so a dashed pen (Qt::DashLine) adds style2.
    if (pen.Style != Qt::SolidLine)
        text += QStringLiteral(" style%1").arg(int(pen.Style));
    return text;
}

QString AlignText(ReportAlign align)
{
    switch (align) {
    case ReportAlign::Left: return QStringLiteral("left");
    case ReportAlign::Centre: return QStringLiteral("centre");
    case ReportAlign::Right: return QStringLiteral("right");
    }
    return QString();
}

}  // namespace

QString DumpNumber(double value)
{
    // 12.50 becomes 12.5 and 3.00 becomes 3. An infinite or NaN value is spelt without a point and
    // skips the trimming.
    QString text = QString::number(value, 'f', 2);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A small negative such as -0.001 rounds to -0.00 and is trimmed to -0; without this step it
    // would differ from a true zero.
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    return text;
}

QString DumpReport(const ReportDocument& report, const TextMeasure& measure)
{
    const auto printed = report.PrintedPages();
    const int count = int(printed.size());
    QString out = QStringLiteral("report %1 pages %2\n").arg(Quoted(report.Title)).arg(count);
    for (int p = 0; p < count; ++p) {
        const ReportPage& page = *printed[std::size_t(p)];
        const QMarginsF m = page.MarginsMm;
        out += QStringLiteral("page %1 %2 paper %3x%4 mm margins %5 %6 %7 %8%9\n")
                   .arg(p + 1)
                   .arg(page.Name, DumpNumber(page.PaperMm.width()), DumpNumber(page.PaperMm.height()),
                        DumpNumber(m.left()), DumpNumber(m.top()), DumpNumber(m.right()), DumpNumber(m.bottom()))
                   .arg(page.Frame ? QStringLiteral(" frame") : QString());
        for (const ReportBand& band : page.Bands)
            out += QStringLiteral("  band %1 %2 %3\n").arg(ReportBandKindName(band.Kind), band.Name, Rect(band.Bounds));
        for (const ReportObject& object : page.Objects) {
            // The same range test as in ReportPage::Origin: an object whose band index is out of
            // range is listed on the page, and its bounds are measured from there too.
            const QString parent = object.Band >= 0 && object.Band < int(page.Bands.size())
                                       ? page.Bands[std::size_t(object.Band)].Name
                                       : page.Name;
            // Bounds include the band's offset: an object at 10,5 in a band at 0,50 is listed at
            // 10 55.
            QString line = QStringLiteral("  %1 %2 on %3 %4")
                               .arg(ReportObjectKindName(object.Kind).toLower(), object.Name, parent,
                                    Rect(page.PlacedBounds(object)));
            QStringList lines;
            switch (object.Kind) {
            case ReportObjectKind::Memo: {
                // p counts printed pages from 0, so a hidden page takes no number and is not in
                // the count.
                const QString text = PrintedMemoText(object, p + 1, count);
                line += QLatin1Char(' ') + FontText(object.Font) + QLatin1Char(' ') + AlignText(object.Align);
                if (!object.WordWrap)
                    line += QStringLiteral(" nowrap");
                if (object.Rotation != 0)
                    line += QStringLiteral(" rotated %1").arg(object.Rotation);
                if (object.Framed)
                    line += QStringLiteral(" framed ") + PenText(object.Pen);
                if (object.Fill.isValid())
                    line += QStringLiteral(" fill ") + object.Fill.name();
                line += QLatin1Char(' ') + Quoted(text);
                lines = MemoLines(object, text, measure);
                break;
            }
            case ReportObjectKind::Line:
            case ReportObjectKind::Rectangle:
            case ReportObjectKind::Ellipse:
                line += QLatin1Char(' ') + PenText(object.Pen);
                if (object.Fill.isValid())
                    line += QStringLiteral(" fill ") + object.Fill.name();
                if (object.Corner > 0)
                    line += QStringLiteral(" corner ") + DumpNumber(object.Corner);
                break;
            case ReportObjectKind::Polyline:
                line += QLatin1Char(' ') + PenText(object.Pen) + QStringLiteral(" points");
                // Points are written as stored, relative to the bounds' top left corner, so they
                // stay the same when the object or its band moves.
                for (const QPointF& pt : object.Points)
                    line += QStringLiteral(" %1,%2").arg(DumpNumber(pt.x()), DumpNumber(pt.y()));
                break;
            case ReportObjectKind::Picture:
                line += object.Stretched ? QStringLiteral(" stretched") : QString();
                line += QLatin1Char(' ') + (object.Picture ? object.Picture->Describe() : QStringLiteral("empty"));
                break;
            }
            out += line + QLatin1Char('\n');
            // A single line would only repeat the quoted text above.
            if (lines.size() > 1)
                for (const QString& l : lines)
                    out += QStringLiteral("    line %1\n").arg(Quoted(l));
        }
    }
    return out;
}
