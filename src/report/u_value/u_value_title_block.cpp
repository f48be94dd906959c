/*
 * Lays out the head of a U-value page as single report objects. The header band is added first
 * because the rules and memos name it by its index and are placed relative to it. BaseFontSize is
 * read from the toolkit for row spacing and type size, so the caller has to set it beforehand. The
 * label columns are measured before a value is placed, and the logo is added apart from the band.
 */
#include "report/u_value/u_value_title_block.h"

#include "report/engine/report_units.h"

namespace {

constexpr int kMemoHeight = 16;

}  // namespace

BandRef AddUValueTitleBlock(ReportToolkit& kit, ReportPage& page, const QString& positionName)
{
    ReportDocument& report = kit.Report();
    const double width = page.Size().width();
    const double inner = width - ReportUnits::kPageSideMargins;
    const BandRef band{
        &page, report.AddBand(page, ReportBandKind::PageHeader, QRectF(0, 0, width, ReportToolkit::kHeadHeight))};
    auto line = [&](double left, double top, double w, double h) {
        ReportObject o;
        o.Kind = ReportObjectKind::Line;
        o.Band = band.Index;
        o.Bounds = QRectF(left, top, w, h);
        report.AddObject(page, std::move(o));
    };
    const PageHeadTexts& head = kit.Head();
    if (head.Graphics) {
        const double frame = ReportUnits::kFrameLineLength;
        line(0, 0, inner, 0);
        line(0, ReportToolkit::kHeadHeight, inner, 0);
        line(0, 0, 0, frame);
        line(inner, 0, 0, frame);
        line(0, frame, inner, 0);
    }
    const bool german = head.Language == 1;
    const int f = kit.BaseFontSize;
    // A memo reaches from its left edge to the inner right edge whatever its text, so a label's
    // box also lies over the value beside it. With word wrap off, a long text stays on its one
    // line.
    auto memo = [&](double left, int top, const QString& text, bool pageVariables = false) {
        ReportObject o;
        o.Kind = ReportObjectKind::Memo;
        o.Band = band.Index;
        o.Bounds = QRectF(left, top, inner - left, kMemoHeight);
        o.Text = text;
        o.Font.PointSize = f;
        o.WordWrap = false;
        o.PageVariables = pageVariables;
        report.AddObject(page, std::move(o));
    };
    // The labels hold umlauts, so they are read as UTF-8.
    auto tr = [german](const char* de, const char* en) { return QString::fromUtf8(german ? de : en); };
    // Rows are two font sizes apart: at size 8 they stand at 5, 21, 37 and 53.
    const int rows[4] = {5, 5 + 2 * f, 5 + 4 * f, 5 + 6 * f};
    const struct {
        const char* LeftDe;
        const char* LeftEn;
        QString LeftValue;
        const char* RightDe;
        const char* RightEn;
        QString RightValue;
    } lines[4] = {
        {"Bearbeit.-Nr.: ", "Project no.:", head.ProjectNumber, "Datum: ", "Date:  ", head.Date},
        {"Büro / Firma: ", "Office/company: ", head.Office, "Stückzahl:", "Quantity: ", QString()},
        {"Bearbeiter:", "Editor: ", head.Editor, "Bauvorhaben: ", "Building project: ", head.BuildingProject},
        {"Bemerkung: ", "Note: ", head.Note, "Position:", "Position:", positionName},
    };
    ReportFont font;
    font.PointSize = f;
    QStringList leftLabels;
    QStringList rightLabels;
    for (const auto& l : lines) {
        leftLabels << tr(l.LeftDe, l.LeftEn);
        rightLabels << tr(l.RightDe, l.RightEn);
    }
    // One offset is worked out from all four labels of a column, so that its values share a left
    // edge in either language. The columns start at 13 and 362, the same places the labels use
    // below.
    const double least = german ? 70 : 80;
    const double leftValues = 13 + TitleValueOffset(kit.Metrics(), font, leftLabels, least);
    const double rightValues = 362 + TitleValueOffset(kit.Metrics(), font, rightLabels, least);
    for (int r = 0; r < 4; ++r) {
        memo(13, rows[r], tr(lines[r].LeftDe, lines[r].LeftEn));
        memo(leftValues, rows[r], lines[r].LeftValue);
        memo(362, rows[r], tr(lines[r].RightDe, lines[r].RightEn));
        memo(rightValues, rows[r], lines[r].RightValue);
    }
    const int counterTop = rows[3] + 23;
    memo(530, counterTop, tr("Anhang  1", "Annex   1"));
    memo(ReportToolkit::kCounterLeft, counterTop,
         tr("Seite ", "Page  ") + QLatin1String(kPageNumberVariable) + QStringLiteral(" / ") +
             QLatin1String(kPageCountVariable),
         true);
    return band;
}

// Sets no band index, so the picture keeps the object's default there, and left and top are page
// coordinates. The logo comes from the toolkit's head and is not stretched to the fixed frame.
void AddUValueLogo(ReportToolkit& kit, ReportPage& page, const QString& name, int left, int top)
{
    ReportObject logo;
    logo.Kind = ReportObjectKind::Picture;
    logo.Name = name;
    logo.Bounds = QRectF(left, top, ReportToolkit::kLogoWidth, ReportToolkit::kLogoHeight);
    logo.Picture = kit.Head().Logo;
    logo.Stretched = false;
    kit.Report().AddObject(page, std::move(logo));
}
