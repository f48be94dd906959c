#include "cad/exchange_drawing_file.h"

#include "base/ini_file.h"
#include "design/part_result_tables.h"
#include "model/design_context.h"
#include "model/design_state.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The value forms, under both decimal marks: a stored single-precision
// 12.3 cm is 12.30000019073486328125 exactly, times 10000 kept in full;
// 0.7 cm is 0.699999988079071 and truncates to 6999.
TEST(ExchangeDrawingFile, ValueForms)
{
    struct Case {
        QChar sep;
        float stored;
        const char* scaled;
    };
    const Case cases[] = {
        {'.', 12.3f, "123000.001907349"}, {',', 12.3f, "123000,001907349"}, {'.', 8.0f, "80000"},
        {',', -0.5f, "-5000"},            {'.', 0.0f, "0"},                 {',', 0.25f, "2500"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExchangeScaled(c.stored, c.sep), QString::fromLatin1(c.scaled)) << c.stored;
    EXPECT_EQ(ExchangeTruncated(0.7f), 6999);
    EXPECT_EQ(ExchangeTruncated(-0.5f), -5000);
    EXPECT_EQ(ExchangeTruncated(1e9f), 2147483647);  // held at the 32-bit end, never wrapped
    EXPECT_EQ(ExchangeFloat(1e15, '.'), QStringLiteral("1E15"));
    EXPECT_EQ(ExchangeFloat(90, ','), QStringLiteral("90"));
}

class ExchangeDrawingFileWrite : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("W_1.tlv"));
    std::unique_ptr<DesignContext> context = std::make_unique<DesignContext>();
    std::unique_ptr<DesignState> state = std::make_unique<DesignState>();
};

// An older file: its foreign section stays ahead of the rewritten ones, its
// transport-anchor section (not exported now) goes, and the file ends with
// the empty end mark.
TEST_F(ExchangeDrawingFileWrite, ReplacesItsSectionsAndKeepsOthers)
{
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[TAnkerinformation]\r\nTATelvoroJ=1\r\n[Eigenes]\r\nk=v\r\n[ENDEProgramm]\r\n");
    }
    ASSERT_TRUE(WriteExchangeDrawingFile(path, *state, *context, ','));
    const QByteArray bytes = ReadAll(path);
    EXPECT_TRUE(bytes.startsWith("[Eigenes]\r\nk=v\r\n"));
    EXPECT_TRUE(bytes.trimmed().endsWith("[ENDEProgramm]"));
    EXPECT_EQ(bytes.count("[ENDEProgramm]"), 1);
    EXPECT_FALSE(bytes.contains("TAnkerinformation"));
}

// A designation with a line break would split the value: nothing is
// written and the older file stays as it was.
TEST_F(ExchangeDrawingFileWrite, ValueWithLineBreakLeavesTheOldFile)
{
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Plattendaten]\r\nf=1\r\n");
    }
    state->Results.ArticleNumbers[14] = QStringLiteral("ZR\r\n[ENDEProgramm]");
    state->Derived.PartResults.Rows[1].Anchors.Entries.resize(1);
    state->Input.PinGridSize = {1, 1};
    state->Results.Pins.State[1][1] = 1;
    EXPECT_FALSE(WriteExchangeDrawingFile(path, *state, *context, '.'));
    EXPECT_EQ(ReadAll(path), QByteArray("[Plattendaten]\r\nf=1\r\n"));
}

// A full grid of double pins with every single pin: 32 x 32 x 2 + 52 entries,
// all listed; pin numbers above 999 take four digits. The last column's
// pair runs leftwards. The pins lie away from the anchors (none covered).
TEST_F(ExchangeDrawingFileWrite, FullPinGridIsListedWhole)
{
    state->Input.PinGridSize = {kMaxPinRows, kMaxPinColumns};
    state->View.PinDrawSize = 2;
    for (size_t i = 1; i <= kMaxPinRows; ++i)
        for (size_t j = 1; j <= kMaxPinColumns; ++j) {
            state->Results.Pins.State[i][j] = kTwoPins;
            state->Results.Pins.X[i][j] = 1000.0f + 10.0f * float(j);
            state->Results.Pins.Y[i][j] = 10.0f * float(i);
        }
    state->Results.Singles.SinglePinCount = kMaxSinglePins;
    for (size_t k = 1; k <= kMaxSinglePins; ++k)
    {
        state->Results.Singles.State[k] = 1;
        state->Results.Singles.X[k] = 2000.0f;
        state->Results.Singles.Y[k] = 10.0f * float(k);
    }
    const PartPinResults pins = CollectPartPinResults(*state);
    ASSERT_EQ(pins.Pins.size(), size_t(kMaxPinRows * kMaxPinColumns * 2 + kMaxSinglePins));
    EXPECT_EQ(pins.RowChain.size(), size_t(kMaxPinColumns * 2));
    EXPECT_EQ(pins.ColumnChain.size(), size_t(kMaxPinRows));
    // Row 1, column 32: (1320 - 2, 10) and (1320, 10).
    EXPECT_FLOAT_EQ(pins.Pins[62].X, 1318.0f);
    EXPECT_FLOAT_EQ(pins.Pins[63].X, 1320.0f);

    state->Derived.PartResults.Rows[1].Anchors.Entries.resize(1);
    ASSERT_TRUE(WriteExchangeDrawingFile(path, *state, *context, '.'));
    IniFile ini;
    ASSERT_TRUE(ini.Load(path));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Nadelinformation"), QStringLiteral("01Anzahl"), 0), 2100);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Nadelinformation"), QStringLiteral("012100s"), {}), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Nadelinformation"), QStringLiteral("01064x"), {}),
              QStringLiteral("13200000"));
}
