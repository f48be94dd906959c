/*
 * Checks the way from a design load to a catalogue row, and from that row to an article number, a
 * type name and an embedded part number. The load-class check works on both objects it is given:
 * it reads the load from the results, writes the row and class back there, and may change the
 * length index and chosen class in the settings. Tests that call it repeatedly on the same objects
 * therefore depend on the order of the calls.
 */
#include "support/shipped_data.h"
#include "texts/text_resources.h"
#include "texts/transport_anchor_texts.h"
#include "transport/transport_anchor_articles.h"
#include "transport/transport_anchor_catalogue.h"
#include "transport/transport_anchor_classes.h"

#include <gtest/gtest.h>

namespace {

const TransportAnchorTables& Tables()
{
    return ShippedTables().TransportAnchors;
}

const TransportAnchorProductTexts& Texts()
{
    // The texts are loaded on the first call and kept for the rest of the run.
    static const TransportAnchorProductTexts texts = [] {
        const auto loaded = LoadTextResources(ShippedDataFolder() + QStringLiteral("/texts"));
        EXPECT_TRUE(loaded.has_value());
        return TransportAnchorTextsOf(loaded->Maker);
    }();
    return texts;
}

}  // namespace

TEST(TransportAnchorClasses, TheSmallestSufficientRow)
{
    struct Case {
        int variant;
        int pullSite;
        float load;
        int row;
        float required;
        bool exceeded;
    };
    // A load equal to a row's class still fits: 2.0 takes row 2 and 20.0 the last row, neither
    // counted as exceeded. Transverse site pull (3) needs larger threaded and hole anchors:
    // variant 41 takes row 5 for a load of 5, but row 2 under oblique pull (2).
    const Case cases[] = {
        {12, 2, 2.0f, 2, 2.0f, false},   {12, 2, 0.0f, 1, 1.3f, false},  {12, 2, 20.0f, 9, 20.0f, false},
        {32, 3, 0.3f, 2, 0.8f, false},   {41, 3, 5.0f, 5, 17.0f, false}, {41, 2, 5.0f, 2, 5.0f, false},
        {12, 3, 19.0f, 9, 20.0f, false},  // transverse pull does not lower ball-head steps
    };
    for (const Case& c : cases) {
        TransportAnchorSettings a;
        a.VariantCode = c.variant;
        a.PullPlant = 1;
        a.PullSite = c.pullSite;
        a.LengthIndex = 1;
        TransportAnchorResults r;
        r.DesignLoad = c.load;
        EXPECT_EQ(CheckTransportAnchorLoadClass(Tables(), a, r), c.exceeded) << c.variant << " " << c.load;
        EXPECT_EQ(r.ClassIndex, c.row) << c.variant << " " << c.load;
        EXPECT_FLOAT_EQ(r.LoadClass, c.required) << c.variant << " " << c.load;
    }
}

TEST(TransportAnchorClasses, OverloadKeepsThePreviousChoiceInsideTheRows)
{
    TransportAnchorSettings a;
    a.VariantCode = 12;
    a.PullSite = 3;
    a.LengthIndex = 2;
    TransportAnchorResults r;
    r.DesignLoad = 7.0f;
    CheckTransportAnchorLoadClass(Tables(), a, r);
    ASSERT_EQ(r.ClassIndex, 6);
    // Just above the last class of 20 no row suffices, so row 6 and its class 7.5 from the load of
    // 7.0 stay, and the return value and ClassExceeded report the overload.
    r.DesignLoad = 20.01f;
    EXPECT_TRUE(CheckTransportAnchorLoadClass(Tables(), a, r));
    EXPECT_EQ(r.ClassIndex, 6);
    EXPECT_FLOAT_EQ(r.LoadClass, 7.5f);
    EXPECT_EQ(r.ClassExceeded, 1);
    // Threaded anchors under transverse pull end at 6.25 t.
    a.VariantCode = 32;
    // Half of the last class, 12.5 / 2 = 6.25, is the limit here because PullSite is still 3 from
    // above.
    r.DesignLoad = 6.3f;
    EXPECT_TRUE(CheckTransportAnchorLoadClass(Tables(), a, r));
    // A row of another variant is brought into this one's rows.
    a.VariantCode = 41;
    // Variant 41 has five rows. The load of 99 fits none of them, so no new choice replaces the 9
    // and both indices must be clamped to 5.
    r.ClassIndex = r.RequiredClassIndex = 9;
    r.DesignLoad = 99;
    EXPECT_TRUE(CheckTransportAnchorLoadClass(Tables(), a, r));
    EXPECT_EQ(r.ClassIndex, 5);
    EXPECT_EQ(r.RequiredClassIndex, 5);
}

TEST(TransportAnchorClasses, TheUsersClassOnlyMovesUp)
{
    TransportAnchorSettings a;
    a.VariantCode = 12;
    a.ClassChosen = 1;
    a.ChosenClass = 5;
    a.LengthIndex = 4;
    TransportAnchorResults r;
    // The load is below the chosen class of 5, so the user's class decides the row.
    r.DesignLoad = 2.5f;
    CheckTransportAnchorLoadClass(Tables(), a, r);
    EXPECT_FLOAT_EQ(r.LoadClass, 5);
    EXPECT_EQ(r.ClassIndex, 5);
    EXPECT_EQ(a.LengthIndex, 3);  // row 5 has three lengths
    // Now the load outgrows the chosen class, and the check raises ChosenClass in the settings as
    // well as the row in the results.
    r.DesignLoad = 7.5f;
    CheckTransportAnchorLoadClass(Tables(), a, r);
    EXPECT_FLOAT_EQ(a.ChosenClass, 7.5f);
    EXPECT_EQ(r.ClassIndex, 6);

    // The start: length index 3 on row 1 (two lengths) becomes 2.
    TransportAnchorSettings start;
    start.VariantCode = 12;
    start.LengthIndex = 3;
    TransportAnchorResults none;
    CheckTransportAnchorLoadClass(Tables(), start, none);
    EXPECT_EQ(start.LengthIndex, 2);

    // The lookup matches exactly and gives the row's longest length.
    TransportAnchorResults found;
    EXPECT_EQ(FindTransportAnchorLoadClass(Tables(), 12, 1.3f, found), 2);
    EXPECT_EQ(found.ClassIndex, 1);
    // Unlike the load-class check, the lookup does not go up to the next larger class: 1.31 finds
    // nothing. Variant 21 has no rows to search at all.
    EXPECT_FALSE(FindTransportAnchorLoadClass(Tables(), 12, 1.31f, found).has_value());
    EXPECT_FALSE(FindTransportAnchorLoadClass(Tables(), 21, 1.3f, found).has_value());
}

TEST(TransportAnchorArticles, NamesAndNumbers)
{
    const TransportAnchorProductTexts& t = Texts();
    struct Case {
        int variant;
        int row;
        int length;
        int material;
        QString article;
    };
    const QString ball = t.PrefixBallHead;
    // Ball-head numbers hold ten times the class in three digits, then the length in mm: 7.5 and
    // 680 give 075-680. Hole anchors join the two without a dash, and threaded ones carry the
    // thread size alone. The suffix for a material depends on the variant: material 2 adds the
    // zinc suffix to variant 12 but the hot-dip suffix to variant 41.
    const Case cases[] = {
        {12, 1, 2, 1, ball + QStringLiteral("013-240")},
        {12, 1, 2, 2, ball + QStringLiteral("013-240") + t.SuffixZinc},
        {12, 6, 3, 3, ball + QStringLiteral("075-680") + t.SuffixStainless},
        {12, 9, 2, 1, ball + QStringLiteral("200-1000")},
        {11, 1, 1, 1, ball + QStringLiteral("013-227") + t.SuffixCranked},
        {22, 2, 2, 1, ball + QStringLiteral("025-520") + t.SuffixBar},
        {41, 4, 1, 1, t.PrefixHole + QStringLiteral("100350")},
        {41, 5, 1, 2, t.PrefixHole + QStringLiteral("170400") + t.SuffixHotDip},
        {33, 7, 1, 2, t.PrefixThreadedStainless + QStringLiteral("30") + t.SuffixStainless},
        {32, 1, 1, 1, t.PrefixThreadedZinc + QStringLiteral("12")},
    };
    for (const Case& c : cases) {
        TransportAnchorSettings a;
        a.VariantCode = c.variant;
        a.LengthIndex = c.length;
        a.MaterialIndex = c.material;
        TransportAnchorResults r;
        r.ClassIndex = c.row;
        // The class is taken from the same row as ClassIndex, so the two agree as they do after a
        // load-class check.
        r.LoadClass = Tables().Rows[size_t(TransportVariantSlot(c.variant))][size_t(c.row)].LoadClass;
        EXPECT_EQ(TransportAnchorArticleNo(Tables(), t, a, r), c.article) << c.variant << " row " << c.row;
    }

    // The type name is looked up by class, not by row number, and shows the class with one decimal
    // and a comma. Threaded anchors also name their thread, as in Rd12.
    EXPECT_EQ(TransportAnchorTypeName(Tables(), t, 12, 7.5f, 3), t.Family12 + QStringLiteral(" 7,5t. L=680mm"));
    EXPECT_EQ(TransportAnchorTypeName(Tables(), t, 32, 0.5f, 1), t.Family32 + QStringLiteral(" Rd12 0,5t. L=195mm"));
    EXPECT_EQ(TransportAnchorTypeName(Tables(), t, 41, 17, 1), t.Family41 + QStringLiteral(" 17,0t L=400mm"));
    // No row of that class, or no length there: the name stays.
    EXPECT_FALSE(TransportAnchorTypeName(Tables(), t, 12, 0, 1).has_value());
    EXPECT_FALSE(TransportAnchorTypeName(Tables(), t, 12, 1.3f, 3).has_value());
    EXPECT_FALSE(TransportAnchorTypeName(Tables(), t, 21, 1.3f, 1).has_value());
}

TEST(TransportAnchorArticles, EmbeddedPartNumberFromTheUsersRows)
{
    CatalogueState catalogue;
    catalogue.CatalogueCount = 571;
    // Row 569 matches the article number but lies before the user's rows, which start at 570, so
    // the first search returns an empty string.
    catalogue.CatalogueArticleNo[569] = QStringLiteral("A1");  // a built-in row
    catalogue.CatalogueEbtName[569] = QStringLiteral("built-in");
    EXPECT_EQ(TransportAnchorEbtNo(catalogue, QStringLiteral("A1")), QString());
    catalogue.CatalogueArticleNo[570] = QStringLiteral("A1");
    catalogue.CatalogueEbtName[570] = QStringLiteral("first");
    catalogue.CatalogueArticleNo[571] = QStringLiteral("A1");
    catalogue.CatalogueEbtName[571] = QStringLiteral("second");
    // Of two user rows with the same article number the later one wins. The comparison is
    // case-sensitive, so "a1" finds nothing.
    EXPECT_EQ(TransportAnchorEbtNo(catalogue, QStringLiteral("A1")), QStringLiteral("second"));
    EXPECT_EQ(TransportAnchorEbtNo(catalogue, QStringLiteral("a1")), QString());
}
