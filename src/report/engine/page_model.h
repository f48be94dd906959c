#pragma once

#include "report/engine/report_picture.h"

#include <QColor>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

// The page model of a report: pages with bands, and on them the objects
// that are printed - memos, lines, rectangles, ellipses, polylines and
// pictures. Positions are report units (report_units.h). A band's bounds
// are measured from the top left corner of the page's printable area (the
// corner inside the margins); an object's bounds from its band, or from
// that corner when it belongs to the page itself.

enum class ReportObjectKind { Memo, Line, Rectangle, Ellipse, Polyline, Picture };
enum class ReportBandKind { PageHeader, ColumnHeader, Data, PageFooter };
enum class ReportAlign { Left, Centre, Right };

struct ReportFont {
    QString Family = QStringLiteral("Arial");
    double PointSize = 10;
    bool Bold = false;
    bool Italic = false;
    QColor Colour = Qt::black;
};

struct ReportPen {
    QColor Colour = Qt::black;
    double Width = 1;
    Qt::PenStyle Style = Qt::SolidLine;
};

// The variables a memo built to carry them may hold; they are replaced by
// the page number and the number of printed pages. In any other memo they
// are plain text.
inline constexpr char kPageNumberVariable[] = "[Page#]";
inline constexpr char kPageCountVariable[] = "[TOTALPAGES#]";

// The room a memo leaves between its bounds and its text.
inline constexpr double kMemoGapX = 2.0;
inline constexpr double kMemoGapY = 1.0;

struct ReportObject {
    ReportObjectKind Kind = ReportObjectKind::Memo;
    QString Name;
    int Band = -1;  // index into the page's bands; -1: the page itself
    // A line runs from the top left corner by the width and height (either
    // may be negative); the other kinds fill their bounds.
    QRectF Bounds;

    // Memo
    QString Text;
    ReportFont Font;
    ReportAlign Align = ReportAlign::Left;
    bool WordWrap = true;
    bool Framed = false;         // a frame on all four sides
    int Rotation = 0;            // 0, or 90: reading upwards
    bool PageVariables = false;  // replaces the page variables in Text
    QColor Fill;                 // invalid: no fill (memo, rectangle, ellipse)

    // Line, rectangle, ellipse, polyline; the frame of a framed memo
    ReportPen Pen;
    std::vector<QPointF> Points;  // polyline, from the bounds' top left

    // Picture
    std::shared_ptr<const ReportPicture> Picture;
    bool Stretched = false;  // scaled to the bounds; else its natural size, clipped
};

struct ReportBand {
    ReportBandKind Kind = ReportBandKind::Data;
    QString Name;
    QRectF Bounds;
};

struct ReportPage {
    QString Name;
    bool Visible = true;
    QSizeF PaperMm{210.0, 297.0};
    QMarginsF MarginsMm{15.0, 10.0, 10.0, 10.0};  // left, top, right, bottom
    bool Frame = true;                            // a frame round the printable area
    std::vector<ReportBand> Bands;
    std::vector<ReportObject> Objects;

    // The paper in report units.
    QSizeF Size() const;
    // The printable area in report units, from the paper's corner.
    QRectF Printable() const;
    // Where an object's bounds start, from the printable area's corner.
    QPointF Origin(const ReportObject& object) const;
    // The object's bounds from the printable area's corner.
    QRectF PlacedBounds(const ReportObject& object) const;
};

// A point of a report's building to go back to: how many pages there were,
// how many bands and objects each held, and the name counters.
struct ReportMark {
    struct PageFill {
        std::size_t Bands = 0;
        std::size_t Objects = 0;
    };
    std::vector<PageFill> Pages;
    std::map<QString, int> Counters;
};

// A report: its pages in print order. The pages it is made with are its
// design pages; they stay when it is cleared, empty. Pages added later
// are removed by Clear().
class ReportDocument {
public:
    explicit ReportDocument(const QStringList& designPages = {QStringLiteral("Page1")});

    QString Title;  // the document title of a PDF

    int PageCount() const { return int(pages_.size()); }
    ReportPage& Page(int index) { return *pages_[std::size_t(index)]; }
    const ReportPage& Page(int index) const { return *pages_[std::size_t(index)]; }
    ReportPage* FindPage(const QString& name);
    const ReportPage* FindPage(const QString& name) const;

    // A new empty A4 page at the end; an existing page of the name is
    // returned as it is.
    ReportPage& AddPage(const QString& name);

    // Adds a band named after its kind and a running number; its index.
    int AddBand(ReportPage& page, ReportBandKind kind, const QRectF& bounds);

    // Adds an object; without a name it gets one after its kind and a
    // running number not yet used in the report.
    ReportObject& AddObject(ReportPage& page, ReportObject object);

    // Back to the design pages, empty and visible, with the name counters
    // from the start: building the same report again gives the same model.
    void Clear();

    // The report as it stands, and back to it: the pages added since are
    // removed, the bands and objects added to the others since go, and
    // their names are free again, so that what is built after the rollback
    // is named as if the dropped part had never been built.
    ReportMark Mark() const;
    void RollBack(const ReportMark& mark);

    // The pages that print (the visible ones), in order.
    std::vector<const ReportPage*> PrintedPages() const;

private:
    QString NextName(const QString& stem);

    QStringList designPages_;
    std::vector<std::unique_ptr<ReportPage>> pages_;
    std::map<QString, int> counters_;
    QSet<QString> usedNames_;
};

// The text a memo prints on page `pageNumber` of `pageCount`: its text with
// the page variables replaced when it carries them, else as it is.
QString PrintedMemoText(const ReportObject& memo, int pageNumber, int pageCount);

// "Memo", "Line", ... as the dump and the names use them.
QString ReportObjectKindName(ReportObjectKind kind);
QString ReportBandKindName(ReportBandKind kind);
