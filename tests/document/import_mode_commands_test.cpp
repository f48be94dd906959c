/*
 * Runs the 2D import button through refused starts, a start and leave, and a corrected facing
 * thickness. The exchange text lies under one fixed name in the CAD data folder, so a fixture
 * writes it, presses, and reads the result from the document's state. A press while the mode is on
 * leaves it, which makes the number of presses part of a test. The scripted frame can refuse or
 * correct the thicknesses a start brings.
 */
#include "document/import_mode_commands.h"

#include "import_mode_fixture.h"

#include "base/recording_prompts.h"
#include "cad/exchange_2d_text.h"
#include "document/position_document.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two facing parts of 300 x 300 side by side on one load-bearing layer.
Exchange2DText TwoParts()
{
    Exchange2DText t;
    t.Name = QStringLiteral("Achse 3");
    t.Grade = QStringLiteral("C35/45");
    t.Vs = QStringLiteral("8");
    t.Insulation = QStringLiteral("14");
    t.Ts = QStringLiteral("18");
    // The joint of 5 between the parts makes the whole 300 + 5 + 300 = 605, the length of the
    // load-bearing layer.
    t.Parts = {Exchange2DText::Rect(0, 0, 300, 300), Exchange2DText::Rect(305, 0, 605, 300)};
    // The facing thickness stands twice, as text for the panel and as a number for each part, and
    // the two are set independently.
    t.Parts[0].Thickness = t.Parts[1].Thickness = 8;
    t.Bearing = Exchange2DText::Rect(0, 0, 605, 300);
    return t;
}

struct Fixture {
    QTemporaryDir dir;
    PositionDocument document;
    ScriptedImportFrame frame;
    RecordingPrompts prompts;
    ImportModeCommands commands;

    Fixture()
    {
        document.Replace(
            [&](DesignState& s) {
                SetHandEnteredPanel(s);
                s.View.CadDataPath = dir.path();
            },
            false);
    }
    void Write(const QString& text)
    {
        QFile f(ImportModeCommands::ExchangeFilePath(dir.path()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toLatin1());
    }
    ImportModeOutcome Press() { return commands.Toggle2D(document, ShippedContext(), prompts, frame); }
    const DesignState& S() const { return document.State(); }
};

void ExpectHandEntered(const DesignState& s)
{
    EXPECT_EQ(s.View.CadImportState[0], 0);
    EXPECT_EQ(s.View.CadImportState[4], 0);
    ExpectHandEnteredInput(s.Input);
}

TEST(ImportModeCommands, RefusedStartsLeaveThePanelAndTheFlags)
{
    const MessageCatalogue& m = ShippedContext().Messages;
    Exchange2DText seven = TwoParts();
    seven.Parts.assign(7, seven.Parts[0]);
    Exchange2DText thick = TwoParts();
    // Only the panel's text changes, the parts stay at 8 cm: Vs alone is enough to bring up the
    // check.
    thick.Vs = QStringLiteral("12.01");
    const struct {
        const char* what;
        std::function<void(Fixture&)> setup;
        ImportModeOutcome outcome;
        const QString* message;  // nullptr: none
        int noDataBoxes;
        int thicknessChecks;
    } cases[] = {
        {"locked",
         [](Fixture& f) {
             f.document.ApplyView([](ViewState& v) { v.InputLocked = 1; });
             // A readable file lies ready, so a start that overlooked the lock would end as
             // Started and not as Ignored.
             f.Write(TwoParts().Text());
         },
         ImportModeOutcome::Ignored, nullptr, 0, 0},
        {"3D mode on", [](Fixture& f) { f.document.ApplyView([](ViewState& v) { v.Cad3DImportActive = 1; }); },
         ImportModeOutcome::Ignored, nullptr, 0, 0},
        {"no CAD program", [](Fixture& f) { f.document.ApplyView([](ViewState& v) { v.CadProgramFound = 0; }); },
         ImportModeOutcome::NoCadProgram, &m.CadPathUnknownMessage, 0, 0},
        {"no file", [](Fixture&) {}, ImportModeOutcome::NoData, nullptr, 1, 0},
        {"cut file", [](Fixture& f) { f.Write(TwoParts().Text().left(60)); }, ImportModeOutcome::ReadFailed, nullptr, 0,
         0},
        {"seven parts", [&](Fixture& f) { f.Write(seven.Text()); }, ImportModeOutcome::TooManyParts,
         &m.ImportPartLimitMessage, 0, 0},
        {"thickness refused",
         [&](Fixture& f) {
             f.frame.accept = false;
             f.Write(thick.Text());
         },
         ImportModeOutcome::Refused, nullptr, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        c.setup(f);
        EXPECT_EQ(f.Press(), c.outcome);
        ExpectHandEntered(f.S());
        EXPECT_FLOAT_EQ(f.S().Input.ExtraLoad[0], 4);
        EXPECT_EQ(f.frame.noDataBoxes, c.noDataBoxes);
        EXPECT_EQ(f.frame.thicknessChecks, c.thicknessChecks);
        // A null message has two meanings here: a read failure must show one message whose wording
        // is left open, while the other cases without a text must show none.
        if (c.message)
            EXPECT_EQ(f.prompts.LastText(), *c.message);
        else if (c.outcome != ImportModeOutcome::ReadFailed)
            EXPECT_EQ(f.prompts.MessageCount(), 0);
        else
            EXPECT_EQ(f.prompts.MessageCount(), 1);
    }
}

TEST(ImportModeCommands, StartAndLeave)
{
    Fixture f;
    f.Write(TwoParts().Text());
    ASSERT_EQ(f.Press(), ImportModeOutcome::Started);
    const DesignState& s = f.S();
    // The 2D mode sets flags 0 and 4 together; in the 3D mode flag 4 stays 0 and Cad3DImportActive
    // is set instead.
    EXPECT_EQ(s.View.CadImportState[0], 1);
    EXPECT_EQ(s.View.CadImportState[4], 1);
    EXPECT_EQ(s.View.CadImportState[1], 0);
    EXPECT_EQ(s.Input.PositionName[0], QStringLiteral("Achse 3-1"));
    EXPECT_FLOAT_EQ(s.Input.VsThickness, 8);
    EXPECT_FLOAT_EQ(s.Input.TsThickness, 18);
    EXPECT_EQ(s.Input.ConcreteClassIndex, 2);
    EXPECT_FLOAT_EQ(s.Input.ExtraLoad[0], 0);
    ASSERT_EQ(s.Derived.Import.Parts.size(), 2u);
    // The first element is the panel the design works on.
    EXPECT_FLOAT_EQ(s.Input.PanelLength, 300);
    EXPECT_EQ(f.frame.thicknessChecks, 0);

    // The button pressed again leaves the mode.
    EXPECT_EQ(f.Press(), ImportModeOutcome::Left);
    ExpectHandEntered(f.S());
    // The load does not come back with the rest of the panel: the start cleared the 4, and leaving
    // keeps 0.
    EXPECT_FLOAT_EQ(f.S().Input.ExtraLoad[0], 0);
    EXPECT_EQ(f.S().Input.ExtraLoadPointCount, 0);
}

// The 2D exchange file has one name for every element: a start forgets the
// results of the parts of the element imported before.
TEST(ImportModeCommands, StartForgetsTheEarlierElementsPartResults)
{
    Fixture f;
    f.Write(TwoParts().Text());
    // Filled before the first start, as if an element imported earlier had been designed. Anchors
    // and pins are both filled because each list has to be emptied.
    f.document.ApplyInput(QStringLiteral("designed"), [](DesignState& s) {
        s.Derived.PartResults.Rows[2].Anchors.Entries.resize(3);
        s.Derived.PartResults.Rows[2].Pins.Pins.resize(5);
    });
    ASSERT_EQ(f.Press(), ImportModeOutcome::Started);
    EXPECT_TRUE(f.S().Derived.PartResults.Rows[2].Anchors.Entries.empty());
    EXPECT_TRUE(f.S().Derived.PartResults.Rows[2].Pins.Pins.empty());
}

TEST(ImportModeCommands, CorrectedThicknessIsTheCurrentPartsThickness)
{
    // Both parts 13 cm thick: the check corrects the facing layer to 10 cm,
    // which the first part (the one designed) takes, and its weight with
    // it: 3 x 3 m x 0.10 m x 25 kN/m3 = 22.5 kN. The second part keeps 13.
    Fixture f;
    Exchange2DText thick = TwoParts();
    thick.Vs = QStringLiteral("13");
    thick.Parts[0].Thickness = thick.Parts[1].Thickness = 13;
    f.Write(thick.Text());
    // The frame writes 10 into the input during the check, and the import has to carry it back
    // into Parts[0].
    f.frame.correctedVs = 10;
    ASSERT_EQ(f.Press(), ImportModeOutcome::Started);
    const DesignState& s = f.S();
    EXPECT_EQ(f.frame.thicknessChecks, 1);
    EXPECT_FLOAT_EQ(s.Input.VsThickness, 10);
    EXPECT_FLOAT_EQ(s.Derived.Import.Parts[0].Thickness, 10);
    EXPECT_FLOAT_EQ(s.Derived.Import.Parts[1].Thickness, 13);
    // Weighed with the uncorrected 13 cm the part would come to 3 x 3 x 0.13 x 25 = 29.25 kN, so
    // this fails if the weight is taken before the correction.
    EXPECT_NEAR(s.Results.FacingLayerWeight[0], 22.5f, 1e-3f);
}

}  // namespace
