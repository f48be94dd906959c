#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>

class ReportDocument;
class TextMeasure;

// What a written PDF says about itself.
struct PdfDocumentInfo {
    QString Title;
    QString Author = QStringLiteral("NORVICK");
    QString Creator = QStringLiteral("NORVICK");
};

// The printed pages of `report` as a PDF (vector text and lines, A4 or the
// pages' own paper), with the document information given. An error when
// the report prints no page.
Expected<QByteArray> MakeReportPdf(const ReportDocument& report, const TextMeasure& measure,
                                   const PdfDocumentInfo& info);

// Writes the PDF to `path` whole or not at all: a missing folder, a full
// disk or a file that cannot be replaced is an error naming the file, and
// an existing file is then left as it was.
Expected<void> WriteReportPdf(const ReportDocument& report, const QString& path, const TextMeasure& measure,
                              const PdfDocumentInfo& info);

// Sets the author, title and creator of a PDF by appending an update of its
// document information (the writer of Qt names no author). The PDF is
// returned unchanged when its trailer cannot be read.
QByteArray SetPdfDocumentInfo(const QByteArray& pdf, const PdfDocumentInfo& info);
