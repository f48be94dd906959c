/*
 * Makes a report into a PDF in memory and writes it to a file. MakeReportPdf paints the pages
 * through a QPdfWriter into a buffer, then SetPdfDocumentInfo appends title, author and creator to
 * the finished bytes as an incremental update, so the offsets already in the file stay valid.
 * WriteReportPdf hands the result to WriteFileAtomically.
 */
#include "report/engine/report_pdf.h"

#include "base/atomic_write.h"
#include "base/message_texts.h"
#include "report/engine/page_model.h"
#include "report/engine/page_painter.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

// A PDF text string: UTF-16 with its byte-order mark, in hex, so that any
// character (umlauts, "Ø", parentheses) is kept.
QByteArray PdfTextString(const QString& text)
{
    QByteArray bytes("<FEFF");
    // Four digits per UTF-16 unit: "Ø" adds 00D8, and a character beyond U+FFFF adds its two
    // surrogates.
    for (const QChar c : text)
        bytes += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return bytes + '>';
}

}  // namespace

QByteArray SetPdfDocumentInfo(const QByteArray& pdf, const PdfDocumentInfo& info)
{
    // The last trailer is the one in force. A file without one before its last startxref comes
    // back unchanged.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startAt < trailerAt)
        return pdf;
    const QString trailer = QString::fromLatin1(pdf.mid(trailerAt, startAt - trailerAt));
    const auto size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(trailer);
    const auto root = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(trailer);
    const auto start =
        QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(QString::fromLatin1(pdf.mid(startAt, 64)));
    if (!size.hasMatch() || !root.hasMatch() || !start.hasMatch())
        return pdf;
    // /Size is one above the highest object number, so it is the next free one: with /Size 20 the
    // new object is 20 and the new /Size 21.
    const int infoObject = size.captured(1).toInt();

    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    // Taken after the line break is added, since the cross-reference entry must point at the
    // object's first digit.
    const qsizetype infoOffset = out.size();
    out += QByteArray::number(infoObject) + " 0 obj\n<<\n";
    out += "/Title " + PdfTextString(info.Title) + "\n";
    out += "/Author " + PdfTextString(info.Author) + "\n";
    out += "/Creator " + PdfTextString(info.Creator) + "\n";
    out += "/Producer " + PdfTextString(info.Creator) + "\n";
    out += ">>\nendobj\n";
    const qsizetype xrefOffset = out.size();
    out += "xref\n" + QByteArray::number(infoObject) + " 1\n";
    // An entry must be exactly 20 bytes: 10-digit offset, 5-digit generation, the letter n, the
    // blanks between and a two-byte ending.
    out += QByteArray::number(infoOffset).rightJustified(10, '0') + " 00000 n \n";
    // /Prev points to the old table, through which a reader still finds the other objects.
    out += "trailer\n<<\n/Size " + QByteArray::number(infoObject + 1) + "\n/Root " + root.captured(1).toLatin1() +
           "\n/Info " + QByteArray::number(infoObject) + " 0 R\n/Prev " + start.captured(1).toLatin1() +
           "\n>>\nstartxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";
    return out;
}

Expected<QByteArray> MakeReportPdf(const ReportDocument& report, const TextMeasure& measure,
                                   const PdfDocumentInfo& info)
{
    if (report.PrintedPages().empty())
        return Fail(report.Title, 0, Message(MessageText::ReportHasNoPage));
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        // PaintReportPage adds the page's margins itself; writer margins would shift the content
        // again.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(info.Title);
        writer.setCreator(info.Creator);
        if (!PaintReportPages(writer, report, measure))
            return Fail(report.Title, 0, Message(MessageText::ReportNotDrawnAsPdf));
    }
    return SetPdfDocumentInfo(bytes, info);
}

Expected<void> WriteReportPdf(const ReportDocument& report, const QString& path, const TextMeasure& measure,
                              const PdfDocumentInfo& info)
{
    const auto pdf = MakeReportPdf(report, measure, info);
    // The error from MakeReportPdf names the report's title; here the path takes its place and the
    // message is kept. No file is written in that case.
    if (!pdf)
        return Unexpected{ReadError{path, 0, pdf.error().Message}};
    return WriteFileAtomically(path, *pdf);
}
