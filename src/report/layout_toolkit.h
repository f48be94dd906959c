#pragma once

#include "report/engine/page_model.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TextMeasure;

// A band of a page of the report being built.
struct BandRef {
    ReportPage* Page = nullptr;
    int Index = -1;

    bool Valid() const { return Page != nullptr && Index >= 0 && Index < int(Page->Bands.size()); }
    // The band's bounds; empty for a band that is not there.
    QRectF Bounds() const { return Valid() ? Page->Bands[std::size_t(Index)].Bounds : QRectF(); }
};

// The next cell a cell writer makes: its band, place and size within the
// band, font and text.
struct ReportCell {
    BandRef Band;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int FontSize = 9;
    QColor FontColour = Qt::black;
    QString FontName = QStringLiteral("Arial");
    QString Text;
};

// What the page head and footer show: the project's lines, the position,
// the date, the program version, the maker's contact line and logo, the
// language (1 German, else English) and whether frame lines are drawn.
struct PageHeadTexts {
    int Language = 1;
    bool Graphics = true;
    QString ProjectNumber;
    QString Office;
    QString Editor;
    QString Note;
    QString BuildingProject;
    QString PositionName;
    int Quantity = 0;
    QString Date;
    QString VersionText;
    QString FooterLine;
    std::shared_ptr<const ReportPicture> Logo;
    // The maker's firm name, the approval numbers of the KRT and of the BQ
    // and WY system and the author of the article the closing page cites.
    QString MakerCompany;
    QString ApprovalNumberKrt;
    QString ApprovalNumberBqWy;
    QString CitedAuthor;
};

// The blanks put in front of a number so that the numbers of a column line
// up: 4 below 10, 2 below 100, 1 from 100; for negative values 2 above -10,
// 1 above -100, none from -100 down.
QString PadNumber(float value);

// How far right of its label column a title block's values start: `least`
// (the usual place), or further where a label of the column would reach
// it, so that a blank always stands between label and value. The labels
// are memos of `font` that start at the column.
double TitleValueOffset(const TextMeasure& measure, const ReportFont& font, const QStringList& labels, double least);

// The layout toolkit every report is built with: the standard page head,
// the page footer, the cell writers and the page break, building into one
// report. Positions are whole report units.
class ReportToolkit {
public:
    // Rows at or below this place go on a new page.
    static constexpr int kPageBreakY = 899;
    static constexpr int kHeadHeight = 72;
    static constexpr int kFooterHeight = 25;
    static constexpr int kLogoLeft = 530;
    static constexpr int kLogoTop = 8;
    static constexpr int kLogoWidth = 160;
    static constexpr int kLogoHeight = 22;
    static constexpr int kCounterLeft = 637;
    static constexpr int kCounterTop = 76;

    ReportToolkit(ReportDocument& report, PageHeadTexts head);

    ReportDocument& Report() { return report_; }
    const PageHeadTexts& Head() const { return head_; }

    // Running top of the next row from the top of the cell band.
    int CursorY = 0;
    // Font size of the rows being written; the footer takes it.
    int BaseFontSize = 8;
    // The page being built, its name, the band that takes the cells, the
    // page header band the column bands are sized by and the last footer.
    ReportPage* CurrentPage = nullptr;
    QString CurrentPageName;
    BandRef CellBand;
    BandRef PageHeaderBand;
    BandRef PageFooterBand;
    // The number of the last page added in code and of its logo.
    int ExtraPageCount = 0;
    int LogoCount = 0;
    // The index of the page the closing content of the verification pages
    // starts on; -1 while there is none.
    int ClosingPage = -1;
    // The metrics the footer's contact line and the title block are fitted
    // by; nullptr: the fonts of this machine.
    const TextMeasure* Measure = nullptr;
    // Measure, or the fonts of this machine where it is not set.
    const TextMeasure& Metrics() const;

    // The report emptied: its design pages without objects, every page added
    // in code removed, the toolkit's pages and bands forgotten, the cursor
    // and base font size as at the start.
    void ResetReportPages();
    // ResetReportPages, and the counters as a design-report build starts
    // them: the first added page is "Page3" with the logo "Picture5".
    void BeginDesignReport();

    // Memos made from a cell, in the regular or bold style, or framed (then
    // in black whatever the cell's colour). They change no cell field.
    ReportObject& WriteCell(const ReportCell& cell);
    ReportObject& WriteBoldCell(const ReportCell& cell);
    ReportObject& WriteFramedCell(const ReportCell& cell);

    // The standard page head on `page`: a page header band with the frame
    // lines (when the head says so), the logo, the title block and the page
    // counter, at `fontSize`. The logo goes on the page itself when
    // `logoOnPage`, else on the band, under `logoName` when one is given.
    BandRef AddPageHead(ReportPage& page, int fontSize, bool logoOnPage, const QString& logoName = QString());

    // The page footer of the current page: rule, contact line, and the
    // program version turned upwards in the left margin, at BaseFontSize;
    // a contact line too long for the frame is written smaller.
    void AddPageFooter();

    // A new page when CursorY has reached the break; true when it made one.
    // A heading passes the distance to its first line as `keepWithNext`: it
    // is never left alone at the foot of a page, but goes to the new page
    // with that line.
    bool CheckPageBreak(int keepWithNext = 0);

    // Writes a block that belongs on one page - a check with its heading,
    // anchor, loads, formulas and result: `write` runs as usual; when it
    // began a page, what it wrote is taken back and written again from the
    // top of a new page. A block taller than a page is written as it falls.
    // Blocks within a block are part of it. `write` builds through this
    // toolkit only, and builds the same each time.
    void KeepTogether(const std::function<void()>& write);

    // Adds the next page "Page<n>" with its head, the column band that takes
    // the cells and its footer, and makes it current; CursorY starts at 18.
    void NewReportPage();

    // The column band under the head of `page` that takes the cells.
    BandRef AddCellBand(ReportPage& page);

private:
    ReportObject& AddMemo(const BandRef& band, const QRectF& bounds, const QString& text, const ReportFont& font);
    ReportObject& AddLine(const BandRef& band, const QRectF& bounds);
    ReportObject& WriteCellStyled(const ReportCell& cell, bool bold, bool framed);

    ReportDocument& report_;
    PageHeadTexts head_;
    // A block being kept together is written; its blocks are part of it.
    bool keeping_ = false;
    // The next page-break test begins a page, wherever the cursor stands.
    bool breakNext_ = false;
};
