/*
 * Checks the printed design report by its exact texts and coordinates, from the anchor blocks of
 * page one down to whole reports built for print and text export. The tests start from a position
 * in German and centimetres, put a KRT or BQ-WY anchor set or panel data on it, and run one writer
 * of the report. The page writers leave memos on an empty page, where they are looked up by text,
 * and several return the y they reached. Expected values are literals traced from the state, so a
 * change of row step, wrap count or rounding shows up here first. Within a test the state is often
 * changed further after a check, so the order of the statements matters.
 */
#include "design/geometry_pass.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/design_report/anchor_blocks.h"
#include "report/design_report/opening_rows.h"
#include "report/design_report/page1_text.h"
#include "report/design_report/panel_description.h"
#include "report/design_report/report_closing.h"
#include "report/engine/page_dump.h"
#include "report/engine/page_model.h"
#include "report/layout_toolkit.h"
#include "report/output/position_report_output.h"
#include "report/output/report_page_selection.h"
#include "support/fixed_text_measure.h"
#include "support/shipped_data.h"
#include "support/shown_numbers.h"
#include "texts/maker_contact.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A page to write rows on and the memos found on it by text.
struct Page1Fixture {
    // Has to be declared before page, which is bound to page 0 of this very report. A copy of the
    // fixture would still refer to the page of the old one, so fixtures are handed on by pointer.
    ReportDocument report;
    ReportPage& page = report.Page(0);

    // Takes the first memo whose whole text matches, blanks at the end included. The pointer leads
    // into the page's own list, so use it before more is written to the page.
    const ReportObject* Find(const QString& text) const
    {
        for (const ReportObject& o : page.Objects)
            if (o.Kind == ReportObjectKind::Memo && o.Text == text)
                return &o;
        return nullptr;
    }
    // A text that was not written gives (-1, -1), so a failed comparison reports a position
    // instead of reading through a null pointer.
    QPointF At(const QString& text) const
    {
        const ReportObject* o = Find(text);
        return o == nullptr ? QPointF(-1, -1) : o->Bounds.topLeft();
    }
    // For texts whose tail is of no interest to a test, or to show that no row of a kind was
    // written at all.
    bool HasTextStarting(const QString& start) const
    {
        for (const ReportObject& o : page.Objects)
            if (o.Kind == ReportObjectKind::Memo && o.Text.startsWith(start))
                return true;
        return false;
    }
};

// Base of most tests: language 1 is German (2 is English), and lengths are shown in cm. The state
// itself holds lengths in cm whatever the display unit, which several tests use by switching
// LengthUnit alone.
std::unique_ptr<DesignState> GermanState()
{
    auto s = std::make_unique<DesignState>();
    s->View.LanguageFlag = 1;
    s->Input.LengthUnit = LengthUnitCode::Cm;
    s->Input.DisplayPrecision = 7;
    s->Input.DisplayDigits = 2;
    return s;
}

// A KRT position of type 2 with both bars 8 mm, 50 and 40 cm.
void MakeKrt(DesignState& s)
{
    // Also sets the arrangement to WY-WY, so a test that wants another one must change it after
    // this call.
    s.Input.AnchorSystem = AnchorSystemCode::Krt;
    s.Input.AnchorArrangement = ArrangementCode::WyWy;
    s.Results.KrtType = 2;
    // Longer than the 12 characters a designation keeps: the blocks print it as KRT-2-08-200.
    s.Results.KrtTexts.Bearing[2] = QStringLiteral("KRT-2-08-200-XL");
    s.Results.KrtTexts.Torsion[2] = QStringLiteral("KRT-1-08-200");
    s.Results.KrtTexts.BearingArticle = QStringLiteral("A-TRAG");
    s.Results.KrtTexts.BearingPartName = QStringLiteral("E-TRAG");
    s.Results.KrtTexts.TorsionArticle = QStringLiteral("A-TORS");
    s.Results.KrtTexts.TorsionPartName = QStringLiteral("E-TORS");
    // The KRT tables are indexed by type, here 2. Diameters are in mm and lengths in cm, so 8 and
    // 50 are printed as Ø8 L=500mm.
    s.Derived.KrtTypes.Rds[2] = 8;
    s.Derived.KrtTypes.Sds[2] = 8;
    s.Derived.KrtTypes.Rlg[2] = 50;
    s.Derived.KrtTypes.Slg[2] = 40;
    // First index is the point plus one, second the KRT type. A count of 2 puts the bars in
    // brackets with a 2x behind, as at point 3 of the turned panel; the count of 1 at point 2
    // prints them without.
    s.Results.KrtCountInImage[2][2] = 2;  // point 1
    s.Results.KrtCountInImage[3][2] = 1;  // point 2
    s.Results.KrtCountInImage[4][2] = 2;  // point 3
}

// A BQ-WY position with its texts numbered after the entries.
void MakeBqWy(DesignState& s, ArrangementCode arrangement)
{
    s.Input.AnchorSystem = AnchorSystemCode::BqWy;
    s.Input.AnchorArrangement = arrangement;
    // Numbering each entry after its index makes the printed text tell which entry was read: ART13
    // can only come from index 13.
    for (std::size_t i = 0; i < s.Results.ArticleNumbers.size(); ++i)
        s.Results.ArticleNumbers[i] = QStringLiteral("ART%1").arg(i);
    for (std::size_t i = 0; i < s.Results.PartNumbers.size(); ++i)
        s.Results.PartNumbers[i] = QStringLiteral("EBT%1").arg(i);
    for (std::size_t i = 0; i < s.Results.FlatAnchorDesignation.size(); ++i)
        s.Results.FlatAnchorDesignation[i] = QStringLiteral("WYD%1").arg(i);
    // Length and diameter grow with the index, so a bar text names its row: row 2 has 40 + 20 = 60
    // cm and 6 + 2 = 8 mm, printed as 2x2Ø8 L=600 mm. The flat anchor of point 3 reads row 3, the
    // added anchor row 5.
    for (std::size_t a = 0; a < 6; ++a) {
        s.Results.RebarLength[a] = 40 + 10 * float(a);
        s.Results.RebarDiameterAndCount[a][0] = 6 + int(a);
        s.Results.RebarDiameterAndCount[a][1] = 2;
    }
    // Indexed by point from 1 on, so points 1 to 4 hold 2, 1, 1 and 2 anchors. These are the
    // counts behind "WYD1 2x" and "WYD4 2x".
    s.Results.AnchorGroupSize = {0, 2, 1, 1, 2};
    s.Results.SleeveAnchorDiameter = 10.2f;
    s.Results.DlxTexts = {QStringLiteral("DLXART"), QStringLiteral("DLXEBT"), QStringLiteral("DLX-DES")};
}

// Each row builds a fresh state, applies its own change and compares one block with literal texts.
// The rows cover which designation, article and bar row a point takes, and when it prints as
// bearing point, torsion anchor, pins or added anchor.
TEST(AnchorBlocks, TableOfSystemsArrangementsTorsionTurnAndPartNumbers)
{
    struct Case {
        const char* name;
        std::function<void(DesignState&)> make;
        // Not the point number: hidden points are left out of the list, so the same index can mean
        // another point in another arrangement.
        int block;  // index into the blocks shown
        const char* designation;
        const char* article;
        const char* reinforcement;
        const char* positionStart;
    };
    // clang-format off
    const Case cases[] = {
        // KRT kind 1 prints " 1x" although point 1 holds two anchors, whose
        // bars are then doubled; the name is cut to 12 characters.
        {"krt point 1", [](DesignState& s) { MakeKrt(s); s.Results.KrtKind = 1; }, 0,
         "1. KRT-2-08-200 1x (Tragpunkt):", "Art.-Nr.: A-TRAG", "Bewehrung: ( 1Ø8 L=500mm + 1Ø8 L=400mm ) 2x",
         "Einbauposition des Ankers: X = "},
        {"krt kind 2 point 2", [](DesignState& s) { MakeKrt(s); s.Results.KrtKind = 2; }, 1,
         "2. KRT-2-08-200 1x (Tragpunkt):", "Art.-Nr.: A-TRAG", "Bewehrung: 2Ø8 L=500mm + 2Ø8 L=400mm", ""},
        {"krt torsion with part numbers",
         [](DesignState& s) { MakeKrt(s); s.Results.KrtKind = 2; s.Results.KrtTorsionKind = 1; s.View.ListWithEbt = 1; },
         2, "3. KRT-1-08-200 1x - E-TORS:", "Art.-Nr.: A-TORS", "Bewehrung: 1Ø8 L=500mm + 1Ø8 L=400mm", ""},
        {"krt turned point 3", [](DesignState& s) { MakeKrt(s); s.Results.KrtKind = 2; s.Input.TurnPanel = 1; }, 2,
         "3. KRT-2-08-200 2x (Tragpunkt):", "Art.-Nr.: A-TRAG", "Bewehrung: ( 2Ø8 L=500mm + 2Ø8 L=400mm ) 2x", ""},
        {"krt dlx torsion", [](DesignState& s) { MakeKrt(s); s.Input.TorsionAnchorMode = 2; s.Results.DlxTexts = {"DA", "DE", "DD"}; },
         2, "3. DLX - 2 Verbundnadeln:", "Art.-Nr.: DA", "DD", "Einbauposition des DLX: "},
        {"bq sleeve", [](DesignState& s) { MakeBqWy(s, ArrangementCode::Bq); }, 0, "1. ART13 (Tragpunkt):",
         "Art.-Nr.: ART1", "Bewehrung: 2x2Ø6 L=400 mm", "Einbauposition des Ankers: "},
        {"bq torsion flat anchor", [](DesignState& s) { MakeBqWy(s, ArrangementCode::Bq); }, 1, "2. WYD2:",
         "Art.-Nr.: ART2", "Bewehrung: 2x2Ø7 L=500 mm", ""},
        {"bq dlx torsion", [](DesignState& s) { MakeBqWy(s, ArrangementCode::Bq); s.Input.TorsionAnchorMode = 2; }, 1,
         "2. DLX - 2 Verbundnadeln:", "Art.-Nr.: DLXART", "DLX-DES", "Einbauposition des DLX: "},
        {"bq-wy point 2 with part number",
         [](DesignState& s) { MakeBqWy(s, ArrangementCode::BqWy); s.View.ListWithEbt = 1; }, 1,
         "2. WYD2 1x (Tragpunkt) - EBT2:", "Art.-Nr.: ART2", "Bewehrung: 2x2Ø7 L=500 mm", ""},
        {"wy-wy point 1", [](DesignState& s) { MakeBqWy(s, ArrangementCode::WyWy); }, 0, "1. WYD1 2x (Tragpunkt):",
         "Art.-Nr.: ART3", "Bewehrung: 2x2Ø8 L=600 mm", ""},
        {"wy-wy point 3 not turned", [](DesignState& s) { MakeBqWy(s, ArrangementCode::WyWy); }, 2, "3. WYD3:",
         "Art.-Nr.: ART4", "Bewehrung: 2x2Ø9 L=700 mm", ""},
        {"wy-wy point 3 turned", [](DesignState& s) { MakeBqWy(s, ArrangementCode::WyWy); s.Input.TurnPanel = 1; }, 2,
         "3. WYD3 1x (Tragpunkt):", "Art.-Nr.: ART4", "Bewehrung: 2x2Ø9 L=700 mm", ""},
        {"wy-wy point 4 in English",
         [](DesignState& s) { MakeBqWy(s, ArrangementCode::WyWy); s.Input.FourthAnchorActive = 1; s.View.LanguageFlag = 2; },
         3, "4th WYD4 2x (bearing point):", "Art.-no.: ART5", "Reinforcement: 2x2Ø10 L=800 mm", "Anchor position: "},
        {"dlx", [](DesignState& s) { MakeBqWy(s, ArrangementCode::WyWy); s.Input.AnchorSystem = AnchorSystemCode::Dlx; s.View.ListWithEbt = 1; },
         1, "2. DLX - 2 Verbundnadeln - DLXEBT:", "Art.-Nr.: DLXART", "DLX-DES", "Einbauposition des DLX: "},
        {"added wy after four", [](DesignState& s) { MakeBqWy(s, ArrangementCode::WyWy); s.Input.FourthAnchorActive = 1; s.Input.AddedAnchorActive = 1; },
         4, "5. WYD5 (Zusatz-Anker):", "Art.-Nr.: ART6", "Bewehrung: 2x2Ø11 L=900 mm", "Einbauposition des Ankers: "},
        {"added krt-2 in bq-wy",
         [](DesignState& s) {
             // MakeKrt must come first because it sets WY-WY, which the next line replaces. BQ-WY
             // shows no point 3, so the added anchor follows two blocks and is numbered 3.
             MakeKrt(s);
             s.Input.AnchorArrangement = ArrangementCode::BqWy;
             s.Input.AddedAnchorActive = 1;
             s.Input.AddedAnchorKind = 2;
             // An added anchor prints its name in full, unlike the names of the regular points,
             // which are cut to 12 characters.
             s.Results.KrtTexts.AddedDesignation[2] = QStringLiteral("KRT-2-08-200-LONGNAME");
             s.Results.KrtTexts.AddedArticle[2] = QStringLiteral("Z2");
         },
         2, "3. KRT-2-08-200-LONGNAME 1x (Zusatz-Anker):", "Art.-Nr.: Z2", "Bewehrung: 2Ø8 L=500mm + 2Ø8 L=400mm", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Names the row in a failure message, as the checks below are the same for the whole
        // table.
        SCOPED_TRACE(c.name);
        auto s = GermanState();
        c.make(*s);
        const std::vector<AnchorBlockText> blocks = BuildAnchorBlocks(*s);
        // Guards the index on the next line. Being an assertion, it ends the test at this row and
        // the later rows are not run.
        ASSERT_LT(std::size_t(c.block), blocks.size());
        const AnchorBlockText& b = blocks[std::size_t(c.block)];
        // The literals hold letters such as Ø as UTF-8, so they are decoded explicitly before
        // comparing.
        EXPECT_EQ(b.Designation, QString::fromUtf8(c.designation));
        EXPECT_EQ(b.Article, QString::fromUtf8(c.article));
        EXPECT_EQ(b.Reinforcement, QString::fromUtf8(c.reinforcement));
        EXPECT_TRUE(b.Position.startsWith(QString::fromUtf8(c.positionStart))) << b.Position.toStdString();
    }
}

TEST(AnchorBlocks, PositionInDisplayUnitAndBlocksShownBySlotAndArrangement)
{
    auto s = GermanState();
    MakeBqWy(*s, ArrangementCode::BqWy);
    s->Input.LengthUnit = LengthUnitCode::Mm;
    s->Input.DisplayDigits = 1;
    // Stored in cm. With mm as the display unit, 169.9 and 105.0 must appear as 1699 and 1050.
    s->Results.SleeveAnchorXY = {169.9f, 105.0f};
    std::vector<AnchorBlockText> blocks = BuildAnchorBlocks(*s);
    // BQ-WY shows no point 3 and no point 4 without the fourth anchor.
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].Position, QStringLiteral("Einbauposition des Ankers: X = 1699 mm; Y = 1050 mm"));

    // Indexed by point number. Hiding point 1 drops its block from the list, but point 2 keeps its
    // number and does not move up to 1.
    s->Input.SlotHidden[1] = 1;
    blocks = BuildAnchorBlocks(*s);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_TRUE(blocks[0].Designation.startsWith(QStringLiteral("2. ")));
}

TEST(AnchorBlocks, SleeveExtraLineFromDiameterInCm)
{
    // The limit lies between 12.5 and 12.7 cm; the two larger diameters get the extra text and the
    // smaller one does not.
    for (const auto& [diameter, shown] : {std::pair{12.5f, false}, std::pair{12.7f, true}, std::pair{15.3f, true}}) {
        auto s = GermanState();
        MakeBqWy(*s, ArrangementCode::Bq);
        s->Results.SleeveAnchorDiameter = diameter;
        // A display unit of mm must not turn 12.7 cm into 127 of something.
        s->Input.LengthUnit = LengthUnitCode::Mm;
        // Taken by value on purpose: the vector is a temporary, and a reference to its element
        // would dangle after this statement.
        const AnchorBlockText b = BuildAnchorBlocks(*s).at(0);
        // The flag is set for all three diameters; only the text depends on the size.
        EXPECT_TRUE(b.ExtraLine);
        EXPECT_EQ(!b.ExtraText.isEmpty(), shown) << diameter;
    }
}

TEST(AnchorBlocks, KrtTypeOutOfTableGivesEmptyPiecesNotACrash)
{
    // The type serves as an index into the KRT tables, so zero, a value past the filled types and
    // a negative one must be caught before any lookup.
    for (const int type : {0, 5, -1}) {
        auto s = GermanState();
        MakeKrt(*s);
        s->Results.KrtType = type;
        // Kind 2 prints the count taken from the table, which becomes 0 for a bad type. Kind 1
        // would print its fixed 1x and hide that.
        s->Results.KrtKind = 2;
        const std::vector<AnchorBlockText> blocks = BuildAnchorBlocks(*s);
        ASSERT_FALSE(blocks.empty());
        // The designation is empty; its count, tail and colon stay.
        EXPECT_EQ(blocks[0].Designation, QStringLiteral("1.  0x (Tragpunkt):"));
    }
}

// Runs the results below a drawing at 250 and gives the page.
std::unique_ptr<Page1Fixture> Results(const DesignState& s, int* y = nullptr)
{
    auto f = std::make_unique<Page1Fixture>();
    Page1Text text(f->report, f->page, s);
    // 250 is the y that WritePanelDescription returns for a plain panel, and 395 is added to it
    // before the headline is placed.
    const int reached = WriteAnchorResults(text, s, 250, 395);
    if (y != nullptr)
        *y = reached;
    return f;
}

TEST(AnchorResults, LongPanelWarningComparesCentimetresWhateverTheUnit)
{
    // The limit itself is still allowed: 600.0 cm gives no warning, 600.1 cm does.
    for (const auto& [length, warned] : {std::pair{600.0f, false}, std::pair{600.1f, true}, std::pair{250.0f, false}}) {
        auto s = GermanState();
        MakeBqWy(*s, ArrangementCode::WyWy);
        // Shown in metres, 600.1 cm is about 6 m. A comparison made after the conversion to the
        // display unit would never warn.
        s->Input.LengthUnit = LengthUnitCode::M;
        s->Derived.TotalLength = length;
        const auto f = Results(*s);
        EXPECT_EQ(f->HasTextStarting(QStringLiteral("Achtung! Plattenlänge")), warned) << length;
    }
}

TEST(AnchorResults, HeadlineNotesAndBlockSteps)
{
    auto s = GermanState();
    MakeBqWy(*s, ArrangementCode::WyWy);
    // Indexed by point: 2, 3 and 4 are hidden, so only the block of point 1 is written and the
    // returned y depends on that one block.
    s->Input.SlotHidden = {0, 0, 1, 1, 1, 0};
    int y = 0;
    const auto f = Results(*s, &y);
    // trunc(250 + 395 + 4.5) = 649; note 22 lower; block 27 and 18 lower.
    EXPECT_EQ(f->At(QStringLiteral("Ergebnisse der Bemessung nach Tragsystem: WY - WY")), QPointF(13, 649));
    EXPECT_EQ(f->At(QStringLiteral("1. WYD1 2x (Tragpunkt):")), QPointF(13, 698));
    EXPECT_EQ(f->At(QStringLiteral("Art.-Nr.: ART3")), QPointF(362, 698));
    EXPECT_EQ(f->At(QStringLiteral("Bewehrung: 2x2Ø8 L=600 mm")), QPointF(13, 716));
    // The y of the last line written, not of the next free one: 649 + 22 + 27 + 18 = 716.
    EXPECT_EQ(y, 716);

    // One failed entry replaces the whole section by the failure text, even though slot 3 is
    // hidden and the block of point 1 is still shown.
    s->Results.AnchorDesignFailed[3] = 1;
    const auto failed = Results(*s, &y);
    EXPECT_EQ(y, -1);
    EXPECT_TRUE(failed->HasTextStarting(QStringLiteral("Ankerberechnung ist fehlerhaft!")));
    EXPECT_FALSE(failed->HasTextStarting(QStringLiteral("1. ")));
}

TEST(AnchorResults, ADesignThatDidNotFinishPrintsItsFailureAndNoAnchor)
{
    // The failure flags of the anchors are all 0 when the run stopped
    // before sizing them (pin check, no room for the anchors), and pins
    // that still serve as torsion anchor failed on their own flag.
    struct Case {
        const char* what;
        // The first two stop the design whatever the torsion mode. pinsFailed counts only together
        // with torsionMode 2, where the pins take the place of the torsion anchor.
        int pinErrors, backToInput, torsionMode, pinsFailed;
    };
    const Case cases[] = {
        {"pin check failed", 2, 0, 1, 0},
        {"no room for the anchors", 0, 1, 1, 0},
        {"pins as torsion anchor not sized", 0, 0, 2, 1},
    };
    for (const Case& c : cases) {
        auto s = GermanState();
        MakeBqWy(*s, ArrangementCode::Bq);
        s->Results.DesignErrorCount = c.pinErrors;
        s->Results.BackToInput = c.backToInput;
        s->Input.TorsionAnchorMode = c.torsionMode;
        s->Results.DlxDesignFailed = c.pinsFailed;
        // The test of success and the printed section must agree, so both are checked from the
        // same state.
        EXPECT_FALSE(AnchorDesignSucceeded(*s)) << c.what;
        int y = 0;
        const auto f = Results(*s, &y);
        EXPECT_EQ(y, -1) << c.what;
        EXPECT_TRUE(f->HasTextStarting(QStringLiteral("Ankerberechnung ist fehlerhaft!"))) << c.what;
        EXPECT_FALSE(f->HasTextStarting(QStringLiteral("1. "))) << c.what;
        EXPECT_FALSE(f->HasTextStarting(QStringLiteral("2. "))) << c.what;
    }
    // Pins that gave way to the system's own torsion anchor are no failure.
    auto s = GermanState();
    MakeBqWy(*s, ArrangementCode::Bq);
    s->Input.TorsionAnchorMode = 1;
    // The same flag as in the third case above; only the torsion mode differs, 1 instead of 2.
    s->Results.DlxDesignFailed = 1;
    EXPECT_TRUE(AnchorDesignSucceeded(*s));
}

TEST(PanelDescription, RowsOfAPlainPanelInGerman)
{
    auto s = GermanState();
    // Five corners from lower left over the top to lower right. The middle one at 300/300 lies on
    // the straight top edge and does not appear in the outline text below, which has four.
    s->Derived.PanelPointX = {0, 0, 300, 600, 600};
    s->Derived.PanelPointY = {0, 300, 300, 300, 0};
    s->Input.HeightLeft = 290;
    s->Input.HeightRight = 290;
    // The offsets set the bearing layer back from the facing: x runs from 10 to 600 - 5 = 595, and
    // y from 10 to 10 + 290 = 300.
    s->Input.VsOffsetLeft = 10;
    s->Input.VsOffsetRight = 5;
    s->Input.VsOffsetBottomLeft = 10;
    Page1Fixture f;
    Page1Text text(f.report, f.page, *s);
    const int top = WritePanelDescription(text, *s);
    EXPECT_EQ(f.At(QStringLiteral("Öffnung(en):")), QPointF(13, 195));
    EXPECT_EQ(f.At(QStringLiteral("Verstärkung(en):")), QPointF(13, 213));
    EXPECT_EQ(f.At(QStringLiteral("Platte drehen:")), QPointF(13, 232));
    EXPECT_EQ(top, 250);
    EXPECT_EQ(FacingOutlineText(*s), AsShown("0.0/0.0;  0.0/300.0;  600.0/300.0;  600.0/0.0;"));
    EXPECT_EQ(BearingOutlineText(*s), AsShown("10.0/10.0;  10.0/300.0;  595.0/300.0;  595.0/10.0;"));

    // Adds a ridge to the bearing layer, measured from that layer's own corner: x = 10 + 290 =
    // 300, y = 300 + 30 = 330. It is printed between the two upper corners.
    s->Input.RidgeInTs = 1.0f;
    s->Input.RidgeX = 290;
    s->Input.RidgeHeight = 30;
    EXPECT_EQ(BearingOutlineText(*s), AsShown("10.0/10.0;  10.0/300.0;  300.0/330.0;  595.0/300.0;  595.0/10.0;"));

    s->View.CadImportState[0] = 1;
    // A fresh page, since the first one still holds the rows written before the import was
    // switched on.
    Page1Fixture imported;
    Page1Text importedText(imported.report, imported.page, *s);
    WritePanelDescription(importedText, *s);
    const ReportObject* outline = imported.Find(QStringLiteral("Umriss Vorsatzschicht (X/Y cm):"));
    ASSERT_NE(outline, nullptr);
    // Counted by hand because Find stops at the first match, and the text has to stand in two
    // rows.
    int cadRows = 0;
    for (const ReportObject& o : imported.page.Objects)
        cadRows += o.Text == QStringLiteral("CAD - Import");
    EXPECT_EQ(cadRows, 2);
}

TEST(OpeningRows, ListsWrapByItemsAndPolygonGroups)
{
    auto s = GermanState();
    s->Input.RectOpeningCount = 7;
    // The opening lists are filled from index 1. X values of 10 to 70 make each opening
    // recognisable, so the wrap after the fifth can be read from the texts.
    for (int i = 1; i <= 7; ++i)
        s->Input.RectOpenings[std::size_t(i)] = RectOpening{float(10 * i), 20, 30, 40};
    Page1Fixture f;
    Page1Text text(f.report, f.page, *s);
    int y = WriteOpeningRows(text, *s, 177);
    // cm shown with two decimals: the openings with none.
    EXPECT_EQ(f.At(QStringLiteral("10/20/30/40;  20/20/30/40;  30/20/30/40;  40/20/30/40;  50/20/30/40;  ")),
              QPointF(223, 195));
    EXPECT_EQ(f.At(QStringLiteral("60/20/30/40;  70/20/30/40;  ")), QPointF(223, 213));
    EXPECT_EQ(f.At(QStringLiteral("Verstärkung(en):")), QPointF(13, 231));
    // Three steps of 18 below the 177 passed in: two rows of rectangles, then the strengthenings.
    EXPECT_EQ(y, 231);

    // Three polygons of four vertices: two share the first row, the third
    // stands in the second at 28; the step below them is 2.19 lines.
    auto p = GermanState();
    p->Input.DisplayDigits = 3;  // one decimal less than the unit's 2 + 1
    p->Input.PolyOpeningCount = 3;
    for (int i = 1; i <= 3; ++i) {
        PolygonOpening& o = p->Input.PolyOpenings[std::size_t(i)];
        o.X = float(i);
        o.Y = 0;
        // Four vertices make a group of ten numbers: X, Y and four pairs.
        o.VertexCount = 4;
    }
    Page1Fixture g;
    Page1Text ptext(g.report, g.page, *p);
    y = WriteOpeningRows(ptext, *p, 177);
    // The nine numbers after X, all zero here, so that X alone tells the three polygons apart.
    const QString group = AsShown("/0.0/0.0/0.0/0.0/0.0/0.0/0.0/0.0/0.0;  ");
    EXPECT_EQ(g.At(AsShown("1.0") + group + AsShown("2.0") + group), QPointF(223, 195));
    EXPECT_EQ(g.At(AsShown("3.0") + group), QPointF(28, 213));
    // 195 + 39.42 = 234.42, cut to 234.
    EXPECT_EQ(y, int(195 + 18 * 2.19));

    // A first polygon of ten vertices leaves two blanks in the first row.
    p->Input.PolyOpeningCount = 1;
    // A group of 2 + 2 x 10 = 22 numbers is too long for the first row, so it moves as a whole to
    // the next.
    p->Input.PolyOpenings[1].VertexCount = 10;
    Page1Fixture h;
    Page1Text htext(h.report, h.page, *p);
    WriteOpeningRows(htext, *p, 177);
    EXPECT_EQ(h.At(QStringLiteral("  ")), QPointF(223, 195));
    EXPECT_TRUE(h.HasTextStarting(AsShown("1.0/0.0/0.0")));
}

TEST(OpeningRows, CountsBeyondTheListsAndUnitsWithoutDecimalsAreBounded)
{
    auto s = GermanState();
    s->Input.LengthUnit = LengthUnitCode::Mm;
    s->Input.DisplayDigits = 1;  // 1 - 2 decimals: none, not negative
    // The counts are deliberately outside the lists. Only kMaxOpeningsPerKind round openings may
    // be read, and a negative count must act as none.
    s->Input.RoundOpeningCount = 99;
    s->Input.PolyOpeningCount = -3;
    s->Input.PolyOpenings[1].VertexCount = 500;
    for (int i = 1; i <= kMaxOpeningsPerKind; ++i)
        s->Input.RoundOpenings[std::size_t(i)] = RoundOpening{12.34f, 5, 40};
    s->Derived.StrengtheningCount = 1000;
    Page1Fixture f;
    Page1Text text(f.report, f.page, *s);
    WriteOpeningRows(text, *s, 177);
    // Shown in the report's unit, mm: 12.34/5/40 cm.
    const QString item = QStringLiteral("123/50/400;  ");
    // Round openings go six to a row, where rectangles go five. The next check expects the rest in
    // a single row, so a limit above 12 would need a third row here.
    EXPECT_NE(f.Find(item.repeated(6)), nullptr);
    EXPECT_NE(f.Find(item.repeated(kMaxOpeningsPerKind - 6)), nullptr);
    EXPECT_NE(f.Find(QStringLiteral("Runde Öffnung(en) (X/Y/D mm):")), nullptr);
    // Called directly with negative decimals, which must behave like none.
    EXPECT_EQ(FormatReportNumber(12.34, 5, -1), QStringLiteral("12"));
}

TEST(OpeningRows, StrengtheningsFourOrFivePerRowByLanguage)
{
    for (const int language : {1, 2}) {
        auto s = GermanState();
        s->View.LanguageFlag = language;
        s->Derived.StrengtheningCount = 6;
        for (int k = 1; k <= 6; ++k) {
            StrengtheningQuad& q = s->Derived.Strengthenings[std::size_t(k)];
            // Corners stand at index 1 to 4; index 0 is not one of them. The text gives the first
            // corner, the size and the depth: for k = 5, width 55 - 5 = 50 and height 30 - 10 =
            // 20, so 5/10/50/20/4.
            q.X = {0, float(k), float(k), float(k + 50), float(k + 50)};
            q.Y = {0, 10, 30, 30, 10};
            q.Depth = 4;
        }
        Page1Fixture f;
        Page1Text text(f.report, f.page, *s);
        WriteOpeningRows(text, *s, 177);
        // German fits four to a row, English five, so the second row starts with the fifth or the
        // sixth strengthening.
        const int first = language == 1 ? 4 : 5;
        QString second;
        for (int k = first + 1; k <= 6; ++k)
            second += QStringLiteral("%1/10/50/20/4;  ").arg(k);
        EXPECT_EQ(f.At(second), QPointF(23, 231)) << language;
    }
}

TEST(Closing, PinsAndAdditionalReinforcement)
{
    // The tables supply the bars for BQ-WY systems. A KRT position takes diameter and length from
    // its own type instead, which is why the first part prints 500 mm and not 400.
    DesignContext context;
    context.Tables.SleeveAnchorRebarDiameter = 6;
    context.Tables.FlatAnchorRebarDiameter = 8;
    context.Tables.FlatAnchorRebarLength = 40;

    auto s = GermanState();
    MakeKrt(*s);
    s->Results.ActivePinCount = 22;
    // Entry 14 names the pins in the text, entry 0 is printed as their article number.
    s->Results.ArticleNumbers[14] = QStringLiteral("ZR-04");
    s->Results.ArticleNumbers[0] = QStringLiteral("VRZR");
    s->Results.PartNumbers[0] = QStringLiteral("N1");
    s->View.ListWithEbt = 1;
    // The first count belongs to the Rds/Rlg bars and the second to the Sds/Slg bars.
    s->Results.PartsRebarCounts = {9, 7};
    s->Derived.KrtTypes.Sds[2] = 10;
    s->Results.KrtTexts.FacingRebarArticle = QStringLiteral("B8");
    s->Results.KrtReinforcementArticleTs = QStringLiteral("B10");
    {
        Page1Fixture f;
        Page1Text text(f.report, f.page, *s);
        // 700 + 27 for the pins, + 27 for the first bar line, + 18 for the second.
        EXPECT_EQ(WritePinsAndReinforcement(text, *s, context, 700), 772);
        EXPECT_EQ(f.At(QStringLiteral("Verbundnadeln: ZR-04 x 22 Stück - N1")), QPointF(13, 727));
        EXPECT_EQ(f.At(QStringLiteral("Art.-Nr.: VRZR")), QPointF(362, 727));
        // Below 10 mm the length is followed by two blanks more.
        EXPECT_EQ(f.At(QStringLiteral("Zulagebewehrung Ø8 mm, l=500 mm   x 9 Stück")), QPointF(13, 754));
        EXPECT_EQ(f.At(QStringLiteral("Zulagebewehrung Ø10 mm, l=400 mm x 7 Stück")), QPointF(13, 772));
    }
    // With one article for both layers the second bar line is left out and the rows end at 754.
    // The article decides this, not the diameter, which still differs (8 and 10).
    s->Results.KrtReinforcementArticleTs = QStringLiteral("B8");
    {
        Page1Fixture f;
        Page1Text text(f.report, f.page, *s);
        EXPECT_EQ(WritePinsAndReinforcement(text, *s, context, 700), 754);
    }

    // WY-WY: no sleeve-bar line; the flat-anchor line a block lower.
    MakeBqWy(*s, ArrangementCode::WyWy);
    // Must follow MakeBqWy, which has just overwritten the article numbers, this one included.
    s->Results.ArticleNumbers[14] = QStringLiteral("ZR-04");
    // The 4 belongs to the sleeve bars and must not be printed without a sleeve anchor; the 12
    // appears in the flat-anchor line.
    s->Results.PartsRebarCounts = {4, 12};
    {
        Page1Fixture f;
        Page1Text text(f.report, f.page, *s);
        EXPECT_EQ(WritePinsAndReinforcement(text, *s, context, 700), 754);
        EXPECT_FALSE(f.HasTextStarting(QStringLiteral("Zulagebewehrung Ø6")));
        EXPECT_EQ(f.At(QStringLiteral("Zulagebewehrung Ø8 mm, l=400 mm x 12 Stück")), QPointF(13, 754));
        EXPECT_EQ(f.At(QStringLiteral("Art.-Nr.: ART8")), QPointF(362, 754));
    }
    // No active pins: neither pins nor bars.
    s->Results.ActivePinCount = 0;
    {
        Page1Fixture f;
        Page1Text text(f.report, f.page, *s);
        // The y comes back unchanged, so whatever follows takes up no room for a missing section.
        EXPECT_EQ(WritePinsAndReinforcement(text, *s, context, 700), 700);
        EXPECT_TRUE(f.page.Objects.empty());
    }
}

TEST(Closing, NoUValuesForADesignThatDidNotFinish)
{
    auto s = GermanState();
    s->Results.UValueSummary = {0.392f, 0, 0, 0.4014f, 0.403f, 0};
    // The U-values are filled in, so only the unfinished design can keep them off the page.
    s->Results.DesignErrorCount = 2;
    ReportDocument report;
    ReportToolkit toolkit(report, PageHeadTexts{});
    Page1Text text(report, report.Page(0), *s);
    WriteFooterAndUValues(text, toolkit, *s);
    for (const ReportObject& o : report.Page(0).Objects)
        EXPECT_FALSE(o.Text.contains(QStringLiteral("W/m²K"))) << o.Text.toStdString();
}

TEST(Closing, UValuesAboveTheFooterExceptForAnImportedPanel)
{
    for (const int imported : {0, 1}) {
        auto s = GermanState();
        s->View.CadImportState[0] = imported;
        s->View.ReportGraphics = 1;
        s->Results.UValueSummary = {0.392f, 0, 0, 0.4014f, 0.403f, 0};
        ReportDocument report;
        ReportToolkit toolkit(report, PageHeadTexts{});
        Page1Text text(report, report.Page(0), *s);
        WriteFooterAndUValues(text, toolkit, *s);
        const ReportPage& page = report.Page(0);
        // The band index is used in the loop below, so an invalid band ends the test here.
        ASSERT_TRUE(toolkit.PageFooterBand.Valid());
        bool sw = false;
        bool rule = false;
        for (const ReportObject& o : page.Objects) {
            // Bounds count from the top of the band, so the positions below mean something only
            // for objects of the footer band. Negative y lies above the footer's own line.
            if (o.Band != toolkit.PageFooterBand.Index)
                continue;
            // The fourth summary value, 0.4014, shown with three decimals; its neighbours 0.392
            // and 0.403 cannot give this text.
            sw = sw || (o.Text == AsShown(" = 0.401 W/m²K") && o.Bounds.topLeft() == QPointF(242, -36));
            rule = rule || (o.Kind == ReportObjectKind::Line && o.Bounds.top() == -40);
        }
        // An imported panel loses the values but keeps the rule above them.
        EXPECT_EQ(sw, imported == 0);
        EXPECT_TRUE(rule);
    }
}

TEST(PanelDescription, InsulationNoteBySystem)
{
    auto s = GermanState();
    MakeKrt(*s);
    EXPECT_FALSE(NeedsInsulationNote(*s));
    // Second index is the KRT type, so this entry counts while the type is 2. Moving the type out
    // of the table makes it unread again.
    s->Results.KrtDistanceClass[4][2] = 1;
    EXPECT_TRUE(NeedsInsulationNote(*s));
    s->Results.KrtType = 7;  // out of the table: looked at nowhere
    EXPECT_FALSE(NeedsInsulationNote(*s));
    s->Input.AnchorSystem = AnchorSystemCode::Dlx;
    s->Results.DlxSlotSpacingStep[4] = 3;  // the largest, not a point of its own
    EXPECT_FALSE(NeedsInsulationNote(*s));
    // For DLX the strip width triggers the note, while the spacing step set above does not.
    s->Results.InsulationStripWidth = 2;
    EXPECT_TRUE(NeedsInsulationNote(*s));
}

}  // namespace

namespace {

// The frame lines of a report (those of the page heads and the rule over
// the U-values, above the footer's own line) and its pictures of the panel
// drawing.
struct FrameAndDrawing {
    int frameLines = 0;
    int drawingPictures = 0;
};

// Walks the printed pages only. Page heads count with all their lines, footers only with those
// above their own line, so the line of the footer itself never makes a text export look framed.
FrameAndDrawing CountFrameAndDrawing(const ReportDocument& report)
{
    FrameAndDrawing count;
    for (const ReportPage* page : report.PrintedPages()) {
        for (const ReportObject& o : page->Objects) {
            // An object without a band has a negative index and is treated as page data, which
            // also keeps the lookup within the list.
            const ReportBandKind band = o.Band >= 0 ? page->Bands[std::size_t(o.Band)].Kind : ReportBandKind::Data;
            const bool frame =
                band == ReportBandKind::PageHeader || (band == ReportBandKind::PageFooter && o.Bounds.top() < 0);
            if (o.Kind == ReportObjectKind::Line && frame)
                ++count.frameLines;
            // The picture pointer is tested first because it may be empty. The drawing is
            // recognised by the end of its description.
            if (o.Kind == ReportObjectKind::Picture && o.Picture &&
                o.Picture->Describe().endsWith(QStringLiteral("panel drawing")))
                ++count.drawingPictures;
        }
    }
    return count;
}

}  // namespace

// A text export is built from the position as it stands, its switches
// given to the build: the pages are those of a state whose own switches say
// "text export" (no frame lines, the drawing as one picture), while the
// same state printed keeps its frame lines and vector drawing.
TEST(ReportForOutput, ATextExportIsBuiltFromTheStateAsItStands)
{
    std::unique_ptr<DesignState> s = StartedState();
    RebuildDerivedGeometry(*s);
    s->View.LanguageFlag = 1;
    s->View.ReportForm = kLongReportForm;
    s->View.ReportGraphics = 1;
    s->View.ReportTextExport = 0;
    const MakerContact maker;
    // A fixed day, so that reports built from the same position cannot differ by their date.
    const QDate day(2024, 5, 2);
    FixedTextMeasure measure;

    ReportBuildOptions textExport;
    // Only the options say text export; the state keeps graphics on and its own export switch off.
    textExport.TextExport = true;
    ReportDocument text(DesignReportPages());
    BuildReportForOutput(text, *s, ShippedContext(), maker, day, textExport);

    // A copy, because the printed report at the end needs the original with its switches
    // untouched.
    DesignState switched = *s;
    switched.View.ReportGraphics = 0;
    switched.View.ReportTextExport = 1;
    ReportDocument bySwitches(DesignReportPages());
    BuildReportForOutput(bySwitches, switched, ShippedContext(), maker, day);
    // Compares whole reports as text, measured alike, so any difference between the two ways of
    // asking for an export shows up.
    EXPECT_EQ(DumpReport(text, measure), DumpReport(bySwitches, measure));

    const FrameAndDrawing exported = CountFrameAndDrawing(text);
    EXPECT_EQ(exported.frameLines, 0);
    EXPECT_EQ(exported.drawingPictures, 1);

    // Built last and from the same state, which also shows that the export options left nothing
    // behind in it.
    ReportDocument printed(DesignReportPages());
    BuildReportForOutput(printed, *s, ShippedContext(), maker, day);
    const FrameAndDrawing pages = CountFrameAndDrawing(printed);
    EXPECT_GT(pages.frameLines, 0);
    EXPECT_EQ(pages.drawingPictures, 0);
}
