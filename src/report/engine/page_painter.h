#pragma once

class QPainter;
struct ReportPage;
class TextMeasure;
struct ReportObject;

// Draws one page of a report in report units from the paper's top left
// corner; the caller's painter maps report units onto its device. The page
// variables take `pageNumber` and `pageCount`. Lines and text stay vector
// on a vector device (PDF, printer). Nothing is drawn for an object
// without extent, and no size is divided by.
void PaintReportPage(QPainter& painter, const ReportPage& page, int pageNumber, int pageCount,
                     const TextMeasure& measure);

// The scale from report units to the pixels of a device of `dpi` dots per
// inch; a resolution that is not positive counts as 96.
double ReportScaleForDpi(double dpi);

class QPagedPaintDevice;
class ReportDocument;

// Draws every printed page of `report` onto a paged device (a PDF writer,
// a printer), one device page each, A4 portrait or the page's own paper,
// from the paper's corner (the device's margins are the caller's). False
// when the report prints no page or the device cannot be painted on.
bool PaintReportPages(QPagedPaintDevice& device, const ReportDocument& report, const TextMeasure& measure);
