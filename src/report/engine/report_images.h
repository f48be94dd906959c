#pragma once

#include "base/result.h"

#include <QImage>
#include <QString>
#include <QStringList>

class ReportDocument;
class TextMeasure;

// Printed page `index` (0-based among the printed pages) as an image of
// `dpi` dots per inch on white; a resolution that is not positive counts as
// 96, one above 1200 as 1200. A null image for a page that does not exist.
QImage RenderReportPage(const ReportDocument& report, int index, double dpi, const TextMeasure& measure);

// Writes every printed page as "<stem>-<n>.<format>" into `folder`
// (format "png" or "jpg"), each file whole or not at all; the names
// written, or an error naming the file that failed.
Expected<QStringList> WriteReportImages(const ReportDocument& report, const QString& folder, const QString& stem,
                                        const QString& format, double dpi, const TextMeasure& measure);
