/*
 * Writes the flow of a report as one HTML document in XML form, with the pictures embedded.
 * MakeReportHtml writes the head and one div per page, then hands each block to the writer of its
 * kind; paragraphs and table cells share WriteRuns for their text. All output goes through one
 * QXmlStreamWriter, which escapes the text and closes the innermost open element, so each function
 * must end exactly the elements it starts.
 */
#include "report/export/report_html.h"

#include "report/export/report_flow.h"

#include <QBuffer>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

QString RunStyle(const ReportFont& font)
{
    // The family stands between single quotes in the style, so an apostrophe in its name would end
    // it early and is taken out.
    QString style = QStringLiteral("font-family:'%1';font-size:%2pt")
                        .arg(QString(font.Family).remove(QLatin1Char('\'')))
                        .arg(font.PointSize);
    if (font.Bold)
        style += QStringLiteral(";font-weight:bold");
    if (font.Italic)
        style += QStringLiteral(";font-style:italic");
    // Black is left out, as is a colour that is not set; such a run takes the colour of the page.
    if (font.Colour.isValid() && font.Colour != QColor(Qt::black))
        style += QStringLiteral(";color:") + font.Colour.name();
    return style;
}

void WriteText(QXmlStreamWriter& xml, const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The break goes before every line but the first, so "a\nb" gets one and a text without
        // line breaks gets none. An empty line in between leaves two breaks in a row.
        if (i > 0)
            xml.writeEmptyElement(QStringLiteral("br"));
        // Takes away what a "\r\n" line end leaves after the split at "\n".
        xml.writeCharacters(QString(lines[i]).remove(QLatin1Char('\r')));
    }
}

void WriteRuns(QXmlStreamWriter& xml, const FlowCell& cell)
{
    for (const FlowRun& run : cell.Runs) {
        // The script element encloses the span, so it is started first and ended last, under the
        // same condition at both places.
        if (run.Script != FlowScript::Normal)
            xml.writeStartElement(run.Script == FlowScript::Sub ? QStringLiteral("sub") : QStringLiteral("sup"));
        xml.writeStartElement(QStringLiteral("span"));
        xml.writeAttribute(QStringLiteral("style"), RunStyle(run.Font));
        WriteText(xml, run.Text);
        xml.writeEndElement();
        if (run.Script != FlowScript::Normal)
            xml.writeEndElement();
    }
}

QString AlignStyle(ReportAlign align)
{
    switch (align) {
    case ReportAlign::Left: return QStringLiteral("text-align:left");
    case ReportAlign::Centre: return QStringLiteral("text-align:center");
    case ReportAlign::Right: return QStringLiteral("text-align:right");
    }
    return QString();
}

void WritePicture(QXmlStreamWriter& xml, const FlowBlock& block)
{
    // The image is encoded in memory and put into the src attribute as base64, so the document
    // needs no picture files beside it.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    block.Image.save(&buffer, "PNG");
    xml.writeStartElement(QStringLiteral("div"));
    xml.writeAttribute(QStringLiteral("class"), QStringLiteral("picture"));
    xml.writeEmptyElement(QStringLiteral("img"));
    xml.writeAttribute(QStringLiteral("src"),
                       QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
    // The size on the page, not the pixels of the image: a picture 100 units wide drawn at 192 dpi
    // has 200 pixels but is shown 100 wide, which keeps it sharp when enlarged or printed.
    xml.writeAttribute(QStringLiteral("width"), QString::number(std::lround(block.Size.width())));
    xml.writeAttribute(QStringLiteral("height"), QString::number(std::lround(block.Size.height())));
    xml.writeAttribute(QStringLiteral("alt"), block.Description);
    xml.writeEndElement();
    xml.writeCharacters(QStringLiteral("\n"));
}

void WriteTable(QXmlStreamWriter& xml, const FlowBlock& block, double pageWidth)
{
    xml.writeStartElement(QStringLiteral("table"));
    xml.writeStartElement(QStringLiteral("colgroup"));
    for (std::size_t c = 0; c < block.ColumnLefts.size(); ++c) {
        // A column reaches to the start of the next, the last one to the edge of the printable
        // area. Starts at 10 and 110 on a page 700 wide give 100px and 590px. The minimum of 1
        // covers a last column that starts at or beyond that edge.
        const double right = c + 1 < block.ColumnLefts.size() ? block.ColumnLefts[c + 1] : pageWidth;
        xml.writeEmptyElement(QStringLiteral("col"));
        xml.writeAttribute(QStringLiteral("style"),
                           QStringLiteral("width:%1px").arg(std::max(1L, std::lround(right - block.ColumnLefts[c]))));
    }
    xml.writeEndElement();
    for (const FlowRow& row : block.Rows) {
        xml.writeStartElement(QStringLiteral("tr"));
        // The next table column not yet filled in this row.
        int column = 0;
        for (const FlowCell& cell : row.Cells) {
            // Empty cells hold the place of the columns before a cell: a row whose first cell is
            // in column 2 begins with two of them. Without them the cell would slide to the left
            // edge.
            for (; column < cell.Column; ++column)
                xml.writeEmptyElement(QStringLiteral("td"));
            xml.writeStartElement(QStringLiteral("td"));
            if (cell.Span > 1)
                xml.writeAttribute(QStringLiteral("colspan"), QString::number(cell.Span));
            QString style = AlignStyle(cell.Align);
            if (cell.Framed)
                style += QStringLiteral(";border:1px solid black");
            xml.writeAttribute(QStringLiteral("style"), style);
            WriteRuns(xml, cell);
            xml.writeEndElement();
            // A spanning cell fills several columns, so the count moves past all of them.
            column = cell.Column + cell.Span;
        }
        xml.writeEndElement();
        xml.writeCharacters(QStringLiteral("\n"));
    }
    xml.writeEndElement();
    xml.writeCharacters(QStringLiteral("\n"));
}

}  // namespace

QByteArray MakeReportHtml(const std::vector<FlowPage>& pages, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    // No automatic indentation: blanks inside a cell are the report's own.
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE html>"));
    xml.writeStartElement(QStringLiteral("html"));
    // Has to follow the start of html directly, so that the declaration is written on that
    // element.
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/1999/xhtml"));
    xml.writeStartElement(QStringLiteral("head"));
    xml.writeEmptyElement(QStringLiteral("meta"));
    xml.writeAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
    xml.writeEmptyElement(QStringLiteral("meta"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("generator"));
    xml.writeAttribute(QStringLiteral("content"), QStringLiteral("NORVICK"));
    xml.writeTextElement(QStringLiteral("title"), title);
    // With pre-wrap the blanks of the report's texts are kept, and the fixed layout makes the
    // table follow the widths of its col elements. The writer escapes this text like any other, so
    // keep quotes, ampersands and angle brackets out of the rules.
    xml.writeTextElement(QStringLiteral("style"),
                         QStringLiteral("body{font-family:Arial,sans-serif}"
                                        "div.page{margin-bottom:2em;page-break-after:always}"
                                        "table{border-collapse:collapse;table-layout:fixed}"
                                        "td{padding:1px 2px;vertical-align:top;white-space:pre-wrap}"
                                        "p{margin:2px 0;white-space:pre-wrap}"));
    xml.writeEndElement();  // head
    xml.writeCharacters(QStringLiteral("\n"));
    xml.writeStartElement(QStringLiteral("body"));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const FlowPage& page = pages[i];
        if (i > 0)
            xml.writeEmptyElement(QStringLiteral("hr"));
        xml.writeStartElement(QStringLiteral("div"));
        xml.writeAttribute(QStringLiteral("class"), QStringLiteral("page"));
        // Pages count from 1 here, so the first is "page1".
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("page%1").arg(i + 1));
        xml.writeCharacters(QStringLiteral("\n"));
        for (const FlowBlock& block : page.Blocks) {
            switch (block.Kind) {
            case FlowBlockKind::Paragraph: {
                // Relies on a paragraph having one row with one cell, as ReadReportFlow builds it;
                // an empty block would be read past its end. The frame of a cell is drawn only in
                // tables.
                const FlowCell& cell = block.Rows.front().Cells.front();
                xml.writeStartElement(QStringLiteral("p"));
                xml.writeAttribute(QStringLiteral("style"), AlignStyle(cell.Align));
                WriteRuns(xml, cell);
                xml.writeEndElement();
                xml.writeCharacters(QStringLiteral("\n"));
                break;
            }
            // The page width is passed on because a table knows only where its columns start, not
            // where the last one ends.
            case FlowBlockKind::Table: WriteTable(xml, block, page.Width); break;
            case FlowBlockKind::Picture: WritePicture(xml, block); break;
            }
        }
        xml.writeEndElement();
        xml.writeCharacters(QStringLiteral("\n"));
    }
    xml.writeEndElement();  // body
    xml.writeEndElement();  // html
    xml.writeEndDocument();
    return bytes;
}
