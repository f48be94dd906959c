/*
 * Fills the toolkit's report with fixed content that uses its building blocks in turn: bold and
 * plain cells, a vector drawing, a framed table, padded numbers, basic shapes and a run of rows
 * across a page break. Everything is placed by the toolkit's CursorY, which this code moves on by
 * hand after each block. One cell object is reused throughout, so a field keeps its value until it
 * is set again.
 */
#include "report/toolkit_sample.h"

#include "report/engine/report_units.h"
#include "report/layout_toolkit.h"

#include <QPainter>

#include <memory>

namespace {

// A wall section: facing layer, insulation, load-bearing layer and an
// anchor through them.
void PaintSection(QPainter& p)
{
    // The coordinates fill a field of 140 by 100: layers 40, 40 and 60 wide. The picture's size
    // and the bounds of the drawing below use the same numbers, so all three must change together.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xb0, 0xb0, 0xb0));
    p.drawRect(QRectF(0, 0, 40, 100));
    p.setBrush(QColor(0xf2, 0xd1, 0x6b));
    p.drawRect(QRectF(40, 0, 40, 100));
    p.setBrush(QColor(0xb0, 0xb0, 0xb0));
    p.drawRect(QRectF(80, 0, 60, 100));
    p.setPen(QPen(QColor(0x14, 0x3a, 0x66), 4, Qt::SolidLine, Qt::RoundCap));
    // Runs from 15 to 125, so it crosses the middle layer (40 to 80) and ends inside both outer
    // ones.
    p.drawLine(QPointF(15, 50), QPointF(125, 50));
}

}  // namespace

// Needs a toolkit whose head texts are already filled, since language and title are read from
// them. Language 1 gives German, any other value English.
void BuildToolkitSample(ReportToolkit& toolkit)
{
    ReportDocument& report = toolkit.Report();
    toolkit.BeginDesignReport();
    const bool german = toolkit.Head().Language == 1;
    report.Title = toolkit.Head().PositionName;
    ReportPage* page = report.FindPage(QStringLiteral("Page1"));
    if (page == nullptr)
        page = &report.AddPage(QStringLiteral("Page1"));
    // A second page already in the report is kept but hidden, as the sample starts on the first.
    if (ReportPage* second = report.FindPage(QStringLiteral("Page2")))
        second->Visible = false;

    // AddPageFooter below takes no arguments, so the current page and the font size it is meant to
    // have must be in the toolkit before that call.
    toolkit.CurrentPage = page;
    toolkit.CurrentPageName = page->Name;
    toolkit.PageHeaderBand = toolkit.AddPageHead(*page, 8, false);
    toolkit.CellBand = toolkit.AddCellBand(*page);
    toolkit.BaseFontSize = 8;
    toolkit.AddPageFooter();
    toolkit.BaseFontSize = 9;
    toolkit.CursorY = 18;

    ReportCell cell;
    cell.Band = toolkit.CellBand;
    cell.Left = 10;
    cell.Top = toolkit.CursorY;
    cell.Width = 600;
    cell.Height = 20;
    cell.FontSize = 10;
    cell.Text = german ? QStringLiteral("Musterseite der Berichtsbausteine")
                       : QStringLiteral("Sample page of the report toolkit");
    toolkit.WriteBoldCell(cell);
    toolkit.CursorY += 26;

    cell.Top = toolkit.CursorY;
    cell.FontSize = 9;
    cell.Width = 330;
    cell.Height = 70;
    cell.Text = german ? QStringLiteral("Die Verbundnadeln übertragen die Kräfte aus Wind und Eigengewicht der "
                                        "Vorsatzschicht; Größe, Länge und Ø der Stäbe ergeben sich aus der Bemessung "
                                        "der Fassadenplatte.")
                       : QStringLiteral("The connector pins carry the forces of wind and of the facing layer's own "
                                        "weight; size, length and Ø of the bars follow from the design of the "
                                        "panel (Größe, Länge).");
    toolkit.WriteCell(cell);

    // The drawing beside the paragraph, and the shapes below it.
    ReportObject drawing;
    drawing.Kind = ReportObjectKind::Picture;
    drawing.Band = toolkit.CellBand.Index;
    // Stands right of the paragraph, which ends at 10 + 330 = 340, and starts at the same height.
    drawing.Bounds = QRectF(380, toolkit.CursorY, 140, 100);
    drawing.Stretched = true;
    drawing.Picture = std::make_shared<VectorPicture>(QSizeF(140, 100), PaintSection, QStringLiteral("wall section"));
    report.AddObject(*page, drawing);
    // The drawing, 100 high, is taller than the paragraph's 70, so it sets the step: 100 plus a
    // gap of 10.
    toolkit.CursorY += 110;

    const QString heads[4] = {german ? QStringLiteral("Anker") : QStringLiteral("Anchor"), QStringLiteral("Ø [mm]"),
                              german ? QStringLiteral("Länge [cm]") : QStringLiteral("Length [cm]"),
                              german ? QStringLiteral("Ausnutzung") : QStringLiteral("Utilisation")};
    const QString rows[3][4] = {
        {QStringLiteral("KRT-1"), QStringLiteral("8"), QStringLiteral("25.0"), QStringLiteral("0.73")},
        {QStringLiteral("BQ-WY 2"), QStringLiteral("10"), QStringLiteral("31.5"), QStringLiteral("0.91")},
        {QStringLiteral("DLX 3"), QStringLiteral("12"), QStringLiteral("40.0"), QStringLiteral("0.55")}};
    cell.Width = 110;
    cell.Height = 18;
    // Row -1 is the heading line, the others index `rows`. Four columns of 110 start at 10, 120,
    // 230 and 340, and the step down equals the cell height, so the frames join.
    for (int r = -1; r < 3; ++r) {
        cell.Top = toolkit.CursorY;
        for (int c = 0; c < 4; ++c) {
            cell.Left = 10 + c * 110;
            cell.Text = r < 0 ? heads[c] : rows[r][c];
            if (r < 0)
                toolkit.WriteBoldCell(cell).Framed = true;
            else
                toolkit.WriteFramedCell(cell);
        }
        toolkit.CursorY += 18;
    }
    toolkit.CursorY += 10;

    // One, two and three digits before the point, with either sign, to show how PadNumber lines
    // the values up.
    const float values[6] = {5.5f, 42.0f, 123.4f, -3.2f, -42.0f, -150.0f};
    cell.Left = 10;
    cell.Width = 300;
    for (const float value : values) {
        cell.Top = toolkit.CursorY;
        cell.Text =
            QStringLiteral("N = ") + PadNumber(value) + QString::number(double(value), 'f', 2) + QStringLiteral(" kN");
        toolkit.WriteCell(cell);
        toolkit.CursorY += 16;
    }
    toolkit.CursorY += 10;

    ReportObject shape;
    shape.Band = toolkit.CellBand.Index;
    shape.Kind = ReportObjectKind::Rectangle;
    shape.Bounds = QRectF(10, toolkit.CursorY, 120, 60);
    shape.Fill = QColor(0xdd, 0xe6, 0xf0);
    report.AddObject(*page, shape);
    shape.Kind = ReportObjectKind::Ellipse;
    shape.Bounds = QRectF(150, toolkit.CursorY, 60, 60);
    // Clears the rectangle's fill, which the reused object would otherwise carry on; the polyline
    // keeps it cleared too.
    shape.Fill = QColor();
    shape.Pen.Width = 2;
    report.AddObject(*page, shape);
    shape.Kind = ReportObjectKind::Polyline;
    shape.Bounds = QRectF(230, toolkit.CursorY, 120, 60);
    // The points count from the corner of the bounds, not of the page: they span 120 by 60, the
    // size given above.
    shape.Points = {{0, 60}, {30, 0}, {60, 60}, {90, 0}, {120, 60}};
    shape.Pen = ReportPen{QColor(0xc0, 0x20, 0x20), 1.5, Qt::DashLine};
    report.AddObject(*page, shape);
    toolkit.CursorY += 70;

    // Numbered rows until a few of them stand on the next page.
    cell.Width = 400;
    int rowsAfterBreak = -1;
    // Runs until six rows stand after a page break. The counter stays at -1 until the first break,
    // so the loop ends only if CheckPageBreak returns true at some point, which is why CursorY has
    // to grow with each row.
    for (int row = 1; rowsAfterBreak < 6; ++row) {
        if (toolkit.CheckPageBreak())
            rowsAfterBreak = 0;
        // Band and top are taken again after the check, since a break changes where the next row
        // belongs. Copying them earlier would place the row by the old page.
        cell.Band = toolkit.CellBand;
        cell.Top = toolkit.CursorY;
        cell.Text = (german ? QStringLiteral("Zeile %1: Stückzahl") : QStringLiteral("Row %1: quantity")).arg(row) +
                    QStringLiteral(" = ") + PadNumber(float(row)) + QString::number(row);
        toolkit.WriteCell(cell);
        toolkit.CursorY += 18;
        if (rowsAfterBreak >= 0)
            ++rowsAfterBreak;
    }
}
