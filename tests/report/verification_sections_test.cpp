#include "design/krt_shear.h"
#include "design/pin_anchor_design.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/engine/page_model.h"
#include "report/layout_toolkit.h"
#include "report/verification/dlx_sections.h"
#include "report/verification/flat_anchor_blocks.h"
#include "report/verification/krt_sections.h"
#include "report/verification/loads_section.h"
#include "report/verification/section_cells.h"
#include "report/verification/verification_cells.h"
#include "report/verification/verification_pages.h"
#include "support/report_headings.h"
#include "support/shown_numbers.h"
#include "support/verification_page_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Fixture = VerificationPageFixture;

TEST(VerificationSigns, EtaAndComparisonSignsAreUnicodeLettersInThePageFont)
{
    Fixture f;
    VerificationLines lines(*f.toolkit, true);
    lines.Formula({10}, QStringLiteral("η"));
    lines.LessEqual(20, 9, 0);
    lines.GreaterEqual(30, 9, 0);
    VerificationCells cells(*f.toolkit);
    cells.Symbol(40, 0, 104, 9);
    cells.Symbol(50, 0, 163, 9);
    cells.Symbol(60, 0, 179, 9);
    const QString expected = QString::fromUtf8("η≤≥η≤≥");
    const std::vector<const ReportObject*> memos = f.CellMemos();
    ASSERT_EQ(memos.size(), 6u);
    for (std::size_t i = 0; i < memos.size(); ++i) {
        EXPECT_EQ(memos[i]->Text, expected.mid(int(i), 1));
        EXPECT_EQ(memos[i]->Font.Family, QStringLiteral("Arial")) << i;
    }
}

// The torsion anchor of type 2 at column 10: V1 = 10, V2 = 8,
// V_Rd,c1 = 10, N_Rd,c1 = 20, V_Rd,c2 = 12, N_Rd,c2 = 16; torsion forces
// compression 1, tension 3. The design run reduces the resistances.
TEST(KrtTorsionSection, CapacityLinesPrintTheDesignRunsReducedValues)
{
    struct Case {
        int kind;
        QStringList results;  // concrete D, concrete Z, steel D, steel Z, interaction
    };
    // Kind 1: (1 - 1/20) 10 = 9.5, (1 - 3/20) 10 = 8.5, (1 - 1/10) 10 = 9, 10;
    // V_Rd 8.5 and 4.25 / 8.5 = 0.5. Kind 2: (1 - 1/16) 12 = 11.25,
    // (1 - 3/16) 12 = 9.75, (1 - 1/8) 8 = 7, 8; V_Rd 7 and 4.25 / 7 = 0.61.
    const Case cases[] = {
        {1, {" = 9.50 kN", " = 8.50 kN", " = 9.00 kN", " = 10.00 kN", " = 0.50"}},
        {2, {" = 11.25 kN", " = 9.75 kN", " = 7.00 kN", " = 8.00 kN", " = 0.61"}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.context->Tables.KrtVTable1[2][10] = 10;
        f.context->Tables.KrtVTable2[2][10] = 8;
        DesignResults& r = f.state->Results;
        r.KrtType = 2;
        r.KrtKind = c.kind;
        r.KrtTorsionKind = c.kind;
        r.KrtCapacityIndex.Anchor[2] = 10;
        r.KrtResistance.VRdcKRT1[2] = 10;
        r.KrtResistance.NRdcKRT1[2] = 20;
        r.KrtResistance.VRdcKRT2[2] = 12;
        r.KrtResistance.NRdcKRT2[2] = 16;
        r.TorsionDesignForce = {1, 3};
        r.KrtTorsionShare = 4.25f;
        ReduceKrtCapacities(*f.state, f.context->Tables);
        WriteTorsionAnchorVerification(*f.toolkit, *f.state, *f.context);
        EXPECT_EQ(f.TextsAt(627), AsShown(c.results)) << c.kind;
    }
}

// Every section tests for the break before each line: started just above
// it, no line is written at or below it and the rest goes to page 3.
TEST(VerificationSectionBreaks, NoLineAtOrBelowTheBreak)
{
    using Writer = std::function<void(Fixture&)>;
    const std::pair<const char*, Writer> sections[] = {
        {"KRT bearing", [](Fixture& f) { WriteBearingAnchorVerification(*f.toolkit, *f.state, *f.context); }},
        {"KRT torsion", [](Fixture& f) { WriteTorsionAnchorVerification(*f.toolkit, *f.state, *f.context); }},
        {"DLX torsion", [](Fixture& f) { WritePinTorsionAnchorVerification(*f.toolkit, *f.state, *f.context); }},
    };
    for (const auto& [name, write] : sections) {
        for (int start : {880, 860, 840}) {
            Fixture f;
            f.state->Results.KrtType = 1;
            f.state->Results.KrtKind = 1;
            f.state->Results.KrtTorsionKind = 1;
            f.toolkit->CursorY = start;
            write(f);
            ASSERT_NE(f.report.FindPage(QStringLiteral("Page3")), nullptr) << name << " " << start;
            int labels = 0;
            for (const ReportObject* o : f.CellMemos())
                if (int(o->Bounds.left()) == 13) {  // the label of each line, never shifted
                    ++labels;
                    EXPECT_LT(o->Bounds.top(), ReportToolkit::kPageBreakY)
                        << name << " " << start << " " << o->Text.toStdString();
                }
            EXPECT_GE(labels, 6) << name;
        }
    }
}

// A heading never stands alone at the foot of a page: started at every
// place above the break, no KRT or DLX section leaves a heading as the last
// line of a page.
TEST(VerificationSectionBreaks, HeadingGoesToTheNextPageWithItsFirstLine)
{
    using Writer = std::function<void(Fixture&)>;
    const std::pair<const char*, Writer> sections[] = {
        {"KRT bearing", [](Fixture& f) { WriteBearingAnchorVerification(*f.toolkit, *f.state, *f.context); }},
        {"KRT torsion", [](Fixture& f) { WriteTorsionAnchorVerification(*f.toolkit, *f.state, *f.context); }},
        {"DLX header and point",
         [](Fixture& f) {
             WritePinAnchorHeader(*f.toolkit, *f.state, *f.context);
             WritePinAnchorPointHeader(*f.toolkit, *f.state, *f.context, 1);
             WritePinAnchorInteraction(*f.toolkit, *f.state, *f.context, 1);
         }},
        {"DLX torsion", [](Fixture& f) { WritePinTorsionAnchorVerification(*f.toolkit, *f.state, *f.context); }},
    };
    for (const auto& [name, write] : sections) {
        int broken = 0;
        for (int start = 700; start < ReportToolkit::kPageBreakY; ++start) {
            Fixture f;
            f.state->Results.KrtType = 1;
            f.state->Results.KrtKind = 1;
            f.state->Results.KrtTorsionKind = 1;
            f.toolkit->CursorY = start;
            write(f);
            broken += f.report.PageCount() > 2 ? 1 : 0;
            EXPECT_EQ(HeadingsAloneAtPageFoot(f.report).join(QStringLiteral("; ")).toStdString(), "")
                << name << " from " << start;
        }
        EXPECT_GT(broken, 50) << name;
    }
}

// KRT value lines of both sections, variant A (type 1, kind 1) and B, kind 1
// and 2, with the reduced values from the design run's reduction at column
// 10: V_Rd,s 10 (kind 1) / 8 (kind 2), N_Rd,c1 20, V_Rd,c1 5.90 for type 1
// (+4.1 = 10) and 10 for type 2, N_Rd,c2 16, V_Rd,c2 12. The value lines
// (left 445) and results (left 627) of the first block are checked against
// hand calculation:
//   kind 1, N_D 1, N_Z 3: (1 - 1/20) 10 = 9.5, (1 - 3/20) 10 = 8.5,
//     (1 - 1/10) 10 = 9, 10; least 8.5.
//   kind 2 with n = 2, N_D 2, N_Z 6: (1 - 2/32) 12 = 11.25, (1 - 6/32) 12 = 9.75,
//     (1 - 2/16) 8 = 7, 8; least 7.
// The interaction is the design run's V_Ed / (n V_Rd) for both kinds, so a
// double point of kind 1 shows its n in the value line.
TEST(KrtSections, ValueLinesByVariantKindAndSection)
{
    struct Case {
        const char* name;
        bool torsion;
        int type, kind, torsionKind, count;
        float compression, tension, share, interaction;
        const char* concreteCell;  // the cell at 309 of the concrete lines
        QStringList values, results;
    };
    const Case cases[] = {
        {"bearing A kind 1",
         false,
         1,
         1,
         1,
         1,
         1,
         3,
         4.25f,
         0.5f,
         "| / N",
         {" = (1 - 1.00 / 20.00 ) * ( 5.90+4.1 )", " = (1 - 3.00 / 20.00 ) * ( 5.90+4.1 )",
          " = (1 - 1.00 / 10.00 ) * 10.00", " = 10.00 kN", " = 4.25 / 5.90", " = 4.25 / ( 1 * 8.50 )"},
         {" = 9.50 kN", " = 8.50 kN", " = 9.00 kN", " = 10.00 kN", " = 0.72", " = 0.50"}},
        {"bearing B kind 1",
         false,
         2,
         1,
         1,
         1,
         1,
         3,
         4.25f,
         0.5f,
         "| / ( n * N",
         {" = (1 - 1.00 / 20.00 ) * 10.00", " = (1 - 3.00 / 20.00 ) * 10.00", " = (1 - 1.00 / 10.00 ) * 10.00",
          " = 10.00 kN", " = 4.25 / ( 1 * 8.50 )"},
         {" = 9.50 kN", " = 8.50 kN", " = 9.00 kN", " = 10.00 kN", " = 0.50"}},
        {"bearing B kind 1 double point",
         false,
         2,
         1,
         1,
         2,
         1,
         3,
         4.25f,
         0.25f,
         "| / ( n * N",
         {" = (1 - 1.00 / 20.00 ) * 10.00", " = (1 - 3.00 / 20.00 ) * 10.00", " = (1 - 1.00 / 10.00 ) * 10.00",
          " = 10.00 kN", " = 4.25 / ( 2 * 8.50 )"},
         {" = 9.50 kN", " = 8.50 kN", " = 9.00 kN", " = 10.00 kN", " = 0.25"}},
        {"bearing B kind 2 type 1",
         false,
         1,
         2,
         2,
         2,
         2,
         6,
         7,
         0.5f,
         "| / ( n * N",
         {" = (1 - 2.00 / ( 2 * 16.00 ) ) * 12.00", " = (1 - 6.00 / ( 2 * 16.00 ) ) * 12.00",
          " = (1 - 2.00 / ( 2 * 8.00 ) ) * 8.00", " = 8.00 kN", " = 7.00 / ( 2 * 7.00 )"},
         {" = 11.25 kN", " = 9.75 kN", " = 7.00 kN", " = 8.00 kN", " = 0.50"}},
        {"torsion A kind 1",
         true,
         1,
         1,
         1,
         1,
         1,
         3,
         4.25f,
         0,
         "| / N",
         {" = (1 - 1.00 / 20.00 ) * ( 5.90+4.1 )", " = (1 - 3.00 / 20.00 ) * ( 5.90+4.1 )",
          " = (1 - 1.00 / 10.00 ) * 10.00", " = 10.00 kN", " = 4.25 / 5.90", " = 4.25 / 8.50"},
         {" = 9.50 kN", " = 8.50 kN", " = 9.00 kN", " = 10.00 kN", " = 0.72", " = 0.50"}},
        // The vertical check follows the load-bearing kind, the rest the torsion kind.
        {"torsion kind 2 beside bearing kind 1",
         true,
         1,
         1,
         2,
         1,
         1,
         3,
         4.25f,
         0,
         "| / N",
         {" = (1 - 1.00 / 16.00 ) * 12.00", " = (1 - 3.00 / 16.00 ) * 12.00", " = (1 - 1.00 / 8.00 ) * 8.00",
          " = 8.00 kN", " = 4.25 / 5.90", " = 4.25 / 7.00"},
         {" = 11.25 kN", " = 9.75 kN", " = 7.00 kN", " = 8.00 kN", " = 0.72", " = 0.61"}},
        {"torsion B kind 1 beside bearing kind 2",
         true,
         2,
         2,
         1,
         1,
         1,
         3,
         4.25f,
         0,
         "| / N",
         {" = (1 - 1.00 / 20.00 ) * 10.00", " = (1 - 3.00 / 20.00 ) * 10.00", " = (1 - 1.00 / 10.00 ) * 10.00",
          " = 10.00 kN", " = 4.25 / 8.50"},
         {" = 9.50 kN", " = 8.50 kN", " = 9.00 kN", " = 10.00 kN", " = 0.50"}},
    };
    for (const Case& c : cases) {
        Fixture f;
        const auto t = std::size_t(c.type);
        f.context->Tables.KrtVTable1[t][10] = 10;
        f.context->Tables.KrtVTable2[t][10] = 8;
        DesignResults& r = f.state->Results;
        r.KrtType = c.type;
        r.KrtKind = c.kind;
        r.KrtTorsionKind = c.torsionKind;
        r.KrtCapacityIndex.Anchor[t] = 10;
        r.KrtResistance.VRdcKRT1[t] = c.type == 1 ? 5.9f : 10;
        r.KrtResistance.NRdcKRT1[t] = 20;
        r.KrtResistance.VRdcKRT2[t] = 12;
        r.KrtResistance.NRdcKRT2[t] = 16;
        for (std::size_t slot : {1u, 2u}) {
            r.BearingDesignForce[slot] = {c.compression, c.tension};
            r.KrtInteraction[slot] = c.interaction;
        }
        for (std::size_t image : {2u, 3u}) {
            r.KrtCountInImage[image][t] = c.count;
            r.AnchorLoadShare[image] = c.share;
        }
        r.TorsionDesignForce = {c.compression, c.tension};
        r.KrtTorsionShare = c.share;
        ReduceKrtCapacities(*f.state, f.context->Tables);
        if (c.torsion)
            WriteTorsionAnchorVerification(*f.toolkit, *f.state, *f.context);
        else
            WriteBearingAnchorVerification(*f.toolkit, *f.state, *f.context);
        const int n = int(c.values.size());
        const auto joined = [](const QStringList& l) { return l.join(QLatin1Char('|')).toStdString(); };
        // "+4.1 )" is the formula's own fixed text, not a value: it keeps its point.
        QStringList values = AsShown(c.values);
        values.replaceInStrings(AsShown("+4.1 )"), QStringLiteral("+4.1 )"));
        EXPECT_EQ(joined(f.TextsAt(445).mid(0, n)), joined(values)) << c.name;
        EXPECT_EQ(joined(f.TextsAt(627).mid(0, n)), joined(AsShown(c.results))) << c.name;
        EXPECT_EQ(f.TextsAt(309).mid(0, 2), QStringList({c.concreteCell, c.concreteCell})) << c.name;
        EXPECT_EQ(f.TextsAt(412).size(), c.values[0].contains(QStringLiteral("+4.1")) ? (c.torsion ? 2 : 4) : 0)
            << c.name;
    }
}

// The DLX point blocks take the step of their point (point 1 the step of
// slot row 1, point 2 of row 0, points 3 and 4 of rows 2 and 3) and read
// N_Rd at insulation class 20 + step: row 20 + s holds 10 + s kN. A step
// that leaves the table (row above 40) or names no admissible class (5)
// finds no resistance: "—" in the values line and no interaction.
TEST(DlxSections, PointBlocksReadTheResistanceAtTheirOwnStep)
{
    struct Case {
        int insulationClass;
        int point;
        std::array<int, 4> rowSteps;  // DlxSlotSpacingStep[0..3]
        float share;
        const char* values;  // the values line at 243
        const char* result;  // at 600
    };
    // Interaction by hand: (|N| 1 + V) / R.
    const Case cases[] = {
        {20, 1, {0, 1, 2, 3}, 2, "= 1.00 / 11.00 + 2.00 / 11.00", " = 0.27"},
        {20, 2, {0, 1, 2, 3}, 1, "= 1.00 / 10.00 + 1.00 / 10.00", " = 0.20"},
        {20, 3, {0, 1, 2, 3}, 3, "= 1.00 / 12.00 + 3.00 / 12.00", " = 0.33"},
        {20, 4, {0, 1, 2, 3}, 4, "= 1.00 / 13.00 + 4.00 / 13.00", " = 0.38"},
        {20, 1, {0, 5, 0, 0}, 2, "= 1.00 / — + 2.00 / —", " = —"},
        {38, 1, {0, 3, 0, 0}, 2, "= 1.00 / — + 2.00 / —", " = —"},
    };
    for (const Case& c : cases) {
        Fixture f;
        PositionInput& in = f.state->Input;
        in.TurnPanel = 1;
        in.FourthAnchorActive = 1;
        in.DlxDiameterIndex = 2;
        DesignResults& r = f.state->Results;
        r.DesignClasses = {c.insulationClass, 3, 0};
        for (int row = 3; row <= 40; ++row)
            f.context->Tables.Normal.DlxNRdTable[std::size_t(row)][2][3] = float(10 + row - c.insulationClass);
        for (std::size_t i = 0; i < 4; ++i)
            r.DlxSlotSpacingStep[i] = c.rowSteps[i];
        r.FlatAnchorResults.MFNEdZD[std::size_t(c.point)] = 1;
        r.FlatAnchorShare = {1, 2, 3};
        r.FlatAnchor3Share = 4;
        const std::optional<float> resistance =
            PinAnchorResistance(f.context->Tables.Normal, r, PinAnchorPointStep(r, c.point), 2);
        r.DlxInteraction[std::size_t(c.point)] = PinAnchorInteraction(1, c.share, resistance);
        WritePinAnchorPointHeader(*f.toolkit, *f.state, *f.context, c.point);
        WritePinAnchorInteraction(*f.toolkit, *f.state, *f.context, c.point);
        const QString label = QStringLiteral("Tragpunkt %1:").arg(c.point);
        EXPECT_EQ(f.TextsAt(13).value(0), label);
        EXPECT_EQ(f.TextsAt(243).value(-1 + f.TextsAt(243).size()), AsShown(c.values)) << label.toStdString();
        EXPECT_EQ(f.TextsAt(600).value(-1 + f.TextsAt(600).size()), AsShown(c.result)) << label.toStdString();
    }
}

// The heading's strip is the largest step of points 1..3, of point 4 only
// with a fourth anchor on a turned panel; E_max of row c + step is printed
// beside it (row r holds 100 + r cm), "—" past the table's last row 40.
TEST(DlxSections, HeaderStripTakesTheLargestStepAndItsTableRow)
{
    struct Case {
        int insulationClass, turn, fourth;
        std::array<int, 4> rowSteps;  // rows 0..3: points 2, 1, 3, 4
        const char* strip;            // text at 362 after the embedment label; "" for none
        const char* admissible;       // at 554; "" for none
    };
    const Case cases[] = {
        {20, 0, 0, {1, 0, 2, 4}, "mit 2 cm Dämmstreifen:", " = 122"},
        {20, 1, 0, {0, 0, 1, 3}, "mit 1 cm Dämmstreifen:", " = 121"},
        {20, 1, 1, {0, 0, 1, 3}, "mit 3 cm Dämmstreifen:", " = 123"},
        {20, 1, 1, {0, 0, 0, 0}, "", ""},
        {38, 0, 0, {0, 3, 0, 0}, "mit 3 cm Dämmstreifen:", " = —"},
    };
    for (const Case& c : cases) {
        Fixture f;
        PositionInput& in = f.state->Input;
        in.TurnPanel = c.turn;
        in.FourthAnchorActive = c.fourth;
        in.DlxDiameterIndex = 2;
        DesignResults& r = f.state->Results;
        r.DesignClasses = {c.insulationClass, 3, 0};
        for (int row = 3; row <= 40; ++row)
            f.context->Tables.Normal.DlxEmaxTable[std::size_t(row)][2] = float(100 + row);
        for (std::size_t i = 0; i < 4; ++i)
            r.DlxSlotSpacingStep[i] = c.rowSteps[i];
        WritePinAnchorHeader(*f.toolkit, *f.state, *f.context);
        const QStringList at362 = f.TextsAt(362);
        const QString e0 = QStringLiteral("= %1 cm ").arg(100 + c.insulationClass);
        if (QString::fromUtf8(c.strip).isEmpty()) {
            EXPECT_EQ(at362.size(), 1) << c.insulationClass;
            EXPECT_TRUE(f.TextsAt(554).isEmpty());
            EXPECT_EQ(f.TextsAt(194 + 49).value(0), e0);
        } else {
            EXPECT_EQ(at362.value(1), QString::fromUtf8(c.strip)) << c.insulationClass;
            EXPECT_EQ(f.TextsAt(554).value(0), QString::fromUtf8(c.admissible)) << c.insulationClass;
            EXPECT_EQ(f.TextsAt(194 + 28).value(0), e0);
        }
    }
}

// Pins alone at the torsion point have no spacing, and from 7 cm of
// insulation the pin table sets no limit (1000): the spacing line would
// read "e_max = 1000 cm >= 0 cm = e_vorh" and is left out. A present
// spacing or a limit keeps it.
TEST(DlxSections, TorsionSpacingLineOnlyWithAPlaceOrALimit)
{
    struct Case {
        float limit, present;
        bool shown;
    };
    const Case cases[] = {{1000, 0, false}, {1000, 90, true}, {597, 0, true}};
    for (const Case& c : cases) {
        Fixture f;
        f.state->Input.DlxDiameterIndex = 2;
        f.state->Results.DesignClasses = {8, 3, 0};
        f.state->Results.AnchorMaxDistanceTorsion = c.present;
        f.context->Tables.Normal.DlxEmaxTable[8][2] = c.limit;
        WritePinTorsionAnchorVerification(*f.toolkit, *f.state, *f.context);
        EXPECT_EQ(f.TextsAt(13).contains(QStringLiteral("Zulässiger Abstand:")), c.shown)
            << c.limit << " " << c.present;
        EXPECT_TRUE(f.TextsAt(194).contains(QStringLiteral("n = 1 Stück")));
    }
}

// A check and its result stand on one page: started at every place above
// the break, the lightweight steel check of a flat anchor never leaves its
// last line (the governing result) alone on the next page.
TEST(VerificationSectionBreaks, AResultStaysWithItsCheck)
{
    int broken = 0;
    for (int start = 700; start < ReportToolkit::kPageBreakY; ++start) {
        Fixture f;
        f.state->Input.LightweightConcrete = ConcreteKind::Lightweight;
        f.toolkit->CursorY = start;
        WriteSteelStabilityCheckMax(*f.toolkit, *f.state, *f.context, 2);
        broken += f.report.PageCount() > 2 ? 1 : 0;
        int labelPage = -1;
        int resultPage = -2;
        for (int p = 0; p < f.report.PageCount(); ++p)
            for (const ReportObject& o : f.report.Page(p).Objects) {
                if (o.Text == QStringLiteral("Interaktion Anker:"))
                    labelPage = p;
                if (o.Text.startsWith(QStringLiteral(" = max ( ")))
                    resultPage = p;
            }
        EXPECT_EQ(labelPage, resultPage) << "from " << start;
    }
    EXPECT_GT(broken, 50);
}

// A failed anchor design prints its line below the loads and nothing else;
// the line tests for a page break like every other.
TEST(FailedDesignLine, PrintedAfterTheLoadsAndTestsForAPageBreak)
{
    const QString text = QStringLiteral("Ankerberechnung ist fehlerhaft! Es liegen keine Nachweise vor.");
    for (int start : {40, 870, 880}) {
        Fixture f;
        f.toolkit->CursorY = start;
        WriteFailedDesignLine(*f.toolkit, *f.state);
        const std::vector<const ReportObject*> memos = f.CellMemos();
        ASSERT_EQ(memos.size(), 1u) << start;
        EXPECT_EQ(memos[0]->Text, text);
        EXPECT_TRUE(memos[0]->Font.Bold);
        EXPECT_LT(memos[0]->Bounds.top(), ReportToolkit::kPageBreakY) << start;
        EXPECT_EQ(f.report.FindPage(QStringLiteral("Page3")) != nullptr, start + 30 >= ReportToolkit::kPageBreakY)
            << start;
    }

    // Through the driver: a KRT design without a usable anchor prints the
    // loads and the failure, and none of the results left in the state.
    Fixture f;
    f.state->Input.AnchorSystem = AnchorSystemCode::Krt;
    f.state->Results.KrtError = 1;
    f.state->Results.KrtType = 1;
    f.state->Results.KrtInteraction = {0, 0.5f, 0.5f, 0, 0};
    BuildVerificationPages(*f.toolkit, *f.state, *f.context);
    const QStringList labels = f.TextsAt(13);
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.first(), QStringLiteral("Belastungen:"));
    EXPECT_EQ(labels.last(), text);
    EXPECT_FALSE(labels.contains(QStringLiteral("Traganker:")));
    EXPECT_TRUE(f.TextsAt(627).isEmpty());
}

}  // namespace
