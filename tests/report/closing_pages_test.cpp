/*
 * Checks the closing part of the verification: which reinforcement sketches are chosen, which text
 * rows are built for the bars and the notes, and how both end up on the pages. Most tests need no
 * page: they fill a ClosingPageInput, let ReinforcementRows or ClosingNoteRows turn it into rows
 * of cells, and compare the texts by content or by left coordinate. The last test starts from a
 * DesignState instead and writes through the toolkit, which covers the way from the stored design
 * to placed objects, including the page break.
 */
#include "base/number_format.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/engine/page_model.h"
#include "report/layout_toolkit.h"
#include "report/verification/closing_content.h"
#include "report/verification/closing_pages.h"
#include "report/verification/reinforcement_pictures.h"
#include "texts/window_texts.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Sketch = ReinforcementSketch;

// Every text of the rows, in order, and the same with the left of each cell.
QStringList Texts(const std::vector<ClosingRow>& rows)
{
    QStringList out;
    for (const ClosingRow& row : rows)
        for (const ClosingCell& cell : row.Cells)
            out << cell.Text;
    return out;
}

QStringList TextsAt(const std::vector<ClosingRow>& rows, int left)
{
    // Left edges are compared exactly, so a column is picked out by its one coordinate, 13 for the
    // left and 362 for the right, and the result keeps the row order.
    QStringList out;
    for (const ClosingRow& row : rows)
        for (const ClosingCell& cell : row.Cells)
            if (cell.Left == left)
                out << cell.Text;
    return out;
}

bool Has(const QStringList& texts, const char* part)
{
    // A match on part of a cell is enough, so the expected texts can leave out values or endings
    // that are not under test.
    for (const QString& t : texts)
        if (t.contains(QString::fromUtf8(part)))
            return true;
    return false;
}

// System 1 is KRT, 2 the BQ and WY anchors, 3 DLX; within system 2, arrangement 1 is BQ, 2 is
// BQ-WY and 3 is WY-WY. The hidden flags are indexed by slot number, so {0, 0, 1} hides slot 2 and
// entry 0 stands for no slot. A torsion mode of 2 puts pins in place of the torsion anchor.
ReinforcementPictureInput Layout(int system, int arrangement, std::array<int, 5> hidden = {}, int torsion = 1,
                                 int turned = 0, int fourth = 0)
{
    ReinforcementPictureInput in;
    in.AnchorSystem = system;
    in.AnchorArrangement = arrangement;
    in.SlotHidden = hidden;
    in.TorsionAnchorMode = torsion;
    in.TurnPanel = turned;
    in.FourthAnchorActive = fourth;
    return in;
}

ClosingPageInput SampleInput(bool german)
{
    ClosingPageInput in;
    in.German = german;
    in.KrtBearingDesignation = QStringLiteral("KRT2-180-120 (kind 2)");
    in.KrtTorsionDesignation = QStringLiteral("KRT1-180-120 (kind 1)");
    in.RBarDiameter = 8;
    in.RBarLength = 45;
    in.SBarDiameter = 10;
    in.SBarLength = 70;
    in.DlxDesignation = QStringLiteral("DLX 5/200");
    in.SleeveDesignation = QStringLiteral("BQ 76/150");
    // Ordered by slot, not by name: slot 1 holds WY1 and slot 2 holds WY, with an empty entry 0 in
    // front.
    in.FlatAnchorDesignation = {QString(), QStringLiteral("WY1-80"), QStringLiteral("WY-120"), QStringLiteral("WY2-80"),
                                QStringLiteral("WY3-80")};
    // Count, diameter in mm and length in cm. The flat-anchor bars differ only in length, 60, 50,
    // 55 and 65, so a mix-up between slots shows in the printed line.
    in.SleeveBars = {4, 10, 80};
    in.WyBars = {2, 8, 60};
    in.Wy1Bars = {2, 8, 50};
    in.Wy2Bars = {2, 8, 55};
    in.Wy3Bars = {2, 8, 65};
    in.VelocityPressure = 0.65f;
    in.WindZone = 2;
    in.TerrainCategory = 1;
    in.SiteAltitude = 250.4f;
    in.BuildingHeight = 7;
    in.MakerCompany = QStringLiteral("NORVICK Bautechnik GmbH");
    in.ApprovalKrt = QStringLiteral("Z-1");
    in.ApprovalBqWy = QStringLiteral("Z-2");
    in.CitedAuthor = QStringLiteral("N. N.:");
    in.ConcreteStandardText = QStringLiteral("concrete standard");
    in.LightweightAggregateStandardText = QStringLiteral("aggregate standard");
    return in;
}

}  // namespace

TEST(ReinforcementPictures, SketchesBySystemArrangementHiddenSlotsAndPinTorsion)
{
    struct Case {
        ReinforcementPictureInput in;
        Sketch left, right;
    };
    // The turned WY-WY rows hide one slot more each time. With slots 1 and 2 hidden, slot 3 still
    // keeps the left sketch; with slot 3 hidden too, the active slot 4 keeps it while the right
    // sketch goes; with slot 4 hidden as well, nothing is left. Pins as torsion anchor replace the
    // right sketch whatever the system, and DLX shows them without that mode.
    const Case cases[] = {
        {Layout(1, 3), Sketch::None, Sketch::KrtBars},
        {Layout(1, 3, {}, 2), Sketch::None, Sketch::CrossedPins},
        {Layout(3, 3), Sketch::None, Sketch::CrossedPins},
        {Layout(2, 1), Sketch::SleeveBars, Sketch::FlatAnchorBars},
        {Layout(2, 1, {}, 2), Sketch::SleeveBars, Sketch::CrossedPins},
        {Layout(2, 1, {0, 1, 1}), Sketch::None, Sketch::None},
        {Layout(2, 2, {0, 0, 1}), Sketch::SleeveBars, Sketch::None},
        {Layout(2, 2, {0, 1, 0}), Sketch::None, Sketch::FlatAnchorBars},
        {Layout(2, 3, {0, 0, 0, 1}), Sketch::FlatAnchorBars, Sketch::None},
        // Slots 3 and 4 count for the left sketch only on a turned panel.
        {Layout(2, 3, {0, 1, 1}), Sketch::None, Sketch::FlatAnchorBars},
        {Layout(2, 3, {0, 1, 1}, 1, 1), Sketch::FlatAnchorBars, Sketch::FlatAnchorBars},
        {Layout(2, 3, {0, 1, 1, 1}, 1, 1, 1), Sketch::FlatAnchorBars, Sketch::None},
        {Layout(2, 3, {0, 1, 1, 1, 1}, 1, 1, 1), Sketch::None, Sketch::None},
    };
    int i = 0;
    for (const Case& c : cases) {
        const ReinforcementPictureChoice choice = ChooseReinforcementPictures(c.in);
        EXPECT_EQ(choice.Left, c.left) << "case " << i;
        EXPECT_EQ(choice.Right, c.right) << "case " << i;
        ++i;
    }
    // No sketch means a null pointer, not an empty picture, so the result has to be tested before
    // it is used.
    EXPECT_EQ(MakeReinforcementSketch(Sketch::None), nullptr);
    for (Sketch s : {Sketch::KrtBars, Sketch::SleeveBars, Sketch::FlatAnchorBars, Sketch::CrossedPins}) {
        const auto picture = MakeReinforcementSketch(s);
        ASSERT_NE(picture, nullptr);
        // The sketches share one square size, so a change of choice does not alter the space
        // needed.
        EXPECT_EQ(picture->NaturalSize(), QSizeF(143, 143));
    }
}

TEST(ClosingBarLines, KrtAndAnchorForms)
{
    // Both forms take the length in cm and print mm: 45 becomes 450, and 62.5 becomes 625 with the
    // half centimetre kept. The diameter is already in mm and goes through unchanged.
    EXPECT_EQ(KrtBarLine(1, 8, 45), QString::fromUtf8("1 x Ø 8 x 450 mm"));
    EXPECT_EQ(KrtBarLine(2, 10, 110), QString::fromUtf8("2 x Ø 10 x 1100 mm"));
    EXPECT_EQ(AnchorBarLine(2, 8, 60), QString::fromUtf8("2 Ø8 L = 600 mm"));
    EXPECT_EQ(AnchorBarLine(4, 12, 62.5f), QString::fromUtf8("4 Ø12 L = 625 mm"));
    // A bar the design never set prints as stored.
    EXPECT_EQ(AnchorBarLine(0, 0, 0), QString::fromUtf8("0 Ø0 L = 0 mm"));
}

TEST(ClosingReinforcement, MinimumReinforcementColumnsPerLanguage)
{
    for (bool german : {true, false}) {
        ClosingPageInput in = SampleInput(german);
        in.Layout = Layout(2, 1, {0, 1, 1});  // nothing shown: minimum reinforcement only
        const std::vector<ClosingRow> rows = ReinforcementRows(in);
        // With the three rows of the minimum reinforcement the list ends: hidden anchors leave
        // neither a heading nor an empty row behind.
        ASSERT_EQ(rows.size(), 3u);
        std::vector<int> subscripts;
        for (const ClosingRow& row : rows)
            for (const ClosingCell& cell : row.Cells)
                if (cell.Text == QStringLiteral("s")) {
                    subscripts.push_back(cell.Left);
                    EXPECT_EQ(cell.Dy, 4);
                    EXPECT_EQ(cell.Size, 7);
                }
        // The subscript is a cell of its own, set lower and smaller than its line. Its left edge
        // has to follow the length of the words before it, hence a separate pair of positions for
        // each language.
        const std::vector<int> expected = german ? std::vector<int>{395, 458} : std::vector<int>{379, 476};
        EXPECT_EQ(subscripts, expected);
        EXPECT_TRUE(
            Has(Texts(rows), german ? "1,88 cm²/m je Richtung und Lage" : "1,88 cm²/m per direction and layer"));
    }
}

TEST(ClosingReinforcement, BlocksPerSystem)
{
    struct Case {
        const char* name;
        ReinforcementPictureInput layout;
        QStringList left;
        QStringList right;
    };
    // A column with one anchor lists facing and bearing layer separately; a WY-WY column with two
    // anchors joins them in one line for each anchor. KRT prints two bars for a pair of bearing
    // anchors and one for the torsion anchor. Turning the panel with the fourth anchor active
    // makes the right column a bearing pair too, with the bearing designation. The blank after
    // some headings is part of the text and counts in the comparison.
    const Case cases[] = {
        {"KRT",
         Layout(1, 3),
         {"Traganker (1, 2):", "KRT2-180-120-A4", "Vorsatzschicht ( r ):", "2 x Ø 8 x 450 mm",
          "Tragschicht ( s ):", "2 x Ø 10 x 700 mm"},
         {"Torsionsanker (3):", "KRT1-180-120-A4", "Vorsatzschicht ( r ):", "1 x Ø 8 x 450 mm",
          "Tragschicht ( s ):", "1 x Ø 10 x 700 mm"}},
        {"KRT turned, four",
         Layout(1, 3, {}, 1, 1, 1),
         {"Traganker (1, 2):", "KRT2-180-120-A4", "Vorsatzschicht ( r ):", "2 x Ø 8 x 450 mm",
          "Tragschicht ( s ):", "2 x Ø 10 x 700 mm"},
         {"Traganker (3, 4):", "KRT2-180-120-A4", "Vorsatzschicht ( r ):", "2 x Ø 8 x 450 mm",
          "Tragschicht ( s ):", "2 x Ø 10 x 700 mm"}},
        {"KRT, pins as torsion anchor",
         Layout(1, 3, {}, 2),
         {"Traganker (1, 2):", "KRT2-180-120-A4", "Vorsatzschicht ( r ):", "2 x Ø 8 x 450 mm",
          "Tragschicht ( s ):", "2 x Ø 10 x 700 mm"},
         {"Torsionsanker (3):", "2x DLX 5/200"}},
        {"DLX", Layout(3, 3), {"Traganker (1, 2):", "2x DLX 5/200"}, {"Torsionsanker (3):", "2x DLX 5/200"}},
        {"BQ, right hidden",
         Layout(2, 1, {0, 0, 1}),
         {"Traganker (1):", "BQ 76/150", "Vorsatzschicht:", "4 Ø10 L = 800 mm", "Tragschicht:", "4 Ø10 L = 800 mm"},
         {}},
        {"BQ-WY",
         Layout(2, 2),
         {"Traganker (1):", "BQ 76/150", "Vorsatzschicht:", "4 Ø10 L = 800 mm", "Tragschicht:", "4 Ø10 L = 800 mm"},
         {"Traganker (2): ", "WY-120", "Vorsatzschicht:", "2 Ø8 L = 600 mm", "Tragschicht:", "2 Ø8 L = 600 mm"}},
        {"BQ, pins as torsion anchor",
         Layout(2, 1, {}, 2),
         {"Traganker (1):", "BQ 76/150", "Vorsatzschicht:", "4 Ø10 L = 800 mm", "Tragschicht:", "4 Ø10 L = 800 mm"},
         {"Torsionsanker (2):", "2x DLX 5/200"}},
        {"WY-WY",
         Layout(2, 3),
         {"Traganker (1): ", "WY1-80", "Vorsatzschicht / Tragschicht:", "2 Ø8 L = 500 mm", "Traganker (2): ", "WY-120",
          "Vorsatzschicht / Tragschicht:", "2 Ø8 L = 600 mm"},
         {"Torsionsanker (3): ", "WY2-80", "Vorsatzschicht:", "2 Ø8 L = 550 mm", "Tragschicht:", "2 Ø8 L = 550 mm"}},
        // The right column stays written when slot 3 is hidden.
        {"WY-WY, four bearing, slot 3 hidden",
         Layout(2, 3, {0, 0, 0, 1}, 1, 1, 1),
         {"Traganker (1): ", "WY1-80", "Vorsatzschicht / Tragschicht:", "2 Ø8 L = 500 mm", "Traganker (2): ", "WY-120",
          "Vorsatzschicht / Tragschicht:", "2 Ø8 L = 600 mm"},
         {"Traganker (3): ", "WY2-80", "Vorsatzschicht / Tragschicht:", "2 Ø8 L = 550 mm", "Traganker (4): ", "WY3-80",
          "Vorsatzschicht / Tragschicht:", "2 Ø8 L = 650 mm"}},
    };
    for (const Case& c : cases) {
        ClosingPageInput in = SampleInput(true);
        // With these kinds the ending in brackets of the sample designation gives way to -A4, for
        // the bearing and for the torsion anchor.
        in.KrtKind = 2;
        in.KrtTorsionKind = 1;
        in.Layout = c.layout;
        const std::vector<ClosingRow> rows = ReinforcementRows(in);
        QStringList left = TextsAt(rows, 13);
        // Relies on exactly five texts at 13 before the first anchor; a further line above the
        // blocks has to be counted in here, or each case fails.
        left.erase(left.begin(), left.begin() + 5);  // minimum reinforcement and the two heading lines
        QStringList expectedLeft, expectedRight;
        for (const QString& s : c.left)
            expectedLeft << s;
        EXPECT_EQ(left, expectedLeft) << c.name;
        EXPECT_EQ(TextsAt(rows, 362), c.right) << c.name;
    }
}

TEST(ClosingReinforcement, DlxLeavesRoomForTheSketchBeforeTheNotes)
{
    ClosingPageInput in = SampleInput(true);
    in.Layout = Layout(3, 3);
    const std::vector<ClosingRow> rows = ReinforcementRows(in);
    ASSERT_FALSE(rows.empty());
    // DLX has no bar lines, so its text ends early. The closing row without cells adds 114 of
    // height, which keeps the notes from running into the sketch.
    EXPECT_TRUE(rows.back().Cells.empty());
    EXPECT_EQ(rows.back().Step, 114);
}

TEST(ClosingNotes, ConditionalLines)
{
    struct Case {
        const char* name;
        void (*change)(ClosingPageInput&);
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    // Each row names what must appear and what must not, since a wrong branch often adds text
    // instead of losing it. An entered wind load prints the pressure alone, without the zone,
    // terrain, site and height it would otherwise be derived from. The altitude of 250.4 shows as
    // 250 m only in altitude mode 1; a terrain category of 7 prints a dash.
    const Case cases[] = {
        {"defaults",
         [](ClosingPageInput&) {},
         {"q(z) = 0.65 kN/m² in Abhängigkeit von:", "Binnenland (Mischprofil der GK II + III)", "0 - 800 m ü.NN",
          "7.00 m", "Platte drehen: NEIN", "> 6,0 m", "NORVICK Bautechnik GmbH."},
         {"Strukturschalung", "Überstände", "HJ-Ankern", "nicht berücksichtigt.", "Platte drehen: JA"}},
        {"entered wind load",
         [](ClosingPageInput& in) { in.WindLoadMode = 1; },
         {"q(z) = 0.65 kN/m²"},
         {"in Abhängigkeit von", "Windlastzone:", "Geländekategorie", "Bauwerksstandort", "Bauwerkshöhe"}},
        {"site altitude", [](ClosingPageInput& in) { in.AltitudeMode = 1; }, {"250 m ü. NN"}, {"0 - 800 m ü.NN"}},
        {"terrain outside the list", [](ClosingPageInput& in) { in.TerrainCategory = 7; }, {"—"}, {"Binnenland"}},
        {"structured formwork, turned, projections, HJ",
         [](ClosingPageInput& in) {
             in.FormworkSurface = 2;
             in.Layout.TurnPanel = 1;
             in.ProjectionsDrawn = 1;
             in.HjAnchors = 1;
         },
         {"Strukturschalung", "Platte drehen: JA", "Winddruck und Windsog", "Ausbildung der Überstände", "HJ-Ankern",
          "nicht berücksichtigt."},
         {"Platte drehen: NEIN"}},
    };
    for (const Case& c : cases) {
        ClosingPageInput in = SampleInput(true);
        c.change(in);
        // The separator is shared by the whole program: fixed to a point while the rows are built,
        // so that 0.65 matches under each locale, and given back right after for the tests that
        // follow. Fixed texts such as 6,0 keep their comma.
        SetDecimalSeparator(QChar('.'));
        const QStringList texts = Texts(ClosingNoteRows(in));
        SetDecimalSeparator(QChar());
        for (const char* p : c.present)
            EXPECT_TRUE(Has(texts, p)) << c.name << ": " << p;
        for (const char* a : c.absent)
            EXPECT_FALSE(Has(texts, a)) << c.name << ": " << a;
    }
}

TEST(ClosingNotes, EnglishLacksOnlyTheGermanContinuationLines)
{
    ClosingPageInput german = SampleInput(true);
    german.FormworkSurface = 2;
    german.ProjectionsDrawn = 1;
    german.HjAnchors = 1;
    // Copied after the options are set, so the two inputs differ in language alone and the
    // difference in length comes from the texts.
    ClosingPageInput english = german;
    english.German = false;
    const QStringList de = Texts(ClosingNoteRows(german));
    const QStringList en = Texts(ClosingNoteRows(english));
    // The firm name, the HJ continuation and regulations 3 and 12.
    EXPECT_EQ(de.size(), en.size() + 4);
    EXPECT_FALSE(Has(en, "NORVICK Bautechnik GmbH."));
    EXPECT_TRUE(Has(en, "National Technical Approvals No. Z-1 and Z-2 of"));
    EXPECT_TRUE(Has(de, "Nr.: Z-2 NORVICK Sandwichankersystem BQ und WY"));
    EXPECT_TRUE(Has(en, "N. N.: \"Die Bautechnik\" 5/1973, page 163-171"));
    // Both lists must end with the same regulation, which shows that the lines English leaves out
    // lie further up and the end is not cut off.
    EXPECT_TRUE(en.back().contains(QStringLiteral("Cladding for external walls")));
    EXPECT_TRUE(de.back().contains(QStringLiteral("Außenwandbekleidungen")));
}

TEST(ClosingNotes, TerrainAndAltitudeTextsAreTheSettingsDialogs)
{
    const auto table = WindowTextTable::Load(QStringLiteral(VRK_SOURCE_DATA_DIR "/texts/window_texts.tsv"));
    ASSERT_TRUE(table.has_value());
    int found = 0;
    for (const WindowTextRow& row : table->Rows()) {
        if (row.form != QStringLiteral("TForm21"))
            continue;
        for (int i = 1; i <= 3; ++i)
            if (row.control == QStringLiteral("TerrainTexts[%1]").arg(i)) {
                EXPECT_EQ(TerrainCategoryText(i, true), row.german);
                EXPECT_EQ(TerrainCategoryText(i, false), row.english);
                ++found;
            }
        if (row.control == QStringLiteral("SiteTexts[1]")) {
            EXPECT_EQ(StandardAltitudeText(true), row.german);
            EXPECT_EQ(StandardAltitudeText(false), row.english);
            ++found;
        }
    }
    // Three terrain texts and one altitude text. Without this count, renamed rows in the table
    // would leave nothing to compare and the test would still pass.
    EXPECT_EQ(found, 4);
}

TEST(ClosingPages, GermanWorstCaseContinuesOnANewPageAboveTheFooter)
{
    ReportDocument report{QStringList{QStringLiteral("Page1"), QStringLiteral("Page2")}};
    PageHeadTexts head;
    head.Language = 1;
    head.MakerCompany = QStringLiteral("NORVICK Bautechnik GmbH");
    ReportToolkit toolkit(report, head);
    toolkit.ExtraPageCount = 2;
    auto context = std::make_unique<DesignContext>();
    auto state = std::make_unique<DesignState>();
    state->View.LanguageFlag = 1;
    // Four bearing flat anchors fill both columns with two blocks each. Structured formwork, the
    // turned panel, the derived wind load and the HJ anchors below add their optional notes, which
    // makes the text long enough to need a second page.
    state->Input.AnchorSystem = AnchorSystemCode::BqWy;
    state->Input.AnchorArrangement = ArrangementCode::WyWy;
    state->Input.TurnPanel = 1;
    state->Input.FourthAnchorActive = 1;
    state->Input.FormworkSurface = 2;
    state->Input.WindLoadMode = 0;
    state->Input.HjAnchorState[0] = 1;
    state->Results.PinDrawFlags[0] = 1;

    // As the driver starts the closing content.
    toolkit.NewReportPage();
    WriteReinforcementPictures(toolkit, *state, *context);
    WriteClosingPages(toolkit, *state, *context);

    // Two pages from the start, one opened for the closing content and exactly one more from the
    // break.
    ASSERT_EQ(report.PageCount(), 4);
    int pictures = 0;
    QStringList lastPage;
    for (int p = 2; p < report.PageCount(); ++p) {
        const ReportPage& page = report.Page(p);
        // Stays -1 if the page has no footer band, and the assertion after the loop then fails
        // before a cell is compared with it.
        double footerTop = -1;
        for (const ReportBand& band : page.Bands)
            if (band.Kind == ReportBandKind::PageFooter)
                footerTop = band.Bounds.top();
        ASSERT_GT(footerTop, 0);
        for (const ReportObject& o : page.Objects) {
            // Objects outside a band carry a negative index, which must be ruled out before it is
            // used to look up the band. Cells sit in a column-header band, while the sketches lie
            // free on the page.
            const bool cell = o.Band >= 0 && page.Bands[std::size_t(o.Band)].Kind == ReportBandKind::ColumnHeader;
            if (o.Kind == ReportObjectKind::Picture && o.Band < 0 && o.Name.contains(QStringLiteral("_LetztePage")))
                ++pictures;
            if (!cell)
                continue;
            // Uses the placed bounds instead of the object's own, so that cell and footer are
            // measured on the same page scale.
            EXPECT_LE(page.PlacedBounds(o).bottom(), footerTop) << o.Text.toStdString();
            if (p == 3)
                lastPage << o.Text;
        }
    }
    // The left and the right sketch, counted over both closing pages: the break must neither lose
    // one nor draw it again.
    EXPECT_EQ(pictures, 2);
    // The standard has to turn up on the second closing page, so the notes went on after the break
    // and were not dropped at the footer.
    EXPECT_TRUE(Has(lastPage, "DIN 18516-1:2010-06"));
}
