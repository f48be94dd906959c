// The spreadsheet reader: workbooks made here part by part, damaged ones,
// and real workbooks written by LibreOffice (skipped where it is missing).

#include "base/message_texts.h"
#include "catalogue/cell_source.h"
#include "catalogue/xlsx_cell_source.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// Packs the given names and contents into a zip archive in memory, in the order given, so that a
// test can leave out or damage any single part.
QByteArray Zip(const std::vector<std::pair<QString, QByteArray>>& parts)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    for (const auto& [name, data] : parts) {
        QuaZipFile file(&zip);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
        file.write(data);
        // Each entry is closed before the next one is opened, since an archive is written one
        // entry at a time.
        file.close();
    }
    // Closing writes the archive's central directory. Without it the bytes returned would not open
    // as a zip.
    zip.close();
    return bytes;
}

Expected<std::unique_ptr<CellSource>> Read(const QByteArray& bytes)
{
    // QBuffer needs a QByteArray it may modify, so the constant input is copied first.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // The buffer is gone once this returns, while the tests read cells afterwards, so the cell
    // source has to hold its contents itself. The name given here is the one errors report as
    // their file.
    return ReadXlsxCells(&buffer, QStringLiteral("test.xlsx"));
}

// activeTab counts from 0, so 1 means the second sheet, Parts. Its rId2 leads through the
// relations to worksheets/parts.xml, a path relative to xl/.
const QByteArray kWorkbook = R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
 xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<bookViews><workbookView activeTab="1"/></bookViews>
<sheets><sheet name="Other" sheetId="1" r:id="rId1"/><sheet name="Parts" sheetId="2" r:id="rId2"/></sheets>
</workbook>)";
const QByteArray kRelations = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="worksheet" Target="worksheets/parts.xml"/>
</Relationships>)";
// Cells refer to these items by position from 0. Item 1 is split into two formatted runs that must
// be joined to "N1.1 x", while the phonetic text in rPh must not be added.
const QByteArray kShared = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<si><t>jVRBQ15150051</t></si>
<si><r><t>N1</t></r><r><t xml:space="preserve">.1 x</t></r><rPh><t>ignored</t></rPh></si>
</sst>)";
// Row 2 gives no cell references, so its cells fall into columns 1, 2 and 3 in turn. Row 3 is
// absent, and row 4 jumps to columns C and AA.
const QByteArray kParts = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>
<row r="2"><c t="inlineStr"><is><t>Grüße Ø</t></is></c><c><v>80</v></c><c><v>2.5</v></c></row>
<row r="4"><c r="C4" t="str"><v>=text</v></c><c r="AA4"><v>1e3</v></c></row>
</sheetData></worksheet>)";
// The decoy, listed first in the workbook. A reader that ignored activeTab would return "wrong
// sheet" for cell A1.
const QByteArray kOther = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="inlineStr"><is><t>wrong sheet</t></is></c></row></sheetData></worksheet>)";

TEST(XlsxCells, ReadsTheActiveSheetWithSharedInlineAndNumberCells)
{
    const auto cells = Read(Zip({{"xl/workbook.xml", kWorkbook},
                                 {"xl/_rels/workbook.xml.rels", kRelations},
                                 {"xl/sharedStrings.xml", kShared},
                                 {"xl/worksheets/sheet1.xml", kOther},
                                 {"xl/worksheets/parts.xml", kParts}}));
    // The cells may be dereferenced only after this check; on failure the test ends here with the
    // reader's message.
    ASSERT_TRUE(cells) << cells.error().ToString().toStdString();
    const CellSource& c = **cells;
    EXPECT_EQ(c.ReadCell(1, 1), QStringLiteral("jVRBQ15150051"));
    EXPECT_EQ(c.ReadCell(1, 2), QStringLiteral("N1.1 x"));
    EXPECT_EQ(c.ReadCell(2, 1), QString::fromUtf8("Grüße Ø"));
    EXPECT_EQ(c.ReadCell(2, 2), QStringLiteral("80"));  // cells without a reference follow on
    EXPECT_EQ(c.ReadCell(2, 3), QStringLiteral("2.5"));
    EXPECT_EQ(c.ReadCell(4, 3), QStringLiteral("=text"));
    // AA is column 1 x 26 + 1 = 27, and the stored 1e3 comes back as a plain number.
    EXPECT_EQ(c.ReadCell(4, 27), QStringLiteral("1000"));
    // A missing row, row 0 and a column far outside the data read as empty text, not as errors.
    EXPECT_EQ(c.ReadCell(3, 1), QString());
    EXPECT_EQ(c.ReadCell(0, 1), QString());
    EXPECT_EQ(c.ReadCell(1, 100000), QString());
}

TEST(XlsxCells, DamagedWorkbooksAreErrors)
{
    // The digit comes before the letter, so no column can be read from it. This case and the next
    // two use a bare <workbook/> that lists no sheets; the reader then turns to
    // xl/worksheets/sheet1.xml, and the damage there is what it reports.
    const QByteArray badRef =
        R"(<worksheet><sheetData><row r="1"><c r="1A"><v>1</v></c></row></sheetData></worksheet>)";
    // Half of a good sheet breaks off in the middle of the XML.
    const QByteArray cut = kParts.left(kParts.size() / 2);
    // An xlsx sheet ends at row 1048576, so this is the first row beyond it.
    const QByteArray farRow = R"(<worksheet><sheetData><row r="1048577"><c><v>1</v></c></row></sheetData></worksheet>)";
    // What is wrong, in the session's language (the start of the message).
    const struct {
        const char* what;
        QByteArray bytes;
        const char* english;
        const char* german;
    } cases[] = {
        {"empty", QByteArray(), "not a spreadsheet workbook (no zip archive)",
         "keine Arbeitsmappe einer Tabellenkalkulation (kein ZIP-Archiv)"},
        {"no zip", QByteArray("PK\x03\x04 not really"), "not a spreadsheet workbook (no zip archive)",
         "keine Arbeitsmappe einer Tabellenkalkulation (kein ZIP-Archiv)"},
        {"no workbook", Zip({{"xl/worksheets/sheet1.xml", kOther}}), "the workbook part is missing or damaged",
         "der Arbeitsmappen-Teil fehlt oder ist beschädigt"},
        {"no sheet", Zip({{"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRelations}}),
         "the worksheet xl/worksheets/parts.xml is missing or damaged",
         "das Tabellenblatt xl/worksheets/parts.xml fehlt oder ist beschädigt"},
        {"bad reference", Zip({{"xl/workbook.xml", "<workbook/>"}, {"xl/worksheets/sheet1.xml", badRef}}),
         "bad cell reference \"1A\"", "ungültiger Zellbezug \"1A\""},
        {"cut sheet", Zip({{"xl/workbook.xml", "<workbook/>"}, {"xl/worksheets/sheet1.xml", cut}}),
         "damaged worksheet: ", "beschädigtes Tabellenblatt: "},
        {"row outside", Zip({{"xl/workbook.xml", "<workbook/>"}, {"xl/worksheets/sheet1.xml", farRow}}),
         "cell outside the sheet", "Zelle außerhalb des Tabellenblatts"},
    };
    // Language 2 is English and 1 is German. Each workbook is read again after the switch, because
    // the message is worded when the error arises.
    for (const int language : {2, 1}) {
        SetMessageLanguage(language);
        for (const auto& c : cases) {
            const auto cells = Read(c.bytes);
            ASSERT_FALSE(cells) << c.what;
            const QString expected = QString::fromUtf8(language == 1 ? c.german : c.english);
            // Comparing the start is enough, since "damaged worksheet: " is followed by details of
            // the fault.
            EXPECT_TRUE(cells.error().Message.startsWith(expected))
                << c.what << ": " << cells.error().Message.toStdString();
        }
    }
    // The language outlives this test, and later ones look for English text, so it is set back.
    SetMessageLanguage(2);
}

// A small archive may declare parts that expand far beyond an article
// list: such a workbook is refused, naming the part, not read for minutes.
TEST(XlsxCells, WorkbooksExpandingBeyondAnArticleListAreRefused)
{
    // The single cell points at shared string 0, so this sheet by itself is harmlessly small and
    // the fault lies in the strings part beside it.
    const QByteArray sheetOf =
        "<worksheet><sheetData><row r=\"1\"><c t=\"s\"><v>0</v></c></row></sheetData></worksheet>";
    // At 5 bytes an item this part is about 5 MB, far below the 17 MiB cases, so it is the number
    // of items that gets it refused.
    QByteArray manyStrings = "<sst>";
    manyStrings += QByteArray("<si/>").repeated(1000001) + "</sst>";
    const QByteArray longString = "<sst><si><t>" + QByteArray(1024 * 1024, 'x') + "</t></si></sst>";
    // Both parts are small here, about 1 MiB together, but 40 cells each repeat the 1 MiB string.
    // The text of the cells has to be added up to notice it, and the message names the sheet, not
    // the part holding the string.
    QByteArray sameStringOften = "<worksheet><sheetData><row r=\"1\">";
    for (int c = 0; c < 40; ++c)
        sameStringOften += "<c t=\"s\"><v>0</v></c>";
    sameStringOften += "</row></sheetData></worksheet>";
    // The entity stands for just eight characters and is used once, so the refusal does not depend
    // on how far it expands.
    const QByteArray entities =
        "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY e \"xxxxxxxx\">]><sst><si><t>&e;</t></si></sst>";
    const struct {
        const char* what;
        QByteArray sheet;
        QByteArray shared;
        const char* part;
    } cases[] = {
        {"a 17 MiB sheet", "<worksheet>" + QByteArray(17 * 1024 * 1024, ' ') + "</worksheet>", "<sst/>",
         "xl/worksheets/sheet1.xml"},
        {"17 MiB of shared strings", sheetOf, "<sst>" + QByteArray(17 * 1024 * 1024, ' ') + "</sst>",
         "xl/sharedStrings.xml"},
        {"a million and one shared strings", sheetOf, manyStrings, "xl/sharedStrings.xml"},
        {"40 MiB of cell text from one string", sameStringOften, longString, "xl/worksheets/sheet1.xml"},
        {"entities", sheetOf, entities, "xl/sharedStrings.xml"},
    };
    for (const auto& c : cases) {
        const auto cells = Read(Zip({{"xl/workbook.xml", "<workbook/>"},
                                     {"xl/worksheets/sheet1.xml", c.sheet},
                                     {"xl/sharedStrings.xml", c.shared}}));
        ASSERT_FALSE(cells) << c.what;
        EXPECT_TRUE(cells.error().Message.contains(QLatin1String("more than an article list"))) << c.what;
        EXPECT_TRUE(cells.error().Message.contains(QLatin1String(c.part))) << c.what;
    }
    // One long string once is an article list's cell.
    const auto one = Read(Zip({{"xl/workbook.xml", "<workbook/>"},
                               {"xl/worksheets/sheet1.xml", sheetOf},
                               {"xl/sharedStrings.xml", longString}}));
    // The same 1 MiB string used by one cell is accepted in full, which shows that the 40-cell
    // case fails on the sum and not on the string.
    ASSERT_TRUE(one);
    EXPECT_EQ((*one)->ReadCell(1, 1).size(), 1024 * 1024);
}

// A part with a document type of its own (a workbook never has one) is
// refused before it is read: attribute declarations cost the XML reader
// time that grows with their square, then all of them at every element (a
// 94 KB workbook took 150 s). So is a part with more than 64 KB before its
// first element. The message names the workbook and the part, in the
// session's language.
TEST(XlsxCells, PartsWithADocumentTypeOfTheirOwnAreRefusedUnread)
{
    // Cell A1 points at shared string 0, "VRWY", which the last check of this test reads back.
    const QByteArray sheetOf =
        "<worksheet><sheetData><row r=\"1\"><c t=\"s\"><v>0</v></c></row></sheetData></worksheet>";
    const QByteArray shared = "<sst><si><t>VRWY</t></si></sst>";
    // Puts a document type with its own definitions in front of a part. The declaration gives
    // every c element a default attribute s, and root has to be the name of the part's outermost
    // element.
    const auto withDefault = [](const QByteArray& part, const char* root) {
        return "<?xml version=\"1.0\"?><!DOCTYPE " + QByteArray(root) + " [<!ATTLIST c s CDATA \"1\">]>" + part;
    };
    // 65 KB of line ends after the XML declaration are still well-formed, so nothing but the
    // length before the first element is at fault.
    const QByteArray longProlog = "<?xml version=\"1.0\"?>" + QByteArray(65 * 1024, '\n') + sheetOf;
    const struct {
        // The row "inside the sheet" has its document type after the opening tag, where XML does
        // not allow one. The same message is expected, so a look at the start of the part alone
        // would not be enough.
        const char* what;
        QByteArray workbook;
        QByteArray relations;
        QByteArray sheet;
        QByteArray strings;
        const char* english;
        const char* german;
    } cases[] = {
        {"sheet", "<workbook/>", "", withDefault(sheetOf, "worksheet"), shared,
         "the part xl/worksheets/sheet1.xml carries a document type definition of its own",
         "der Teil xl/worksheets/sheet1.xml bringt eine eigene Dokumenttyp-Definition mit"},
        {"shared strings", "<workbook/>", "", sheetOf, withDefault(shared, "sst"),
         "the part xl/sharedStrings.xml carries a document type definition of its own",
         "der Teil xl/sharedStrings.xml bringt eine eigene Dokumenttyp-Definition mit"},
        {"workbook", withDefault("<workbook/>", "workbook"), "", sheetOf, shared, "the part xl/workbook.xml carries",
         "der Teil xl/workbook.xml bringt"},
        {"relations", "<workbook/>", withDefault("<Relationships/>", "Relationships"), sheetOf, shared,
         "the part xl/_rels/workbook.xml.rels carries", "der Teil xl/_rels/workbook.xml.rels bringt"},
        {"inside the sheet", "<workbook/>", "",
         "<worksheet><!DOCTYPE worksheet [<!ATTLIST c s CDATA \"1\">]><sheetData/></worksheet>", shared,
         "the part xl/worksheets/sheet1.xml carries", "der Teil xl/worksheets/sheet1.xml bringt"},
        {"long prolog", "<workbook/>", "", longProlog, shared,
         "more than 64 KB come before the first element of the part xl/worksheets/sheet1.xml",
         "vor dem ersten Element des Teils xl/worksheets/sheet1.xml stehen mehr als 64 KB"},
    };
    for (const int language : {2, 1}) {
        SetMessageLanguage(language);
        for (const auto& c : cases) {
            // Adds the case's name to each failure below, including the plain checks that print
            // nothing of their own.
            SCOPED_TRACE(c.what);
            std::vector<std::pair<QString, QByteArray>> parts{{"xl/workbook.xml", c.workbook},
                                                              {"xl/worksheets/sheet1.xml", c.sheet},
                                                              {"xl/sharedStrings.xml", c.strings}};
            // An empty entry means that the workbook has no relations part at all, which differs
            // from having an empty one.
            if (!c.relations.isEmpty())
                parts.push_back({"xl/_rels/workbook.xml.rels", c.relations});
            const auto cells = Read(Zip(parts));
            ASSERT_FALSE(cells);
            EXPECT_EQ(cells.error().File, QStringLiteral("test.xlsx"));
            EXPECT_TRUE(cells.error().Message.startsWith(QString::fromUtf8(language == 1 ? c.german : c.english)))
                << cells.error().Message.toStdString();
        }
    }
    SetMessageLanguage(2);
    // A document type that only names an outside definition is read.
    const auto named = Read(Zip({{"xl/workbook.xml", "<workbook/>"},
                                 {"xl/worksheets/sheet1.xml", "<!DOCTYPE worksheet SYSTEM \"s.dtd\">" + sheetOf},
                                 {"xl/sharedStrings.xml", shared}}));
    // s.dtd is not in the archive, yet the cell still yields its shared string: naming a
    // definition is accepted, while carrying one in square brackets is not.
    ASSERT_TRUE(named) << named.error().ToString().toStdString();
    EXPECT_EQ((*named)->ReadCell(1, 1), QStringLiteral("VRWY"));
}

// Converts a CSV to `format` ("xlsx", "xls") with LibreOffice; empty when
// it is not installed or fails.
QString Convert(const QTemporaryDir& dir, const QByteArray& csv, const QString& format)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return QString();
    QFile file(dir.filePath(QStringLiteral("parts.csv")));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(csv);
    // Closed before the converter starts, so that the text is on disk when the other process opens
    // it.
    file.close();
    QProcess p;
    p.setWorkingDirectory(dir.path());
    // Its own profile, so that parallel runs do not share one.
    const QString profile = QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile"));
    // For xls the export filter is named after the colon; for xlsx the extension is enough.
    const QString filter = format == QLatin1String("xls") ? QStringLiteral("xls:MS Excel 97") : format;
    p.start(soffice, {profile, QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter,
                      QStringLiteral("--outdir"), dir.path(), file.fileName()});
    // Waits up to two minutes. A program that did not start, ran too long or returned an error
    // gives an empty path.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QString();
    // The converter names its result after the input, so parts.csv becomes parts.xlsx or parts.xls
    // in the same folder. The exit code alone is not relied on; the file must exist.
    const QString out = dir.filePath(QStringLiteral("parts.") + format);
    return QFile::exists(out) ? out : QString();
}

TEST(SpreadsheetFiles, LibreOfficeWorkbooksReadAsTheirCsvAndStayUnchanged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The third line holds two empty cells between filled rows, and the fourth holds numbers,
    // which must come back as written, without added decimals.
    const QByteArray csv = "jVRBQ15150051,N1.1\nVREQ40160,Name x\n,\n80,2.5\n";
    for (const QString& format : {QStringLiteral("xlsx"), QStringLiteral("xls")}) {
        const QString path = Convert(dir, csv, format);
        if (path.isEmpty())
            GTEST_SKIP() << "LibreOffice (soffice) is not installed";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The hash taken before reading is compared with one taken afterwards, so any write to the
        // workbook shows, even one that keeps its size.
        const QByteArray before = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
        file.close();
        {
            // The block releases the cells before the file is hashed again, so a change made on
            // closing would be caught too.
            const auto cells = OpenSpreadsheet(path);
            ASSERT_TRUE(cells) << cells.error().ToString().toStdString();
            const CellSource& c = **cells;
            EXPECT_EQ(c.ReadCell(1, 1), QStringLiteral("jVRBQ15150051")) << format.toStdString();
            EXPECT_EQ(c.ReadCell(1, 2), QStringLiteral("N1.1")) << format.toStdString();
            EXPECT_EQ(c.ReadCell(2, 2), QStringLiteral("Name x")) << format.toStdString();
            EXPECT_EQ(c.ReadCell(3, 1), QString()) << format.toStdString();
            EXPECT_EQ(c.ReadCell(4, 1), QStringLiteral("80")) << format.toStdString();
            EXPECT_EQ(c.ReadCell(4, 2), QStringLiteral("2.5")) << format.toStdString();
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256), before);
        // The folder should hold parts.csv and the converted workbooks, none of which ends in t. A
        // match would be a file left behind; the profile is a folder and is not listed.
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*t")}, QDir::Files), QStringList());
    }
    // The CSV exists and can be read, but it is not a workbook and is refused just like a missing
    // file.
    EXPECT_FALSE(OpenSpreadsheet(dir.filePath(QStringLiteral("parts.csv"))));
    EXPECT_FALSE(OpenSpreadsheet(dir.filePath(QStringLiteral("missing.xls"))));
}

}  // namespace
