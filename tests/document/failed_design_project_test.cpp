// A project as a plant keeps it: W1 (the default panel) and W2 (the default
// panel with a window) designed and saved through the calculation command,
// as the main window saves them. Then a design that does not finish (a new
// position W3 too large for its pins), the same position kept as entered, a
// redesign of W1 that does not finish and a hand edit of W2 that the result
// strip calls not admissible. After each, the project's parts list, its
// U-values and the output of all positions are those of a project in which
// only W1 and W2 were ever calculated.

#include "base/message_texts.h"
#include "base/recording_prompts.h"
#include "design/anchor_slot.h"
#include "design/design_run.h"
#include "design/geometry_pass.h"
#include "design/part_anchor_results.h"
#include "document/all_positions_output.h"
#include "document/calculation_command.h"
#include "document/project_commands.h"
#include "report/engine/page_model.h"
#include "report/output/position_report_output.h"
#include "report/parts_list/parts_list_query.h"
#include "storage/forms/position_dialogs.h"
#include "storage/position_file_reader.h"
#include "storage/project_file.h"
#include "storage/project_table.h"
#include "storage/project_u_values.h"
#include "storage/saved_position.h"
#include "support/shipped_data.h"
#include "texts/composed_texts.h"
#include "texts/maker_contact.h"
#include "view/results_strip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The calculation command's window as the main window is one: it saves with
// SaveCalculatedPosition and shows the result or the input view.
struct SavingFrame : CalculationFrame {
    SavingFrame(DesignState& s, RecordingPrompts& p) : state(s), prompts(p) {}
    void CommitPendingEdits() override {}
    void EndOpeningMoveMode() override {}
    void FocusLayerField(int) override {}
    void ShowResultView() override { inResultView = true; }
    void RedrawPanelView() override {}
    void ShowAnchorWarningBox() override {}
    void ShowInputView() override { inResultView = false; }
    void EndEditAndRedraw() override {}
    bool SavePosition() override
    {
        const bool saved = SaveCalculatedPosition(state, ShippedContext(), prompts);
        saves += saved ? 1 : 0;
        return saved;
    }
    void HideInputForSettings() override {}
    void ShowAnchorSettings() override {}

    DesignState& state;
    RecordingPrompts& prompts;
    bool inResultView = false;
    int saves = 0;
};

class NamingSteps : public BatchSteps {
public:
    QStringList Names;
    bool Progress(int, int, const QString&) override { return true; }
    Expected<void> Output(const ReportDocument&, const BatchPosition& position) override
    {
        Names << position.Name;
        return {};
    }
};

// What a plant reads of a project: its parts list, the U-values of all its
// positions and which positions the output of all positions gives.
struct ProjectLists {
    std::vector<PartsSum> Parts;
    std::vector<std::pair<QString, std::array<float, 9>>> UTable;
    std::array<float, 2> AveragedUValue{};
    QStringList Output;
    std::vector<SkippedPosition> Skipped;
};

// The default panel (600 x 300 cm, layers 8 / 8 / 14 cm) in BQ-WY.
void DefaultPanel(DesignState& s)
{
    s.Input.AnchorSystem = AnchorSystemCode::BqWy;
}

// The same with a window of 120 x 100 cm at x = 200, y = 100.
void PanelWithWindow(DesignState& s)
{
    DefaultPanel(s);
    s.Input.RectOpeningCount = 1;
    s.Input.RectOpenings[1] = {};
    s.Input.RectOpenings[1].X = 200;
    s.Input.RectOpenings[1].Y = 100;
    s.Input.RectOpenings[1].Length = 120;
    s.Input.RectOpenings[1].Height = 100;
}

// 1500 x 1000 cm with a facing layer of 12 cm: no pin of 4 to 6 mm carries
// it (the pin check stops the design).
void TooLargeForThePins(DesignState& s)
{
    s.Input.AnchorSystem = AnchorSystemCode::BqWy;
    s.Input.PanelLength = 1500;
    s.Input.HeightLeft = 1000;
    s.Input.HeightRight = 1000;
    s.Input.VsThickness = 12;
}

class Plant {
public:
    explicit Plant(const char* projectName)
    {
        state->View.LanguageFlag = 1;
        project = QDir(dir.path()).filePath(QString::fromLatin1(projectName));
        EXPECT_TRUE(CreateProject(*state, project, ShippedContext().Messages, prompts));
        ApplyNewProjectDefaults(*state);
    }

    // "Neue Position" from the input view, the panel entered, "Berechnung
    // starten". Whether the position was saved.
    bool CalculateNew(const char* name, void (*enter)(DesignState&))
    {
        state->View.InputLocked = 0;
        TakePositionEntry(*state, QString::fromLatin1(name), 1);
        StartNewPosition(*state);
        enter(*state);
        RebuildDerivedGeometry(*state);
        return Calculate();
    }

    bool Calculate()
    {
        SavingFrame frame(*state, prompts);
        CalculateCommand(*state, ShippedContext(), prompts, frame, {});
        inResultView = frame.inResultView;
        return frame.saves > 0;
    }

    // "Position öffnen": the stored position, locked for viewing, shown
    // in the result view; the drawing places of the anchors where the
    // design put them, as the pictures place them.
    void Open(const char* name)
    {
        const Expected<ProjectTable> table = ProjectTable::Open(project);
        ASSERT_TRUE(table.has_value());
        const auto chosen = ChoosePosition(*state, *table, QString::fromLatin1(name));
        ASSERT_TRUE(chosen && chosen->has_value());
        PositionFileControls controls;
        ASSERT_TRUE(OpenChosenPosition(*state, ShippedContext(), controls, **chosen).has_value());
        Calculate();
        for (int slot = 1; slot <= 2; ++slot)
            state->View.AnchorSlotXY[size_t(slot)] = *AnchorDesignXY(*state, slot);
    }

    QByteArray FileBytes(const char* name) const
    {
        QFile f(PositionFileFor(*state, QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::vector<ProjectRow> Rows(const char* name) const
    {
        return *ProjectTable::Open(project)->PositionRows(QString::fromLatin1(name));
    }

    ProjectLists Lists() const
    {
        ProjectLists lists;
        lists.Parts = *ReadPartsSums(project, std::nullopt, 1);
        const Expected<ProjectTable> table = ProjectTable::Open(project);
        auto evaluated = std::make_unique<DesignState>(*state);
        EXPECT_TRUE(ComputeThermalValues(*evaluated, *table, *table->PositionNames(), UValueMethod::Addition));
        for (const UValueTableRow& row : evaluated->Results.UTable)
            lists.UTable.emplace_back(row.PositionName, row.Columns);
        lists.AveragedUValue = evaluated->Results.AveragedUValue;
        NamingSteps steps;
        ReportDocument report(DesignReportPages());
        const MakerContact maker = *MakerContact::Parse("Company\tNORVICK GmbH\n", QStringLiteral("maker"));
        RecordingPrompts quiet;
        const BatchOutcome outcome = OutputAllPositions(PositionsOfRows(*table->Rows()), *state, ShippedContext(),
                                                        maker, QDate(2024, 5, 2), quiet, report, steps);
        lists.Output = steps.Names;
        lists.Skipped = outcome.Skipped;
        return lists;
    }

    QTemporaryDir dir;
    QString project;
    std::unique_ptr<DesignState> state = StartedState();
    RecordingPrompts prompts;
    bool inResultView = false;
};

void ExpectSameLists(const ProjectLists& a, const ProjectLists& b)
{
    EXPECT_EQ(a.Parts, b.Parts);
    EXPECT_EQ(a.UTable, b.UTable);
    EXPECT_EQ(a.AveragedUValue, b.AveragedUValue);
    EXPECT_EQ(a.Output, b.Output);
}

bool Told(const RecordingPrompts& prompts, const QString& text)
{
    for (const RecordingPrompts::Entry& e : prompts.Entries()) {
        if (e.text == text)
            return true;
    }
    return false;
}

class FailedDesigns : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(reference.CalculateNew("W1", DefaultPanel));
        ASSERT_TRUE(reference.CalculateNew("W2", PanelWithWindow));
        ASSERT_TRUE(plant.CalculateNew("W1", DefaultPanel));
        ASSERT_TRUE(plant.CalculateNew("W2", PanelWithWindow));
        expected = reference.Lists();
        ASSERT_EQ(expected.Output, (QStringList{"W1", "W2"}));
        ASSERT_FALSE(expected.Parts.empty());
        ASSERT_EQ(expected.UTable.size(), 2u);
        w1File = plant.FileBytes("W1");
        w1Rows = plant.Rows("W1");
        w2File = plant.FileBytes("W2");
        w2Rows = plant.Rows("W2");
        ASSERT_FALSE(w1File.isEmpty());
        ASSERT_FALSE(w1Rows.empty());
    }

    Plant reference{"Reference.prj"};
    Plant plant{"Halle.prj"};
    ProjectLists expected;
    QByteArray w1File;
    std::vector<ProjectRow> w1Rows;
    QByteArray w2File;
    std::vector<ProjectRow> w2Rows;
};

}  // namespace

// A new position whose design stops at the pin check gets neither a file
// nor rows; kept as entered, it has the one "not calculated" row, which the
// lists pass by and the output names as not finished.
TEST_F(FailedDesigns, ANewPositionThatDoesNotFinishReachesNoList)
{
    EXPECT_FALSE(plant.CalculateNew("W3", TooLargeForThePins));
    EXPECT_TRUE(Told(plant.prompts, PinCapacityExceededText(ShippedContext().Messages, 6)));
    EXPECT_FALSE(plant.inResultView);
    EXPECT_TRUE(plant.Rows("W3").empty());
    EXPECT_TRUE(plant.FileBytes("W3").isEmpty());
    ExpectSameLists(plant.Lists(), expected);
    EXPECT_TRUE(plant.Lists().Skipped.empty());

    ASSERT_TRUE(SaveEnteredPosition(*plant.state, ShippedContext(), plant.prompts));
    ASSERT_EQ(plant.Rows("W3").size(), 1u);
    EXPECT_TRUE(IsUncalculatedRow(plant.Rows("W3").front()));
    const ProjectLists lists = plant.Lists();
    ExpectSameLists(lists, expected);
    ASSERT_EQ(lists.Skipped.size(), 1u);
    EXPECT_EQ(lists.Skipped[0].Name, QStringLiteral("W3"));
    EXPECT_EQ(lists.Skipped[0].Reason, Message(MessageText::PositionKeptWithoutDesign, 1));
    EXPECT_EQ(Message(MessageText::PositionKeptWithoutDesign, 2),
              QStringLiteral("design not finished (position kept without a design)"));

    // Calculated again, it fails again: the row and the file stay.
    const QByteArray kept = plant.FileBytes("W3");
    EXPECT_FALSE(plant.Calculate());
    EXPECT_EQ(plant.FileBytes("W3"), kept);
    ASSERT_EQ(plant.Rows("W3").size(), 1u);
    EXPECT_TRUE(IsUncalculatedRow(plant.Rows("W3").front()));
}

// A stored position whose redesign does not finish keeps its file and its
// rows as they were.
TEST_F(FailedDesigns, AFailedRedesignKeepsTheStoredPosition)
{
    plant.Open("W1");
    ASSERT_TRUE(plant.inResultView);
    // "Geometrieeingaben", the lock button of the input view, the panel
    // made too large, "Berechnung starten".
    SavingFrame frame(*plant.state, plant.prompts);
    BackToInputCommand(*plant.state, ShippedContext(), plant.prompts, frame);
    plant.state->View.InputLocked = 0;
    plant.state->View.RecalcStoredPosition = 0;
    plant.state->Results.DesignPass = 1;
    TooLargeForThePins(*plant.state);
    RebuildDerivedGeometry(*plant.state);
    EXPECT_FALSE(plant.Calculate());
    EXPECT_FALSE(plant.inResultView);
    EXPECT_EQ(plant.FileBytes("W1"), w1File);
    EXPECT_EQ(plant.Rows("W1"), w1Rows);
    ExpectSameLists(plant.Lists(), expected);
}

// The flat anchor of W2 moved by hand into the window: the recalculation
// designs it where it stands but saves nothing, and the strip says why and
// what to change.
TEST_F(FailedDesigns, AHandEditThatIsNotAdmissibleIsNotSaved)
{
    plant.Open("W2");
    ASSERT_TRUE(plant.inResultView);
    // The lock button of the result view: later runs keep the layout.
    plant.state->View.InputLocked = 0;
    plant.state->Results.DesignPass = 2;
    ASSERT_EQ(plant.state->Input.AnchorArrangement, ArrangementCode::BqWy);
    plant.state->Results.FlatAnchorXY = {250, 105};
    plant.state->View.AnchorSlotXY[2] = {250, 105};
    SavingFrame frame(*plant.state, plant.prompts);
    EXPECT_FALSE(RecalculateAndSave(*plant.state, ShippedContext(), plant.prompts, frame));
    EXPECT_TRUE(DesignFinished(*plant.state));
    EXPECT_EQ(frame.saves, 0);
    EXPECT_EQ(plant.FileBytes("W2"), w2File);
    EXPECT_EQ(plant.Rows("W2"), w2Rows);
    ExpectSameLists(plant.Lists(), expected);

    const ResultsStripTexts strip = BuildResultsStripTexts(
        *plant.state, ShippedContext(), CollectPartAnchorResults(*plant.state, ShippedContext()), {}, nullptr);
    ASSERT_EQ(strip.Notes.size(), 2u);
    EXPECT_EQ(strip.Notes[0], Message(MessageText::AnchorInOpening, 1).arg(2));
    EXPECT_EQ(strip.Notes[1], Message(MessageText::LayoutNotSavedAnchorInOpening, 1));

    // Moved out of the window, 20 cm left of it, it is saved.
    plant.state->Results.FlatAnchorXY = {180, 105};
    plant.state->View.AnchorSlotXY[2] = {180, 105};
    EXPECT_TRUE(RecalculateAndSave(*plant.state, ShippedContext(), plant.prompts, frame));
    EXPECT_EQ(frame.saves, 1);
    EXPECT_NE(plant.FileBytes("W2"), w2File);
}

// After W3's failed design (the last pins checked of 6 mm), W1 opened for
// viewing shows its own stored result: no note of 6 mm pins in its 8 cm
// facing layer, and the result view stays.
TEST_F(FailedDesigns, AnOpenedPositionStartsFromItsOwnState)
{
    EXPECT_FALSE(plant.CalculateNew("W3", TooLargeForThePins));
    ASSERT_EQ(plant.state->Input.PinDiameter, 6.0f);
    plant.prompts.Clear();
    plant.Open("W1");
    EXPECT_TRUE(plant.inResultView);
    EXPECT_FALSE(Told(plant.prompts, ShippedContext().Messages.PinDiameter6Message));
    EXPECT_EQ(plant.prompts.MessageCount(), 0);
    EXPECT_EQ(plant.state->Input.PinDiameter, 4.0f);
    EXPECT_EQ(plant.state->Results.DesignErrorCount, 0);
    EXPECT_TRUE(DesignFinished(*plant.state));
}
