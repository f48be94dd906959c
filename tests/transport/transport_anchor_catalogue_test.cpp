/*
 * Compares the shipped transport anchor tables with expected row counts, load classes and lengths,
 * then checks that the loader refuses a damaged catalogue. The first test queries the shared
 * shipped tables by variant, row and length, the last two counted from 1. The second writes edited
 * copies of the shipped file into a temporary folder and looks only at whether loading returns a
 * value.
 */
#include "settings/transport_anchor_tables.h"
#include "support/shipped_data.h"
#include "transport/transport_anchor_catalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TransportAnchorCatalogue, ShippedRowsAndLengths)
{
    const TransportAnchorTables& t = ShippedTables().TransportAnchors;
    struct Case {
        int variant;
        int rows;
        float lastClass;
    };
    for (const Case c : {Case{11, 8, 20}, Case{12, 9, 20}, Case{21, 0, 0}, Case{22, 7, 15}, Case{31, 0, 0},
                         Case{32, 10, 12.5f}, Case{33, 10, 12.5f}, Case{41, 5, 17}}) {
        EXPECT_EQ(TransportRowCount(t, c.variant), c.rows) << c.variant;
        // The row count doubles as the number of the last row, so a variant without rows has no
        // row to look up here.
        if (c.rows > 0) {
            EXPECT_FLOAT_EQ(TransportRow(t, c.variant, c.rows)->LoadClass, c.lastClass) << c.variant;
        }
    }
    // The default length of a row is its longest: the count of its lengths.
    const int v12[] = {2, 3, 2, 4, 3, 3, 2, 2, 2};
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(TransportLengthCount(t, 12, r), v12[r - 1]) << r;
    const int v22[] = {1, 2, 1, 2, 2, 2, 2};
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(TransportLengthCount(t, 22, r), v22[r - 1]) << r;
    EXPECT_FLOAT_EQ(TransportLength(t, 12, 6, 3), 680);
    // Row 1 of variant 12 has two lengths, so a third reads as 0.
    EXPECT_FLOAT_EQ(TransportLength(t, 12, 1, 3), 0);
    EXPECT_FLOAT_EQ(TransportLength(t, 33, 1, 1), 137);
    EXPECT_FLOAT_EQ(TransportLength(t, 33, 7, 1), 450);
    EXPECT_FLOAT_EQ(TransportLength(t, 41, 3, 1), 350);
    EXPECT_FLOAT_EQ(TransportLength(t, 41, 4, 1), 350);
    EXPECT_FLOAT_EQ(TransportRow(t, 32, 10)->ThreadSize, 52);
    // No reading outside a variant's rows.
    EXPECT_EQ(TransportRow(t, 41, 6), nullptr);
    EXPECT_EQ(ClampTransportRow(t, 41, 9), 5);
    // Without rows there is nothing to clamp to, and the result is 0, which is no row number.
    EXPECT_EQ(ClampTransportRow(t, 21, 3), 0);
}

TEST(TransportAnchorCatalogue, DamagedFileIsRefused)
{
    QTemporaryDir dir;
    QFile source(ShippedTableFolder() + QStringLiteral("/TransportAnchorCatalogue.tbl"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    const auto loadWith = [&](const QByteArray& bytes) {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("TransportAnchorCatalogue.tbl")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        DesignTables tables;
        return LoadTransportAnchorTables(tables, dir.path());
    };
    // The unedited copy must load, or the refusals below could come from the copying instead of
    // the edit.
    EXPECT_TRUE(loadWith(text).has_value());
    // A gap in the rows, and classes out of order.
    QByteArray gap = text;
    gap.replace("V41 2 LoadClass: 5 1.8 300\n", "");
    EXPECT_FALSE(loadWith(gap).has_value());
    QByteArray order = text;
    order.replace("V41 2 LoadClass: 5 1.8", "V41 2 LoadClass: 2 1.8");
    EXPECT_FALSE(loadWith(order).has_value());
}
