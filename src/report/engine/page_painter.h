#pragma once

#include <QPainter>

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

// A paged device painted report by report: one job of several reports (the
// batch printed into one PDF file or onto one printer), each report on
// pages of its own with its own page numbers. The first page opens the
// device; End (or the destructor) closes it.
class ReportPageSink {
public:
    explicit ReportPageSink(QPagedPaintDevice& device);
    ~ReportPageSink();
    ReportPageSink(const ReportPageSink&) = delete;
    ReportPageSink& operator=(const ReportPageSink&) = delete;

    // False when the device cannot be opened or take a new page.
    bool Add(const ReportDocument& report, const TextMeasure& measure);
    // False when the device could not be closed (the job not finished).
    bool End();
    int Pages() const { return pages_; }

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    int pages_ = 0;
};
