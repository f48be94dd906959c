/*
 * Checks the parts list of a position, which BuildPositionParts makes from the input and the
 * calculated results. Most tests start from a state filled by hand, whose article texts name their
 * own slot, so a row taken from the wrong slot shows at once; each case then changes a few fields.
 * Building the rows also writes bar counts and joint conductivities back into the state, so those
 * are checked after the call, and each table case gets a new state. The last test takes its
 * results from a real calculation of fixture positions instead.
 */
#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "settings/article_prefixes.h"
#include "storage/project_file.h"
#include "support/shipped_data.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What a test checks of a row.
struct Part {
    std::string article;
    int count;
    std::string designation;
    std::string partNumber;

    // Compares all four members; in a vector comparison this also fixes the order of the rows.
    bool operator==(const Part&) const = default;
};

// Lets gtest print a failed row as text. It is found through the namespace of Part, so it has to
// stay in that namespace.
std::ostream& operator<<(std::ostream& os, const Part& p)
{
    return os << "{" << p.article << ", " << p.count << ", " << p.designation << ", " << p.partNumber << "}";
}

// The state is not const because BuildPositionParts changes it: PartsRebarCounts is set on the
// way. Call this before checking those counts.
std::vector<Part> Parts(DesignState& s)
{
    std::vector<Part> parts;
    for (const ProjectRow& r : BuildPositionParts(s))
        parts.push_back({r.Article.toStdString(), r.Count, r.Designation.toStdString(), r.PartNumber.toStdString()});
    return parts;
}

// A German position whose article texts tell what they are. The bar
// articles carry the bar diameter in characters 6 and 7.
DesignState Position(AnchorSystemCode system)
{
    DesignState s;
    s.View.LanguageFlag = 1;
    // The outer blanks are there to be trimmed: the rows carry "W 12", with the inner blank kept.
    s.Input.PositionName[0] = QStringLiteral("  W 12  ");
    s.Input.PositionQuantity = 4;
    s.Input.AnchorSystem = system;
    DesignResults& r = s.Results;
    // Fifteen texts in the order of the article slots. The copy below runs over the whole of
    // ArticleNumbers, so this table must not be shorter than that array.
    const char* articles[] = {"PIN",     "BQ",      "WY",      "WY1",     "WY2",     "WY3", "WYadd", "BAR-S08",
                              "BAR-W10", "BAR-110", "BAR-210", "BAR-310", "BAR-A10", "",    ""};
    for (size_t i = 0; i < r.ArticleNumbers.size(); ++i)
        r.ArticleNumbers[i] = QString::fromLatin1(articles[i]);
    // Reads the article at the same index, so it has to follow the loop that fills them: WY1 gives
    // E-WY1.
    for (size_t i = 0; i < r.PartNumbers.size(); ++i)
        r.PartNumbers[i] = QStringLiteral("E-") + r.ArticleNumbers[i];
    r.DlxTexts = {QStringLiteral("DLX"), QStringLiteral("E-DLX"), QString()};
    // Bars per anchor: sleeve 3, WY 1, WY1 2, WY2 3, WY3 4, added 5.
    for (size_t a = 0; a < 6; ++a)
        r.RebarDiameterAndCount[a][1] = a == 0 ? 3 : int(a);
    // One anchor per group, so the bar counts equal the bars per anchor in each layer until a case
    // enlarges a group.
    r.AnchorGroupSize = {0, 1, 1, 1, 1};

    KrtTextValues& k = r.KrtTexts;
    r.KrtType = 2;
    // The rows drop the last word of these texts: this one is expected as KRT-1-07-200.
    k.Bearing[2] = QStringLiteral("KRT-1-07-200 Trag");
    k.Torsion[2] = QStringLiteral("KRT-2-05-180 Tors");
    k.BearingArticle = QStringLiteral("KRT1");
    k.BearingPartName = QStringLiteral("E-KRT1");
    k.TorsionArticle = QStringLiteral("KRT2");
    k.TorsionPartName = QStringLiteral("E-KRT2");
    // Differs from the bar article of the other layer, set next, so each layer has its own count.
    // Once both are the same article, the first count takes the sum and the second is 0.
    k.FacingRebarArticle = QStringLiteral("BAR08R");
    r.KrtReinforcementArticleTs = QStringLiteral("BAR10S");
    // Kinds 1 and 2 differ, which gives the torsion anchor a row of its own; with equal kinds it
    // is added to the bearing row.
    r.KrtKind = 1;
    r.KrtTorsionKind = 2;
    r.KrtCountInImage[2][2] = 1;
    r.KrtCountInImage[3][2] = 1;
    r.KrtCountInImage[4][2] = 2;
    r.KrtCountInImage[6][2] = 1;
    s.Input.TorsionAnchorMode = 1;
    return s;
}

// The rows of this system hold anchors and pins but no bars; the bars appear in PartsRebarCounts
// alone.
TEST(ProjectRows, SandwichAnchors)
{
    const Part bearing2{"KRT1", 2, "KRT-1-07-200", "E-KRT1"};
    const Part torsion{"KRT2", 1, "KRT-2-05-180", "E-KRT2"};
    const Part pins{"DLX", 2, "Verbundnadeln", "E-DLX"};
    struct Case {
        const char* what;
        int turned, fourth, torsionKind, torsionMode;
        bool sameBars;
        std::vector<Part> parts;
        std::array<int, 2> bars;
    };
    // In the first case 2 anchors with one bar and 1 with two make 4 bars per layer, so {4, 4}, or
    // {8, 0} with one bar article. With equal kinds, 3 anchors of one bar make 3 per layer, so {6,
    // 0}. Pins bring no bars, which leaves {2, 2}. A turned panel has neither a torsion row nor a
    // pins row, though its cases set torsion kind 2 and, in one of them, mode 2.
    const Case cases[] = {
        // k1 2, k2 1: one bar per layer and anchor KRT-1, two for KRT-2.
        {"kinds differ", 0, 0, 2, 1, false, {bearing2, torsion}, {4, 4}},
        {"kinds differ, one bar", 0, 0, 2, 1, true, {bearing2, torsion}, {8, 0}},
        {"torsion anchor counted with the bearing ones",
         0,
         0,
         1,
         1,
         true,
         {{"KRT1", 3, "KRT-1-07-200", "E-KRT1"}},
         {6, 0}},
        {"pins as torsion anchor", 0, 0, 1, 2, false, {bearing2, pins}, {2, 2}},
        {"turned", 1, 0, 2, 2, false, {{"KRT1", 4, "KRT-1-07-200", "E-KRT1"}}, {4, 4}},
        {"turned, fourth anchor", 1, 1, 2, 1, false, {{"KRT1", 5, "KRT-1-07-200", "E-KRT1"}}, {5, 5}},
    };
    for (const Case& c : cases) {
        DesignState s = Position(AnchorSystemCode::Krt);
        s.Input.TurnPanel = c.turned;
        s.Input.FourthAnchorActive = c.fourth;
        s.Results.KrtTorsionKind = c.torsionKind;
        s.Input.TorsionAnchorMode = c.torsionMode;
        if (c.sameBars)
            s.Results.KrtReinforcementArticleTs = s.Results.KrtTexts.FacingRebarArticle;
        // Has to come before the check of PartsRebarCounts, which this call fills.
        EXPECT_EQ(Parts(s), c.parts) << c.what;
        EXPECT_EQ(s.Results.PartsRebarCounts, c.bars) << c.what;
    }

    // A KRT-2 added by hand comes first and counts two bars per layer.
    DesignState s = Position(AnchorSystemCode::Krt);
    s.Input.AddedAnchorActive = 1;
    s.Input.AddedAnchorKind = 2;
    s.Results.KrtTexts.AddedDesignation[2] = QStringLiteral("KRT-2-05-160");
    s.Results.KrtTexts.AddedArticle[2] = QStringLiteral("KRT2add");
    s.Results.KrtTexts.AddedPartName[2] = QStringLiteral("E-KRT2add");
    EXPECT_EQ(Parts(s), (std::vector<Part>{{"KRT2add", 1, "KRT-2-05-160", "E-KRT2add"}, bearing2, torsion}));
    // The 4 bars per layer of the unchanged state plus the 2 of the added anchor.
    EXPECT_EQ(s.Results.PartsRebarCounts, (std::array<int, 2>{6, 6}));
}

TEST(ProjectRows, SleeveAndFlatAnchors)
{
    const Part sleeve{"BQ", 1, "Manschettenanker", "E-BQ"};
    const Part pins{"DLX", 2, "Verbundnadeln", "E-DLX"};
    const auto flat = [](const char* article, int count) {
        return Part{article, count, "Flachanker", std::string("E-") + article};
    };
    // Reinforcement rows have no part number, and the diameter loses its leading zero: BAR-S08 is
    // shown as 8.
    const auto bars = [](const char* article, int count, const char* diameter) {
        return Part{article, count, std::string("Zulagebewehrung \u00D8") + diameter, ""};
    };
    struct Case {
        const char* what;
        ArrangementCode arrangement;
        int torsionMode, fourth;
        std::array<int, 6> hidden;
        std::array<float, 5> groups;
        std::vector<Part> parts;
        std::array<int, 2> rebar;
    };
    using A = ArrangementCode;
    // The first bar count belongs to the sleeve anchor, the second to the flat anchors, and both
    // cover two layers. WY-WY with pins has 2 bars for WY1 and 1 for WY, so 3 per layer and 6 in
    // all. Pins add a row but no bars, and a hidden slot adds neither.
    const Case cases[] = {
        // Sleeve 2 x 3 bars; WY 1 x 1 bar -> 2 bars.
        {"BQ-WY",
         A::BqWy,
         1,
         0,
         {},
         {0, 1, 1, 1, 1},
         {sleeve, bars("BAR-S08", 6, "8"), flat("WY", 1), bars("BAR-W10", 2, "10")},
         {6, 2}},
        {"BQ, pins as torsion anchor",
         A::Bq,
         2,
         0,
         {},
         {0, 1, 1, 1, 1},
         {sleeve, bars("BAR-S08", 6, "8"), pins},
         {6, 0}},
        // WY1 2 x 2, WY 1 x 1, WY3 1 x 4: 9 bars per layer, 18 in all.
        {"WY-WY, groups of two, WY2 hidden",
         A::WyWy,
         1,
         1,
         {0, 0, 0, 1, 0, 0},
         {0, 2, 1, 2, 1},
         {flat("WY1", 2), flat("WY", 1), flat("WY3", 1), bars("BAR-W10", 18, "10")},
         {0, 18}},
        {"WY-WY, pins as torsion anchor",
         A::WyWy,
         2,
         0,
         {},
         {0, 1, 1, 1, 1},
         {flat("WY1", 1), flat("WY", 1), pins, bars("BAR-W10", 6, "10")},
         {0, 6}},
        {"WY-WY, every slot hidden", A::WyWy, 1, 1, {0, 1, 1, 1, 1, 0}, {0, 1, 1, 1, 1}, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        DesignState s = Position(AnchorSystemCode::BqWy);
        s.Input.AnchorArrangement = c.arrangement;
        s.Input.TorsionAnchorMode = c.torsionMode;
        s.Input.FourthAnchorActive = c.fourth;
        s.Input.SlotHidden = c.hidden;
        s.Results.AnchorGroupSize = c.groups;
        EXPECT_EQ(Parts(s), c.parts) << c.what;
        EXPECT_EQ(s.Results.PartsRebarCounts, c.rebar) << c.what;
    }

    // An added flat anchor (5 bars) with every slot hidden still gets the
    // reinforcement row, in English.
    DesignState s = Position(AnchorSystemCode::BqWy);
    s.View.LanguageFlag = 2;
    s.Input.AnchorArrangement = A::WyWy;
    s.Input.SlotHidden = {0, 1, 1, 1, 1, 0};
    s.Input.AddedAnchorActive = 1;
    s.Input.AddedAnchorKind = 0;
    // One added anchor of 5 bars in two layers gives 10. The row uses BAR-W10, the bar article of
    // the other flat anchors, and not BAR-A10.
    EXPECT_EQ(Parts(s), (std::vector<Part>{{"WYadd", 1, "Flat Anchor", "E-WYadd"},
                                           {"BAR-W10", 10, "Add. reinforcem. \u00D810", ""}}));
}

// The rows keep a fixed order: the anchors of the system, then the pins, then the HJ anchors.
TEST(ProjectRows, PinAnchorsPinsAndHjAnchors)
{
    DesignState s = Position(AnchorSystemCode::Dlx);
    // Three pins, one doubled; the second one lies under WY.
    s.Input.PinGridSize = {1, 3};
    s.Input.PinSearchRange = {20, 20};
    // Pins count from 1 in both dimensions, so the leading 0 only fills the unused element.
    s.Results.Pins.X[1] = {0, 50, 150, 250};
    s.Results.Pins.Y[1] = {0, 50, 50, 50};
    // State 2 counts twice. The first pin gives 1, the second at (150, 50) drops out because
    // FlatAnchorXY is the same point, and the third gives 2: the 3 of the PIN row.
    s.Results.Pins.State[1] = {0, 1, 1, 2};
    s.Input.AnchorArrangement = ArrangementCode::WyWy;
    s.Results.FlatAnchorXY = {150, 50};
    // Far beyond the search range of 20 from each pin, so these two anchors cover none.
    s.Results.FlatAnchor1XY = s.Results.FlatAnchor2XY = {900, 900};
    s.Input.PinType = PinTypeCode::ClipOnPin;
    // The second value is the number in the HJ row; with 0, as further down, the row is left out
    // although the first value is still 1.
    s.Input.HjAnchorState = {1, 6};
    s.Input.HjAnchorArticle = QStringLiteral("HJA60");
    EXPECT_EQ(Parts(s), (std::vector<Part>{{"DLX", 6, "Verbundnadeln", "E-DLX"},
                                           {"PIN", 3, "Anstecknadeln", "E-PIN"},
                                           {"HJA60", 6, "HJ-Anker", ""}}));
    s.Input.TurnPanel = 1;
    s.Input.FourthAnchorActive = 1;
    s.Input.PinType = PinTypeCode::ConnectorStirrup;
    s.Input.HjAnchorState = {1, 0};
    // The pin type changes the designation but not the article or the count, which stays at 3.
    EXPECT_EQ(Parts(s), (std::vector<Part>{{"DLX", 8, "Verbundnadeln", "E-DLX"}, {"PIN", 3, "Verbundbügel", "E-PIN"}}));
}

// Compares doubles exactly, although the state holds joint values as floats: 0.285f widened to
// double is not 0.285, so the rows need the decimal value and not a plain widening.
TEST(ProjectRows, EveryRowCarriesThePositionAndItsThermalValues)
{
    DesignState s = Position(AnchorSystemCode::Dlx);
    s.Input.ProjectHeader = {QStringLiteral("17"), QStringLiteral("Hall 3"), QStringLiteral("east side"),
                             QStringLiteral("Office"), QStringLiteral("A. Editor")};
    s.View.PositionFilePath = QStringLiteral("/p/W 12.pos");
    s.Results.JointLengthArea = {12.5f, 6, 18.75f, 20};
    s.Input.VsThickness = 8;
    s.Input.InsulationThickness = 14;
    s.Input.TsThickness = 18;
    // The first value is the anchor's, the next two are the equivalents of the horizontal and
    // vertical joints. The zeros are filled by the build: 0.25 + 0.035 = 0.285 and 0.5 + 0.035 =
    // 0.535.
    s.Input.JointConductivity = {17, 0.25f, 0.5f, 0, 0};
    const std::vector<ProjectRow> rows = BuildPositionParts(s);
    // Stops the test here on a wrong count, since rows[0] is read next.
    ASSERT_EQ(rows.size(), 1u);
    const ProjectRow& r = rows[0];
    EXPECT_EQ(r.Position, QStringLiteral("W 12"));
    EXPECT_EQ(r.Quantity, 4);
    EXPECT_EQ(r.BuildingProject, QStringLiteral("Hall 3"));
    EXPECT_EQ(r.Note, QStringLiteral("east side"));
    EXPECT_EQ(r.Office, QStringLiteral("Office"));
    EXPECT_EQ(r.Editor, QStringLiteral("A. Editor"));
    EXPECT_EQ(r.PositionFile, QStringLiteral("/p/W 12.pos"));
    EXPECT_EQ(r.FacingArea, 18.75);
    EXPECT_EQ(r.JointLengthHorizontal, 12.5);
    EXPECT_EQ(r.JointLengthVertical, 6);
    EXPECT_EQ(r.FacingThickness, 8);
    EXPECT_EQ(r.InsulationThickness, 14);
    EXPECT_EQ(r.BearingThickness, 18);
    // The defaults: lambda 2.3, 0.035, 2.3; joints 0.035 + equivalent;
    // widths 20 mm; R 0.13 and 0.04. Stored as the decimals typed.
    EXPECT_EQ(r.LambdaFacing, 2.3);
    EXPECT_EQ(r.LambdaInsulation, 0.035);
    EXPECT_EQ(r.LambdaBearing, 2.3);
    EXPECT_EQ(r.LambdaAnchor, 17);
    EXPECT_EQ(r.LambdaJointHorizontal, 0.285);
    EXPECT_EQ(r.LambdaJointVertical, 0.535);
    EXPECT_EQ(r.JointWidthHorizontal, 20);
    EXPECT_EQ(r.JointWidthVertical, 20);
    EXPECT_EQ(r.Rsi, 0.13);
    EXPECT_EQ(r.Rse, 0.04);
    // The sums are also written back to the input, as floats, hence the comparison with a
    // tolerance.
    EXPECT_FLOAT_EQ(s.Input.JointConductivity[3], 0.285f);
    EXPECT_FLOAT_EQ(s.Input.JointConductivity[4], 0.535f);
}

// The BQ-WY positions of the probe fixtures that hang on a sleeve anchor,
// calculated: the row after the sleeve anchor orders its bars as the one
// 700 mm bar of 6 mm (VRBST + 06 + 0700), whatever length the sizing gave
// them for the page (50 cm for the 10.2 cm sleeve of the default panel).
TEST(ProjectRows, TheSleeveAnchorsBarsOfTheProbePositionsAreTheFixedBar)
{
    for (const char* name : {"bqwy_default_panel", "bqwy_default_window", "bqwy_pin_torsion_limit"}) {
        auto s = StartedState();
        ApplyArticlePrefixes(s->View, {QStringLiteral("VR"), QStringLiteral("VRBST")});
        // German, because the sleeve row is found below by its German designation.
        s->View.LanguageFlag = 1;
        // The fixture folder is a macro that has to be a string literal, as it is joined to the
        // next literal at compile time.
        QFile f(QStringLiteral(VRK_TEST_FIXTURES "/probe/%1.txt").arg(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        ASSERT_TRUE(ReadFieldLines(*s, QString::fromUtf8(f.readAll()), QLatin1String(name)).has_value()) << name;
        RecordingPrompts prompts;
        // The rows are built from the results, so an incomplete calculation would make the checks
        // below meaningless.
        ASSERT_TRUE(CalculatePosition(*s, ShippedContext(), prompts).Run.Complete) << name;
        // This and the next check guard the fixture itself: a position of another system or
        // arrangement need not have a sleeve anchor.
        ASSERT_EQ(s->Input.AnchorSystem, AnchorSystemCode::BqWy) << name;
        ASSERT_NE(s->Input.AnchorArrangement, ArrangementCode::WyWy) << name;
        const std::vector<Part> parts = Parts(*s);
        const auto sleeve =
            std::find_if(parts.begin(), parts.end(), [](const Part& p) { return p.designation == "Manschettenanker"; });
        // Comes before the check of the next row, because stepping past end() is undefined; both
        // are needed before sleeve[1] is read.
        ASSERT_NE(sleeve, parts.end()) << name;
        ASSERT_NE(sleeve + 1, parts.end()) << name;
        EXPECT_EQ(sleeve[1].article, "VRBST060700") << name;
        // The number of bars depends on the sizing, so it is only required to be above zero.
        EXPECT_GT(sleeve[1].count, 0) << name;
    }
}

}  // namespace
