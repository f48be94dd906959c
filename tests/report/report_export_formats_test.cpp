/*
 * Builds small reports by hand, exports them and reads the results back with independent readers.
 * SampleReport supplies the common input, and the fixed-width text measure makes positions,
 * columns and spans computable by hand. Two tests stop before any file exists: one checks the flow
 * blocks read from a report, the other the sheet layout made from such blocks. HTML is parsed as
 * XML, while ConvertToCsv passes spreadsheet and RTF files to LibreOffice, and its `ran` flag must
 * be checked before its rows mean anything. The remaining tests cover refused exports and decimal
 * points under German number settings.
 */
#include "report/export/report_export.h"

#include "base/on_demand_library.h"

#include "report/engine/page_model.h"
#include "report/engine/report_picture.h"
#include "report/export/report_flow.h"
#include "report/export/sheet_layout.h"
#include "support/fixed_text_measure.h"
#include "support/german_numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <cstdio>
#include <memory>

namespace {

// Word wrap is off by default, so the tests can use texts wider than their bounds; a memo meant to
// wrap has to switch it on afterwards.
ReportObject Memo(QRectF bounds, QString text, double pointSize = 9)
{
    ReportObject memo;
    memo.Kind = ReportObjectKind::Memo;
    memo.Bounds = bounds;
    memo.Text = std::move(text);
    memo.Font.PointSize = pointSize;
    memo.WordWrap = false;
    return memo;
}

// Two printed pages. With the fixed metrics (5 units a character, lines
// 12 apart) page 1 reads: a heading with characters HTML and RTF escape; a
// table of two lines whose "G" carries the index "k" (7 pt, set 4 lower,
// its text 1 unit after the "G"); a red picture of 80x40 units; a memo of
// two lines. Page 2 holds the page variables.
struct SampleReport {
    ReportDocument report{{QStringLiteral("Page1")}};
    SampleReport()
    {
        // The quotes in the title are there to show that it survives the escaping of the markup;
        // the HTML test reads it back unchanged.
        report.Title = QStringLiteral("W-Ost \"1\"");
        ReportPage& page = report.Page(0);
        ReportObject heading = Memo({0, 0, 300, 16}, QStringLiteral("Kopf <&> {Ü} \\"), 11);
        heading.Font.Bold = true;
        report.AddObject(page, heading);
        report.AddObject(page, Memo({0, 30, 100, 16}, QStringLiteral("Länge:")));
        report.AddObject(page, Memo({100, 30, 50, 16}, QStringLiteral("G")));
        // Text starts 2 right of a memo's left, so the "G" covers 102 to 107 and this "k" starts
        // at 108. Moving either memo or changing the "G" alters the gap by which the two are
        // joined into one cell.
        report.AddObject(page, Memo({106, 34, 20, 16}, QStringLiteral("k"), 7));
        report.AddObject(page, Memo({200, 30, 100, 16}, QStringLiteral("F = 1,25 kN")));
        report.AddObject(page, Memo({0, 50, 100, 16}, QStringLiteral("Breite:")));
        // Nothing stands at 100 on this line, which leaves a hole in the middle column. The span
        // and column checks of the tests depend on that hole.
        report.AddObject(page, Memo({200, 50, 100, 16}, QStringLiteral("3.00 m")));
        report.AddObject(page, Memo({0, 50, 100, 16}, QStringLiteral("  ")));  // blank: left out

        // At 40x20 pixels the image has the same 2:1 shape as its 80x40 bounds, so stretching does
        // not distort it. One solid colour lets the tests sample the centre pixel whatever the
        // scaling did.
        QImage red(40, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        ReportObject picture;
        picture.Kind = ReportObjectKind::Picture;
        picture.Bounds = {0, 80, 80, 40};
        picture.Stretched = true;
        picture.Picture = std::make_shared<RasterPicture>(red, QStringLiteral("red"));
        report.AddObject(page, picture);
        // The line break is part of one memo, so the text must come out as a single block with a
        // break inside it, not as two paragraphs.
        ReportObject lines = Memo({0, 130, 300, 30}, QStringLiteral("Zeile 1\nZeile 2"));
        lines.WordWrap = true;
        report.AddObject(page, lines);

        ReportPage& second = report.AddPage(QStringLiteral("Page2"));
        // With PageVariables set the placeholders are replaced when the page is read: this is page
        // 2 of 2, so "Seite 2 / 2" is expected.
        ReportObject footer = Memo({0, 0, 300, 16}, QStringLiteral("Seite [Page#] / [TOTALPAGES#]"));
        footer.PageVariables = true;
        report.AddObject(second, footer);
    }
};

// The first sheet of a spreadsheet or RTF file as CSV (UTF-8), read by
// LibreOffice headless with a profile of its own; empty when LibreOffice
// is not installed (`*ran` false).
QStringList ConvertToCsv(const QString& path, const QString& inputFilter, bool* ran)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    *ran = !soffice.isEmpty();
    // An empty list stands for "not installed" here, so callers have to test `*ran` before they
    // compare rows.
    if (!*ran)
        return {};
    // Holds both the profile and the CSV and is deleted on return, which is why the rows are read
    // into memory before that.
    QTemporaryDir work;
    // A separate profile keeps the conversion apart from the user's settings and from a
    // LibreOffice that is already running on the usual profile.
    QStringList args{QStringLiteral("-env:UserInstallation=file://") + work.filePath(QStringLiteral("profile")),
                     QStringLiteral("--headless")};
    // Without a filter LibreOffice picks one by file type. RTF would then open as a text document,
    // which has no sheet to save as CSV, so the RTF caller names a spreadsheet filter.
    if (!inputFilter.isEmpty())
        args << QStringLiteral("--infilter=") + inputFilter;
    // 44 and 34 are the character codes of the comma and the double quote. The trimming below and
    // the expected rows depend on exactly these separators.
    args << QStringLiteral("--convert-to") << QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76")
         << QStringLiteral("--outdir") << work.path() << path;
    QProcess process;
    process.start(soffice, args);
    // Waits up to three minutes. The result is not evaluated here; a conversion that did not work
    // shows up as a missing CSV just below.
    process.waitForFinished(180000);
    // LibreOffice keeps the base name and changes the extension, so "w-ost.xlsx" turns into
    // "w-ost.csv" in the output folder.
    QFile csv(QDir(work.path()).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".csv")));
    // Returns the tool's error output as a row, so that a failed comparison prints the reason and
    // is not mistaken for a missing installation.
    if (!csv.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no CSV) ") + QString::fromUtf8(process.readAllStandardError())};
    // The split ignores quoting: a cell holding "Zeile 1\nZeile 2" is spread over two rows.
    // Joining the rows with line breaks restores it.
    QStringList rows = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'));
    // Trailing empty cells and rows say nothing.
    for (QString& row : rows) {
        row.remove(QLatin1Char('\r'));
        // Only commas at the end go: "Breite:,,3.00 m,," becomes "Breite:,,3.00 m", and the inner
        // empty cell keeps its place.
        while (row.endsWith(QLatin1Char(',')))
            row.chop(1);
    }
    // Stops at the last row with text, so an empty row in between, such as the one the picture
    // takes, is kept for the comparison.
    while (!rows.isEmpty() && rows.back().isEmpty())
        rows.removeLast();
    return rows;
}

}  // namespace

TEST(ReportFlow, LinesBecomeParagraphsTablesAndPictures)
{
    SampleReport sample;
    FixedTextMeasure measure;
    const auto pages = ReadReportFlow(sample.report, measure, 192);
    // The size checks use ASSERT because the lines after them index into the lists; carrying on
    // with a shorter list would read past its end.
    ASSERT_EQ(pages.size(), 2u);
    const auto& blocks = pages[0].Blocks;
    // The heading, the table, the picture and the two-line memo. The memos at 30 and 50 share one
    // table instead of giving a block each.
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[0].Kind, FlowBlockKind::Paragraph);
    EXPECT_EQ(blocks[0].Rows[0].Cells[0].PlainText(), QStringLiteral("Kopf <&> {Ü} \\"));

    // Text starts 2 after the memo's left: columns at 2, 102 and 202.
    const FlowBlock& table = blocks[1];
    ASSERT_EQ(table.Kind, FlowBlockKind::Table);
    // The "k" starts at 108 but opens no column of its own, since it belongs to the cell of the
    // "G" at 102.
    EXPECT_EQ(table.ColumnLefts, (std::vector<double>{2, 102, 202}));
    ASSERT_EQ(table.Rows.size(), 2u);
    const auto& first = table.Rows[0].Cells;
    ASSERT_EQ(first.size(), 3u);
    // "G" and "k" stay separate runs in one cell, because the script belongs to the run: the
    // smaller, lower "k" is recognised as a subscript.
    ASSERT_EQ(first[1].Runs.size(), 2u);
    EXPECT_EQ(first[1].Runs[0].Script, FlowScript::Normal);
    EXPECT_EQ(first[1].Runs[1].Text, QStringLiteral("k"));
    EXPECT_EQ(first[1].Runs[1].Script, FlowScript::Sub);
    const auto& second = table.Rows[1].Cells;
    ASSERT_EQ(second.size(), 2u);  // the blank memo is left out
    EXPECT_EQ(second[0].PlainText(), QStringLiteral("Breite:"));
    // "Breite:" takes columns 0 and 1, as nothing stands at 102 on its line. The next cell is
    // therefore the second in the list but sits in column 2, so a cell's index must not be taken
    // for its column.
    EXPECT_EQ(second[0].Span, 2);
    EXPECT_EQ(second[1].Column, 2);

    // 80x40 units at 192 dpi.
    const FlowBlock& picture = blocks[2];
    ASSERT_EQ(picture.Kind, FlowBlockKind::Picture);
    // A unit is 1/96 inch, so 192 dpi gives two pixels per unit: 80x40 becomes 160x80.
    EXPECT_EQ(picture.Image.size(), QSize(160, 80));
    EXPECT_EQ(picture.Image.pixelColor(80, 40), QColor(Qt::red));
    EXPECT_EQ(blocks[3].Rows[0].Cells[0].PlainText(), QStringLiteral("Zeile 1\nZeile 2"));

    ASSERT_EQ(pages[1].Blocks.size(), 1u);
    EXPECT_EQ(pages[1].Blocks[0].Rows[0].Cells[0].PlainText(), QStringLiteral("Seite 2 / 2"));
}

// Uses a strict XML reader on purpose: an unclosed tag or an unescaped "<" or "&" from the
// sample's heading ends the parse with an error.
TEST(ReportExport, HtmlIsWellFormedWithTheTextsTablesAndThePictureInside)
{
    SampleReport sample;
    FixedTextMeasure measure;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w-ost.html"));
    const auto written = ExportReport(sample.report, ReportExportFormat::Html, path, measure);
    ASSERT_TRUE(written) << qPrintable(written.error().ToString());
    EXPECT_EQ(*written, QStringList{path});

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList blocks;  // the text of each paragraph and table cell
    QString title;
    QString sub;
    QImage picture;
    int tables = 0, pages = 0;
    // Points at the entry of `blocks` that is currently being filled, and is null outside
    // paragraphs and cells.
    QString* into = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QStringLiteral("td") || name == QStringLiteral("p")) {
                blocks << QString();
                // Has to be taken anew after each append, because a growing list may move its
                // strings and leave the old pointer dangling.
                into = &blocks.last();
            } else if (name == QStringLiteral("br") && into) {
                *into += QLatin1Char('\n');
            } else if (name == QStringLiteral("title")) {
                title = xml.readElementText();
            } else if (name == QStringLiteral("sub")) {
                // Reads up to the closing tag, so the "k" never reaches the branch for characters
                // below. It is added to the cell by hand, which turns "G" into "Gk".
                sub = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                *into += sub;
            } else if (name == QStringLiteral("table")) {
                ++tables;
            } else if (name == QStringLiteral("div") &&
                       xml.attributes().value(QStringLiteral("class")) == QStringLiteral("page")) {
                ++pages;
            } else if (name == QStringLiteral("img")) {
                const QString src = xml.attributes().value(QStringLiteral("src")).toString();
                const QString prefix = QStringLiteral("data:image/png;base64,");
                // The picture must be embedded as a data URI, so that the HTML file can be passed
                // on alone. What follows the prefix is plain Base64.
                ASSERT_TRUE(src.startsWith(prefix));
                picture.loadFromData(QByteArray::fromBase64(src.mid(prefix.size()).toLatin1()), "PNG");
                // The displayed size is that of the report, 80x40 units, and is independent of how
                // many pixels the embedded image has.
                EXPECT_EQ(xml.attributes().value(QStringLiteral("width")), QStringLiteral("80"));
                EXPECT_EQ(xml.attributes().value(QStringLiteral("height")), QStringLiteral("40"));
            }
        } else if (xml.isEndElement() && (xml.name() == QStringLiteral("td") || xml.name() == QStringLiteral("p"))) {
            // From here on text is dropped, so the white space between the elements does not end
            // up in a block.
            into = nullptr;
        } else if (xml.isCharacters() && into) {
            *into += xml.text();
        }
    }
    // The loop also ends at a parse error, and the texts gathered so far would then be incomplete.
    // This check therefore comes before the comparisons.
    ASSERT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    EXPECT_EQ(title, QStringLiteral("W-Ost \"1\""));
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(tables, 1);
    // The free first column before "3.00 m" is an empty cell.
    EXPECT_EQ(blocks, (QStringList{QStringLiteral("Kopf <&> {Ü} \\"), QStringLiteral("Länge:"), QStringLiteral("Gk"),
                                   QStringLiteral("F = 1,25 kN"), QStringLiteral("Breite:"), QStringLiteral("3.00 m"),
                                   QStringLiteral("Zeile 1\nZeile 2"), QStringLiteral("Seite 2 / 2")}));
    EXPECT_EQ(sub, QStringLiteral("k"));
    ASSERT_FALSE(picture.isNull());
    // The middle is computed from the decoded image, so the test does not depend on the resolution
    // chosen for the export.
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::red));
}

// Runs with the zip reader of the spreadsheet import loaded beside the
// writer's zip library: both export the same function names.
TEST(ReportExport, SpreadsheetAndRtfReadBackByLibreOffice)
{
#if defined(VRK_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the address sanitizer refuses the deep-bound loading the spreadsheet writer needs";
#endif
    SampleReport sample;
    FixedTextMeasure measure;
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("w-ost.xlsx"));
    const QString rtf = dir.filePath(QStringLiteral("w-ost.rtf"));
    // Both files are written before LibreOffice is looked for, so the exports themselves are
    // tested even where the reading back is skipped.
    ASSERT_TRUE(ExportReport(sample.report, ReportExportFormat::Spreadsheet, xlsx, measure));
    ASSERT_TRUE(ExportReport(sample.report, ReportExportFormat::Rtf, rtf, measure));

    bool ran = false;
    const QStringList sheet = ConvertToCsv(xlsx, QString(), &ran);
    if (!ran)
        GTEST_SKIP() << "LibreOffice (libreoffice-calc-nogui, scripts/install-deps) is not installed";
    // One row per line, table cells in their columns, the picture on a row
    // as tall as it is, the page break, texts as printed.
    EXPECT_EQ(sheet.join(QLatin1Char('\n')), QStringLiteral("Kopf <&> {Ü} \\\n"
                                                            "Länge:,Gk,\"F = 1,25 kN\"\n"
                                                            "Breite:,,3.00 m\n"
                                                            "\n"
                                                            "\"Zeile 1\nZeile 2\"\n"
                                                            "Seite 2 / 2"));

    // The RTF rows are checked more loosely than the sheet: the first three and the last exactly,
    // the text in between only for its presence.
    const QStringList text = ConvertToCsv(rtf, QStringLiteral("Rich Text Format (StarCalc)"), &ran);
    ASSERT_GE(text.size(), 5) << qPrintable(text.join(QLatin1Char('|')));
    EXPECT_EQ(text[0], QStringLiteral("Kopf <&> {Ü} \\"));
    EXPECT_EQ(text[1], QStringLiteral("Länge:,Gk,\"F = 1,25 kN\""));
    EXPECT_EQ(text[2], QStringLiteral("Breite:,,3.00 m"));
    EXPECT_TRUE(text.join(QLatin1Char('\n')).contains(QStringLiteral("Zeile 1")));
    // This works because ConvertToCsv removed the empty rows at the end; otherwise the last row
    // could be blank.
    EXPECT_EQ(text.back(), QStringLiteral("Seite 2 / 2")) << qPrintable(text.join(QLatin1Char('|')));
}

TEST(ReportExport, FailedExportNamesTheFileAndKeepsTheOldOne)
{
    SampleReport sample;
    FixedTextMeasure measure;
    QTemporaryDir dir;
    ReportDocument empty;
    // Hiding its only page leaves the report with nothing to print, which makes the export fail
    // even though the target can be written.
    empty.Page(0).Visible = false;
    const QString existing = dir.filePath(QStringLiteral("old"));
    for (const auto format : {ReportExportFormat::Pdf, ReportExportFormat::Html, ReportExportFormat::Rtf,
                              ReportExportFormat::Spreadsheet, ReportExportFormat::Jpeg}) {
#if defined(VRK_ADDRESS_SANITIZER)
        if (format == ReportExportFormat::Spreadsheet)
            continue;  // the spreadsheet writer cannot be loaded in this build
#endif
        const QString missing = dir.filePath(QStringLiteral("no such folder/report.x"));
        const auto failed = ExportReport(sample.report, format, missing, measure);
        ASSERT_FALSE(failed) << int(format);
        // Compares without the extension, because the image export puts a page number into the
        // name, as in "report-1", and would not match the full path.
        EXPECT_TRUE(failed.error().File.startsWith(dir.filePath(QStringLiteral("no such folder/report"))))
            << qPrintable(failed.error().File);

        // Written afresh in each round, so that a format which damaged the file cannot affect the
        // check of the next one.
        QFile old(existing);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("old");
        // Closing puts the content on disk before the export runs, and frees the object to be
        // opened again for reading.
        old.close();
        EXPECT_FALSE(ExportReport(empty, format, existing, measure)) << int(format);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("old")) << int(format);
    }
    // A failed export must not create the missing folder either.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("no such folder"))));
    // Hidden files are listed too, so a temporary file left behind by one of the formats would
    // show up beside "old".
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old")});
}

// The spreadsheet library writes its decimals with printf: on a German
// desktop the margins came out as "0,7", which spreadsheet programs refuse.
TEST(ReportExport, SpreadsheetDecimalsArePointsOnAGermanDesktop)
{
#if defined(VRK_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the address sanitizer refuses the deep-bound loading the spreadsheet writer needs";
#endif
    // Declared before the export and kept to the end of the test, so that the export and the final
    // snprintf both run under German numbers.
    const GermanNumbers german;
    if (!german.available())
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not generated (scripts/install-deps)";
    SampleReport sample;
    FixedTextMeasure measure;
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("w-ost.xlsx"));
    ASSERT_TRUE(ExportReport(sample.report, ReportExportFormat::Spreadsheet, xlsx, measure));

    // A spreadsheet file is a zip archive. The sheet's XML is read raw, since the number format as
    // written is what matters here.
    QuaZip zip(xlsx);
    ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
    ASSERT_TRUE(zip.setCurrentFile(QStringLiteral("xl/worksheets/sheet1.xml")));
    QuaZipFile file(&zip);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The margins to look for are 15 / 25.4 = 0.59 and 10 / 25.4 = 0.39 inches; the patterns leave
    // the further digits open.
    const QString sheet = QString::fromUtf8(file.readAll());
    // The report's margins (15 and 10 mm), in inches with a decimal point.
    EXPECT_TRUE(sheet.contains(
        QRegularExpression(QStringLiteral(R"(<pageMargins left="0\.59\d*" right="0\.39\d*" top="0\.39\d*")"))))
        << qPrintable(sheet.left(2000));
    // Looks for attribute values that start with a decimal comma number, such as ="0,7". The cell
    // text "F = 1,25 kN" does not match, as no quote follows its equals sign.
    EXPECT_FALSE(sheet.contains(QRegularExpression(QStringLiteral("=\"-?\\d+,\\d"))));
    // Back on the desktop's numbers after the export.
    char after[16];
    // snprintf follows the C locale of the process, so "0,5" shows that the export did not leave
    // its decimal point setting behind.
    std::snprintf(after, sizeof after, "%g", 0.5);
    EXPECT_STREQ(after, "0,5");
}

// The sheet's layout: the pieces of a formula set side by side join into
// one cell (merged over their columns), a column's text never runs into
// the next one, and each report page starts a printed page.
TEST(SheetLayout, FormulaInOneCellColumnsAsWideAsTheirTextsAPagePerReportPage)
{
    ReportDocument report{{QStringLiteral("Page1")}};
    ReportPage& page = report.Page(0);
    report.AddObject(page, Memo({0, 0, 100, 16}, QStringLiteral("Interaktion Anker")));
    // The four pieces cover 122 to 127, 132 to 147, 152 to 157 and 162 to 167. Each gap is 5
    // units, one character, and becomes one space in the joined text. The gaps to the neighbours,
    // 35 and 85 units, are wide enough to separate cells.
    report.AddObject(page, Memo({120, 0, 20, 16}, QStringLiteral("η")));
    report.AddObject(page, Memo({130, 0, 30, 16}, QStringLiteral("|N|")));
    report.AddObject(page, Memo({150, 0, 20, 16}, QStringLiteral("/")));
    report.AddObject(page, Memo({160, 0, 30, 16}, QStringLiteral("N")));
    report.AddObject(page, Memo({250, 0, 100, 16}, QStringLiteral("= 0,85 ≤ 1")));
    // With 36 characters this text is 180 units wide and reaches 182, past the start of the
    // formula at 122 in the line above but short of the next text at 252. It forces the layout to
    // find room for it.
    report.AddObject(page, Memo({0, 20, 100, 16}, QStringLiteral("Zulagebewehrung: 2 Ø 10 / l = 120 cm")));
    report.AddObject(page, Memo({250, 20, 100, 16}, QStringLiteral("1. BQ-1,5-200-Ø102")));
    ReportPage& second = report.AddPage(QStringLiteral("Page2"));
    report.AddObject(second, Memo({0, 0, 300, 16}, QStringLiteral("Seite 2")));
    FixedTextMeasure measure;
    const SheetLayout sheet = LayOutSheet(ReadReportFlow(report, measure, 96));

    ASSERT_EQ(sheet.Lines.size(), 3u);
    const auto& formula = sheet.Lines[0].Cells;
    // Six memos make three cells: the label, the joined formula and the result.
    ASSERT_EQ(formula.size(), 3u);
    EXPECT_EQ(formula[0].PlainText(), QStringLiteral("Interaktion Anker"));
    EXPECT_EQ(formula[1].PlainText(), QStringLiteral("η |N| / N"));
    EXPECT_EQ(formula[1].Column, 1);
    EXPECT_EQ(formula[2].PlainText(), QStringLiteral("= 0,85 ≤ 1"));
    // Each text fits its column, or the columns it is merged over.
    for (const SheetLine& line : sheet.Lines) {
        for (const SheetCell& cell : line.Cells) {
            // Adds up the widths of the columns a cell is merged over, since a long text may fit
            // only across its whole span.
            double room = 0;
            for (int c = cell.Column; c < cell.Column + cell.Span; ++c)
                room += SheetColumnPixels(sheet.ColumnWidths[std::size_t(c)]);
            EXPECT_GE(room, measure.Width(cell.Runs.front().Font, cell.PlainText())) << cell.PlainText().toStdString();
        }
    }
    // The paragraph of page 2 spans the whole sheet and begins its page.
    EXPECT_EQ(sheet.Lines[2].Cells.front().Span, int(sheet.ColumnWidths.size()));
    // Line indexes count from 0, so 2 is the line of the second report page. The start of the
    // first page is not listed.
    EXPECT_EQ(sheet.PageStarts, std::vector<int>{2});
}
