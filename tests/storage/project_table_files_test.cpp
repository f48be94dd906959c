// Project files as outside input: files a crash left, read-only files,
// files made by other programs, hostile files.

#include "base/recording_prompts.h"
#include "document/project_commands.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/message_catalogue.h"
#include "storage/position_file.h"
#include "storage/position_file_reader.h"
#include "storage/project_file.h"
#include "storage/project_table.h"
#include "texts/language_switch.h"

#include "sqlite_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Only the position and the article number vary, so two rows made with the same arguments compare
// equal. Row("W1", 5) gives the article ART-5.
ProjectRow Row(const QString& position, int article)
{
    ProjectRow r;
    r.Position = position;
    r.Quantity = 2;
    r.Article = QStringLiteral("ART-%1").arg(article);
    r.Count = 1;
    r.Designation = QStringLiteral("Flachanker");
    r.InsulationThickness = 8;
    return r;
}

// A project of three positions of `rows` rows each.
struct Project {
    // Declared before path, whose initializer needs it. The folder and the project file in it are
    // removed when the Project goes out of scope.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Halle.prj"));

    // The positions are saved one after the other, so W3 ends up as the last one. The default of 3
    // gives nine rows, with the articles ART-0 to ART-2 under each position.
    explicit Project(int rows = 3)
    {
        EXPECT_TRUE(ProjectTable::Create(path).has_value());
        for (const char* name : {"W1", "W2", "W3"}) {
            std::vector<ProjectRow> list;
            for (int i = 0; i < rows; ++i)
                list.push_back(Row(QString::fromLatin1(name), i));
            EXPECT_TRUE(ProjectTable::Open(path)->ReplacePosition(QString::fromLatin1(name), list).has_value());
        }
    }
    QByteArray Bytes() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The CREATE statement as SQLite stores it, without a closing semicolon, so its last character
    // is the closing parenthesis. Cases below cut or replace pieces of this text to make a table
    // that differs in one point.
    std::string Sql() const
    {
        return QuerySql(path, "SELECT sql FROM sqlite_master WHERE name = 'ProjectTable'").value_or("");
    }
};

std::string Text(const QString& s)
{
    return s.toStdString();
}

// A child process changes every row and is killed in the middle: its
// change is partly in the file and the rollback journal is hot.
void KillDuringUpdate(const QString& path)
{
    // The child opens its own connection after the fork, because an SQLite connection must not be
    // carried from one process into another.
    const pid_t child = ::fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // A cache of one page spills the change into the file at once.
        sqlite3_exec(db, "PRAGMA cache_size = 1; BEGIN; UPDATE ProjectTable SET Posanzahl = 77, ArtikelBez = 'lost';",
                     nullptr, nullptr, nullptr);
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // SIGKILL cannot be caught, so the child neither rolls back nor closes the database. Had it
    // come as far as _exit(0), WIFSIGNALED would be false.
    ASSERT_TRUE(WIFSIGNALED(status));
    // A journal with content proves that the change had begun and was not finished; without it the
    // tests would have nothing to roll back.
    ASSERT_GT(QFileInfo(path + QStringLiteral("-journal")).size(), 0);
}

TEST(ProjectTableFiles, AnUpdateKilledHalfWayIsRolledBackAndTheProjectStaysUsable)
{
    // 900 rows in all need more than the one page the child may cache, so changed pages do reach
    // the file before the kill.
    Project p(300);
    const std::vector<ProjectRow> before = *ProjectTable::Open(p.path)->Rows();
    KillDuringUpdate(p.path);

    // SQLite plays a hot journal back when the database is next read, so no separate repair call
    // stands between the kill and the checks.
    const Expected<ProjectTable> table = ProjectTable::Open(p.path);
    ASSERT_TRUE(table.has_value()) << Text(table.error().ToString());
    EXPECT_FALSE(table->ReadOnly());
    EXPECT_EQ(*table->PositionNames(), (QStringList{"W1", "W2", "W3"}));
    EXPECT_EQ(*table->Rows(), before);
    EXPECT_FALSE(QFileInfo::exists(p.path + QStringLiteral("-journal")));
    ASSERT_TRUE(ProjectTable::Open(p.path)->ReplacePosition(QStringLiteral("W2"), {Row("W2", 9)}).has_value());
    EXPECT_EQ(ProjectTable::Open(p.path)->PositionRows(QStringLiteral("W2"))->size(), 1u);
}

TEST(ProjectTableFiles, AReadOnlyFileWithAnUnfinishedChangeSaysSo)
{
    Project p(300);
    KillDuringUpdate(p.path);
    ReadOnlyFile readOnly(p.path);
    if (!readOnly.Active())
        GTEST_SKIP() << "no file can be made read-only here";
    // Playing the journal back means writing to the file, which is not permitted here, and reading
    // without it would show half of the change. Open therefore has to fail, and its message has to
    // name both causes.
    const Expected<ProjectTable> table = ProjectTable::Open(p.path);
    ASSERT_FALSE(table.has_value());
    EXPECT_NE(table.error().Message.indexOf(QStringLiteral("read-only")), -1) << Text(table.error().Message);
    EXPECT_NE(table.error().Message.indexOf(QStringLiteral("crash")), -1) << Text(table.error().Message);
}

// A project whose last position has its file, opened as the program does.
struct OpenedProject {
    Project project;
    DesignContext context;
    RecordingPrompts prompts;
    DesignState state;
    PositionFileControls controls;

    OpenedProject()
    {
        // A separate state writes the position file, so the height of 345 can reach the member
        // state only by being read back on opening.
        DesignState saved;
        saved.View.ProjectDirectory = project.dir.path();
        // The file name has to be the one that opening derives for the last position, W3;
        // otherwise PositionFileFound would be false.
        saved.View.PositionFilePath = project.dir.filePath(QStringLiteral("W3.000"));
        saved.View.SaveToPositionFile = 1;
        saved.Input.HeightLeft = 345;
        EXPECT_TRUE(SavePositionFile(saved, context).has_value());
        state.View.LanguageFlag = 2;
    }
    ProjectOpening Open() { return OpenProject(state, context, controls, project.path, prompts); }
};

TEST(ProjectTableFiles, OpeningWritesNothing)
{
    OpenedProject o;
    const QByteArray bytes = o.project.Bytes();
    // The time is taken as well as the bytes, since a rewrite with the same content would show
    // only there.
    const QDateTime changed = QFileInfo(o.project.path).lastModified();
    // Another program reads the file meanwhile: it holds a shared lock.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(o.project.path).constData(), &reader, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    // BEGIN alone takes no lock in SQLite; the SELECT takes the shared lock, and the open
    // transaction keeps it until COMMIT. With a rollback journal no other connection can commit
    // while it is held, so an opening that had to write would not succeed.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT COUNT(*) FROM ProjectTable;", nullptr, nullptr, nullptr), SQLITE_OK);

    const ProjectOpening opened = o.Open();
    EXPECT_EQ(opened.Result, ProjectOpenResult::Opened);
    EXPECT_TRUE(opened.PositionFileFound);
    EXPECT_FALSE(opened.ReadOnly);
    // W3 comes from the last rows of the table and the 345 below from its position file, so both
    // were read.
    EXPECT_EQ(o.state.Input.PositionName[0], QStringLiteral("W3"));
    EXPECT_FLOAT_EQ(o.state.Input.HeightLeft, 345);
    EXPECT_EQ(o.prompts.MessageCount(), 0);
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    EXPECT_EQ(o.project.Bytes(), bytes);
    EXPECT_EQ(QFileInfo(o.project.path).lastModified(), changed);
}

TEST(ProjectTableFiles, AReadOnlyProjectOpensForViewing)
{
    OpenedProject o;
    ReadOnlyFile readOnly(o.project.path);
    if (!readOnly.Active())
        GTEST_SKIP() << "no file can be made read-only here";
    const ProjectOpening opened = o.Open();
    EXPECT_EQ(opened.Result, ProjectOpenResult::Opened);
    EXPECT_TRUE(opened.PositionFileFound);
    EXPECT_TRUE(opened.ReadOnly);
    EXPECT_FLOAT_EQ(o.state.Input.HeightLeft, 345);
    ASSERT_EQ(o.prompts.MessageCount(), 1);
    EXPECT_NE(o.prompts.Entries()[0].text.indexOf(QStringLiteral("read-only")), -1);
    EXPECT_TRUE(ProjectTable::Open(o.project.path)->ReadOnly());

    // A save says why it cannot be made.
    const Expected<void> saved = ProjectTable::Open(o.project.path)->ReplacePosition(QStringLiteral("W1"), {});
    ASSERT_FALSE(saved.has_value());
    EXPECT_NE(saved.error().Message.indexOf(QStringLiteral("read-only")), -1) << Text(saved.error().Message);
}

TEST(ProjectTableFiles, FilesThatWouldRunCodeOrAreNotTheTableAreRefused)
{
    // The change is a function of the project because several cases edit that project's own CREATE
    // statement. The message is a piece of the expected error text, which shows that the file was
    // refused for this reason and not another.
    struct Case {
        const char* what;
        std::function<std::string(const Project&)> change;
        const char* message;
    };
    // Builds the altered table under the usual name and copies the rows over, so that the make-up
    // differs and not the content. Sql() is read before the rename runs, so its text still says
    // ProjectTable.
    const auto replaceTable = [](const Project&, const std::string& sql) {
        return "ALTER TABLE ProjectTable RENAME TO Old; " + sql +
               "; INSERT INTO ProjectTable SELECT * FROM Old; DROP TABLE Old;";
    };
    const Case cases[] = {
        {"a trigger that deletes the other positions",
         [](const Project&) {
             // With this trigger a save of W1 would delete the rows of W2 and W3.
             return std::string("CREATE TRIGGER wipe AFTER INSERT ON ProjectTable BEGIN DELETE FROM ProjectTable "
                                "WHERE EBTposition <> NEW.EBTposition; END;");
         },
         "trigger"},
        {"a view in place of the table",
         [](const Project&) {
             return std::string("ALTER TABLE ProjectTable RENAME TO Rows; CREATE VIEW ProjectTable AS SELECT * FROM "
                                "Rows;");
         },
         "view"},
        {"another view",
         [](const Project&) { return std::string("CREATE VIEW Names AS SELECT EBTposition FROM ProjectTable;"); },
         "view"},
        {"a table without rowids",
         [&](const Project& p) {
             std::string sql = p.Sql();
             // Cutting the last character opens the column list again, so that the key can be
             // added. SQLite demands a primary key for a table WITHOUT ROWID; position and article
             // together are unique in this project.
             sql.pop_back();
             return "DROP INDEX IF EXISTS ProjectTablePosition; " +
                    replaceTable(p, sql + ", PRIMARY KEY (EBTposition, ArtikelBez)) WITHOUT ROWID");
         },
         "WITHOUT ROWID"},
        {"pieces of another type",
         [&](const Project& p) {
             std::string sql = p.Sql();
             // "Posanzahl INTEGER" has 17 characters, the count that replace needs. Were the text
             // missing, find would give npos and replace would throw.
             sql.replace(sql.find("Posanzahl INTEGER"), 17, "Posanzahl BLOB");
             return "DROP INDEX IF EXISTS ProjectTablePosition; " + replaceTable(p, sql);
         },
         "Posanzahl"},
        // What runs or is stored on every save at the maker's choice.
        {"a CHECK that every saved row runs",
         [&](const Project& p) {
             std::string sql = p.Sql();
             // The condition holds for the copied rows: a quantity of 2 gives two zero bytes, the
             // hex text "0000" and the length 4. Its cost grows with the number stored.
             sql.replace(sql.find("Posanzahl INTEGER"), 17,
                         "Posanzahl INTEGER CHECK (length(hex(zeroblob(Posanzahl))) >= 0)");
             return "DROP INDEX IF EXISTS ProjectTablePosition; " + replaceTable(p, sql);
         },
         "ProjectTable is not laid out as this program makes it (from \"Posanzahl INTEGER CHECK (length(hex("},
        {"a generated column stored with every row",
         [&](const Project& p) {
             std::string sql = p.Sql();
             // ALTER TABLE cannot add a STORED generated column, so the table is built anew here,
             // while the virtual column in the next case can be added in place.
             sql.pop_back();
             return "DROP INDEX IF EXISTS ProjectTablePosition; " +
                    replaceTable(p, sql + ", Extra BLOB AS (zeroblob(Posanzahl)) STORED)");
         },
         "column Extra of the project table is computed"},
        {"a virtual generated column",
         [](const Project&) { return std::string("ALTER TABLE ProjectTable ADD COLUMN Extra AS (Posanzahl * 2);"); },
         "column Extra"},
        {"positions that differ in case made one",
         [&](const Project& p) {
             std::string sql = p.Sql();
             // The first match belongs to EBTposition, which opens the column list; the replaced
             // text has 20 characters. With NOCASE the names "Pos" and "pos" would be one
             // position.
             sql.replace(sql.find("VARCHAR(30) NOT NULL"), 20, "VARCHAR(30) NOT NULL COLLATE NOCASE");
             return "DROP INDEX IF EXISTS ProjectTablePosition; " + replaceTable(p, sql);
         },
         "(from \"EBTposition VARCHAR(30) NOT NULL COLLATE NOCASE"},
        {"an index on an expression",
         [](const Project&) {
             return std::string("CREATE INDEX Costly ON ProjectTable (length(hex(zeroblob(Posanzahl))));");
         },
         "index (Costly)"},
        {"the position index on another expression",
         [](const Project&) {
             // The index keeps its expected name, so a check by name alone would let it through.
             return std::string("DROP INDEX ProjectTablePosition; CREATE INDEX ProjectTablePosition ON ProjectTable "
                                "(lower(EBTposition));");
         },
         "index (ProjectTablePosition)"},
        {"another table", [](const Project&) { return std::string("CREATE TABLE Notes (Text);"); }, "table (Notes)"},
        {"the digest table with a CHECK",
         [](const Project&) {
             return std::string("DROP TABLE PositionFileDigests; CREATE TABLE PositionFileDigests (EBTposition "
                                "VARCHAR(30) NOT NULL, Digest VARCHAR(64) NOT NULL CHECK (length(Digest) < 99));");
         },
         "table PositionFileDigests is not laid out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        ASSERT_EQ(RunSql(p.path, c.change(p)), "");
        const QByteArray bytes = p.Bytes();
        const Expected<ProjectTable> table = ProjectTable::Open(p.path);
        ASSERT_FALSE(table.has_value());
        EXPECT_EQ(table.error().File, p.path);
        EXPECT_NE(table.error().Message.indexOf(QLatin1String(c.message)), -1) << Text(table.error().Message);
        EXPECT_EQ(p.Bytes(), bytes);
    }

    // A trigger added after the file was opened does not run either: the
    // save is refused and the other positions keep their rows.
    Project p;
    Expected<ProjectTable> table = ProjectTable::Open(p.path);
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(RunSql(p.path, "CREATE TRIGGER wipe AFTER INSERT ON ProjectTable BEGIN DELETE FROM ProjectTable WHERE "
                             "EBTposition <> NEW.EBTposition; END;"),
              "");
    // The table object was accepted before the trigger existed, so the save has to examine the
    // file again on its own.
    EXPECT_FALSE(table->ReplacePosition(QStringLiteral("W1"), {Row("W1", 5)}).has_value());
    // Three positions of three rows. Had the trigger run, only rows of W1 would be left.
    EXPECT_EQ(QuerySql(p.path, "SELECT COUNT(*) FROM ProjectTable"), "9");
    // Nor does an index on an expression.
    ASSERT_EQ(RunSql(p.path, "DROP TRIGGER wipe; CREATE INDEX Costly ON ProjectTable (hex(zeroblob(Posanzahl)));"), "");
    const auto refused = table->ReplacePosition(QStringLiteral("W1"), {Row("W1", 5)});
    ASSERT_FALSE(refused.has_value());
    EXPECT_NE(refused.error().Message.indexOf(QLatin1String("Costly")), -1) << Text(refused.error().Message);
    // The project starts with ART-0 to ART-2, so ART-5 could only come from a refused save.
    EXPECT_EQ(QuerySql(p.path, "SELECT COUNT(*) FROM ProjectTable WHERE Artikelbez = 'ART-5'"), "0");
}

// Every project file the program made opens and saves: one of the first
// make-up (the table alone), one of before the digest table (the table and
// its position index), and one of now, in the words SQLite keeps for them.
TEST(ProjectTableFiles, FilesOfEveryMakeUpThisProgramWroteOpenAndSave)
{
    // Written out here and not taken from a newly made file, so that a change to the layout the
    // program makes cannot quietly shut out older files.
    const std::string table =
        "CREATE TABLE ProjectTable (EBTposition VARCHAR(30) NOT NULL, Posanzahl INTEGER, ArtikelBez VARCHAR(30), "
        "Artanzahl INTEGER, Bezeichnung VARCHAR(30), BearbNum VARCHAR(41), Bauvorhaben VARCHAR(41), Bemerkung "
        "VARCHAR(41), Buro VARCHAR(41), Bearbeiter VARCHAR(41), VerzmitFileName VARCHAR(255), VSFlaeche REAL, "
        "FugenLGhor REAL, FugenLGver REAL, Vors REAL, Damm REAL, Bges REAL, lamVors REAL, lamDamm REAL, lamBges REAL, "
        "lamAnk REAL, lamHor REAL, lamVer REAL, FugBrH REAL, FugBrV REAL, Rsi REAL, Rse REAL);";
    const std::string index = "CREATE INDEX IF NOT EXISTS ProjectTablePosition ON ProjectTable (EBTposition);";
    const std::string digests =
        "CREATE TABLE PositionFileDigests (EBTposition VARCHAR(30) NOT NULL, Digest VARCHAR(64) NOT NULL);";
    for (const std::string& makeUp : {table, table + index, table + index + digests}) {
        SCOPED_TRACE(makeUp.size());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Alt.prj"));
        ASSERT_EQ(RunSql(path, makeUp), "");
        // The first round opens and saves the file as it was; the second opens what that save left
        // behind.
        for (int round = 0; round < 2; ++round) {
            Expected<ProjectTable> opened = ProjectTable::Open(path);
            ASSERT_TRUE(opened.has_value()) << Text(opened.error().Message);
            // A digest is passed, so with the first two make-ups the save meets a file that has no
            // digest table yet.
            ASSERT_TRUE(opened->ReplacePosition(QStringLiteral("W1"), {Row("W1", round)}, QStringLiteral("d")));
        }
        EXPECT_EQ(ProjectTable::Open(path)->Rows()->size(), 1u);
    }
}

TEST(ProjectTableFiles, ValuesOfTheWrongTypeAreReportedNotReadAsZero)
{
    struct Case {
        const char* update;
        const char* column;
    };
    // SQLite lets a column hold a value of another type: INTEGER affinity leaves 'zwei' as text
    // and 2.5 as a real number. 3000000000 is an integer but lies above 2147483647, the largest
    // 32-bit int. Rse can be NULL because its column lacks NOT NULL.
    const Case cases[] = {
        {"Posanzahl = 'zwei'", "Posanzahl"},
        {"Artanzahl = 2.5", "Artanzahl"},
        {"Posanzahl = 3000000000", "Posanzahl"},
        {"Damm = 'acht'", "Damm"},
        {"Rse = NULL", "Rse"},
        {"ArtikelBez = x'00ff'", "ArtikelBez"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.update);
        Project p;
        // Only W3 is changed. It is the last position, so Rows, LastRow and PositionRows(W3) each
        // meet the bad value, while W1 can still be read.
        ASSERT_EQ(RunSql(p.path, std::string("UPDATE ProjectTable SET ") + c.update + " WHERE EBTposition = 'W3';"),
                  "");
        const Expected<ProjectTable> table = ProjectTable::Open(p.path);
        // Open does not fail on a bad value; the error appears when the rows are read.
        ASSERT_TRUE(table.has_value());
        const auto rows = table->Rows();
        const auto last = table->LastRow();
        const auto w3 = table->PositionRows(QStringLiteral("W3"));
        ASSERT_FALSE(rows.has_value());
        ASSERT_FALSE(last.has_value());
        ASSERT_FALSE(w3.has_value());
        for (const ReadError& error : {rows.error(), last.error(), w3.error()}) {
            EXPECT_EQ(error.File, p.path);
            EXPECT_NE(error.Message.indexOf(QLatin1String(c.column)), -1) << Text(error.Message);
        }
        // The other positions read as they are.
        EXPECT_EQ(table->PositionRows(QStringLiteral("W1"))->size(), 3u);

        // Opening the project shows the error and takes nothing over.
        DesignState state;
        state.View.ProjectFilePath = p.path;
        state.View.ProjectDirectory = p.dir.path();
        // A mark to show that the state is not touched: the rows of the project hold the quantity
        // 2, so 5 must still be there afterwards.
        state.Input.PositionQuantity = 5;
        RecordingPrompts prompts;
        EXPECT_EQ(OpenProjectTable(state, MessageCatalogue{}, prompts), ProjectOpenResult::Failed);
        EXPECT_EQ(state.Input.PositionQuantity, 5);
        EXPECT_EQ(prompts.MessageCount(), 1);
    }
}

TEST(ProjectTableFiles, AFileWithoutThePositionIndexGetsItAtTheNextSave)
{
    Project p;
    ASSERT_EQ(RunSql(p.path, "DROP INDEX ProjectTablePosition;"), "");
    // The table has no key or UNIQUE column for which SQLite would make an index by itself, so the
    // count is 1 with the position index and 0 without it.
    const auto indexes = [&] { return QuerySql(p.path, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index'"); };
    ASSERT_EQ(indexes(), "0");
    // Reading leaves the file as it is.
    ASSERT_TRUE(ProjectTable::Open(p.path)->PositionNames().has_value());
    EXPECT_EQ(indexes(), "0");
    ASSERT_TRUE(ProjectTable::Open(p.path)->ReplacePosition(QStringLiteral("W1"), {Row("W1", 1)}).has_value());
    EXPECT_EQ(indexes(), "1");
    EXPECT_EQ(*ProjectTable::Open(p.path)->PositionNames(), (QStringList{"W2", "W3", "W1"}));
}

TEST(ProjectTableFiles, ThePositionFileRecordIsAddedToOlderFilesAndAnotherMakeUpIsRefused)
{
    using Digests = std::map<QString, QString>;
    Project p;
    const auto digests = [&] { return *ProjectTable::Open(p.path)->PositionFileDigests(); };
    // A file of before the record (rows written without it) opens and has none.
    ASSERT_EQ(RunSql(p.path, "DROP TABLE IF EXISTS PositionFileDigests;"), "");
    // A missing digest table reads as an empty record and not as an error.
    EXPECT_EQ(digests(), Digests());
    ASSERT_TRUE(
        ProjectTable::Open(p.path)->ReplacePosition(QStringLiteral("W1"), {Row("W1", 1)}, QStringLiteral("a1")));
    EXPECT_EQ(digests(), (Digests{{"W1", "a1"}}));
    // Rows written without a digest drop the old one; so does a delete.
    ASSERT_TRUE(
        ProjectTable::Open(p.path)->ReplacePosition(QStringLiteral("W2"), {Row("W2", 1)}, QStringLiteral("b1")));
    ASSERT_TRUE(ProjectTable::Open(p.path)->ReplacePosition(QStringLiteral("W1"), {Row("W1", 2)}));
    ASSERT_TRUE(ProjectTable::Open(p.path)->DeletePosition(QStringLiteral("W2")));
    EXPECT_EQ(digests(), Digests());

    // Another program's table of the name is refused by name, as is
    // everything else this program does not make.
    ASSERT_EQ(RunSql(p.path, "DROP TABLE PositionFileDigests; CREATE TABLE PositionFileDigests (EBTposition, Digest, "
                             "Extra); INSERT INTO PositionFileDigests VALUES ('W3', 'c1', 1);"),
              "");
    const Expected<ProjectTable> other = ProjectTable::Open(p.path);
    ASSERT_FALSE(other.has_value());
    EXPECT_NE(other.error().Message.indexOf(QLatin1String("PositionFileDigests")), -1) << Text(other.error().Message);
    // Without it the next save makes it again; a value that is no text is
    // no record.
    ASSERT_EQ(RunSql(p.path, "DROP TABLE PositionFileDigests;"), "");
    ASSERT_TRUE(
        ProjectTable::Open(p.path)->ReplacePosition(QStringLiteral("W3"), {Row("W3", 1)}, QStringLiteral("c2")));
    ASSERT_EQ(RunSql(p.path, "INSERT INTO PositionFileDigests VALUES ('W1', x'00');"), "");
    // The row for W1 holds a blob, so it is passed over without an error and only W3 is reported.
    EXPECT_EQ(digests(), (Digests{{"W3", "c2"}}));
    // From W1, W2, W3 the saves of W1, W2 and W1 give W3, W2, W1; deleting W2 and then saving W3
    // leaves W1, W3.
    EXPECT_EQ(*ProjectTable::Open(p.path)->PositionNames(), (QStringList{"W1", "W3"}));
}

}  // namespace
