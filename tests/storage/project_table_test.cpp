/*
 * Checks the project table as a store of position rows, then the functions that carry a design
 * state into it and back. The first tests work on Project, which keeps one table object over a
 * fresh file. The later ones work on Session: Calculate puts a name into the state and lets
 * ReplacePositionRows write the rows, Table reopens the file to look at them, and OpenProjectTable
 * brings the last position back into a state. Replaced rows go to the end of the table, so the
 * order of the saves decides which position is opened.
 */
#include "base/message_texts.h"
#include "base/recording_prompts.h"
#include "model/design_state.h"
#include "model/message_catalogue.h"
#include "storage/project_file.h"
#include "storage/project_table.h"
#include "texts/language_switch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The path and the fractions 0.035 and 0.04 are there to be compared: a row read back equals a
// newly made one only if texts and real numbers come back from the file unchanged.
ProjectRow Row(const QString& position, const QString& article, int count = 1)
{
    ProjectRow r;
    r.Position = position;
    r.Quantity = 2;
    r.Article = article;
    r.Count = count;
    r.Designation = QStringLiteral("Flachanker");
    r.PositionFile = QStringLiteral("/old/place/") + position + QStringLiteral(".pos");
    r.LambdaInsulation = 0.035;
    r.Rse = 0.04;
    return r;
}

// Gives texts such as "A:a1" in table order, so one comparison checks content and sequence. The
// rows stay in a local variable because the loop refers into them. The table must be readable, as
// the result is dereferenced unchecked.
QStringList Articles(const ProjectTable& t)
{
    QStringList list;
    const auto rows = t.Rows();
    for (const ProjectRow& r : *rows)
        list << r.Position + QLatin1Char(':') + r.Article;
    return list;
}

// The members build on one another in this order. They are destroyed in reverse, so the table
// object is gone before the folder is removed.
struct Project {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Hall 3.prj"));
    ProjectTable table = *ProjectTable::Create(path);
};

TEST(ProjectTable, RowsKeepTheirOrderAndAPositionIsReplacedAsAWhole)
{
    Project p;
    ASSERT_TRUE(p.table.ReplacePosition(QStringLiteral("A"), {Row("A", "a1"), Row("A", "a2")}));
    ASSERT_TRUE(p.table.ReplacePosition(QStringLiteral("B"), {Row("B", "b1")}));
    EXPECT_EQ(Articles(p.table), (QStringList{"A:a1", "A:a2", "B:b1"}));
    EXPECT_EQ(*p.table.Rows(), (std::vector<ProjectRow>{Row("A", "a1"), Row("A", "a2"), Row("B", "b1")}));

    // Recalculating A moves its rows to the end.
    ASSERT_TRUE(p.table.ReplacePosition(QStringLiteral("A"), {Row("A", "a3")}));
    EXPECT_EQ(Articles(p.table), (QStringList{"B:b1", "A:a3"}));
    EXPECT_EQ(*p.table.PositionNames(), (QStringList{"B", "A"}));
    EXPECT_EQ(*p.table.CountPositionRows(QStringLiteral("A")), 1);

    ASSERT_TRUE(p.table.SetPositionQuantity(QStringLiteral("B"), 7));
    EXPECT_EQ(p.table.PositionRows(QStringLiteral("B"))->at(0).Quantity, 7);
    ASSERT_TRUE(p.table.DeletePosition(QStringLiteral("B")));
    EXPECT_EQ(Articles(p.table), (QStringList{"A:a3"}));

    // Made like any other new file, not private to its maker.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The umask can only be read by setting it, hence the two calls above. With a mask of 022
    // others may read the file, since 022 & 004 is 0, but the group may not write it, since 022 &
    // 020 is not 0.
    EXPECT_EQ(QFileInfo(p.path).permission(QFile::ReadOther), (mask & S_IROTH) == 0);
    EXPECT_EQ(QFileInfo(p.path).permission(QFile::WriteGroup), (mask & S_IWGRP) == 0);

    // A new table replaces the old file.
    const auto again = ProjectTable::Create(p.path);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->Rows()->empty());
    // Hidden files are listed too, so a temporary file or journal left behind would show up.
    EXPECT_EQ(QDir(p.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Hall 3.prj"});
}

TEST(ProjectTable, NamesAreValuesNeverPatterns)
{
    // Quotes, "%" and "_" are stored and matched as they are; names that
    // differ only in case are different positions.
    Project p;
    // As LIKE patterns "50%" would match "50x" and "a_b" would match "axb". The last name would
    // end a quoted SQL text if it were pasted into a statement.
    const QStringList names{"O'Brien \"7\"", "50%", "50x", "a_b",
                            "axb",           "Pos", "pos", "x'; DROP TABLE ProjectTable; --"};
    for (const QString& n : names)
        ASSERT_TRUE(p.table.ReplacePosition(n, {Row(n, n + QStringLiteral("-art"))}));
    EXPECT_EQ(*p.table.PositionNames(), names);
    // An empty list removes the position. One name of each pair goes, and its near twin must stay:
    // "50x", "axb" and "pos".
    ASSERT_TRUE(p.table.ReplacePosition(QStringLiteral("50%"), {}));
    ASSERT_TRUE(p.table.ReplacePosition(QStringLiteral("a_b"), {}));
    ASSERT_TRUE(p.table.ReplacePosition(QStringLiteral("Pos"), {}));
    EXPECT_EQ(*p.table.PositionNames(),
              (QStringList{"O'Brien \"7\"", "50x", "axb", "pos", "x'; DROP TABLE ProjectTable; --"}));
    EXPECT_EQ(*p.table.CountPositionRows(QStringLiteral("O'Brien \"7\"")), 1);
    EXPECT_EQ(*p.table.DistinctArticles(), (QStringList{"O'Brien \"7\"-art", "50x-art", "axb-art", "pos-art",
                                                        "x'; DROP TABLE ProjectTable; --"
                                                        "-art"}));
}

TEST(ProjectTable, FilesThatAreNotProjectTables)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none.prj"));
    EXPECT_FALSE(ProjectTable::Open(missing));
    // SQLite can create a missing file on opening, which here would leave an empty database
    // behind.
    EXPECT_FALSE(QFile::exists(missing));

    const QString text = dir.filePath(QStringLiteral("text.prj"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The text names two columns of the table, yet the file is no SQLite database.
    f.write("EBTposition;Posanzahl\nW1;2\n");
    f.close();
    const auto notDb = ProjectTable::Open(text);
    ASSERT_FALSE(notDb);
    EXPECT_EQ(notDb.error().File, text);

    // A table deleted between two operations is not made again empty.
    Project p;
    // The table object was made while the file existed, so the save itself has to notice that the
    // file is gone.
    QFile::remove(p.path);
    EXPECT_FALSE(p.table.ReplacePosition(QStringLiteral("A"), {Row("A", "a1")}));
    EXPECT_FALSE(QFile::exists(p.path));
}

// What the table reports comes in the session's language: a German session
// reads no English line about its project file.
TEST(ProjectTable, ItsErrorsAreInTheSessionsLanguage)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none.prj"));
    // An empty file is an empty SQLite database, without the table.
    const QString empty = dir.filePath(QStringLiteral("empty.prj"));
    QFile f(empty);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The language is shared by the whole test program, so it is put back at the end. The loop
    // uses EXPECT and not ASSERT, which would return before that.
    const int before = MessageLanguage();
    const struct {
        int Language;
        const char* Missing;
        const char* NotATable;
        const char* AtLine;
    } cases[] = {
        {1, "Die Projektdatei existiert nicht.", "Die Datei ist keine Projekttabelle.", "a.prj, Zeile 3: x"},
        {2, "The project file does not exist.", "The file is not a project table.", "a.prj, line 3: x"},
    };
    for (const auto& c : cases) {
        SetMessageLanguage(c.Language);
        EXPECT_EQ(ProjectTable::Open(missing).error().Message, QString::fromUtf8(c.Missing));
        EXPECT_EQ(ProjectTable::Open(empty).error().Message, QString::fromUtf8(c.NotATable));
        EXPECT_EQ((ReadError{QStringLiteral("a.prj"), 3, QStringLiteral("x")}).ToString(), QString::fromUtf8(c.AtLine));
    }
    SetMessageLanguage(before);
}

// ---- The project as the design sees it ---------------------------------------

struct Session {
    QTemporaryDir dir;
    DesignState state;
    RecordingPrompts prompts;
    MessageCatalogue messages;

    // The paths have to be set before CreateProjectTable, which gets them through the state. The
    // Dlx system with a text in DlxTexts[0] makes a calculated position yield one row with the
    // article DLX.
    Session()
    {
        SwitchCatalogueLanguage(messages, 2);
        state.View.ProjectDirectory = dir.path();
        state.View.ProjectFilePath = dir.filePath(QStringLiteral("Hall 3.prj"));
        state.View.RevisionSuffix = QStringLiteral("pos");
        state.View.LanguageFlag = 2;
        state.Input.AnchorSystem = AnchorSystemCode::Dlx;
        state.Results.DlxTexts[0] = QStringLiteral("DLX");
        state.Input.PositionQuantity = 3;
        state.Input.ProjectHeader[1] = QStringLiteral("Hall 3");
        EXPECT_TRUE(CreateProjectTable(state, messages, prompts));
    }
    // The rest of the state carries over from call to call, so a test changes a field and then
    // calls this again to save the position with it.
    PositionRowsResult Calculate(const QString& name)
    {
        state.Input.PositionName[0] = name;
        return ReplacePositionRows(state, messages, prompts);
    }
    // Reads through a new table object, so the checks see what is in the file.
    ProjectTable Table() const { return *ProjectTable::Open(state.View.ProjectFilePath); }
};

TEST(ProjectFile, CalculatedPositionsAndTheLastOneOpened)
{
    Session s;
    EXPECT_EQ(s.Calculate(QStringLiteral("  W 1 ")), PositionRowsResult::RowsReplaced);
    // The blanks at both ends of the name are dropped and the one inside stays. Folder, name and
    // suffix make the path.
    EXPECT_EQ(s.state.View.PositionFilePath, s.dir.filePath(QStringLiteral("W 1.pos")));
    EXPECT_EQ(s.Calculate(QStringLiteral("W 2")), PositionRowsResult::RowsReplaced);
    const std::vector<ProjectRow> rows = *s.Table().Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Position, QStringLiteral("W 1"));
    EXPECT_EQ(rows[0].PositionFile, s.dir.filePath(QStringLiteral("W 1.pos")));
    EXPECT_EQ(rows[1].Article, QStringLiteral("DLX"));
    // Twice the PositionQuantity of 3 that Session sets.
    EXPECT_EQ(rows[1].Count, 6);

    // A failed design keeps the rows of the last good one, and the position
    // file may still be saved.
    s.state.Results.DlxDesignFailed = 1;
    EXPECT_EQ(s.Calculate(QStringLiteral("W 1")), PositionRowsResult::DesignFailed);
    EXPECT_TRUE(PositionFileUsable(PositionRowsResult::DesignFailed));
    EXPECT_EQ(s.Table().Rows()->size(), 2u);
    s.state.Results.DlxDesignFailed = 0;
    s.state.Input.PositionQuantity = 5;
    // Saving W 1 again moves it behind W 2, which makes it the last position and so the one opened
    // below, with its new quantity of 5.
    EXPECT_EQ(s.Calculate(QStringLiteral("W 1")), PositionRowsResult::RowsReplaced);
    EXPECT_EQ(s.prompts.MessageCount(), 0);

    // Only the view is passed on, and without the position path, so name, quantity, header and
    // path can come only from opening the table.
    DesignState opened;
    opened.View = s.state.View;
    opened.View.PositionFilePath.clear();
    EXPECT_EQ(OpenProjectTable(opened, s.messages, s.prompts), ProjectOpenResult::Opened);
    EXPECT_EQ(opened.Input.PositionName[0], QStringLiteral("W 1"));
    EXPECT_EQ(opened.Input.PositionQuantity, 5);
    EXPECT_EQ(opened.Input.ProjectHeader[1], QStringLiteral("Hall 3"));
    EXPECT_EQ(opened.View.PositionFilePath, s.dir.filePath(QStringLiteral("W 1.pos")));
}

// A table whose texts hold line breaks (written by another program) opens
// with the texts on one line, so the next save of the position succeeds.
TEST(ProjectFile, TextsWithLineBreaksOpenOnOneLine)
{
    Session s;
    // The pair "\r\n" has to become one space and not two, as the expected "Hall 3" shows.
    s.state.Input.ProjectHeader[1] = QStringLiteral("Hall\r\n3");
    s.state.Input.ProjectHeader[2] = QStringLiteral("first\nsecond");
    ASSERT_EQ(s.Calculate(QStringLiteral("W 1")), PositionRowsResult::RowsReplaced);
    DesignState opened;
    opened.View = s.state.View;
    opened.View.PositionFilePath.clear();
    ASSERT_EQ(OpenProjectTable(opened, s.messages, s.prompts), ProjectOpenResult::Opened);
    EXPECT_EQ(opened.Input.ProjectHeader[1], QStringLiteral("Hall 3"));
    EXPECT_EQ(opened.Input.ProjectHeader[2], QStringLiteral("first second"));
}

TEST(ProjectFile, RefusedNamesAndPaths)
{
    Session s;
    ASSERT_EQ(s.Calculate(QStringLiteral("W 1")), PositionRowsResult::RowsReplaced);
    const QString saved = s.state.View.PositionFilePath;
    struct Case {
        QString name;
        PositionRowsResult result;
        QString message;
    };
    // One rule for a name, as the position dialog has it: the characters
    // file names forbid, and at most 25 characters.
    const Case cases[] = {
        {QStringLiteral("../W 1"), PositionRowsResult::InvalidName, s.messages.PositionNameInvalidMessage},
        {QStringLiteral(".."), PositionRowsResult::InvalidName, s.messages.PositionNameInvalidMessage},
        {QStringLiteral("a\\b"), PositionRowsResult::InvalidName, s.messages.PositionNameInvalidMessage},
        {QStringLiteral("a\tb"), PositionRowsResult::InvalidName, s.messages.PositionNameInvalidMessage},
        {QStringLiteral("   "), PositionRowsResult::InvalidName, s.messages.PositionNameInvalidMessage},
        {QStringLiteral("W<1>:*?|\""), PositionRowsResult::InvalidName, s.messages.PositionNameInvalidMessage},
        {QString(26, QLatin1Char('w')), PositionRowsResult::InvalidName, s.messages.PositionNameInvalidMessage},
        {QString(300, QLatin1Char('w')), PositionRowsResult::InvalidName, s.messages.PositionNameInvalidMessage},
    };
    for (const Case& c : cases) {
        s.prompts.Clear();
        EXPECT_EQ(s.Calculate(c.name), c.result) << c.name.toStdString();
        EXPECT_FALSE(PositionFileUsable(c.result));
        EXPECT_EQ(s.state.View.PositionFilePath, saved);
        ASSERT_EQ(s.prompts.MessageCount(), 1);
        EXPECT_EQ(s.prompts.Entries()[0].text, c.message);
        EXPECT_EQ(s.prompts.Entries()[0].icon, PromptIcon::Error);
    }
    EXPECT_EQ(*s.Table().PositionNames(), QStringList{"W 1"});

    // A usable name whose path in a deep project folder is too long.
    const QString deep = s.dir.filePath(QString(240, QLatin1Char('d')));
    // Common file systems accept a folder name of 240 characters. Together with "/W 12345.pos" it
    // makes 252 even before the temporary folder is counted, while the position name alone, with 7
    // characters, would pass.
    ASSERT_TRUE(QDir().mkpath(deep));
    s.state.View.ProjectDirectory = deep;
    s.prompts.Clear();
    EXPECT_EQ(s.Calculate(QStringLiteral("W 12345")), PositionRowsResult::PathTooLong);
    EXPECT_EQ(s.state.View.PositionFilePath, saved);
    ASSERT_EQ(s.prompts.MessageCount(), 1);
    EXPECT_EQ(s.prompts.Entries()[0].text, s.messages.ProjectPathTooLongMessage);
    s.state.View.ProjectDirectory = s.dir.path();

    // A name a foreign table holds that the dialog would refuse is not
    // opened: one that leaves the folder, forbidden characters, too long.
    for (const QString& foreign :
         {QStringLiteral("../../etc/passwd"), QStringLiteral("W<1>:*?|\""), QString(300, QLatin1Char('w'))}) {
        // Written straight to the table, past the name check of ReplacePositionRows. Each foreign
        // name goes to the end and is therefore the one that opening picks.
        ASSERT_TRUE(s.Table().ReplacePosition(foreign, {Row(foreign, "x")}));
        // Set again in each round, so that an empty path afterwards shows that the opening cleared
        // it.
        s.state.View.PositionFilePath = saved;
        s.prompts.Clear();
        EXPECT_EQ(OpenProjectTable(s.state, s.messages, s.prompts), ProjectOpenResult::InvalidName)
            << foreign.toStdString();
        EXPECT_TRUE(s.state.View.PositionFilePath.isEmpty());
        EXPECT_EQ(s.prompts.MessageCount(), 1);
    }
}

TEST(ProjectFile, EmptyProject)
{
    Session s;
    // A mark: with no position to take over, the name in the state has to stay.
    s.state.Input.PositionName[0] = QStringLiteral("kept");
    EXPECT_EQ(OpenProjectTable(s.state, s.messages, s.prompts), ProjectOpenResult::NoPositions);
    EXPECT_EQ(s.state.Input.PositionName[0], QStringLiteral("kept"));
    ASSERT_EQ(s.prompts.MessageCount(), 1);
    EXPECT_EQ(s.prompts.Entries()[0].text, s.messages.NoPositionsYetMessage);
    EXPECT_EQ(s.prompts.Entries()[0].caption, s.messages.WarningCaption);

    // A missing project file is reported, not made.
    s.state.View.ProjectFilePath = s.dir.filePath(QStringLiteral("gone.prj"));
    EXPECT_EQ(OpenProjectTable(s.state, s.messages, s.prompts), ProjectOpenResult::Failed);
    EXPECT_FALSE(QFile::exists(s.state.View.ProjectFilePath));
}

TEST(ProjectFile, ACopiedProjectOpensFromItsNewFolder)
{
    Session s;
    ASSERT_EQ(s.Calculate(QStringLiteral("W 1")), PositionRowsResult::RowsReplaced);
    ASSERT_EQ(s.Calculate(QStringLiteral("W 2")), PositionRowsResult::RowsReplaced);

    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(QStringLiteral("Hall 3.prj"));
    ASSERT_TRUE(QFile::copy(s.state.View.ProjectFilePath, copy));
    // A fresh state knows only the new folder, the copied file and the suffix, so nothing leads
    // back to the old folder except the paths in the rows.
    DesignState moved;
    moved.View.ProjectDirectory = elsewhere.path();
    moved.View.ProjectFilePath = copy;
    moved.View.RevisionSuffix = QStringLiteral("pos");

    // Opened as it is: the position file is looked for in the new folder,
    // and the rows keep the paths they were written with.
    EXPECT_EQ(OpenProjectTable(moved, s.messages, s.prompts), ProjectOpenResult::Opened);
    EXPECT_EQ(moved.View.PositionFilePath, elsewhere.filePath(QStringLiteral("W 2.pos")));
    const std::vector<ProjectRow> rows = *ProjectTable::Open(copy)->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].PositionFile, s.dir.filePath(QStringLiteral("W 1.pos")));
    EXPECT_EQ(s.prompts.MessageCount(), 0);

    // A new save in the new folder writes its rows with the new path.
    moved.Input = s.state.Input;
    moved.Results = s.state.Results;
    moved.Input.PositionName[0] = QStringLiteral("W 1");
    ASSERT_EQ(ReplacePositionRows(moved, s.messages, s.prompts), PositionRowsResult::RowsReplaced);
    // The last row is the one just written, as a replaced position goes to the end.
    EXPECT_EQ(ProjectTable::Open(copy)->Rows()->back().PositionFile, elsewhere.filePath(QStringLiteral("W 1.pos")));
}

}  // namespace
