// The embedded-parts list: an import replaces the list only when it read
// rows; closing takes the list into the catalogue and its file.

#include "base/paths.h"
#include "base/recording_prompts.h"
#include "catalogue/article_catalogue.h"
#include "catalogue/catalogue_file.h"
#include "document/position_document.h"
#include "gui/catalogue/parts_list_dialog.h"
#include "model/design_state.h"

#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the dialog on a document of its own, with recorded prompts and a chooser that hands back
// `chosen`. A test writes an input file, puts its path in `chosen`, imports, and then accepts the
// dialog. The results are checked in the dialog, in the document's catalogue and in the catalogue
// file read back from disk.
struct ListWindow {
    PositionDocument document;
    RecordingPrompts prompts;
    // Declared after the document and the prompts, which it refers to, so it is destroyed before
    // them.
    PartsListDialog dialog{document, [this]() -> Prompts& { return prompts; }, nullptr};
    QTemporaryDir dir;
    QString chosen;

    ListWindow()
    {
        document.ApplyView([](ViewState& v) {
            v.ArticlePrefix = QStringLiteral("VR");
            v.CatalogueCount = kDefaultCatalogueRows;
            v.EbtNameLength = 8;
            LoadDefaultCatalogue(v);
        });
        // `chosen` is read at each call, so a test can change it between imports.
        dialog.SetFileChooser([this](PartsListDialog::FileChoice) { return chosen; });
        // A file left by an earlier test could otherwise pass for the one this test expects to be
        // written.
        QFile::remove(Paths::DataFile(QString::fromLatin1(kCatalogueFileName)));
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    QString Write(const char* name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    const CatalogueState& Catalogue() const { return document.State().View; }
};

TEST(PartsListDialog, FailedEmptyOrCancelledImportsKeepListCatalogueAndFile)
{
    ListWindow w;
    const std::vector<CatalogueEntry> shown = w.dialog.Rows();
    ASSERT_GE(shown.size(), size_t(kDefaultCatalogueRows));
    EXPECT_EQ(shown[0].Name, QStringLiteral("N1.1"));

    w.chosen.clear();  // cancelled
    w.dialog.ImportSpreadsheet();
    w.chosen = w.Write("damaged.xlsx", "not a workbook");
    w.dialog.ImportSpreadsheet();
    w.chosen = w.Write("heading.txt", "lonely");
    w.dialog.ImportText();
    w.chosen = w.dir.filePath(QStringLiteral("missing.txt"));
    w.dialog.ImportText();
    // Four attempts, three messages: cancelling is no error and stays silent.
    EXPECT_EQ(w.prompts.MessageCount(), 3);
    EXPECT_EQ(w.dialog.Rows(), shown);

    w.dialog.accept();
    EXPECT_EQ(LookupEbtName(w.Catalogue(), QStringLiteral("VRBQ15150051")), QStringLiteral("N1.1"));
    // The catalogue arrays count rows from 1, so this index is the last default row.
    EXPECT_EQ(w.Catalogue().CatalogueEbtName[kDefaultCatalogueRows], QStringLiteral("N6.86"));
    const auto file = LoadEbtTable(Paths::DataFile(QString::fromLatin1(kCatalogueFileName)), 8);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), size_t(kDefaultCatalogueRows));
}

TEST(PartsListDialog, ImportReplacesTheListSetsStockAndClosingTakesItOver)
{
    ListWindow w;
    // Cleared first, so that the 1 found after the import can only come from it.
    w.document.ApplyView([](ViewState& v) { v.BqStock[5][5] = 0; });
    // The "j" before the prefix must not reach the stored article number.
    w.chosen = w.Write("parts.txt", "jVRBQ15260153 Sleeve260\nVREQ40160 Pin-160-long-name\n");
    w.dialog.ImportText();
    EXPECT_EQ(w.prompts.MessageCount(), 0);
    ASSERT_EQ(w.dialog.Grid()->rowCount(), 2);
    EXPECT_EQ(w.Catalogue().BqStock[5][5], 1);  // the import sets the stock at once

    w.dialog.accept();
    EXPECT_EQ(w.Catalogue().CatalogueArticleNo[1], QStringLiteral("VRBQ15260153"));
    EXPECT_EQ(w.Catalogue().CatalogueEbtName[2], QStringLiteral("Pin-160-"));
    // The default row 3 must be emptied, although the count stays the same.
    EXPECT_EQ(w.Catalogue().CatalogueArticleNo[3], QString());
    EXPECT_EQ(w.Catalogue().CatalogueCount, kDefaultCatalogueRows);
    // Read with 256 instead of 8, so the short name below was already cut when written.
    const auto file = LoadEbtTable(Paths::DataFile(QString::fromLatin1(kCatalogueFileName)), 256);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->size(), 2u);
    EXPECT_EQ((*file)[1], (CatalogueEntry{"VREQ40160", "Pin-160-"}));
}

}  // namespace
