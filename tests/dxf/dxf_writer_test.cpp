#include "dxf/dxf_writer.h"
#include "dxf_records.h"

#include <gtest/gtest.h>

#include <limits>

TEST(DxfNumberFormat, SixSignificantDigitsInGeneralNotation)
{
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {148.8390212418176, "148.839"},
        {210.0, "210"},
        {1234567, "1.23457e+06"},
        {0.00001, "1e-05"},
        {-2.5, "-2.5"},
        {0.5, "0.5"},
        {2.0, "2"},
        {-0.0, "0"},
        {0.0001, "0.0001"},
        {999999, "999999"},
        {999999.5, "1e+06"},
        {123456.7, "123457"},
        {-1e-7, "-1e-07"},
        {1e100, "1e+100"},
        {301.0276665437856, "301.028"},
        {1.764378478664192, "1.76438"},
        {double(0.1f), "0.1"},
        {-30, "-30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDxfReal(c.Value), QByteArray(c.Text)) << c.Value;
}

TEST(DxfNumberFormat, IgnoresTheCLocale)
{
    // Qt sets the C locale from the environment; a comma must never appear.
    const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(FormatDxfReal(2.5), "2.5");
    std::setlocale(LC_NUMERIC, old ? old : "C");
}

// What readers need around the entities: the version and the code page of
// the texts, the extents, the viewport with a handle, the layer "0" with its
// line type and the two text styles, each entry with a handle after the
// entities' ones.
TEST(DxfWriter, EmptyDrawingIsHeaderTablesAndTrailer)
{
    DxfWriter w = DxfWriter::Drawing();
    w.Finish();
    const QByteArray expected =
        "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1009\r\n9\r\n$DWGCODEPAGE\r\n3\r\nANSI_1252\r\n"
        "9\r\n$EXTMIN\r\n10\r\n0\r\n20\r\n0\r\n30\r\n0\r\n9\r\n$EXTMAX\r\n10\r\n0\r\n20\r\n0\r\n30\r\n0\r\n"
        "9\r\n$HANDLING\r\n70\r\n1\r\n9\r\n$HANDSEED\r\n5\r\n6\r\n0\r\nENDSEC\r\n"
        "0\r\nSECTION\r\n2\r\nTABLES\r\n0\r\nTABLE\r\n2\r\nVPORT\r\n70\r\n4\r\n0\r\nVPORT\r\n5\r\n1\r\n2\r\n*ACTIVE\r\n"
        "70\r\n0\r\n"
        "10\r\n0\r\n20\r\n0\r\n11\r\n1\r\n21\r\n1\r\n12\r\n210\r\n22\r\n148.839\r\n13\r\n0\r\n23\r\n0\r\n"
        "14\r\n10\r\n24\r\n10\r\n15\r\n10\r\n25\r\n10\r\n16\r\n0\r\n26\r\n0\r\n36\r\n1\r\n17\r\n0\r\n27\r\n0\r\n"
        "37\r\n0\r\n40\r\n301.028\r\n41\r\n1.76438\r\n42\r\n50\r\n43\r\n0\r\n44\r\n0\r\n50\r\n0\r\n51\r\n0\r\n"
        "71\r\n0\r\n72\r\n1000\r\n73\r\n1\r\n74\r\n3\r\n75\r\n0\r\n76\r\n0\r\n77\r\n0\r\n78\r\n0\r\n"
        "0\r\nENDTAB\r\n"
        "0\r\nTABLE\r\n2\r\nLTYPE\r\n70\r\n1\r\n0\r\nLTYPE\r\n5\r\n2\r\n2\r\nCONTINUOUS\r\n70\r\n0\r\n3\r\nSolid "
        "line\r\n"
        "72\r\n65\r\n73\r\n0\r\n40\r\n0\r\n0\r\nENDTAB\r\n"
        "0\r\nTABLE\r\n2\r\nLAYER\r\n70\r\n1\r\n0\r\nLAYER\r\n5\r\n3\r\n2\r\n0\r\n70\r\n0\r\n62\r\n7\r\n6\r\nCONTINUOUS"
        "\r\n"
        "0\r\nENDTAB\r\n"
        "0\r\nTABLE\r\n2\r\nSTYLE\r\n70\r\n2\r\n"
        "0\r\nSTYLE\r\n5\r\n4\r\n2\r\nROMAND\r\n70\r\n0\r\n40\r\n0\r\n41\r\n1\r\n50\r\n0\r\n71\r\n0\r\n42\r\n2.5\r\n"
        "3\r\nromand.shx\r\n4\r\n\r\n"
        "0\r\nSTYLE\r\n5\r\n5\r\n2\r\nMS Serif\r\n70\r\n0\r\n40\r\n0\r\n41\r\n1\r\n50\r\n0\r\n71\r\n0\r\n42\r\n2.5\r\n"
        "3\r\ntimes.ttf\r\n4\r\n\r\n"
        "0\r\nENDTAB\r\n0\r\nENDSEC\r\n"
        "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
    EXPECT_EQ(w.Bytes(), expected);
}

// In mm the fixed view shows what it shows in cm: its centre, height, snap
// and grid are ten times the cm ones.
TEST(DxfWriter, TheViewScalesWithTheUnit)
{
    DxfWriter w = DxfWriter::Drawing(10);
    w.Finish();
    EXPECT_TRUE(w.Bytes().contains("10\r\n0\r\n20\r\n0\r\n11\r\n1\r\n21\r\n1\r\n12\r\n2100\r\n22\r\n1488.39\r\n"
                                   "13\r\n0\r\n23\r\n0\r\n14\r\n100\r\n24\r\n100\r\n15\r\n100\r\n25\r\n100\r\n"));
    EXPECT_TRUE(w.Bytes().contains("40\r\n3010.28\r\n41\r\n1.76438\r\n42\r\n50\r\n"));
}

// The table entries take the handles after the entities' decimal ones read
// as hexadecimal (a reader's view): 1..19 are 0x1..0x19, so the viewport
// gets 1A; the extents hold every line and the box of every text.
TEST(DxfWriter, TableHandlesFollowTheEntitiesAndTheExtentsHoldTheTexts)
{
    DxfWriter w = DxfWriter::Drawing();
    for (int i = 0; i < 18; ++i)
        w.Line(1, {double(i), 0}, {double(i), 5});
    DxfText text;
    text.At = {-3, -20};
    text.Height = 2;
    text.Text = "f\xfcr";  // 3 characters: 6 wide
    text.Rotation = 90;
    w.Text(text);
    w.Finish();
    const QByteArray& b = w.Bytes();
    EXPECT_TRUE(b.contains("0\r\nVPORT\r\n5\r\n1A\r\n2\r\n*ACTIVE\r\n"));
    EXPECT_TRUE(b.contains("0\r\nSTYLE\r\n5\r\n1E\r\n2\r\nMS Serif\r\n"));
    EXPECT_TRUE(b.contains("9\r\n$HANDSEED\r\n5\r\n1F\r\n"));
    // Turned by 90 degrees the text runs up from -20 to -14 and stands left of x = -3.
    EXPECT_TRUE(b.contains("9\r\n$EXTMIN\r\n10\r\n-5\r\n20\r\n-20\r\n30\r\n0\r\n"));
    EXPECT_TRUE(b.contains("9\r\n$EXTMAX\r\n10\r\n17\r\n20\r\n5\r\n30\r\n0\r\n"));
    EXPECT_TRUE(b.contains("1\r\nf\xfcr\r\n"));
}

// A line whose ends read the same in the file (the closing point of a round
// opening) is left out and takes no handle.
TEST(DxfWriter, LinesOfLengthZeroAreLeftOut)
{
    DxfWriter w = DxfWriter::Fragment(0);
    w.Line(6, {200, 200}, {200, 200});
    w.Line(6, {200, 200}, {200.0000001, 200});
    w.Line(6, {200, 200}, {200, 210});
    const auto items = DxfEntities("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\n" + w.Bytes() + "ENDSEC\r\n");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Value(5), "1");
    EXPECT_EQ(items[0].Value(21), "210");
    EXPECT_EQ(w.LastHandle(), 1);
}

TEST(DxfWriter, EntityLayoutsAndHandlesRunOnAcrossASplicedFragment)
{
    DxfWriter w = DxfWriter::Drawing();
    w.Line(6, {1.5, -2}, {3, 4});
    DxfWriter symbol = DxfWriter::Fragment(w.LastHandle());
    symbol.Circle(3, {10, 20}, 2);
    symbol.Arc(4, {0, 0}, 7.25, 90, 180);
    w.Splice(symbol);
    DxfText text;
    text.At = {5, 6};
    text.Height = 12.5;
    text.Text = "R\xd6HRE \xd8 12";
    text.Rotation = 90;
    w.Text(text);
    w.Finish();

    const QByteArray entities = w.Bytes().mid(w.Bytes().indexOf("ENTITIES\r\n0\r\n") + 13);
    EXPECT_EQ(entities,
              QByteArray("LINE\r\n5\r\n1\r\n8\r\n0\r\n62\r\n6\r\n10\r\n1.5\r\n20\r\n-2\r\n11\r\n3\r\n21\r\n4\r\n0\r\n"
                         "CIRCLE\r\n5\r\n2\r\n8\r\n0\r\n62\r\n3\r\n10\r\n10\r\n20\r\n20\r\n30\r\n0\r\n40\r\n2\r\n0\r\n"
                         "ARC\r\n5\r\n3\r\n8\r\n0\r\n62\r\n4\r\n10\r\n0\r\n20\r\n0\r\n30\r\n0\r\n40\r\n7.25\r\n"
                         "50\r\n90\r\n51\r\n180\r\n0\r\n"
                         "TEXT\r\n8\r\n0\r\n5\r\n4\r\n62\r\n1\r\n10\r\n5\r\n20\r\n6\r\n30\r\n0\r\n40\r\n12.5\r\n"
                         "1\r\nR\xd6HRE \xd8 12\r\n50\r\n90\r\n7\r\nROMAND\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n"));
    EXPECT_EQ(w.LastHandle(), 4);
}

TEST(DxfWriter, LongTextsAreKeptWhole)
{
    DxfWriter w = DxfWriter::Fragment(0);
    DxfText text;
    text.Text = QByteArray(1000, 'x');
    w.Text(text);
    const auto items = DxfEntities("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\n" + w.Bytes() + "ENDSEC\r\n");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Value(1).size(), 1000);
}
