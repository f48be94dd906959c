/*
 * Runs the output of a whole project against real files in a temporary directory. Table rows
 * become positions through PositionsOfRows; OutputAllPositions then walks them, reads each
 * position's file, fills one report and hands it to a BatchSteps object, which can cancel or fail.
 * Positions that cannot be output are gathered in the outcome with a reason, and
 * SkippedPositionsText turns them into the note for the user. The recording steps keep what they
 * were handed, so the tests can tell a position's own data from that of the current one.
 */
#include "base/message_texts.h"
#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "document/all_positions_output.h"
#include "report/engine/page_model.h"
#include "report/output/position_report_output.h"
#include "storage/position_file.h"
#include "storage/project_file.h"
#include "storage/project_table.h"
#include "support/shipped_data.h"
#include "support/shown_numbers.h"
#include "texts/maker_contact.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Count 1 makes the row pass as calculated; a test that needs a position without design sets Count
// to 0 itself.
ProjectRow Row(const char* name, const char* article)
{
    ProjectRow row;
    row.Position = QString::fromLatin1(name);
    row.Quantity = 2;
    row.Article = QString::fromLatin1(article);
    row.Count = 1;
    return row;
}

// Looks at printed pages only and compares the whole memo text, so a value inside a longer memo
// does not count.
bool HasMemo(const ReportDocument& report, const QString& text)
{
    for (const ReportPage* page : report.PrintedPages()) {
        for (const ReportObject& o : page->Objects) {
            if (o.Kind == ReportObjectKind::Memo && o.Text == text)
                return true;
        }
    }
    return false;
}

// What the output was handed for each position.
struct Handed {
    QString Name;
    QString Title;
    // True if the printed pages show the facing thickness saved for this position, which differs
    // from the 8 cm of the current one.
    bool FacingFromItsFile = false;
    int PrintedPages = 0;
};

// Takes the place of the real output. Progress answers whether to go on, and an error returned
// from Output ends the walk.
class RecordingSteps : public BatchSteps {
public:
    std::vector<Handed> Outputs;
    QStringList Progressed;
    // Indices start at 0, so -1 matches none and the walk runs to its end.
    int CancelAt = -1;
    QString FailFor;

    bool Progress(int index, int count, const QString& name) override
    {
        // Recorded before the answer is given, so the step that cancels is in the list too.
        Progressed << QStringLiteral("%1/%2 %3").arg(index).arg(count).arg(name);
        return index != CancelAt;
    }
    Expected<void> Output(const ReportDocument& report, const BatchPosition& position) override
    {
        // Tested before anything is recorded, so a position whose output fails leaves no entry in
        // Outputs.
        if (position.Name == FailFor)
            return Fail(position.Name + QStringLiteral(".pdf"), 0, QStringLiteral("disk full"));
        // W1 was saved with a facing layer of 10 cm, W3 with 12 cm; the
        // current position has 8 cm.
        const QString facing = AsShown(position.Name == QStringLiteral("W1") ? "10.00 cm" : "12.00 cm");
        // The same report object serves every position of a run, so the facts are copied out now.
        // Names other than W1 are looked up with 12.00 cm; a test that outputs a position with
        // another facing layer must extend the choice above, or the flag turns false.
        Outputs.push_back({position.Name, report.Title, HasMemo(report, facing), int(report.PrintedPages().size())});
        return {};
    }
};

// A project of three positions in a row of the table: W1 and W3 stored,
// designed, with their own facing layers; the file of W2 missing. The
// current position is another one, "W9", with a facing layer of 8 cm.
struct ThreePositionProject {
    // As the first member it is destroyed last, and its destructor removes the directory with the
    // project table and position files in it.
    QTemporaryDir dir;
    std::unique_ptr<DesignState> current = StartedState();
    MakerContact maker = *MakerContact::Parse("Company\tNORVICK GmbH\n", QStringLiteral("maker"));
    RecordingPrompts prompts;

    ThreePositionProject()
    {
        // File asks for its path with this state, so directory and suffix must be set before the
        // Save calls below. The suffix shows up in the file name, as in W2.120.
        current->View.ProjectDirectory = dir.path();
        current->View.RevisionSuffix = QStringLiteral("120");
        current->View.LanguageFlag = 1;
        current->Input.PositionName[0] = QStringLiteral("W9");
        current->Input.VsThickness = 8;
        Expected<ProjectTable> table = ProjectTable::Create(QDir(dir.path()).filePath(QStringLiteral("Haus.prj")));
        EXPECT_TRUE(table.has_value());
        // The two rows of W1 are adjacent and form one position. W2 gets a row but no Save call,
        // which is what makes its file missing.
        EXPECT_TRUE(table->ReplacePosition(QStringLiteral("W1"), {Row("W1", "BQ 1"), Row("W1", "WY 2")}));
        EXPECT_TRUE(table->ReplacePosition(QStringLiteral("W2"), {Row("W2", "BQ 1")}));
        EXPECT_TRUE(table->ReplacePosition(QStringLiteral("W3"), {Row("W3", "BQ 1")}));
        Save("W1", 10);
        Save("W3", 12);
        // The rows are read back from the table, so the tests walk what was really stored, in the
        // order W1, W2, W3.
        rows = *table->Rows();
    }

    // Designs and saves a position in a state of its own, so the current position keeps its 8 cm.
    // The path and the save flag are set after the design and before the save. Messages go to
    // separate prompts and do not count in those of the project.
    void Save(const char* name, float facing, float insulation = 8)
    {
        auto state = StartedState();
        state->View.ProjectDirectory = dir.path();
        state->Input.PositionName[0] = QString::fromLatin1(name);
        state->Input.VsThickness = facing;
        state->Input.InsulationThickness = insulation;
        RecordingPrompts quiet;
        CalculatePosition(*state, ShippedContext(), quiet);
        state->View.PositionFilePath = File(name);
        state->View.SaveToPositionFile = 1;
        EXPECT_TRUE(SavePositionFile(*state, ShippedContext()).has_value());
    }

    QString File(const char* name) const { return PositionFileFor(*current, QString::fromLatin1(name)); }

    // Each run gets a new report and a fixed date, so a project can be run more than once with
    // different steps.
    BatchOutcome Run(RecordingSteps& steps)
    {
        ReportDocument report(DesignReportPages());
        return OutputAllPositions(PositionsOfRows(rows), *current, ShippedContext(), maker, QDate(2024, 5, 2), prompts,
                                  report, steps);
    }

    std::vector<ProjectRow> rows;
};

}  // namespace

TEST(AllPositionsOutput, ThePositionsAreTheRunsOfAdjacentRows)
{
    ProjectRow uncalculated = Row("B", "");
    uncalculated.Count = 0;
    uncalculated.Designation = QStringLiteral("nicht berechnet");
    // Five rows make four positions: the first two rows join, the lower-case name starts a new
    // run, and B separates the last A from the first run.
    const std::vector<ProjectRow> rows{Row("A", "1"), Row("A", "2"), Row("a", "1"), uncalculated, Row("A", "3")};
    const std::vector<BatchPosition> positions = PositionsOfRows(rows);
    ASSERT_EQ(positions.size(), 4u);
    EXPECT_EQ(positions[0], (BatchPosition{QStringLiteral("A"), 2, true}));
    EXPECT_EQ(positions[1].Name, QStringLiteral("a"));  // names compared exactly
    EXPECT_EQ(positions[2].Name, QStringLiteral("B"));
    EXPECT_FALSE(positions[2].Calculated);              // kept without design: skipped as not finished
    EXPECT_EQ(positions[3].Name, QStringLiteral("A"));  // a second run is output again
    EXPECT_TRUE(PositionsOfRows({}).empty());
}

TEST(AllPositionsOutput, EachPositionComesFromItsOwnFileAndAMissingOneIsSkippedAndNamed)
{
    ThreePositionProject project;
    // The form is set on the current state, not in the position files: what is printed comes from
    // the file, how much of it from the session.
    project.current->View.ReportForm = 1;
    RecordingSteps steps;
    const BatchOutcome outcome = project.Run(steps);

    ASSERT_EQ(steps.Outputs.size(), 2u);
    EXPECT_EQ(steps.Outputs[0].Name, QStringLiteral("W1"));
    EXPECT_EQ(steps.Outputs[0].Title, QStringLiteral("W1"));
    EXPECT_TRUE(steps.Outputs[0].FacingFromItsFile);
    EXPECT_EQ(steps.Outputs[0].PrintedPages, 1);  // the short form
    EXPECT_EQ(steps.Outputs[1].Name, QStringLiteral("W3"));
    EXPECT_EQ(steps.Outputs[1].Title, QStringLiteral("W3"));
    EXPECT_TRUE(steps.Outputs[1].FacingFromItsFile);
    EXPECT_EQ(outcome.Output, 2);
    EXPECT_FALSE(outcome.Cancelled);
    EXPECT_FALSE(outcome.Failure.has_value());
    ASSERT_EQ(outcome.Skipped.size(), 1u);
    EXPECT_EQ(outcome.Skipped[0].Name, QStringLiteral("W2"));
    EXPECT_TRUE(outcome.Skipped[0].Reason.contains(QStringLiteral("W2.120")));
    // Progress is called for the skipped W2 as well, and once more at the end with index equal to
    // count and no name.
    EXPECT_EQ(steps.Progressed, (QStringList{"0/3 W1", "1/3 W2", "2/3 W3", "3/3 "}));

    const QString note = SkippedPositionsText(outcome.Skipped, 1);
    EXPECT_TRUE(note.startsWith(QStringLiteral("Diese Positionen wurden nicht ausgegeben:\nW2: Datei ")));
    EXPECT_TRUE(SkippedPositionsText({}, 1).isEmpty());
}

TEST(AllPositionsOutput, TheLongFormBringsTheVerificationPages)
{
    ThreePositionProject project;
    project.current->View.ReportForm = 3;
    RecordingSteps steps;
    (void)project.Run(steps);
    ASSERT_EQ(steps.Outputs.size(), 2u);
    EXPECT_GT(steps.Outputs[0].PrintedPages, 1);
    EXPECT_GT(steps.Outputs[1].PrintedPages, 1);
}

TEST(AllPositionsOutput, ADamagedFileIsSkippedWithTheReadersError)
{
    ThreePositionProject project;
    // Replaces the file the fixture saved for W3. W2 is still missing, so two positions are
    // skipped and W3 is the second.
    QFile damaged(project.File("W3"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("[PS_Anker]\r\nnothing of a position\r\n");
    // Closing writes the buffered bytes to disk before the run reads the file.
    damaged.close();
    RecordingSteps steps;
    const BatchOutcome outcome = project.Run(steps);
    ASSERT_EQ(steps.Outputs.size(), 1u);
    EXPECT_EQ(steps.Outputs[0].Name, QStringLiteral("W1"));
    ASSERT_EQ(outcome.Skipped.size(), 2u);
    EXPECT_EQ(outcome.Skipped[1].Name, QStringLiteral("W3"));
    EXPECT_TRUE(outcome.Skipped[1].Reason.contains(QStringLiteral("W3.120")))
        << outcome.Skipped[1].Reason.toStdString();
}

TEST(AllPositionsOutput, ACancelOrAFailedOutputStopsTheWalk)
{
    ThreePositionProject project;
    RecordingSteps cancelled;
    // W1 has index 0 and is output; the refusal comes at index 1, before the file of W2 is looked
    // for, so W2 is not listed as skipped.
    cancelled.CancelAt = 1;
    const BatchOutcome stopped = project.Run(cancelled);
    EXPECT_TRUE(stopped.Cancelled);
    EXPECT_EQ(stopped.Output, 1);
    EXPECT_TRUE(stopped.Skipped.empty());  // W2 was never reached

    RecordingSteps failing;
    failing.FailFor = QStringLiteral("W1");
    const BatchOutcome failed = project.Run(failing);
    ASSERT_TRUE(failed.Failure.has_value());
    EXPECT_EQ(failed.Failure->Message, QStringLiteral("disk full"));
    EXPECT_EQ(failed.Output, 0);
    EXPECT_TRUE(failing.Outputs.empty());
    // Only "0/3 W1" was reported: after a failed output even the closing call of Progress is left
    // out.
    EXPECT_EQ(failing.Progressed.size(), 1);
}

TEST(AllPositionsOutput, ANameThatCannotNameAFileIsSkipped)
{
    ThreePositionProject project;
    RecordingSteps steps;
    ReportDocument report(DesignReportPages());
    // Called directly with a hand-made position, since the name would lead out of the project
    // directory. The file of W1 does exist in the project, yet nothing may be output under this
    // name.
    const BatchOutcome outcome =
        OutputAllPositions({BatchPosition{QStringLiteral("../W1"), 1, true}}, *project.current, ShippedContext(),
                           project.maker, QDate(2024, 5, 2), project.prompts, report, steps);
    EXPECT_TRUE(steps.Outputs.empty());
    ASSERT_EQ(outcome.Skipped.size(), 1u);
    EXPECT_EQ(outcome.Skipped[0].Name, QStringLiteral("../W1"));
}

// A damaged file of W2 is named in the session's language, with what the
// reader found wrong, beside the other lines of the list.
TEST(AllPositionsOutput, ADamagedFileIsNamedInTheSessionsLanguage)
{
    // The message language outlives this test, so the old value is kept and put back after the
    // loop.
    const int before = MessageLanguage();
    for (const int language : {1, 2}) {
        SetMessageLanguage(language);
        ThreePositionProject project;
        // The language is set in three places, the message texts, the current state and the
        // argument of SkippedPositionsText. All get the same number, 1 for German and 2 for
        // English, so the note does not mix languages.
        project.current->View.LanguageFlag = language;
        QFile damaged(project.File("W2"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        // The file exists but holds no readable key, so the reader reports the missing version key
        // instead of a missing file.
        damaged.write(QByteArray(200, '\xff'));
        damaged.close();
        RecordingSteps steps;
        const BatchOutcome outcome = project.Run(steps);
        ASSERT_EQ(outcome.Skipped.size(), 1u);
        const QString note = SkippedPositionsText(outcome.Skipped, language);
        if (language == 1) {
            EXPECT_TRUE(
                note.startsWith(QStringLiteral("Diese Positionen wurden nicht ausgegeben:\nW2: die Positionsdatei ")))
                << qPrintable(note);
            EXPECT_TRUE(note.contains(QStringLiteral("W2.120 ist beschädigt und wurde nicht gelesen (")))
                << qPrintable(note);
            EXPECT_TRUE(note.endsWith(QStringLiteral(": Die Positionsdatei ist beschädigt: der Versionsschlüssel "
                                                     "[PS_Tragschichtwerte] Prog_Ver_Num fehlt.)")))
                << qPrintable(note);
        } else {
            EXPECT_TRUE(note.startsWith(QStringLiteral("These positions were not output:\nW2: the position file ")))
                << qPrintable(note);
            EXPECT_TRUE(note.endsWith(QStringLiteral(
                ": The position file is damaged: the version key [PS_Tragschichtwerte] Prog_Ver_Num is missing.)")))
                << qPrintable(note);
        }
    }
    SetMessageLanguage(before);
}

TEST(AllPositionsOutput, APositionKeptWithoutDesignIsSkippedAsNotFinished)
{
    // W2 kept without design (its file there, at 10 cm of facing layer):
    // it has no design a save holds, so it is not designed for the output
    // and is named with the reason in the session's language.
    for (const int language : {1, 2}) {
        ThreePositionProject project;
        project.current->View.LanguageFlag = language;
        // With its file present, W2 can only be skipped because of the false flag passed below.
        // The flag is given by hand, as the table row of W2 has Count 1 and would pass as
        // calculated.
        project.Save("W2", 10);
        RecordingSteps steps;
        ReportDocument report(DesignReportPages());
        const BatchOutcome outcome = OutputAllPositions(
            {BatchPosition{QStringLiteral("W1"), 1, true}, BatchPosition{QStringLiteral("W2"), 1, false}},
            *project.current, ShippedContext(), project.maker, QDate(2024, 5, 2), project.prompts, report, steps);
        ASSERT_EQ(steps.Outputs.size(), 1u);
        EXPECT_EQ(steps.Outputs[0].Name, QStringLiteral("W1"));
        ASSERT_EQ(outcome.Skipped.size(), 1u);
        EXPECT_EQ(outcome.Skipped[0].Name, QStringLiteral("W2"));
        EXPECT_EQ(outcome.Skipped[0].Reason,
                  language == 1 ? QStringLiteral("Bemessung nicht abgeschlossen (Position ohne Bemessung gespeichert)")
                                : QStringLiteral("design not finished (position kept without a design)"));
        // The reason goes into the outcome only; the walk shows no message for a skipped position.
        EXPECT_EQ(project.prompts.MessageCount(), 0);
    }
}
