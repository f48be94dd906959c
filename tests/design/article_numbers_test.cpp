/*
 * Checks how the sizes of a finished design become order articles, printed designations and
 * catalogue part names, and how the two article prefixes are read from a settings file. The
 * article tests start from one fully sized panel, change the few values they are about, run
 * BuildArticleNumbers and compare whole texts. Results land in fixed slots of the same design
 * state the sizes came from, so a slot that is not rewritten still shows its earlier text. The
 * prefixes have to be in the state's View before the build, because they open the article texts.
 * The last two tests cover the shipped prefix file and the loader's refusals.
 */
#include "design/article_numbers.h"

#include "model/design_state.h"
#include "settings/article_prefixes.h"
#include "support/shipped_data.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace {

// A BQ-WY design with every flat anchor of its own size, and the pins,
// pin anchors and sandwich anchors the articles are also built for.
std::unique_ptr<DesignState> DesignedPanel()
{
    auto s = StartedState();
    // Fixed prefixes keep the expected texts below independent of the shipped settings file, which
    // has its own test further down.
    ApplyArticlePrefixes(s->View, {QStringLiteral("VR"), QStringLiteral("VRBST")});
    PositionInput& in = s->Input;
    DesignResults& r = s->Results;
    in.AnchorSystem = AnchorSystemCode::BqWy;
    in.TorsionAnchorMode = 1;
    in.FourthAnchorActive = 1;
    in.InsulationThickness = 8;
    in.PinType = PinTypeCode::ConnectorPin;
    in.PinDiameter = 4;
    in.PinLengthPreset = 25;
    // Differs from the 25 cm preset on purpose: a pin text ending in 230 or 250 tells which of the
    // two lengths was used.
    r.PinLength = 23;
    in.HeightAddition = {2.5f, 2.5f};
    r.SleeveAnchorDiameter = 7.6f;
    r.SleeveAnchorHeight = 17.5f;
    r.FlatAnchorThickness = 2.0f;
    r.FlatAnchorHeight = {20, 22.5f, 26, 28};  // WY, WY1, WY2, WY3
    // The four flat-anchor lengths, like their heights and bar lengths, all differ, so a value
    // taken from the wrong anchor changes the text.
    r.FlatAnchorLength = 8;
    r.FlatAnchor1Length = 12;
    r.FlatAnchor2Length = 16;
    r.FlatAnchor3Length = 40;
    in.AddedAnchorLength = 20;
    r.RebarLength = {50, 40, 41, 42, 43, 44};  // sleeve, WY, WY1, WY2, WY3, added
    r.KrtType = 2;
    r.KrtTexts.Bearing[2] = QStringLiteral("KRT-1-05-160  2x");
    r.KrtTexts.Torsion[2] = QStringLiteral("KRT-2-07-200");
    r.KrtTexts.AddedDesignation = {QString(), QStringLiteral("KRT-2-10-240"), QString()};
    r.KrtSelected.Rds = 8;
    r.KrtSelected.Rlg = 45;
    r.KrtSelected.Sds = 10;
    r.KrtSelected.Slg = 110;
    // No catalogue rows by default; the part-name test fills in its own.
    s->View.CatalogueCount = 0;
    return s;
}

TEST(ArticleNumbers, SleeveAnchorWritesItsDiameterInThreeDigits)
{
    // Height 17.5 + 2.5 = 20 cm -> 200; diameter 7.6 cm -> 76 mm -> 076.
    auto s = DesignedPanel();
    BuildArticleNumbers(*s, true);
    const DesignResults& r = s->Results;
    EXPECT_EQ(r.ArticleNumbers[1], "VRBQ15200076");
    EXPECT_EQ(r.ArticleNumbers[13], QStringLiteral(u"BQ-1,5-200-\u00D8076"));
    // Its bars are ordered as the fixed 6 mm bar of 700 mm, whatever length
    // the sizing gave them (50 cm here, as the small sleeves take) and the
    // page prints.
    EXPECT_EQ(r.ArticleNumbers[7], "VRBST060700");
    // The bar slot stays the same even for a length of 0, so it cannot be derived from
    // RebarLength[0], unlike the flat-anchor bars.
    for (const float length : {50.0f, 70.0f, 0.0f}) {
        s->Results.RebarLength[0] = length;
        BuildArticleNumbers(*s, true);
        EXPECT_EQ(s->Results.ArticleNumbers[7], "VRBST060700") << length;
    }
}

TEST(ArticleNumbers, FlatAnchorsByPlace)
{
    // Heights take the WY addition of 2.5 cm (the added WY the height of
    // WY); an 8 cm length reads 080 in the article and 80 in the
    // designation.
    auto s = DesignedPanel();
    BuildArticleNumbers(*s, true);
    const DesignResults& r = s->Results;
    // Each bar sits six slots after its anchor's article, but the designations follow another
    // order: WY is at 2 and WY1 at 1. For WY1, sheet 2.0 gives 20, height 22.5 + 2.5 = 25 cm gives
    // 250 and length 12 cm gives 120, hence VRWY20250120; its 41 cm bar gives 06 and 0410.
    struct Case {
        size_t Article, Bar, Designation;
        const char *ArticleText, *BarText, *DesignationText;
    };
    const Case cases[] = {
        {2, 8, 2, "VRWY20225080", "VRBST060400", "WY-2,0-225-80"},    // WY
        {3, 9, 1, "VRWY20250120", "VRBST060410", "WY-2,0-250-120"},   // WY1
        {4, 10, 3, "VRWY20285160", "VRBST060420", "WY-2,0-285-160"},  // WY2
        {5, 11, 4, "VRWY20305400", "VRBST060430", "WY-2,0-305-400"},  // WY3
        {6, 12, 5, "VRWY20225200", "VRBST060440", "WY-2,0-225-200"},  // added WY
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.ArticleNumbers[c.Article], c.ArticleText);
        EXPECT_EQ(r.ArticleNumbers[c.Bar], c.BarText);
        EXPECT_EQ(r.FlatAnchorDesignation[c.Designation], c.DesignationText);
    }

    // Without the fourth anchor WY3 keeps its texts.
    s->Input.FourthAnchorActive = 0;
    // The new length makes the check meaningful: a rewritten article would end in 120 instead of
    // 400. The reference r still points at the same results, so it sees the second run.
    s->Results.FlatAnchor3Length = 12;
    BuildArticleNumbers(*s, true);
    EXPECT_EQ(r.ArticleNumbers[5], "VRWY20305400");
    EXPECT_EQ(r.FlatAnchorDesignation[4], "WY-2,0-305-400");
}

TEST(ArticleNumbers, SheetThicknessCodes)
{
    // The article holds ten times the sheet thickness in two digits (1.5 -> 15), while the
    // designation keeps one decimal behind a comma.
    const std::tuple<float, const char*, const char*> cases[] = {
        {1.5f, "VRWY15225080", "WY-1,5-225-80"},
        {2.0f, "VRWY20225080", "WY-2,0-225-80"},
        {3.0f, "VRWY30225080", "WY-3,0-225-80"},
    };
    for (const auto& [sheet, article, designation] : cases) {
        auto s = DesignedPanel();
        s->Results.FlatAnchorThickness = sheet;
        BuildArticleNumbers(*s, true);
        EXPECT_EQ(s->Results.ArticleNumbers[2], article);
        EXPECT_EQ(s->Results.FlatAnchorDesignation[2], designation);
    }
}

TEST(ArticleNumbers, PinsByTypeAndLength)
{
    // Computed length 23 cm, preset 25 cm.
    struct Case {
        PinTypeCode Type;
        float Diameter;
        // Passed as the second argument of BuildArticleNumbers: true takes the computed length (23
        // cm -> 230), false the preset (25 cm -> 250).
        bool Computed;
        const char *Article, *Designation;
    };
    const Case cases[] = {
        {PinTypeCode::ConnectorPin, 4, true, "VRZR40230", "ZR-04-230-A4"},
        {PinTypeCode::ClipOnPin, 5, false, "VREQ50250", "EQ-05-250-A4"},
        {PinTypeCode::ConnectorStirrup, 6, true, "VRZT60230", "ZT-06-230-A4"},
    };
    for (const Case& c : cases) {
        auto s = DesignedPanel();
        s->Input.PinType = c.Type;
        s->Input.PinDiameter = c.Diameter;
        BuildArticleNumbers(*s, c.Computed);
        EXPECT_EQ(s->Results.ArticleNumbers[0], c.Article);
        EXPECT_EQ(s->Results.ArticleNumbers[14], c.Designation);
    }
}

TEST(ArticleNumbers, PinAnchorArticleOnlyWherePinAnchorsAreUsed)
{
    struct Case {
        AnchorSystemCode System;
        int TorsionMode;
        const char* Article;
    };
    const Case cases[] = {
        {AnchorSystemCode::BqWy, 1, "old"},
        {AnchorSystemCode::Krt, 1, "old"},
        {AnchorSystemCode::Krt, 2, "VRZR50230"},
        {AnchorSystemCode::Dlx, 1, "VRZR50230"},
    };
    for (const Case& c : cases) {
        auto s = DesignedPanel();
        s->Input.AnchorSystem = c.System;
        s->Input.TorsionAnchorMode = c.TorsionMode;
        s->Input.DlxDiameter = 5;
        // Already in the unit of the article: 230 goes in as 230, whereas the connector pin's
        // length of 23 is multiplied by ten.
        s->Results.DlxLength = 230;
        // A marker that tells an untouched text from a rewritten one. It survives for BqWy and for
        // Krt with torsion mode 1; Krt needs mode 2 before the article is written.
        s->Results.DlxTexts[0] = QStringLiteral("old");
        BuildArticleNumbers(*s, true);
        EXPECT_EQ(s->Results.DlxTexts[0], c.Article);
    }
}

TEST(ArticleNumbers, SandwichAnchorsAndTheirBars)
{
    // KRT-k-dd-hhh -> KRT + k + dd + 0 + hhh; the count after the
    // designation is ignored. Bars: R 8 mm x 45 cm -> 08 0450, S 10 mm x
    // 110 cm -> 10 1100.
    auto s = DesignedPanel();
    BuildArticleNumbers(*s, true);
    const KrtTextValues& t = s->Results.KrtTexts;
    EXPECT_EQ(t.BearingArticle, "VRKRT1050160");
    EXPECT_EQ(t.TorsionArticle, "VRKRT2070200");
    EXPECT_EQ(t.AddedArticle[1], "VRKRT2100240");
    EXPECT_EQ(t.AddedArticle[2], "") << "no second added part, no article";
    EXPECT_EQ(t.FacingRebarArticle, "VRBST080450");
    EXPECT_EQ(s->Results.KrtReinforcementArticleTs, "VRBST101100");
}

TEST(ArticleNumbers, OpeningSideAnchorByInsulation)
{
    // A thickness of 7 lies between the two sizes, so both articles are given, joined by a slash.
    const std::pair<float, const char*> cases[] = {
        {6, "VRHJA60"},
        {8, "VRHJA80"},
        {7, "VRHJA60/VRHJA80"},
    };
    for (const auto& [insulation, article] : cases) {
        auto s = DesignedPanel();
        s->Input.InsulationThickness = insulation;
        BuildArticleNumbers(*s, true);
        // This article is stored in the Input part of the state, not in Results like the others.
        EXPECT_EQ(s->Input.HjAnchorArticle, article) << insulation;
    }
}

TEST(ArticleNumbers, ZerosFillAfterTheSignOfANegativeSize)
{
    // A bar of -4 cm (no real bar, but a number the fields can hold): -40 mm
    // in four places reads -040, as the zero fill of Qt's arg writes it.
    auto s = DesignedPanel();
    s->Results.RebarLength[1] = -4;
    // -1234 mm needs five characters. Four places are only a minimum width, so nothing is cut off.
    s->Results.RebarLength[2] = -123.4f;
    BuildArticleNumbers(*s, true);
    EXPECT_EQ(s->Results.ArticleNumbers[8], "VRBST06-040");
    EXPECT_EQ(s->Results.ArticleNumbers[9], "VRBST06-1234");
}

TEST(ArticleNumbers, EmbeddedPartNamesFromTheCatalogue)
{
    auto s = DesignedPanel();
    CatalogueState& c = s->View;
    // The repeated sleeve article shows which duplicate wins, and the row without an article is
    // there to tempt a lookup with an empty text.
    const std::pair<const char*, const char*> rows[] = {
        {"VRBQ15200076", "EBT old"},     {"VRZR40230", "EBT pin"},    {"VRBQ15200076", "EBT sleeve"},
        {"VRKRT1050160", "EBT bearing"}, {"", "EBT without article"},
    };
    c.CatalogueCount = 5;
    for (size_t i = 0; i < 5; ++i) {
        // Catalogue rows count from 1, so row i of the table goes to index i + 1.
        c.CatalogueArticleNo[i + 1] = rows[i].first;
        c.CatalogueEbtName[i + 1] = rows[i].second;
    }
    // Old names must be cleared when the catalogue has no match; without these values an untouched
    // slot would pass as well.
    s->Results.PartNumbers[2] = QStringLiteral("stale");
    s->Results.KrtTexts.TorsionPartName = QStringLiteral("stale");
    BuildArticleNumbers(*s, true);
    const DesignResults& r = s->Results;
    EXPECT_EQ(r.PartNumbers[0], "EBT pin");
    EXPECT_EQ(r.PartNumbers[1], "EBT sleeve") << "a later row wins";
    EXPECT_EQ(r.PartNumbers[2], "") << "WY is not in the catalogue";
    EXPECT_EQ(r.KrtTexts.BearingPartName, "EBT bearing");
    EXPECT_EQ(r.KrtTexts.TorsionPartName, "");
    // No pin-anchor article in this system: an empty article names nothing.
    EXPECT_EQ(r.DlxTexts[0], "");
    // Matching empty texts would have put "EBT without article" here.
    EXPECT_EQ(r.DlxTexts[1], "");
}

TEST(ArticlePrefixes, ShippedPrefixesPutTheBarDiameterInCharacters6And7)
{
    const auto prefixes = LoadArticlePrefixes(ShippedDataFolder() + QStringLiteral("/settings/articles.ini"));
    // Ends the test on a load error, since the prefixes are dereferenced below.
    ASSERT_TRUE(prefixes.has_value()) << prefixes.error().ToString().toStdString();
    auto s = DesignedPanel();
    ApplyArticlePrefixes(s->View, *prefixes);
    BuildArticleNumbers(*s, true);
    EXPECT_EQ(s->View.ArticlePrefix.size(), 2);
    // mid counts from 0, so position 5 is the sixth character, right after a five-character bar
    // prefix such as VRBST.
    EXPECT_EQ(s->Results.ArticleNumbers[8].mid(5, 2), "06");
    EXPECT_EQ(s->Results.KrtTexts.FacingRebarArticle.mid(5, 2), "08");
    EXPECT_EQ(s->Results.KrtReinforcementArticleTs.mid(5, 2), "10");
}

TEST(ArticlePrefixes, RefusesAMissingFileOrAPrefixOfTheWrongLength)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("articles.ini"));
    // Has to run before the loop, which creates the file at this path.
    EXPECT_FALSE(LoadArticlePrefixes(path).has_value());

    // One key is wrong in each text: too long, too short, or absent. The error has to name that
    // key.
    const std::pair<const char*, const char*> cases[] = {
        {"[Articles]\nArticlePrefix=ABC\nBarArticlePrefix=VRBST\n", "ArticlePrefix"},
        {"[Articles]\nArticlePrefix=VR\nBarArticlePrefix=BST\n", "BarArticlePrefix"},
        {"[Articles]\nArticlePrefix=VR\n", "BarArticlePrefix"},
    };
    for (const auto& [text, key] : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // Closing flushes the text to disk before the loader opens the same path.
        file.close();
        const auto loaded = LoadArticlePrefixes(path);
        ASSERT_FALSE(loaded.has_value()) << text;
        EXPECT_EQ(loaded.error().File, path);
        EXPECT_TRUE(loaded.error().Message.contains(QLatin1String(key))) << text;
    }
}

}  // namespace
