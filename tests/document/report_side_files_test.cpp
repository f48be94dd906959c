/*
 * Checks how the exchange file beside a report is named and when it is written. ReportExchangeFile
 * builds the path from folder, position name and part count, and SaveReportSideFiles writes there
 * if the switches ask for it and returns the path. Each run gets a folder of its own, so that its
 * listing shows just what that run wrote.
 */
#include "document/report_side_files.h"

#include "model/design_context.h"
#include "model/design_state.h"
#include "model/import_model.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

TEST(ReportSideFiles, ExchangeFileName)
{
    struct Case {
        const char* position;
        int parts;
        const char* file;
    };
    // Outer blanks go, inner blanks and slashes become underscores. With several parts the name
    // ends before its last dash: "Wall-A-2" gives "Wall-A", and "Wall", having no dash, gives an
    // empty name.
    const Case cases[] = {
        {"W 1", 1, "/pdf/W_1.tlv"},         {"  W 1 ", 1, "/pdf/W_1.tlv"},
        {"Wall-A-2", 3, "/pdf/Wall-A.tlv"}, {"Wall-A-2", 1, "/pdf/Wall-A-2.tlv"},  // one part: the name as it is
        {"Wall", 3, "/pdf/.tlv"},           {"../up-1", 2, "/pdf/.._up.tlv"},      // never outside the folder
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportExchangeFile(QStringLiteral("/pdf"), QString::fromUtf8(c.position), c.parts),
                  QString::fromUtf8(c.file))
            << c.position;
}

// Both switches on: W_1.tlv alone (the DXF has its own command, so that a
// preview writes it once); for an element of three parts the exchange file
// of the base name.
TEST(ReportSideFiles, WritesWhatTheSwitchesAsk)
{
    QTemporaryDir dir;
    auto context = std::make_unique<DesignContext>();
    auto state = std::make_unique<DesignState>();
    state->View.PdfDirectory = dir.path();
    state->View.AutoExportFlags = {1, 1};
    state->Input.PositionName[0] = QStringLiteral("W 1");
    const Expected<QString> written = SaveReportSideFiles(*state, *context, '.');
    ASSERT_TRUE(written);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("W_1.tlv"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("W 1.dxf"))));
    EXPECT_EQ(*written, dir.filePath(QStringLiteral("W_1.tlv")));

    QTemporaryDir parts;
    // A new folder, as the first one already holds W_1.tlv and the listing below has to be exact.
    state->View.PdfDirectory = parts.path();
    state->Input.PositionName[0] = QStringLiteral("Wall-A-2");
    SetImportPartCount(state->Derived.Import, 3);
    ASSERT_TRUE(SaveReportSideFiles(*state, *context, '.'));
    EXPECT_EQ(QDir(parts.path()).entryList(QDir::Files), QStringList{QStringLiteral("Wall-A.tlv")});

    state->View.AutoExportFlags = {0, 0};
    QTemporaryDir none;
    state->View.PdfDirectory = none.path();
    // With both switches off the call still succeeds; the empty path tells the caller that nothing
    // was written.
    const Expected<QString> nothing = SaveReportSideFiles(*state, *context, '.');
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->isEmpty());
    EXPECT_TRUE(QDir(none.path()).entryList(QDir::Files).isEmpty());
}
