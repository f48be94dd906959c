#include "companion/core/exchange_drawing.h"

#include <gtest/gtest.h>

using namespace brelt;

namespace {

QString CadFixture(const char* name)
{
    return QStringLiteral(VRK_CAD_FIXTURES "/") + QString::fromLatin1(name);
}

// The exchange drawing files the main program's tests keep read back as the
// main program wrote them: the openings panel has one rectangular opening in
// the facing layer and five KRT entries of part 01 (two double points and the
// torsion anchor), and the pin texts.
TEST(MainProgramDrawing, OpeningsPanelReadsBackTheRowsWritten)
{
    const ExchangeDrawingRead read = ReadExchangeDrawingFile(CadFixture("openings_panel.tlv"));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    const ExchangeDrawing& d = read.drawing;
    EXPECT_TRUE(d.hasFacingOpeningSection);
    EXPECT_EQ(d.facingOpeningCount, 1);
    EXPECT_EQ(d.anchorSystem, 1);
    EXPECT_EQ(d.designationCount, 5);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(d.designations[size_t(k)], QStringLiteral("KRT-2-05-200")) << k;
        EXPECT_EQ(d.articles[size_t(k)], QStringLiteral("VRKRT2050200")) << k;
        EXPECT_EQ(d.ebtNumbers[size_t(k)], QStringLiteral("N6.9")) << k;
    }
    EXPECT_FALSE(d.designations[6].has_value());
    EXPECT_EQ(d.pinArticle, QStringLiteral("VRZR40200"));
    EXPECT_EQ(d.pinEbtNumber, QStringLiteral("N5.3"));
}

// Of an element with parts 01 and 03 designed the companion sees part 01
// only: its three flat anchors (the pair and the turned one), not the two
// anchors of part 03.
TEST(MainProgramDrawing, ThreePartsReadsBackPartOneOnly)
{
    const ExchangeDrawingRead read = ReadExchangeDrawingFile(CadFixture("three_parts.tlv"));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    const ExchangeDrawing& d = read.drawing;
    EXPECT_FALSE(d.hasFacingOpeningSection);
    EXPECT_EQ(d.anchorSystem, 2);
    EXPECT_EQ(d.designationCount, 3);
    EXPECT_EQ(d.designations[1], QStringLiteral("WY-2,0-260-280"));
    EXPECT_EQ(d.designations[2], QStringLiteral("WY-2,0-260-280"));
    EXPECT_EQ(d.designations[3], QStringLiteral("WY-2,0-260-80"));
    EXPECT_EQ(d.ebtNumbers[3], QStringLiteral("N2.118"));
    EXPECT_FALSE(d.designations[4].has_value());
    EXPECT_EQ(d.pinArticle, QStringLiteral("VRZR40240"));
    EXPECT_EQ(d.pinEbtNumber, QStringLiteral("N5.5"));
}

}  // namespace
