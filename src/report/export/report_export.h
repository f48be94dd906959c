#pragma once

#include "base/result.h"

#include <QString>
#include <QStringList>

class ReportDocument;
class TextMeasure;

// The file formats a built report is exported to besides the preview.
enum class ReportExportFormat { Pdf, Jpeg, Html, Rtf, Spreadsheet };

// The file-name filter of a save dialog for `format` ("PDF (*.pdf)", ...).
QString ReportExportFilter(ReportExportFormat format);

// Writes the printed pages of `report` to `path` in `format`: one file for
// PDF, HTML, RTF and the spreadsheet, and for JPEG one image per page named
// after `path` with the page number. Each file is written whole or not at
// all. The files written, or an error that names the file that failed.
Expected<QStringList> ExportReport(const ReportDocument& report, ReportExportFormat format, const QString& path,
                                   const TextMeasure& measure);
