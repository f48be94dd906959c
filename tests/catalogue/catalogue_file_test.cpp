#include "catalogue/catalogue_file.h"

#include "base/text_codec.h"
#include "catalogue/article_catalogue.h"
#include "model/design_state.h"
#include "support/shipped_data.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<DesignState> Started()
{
    auto s = StartedState();
    s->View.ArticlePrefix = QStringLiteral("VR");
    s->View.EbtNameLength = 8;
    return s;
}

QByteArray FileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A catalogue read from a file's bytes, as the program starts one.
std::unique_ptr<CatalogueState> Read(const QByteArray& bytes)
{
    auto c = std::make_unique<CatalogueState>();
    c->CatalogueCount = kDefaultCatalogueRows;
    c->ArticlePrefix = QStringLiteral("VR");
    ReadStockText(*c, bytes, 8);
    return c;
}

TEST(CatalogueFile, RoundTripKeepsRowsStockAndNamesWithBlanks)
{
    QTemporaryDir dir;
    auto s = Started();
    CatalogueState& c = s->View;
    LoadDefaultCatalogue(c);
    c.BqStock[5][5] = 0;                                   // VRBQ15260153, row 45
    c.WyStock[3][9][9] = 0;                                // VRWY30360400, row 303
    c.KrtStock1[2][3] = 0;                                 // 7 mm, 200 mm: both types
    c.CatalogueEbtName[304] = QStringLiteral("Pin 4 mm");  // an inner blank
    c.CatalogueEbtName[305].clear();
    ASSERT_TRUE(WriteStockList(c, dir.path()));

    const QByteArray text = FileText(dir.filePath(QStringLiteral("EBTFile.ini")));
    EXPECT_TRUE(text.startsWith("[Einbauteile]\r\njVRBQ15150051=N1.1\r\n"));
    EXPECT_TRUE(text.contains("\r\nVRBQ15260153=N1.45\r\n"));
    EXPECT_TRUE(text.contains("\r\nVRWY30360400=N2.243\r\n"));
    EXPECT_TRUE(text.contains("\r\nVREQ40160=Pin 4 mm\r\nVREQ40180=\r\n"));  // pins carry no mark
    EXPECT_TRUE(text.contains("\r\nVRKRT1070200=N6.15\r\n"));
    EXPECT_TRUE(text.contains("\r\nVRKRT2070200=N6.24\r\n"));
    EXPECT_TRUE(text.contains("\r\njVRKRT2100520=N6.86\r\n"));
    EXPECT_EQ(text.count('\n'), 570);

    auto t = Started();
    CatalogueState& back = t->View;
    back.KrtStock1[2][3] = 1;
    ASSERT_TRUE(ReadStockList(back, dir.filePath(QStringLiteral("EBTFile.ini")), 8));
    EXPECT_EQ(back.CatalogueArticleNo, c.CatalogueArticleNo);
    EXPECT_EQ(back.CatalogueEbtName, c.CatalogueEbtName);
    EXPECT_EQ(back.BqStock, c.BqStock);
    EXPECT_EQ(back.WyStock, c.WyStock);
    EXPECT_EQ(back.KrtStock1, c.KrtStock1);
}

// A file whose marked article comes twice, with a word between that names
// the same stock cell without the prefix, is written so that it reads back
// to the same flags and writes the same bytes again.
TEST(CatalogueFile, WrittenWhatWasReadReadsBackTheSameStock)
{
    const QByteArray file = "[Einbauteile]\r\njVRBQ15150051=N1.1\r\n4 BQ15150051=mm\r\n"
                            "VREQ40160=Pin 4 mm\r\njVRBQ15150051=N1.2\r\n";
    const auto first = Read(file);
    ASSERT_EQ(first->BqStock[1][1], 1);
    const QByteArray once = CatalogueFileBytes(*first);
    const auto second = Read(once);
    EXPECT_EQ(second->BqStock, first->BqStock);
    EXPECT_EQ(CatalogueFileBytes(*second), once);
    EXPECT_EQ(once, "[Einbauteile]\r\n4 BQ15150051=mm\r\nVREQ40160=Pin 4 mm\r\njVRBQ15150051=N1.2\r\n");
}

// A UTF-8 file (with its byte-order mark) may hold keys and names with
// characters Windows-1252 lacks: written back they stay as they were, and
// two keys that differ only there stay two rows. A catalogue Windows-1252
// can carry is written in it, as before.
TEST(CatalogueFile, KeysAndNamesBeyondWindows1252SurviveAWriteAndARead)
{
    const QByteArray file =
        QByteArray("\xEF\xBB\xBF[Einbauteile]\r\n") +
        QStringLiteral("jVRBQ15150051=N1.1\r\nVRX1\u03A9=Ohm\r\nVRX1\u03A3=Summe\r\nVRX2=\u2265 8\r\n").toUtf8();
    const auto first = Read(file);
    ASSERT_EQ(first->CatalogueArticleNo[2], QStringLiteral("VRX1\u03A9"));
    ASSERT_EQ(first->CatalogueArticleNo[3], QStringLiteral("VRX1\u03A3"));
    const QByteArray once = CatalogueFileBytes(*first);
    EXPECT_TRUE(once.startsWith("\xEF\xBB\xBF[Einbauteile]\r\njVRBQ15150051=N1.1\r\n"));
    const auto second = Read(once);
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(second->CatalogueArticleNo[size_t(r)], first->CatalogueArticleNo[size_t(r)]) << r;
        EXPECT_EQ(second->CatalogueEbtName[size_t(r)], first->CatalogueEbtName[size_t(r)]) << r;
    }
    EXPECT_EQ(second->CatalogueEbtName[4], QStringLiteral("\u2265 8"));
    EXPECT_EQ(second->BqStock[1][1], 1);
    EXPECT_EQ(CatalogueFileBytes(*second), once);

    // The same rows without them: Windows-1252, no byte-order mark.
    auto plain = Read(file);
    plain->CatalogueArticleNo[2] = QStringLiteral("VRX1\u00C4");
    plain->CatalogueArticleNo[3].clear();
    plain->CatalogueEbtName[4] = QStringLiteral("\u00B1 8");
    EXPECT_EQ(CatalogueFileBytes(*plain), "[Einbauteile]\r\njVRBQ15150051=N1.1\r\nVRX1\xC4=Ohm\r\nVRX2=\xB1 8\r\n");

    // A list file keeps them too.
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("Liste.ebt"));
    ASSERT_TRUE(SaveEbtTable(list,
                             {{QStringLiteral("VRX1\u03A9"), QStringLiteral("Ohm")},
                              {QStringLiteral("VRX1\u03A3"), QStringLiteral("Summe")}},
                             8));
    const auto rows = LoadEbtTable(list, 8);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].Article, QStringLiteral("VRX1\u03A9"));
    EXPECT_EQ((*rows)[1].Article, QStringLiteral("VRX1\u03A3"));
}

TEST(CatalogueFile, ShortLongAndMarkedFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EBTFile.ini"));
    auto s = Started();
    CatalogueState& c = s->View;
    LoadDefaultCatalogue(c);

    // Three entries (LF ends, a trailing blank line): rows 1..3 only; a
    // later row still answers lookups. "ja" is removed but means no stock;
    // a prefix at character 5 keeps everything in the article number.
    Write(path, "[Einbauteile]\njVRBQ15150051=Anchor  twelve\njaVRBQ15150076=B\nabcdVRBQ15150102=C\n\n");
    ASSERT_TRUE(ReadStockList(c, path, 8));
    EXPECT_EQ(c.CatalogueArticleNo[1], QStringLiteral("VRBQ15150051"));
    EXPECT_EQ(c.CatalogueEbtName[1], QStringLiteral("Anchor"));  // cut to 8, the cut blanks trimmed
    EXPECT_EQ(c.BqStock[1][1], 1);
    EXPECT_EQ(c.CatalogueArticleNo[2], QStringLiteral("VRBQ15150076"));
    EXPECT_EQ(c.BqStock[2][1], 0);
    EXPECT_EQ(c.CatalogueArticleNo[3], QStringLiteral("abcdVRBQ15150102"));
    EXPECT_EQ(c.CatalogueArticleNo[4], QStringLiteral("VRBQ15150127"));
    EXPECT_EQ(LookupEbtName(c, QStringLiteral("VRKRT2100520")), QStringLiteral("N6.86"));

    ASSERT_TRUE(ReadStockList(c, path, 256));
    EXPECT_EQ(c.CatalogueEbtName[1], QStringLiteral("Anchor  twelve"));

    // More entries than rows: 569 read, the rest ignored.
    QByteArray longFile = "[Einbauteile]\r\n";
    for (int i = 1; i <= 600; ++i)
        longFile += "X" + QByteArray::number(i) + "=n" + QByteArray::number(i) + "\r\n";
    Write(path, longFile);
    ASSERT_TRUE(ReadStockList(c, path, 8));
    EXPECT_EQ(c.CatalogueArticleNo[569], QStringLiteral("X569"));
    EXPECT_TRUE(c.CatalogueArticleNo[570].isEmpty());
}

TEST(CatalogueFile, EmptyCatalogueNeverReplacesAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EBTFile.ini"));
    Write(path, "[Einbauteile]\r\nVRZR40160=kept\r\n");
    auto s = Started();  // rows never filled
    ASSERT_TRUE(WriteStockList(s->View, dir.path()));
    EXPECT_EQ(FileText(path), QByteArray("[Einbauteile]\r\nVRZR40160=kept\r\n"));
}

TEST(CatalogueFile, WriteFailsCleanlyWhereTheFolderIsMissing)
{
    QTemporaryDir dir;
    auto s = Started();
    LoadDefaultCatalogue(s->View);
    const auto written = WriteStockList(s->View, dir.filePath(QStringLiteral("missing/folder")));
    ASSERT_FALSE(written);
    EXPECT_TRUE(written.error().File.contains(QStringLiteral("EBTFile.ini")));
}

TEST(CatalogueFile, LoadFallsBackFromProjectToDataFolderToDefault)
{
    QTemporaryDir project;
    QTemporaryDir data;
    const QString dataFile = data.filePath(QStringLiteral("EBTFile.ini"));
    const QString projectFile = project.filePath(QStringLiteral("EBTFile.ini"));

    const auto load = [&](bool projectOpened) {
        auto s = Started();
        s->View.ProjectDirectory = project.path();
        s->View.StartDirectory = data.path();
        const auto source = LoadStockList(s->View, projectOpened);
        EXPECT_TRUE(source);
        return std::make_pair(source ? *source : CatalogueSource::Default, s->View.CatalogueEbtName[1]);
    };
    // Nothing anywhere: the built-in catalogue.
    EXPECT_EQ(load(true), std::make_pair(CatalogueSource::Default, QStringLiteral("N1.1")));
    // An empty data-folder file counts as missing.
    Write(dataFile, "[Einbauteile]\r\n");
    EXPECT_EQ(load(false), std::make_pair(CatalogueSource::Default, QStringLiteral("N1.1")));
    Write(dataFile, "[Einbauteile]\r\nVRZR40160=data\r\n");
    EXPECT_EQ(load(true), std::make_pair(CatalogueSource::StartFile, QStringLiteral("data")));
    Write(projectFile, "[Einbauteile]\r\nVRZR40160=project\r\n");
    EXPECT_EQ(load(true), std::make_pair(CatalogueSource::ProjectFile, QStringLiteral("project")));
    // A new project reads the data folder's file.
    EXPECT_EQ(load(false), std::make_pair(CatalogueSource::StartFile, QStringLiteral("data")));
}

TEST(CatalogueFile, ListFilesKeepMarksAndSkipHalfRows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.ebt"));
    const std::vector<CatalogueEntry> rows{
        {QStringLiteral("jVRBQ15150051"), QStringLiteral("  Ä name  ")},
        {QStringLiteral("VRZR40160"), QString()},
        {QString(), QStringLiteral("orphan")},
        {QStringLiteral("VRZR40180"), QStringLiteral("abcdefghij")},
    };
    ASSERT_TRUE(SaveEbtTable(path, rows, 8));
    EXPECT_EQ(FileText(path),
              EncodeCp1252(QStringLiteral("[Einbauteile]\r\njVRBQ15150051=Ä name\r\nVRZR40180=abcdefgh\r\n")));
    const auto back = LoadEbtTable(path, 8);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (std::vector<CatalogueEntry>{{QStringLiteral("jVRBQ15150051"), QStringLiteral("Ä name")},
                                                  {QStringLiteral("VRZR40180"), QStringLiteral("abcdefgh")}}));
    EXPECT_FALSE(LoadEbtTable(dir.filePath(QStringLiteral("none.ebt")), 8));
}

}  // namespace
