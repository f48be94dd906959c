#include "design/pin_anchor_design.h"

#include "base/recording_prompts.h"
#include "design/anchor_spacing.h"
#include "design/geometry_pass.h"
#include "design/pin_coefficients.h"
#include "design/pin_layout.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "model/message_catalogue.h"
#include "support/shipped_data.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Fits = std::array<int, 4>;

// A design run on the shipped tables with every pin-anchor resistance
// cleared: a test fills the rows it reads. The state has no pins, so the pin
// check leaves every design normal force at 0; the anchor loads alone are
// tested. DLX system, insulation 10 cm (class 10), facing class 2, no
// spacing steps, presets 4 mm and no length.
struct Design {
    std::unique_ptr<DesignState> state = StartedState();
    std::unique_ptr<DesignTables> tables = std::make_unique<DesignTables>(ShippedTables());
    RecordingPrompts prompts;

    Design()
    {
        tables->Normal.DlxNRdTable = {};
        PositionInput& in = state->Input;
        in.AnchorSystem = AnchorSystemCode::Dlx;
        in.AnchorArrangement = ArrangementCode::WyWy;
        in.DlxTorsionChoice = 0;
        in.TorsionAnchorMode = 1;
        in.DlxDiameterPreset = 4;
        in.DlxLengthPreset = 0;
        Insulation(10);
        state->Results.DesignClasses[1] = 2;
    }

    void Insulation(float cm)
    {
        state->Input.InsulationThickness = cm;
        state->Results.DesignClasses[0] = int(cm + 0.01f);
    }

    // N_Rd of 4, 5, 6 mm in rows first..last.
    void Resistances(int first, int last, std::array<float, 3> nrd, int facingClass = 2)
    {
        for (int row = first; row <= last; ++row)
            for (int j = 1; j <= 3; ++j)
                tables->Normal.DlxNRdTable[size_t(row)][size_t(j)][size_t(facingClass)] = nrd[size_t(j - 1)];
    }

    void Run() { DesignPinAnchors(*state, *tables, ShippedContext().Messages, prompts); }

    PositionInput& In() { return state->Input; }
    DesignResults& Out() { return state->Results; }
};

TEST(PinAnchorDesign, ArrangementOneTestsHalfTheLargestLoad)
{
    // The largest anchor load is the sleeve anchor's 8 kN; N_Rd 4, 6, 8 kN.
    // Arrangement 1: 8 x 0.5 = 4 <= 4 (4 mm); otherwise 8 > 6, 8 <= 8 (6 mm).
    struct Case {
        ArrangementCode arrangement;
        float diameter;
        Fits fits;
    };
    const Case cases[] = {
        {ArrangementCode::Bq, 4, {0, 1, 1, 1}},
        {ArrangementCode::BqWy, 6, {0, 0, 0, 1}},
        {ArrangementCode::WyWy, 6, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        Design d;
        d.In().AnchorSystem = AnchorSystemCode::BqWy;
        d.In().AnchorArrangement = c.arrangement;
        d.Out().SleeveAnchorShare = 8;
        d.Resistances(10, 10, {4, 6, 8});
        d.Run();
        const int arrangement = int(c.arrangement);
        EXPECT_EQ(d.Out().DlxDesignFailed, 0) << arrangement;
        EXPECT_FLOAT_EQ(d.In().DlxDiameter, c.diameter) << arrangement;
        EXPECT_EQ(d.In().DlxDiameterIndex, int(c.diameter) - 3) << arrangement;
        EXPECT_EQ(d.Out().DlxFits, c.fits) << arrangement;
    }
}

TEST(PinAnchorDesign, DiameterPresetIsKeptWhenThatDiameterCarries)
{
    // WY1 carries 3 kN: 4 mm (N_Rd 4) is enough. The 6 mm preset is taken in
    // facing class 2; in facing class 1 the table has no 6 mm anchor (0), so
    // the design stays at 4 mm. Point 1: 0 / N_Rd + 3 / N_Rd. Length
    // (10 + 6 + 6) x 1.4142 = 31.11 cm -> 320 mm.
    struct Case {
        int facingClass;
        float sixMm;
        float diameter;
        Fits fits;
        float interaction;
        const char* designation;
    };
    const Case cases[] = {
        {2, 8, 6, {0, 1, 1, 1}, 3.0f / 8, "ZR-06-320-A4"},
        {1, 0, 4, {0, 1, 1, 0}, 3.0f / 4, "ZR-04-320-A4"},
    };
    for (const Case& c : cases) {
        Design d;
        d.In().DlxDiameterPreset = 6;
        d.Out().DesignClasses[1] = c.facingClass;
        d.Out().FlatAnchorShare[1] = 3;
        d.Resistances(10, 10, {4, 6, c.sixMm}, c.facingClass);
        d.Run();
        EXPECT_EQ(d.Out().DlxDesignFailed, 0) << c.facingClass;
        EXPECT_FLOAT_EQ(d.In().DlxDiameter, c.diameter) << c.facingClass;
        EXPECT_EQ(d.In().DlxDiameterIndex, int(c.diameter) - 3) << c.facingClass;
        EXPECT_EQ(d.Out().DlxFits, c.fits) << c.facingClass;
        EXPECT_FLOAT_EQ(d.Out().DlxInteraction[1], c.interaction) << c.facingClass;
        EXPECT_EQ(d.Out().DlxTexts[2], QString::fromLatin1(c.designation)) << c.facingClass;
    }
}

TEST(PinAnchorDesign, FailedDesignGivesUpThePins)
{
    // 5 kN against N_Rd 1 for every diameter. The DLX system falls back to
    // BQ-WY up to 25 cm of insulation, else to KRT; DLX pins as torsion
    // anchor go back to the normal torsion anchor.
    struct Case {
        AnchorSystemCode system;
        int torsionChoice;
        float insulation;
        AnchorSystemCode systemAfter;
        int modeAfter;
    };
    const Case cases[] = {
        {AnchorSystemCode::Dlx, 0, 25.0f, AnchorSystemCode::BqWy, 1},
        {AnchorSystemCode::Dlx, 0, 25.5f, AnchorSystemCode::Krt, 1},
        {AnchorSystemCode::Krt, 1, 25.5f, AnchorSystemCode::Krt, 1},
        {AnchorSystemCode::BqWy, 1, 20.0f, AnchorSystemCode::BqWy, 1},
    };
    for (const Case& c : cases) {
        Design d;
        d.In().AnchorSystem = c.system;
        d.In().DlxTorsionChoice = c.torsionChoice;
        d.In().TorsionAnchorMode = c.torsionChoice == 1 ? 2 : 1;
        d.Insulation(c.insulation);
        d.Out().FlatAnchorShare = {5, 5, 5};
        d.Out().DlxTexts[2] = QStringLiteral("ZR-04-320-A4");
        d.Out().DlxInteraction = {0, 0.5f, 0.5f, 0.5f, 0.5f};
        d.Resistances(20, 25, {1, 1, 1});
        d.Run();
        EXPECT_EQ(d.Out().DlxDesignFailed, 1) << c.insulation;
        EXPECT_EQ(d.In().AnchorSystem, c.systemAfter) << c.insulation;
        EXPECT_EQ(d.In().TorsionAnchorMode, c.modeAfter) << c.insulation;
        EXPECT_TRUE(d.Out().DlxTexts[2].isEmpty()) << c.insulation;
        EXPECT_EQ(d.Out().DlxInteraction, (std::array<float, 5>{})) << c.insulation;
        EXPECT_EQ(d.Out().DlxFits, (Fits{})) << c.insulation;
        EXPECT_EQ(d.prompts.MessageCount(), 0) << c.insulation;
    }
}

TEST(PinAnchorDesign, LengthAndHandEnteredLength)
{
    // Length (step + insulation + 6 + load-bearing embedment) x 1.4142 cm,
    // rounded up to a stocked length; a longer hand-entered length wins.
    // Beyond 680 mm, the longest stocked pin, only a long enough hand-entered
    // length designs the pin; else the design fails.
    struct Case {
        float insulation;
        int step;
        float embedment, preset;
        float length;  // 0: the design fails
        const char* designation;
    };
    const Case cases[] = {
        {10, 0, 6, 0, 320, "ZR-04-320-A4"},    // 22 x 1.4142 = 31.11 cm
        {10, 0, 6, 300, 320, "ZR-04-320-A4"},  // shorter: ignored
        {10, 0, 6, 340, 340, "ZR-04-340-A4"},
        {10, 2, 6, 0, 340, "ZR-04-340-A4"},  // 24 x 1.4142 = 33.94 cm
        {10, 0, 8, 0, 340, "ZR-04-340-A4"},
        {3, 0, 6, 230, 230, "ZR-04-230-A4"},  // 15 x 1.4142 = 21.21 cm -> 220
        {36, 0, 6, 0, 680, "ZR-04-680-A4"},   // 48 x 1.4142 = 67.88 cm
        {37, 0, 6, 0, 0, ""},                 // 49 x 1.4142 = 69.30 cm
        {37, 0, 6, 700, 700, "ZR-04-700-A4"},
    };
    for (const Case& c : cases) {
        Design d;
        d.Insulation(c.insulation);
        d.Out().DlxSlotSpacingStep = {c.step, 0, 0, 0, c.step};
        d.Out().DlxEmbedment = {0, c.embedment};
        d.Out().DlxLength = 500;
        d.In().DlxLengthPreset = c.preset;
        d.Resistances(3, 40, {4, 6, 8});
        d.Run();
        const QString what = QStringLiteral("%1 cm, step %2, preset %3").arg(c.insulation).arg(c.step).arg(c.preset);
        EXPECT_EQ(d.Out().DlxDesignFailed, c.length == 0 ? 1 : 0) << what.toStdString();
        EXPECT_FLOAT_EQ(d.Out().DlxLength, c.length == 0 ? 500 : c.length) << what.toStdString();
        EXPECT_EQ(d.Out().DlxTexts[2], QString::fromLatin1(c.designation)) << what.toStdString();
        EXPECT_FLOAT_EQ(d.Out().DlxEmbedment[0], 6) << what.toStdString();
    }
}

TEST(PinAnchorDesign, Designation)
{
    EXPECT_EQ(PinAnchorDesignation(6, 230), QStringLiteral("ZR-06-230-A4"));
    EXPECT_EQ(PinAnchorDesignation(4, 160), QStringLiteral("ZR-04-160-A4"));
    EXPECT_EQ(PinAnchorDesignation(5, 680), QStringLiteral("ZR-05-680-A4"));
    EXPECT_EQ(PinAnchorDesignation(4, 1000), QStringLiteral("ZR-04-1000-A4"));
}

// The 300 x 250 panel of the pin check (facing layer 8 cm, E = 33, grid x 15,
// 105, 195, 285 and y 15, 125, 235) without wind: a pin's design force is its
// temperature force |coefficient| x 1.5 x (8^2 x 33 x 0.001 / 12 x 5) =
// |coefficient| x 1.32. Coefficients a = 7/9, b = 6/11: corner K = a + b =
// 131/99, edge E1 = 9/11 - a = 4/99, edge C2 = 11/9 - 2b = 13/99, inner
// I3 = -11/9 - 18/11 = -283/99; times 1.32 = 99/75: 131/75, 4/75, 13/75,
// 283/75. The anchors sit on pins: slot 1 on E1, slot 2 on C2, slot 3 on
// I3, slot 4 on K (a turned panel with a fourth anchor).
std::unique_ptr<DesignState> WindlessPanel()
{
    auto s = StartedState();
    const auto read = ReadFieldLines(*s,
                                     QStringLiteral("PanelLength=300\nHeightLeft=250\nHeightRight=250\nVsThickness=8\n"
                                                    "InsulationThickness=8\nAnchorArrangement=3\nWindLoadMode=1\n"
                                                    "VelocityPressure=0\nTurnPanel=1\nFourthAnchorActive=1\n"),
                                     QStringLiteral("test"));
    EXPECT_TRUE(read.has_value()) << read.error().ToString().toStdString();
    RebuildDerivedGeometry(*s);
    LayOutPanelPins(*s);
    BuildPinGridCoefficients(s->Input, s->Results.Pins, s->Derived);
    s->Results.JointLengthArea[3] = 7.5f;
    DesignResults& r = s->Results;
    r.FlatAnchor1XY = {105, 15};
    r.FlatAnchorXY = {15, 125};
    r.FlatAnchor2XY = {105, 125};
    r.FlatAnchor3XY = {15, 15};
    return s;
}

TEST(PinAnchorDesign, InteractionPerBearingPoint)
{
    // Normal forces N1..N4 = 4/75, 13/75, 283/75, 131/75 kN; loads WY 1,
    // WY1 2, WY2 0.5, WY3 1.5 kN. Class 8, steps WY 0, WY1 1, WY2 2, WY3 0,
    // largest 2. N_Rd (4, 5, 6 mm) row 8: 7, 8, 10; row 9: 6, 7, 9.5;
    // row 10: 4.5, 6, 9.
    const float n1 = 4.0f / 75, n2 = 13.0f / 75, n3 = 283.0f / 75, n4 = 131.0f / 75;
    struct Case {
        const char* what;
        AnchorSystemCode system;
        ArrangementCode arrangement;
        int torsionChoice;
        float diameter;
        int modeAfter;
        std::array<float, 5> interaction;
        const char* designation;  // length (2 + 8 + 6 + 6) x 1.4142 = 31.11 cm -> 320 mm
    };
    const Case cases[] = {
        // The largest N (slot 3) + the largest load (WY1): 3.773 + 2 = 5.773
        // > 4.5, <= 6: 5 mm. Point 1 at row 9, 2 and 4 at row 8, 3 at row 10.
        {"DLX",
         AnchorSystemCode::Dlx,
         ArrangementCode::WyWy,
         0,
         5,
         1,
         {0, (n1 + 2) / 7, (n2 + 1) / 8, (n3 + 0.5f) / 6, (n4 + 1.5f) / 8},
         "ZR-05-320-A4"},
        // Torsion pins in slot 3: N3 + WY2 = 4.273 <= 4.5: 4 mm (the largest
        // N and load, 5.773, would need 5 mm); point 3 only.
        {"KRT, torsion",
         AnchorSystemCode::Krt,
         ArrangementCode::WyWy,
         1,
         4,
         2,
         {0, 0, 0, (n3 + 0.5f) / 4.5f, 0},
         "ZR-04-320-A4"},
        // Arrangement 1: slot 2 governs, N2 + WY = 1.173 <= 4.5: 4 mm (the
        // largest N and half the largest load, 4.773, would need 5 mm);
        // points 2 and 3.
        {"BQ-WY, arrangement 1, torsion",
         AnchorSystemCode::BqWy,
         ArrangementCode::Bq,
         1,
         4,
         2,
         {0, 0, (n2 + 1) / 7, (n3 + 0.5f) / 4.5f, 0},
         "ZR-04-320-A4"},
    };
    for (const Case& c : cases) {
        auto s = WindlessPanel();
        auto tables = std::make_unique<DesignTables>(ShippedTables());
        auto& nrd = tables->Normal.DlxNRdTable;
        nrd[8][1][2] = 7, nrd[8][2][2] = 8, nrd[8][3][2] = 10;
        nrd[9][1][2] = 6, nrd[9][2][2] = 7, nrd[9][3][2] = 9.5f;
        nrd[10][1][2] = 4.5f, nrd[10][2][2] = 6, nrd[10][3][2] = 9;
        PositionInput& in = s->Input;
        DesignResults& r = s->Results;
        in.AnchorSystem = c.system;
        in.AnchorArrangement = c.arrangement;
        in.DlxTorsionChoice = c.torsionChoice;
        in.TorsionAnchorMode = 1;
        in.DlxDiameterPreset = 4;
        r.DesignClasses = {8, 2, 1};
        r.DlxSlotSpacingStep = {0, 1, 2, 0, 2};
        r.FlatAnchorShare = {1, 2, 0.5f};
        r.FlatAnchor3Share = 1.5f;
        RecordingPrompts prompts;
        DesignPinAnchors(*s, *tables, ShippedContext().Messages, prompts);

        ASSERT_EQ(r.DlxDesignFailed, 0) << c.what;
        EXPECT_NEAR(r.FlatAnchorResults.MFNEdZD[3], n3, 1e-4) << c.what;
        EXPECT_FLOAT_EQ(in.DlxDiameter, c.diameter) << c.what;
        EXPECT_EQ(in.TorsionAnchorMode, c.modeAfter) << c.what;
        EXPECT_EQ(r.DlxTexts[2], QString::fromLatin1(c.designation)) << c.what;
        for (size_t point = 1; point <= 4; ++point)
            EXPECT_NEAR(r.DlxInteraction[point], c.interaction[point], 1e-4) << c.what << ", point " << point;
    }
}

TEST(PinAnchorDesign, InsulationAboveTheLargestIsRefused)
{
    // The table would carry at row 40 (and a hand length of 800 mm covers
    // the 52 x 1.4142 = 73.5 cm pin of 40 cm). Above MaxInsulationDlx (40) the
    // design refuses; the user is told when the pins are in use.
    struct Case {
        AnchorSystemCode system;
        int torsionChoice, mode;
        float insulation;
        int failed, messages;
        AnchorSystemCode systemAfter;
        int modeAfter;
    };
    const Case cases[] = {
        {AnchorSystemCode::Dlx, 0, 1, 40.0f, 0, 0, AnchorSystemCode::Dlx, 1},
        {AnchorSystemCode::Dlx, 0, 1, 40.5f, 1, 1, AnchorSystemCode::Krt, 1},
        {AnchorSystemCode::Krt, 1, 2, 45.0f, 1, 1, AnchorSystemCode::Krt, 1},
        {AnchorSystemCode::Krt, 0, 1, 45.0f, 1, 0, AnchorSystemCode::Krt, 1},
    };
    const MessageCatalogue& messages = ShippedContext().Messages;
    for (const Case& c : cases) {
        Design d;
        d.In().AnchorSystem = c.system;
        d.In().DlxTorsionChoice = c.torsionChoice;
        d.In().TorsionAnchorMode = c.mode;
        d.In().DlxLengthPreset = 800;
        d.Insulation(c.insulation);
        d.Out().DesignClasses[0] = 40;
        d.Resistances(40, 40, {4, 6, 8});
        d.Run();
        EXPECT_EQ(d.Out().DlxDesignFailed, c.failed) << c.insulation;
        EXPECT_EQ(d.In().AnchorSystem, c.systemAfter) << c.insulation;
        EXPECT_EQ(d.In().TorsionAnchorMode, c.modeAfter) << c.insulation;
        EXPECT_EQ(d.Out().DlxTexts[2].isEmpty(), c.failed == 1) << c.insulation;
        ASSERT_EQ(d.prompts.MessageCount(), c.messages) << c.insulation;
        if (c.messages == 1) {
            EXPECT_EQ(d.prompts.Entries()[0].text, messages.InsulationTooThick40Message);
            EXPECT_EQ(d.prompts.Entries()[0].caption, messages.ErrorCaption);
            EXPECT_EQ(d.prompts.Entries()[0].icon, PromptIcon::Error);
        }
    }
}

TEST(PinAnchorDesign, RowsTheTableDoesNotHoldDoNotCarry)
{
    // Rows 3..40 carry every diameter; no load. A hand length of 800 mm covers
    // the pins of the thick insulations.
    struct Case {
        const char* what;
        int insulationClass;
        std::array<int, 5> steps;
        int failed;
    };
    const Case cases[] = {
        {"class 37 + 3 = row 40", 37, {3, 3, 3, 3, 3}, 0},
        {"class 38 + 3 = row 41", 38, {3, 3, 3, 3, 3}, 1},
        {"no admissible class (step 5)", 10, {kNoAdmissibleClass, 0, 0, 0, kNoAdmissibleClass}, 1},
        {"class 2: points 1, 3, 4 at row 2", 2, {1, 0, 0, 0, 1}, 1},
    };
    for (const Case& c : cases) {
        Design d;
        d.Insulation(float(c.insulationClass));
        d.In().DlxLengthPreset = 800;
        d.Out().DlxSlotSpacingStep = c.steps;
        d.Resistances(3, 40, {4, 6, 8});
        d.Run();
        EXPECT_EQ(d.Out().DlxDesignFailed, c.failed) << c.what;
        EXPECT_EQ(d.Out().DlxFits, (c.failed == 1 ? Fits{} : Fits{0, 1, 1, 1})) << c.what;
    }
}

TEST(PinAnchorDesign, ResistanceOfZeroNeverCarries)
{
    // No load at all: 0 <= 0 would pass, but a 4 mm anchor with N_Rd 0 is not
    // available; 5 mm is taken.
    Design d;
    d.Resistances(10, 10, {0, 6, 8});
    d.Run();
    EXPECT_EQ(d.Out().DlxDesignFailed, 0);
    EXPECT_FLOAT_EQ(d.In().DlxDiameter, 5);
    EXPECT_EQ(d.Out().DlxFits, (Fits{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(d.Out().DlxInteraction[1], 0);

    // The interaction of a missing or zero resistance fails, without a
    // division; 1 / 4 + 2 / 4 = 0.75.
    EXPECT_FLOAT_EQ(PinAnchorInteraction(1, 2, 4.0f), 0.75f);
    EXPECT_FLOAT_EQ(PinAnchorInteraction(1, 2, 0.0f), kInadmissibleInteraction);
    EXPECT_FLOAT_EQ(PinAnchorInteraction(0, 0, 0.0f), kInadmissibleInteraction);
    EXPECT_FLOAT_EQ(PinAnchorInteraction(1, 2, std::nullopt), kInadmissibleInteraction);
    EXPECT_GT(kInadmissibleInteraction, 1);
}

}  // namespace
