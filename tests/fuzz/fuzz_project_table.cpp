// Fuzz target: project files, which travel between machines. The input is
// not taken as the bytes of a database (SQLite would refuse nearly every
// one before the program's own checks ran) but as a recipe for one: the
// table's make-up (the program's own, a column of another type, no rowids,
// a view in its place, a column missing, a clause or a generated column
// beyond its own), rows of values of any type,
// triggers, views and indexes, and at the end damaged pages. The database
// is built with SQLite itself and then opened, read and written as the
// program does.

#include "base/recording_prompts.h"
#include "model/design_state.h"
#include "model/message_catalogue.h"
#include "report/parts_list/parts_list_query.h"
#include "storage/project_file.h"
#include "storage/project_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Takes the recipe's bytes one by one; 0 once they are used up.
class Recipe {
public:
    Recipe(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    int Below(int n) { return n > 0 ? Byte() % n : 0; }
    int64_t Number()
    {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v = (v << 8) | Byte();
        return int64_t(v);
    }
    std::string Text(size_t most)
    {
        const size_t n = size_t(Below(int(most) + 1));
        std::string t;
        for (size_t i = 0; i < n; ++i)
            t += char(Byte());
        return t;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

const char* const kColumns[] = {
    "EBTposition", "Posanzahl", "ArtikelBez", "Artanzahl",       "Bezeichnung", "BearbNum",   "Bauvorhaben",
    "Bemerkung",   "Buro",      "Bearbeiter", "VerzmitFileName", "VSFlaeche",   "FugenLGhor", "FugenLGver",
    "Vors",        "Damm",      "Bges",       "lamVors",         "lamDamm",     "lamBges",    "lamAnk",
    "lamHor",      "lamVer",    "FugBrH",     "FugBrV",          "Rsi",         "Rse"};
constexpr int kColumnCount = int(std::size(kColumns));
const char* const kTypes[] = {"INTEGER", "REAL", "TEXT", "BLOB", "VARCHAR(30)", "NUMERIC", "", "DOUBLE", "CHAR(2)"};
const char* const kNames[] = {"W1", "W2", "W 3", "W<1>:*?|\"", "..", "../W1", "", "W1' OR '1'='1", "w1"};

std::string TypeOf(int column)
{
    if (column == 0)
        return "VARCHAR(30) NOT NULL";
    if (column == 1 || column == 3)
        return "INTEGER";
    return column <= 10 ? "VARCHAR(41)" : "REAL";
}

// What a column of the table may carry beyond its type.
const char* const kClauses[] = {" CHECK (length(EBTposition) < 99)",
                                " DEFAULT 7",
                                " COLLATE NOCASE",
                                " UNIQUE",
                                " PRIMARY KEY",
                                " REFERENCES Other (a)"};

std::string TableSql(Recipe& r)
{
    // 0..3: the program's own make-up; then the variants.
    const int variant = r.Below(11);
    if (variant == 7)
        return "CREATE TABLE Rows AS SELECT 1 AS x; CREATE VIEW ProjectTable AS SELECT * FROM Rows";
    const int changed = r.Below(kColumnCount);
    std::string columns;
    for (int c = 0; c < kColumnCount; ++c) {
        if (variant == 6 && c == changed)
            continue;  // a column missing
        if (!columns.empty())
            columns += ", ";
        columns += std::string(kColumns[c]) + ' ' +
                   (variant == 4 && c == changed ? kTypes[r.Below(int(std::size(kTypes)))] : TypeOf(c));
        if (variant == 8 && c == changed)
            columns += kClauses[r.Below(int(std::size(kClauses)))];
    }
    if (variant == 5)
        return "CREATE TABLE ProjectTable (" + columns + ", PRIMARY KEY (EBTposition, ArtikelBez)) WITHOUT ROWID";
    if (variant == 9)  // a generated column, computed on reading or stored
        columns += r.Below(2) ? ", Extra AS (Posanzahl * 2)" : ", Extra BLOB AS (zeroblob(Posanzahl % 64)) STORED";
    if (variant == 10)  // a constraint of the table
        columns += ", CHECK (Posanzahl >= 0)";
    return "CREATE TABLE ProjectTable (" + columns + ")";
}

void Bind(sqlite3_stmt* st, int i, Recipe& r)
{
    switch (r.Below(7)) {
    case 0: sqlite3_bind_null(st, i); break;
    case 1: sqlite3_bind_int64(st, i, r.Number()); break;
    case 2: sqlite3_bind_int(st, i, r.Below(1000)); break;
    case 3: {
        double d = 0;
        const int64_t bits = r.Number();
        std::memcpy(&d, &bits, sizeof d);
        sqlite3_bind_double(st, i, d);
        break;
    }
    case 4: {
        const std::string t = r.Text(40);
        sqlite3_bind_text(st, i, t.data(), int(t.size()), SQLITE_TRANSIENT);
        break;
    }
    case 5: {
        const std::string b = r.Text(16);
        sqlite3_bind_blob(st, i, b.data(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    default: sqlite3_bind_double(st, i, r.Below(400) / 10.0); break;
    }
}

void AddRows(sqlite3* db, Recipe& r)
{
    std::string sql = "INSERT INTO ProjectTable VALUES (?";
    for (int c = 1; c < kColumnCount; ++c)
        sql += ",?";
    sql += ")";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        return;
    for (int row = 0, rows = r.Below(12); row < rows; ++row) {
        const char* name = kNames[r.Below(int(std::size(kNames)))];
        if (r.Below(4) == 0) {
            const std::string t = r.Text(40);
            sqlite3_bind_text(st, 1, t.data(), int(t.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_text(st, 1, name, -1, SQLITE_STATIC);
        }
        for (int c = 2; c <= kColumnCount; ++c)
            Bind(st, c, r);
        sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    sqlite3_finalize(st);
}

void AddExtras(sqlite3* db, Recipe& r)
{
    static const char* const extras[] = {
        ("CREATE TRIGGER t AFTER INSERT ON ProjectTable BEGIN DELETE FROM ProjectTable WHERE EBTposition <> "
         "NEW.EBTposition; END"),
        "CREATE TRIGGER t2 BEFORE DELETE ON ProjectTable BEGIN SELECT RAISE(ABORT, 'no'); END",
        "CREATE VIEW v AS SELECT EBTposition FROM ProjectTable",
        "CREATE INDEX i ON ProjectTable (ArtikelBez)",
        "CREATE INDEX ProjectTablePosition ON ProjectTable (EBTposition)",
        "CREATE INDEX e ON ProjectTable (Posanzahl * 2) WHERE Posanzahl > 0",
        "CREATE TABLE Other (a, b)",
        "PRAGMA user_version = 7",
        // The record of the position files beside the table, as made and not.
        ("CREATE TABLE PositionFileDigests (EBTposition VARCHAR(30) NOT NULL, Digest VARCHAR(64) NOT NULL); "
         "INSERT INTO PositionFileDigests VALUES ('W1', 'e3b0'), ('W2', x'00'), ('W1', '')"),
        "CREATE TABLE PositionFileDigests (EBTposition, Digest, More) WITHOUT ROWID",
        "CREATE INDEX positionfiledigests ON ProjectTable (Rse)",
        "CREATE INDEX ProjectTablePosition ON ProjectTable (lower(EBTposition))",
        "CREATE INDEX x ON ProjectTable (hex(ArtikelBez))",
        ("CREATE TABLE PositionFileDigests (EBTposition VARCHAR(30) NOT NULL, Digest VARCHAR(64) NOT NULL "
         "CHECK (Digest <> ''))"),
        "ANALYZE",
    };
    for (int n = r.Below(4); n > 0; --n)
        sqlite3_exec(db, extras[r.Below(int(std::size(extras)))], nullptr, nullptr, nullptr);
}

// Damaged pages: bytes changed at places the recipe names, or the file cut.
void Damage(const QString& path, Recipe& r)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return;
    QByteArray bytes = f.readAll();
    for (int n = r.Below(6); n > 0 && !bytes.isEmpty(); --n) {
        const qsizetype at = qsizetype((uint32_t(r.Byte()) << 8 | r.Byte()) % uint32_t(bytes.size()));
        bytes[at] = char(r.Byte());
    }
    if (r.Below(8) == 0 && !bytes.isEmpty())
        bytes.truncate(qsizetype((uint32_t(r.Byte()) << 8 | r.Byte()) % uint32_t(bytes.size())));
    f.resize(0);
    f.seek(0);
    f.write(bytes);
}

// The first column of the first row of a query on the file, as text.
std::string Query(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
            sqlite3_column_text(st, 0))
            value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

// Only the table, its position index and the digest table; no clause in
// them that the program does not write, no column the file computes. (A
// query that a damaged page stops tells nothing.)
bool OnlyOwnMakeUp(const QString& path)
{
    const char* const foreign[] = {
        ("SELECT COUNT(*) FROM sqlite_master WHERE NOT ((type = 'table' AND name IN ('ProjectTable', "
         "'PositionFileDigests')) OR (type = 'index' AND name = 'ProjectTablePosition'))"),
        ("SELECT COUNT(*) FROM sqlite_master WHERE sql LIKE '%CHECK%' OR sql LIKE '%DEFAULT%' OR sql LIKE "
         "'%COLLATE%' OR sql LIKE '% AS %' OR sql LIKE '%(lower%' OR sql LIKE '%UNIQUE%' OR sql LIKE '%PRIMARY%' OR "
         "sql LIKE '%REFERENCES%'"),
        "SELECT COUNT(*) FROM pragma_table_xinfo('ProjectTable') WHERE hidden <> 0",
    };
    for (const char* sql : foreign) {
        const std::string count = Query(path, sql);
        if (!count.empty() && count != "0")
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // In memory where the machine has a folder for it: every save syncs.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/vrk-fuzz-XXXXXX")
                                                                       : QDir::tempPath() + "/vrk-fuzz-XXXXXX");
    const QString path = dir.filePath(QStringLiteral("fuzz.prj"));
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
    Recipe r(data, size);
    {
        sqlite3* db = nullptr;
        if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
            sqlite3_close(db);
            return 0;
        }
        sqlite3_exec(db, TableSql(r).c_str(), nullptr, nullptr, nullptr);
        AddRows(db, r);
        AddExtras(db, r);
        sqlite3_close(db);
    }
    Damage(path, r);

    Expected<ProjectTable> table = ProjectTable::Open(path);
    // A file that opens holds the program's own make-up and nothing that
    // runs or is stored at its maker's choice.
    if (table && !OnlyOwnMakeUp(path))
        std::abort();
    if (table) {
        (void)table->Rows();
        (void)table->LastRow();
        (void)table->PositionNames();
        (void)table->DistinctArticles();
        (void)table->CountPositionRows(QStringLiteral("W1"));
        (void)table->PositionRows(QStringLiteral("W1"));
        // The parts lists read the same file.
        (void)ReadPartsSums(path, std::nullopt, 1);
        (void)ReadPartsSums(path, QStringList{QStringLiteral("W1"), QStringLiteral("W1' OR '1'='1")}, 2);
        for (PartsFilterMode mode : {PartsFilterMode::Article, PartsFilterMode::FlatAnchors, PartsFilterMode::Pins,
                                     PartsFilterMode::KrtAnchors, PartsFilterMode::AddedReinforcement})
            (void)ReadFilteredParts(path, {mode, QStringLiteral("A%")});
        (void)table->PositionFileDigests();
        ProjectRow row;
        row.Position = QStringLiteral("W1");
        (void)table->ReplacePosition(QStringLiteral("W1"), {row}, QStringLiteral("e3b0"));
        (void)table->DeletePosition(QStringLiteral("W2"));
        // Written as the program writes it, the record reads back.
        if (!table->ReadOnly() && table->ReplacePosition(QStringLiteral("W3"), {}, QStringLiteral("d1")) &&
            table->PositionFileDigests() && table->PositionFileDigests()->count(QStringLiteral("W3")) != 1)
            std::abort();
    }
    // The project opened as the program opens it: a name taken over must
    // name a file in the project folder.
    DesignState state;
    state.View.ProjectFilePath = path;
    state.View.ProjectDirectory = dir.path();
    state.View.RevisionSuffix = QStringLiteral("000");
    RecordingPrompts prompts;
    if (OpenProjectTable(state, MessageCatalogue{}, prompts) == ProjectOpenResult::Opened &&
        (!IsValidPositionName(state.Input.PositionName[0]) ||
         QFileInfo(state.View.PositionFilePath).absolutePath() != QFileInfo(dir.path()).absoluteFilePath()))
        std::abort();
    return 0;
}
