#include "companion/core/drawing_rows.h"

#include "fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace brelt;

namespace {

DrawingImport ImportFixture(const char* name, int language = 1, int ebtNameLength = 8,
                            const DesignationSlots& held = {})
{
    const ExchangeDrawingRead read = ReadExchangeDrawingFile(CompanionFixture(name));
    EXPECT_TRUE(read.ok()) << read.error.toStdString();
    return ImportDrawingRows(read.drawing, held, 0, 0, language, ebtNameLength);
}

struct ExpectedRow {
    int row;
    const char* label;  // nullptr: the caption stays
    const char* article;
    const char* ebt;
    const char* served;
    int top;
};

struct DrawingCase {
    const char* file;
    int system;
    int count;
    int openings;
    int shownAnchorRows;
    std::vector<ExpectedRow> rows;  // anchor rows, then the pin row
};

}  // namespace

TEST(DrawingRows, GoldenDrawingsGiveTheirRows)
{
    const std::vector<DrawingCase> cases = {
        // Articles A, A, B, C; the file's second element is not read.
        {"krt_a_a_b_c.tlv",
         1,
         4,
         1,
         3,
         {{1, "SPA-1 Wand", "55KR0150", "KRT150", "12", 28},
          {2, "SPA-2", "55KR0200", "KRT200", "3", 55},
          {3, "Verbundnadelkreuz:", "55ZR0120", "ZR120", "4", 82},
          {6, "Verbundnadeln:", "55ZR0100", "NAD100", "6", 109}}},
        // Articles A, B, B: the third designation joins the group of B.
        {"krt_a_b_b.tlv",
         1,
         3,
         0,
         2,
         {{1, "SPA-1", "55KR0150", "KRT150", "1", 28},
          {2, "SPA-2", "55KR0200", "KRT200", "23", 55},
          {6, "Verbundnadeln:", "55ZR0100", "NAD100", "6", 82}}},
        // Seven designations: five rows; the long EBT number is cut, the
        // empty one becomes P0.
        {"bqwy_7.tlv",
         2,
         7,
         0,
         5,
         {{1, "Manschettenanker:", "55BQ0120", "MA120", "1", 28},
          {2, "Flachanker:", "55WY0080", "FA080", "2", 55},
          {3, "Flachanker:", "55WY0100", "FA100LAN", "3", 82},
          {4, "Flachanker:", "55WY0080", "P0", "4", 109},
          {5, "Flachanker:", "55WY0080", "FA080", "5", 136},
          {6, "Verbundnadeln:", "55ZR0100", "NAD100", "6", 163}}},
        // The fourth bar has the article of the third: one row for all.
        {"dlx_4_same.tlv",
         3,
         4,
         0,
         1,
         {{1, "Verbundnadelkreuz:", "55ZR0120", "ZR120", "1234", 28},
          {6, "Verbundbügel:", "55ZT0100", "BUE100", "6", 55}}},
        {"dlx_4_other.tlv",
         3,
         4,
         0,
         2,
         {{1, "Verbundnadelkreuz:", "55ZR0120", "ZR120", "123", 28},
          {2, "Verbundnadelkreuz:", "55ZR0160", "ZR160", "4", 55},
          {6, "Anstecknadeln:", "55EQ0090", "ANST90", "6", 82}}},
    };
    for (const DrawingCase& c : cases) {
        SCOPED_TRACE(c.file);
        const DrawingImport import = ImportFixture(c.file);
        ASSERT_TRUE(import.ok());
        const DrawingRows& r = import.rows;
        EXPECT_EQ(r.anchorSystem, c.system);
        EXPECT_EQ(r.designationCount, c.count);
        EXPECT_EQ(r.facingOpeningCount, c.openings);
        int shown = 0;
        for (int row = 1; row <= kAnchorRows; ++row)
            shown += r.rows[row].shown ? 1 : 0;
        EXPECT_EQ(shown, c.shownAnchorRows);
        for (const ExpectedRow& e : c.rows) {
            SCOPED_TRACE(e.row);
            const DrawingRow& row = r.rows[e.row];
            EXPECT_TRUE(row.shown);
            EXPECT_EQ(row.label.value_or(QStringLiteral("<caption>")),
                      e.label ? QString::fromUtf8(e.label) : QStringLiteral("<caption>"));
            EXPECT_EQ(row.article, QString::fromLatin1(e.article));
            EXPECT_EQ(row.ebtNumber, QString::fromLatin1(e.ebt));
            EXPECT_EQ(row.served, QString::fromLatin1(e.served));
            EXPECT_EQ(row.top, e.top);
        }
    }
}

TEST(DrawingRows, PinSlotFollowsTheLastDesignationRead)
{
    // BQ-WY reads five of seven designations; the pin takes slot 6.
    const DrawingImport bq = ImportFixture("bqwy_7.tlv");
    EXPECT_EQ(bq.rows.pinSlot, 6);
    EXPECT_EQ(bq.designationSlots.ebtNumbers[6], u"NAD100");
    EXPECT_EQ(bq.designationSlots.articles[6], u"55ZR0100");
    const DrawingImport krt = ImportFixture("krt_a_a_b_c.tlv");
    EXPECT_EQ(krt.rows.pinSlot, 5);
}

TEST(DrawingRows, EnglishLabelsAndUncutKrtNumbers)
{
    const DrawingImport bq = ImportFixture("bqwy_7.tlv", 2, 256);
    EXPECT_EQ(bq.rows.rows[1].label.value(), u"Sleeve Anchors:");
    EXPECT_EQ(bq.rows.rows[2].label.value(), u"Flat Anchors:");
    EXPECT_EQ(bq.rows.rows[3].ebtNumber, u"FA100LANGNAME");  // not cut at 256
    EXPECT_EQ(bq.rows.rows[6].label.value(), u"Connector Pins:");
    const DrawingImport dlx = ImportFixture("dlx_4_other.tlv", 2);
    EXPECT_EQ(dlx.rows.rows[1].label.value(), u"DLX: 2x Connector Pins:");
    EXPECT_EQ(dlx.rows.rows[6].label.value(), u"Clip-on Pins:");
}

TEST(DrawingRows, DesignationsWithoutARowKeepTheirFileNumbers)
{
    // Four KRT groups: the fourth gets no row but keeps its EBT number.
    const DrawingImport krt = ImportFixture("krt_a_b_c_d.tlv");
    EXPECT_EQ(krt.rows.groupCount, 4);
    EXPECT_FALSE(krt.rows.rows[4].shown);
    for (int row = 1; row <= kAnchorRows; ++row)
        EXPECT_FALSE(krt.rows.rows[row].served.contains(u'4'));
    EXPECT_EQ(krt.rows.fileEbtNumbers[4], u"KRT300");
    const DrawingImport bq = ImportFixture("bqwy_7.tlv");
    EXPECT_EQ(bq.rows.fileEbtNumbers[6], u"FA6");
    EXPECT_EQ(bq.rows.fileEbtNumbers[7], u"FA7");
    EXPECT_EQ(bq.rows.fileEbtNumbers[4], u"P0");
}

TEST(DrawingRows, StatedCountOutsideTheSlotsIsRefused)
{
    DesignationSlots held;
    held.ebtNumbers[1] = QStringLiteral("ALT1");
    const DrawingImport import = ImportFixture("invalid_count.tlv", 1, 8, held);
    EXPECT_FALSE(import.ok());
    EXPECT_TRUE(import.error.contains(u"12"));
    EXPECT_EQ(import.designationSlots.ebtNumbers[1], u"ALT1");
    for (const char* text : {"-1", "11", "1e12"}) {
        ExchangeDrawing d;
        d.anchorSystem = 2;
        d.designationCount =
            ParseExchangeDrawing(QByteArray("[Ankerinformation]\r\n01Anzahl=") + text).designationCount;
        EXPECT_FALSE(ImportDrawingRows(d, {}, 0, 0, 1, 8).ok()) << text;
    }
    // Ten designations fill every slot; the tenth has no key and no row.
    ExchangeDrawing ten;
    ten.anchorSystem = 1;
    ten.designationCount = 10;
    const DrawingImport krt = ImportDrawingRows(ten, {}, 0, 0, 1, 8);
    ASSERT_TRUE(krt.ok());
    EXPECT_EQ(krt.rows.rows[1].served, u"123456789");
    EXPECT_EQ(krt.rows.fileEbtNumbers[10], u"P0");
}

TEST(DrawingRows, MissingKeysKeepTheHeldValues)
{
    DesignationSlots held;
    held.articles[1] = QStringLiteral("55WY0080");
    held.ebtNumbers[1] = QStringLiteral("HELD");
    // A file with only the count: slot 1 keeps its values.
    const ExchangeDrawing d = ParseExchangeDrawing("[Ankerinformation]\n01Anzahl=1.9\n");
    const DrawingImport import = ImportDrawingRows(d, held, 2, 0, 1, 8);
    ASSERT_TRUE(import.ok());
    EXPECT_EQ(import.rows.designationCount, 1);  // integer part
    EXPECT_EQ(import.rows.rows[1].ebtNumber, u"HELD");
    EXPECT_EQ(import.rows.rows[1].label.value(), u"Flachanker:");
    EXPECT_EQ(import.rows.facingOpeningCount, 0);
}

// A drawing of many sections is read in one pass: 60,000 sections (800 KB)
// took the earlier reader, which looked each header up among all before
// it, minutes; the sections named twice (in any case) still continue the
// first, and the first entry of a key counts.
TEST(DrawingRows, ManySectionsAreReadInOnePass)
{
    QByteArray bytes = "[ankerinformation]\r\n01Anzahl=2\r\n";
    for (int i = 0; i < 60000; ++i)
        bytes += "[S" + QByteArray::number(i) + "]\r\nK=1\r\n";
    bytes += "[ANKERINFORMATION]\r\n01anzahl=7\r\n0101Bezeich=B1\r\n[Nadelinformation]\r\n01NadArtikel=N\r\n";
    const ExchangeDrawing d = ParseExchangeDrawing(bytes);
    EXPECT_EQ(d.designationCount, 2);
    EXPECT_EQ(d.designations[1].value_or(QString()), u"B1");
    EXPECT_EQ(d.pinArticle.value_or(QString()), u"N");
}

// The reader takes the keys the companion uses out of the file in one pass
// and keeps nothing else; the rules of the INI text hold for them (names in
// any case and with blanks around them, a section named again continues the
// first, the first entry of a key counts, a broken header is no section,
// comments and keys before any section are skipped).
TEST(DrawingRows, OnlyTheKeysUsedAreTakenByTheRulesOfTheIniText)
{
    const QByteArray bytes = "0101Artikel=before any section\r\n"
                             "[ vsaussparungen ]\n"
                             "[Ankerinformation\r\n"
                             "01ASYS=9\r\n"
                             "[ANKERINFORMATION]\r\n"
                             " 01asys = 2 \r\n"
                             ";0101Artikel=comment\r\n"
                             "0101ARTIKEL=\xA0VRWY20260280\xA0\r\n"
                             "0109EBTNummer=N9\r\n"
                             "0110Artikel=no designation ten\r\n"
                             "01Anzahl=1,9\r\n"
                             "[Other]\r\n"
                             "01Anzahl=5\r\n"
                             "[ankerinformation]\r\n"
                             "01ASYS=3\r\n"
                             "0102Bezeich=B\xFC"
                             "2\r\n"
                             "[Nadelinformation]\r\n"
                             "01NadArtikel=VRZR40200\r\n"
                             "01nadebtnummer=N5.3";
    const ExchangeDrawing d = ParseExchangeDrawing(bytes);
    EXPECT_TRUE(d.hasFacingOpeningSection);
    EXPECT_FALSE(d.facingOpeningCount.has_value());
    EXPECT_EQ(d.anchorSystem, 2);
    EXPECT_EQ(d.designationCount, 1);
    EXPECT_EQ(d.articles[1].value_or(QString()), u"VRWY20260280");
    EXPECT_EQ(d.ebtNumbers[9].value_or(QString()), u"N9");
    EXPECT_EQ(d.designations[2].value_or(QString()), u"B\u00FC"
                                                     "2");
    EXPECT_FALSE(d.designations[1].has_value());
    EXPECT_EQ(d.pinArticle.value_or(QString()), u"VRZR40200");
    EXPECT_EQ(d.pinEbtNumber.value_or(QString()), u"N5.3");
}

// A file over the limit is refused unread, naming the file in the
// companion's language.
TEST(DrawingRows, AFileOverTheLimitIsRefusedNamingIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Wand.tlv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kMaxDrawingBytes + 1));  // sparse: nothing is written
    file.close();
    const ExchangeDrawingRead english = ReadExchangeDrawingFile(path, 2);
    EXPECT_EQ(english.error, path + QStringLiteral(" is larger than 64 MB, which no exchange drawing is."));
    const ExchangeDrawingRead german = ReadExchangeDrawingFile(path, 1);
    EXPECT_EQ(german.error, path + QString::fromUtf8(" ist größer als 64 MB; so groß ist keine Austauschzeichnung."));
    ASSERT_TRUE(file.resize(kMaxDrawingBytes));
    EXPECT_TRUE(ReadExchangeDrawingFile(path, 1).ok());
    const QString missing = dir.filePath(QStringLiteral("Fehlt.tlv"));
    EXPECT_TRUE(
        ReadExchangeDrawingFile(missing, 1).error.startsWith(missing + QStringLiteral(" kann nicht gelesen werden")));
}
