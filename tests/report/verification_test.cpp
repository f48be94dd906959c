/*
 * Checks a verification report at three stages: which sections are planned and in what order,
 * which pin values are computed, and which text cells the pin spacing line and the loads section
 * write. The plan cases flatten a planned list into one string, so a missing, extra or swapped
 * section fails the same comparison. The value tests fill just the table and result fields they
 * need. The layout tests run the section writers on a page built by a fixture and read back the
 * memos of its cell band, positions included.
 */
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/engine/page_model.h"
#include "report/layout_toolkit.h"
#include "report/verification/loads_section.h"
#include "report/verification/pin_section.h"
#include "report/verification/pin_verification_values.h"
#include "report/verification/verification_plan.h"
#include "support/shown_numbers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Turns the planned sections into their names, keeping the plan's order. A name carries its anchor
// slot or group number in brackets, so "ConeShear(3)" and "ConeShear(2)" count as different
// sections.
QStringList Plan(const VerificationPlanInput& in)
{
    QStringList names;
    for (const VerificationSection& s : PlanVerificationSections(in))
        names << VerificationSectionName(s);
    return names;
}

// The input is held by value, so a test may push a case, change the same variable and push it
// again without altering the first case.
struct PlanCase {
    const char* name;
    VerificationPlanInput in;
    const char* expected;
};

// Builds a planner input from the fields that vary most; the rest keep their defaults until a case
// sets them. System 1 leads to the KRT sections, 2 to the sleeve and flat anchor sections, and 3
// to the DLX sections.
VerificationPlanInput Input(int system, int arrangement, int torsion, int turn, int fourth)
{
    VerificationPlanInput in;
    in.ActivePinCount = 4;
    in.AnchorSystem = system;
    in.AnchorArrangement = arrangement;
    in.TorsionAnchorMode = torsion;
    in.TurnPanel = turn;
    in.FourthAnchorActive = fourth;
    in.ReportForm = 1;  // the closing pages are left out unless a case says so
    return in;
}

// Torsion mode 1 lets the anchor system bring its own torsion sections, while mode 2 puts
// PinTorsionAnchor in their place for KRT and BQ. A turned KRT panel has no torsion section; a
// turned DLX panel gets point 3 instead, and point 4 as well once the fourth anchor is active.
TEST(VerificationPlan, SectionsFollowSystemArrangementTurnAndTorsionMode)
{
    std::vector<PlanCase> cases;
    cases.push_back({"KRT", Input(1, 3, 1, 0, 0), "Pins KrtBearingAnchor KrtTorsionAnchor"});
    cases.push_back({"KRT turned", Input(1, 3, 1, 1, 0), "Pins KrtBearingAnchor"});
    cases.push_back({"KRT pins as torsion anchor", Input(1, 3, 2, 0, 0), "Pins KrtBearingAnchor PinTorsionAnchor"});
    auto noPins = Input(1, 3, 1, 0, 0);
    noPins.ActivePinCount = 0;
    cases.push_back({"KRT without pins", noPins, "KrtBearingAnchor KrtTorsionAnchor"});
    cases.push_back({"DLX", Input(3, 3, 1, 0, 0),
                     "Pins DlxHeader DlxPointHeader(1) DlxInteraction(1) DlxPointHeader(2) DlxInteraction(2) "
                     "PinTorsionAnchor"});
    cases.push_back({"DLX turned", Input(3, 3, 1, 1, 0),
                     "Pins DlxHeader DlxPointHeader(1) DlxInteraction(1) DlxPointHeader(2) DlxInteraction(2) "
                     "DlxPointHeader(3) DlxInteraction(3)"});
    cases.push_back({"DLX turned, fourth", Input(3, 3, 1, 1, 1),
                     "Pins DlxHeader DlxPointHeader(1) DlxInteraction(1) DlxPointHeader(2) DlxInteraction(2) "
                     "DlxPointHeader(3) DlxInteraction(3) DlxPointHeader(4) DlxInteraction(4)"});
    // FlatAnchorCase is indexed by anchor slot, and its value picks the failure proof printed
    // after that slot's header. Here slot 2 holds case 3, which gives PullOut(2).
    auto bq = Input(2, 1, 1, 0, 0);
    bq.FlatAnchorCase[2] = 3;
    cases.push_back({"BQ", bq, "Pins SleeveAnchor AnchorGroupHeader(1) BearingPointHeader(2) PullOut(2)"});
    auto bqwy = Input(2, 2, 1, 0, 0);
    bqwy.FlatAnchorCase[2] = 1;
    cases.push_back({"BQ-WY", bqwy, "Pins SleeveAnchor AnchorGroupHeader(0) BearingPointHeader(2) ConeFailure(2)"});
    cases.push_back({"BQ pins as torsion anchor", Input(2, 1, 2, 0, 0), "Pins SleeveAnchor PinTorsionAnchor"});
    auto wy = Input(2, 3, 1, 0, 0);
    // Slots 1 to 3 hold cases 1, 2 and 5, giving ConeFailure, SteelStability and ConeShear. The
    // group header is written once ahead of its slots: slots 1 and 2 share group 0, slot 3 opens
    // group 1.
    wy.FlatAnchorCase = {0, 1, 2, 5, 0};
    cases.push_back({"WY-WY", wy,
                     "Pins AnchorGroupHeader(0) BearingPointHeader(1) ConeFailure(1) BearingPointHeader(2) "
                     "SteelStability(2) AnchorGroupHeader(1) BearingPointHeader(3) ConeShear(3)"});
    // Turning moves slot 3 into group 0, so no second group header appears. The cases stay at 0
    // here, which leaves each slot with its header but no proof.
    auto wyTurned = Input(2, 3, 1, 1, 0);
    cases.push_back({"WY-WY turned", wyTurned,
                     "Pins AnchorGroupHeader(0) BearingPointHeader(1) BearingPointHeader(2) BearingPointHeader(3)"});
    // A group whose slots are all hidden must lose its own header too, otherwise an empty heading
    // would stand in the report.
    auto wyHidden = Input(2, 3, 1, 0, 0);
    wyHidden.SlotHidden = {0, 1, 1, 1, 1};
    cases.push_back({"WY-WY all hidden", wyHidden, "Pins"});
    auto lc = Input(2, 2, 1, 0, 0);
    lc.LightweightConcrete = 1;
    lc.FlatAnchorCase[2] = 4;
    cases.push_back({"lightweight case 4", lc, "Pins SleeveAnchor AnchorGroupHeader(0) BearingPointHeader(2)"});
    // The short form prints nothing below the header for case 4 with lightweight concrete. The
    // full form ignores that choice and lists both lightweight proofs.
    lc.ReportFullForm = 1;
    cases.push_back({"lightweight full form", lc,
                     "Pins SleeveAnchor AnchorGroupHeader(0) BearingPointHeader(2) ConeFailureLc(2) "
                     "SteelStabilityMax(2)"});
    // With normal concrete the full form lists all five proofs although slot 2 has no case set,
    // and report form 3 adds the pictures and closing pages at the end.
    auto full = Input(2, 2, 1, 0, 0);
    full.ReportFullForm = 1;
    full.ReportForm = 3;
    cases.push_back({"BQ-WY full form", full,
                     "Pins SleeveAnchor AnchorGroupHeader(0) BearingPointHeader(2) ConeFailure(2) "
                     "SteelStability(2) PullOut(2) ConeMoment(2) ConeShear(2) ReinforcementPictures ClosingPages"});

    for (const PlanCase& c : cases)
        EXPECT_EQ(Plan(c.in).join(QLatin1Char(' ')), QString::fromLatin1(c.expected)) << c.name;
}

// Zero in the second argument means that compression sets no limit. A plain minimum would return 0
// for (60, 0) instead of 60.
TEST(PinVerificationValues, GoverningSpacingIsTheSmallerWithZeroCompressionUnlimited)
{
    EXPECT_EQ(GoverningPinSpacing(60, 45), 45);
    EXPECT_EQ(GoverningPinSpacing(60, 0), 60);
    EXPECT_EQ(GoverningPinSpacing(40, 45), 40);
}

TEST(PinVerificationValues, CapacitiesComeFromTheChosenStepsAndZeroLeavesTheQuotientEmpty)
{
    auto context = std::make_unique<DesignContext>();
    auto state = std::make_unique<DesignState>();
    ConcreteTableSet& set = context->Tables.Normal;
    set.PinCapacityTable[1][2] = 4.0f;
    set.PinCapacityTable[1][3] = 0.0f;
    DesignResults& r = state->Results;
    r.PinDiameterClass = 1;
    // Steps 2 and 3 lead to the two cells set above, 4.0 for tension and 0.0 for compression.
    r.PinCapacityIndex[1] = {2, 3};
    // The tension quotient uses the second force: 3.0 / 4.0 = 0.75. The first would give 0.375, so
    // mixing up the two entries shows.
    r.PinDesignForce = {1.5f, 3.0f, 0, 0};
    r.InsulationStripWidth = 9;  // beyond the kept strips: the last one counts
    r.PinMaxSpacing[0] = {60, 0, 0, 0, 0, 0, 80};
    // In column 0 the smaller of 60 and 45 governs. In column 6 compression is 0 and sets no
    // limit, so the 80 of the tension row stands.
    r.PinMaxSpacing[1] = {45, 0, 0, 0, 0, 0, 0};

    const PinVerificationValues v = ComputePinVerificationValues(*state, context->Tables);
    EXPECT_EQ(v.SpacingPlain, 45);
    EXPECT_EQ(v.SpacingStrip, 80);
    EXPECT_EQ(v.CapacityTension, 4.0f);
    EXPECT_EQ(v.CapacityCompression, 0.0f);
    // The value is dereferenced on the next line, so the test has to stop here if it is empty.
    ASSERT_TRUE(v.QuotientTension.has_value());
    EXPECT_FLOAT_EQ(*v.QuotientTension, 0.75f);
    EXPECT_FALSE(v.QuotientCompression.has_value());
}

// A toolkit on a fresh report with page 2 current and its cell band made.
struct SectionFixture {
    // Declared before the toolkit and therefore destroyed after it, which matters because the
    // toolkit's CurrentPage points into this report.
    ReportDocument report{QStringList{QStringLiteral("Page1"), QStringLiteral("Page2")}};
    PageHeadTexts head;
    std::unique_ptr<ReportToolkit> toolkit;
    DesignState state;

    SectionFixture()
    {
        toolkit = std::make_unique<ReportToolkit>(report, head);
        ReportPage& page = *report.FindPage(QStringLiteral("Page2"));
        toolkit->CurrentPage = &page;
        // The page head goes on before the cell band, and each gets its own band. Cells() relies
        // on that to leave the head's texts out.
        toolkit->PageHeaderBand = toolkit->AddPageHead(page, 8, true);
        toolkit->CellBand = toolkit->AddCellBand(page);
        state.View.LanguageFlag = 1;
    }

    // "left:top:text" of every memo of the cell band, in order.
    QStringList Cells() const
    {
        QStringList out;
        for (const ReportObject& o : report.FindPage(QStringLiteral("Page2"))->Objects)
            if (o.Band == toolkit->CellBand.Index && o.Kind == ReportObjectKind::Memo)
                out << QStringLiteral("%1:%2:%3").arg(o.Bounds.left()).arg(o.Bounds.top()).arg(o.Text);
        return out;
    }
};

TEST(PinSpacingLine, WithoutStripWithStripAndFourDigitSpacing)
{
    struct Case {
        int strip;
        float plain;
        const char* expected;
    };
    const Case cases[] = {
        {0, 45,
         "13:0:Zulässiger Abstand:|194:-3:e|206:4:max|233:0:= 45 cm |284:-1:≥|294:0: 50 cm = |354:-3:e|364:4:vorh"},
        {2, 45,
         "13:0:Zulässiger Abstand:|194:-3:e|204:4:max|222:0:= 45 cm |274:-1:≤|279:0: 50 cm = |329:-3:e|338:4:vorh|"
         "362:0:mit 2 cm Dämmstreifen:|508:0:zul|527:-3:e|537:4:max|554:0: = 60|587:-1:≥|597:0:50 cm = |644:-3:e|"
         "654:4:vorh"},
        {0, 1000,
         "13:0:Zulässiger Abstand:|194:-3:e|206:4:max|233:0:= 1000 cm |296:-1:≥|306:0: 50 cm = |366:-3:e|376:4:vorh"},
    };
    // A new fixture for each case keeps the cells of one line out of the next comparison. The
    // strip spacing of 60 is passed every time but printed only when the strip width is not 0.
    // With 1000 instead of 45 the cells after the value move right by 12, for example from 284 to
    // 296.
    for (const Case& c : cases) {
        SectionFixture f;
        f.state.Results.InsulationStripWidth = c.strip;
        f.state.Results.PinMaxDistance = 50;
        WritePinSpacingLine(*f.toolkit, f.state, c.plain, 60);
        EXPECT_EQ(f.Cells().join(QLatin1Char('|')), QString::fromUtf8(c.expected)) << c.strip << " " << c.plain;
    }
}

TEST(LoadsSection, DesignLoadsArePaddedAndSuctionPrintsItsMagnitude)
{
    SectionFixture f;
    f.state.Input.LoadFactor = 1.35f;
    f.state.Input.ExtraLoad[0] = 2.0f;
    // The extra load is taken off the layer weight before the factor is applied: 12 - 2 = 10.
    f.state.Results.FacingLayerWeight[0] = 12.0f;  // G_V,d = 10 x 1.35 = 13.50, F_d = 2.70
    f.state.Results.WindPressureValues = {0.5f, -0.65f};
    WriteLoadsSection(*f.toolkit, f.state);
    const QStringList cells = f.Cells();
    // Looks for single cells rather than the whole list, so other texts of the section may change
    // freely. Top 26 is the row of the loads and top 45 that of the wind pressures, where -0.65
    // appears without its sign.
    EXPECT_TRUE(cells.contains(AsShown("233:26:=   13.50 kN"))) << cells.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(cells.contains(AsShown("600:26: = 2.70 kN")));
    EXPECT_TRUE(cells.contains(AsShown("233:45:=     0.50 kN/m²")));
    EXPECT_TRUE(cells.contains(AsShown("600:45: = 0.65 kN/m²")));
}

}  // namespace
