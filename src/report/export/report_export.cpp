/*
 * Turns a built report into files of the chosen format and returns the paths written. ExportReport
 * picks one of three ways: PDF and page images go to the report engine's own writers, while HTML,
 * RTF and the spreadsheet are first read into a flow of text, then made in memory and written in
 * one step. An error from a lower step is passed up in the result, so a caller must test it before
 * using the list.
 */
#include "report/export/report_export.h"

#include "base/atomic_write.h"
#include "base/message_texts.h"
#include "report/engine/page_model.h"
#include "report/engine/report_images.h"
#include "report/engine/report_pdf.h"
#include "report/export/report_flow.h"
#include "report/export/report_html.h"
#include "report/export/report_rtf.h"
#include "report/export/report_xlsx.h"

#include <QFileInfo>

namespace {

// The resolution of the exported page images.
constexpr double kJpegDpi = 150.0;

Expected<QStringList> ExportPdf(const ReportDocument& report, const QString& path, const TextMeasure& measure)
{
    PdfDocumentInfo info;
    info.Title = report.Title;
    if (auto ok = WriteReportPdf(report, path, measure, info); !ok)
        return Unexpected{ok.error()};
    return QStringList{path};
}

// "<folder>/<stem>.jpg" gives "<folder>/<stem>-1.jpg", "<stem>-2.jpg", ...
Expected<QStringList> ExportJpeg(const ReportDocument& report, const QString& path, const TextMeasure& measure)
{
    const QFileInfo file(path);
    QString stem = file.completeBaseName();
    // A path such as "folder/.jpg" has no base name; without this the images would be called
    // "-1.jpg", "-2.jpg".
    if (stem.isEmpty())
        stem = QStringLiteral("report");
    return WriteReportImages(report, file.absolutePath(), stem, QStringLiteral("jpg"), kJpegDpi, measure);
}

// The formats that read the report as a flow of text, one file each.
Expected<QStringList> ExportFlow(const ReportDocument& report, ReportExportFormat format, const QString& path,
                                 const TextMeasure& measure)
{
    // Tested before the flow is read, so a report without printed pages fails here and no empty
    // document is written.
    if (report.PrintedPages().empty())
        return Fail(path, 0, Message(MessageText::ReportHasNoPage));
    const auto flow = ReadReportFlow(report, measure);
    QByteArray bytes;
    if (format == ReportExportFormat::Html) {
        bytes = MakeReportHtml(flow, report.Title);
    } else if (format == ReportExportFormat::Rtf) {
        bytes = MakeReportRtf(flow, report.Title);
    } else {
        // The one maker of the three that can fail; its message is wrapped again with the path so
        // that the error names the file.
        const auto xlsx = MakeReportXlsx(flow, report.Title);
        if (!xlsx)
            return Fail(path, 0, xlsx.error().Message);
        bytes = *xlsx;
    }
    // The bytes are complete by now, so a failure while making them has not touched the file at
    // `path`.
    if (auto ok = WriteFileAtomically(path, bytes); !ok)
        return Unexpected{ok.error()};
    return QStringList{path};
}

}  // namespace

QString ReportExportFilter(ReportExportFormat format)
{
    switch (format) {
    case ReportExportFormat::Pdf: return QStringLiteral("PDF (*.pdf)");
    case ReportExportFormat::Jpeg: return QStringLiteral("JPEG (*.jpg *.jpeg)");
    case ReportExportFormat::Html: return QStringLiteral("HTML (*.html *.htm)");
    case ReportExportFormat::Rtf: return QStringLiteral("RTF (*.rtf)");
    case ReportExportFormat::Spreadsheet: return QStringLiteral("Excel (*.xlsx)");
    }
    return {};
}

Expected<QStringList> ExportReport(const ReportDocument& report, ReportExportFormat format, const QString& path,
                                   const TextMeasure& measure)
{
    switch (format) {
    case ReportExportFormat::Pdf: return ExportPdf(report, path, measure);
    case ReportExportFormat::Jpeg: return ExportJpeg(report, path, measure);
    case ReportExportFormat::Html:
    case ReportExportFormat::Rtf:
    case ReportExportFormat::Spreadsheet: return ExportFlow(report, format, path, measure);
    }
    // Reached only by a value outside the enumeration; a new format needs a case here and in
    // ReportExportFilter.
    return Fail(path, 0, Message(MessageText::ExportFormatUnknown));
}
