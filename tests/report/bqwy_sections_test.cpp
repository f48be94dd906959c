/*
 * Runs the writers of the sleeve-anchor section, the anchor group header and the bearing-point
 * header, then reads the text cells back from the page by their left coordinate. The first tests
 * fill tables and results by hand, so that a printed number can be traced to one entry. The later
 * ones print the outcome of a complete design run and compare it with the stored results, or start
 * the cursor near the foot of the page and check where lines and headings land. Tables, results
 * and view settings have to be in the fixture before a writer is called, since it prints what it
 * finds there.
 */
#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/engine/page_model.h"
#include "report/layout_toolkit.h"
#include "report/verification/bearing_point_headers.h"
#include "report/verification/flat_anchor_blocks.h"
#include "report/verification/sleeve_section.h"
#include "support/report_headings.h"
#include "support/shipped_data.h"
#include "support/shown_numbers.h"
#include "support/verification_page_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The verification page of a position in the BQ-WY arrangement.
struct Fixture : VerificationPageFixture {
    Fixture() { state->Input.AnchorArrangement = ArrangementCode::BqWy; }

    // The texts of the line whose cell at 13 is `label`, by their left.
    QMap<int, QString> Line(const QString& label) const
    {
        QMap<int, QString> out;
        const std::vector<const ReportObject*> memos = CellMemos();
        // Stays -1 when the label is missing, and the second pass then matches only cells within 5
        // of that height. When a label occurs more than once the last one wins, which matters once
        // several writers have run on the same fixture.
        double top = -1;
        for (const ReportObject* o : memos)
            if (int(o->Bounds.left()) == 13 && o->Text == label)
                top = o->Bounds.top();
        // The tolerance of 5 takes in cells set a little above or below the label, such as
        // exponents; texts that share a left edge are joined in the order of the memos.
        for (const ReportObject* o : memos)
            if (std::abs(o->Bounds.top() - top) <= 5)
                out[int(o->Bounds.left())] += o->Text;
        return out;
    }
};

const QString kLe = QString(QChar(0x2264));
const QString kGe = QString(QChar(0x2265));

// ---- Group header -----------------------------------------------------------

TEST(AnchorGroupHeader, CountAndStripWidthFollowArrangementTurnAndHiddenSlots)
{
    struct Case {
        const char* name;
        ArrangementCode arrangement;
        int turn, fourth, mode;
        // Indexed by slot number, so a 1 in the fourth place hides slot 3. Entry 0 stays 0 in each
        // case.
        std::array<int, 6> hidden;
        std::array<int, 4> steps;  // WY, WY1, WY2, WY3
        int count, strip;
    };
    const Case cases[] = {
        // BQ-WY: slot 1 is the sleeve anchor, not one of the group's flat
        // anchors (the block shows point 2 alone); the strip is WY's own.
        {"BQ-WY", ArrangementCode::BqWy, 0, 0, 0, {}, {1, 3, 4, 5}, 2, 1},
        {"BQ-WY turned", ArrangementCode::BqWy, 1, 1, 0, {}, {1, 3, 4, 5}, 2, 1},
        {"torsion anchor is one", ArrangementCode::Bq, 0, 0, 1, {}, {2, 0, 0, 0}, 1, 2},
        {"WY-WY", ArrangementCode::WyWy, 0, 0, 0, {}, {1, 3, 4, 5}, 3, 3},
        {"WY-WY torsion strip", ArrangementCode::WyWy, 0, 0, 1, {}, {1, 3, 4, 5}, 1, 4},
        // Turned, slot 3 hidden: counted without it, its strip still taken.
        {"turned, slot 3 hidden", ArrangementCode::WyWy, 1, 0, 0, {0, 0, 0, 1, 0, 0}, {0, 1, 4, 5}, 3, 4},
        {"turned with fourth", ArrangementCode::WyWy, 1, 1, 0, {}, {0, 1, 2, 5}, 7, 5},
        {"slot 1 hidden", ArrangementCode::BqWy, 0, 0, 0, {0, 1, 0, 0, 0, 0}, {0, 0, 0, 0}, 2, 0},
    };
    for (const Case& c : cases) {
        Fixture f;
        PositionInput& in = f.state->Input;
        in.AnchorArrangement = c.arrangement;
        in.TurnPanel = c.turn;
        in.FourthAnchorActive = c.fourth;
        in.SlotHidden = c.hidden;
        // Slot 1 holds one anchor and slots 2 to 4 two each, so a count tells which slots were
        // added: 2 is slot 2 alone, 3 is slots 1 and 2, and 7 is all four. In mode 1 the count is
        // 1 although the groups hold two.
        f.state->Results.AnchorGroupSize = {0, 1, 2, 2, 2};
        // The steps within a row differ wherever a strip is expected, so the width names its
        // source: in the WY-WY row 3 is the step of WY1, the larger of 1 and 3, while the torsion
        // row takes the 4 of WY2. With the fourth anchor active the 5 of WY3 decides.
        f.state->Results.SlotSpacingStep = c.steps;
        const AnchorGroupValues v = ComputeAnchorGroupValues(*f.state, f.context->Tables, c.mode);
        EXPECT_EQ(v.Count, c.count) << c.name;
        EXPECT_EQ(v.StripWidth, c.strip) << c.name;
    }
}

TEST(AnchorGroupHeader, ChosenEmbedmentSplitsWhereTheFacingLayerIsTooThin)
{
    struct Case {
        float preset, facing, minimum;
        bool split;
        float f, b;
    };
    // Preset and layer are in cm, the minimum and the results in mm. For 7.5 in a layer of 8, 1.5
    // cm must remain, so the facing side takes 6.5 cm or 65 mm, and the bearing side gets 7.5 + 1
    // = 8.5 cm or 85 mm. A preset of 5.5 equals the minimum of 55 and gives no split.
    const Case cases[] = {
        {5.5f, 8, 55, false, 0, 0},
        {6.0f, 10, 55, true, 60, 60},
        {7.5f, 8, 55, true, 65, 85},  // 1 cm cut from the facing side goes to the other
        {6.5f, 8, 55, true, 65, 65},  // exactly 1.5 cm to spare
    };
    for (const Case& c : cases) {
        const auto s = SplitChosenEmbedment(c.preset, c.facing, c.minimum);
        ASSERT_EQ(s.has_value(), c.split) << c.preset;
        if (s) {
            EXPECT_FLOAT_EQ(s->Facing, c.f) << c.preset;
            EXPECT_FLOAT_EQ(s->Bearing, c.b) << c.preset;
        }
    }

    for (const bool german : {true, false}) {
        Fixture f;
        f.state->View.LanguageFlag = german ? 1 : 2;
        f.context->Tables.FlatAnchorHnomCnom = {55, 20};
        f.state->Input.FlatAnchorEmbedmentPreset = 7.5f;
        f.state->Input.VsThickness = 8;
        WriteAnchorGroupHeader(*f.toolkit, *f.state, *f.context, 0);
        const auto line = f.Line(german ? QStringLiteral("Einbindetiefe Vorsatzschicht:")
                                        : QStringLiteral("Embedment depth facing layer:"));
        EXPECT_EQ(line.value(194),
                  german ? QStringLiteral("mind. 55 mm (gew. 65 mm)") : QStringLiteral("min. 55 mm (sel. 65 mm)"));
        EXPECT_EQ(line.value(537),
                  german ? QStringLiteral("mind. 55 mm (gew. 85 mm)") : QStringLiteral("min. 55 mm (sel. 85 mm)"));
        // A split uses the places 194 and 537, one for each layer; 560 belongs to the single
        // minimum and must then stay empty.
        EXPECT_FALSE(line.contains(560));
    }
    Fixture f;
    // The counterpart without a split: a preset of 5.5 cm is just the minimum of 55 mm, so the
    // line carries one value at 560 and no chosen depth.
    f.context->Tables.FlatAnchorHnomCnom = {55, 20};
    f.state->Input.FlatAnchorEmbedmentPreset = 5.5f;
    f.state->Input.VsThickness = 8;
    WriteAnchorGroupHeader(*f.toolkit, *f.state, *f.context, 0);
    EXPECT_EQ(f.Line(QStringLiteral("Einbindetiefe Vorsatzschicht:")).value(560), QStringLiteral("mind. 55 mm"));
}

// Insulation class 8, sheet class 2; e_max 80 at class 8, 90 at 10, and
// 100 in the last column 25. Row 3 column 2 stands where the column 27 of
// row 2 would be read.
TEST(AnchorGroupHeader, DistanceSignsAndTheStripColumnStayInTheTable)
{
    struct Case {
        const char* name;
        int insulation, step;
        float present;
        QString plain, plainSign, strip, stripSign;
    };
    // The sign relates the admissible distance printed before it to the present one: 80 against 80
    // gives greater or equal, 80 against 81 less or equal. In the third row the strip of 2 moves
    // the lookup from column 8 to 10, where 90 covers the present 85 that 80 did not.
    const Case cases[] = {
        {"equal", 8, 0, 80, "= 80 cm ", kGe, "", ""},
        {"one above", 8, 0, 81, "= 80 cm ", kLe, "", ""},
        {"strip of 2", 8, 2, 85, "= 80 cm ", kLe, " = 90", kGe},
        {"strip beyond the table", 23, 4, 85, "= 70 cm ", kLe, " = 100", kGe},
    };
    for (const Case& c : cases) {
        Fixture f;
        auto& table = f.context->Tables.BqWyDistanceTable;
        table[2][8] = 80;
        table[2][10] = 90;
        table[2][23] = 70;
        table[2][25] = 100;
        // A marker for a read past the row: with columns 0 to 25, an index of 23 + 4 = 27 in row 2
        // would land here and print 999. The lookup has to stop at column 25, which gives 100.
        table[3][1] = 999;
        f.state->Results.DesignClasses = {c.insulation, 2, 2};
        f.state->Results.SlotSpacingStep = {c.step, 0, 0, 0};
        f.state->Results.AnchorMaxDistanceBearing = c.present;
        WriteAnchorGroupHeader(*f.toolkit, *f.state, *f.context, 0);
        const auto line = f.Line(QStringLiteral("Zulässiger Abstand:"));
        if (c.step == 0) {
            EXPECT_EQ(line.value(194 + 49), c.plain) << c.name;
            EXPECT_EQ(line.value(194 + 104), c.plainSign) << c.name;
            EXPECT_FALSE(line.contains(362)) << c.name;
            continue;
        }
        // With a strip the first value and its sign stand further left, at 222 and 274 instead of
        // 243 and 298, and the strip text with its own value and sign follows from 362 on.
        EXPECT_EQ(line.value(194 + 28), c.plain) << c.name;
        EXPECT_EQ(line.value(194 + 80), c.plainSign) << c.name;
        EXPECT_EQ(line.value(362), QStringLiteral("mit %1 cm Dämmstreifen:").arg(c.step)) << c.name;
        EXPECT_EQ(line.value(554), c.strip) << c.name;
        EXPECT_EQ(line.value(587), c.stripSign) << c.name;
    }
}

// ---- Bearing-point header ---------------------------------------------------

TEST(BearingPointHeader, LabelDesignationAndArticleOfEachPoint)
{
    struct Case {
        ArrangementCode arrangement;
        int turn, point;
        const char* label;
        const char* anchor;
        const char* article;
    };
    // The label depends on whether the point bears: point 3 of WY-WY is a plain point on the
    // upright panel and a bearing point once the panel is turned. In BQ the same holds for point
    // 2, which becomes a bearing point in BQ-WY.
    const Case cases[] = {
        {ArrangementCode::Bq, 0, 2, "Punkt 2:", "1x WY-B", "A-WY"},
        {ArrangementCode::BqWy, 0, 2, "Tragpunkt 2:", "1x WY-B", "A-WY"},
        {ArrangementCode::WyWy, 0, 1, "Tragpunkt 1:", "2x WY-A", "A-WY1"},
        {ArrangementCode::WyWy, 0, 3, "Punkt 3:", "1x WY-C", "A-WY2"},
        {ArrangementCode::WyWy, 1, 3, "Tragpunkt 3:", "1x WY-C", "A-WY2"},
        {ArrangementCode::WyWy, 1, 4, "Tragpunkt 4:", "2x WY-D", "A-WY3"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.state->Input.AnchorArrangement = c.arrangement;
        f.state->Input.TurnPanel = c.turn;
        f.state->Input.DisplayPrecision = 4;
        DesignResults& r = f.state->Results;
        r.AnchorGroupSize = {0, 2, 1, 1, 2};
        r.FlatAnchorDesignation = {"", "WY-A", "WY-B", "WY-C", "WY-D", "WY-E"};
        // Article numbers do not follow the point number: point 2 reads entry 2, but points 1, 3
        // and 4 read entries 3, 4 and 5. The designation and the group size are taken by the point
        // itself, so point 4 prints 2x WY-D with article A-WY3.
        r.ArticleNumbers[2] = "A-WY";
        r.ArticleNumbers[3] = "A-WY1";
        r.ArticleNumbers[4] = "A-WY2";
        r.ArticleNumbers[5] = "A-WY3";
        // Set for the tested point alone, so the steel heading appears only if the writer looks up
        // the governing case with the right point.
        r.FlatAnchorResults.WYBerFall[std::size_t(c.point)] = 2;
        WriteBearingPointHeader(*f.toolkit, *f.state, *f.context, c.point);
        const auto head = f.Line(QString::fromUtf8(c.label));
        EXPECT_EQ(head.value(194), QStringLiteral("Nachweis gegen Stahlversagen (Stabilität)")) << c.label;
        const auto anchor = f.Line(QStringLiteral("gewählte Anker:"));
        EXPECT_EQ(anchor.value(194), QString::fromUtf8(c.anchor)) << c.label;
        EXPECT_EQ(anchor.value(560), QString::fromUtf8(c.article)) << c.label;
    }

    // The full form leaves the heading to the blocks; English labels.
    Fixture f;
    f.state->View.LanguageFlag = 2;
    f.state->View.ReportFullForm = 1;
    f.state->Results.FlatAnchorResults.WYBerFall[2] = 1;
    f.state->Results.WindActionPerSlot[2] = {-2.346f, -1.234f};
    WriteBearingPointHeader(*f.toolkit, *f.state, *f.context, 2);
    // A size of 1 means that the label is the only cell of its line, with no heading beside it.
    EXPECT_EQ(f.Line(QStringLiteral("Bearing point 2:")).size(), 1);
    const auto forces = f.Line(QStringLiteral("of temperature / wind:"));
    // Forces print by size and with two decimals. The second entry, -1.234, goes to 394 as 1.23
    // and the first, -2.346, to 600 as 2.35.
    EXPECT_EQ(forces.value(394), AsShown("= 1.23 kN"));
    EXPECT_EQ(forces.value(600), AsShown(" = 2.35 kN"));
}

// ---- Sleeve anchor ----------------------------------------------------------

TEST(SleeveSection, ExponentShiftFollowsTheValueText)
{
    struct Case {
        std::optional<float> nRdS;
        float nEdD;
        std::optional<float> mRdS;
        float mEdS;
        int shift;
    };
    // The rows fit a shift that starts at -10 and grows by 10 for each value with one digit more
    // before the point: an N resistance from 100 up, or one of the other three from 10 up. The
    // first row has only the 12, so 0; the second has all four, so -10 + 40 = 30. Values just
    // below these bounds and missing table values add nothing.
    const Case cases[] = {
        {85.0f, 12.0f, 3.5f, 1.2f, 0},         {150.0f, 12.0f, 12.5f, 11.0f, 30},
        {150.0f, -12.0f, 3.5f, 1.2f, 10},  // a compression stored negative counts by its size
        {99.99f, 9.999f, 9.999f, 9.999f, -10}, {std::nullopt, 0, std::nullopt, 0, -10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SleeveExponentShift(c.nRdS, c.nEdD, c.mRdS, c.mEdS), c.shift) << c.shift;
}

// Facing class 2, insulation class 8, diameter index 3: lever arms 45 mm
// (steel) and 123 mm (concrete) print in metres.
void FillSleeveTables(DesignTables& t)
{
    // The indices have to match the classes and the diameter index set in FillSleeveResults, or
    // the section finds no value. The steel entries carry no facing class, only insulation class
    // and diameter.
    t.SleeveAnchorEmbedment[2][8] = 60;
    t.SleeveAnchorSteelLeverArm[8] = 45;
    t.SleeveAnchorLeverArm[2][8][3] = 123;
    t.SleeveAnchorNRdCa[2][8][3] = 20;
    t.SleeveAnchorMRdCa[2][8][3] = 1.5f;
    t.SleeveAnchorVRdP[2][8][3] = 30;
    t.SleeveAnchorMRdP[2][8][3] = 2.25f;
    t.SleeveAnchorNRdS[8][3] = 85;
    t.SleeveAnchorVRdS[8][3] = 40;
    t.SleeveAnchorMRdS[8][3] = 3.5f;
}

void FillSleeveResults(DesignResults& r)
{
    r.DesignClasses = {8, 2, 1};
    r.SleeveAnchorDiameterIndex = 3;
    r.SleeveAnchorShare = 10;
    r.BearingDesignForce[1] = {4, 2};  // compression, tension
    r.FlatAnchorResults.MFNEdZD[1] = 4;
    r.WindActionPerSlot[1] = {0.5f, -1.234f};
    // Entries 0, 3 and 4 agree with the tables: 4 / 20 = 0.2, 10 * 0.045 = 0.45 and ( 1 - 4 / 20 )
    // * 1.5 = 1.2; entry 5 is 10 * 0.123 - 1.2 = 0.03. Entries 1 and 2 deliberately differ from
    // the printed formulas, which give about 0.18 and 0.35: finding 0.35 and 0.61 in their places
    // shows that stored utilisations are printed, not worked out again.
    r.SleeveAnchorResults = {0.2f, 0.35f, 0.61f, 0.45f, 1.2f, 0.03f, 0.61f};
    r.ArticleNumbers[13] = QStringLiteral("BQ 76");
    r.ArticleNumbers[1] = QStringLiteral("A-BQ");
}

TEST(SleeveSection, PrintedConversionsAndTheStoredUtilisations)
{
    Fixture f;
    f.state->View.ReportFullForm = 1;
    FillSleeveTables(f.context->Tables);
    FillSleeveResults(f.state->Results);
    // Names the block under the anchor as governing. In the full form this does not suppress the
    // other two blocks, whose headings are looked for below.
    f.state->Results.SleeveAnchorCase = 3;
    WriteSleeveAnchorVerification(*f.toolkit, *f.state, *f.context);

    EXPECT_EQ(f.Line(QStringLiteral("Einbindetiefe Vorsatzschicht:")).value(560), QStringLiteral("mind. 60 mm"));
    EXPECT_EQ(f.Line(QStringLiteral("aus Temperatur / Wind:")).value(394), AsShown("= 1.23 kN"));
    // Full form: no heading beside the point, each block under its own.
    EXPECT_EQ(f.Line(QStringLiteral("Tragpunkt 1:")).size(), 1);
    const QStringList headings = {QStringLiteral("Nachweis gegen Betonausbruch"),
                                  QStringLiteral("Nachweis gegen Stahlversagen (Schalenbeulen)"),
                                  QStringLiteral("Nachweis gegen Betonversagen unter dem Anker")};
    for (const QString& h : headings)
        EXPECT_TRUE(f.TextsAt(194).contains(h)) << h.toStdString();

    const QStringList at445 = f.TextsAt(445);
    // The share of 10 times the steel lever arm, which the table holds as 45 mm and the page shows
    // as 0.045 m. The concrete lever arm of 123 mm turns into 0.123 in the same way.
    EXPECT_TRUE(at445.contains(AsShown(" = 10.00 *  0.045"))) << at445.join('|').toStdString();
    // The compression of 4 appears with a minus sign between bars, beside the tension of 2. The
    // larger size wins, so the quotients further on use 4.00. The two texts differ only in the
    // space before the semicolon, and both have to be present.
    EXPECT_TRUE(at445.contains(AsShown(" = max ( 2.00 ; | -4.00 | ) ")));
    EXPECT_TRUE(at445.contains(AsShown(" = max ( 2.00; | -4.00 | ) ")));
    EXPECT_TRUE(at445.contains(AsShown(" = 4.00 / 20.00")));
    EXPECT_TRUE(at445.contains(AsShown(" = 0.61")));  // case 3 prints at 445
    EXPECT_TRUE(f.TextsAt(464).contains(AsShown("10.00 * 0.123")));
    EXPECT_TRUE(f.TextsAt(243).contains(AsShown("= ( 4.00 / 85.00 + 0.45 / 3.500 )")));
    // None of 85.00, 4.00, 3.500 and 0.45 has an extra digit, so the exponent shift is -10: the
    // exponent moves from 414 to 404 and the term behind it from 434 to 424.
    EXPECT_TRUE(f.TextsAt(434 - 10).contains(AsShown("+ ( 10.00 / 40.00 ) ²")));
    // Compared without AsShown, since the exponent is fixed text with a comma whatever separator
    // the numbers use.
    EXPECT_EQ(f.TextsAt(414 - 10), QStringList{QStringLiteral("1,25")});
    EXPECT_TRUE(f.TextsAt(243).contains(AsShown("= ( 1 - 4.00 / 20.00 ) * 1.500")));
    EXPECT_TRUE(f.TextsAt(243).contains(AsShown("= ( 0.03 / 2.250 ) + ( 10.00 / 30.00 )")));
    const QStringList at600 = f.TextsAt(600);
    for (const char* v : {" = 0.20", " = 0.35", " = 0.45 kNm", " = 1.20 kNm", " = 0.03 kNm", " = 4.00 kN"})
        EXPECT_TRUE(at600.contains(AsShown(v))) << v;
}

TEST(SleeveSection, ShortFormPrintsOnlyTheGoverningBlockAndNamesIt)
{
    struct Case {
        int sleeveCase;
        const char* heading;  // empty: no block follows
        int etaLines;
    };
    // The case selects the one block that follows and the heading beside the bearing point. Case 0
    // stands for no governing check: the heading is empty and no interaction line is written.
    const Case cases[] = {
        {1, "Verification of concrete cone failure", 1},
        {2, "Verification of steel failure (buckling)", 1},
        {3, "Verification of concrete failure under the anchor", 1},
        {0, "", 0},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.state->View.LanguageFlag = 2;
        FillSleeveTables(f.context->Tables);
        FillSleeveResults(f.state->Results);
        f.state->Results.SleeveAnchorCase = c.sleeveCase;
        WriteSleeveAnchorVerification(*f.toolkit, *f.state, *f.context);
        EXPECT_EQ(f.Line(QStringLiteral("Bearing anchor:")).value(194), QStringLiteral("n = 1 piece"));
        EXPECT_TRUE(f.TextsAt(13).contains(QStringLiteral("Admissible values:")));
        EXPECT_EQ(f.Line(QStringLiteral("Bearing point 1:")).value(194), QString::fromUtf8(c.heading));
        EXPECT_EQ(f.TextsAt(13).count(QStringLiteral("Interaction anchor:")), c.etaLines) << c.sleeveCase;
        // Six labels belong to the section itself and a block adds its interaction line, so a
        // total of 7 also proves that the other two blocks wrote no label.
        EXPECT_EQ(f.TextsAt(13).size(), 6 + c.etaLines) << c.sleeveCase;
    }
}

// ---- Against the design run -------------------------------------------------

// The default panel in the sleeve/flat system: what the sleeve section and
// the bearing-point header print is what the design run stored.
TEST(BqWyVerification, PrintedUtilisationsAreTheDesignRuns)
{
    auto state = StartedState();
    state->Input.AnchorSystem = AnchorSystemCode::BqWy;
    RecordingPrompts prompts;
    ASSERT_TRUE(CalculatePosition(*state, ShippedContext(), prompts).Run.Complete);
    const DesignResults& r = state->Results;
    // The run fills in the arrangement; the entries compared below belong to a sleeve anchor in
    // slot 1 and a flat anchor in slot 2, so another arrangement has to end the test here.
    ASSERT_EQ(state->Input.AnchorArrangement, ArrangementCode::BqWy);
    ASSERT_GE(r.SleeveAnchorCase, 1);

    Fixture f;
    *f.state = *state;
    // Language and form are set after the copy, which replaces the whole state of the fixture, its
    // view settings included.
    f.state->View.LanguageFlag = 1;
    f.state->View.ReportFullForm = 1;
    WriteSleeveAnchorVerification(*f.toolkit, *f.state, ShippedContext());
    const auto fmt = [](float v) { return QStringLiteral(" = ") + AsShown(QString::number(double(v), 'f', 2)); };
    const QStringList at600 = f.TextsAt(600);
    EXPECT_TRUE(at600.contains(fmt(r.SleeveAnchorResults[0]))) << at600.join('|').toStdString();
    EXPECT_TRUE(at600.contains(fmt(r.SleeveAnchorResults[1])));
    EXPECT_TRUE(f.TextsAt(445).contains(fmt(r.SleeveAnchorResults[2])));
    EXPECT_TRUE(at600.contains(fmt(r.SleeveAnchorResults[3]) + QStringLiteral(" kNm")));
    // No table value missing for the anchor the design chose.
    for (const ReportObject* o : f.CellMemos())
        EXPECT_FALSE(o->Text.contains(QStringLiteral("—"))) << o->Text.toStdString();

    // Written after the sleeve section on the same fixture: Line takes the last of equal labels,
    // so the headers win over a label the section might share with them.
    WriteAnchorGroupHeader(*f.toolkit, *f.state, ShippedContext(), 0);
    WriteBearingPointHeader(*f.toolkit, *f.state, ShippedContext(), 2);
    const auto anchor = f.Line(QStringLiteral("gewählte Anker:"));
    EXPECT_EQ(anchor.value(560), r.ArticleNumbers[2]);
    EXPECT_TRUE(anchor.value(194).endsWith(QStringLiteral("x ") + r.FlatAnchorDesignation[2]));
    // The group of point 2 alone: slot 1 holds the sleeve anchor.
    EXPECT_EQ(f.Line(QStringLiteral("Traganker:")).value(194),
              QStringLiteral("n = %1 Stück").arg(int(r.AnchorGroupSize[2])));
}

// Every line tests for the break before its first cell: started just above
// it, no line is written at or below it.
TEST(BqWyVerification, NoLineAtOrBelowTheBreak)
{
    using Writer = std::function<void(Fixture&)>;
    const std::pair<const char*, Writer> sections[] = {
        {"sleeve", [](Fixture& f) { WriteSleeveAnchorVerification(*f.toolkit, *f.state, *f.context); }},
        {"group", [](Fixture& f) { WriteAnchorGroupHeader(*f.toolkit, *f.state, *f.context, 0); }},
        {"point", [](Fixture& f) { WriteBearingPointHeader(*f.toolkit, *f.state, *f.context, 1); }},
    };
    for (const auto& [name, write] : sections) {
        for (int start : {880, 860, 840}) {
            Fixture f;
            f.state->View.ReportFullForm = 1;
            f.toolkit->CursorY = start;
            write(f);
            // The third page comes from a break. Without it the start height would not have
            // reached the limit, and the comparison below would show nothing.
            ASSERT_NE(f.report.FindPage(QStringLiteral("Page3")), nullptr) << name << " " << start;
            int labels = 0;
            for (const ReportObject* o : f.CellMemos())
                if (int(o->Bounds.left()) == 13) {  // the label of each line, never shifted
                    ++labels;
                    // Only the top of the label is held to the limit: a line that begins above the
                    // break may still reach below it with its height.
                    EXPECT_LT(o->Bounds.top(), ReportToolkit::kPageBreakY) << name << " " << start;
                }
            // Keeps the test from passing on an empty page, where the loop would compare nothing.
            EXPECT_GE(labels, 3) << name;
        }
    }
}

// A heading never stands alone at the foot of a page: started at every
// place above the break, the group header, a point header with its blocks
// and the sleeve section leave no heading as the last line of a page.
TEST(BqWyVerification, HeadingGoesToTheNextPageWithItsFirstLine)
{
    using Writer = std::function<void(Fixture&)>;
    const std::pair<const char*, Writer> sections[] = {
        {"sleeve", [](Fixture& f) { WriteSleeveAnchorVerification(*f.toolkit, *f.state, *f.context); }},
        {"group and point",
         [](Fixture& f) {
             WriteAnchorGroupHeader(*f.toolkit, *f.state, *f.context, 0);
             WriteBearingPointHeader(*f.toolkit, *f.state, *f.context, 2);
             // The blocks follow the point header as on the real page, because a heading counts as
             // alone only when no line of its block comes after it on the same page.
             WriteConeFailureCheck(*f.toolkit, *f.state, *f.context, 2);
             WriteSteelStabilityCheck(*f.toolkit, *f.state, *f.context, 2);
         }},
    };
    for (const auto& [name, write] : sections) {
        int broken = 0;
        // Steps through each height down to the break, since a heading is stranded only when it
        // happens to fit and its first line does not. A new fixture for each start keeps earlier
        // pages out of the count.
        for (int start = 700; start < ReportToolkit::kPageBreakY; ++start) {
            Fixture f;
            f.state->View.ReportFullForm = 1;
            f.toolkit->CursorY = start;
            write(f);
            broken += f.report.PageCount() > 2 ? 1 : 0;
            EXPECT_EQ(HeadingsAloneAtPageFoot(f.report).join(QStringLiteral("; ")).toStdString(), "")
                << name << " from " << start;
        }
        // More than 100 of the starts must really have caused a break; otherwise the heading check
        // would pass without having been put to use.
        EXPECT_GT(broken, 100) << name;
    }
}

}  // namespace
