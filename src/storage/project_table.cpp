#include "storage/project_table.h"

#include "base/message_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>
#include <QUrl>
#include <QVariant>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include <sys/stat.h>

namespace {

const QString kTable = QStringLiteral("ProjectTable");
const QString kPositionIndex = QStringLiteral("ProjectTablePosition");
// Per position, the digest of its position file when its rows were written.
const QString kDigestTable = QStringLiteral("PositionFileDigests");
const QStringList kDigestColumns{QStringLiteral("EBTposition"), QStringLiteral("Digest")};

// What a column holds, as SQLite's type affinity of its declared type.
enum class ColumnKind { Text, Integer, Real };

struct ColumnDef {
    const char* Name;
    const char* Type;
    ColumnKind Kind;
};

// Names, types and sizes of the 27 columns.
constexpr ColumnDef kColumns[] = {
    {"EBTposition", "VARCHAR(30) NOT NULL", ColumnKind::Text},
    {"Posanzahl", "INTEGER", ColumnKind::Integer},
    {"ArtikelBez", "VARCHAR(30)", ColumnKind::Text},
    {"Artanzahl", "INTEGER", ColumnKind::Integer},
    {"Bezeichnung", "VARCHAR(30)", ColumnKind::Text},
    {"BearbNum", "VARCHAR(41)", ColumnKind::Text},
    {"Bauvorhaben", "VARCHAR(41)", ColumnKind::Text},
    {"Bemerkung", "VARCHAR(41)", ColumnKind::Text},
    {"Buro", "VARCHAR(41)", ColumnKind::Text},
    {"Bearbeiter", "VARCHAR(41)", ColumnKind::Text},
    {"VerzmitFileName", "VARCHAR(255)", ColumnKind::Text},
    {"VSFlaeche", "REAL", ColumnKind::Real},
    {"FugenLGhor", "REAL", ColumnKind::Real},
    {"FugenLGver", "REAL", ColumnKind::Real},
    {"Vors", "REAL", ColumnKind::Real},
    {"Damm", "REAL", ColumnKind::Real},
    {"Bges", "REAL", ColumnKind::Real},
    {"lamVors", "REAL", ColumnKind::Real},
    {"lamDamm", "REAL", ColumnKind::Real},
    {"lamBges", "REAL", ColumnKind::Real},
    {"lamAnk", "REAL", ColumnKind::Real},
    {"lamHor", "REAL", ColumnKind::Real},
    {"lamVer", "REAL", ColumnKind::Real},
    {"FugBrH", "REAL", ColumnKind::Real},
    {"FugBrV", "REAL", ColumnKind::Real},
    {"Rsi", "REAL", ColumnKind::Real},
    {"Rse", "REAL", ColumnKind::Real},
};

// The statements of what this program makes in a project file, as SQLite
// keeps them: the table, its position index and the digest table ("IF NOT
// EXISTS" is not kept).
QString OwnTableSql()
{
    QStringList defs;
    for (const ColumnDef& col : kColumns)
        defs << QStringLiteral("%1 %2").arg(QLatin1String(col.Name), QLatin1String(col.Type));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(kTable, defs.join(QStringLiteral(", ")));
}

// `ifMissing`: for a write that may find the index made already.
QString OwnIndexSql(bool ifMissing = false)
{
    return QStringLiteral("CREATE INDEX %1%2 ON %3 (EBTposition)")
        .arg(ifMissing ? QStringLiteral("IF NOT EXISTS ") : QString(), kPositionIndex, kTable);
}

QString DigestTableSql()
{
    return QStringLiteral("CREATE TABLE %1 (EBTposition VARCHAR(30) NOT NULL, Digest VARCHAR(64) NOT NULL)")
        .arg(kDigestTable);
}

QString ColumnList()
{
    return ProjectColumns().join(QStringLiteral(", "));
}

// The rowid first, for the messages about a row, then the 27 columns.
QString RowSelect()
{
    return QStringLiteral("SELECT rowid, %1 FROM %2").arg(ColumnList(), kTable);
}

// SQLite's rules for the affinity of a declared type; none (BLOB) and
// NUMERIC count as no kind of ours.
std::optional<ColumnKind> AffinityOf(const QString& declared)
{
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("INT")))
        return ColumnKind::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return ColumnKind::Text;
    if (t.contains(QLatin1String("BLOB")) || t.isEmpty())
        return std::nullopt;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return ColumnKind::Real;
    return std::nullopt;
}

bool Writable(const QString& path)
{
    return QFileInfo(path).isWritable();
}

// One connection for the life of one operation.
class Connection {
public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    Connection(const QString& path, Mode mode) : name_(NextName())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        if (mode == Mode::Create) {
            db.setDatabaseName(path);
        } else {
            // As a URI, so that a missing file is an error instead of a new
            // empty database.
            const QString mode_ = mode == Mode::ReadOnly ? QStringLiteral("ro") : QStringLiteral("rw");
            db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=") +
                               mode_);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        }
        if (!db.open())
            error_ = db.lastError().text();
    }
    ~Connection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // For reading: read-write whenever the file may be written, so that a
    // journal left by a crash is rolled back instead of blocking every read.
    static Mode ForReading(const QString& path) { return Writable(path) ? Mode::ReadWrite : Mode::ReadOnly; }

    bool IsOpen() const { return error_.isEmpty(); }
    const QString& Error() const { return error_; }
    QSqlDatabase Db() const { return QSqlDatabase::database(name_, false); }

private:
    static QString NextName()
    {
        static std::atomic<int> counter{0};
        return QStringLiteral("vrk-project-%1").arg(counter.fetch_add(1));
    }
    QString name_;
    QString error_;
};

Unexpected Failure(const QString& path, const QString& message)
{
    return Fail(path, 0, message);
}

// The error of a failed statement; a read-only file that a crash left with
// an unfinished change says so, since SQLite's own text does not.
QString StatementError(const QString& path, const QSqlQuery& query)
{
    if (!Writable(path) && QFileInfo::exists(path + QStringLiteral("-journal")))
        return Message(MessageText::ProjectFileReadOnlyUnfinished);
    return query.lastError().text();
}

Unexpected QueryFailure(const QString& path, const QSqlQuery& query)
{
    return Failure(path, StatementError(path, query));
}

// Why a value cannot be a value of its column; empty when it can.
QString ValueError(const QVariant& v, ColumnKind kind)
{
    const int type = v.typeId();
    switch (kind) {
    case ColumnKind::Text:
        if (v.isNull() || type == QMetaType::QString)
            return {};
        return Message(MessageText::ProjectValueNoText);
    case ColumnKind::Integer:
        if (!v.isNull() && (type == QMetaType::LongLong || type == QMetaType::Int)) {
            const qlonglong n = v.toLongLong();
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
                return {};
        }
        return Message(MessageText::ProjectValueNoWholeNumber);
    case ColumnKind::Real:
        if (!v.isNull() && (type == QMetaType::Double || type == QMetaType::LongLong || type == QMetaType::Int) &&
            std::isfinite(v.toDouble()))
            return {};
        return Message(MessageText::ProjectValueNoNumber);
    }
    return {};
}

QString ValueText(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QByteArray)
        return Message(MessageText::ProjectValueBinary);
    return QLatin1Char('"') + v.toString().left(40) + QLatin1Char('"');
}

// A row of RowSelect(): rowid, then the 27 columns.
Expected<ProjectRow> RowFrom(const QSqlQuery& q, const QString& path)
{
    int c = 0;
    for (const ColumnDef& col : kColumns) {
        const QVariant v = q.value(++c);
        if (const QString why = ValueError(v, col.Kind); !why.isEmpty())
            return Failure(path, Message(MessageText::ProjectRowValue)
                                     .arg(q.value(0).toLongLong())
                                     .arg(QLatin1String(col.Name), ValueText(v), why));
    }
    ProjectRow r;
    c = 1;
    const auto text = [&] { return q.value(c++).toString(); };
    const auto whole = [&] { return q.value(c++).toInt(); };
    const auto number = [&] { return q.value(c++).toDouble(); };
    r.Position = text();
    r.Quantity = whole();
    r.Article = text();
    r.Count = whole();
    r.Designation = text();
    r.PartNumber = text();
    r.BuildingProject = text();
    r.Note = text();
    r.Office = text();
    r.Editor = text();
    r.PositionFile = text();
    for (double* v : {&r.FacingArea, &r.JointLengthHorizontal, &r.JointLengthVertical, &r.FacingThickness,
                      &r.InsulationThickness, &r.BearingThickness, &r.LambdaFacing, &r.LambdaInsulation,
                      &r.LambdaBearing, &r.LambdaAnchor, &r.LambdaJointHorizontal, &r.LambdaJointVertical,
                      &r.JointWidthHorizontal, &r.JointWidthVertical, &r.Rsi, &r.Rse})
        *v = number();
    return r;
}

void Bind(QSqlQuery& q, const ProjectRow& r)
{
    // NOT NULL: an empty name is stored as an empty text.
    q.addBindValue(r.Position.isNull() ? QString(QLatin1String("")) : r.Position);
    q.addBindValue(r.Quantity);
    q.addBindValue(r.Article);
    q.addBindValue(r.Count);
    q.addBindValue(r.Designation);
    q.addBindValue(r.PartNumber);
    q.addBindValue(r.BuildingProject);
    q.addBindValue(r.Note);
    q.addBindValue(r.Office);
    q.addBindValue(r.Editor);
    q.addBindValue(r.PositionFile);
    for (double v :
         {r.FacingArea, r.JointLengthHorizontal, r.JointLengthVertical, r.FacingThickness, r.InsulationThickness,
          r.BearingThickness, r.LambdaFacing, r.LambdaInsulation, r.LambdaBearing, r.LambdaAnchor,
          r.LambdaJointHorizontal, r.LambdaJointVertical, r.JointWidthHorizontal, r.JointWidthVertical, r.Rsi, r.Rse})
        q.addBindValue(v);
}

// Runs `sql` with the values bound in order on an open connection and hands
// every result row to `row`, which may end the reading with an error.
template <typename Row>
Expected<void> SelectOn(const QSqlDatabase& db, const QString& path, const QString& sql, const QVariantList& values,
                        Row&& row)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return QueryFailure(path, q);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        return QueryFailure(path, q);
    while (q.next()) {
        if (Expected<void> taken = row(q); !taken)
            return taken;
    }
    if (q.lastError().isValid())
        return QueryFailure(path, q);
    return {};
}

template <typename Row>
Expected<void> Select(const QString& path, const QString& sql, const QVariantList& values, Row&& row)
{
    Connection c(path, Connection::ForReading(path));
    if (!c.IsOpen())
        return Failure(path, c.Error());
    return SelectOn(c.Db(), path, sql, values, std::forward<Row>(row));
}

// Reads rows of RowSelect() into `rows`.
template <typename Rows>
auto CollectRows(const QString& path, Rows& rows)
{
    return [&rows, &path](const QSqlQuery& q) -> Expected<void> {
        Expected<ProjectRow> row = RowFrom(q, path);
        if (!row)
            return Unexpected{row.error()};
        rows.push_back(std::move(*row));
        return {};
    };
}

// The text of `sql` from the definition where it first differs from
// `own` (both with blanks simplified), for the message that names it.
QString FirstDifference(const QString& sql, const QString& own)
{
    const QString a = sql.simplified();
    const QString b = own.simplified();
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i].toCaseFolded() == b[i].toCaseFolded())
        ++i;
    // From the start of the column definition it falls in.
    qsizetype from = 0;
    int depth = 0;
    for (qsizetype j = 0; j < i; ++j) {
        if (a[j] == QLatin1Char('(') && ++depth == 1)
            from = j + 1;
        else if (a[j] == QLatin1Char(')'))
            --depth;
        else if (a[j] == QLatin1Char(',') && depth == 1)
            from = j + 1;
    }
    QString text = a.mid(from).trimmed();
    constexpr qsizetype kShown = 60;
    if (text.size() > kShown)
        text = text.left(kShown) + QStringLiteral("...");
    return text;
}

bool SameStatement(const QString& sql, const QString& own)
{
    return sql.simplified().compare(own.simplified(), Qt::CaseInsensitive) == 0;
}

// Whether the file holds the project table as this program makes it and
// nothing else: the table with its 27 columns and their declared types and
// nothing more (no CHECK, default, collation, key or generated column), its
// position index and the digest table (files made before either have
// none). Anything else would run what the file's maker chose on every save
// (a trigger, a CHECK, an index on an expression), store it (a generated
// column) or stand in the table's place (a view); each is refused by name.
Expected<void> CheckSchema(const QSqlDatabase& db, const QString& path)
{
    struct Object {
        QString Type;
        QString Name;
        QString Sql;
    };
    std::vector<Object> others;
    QString tableSql;
    bool tableFound = false;
    Expected<void> objects = SelectOn(db, path, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"),
                                      {}, [&](const QSqlQuery& q) -> Expected<void> {
                                          const QString type = q.value(0).toString();
                                          const QString name = q.value(1).toString();
                                          if (type == QLatin1String("trigger"))
                                              return Failure(path, Message(MessageText::ProjectHoldsTrigger).arg(name));
                                          if (type == QLatin1String("view"))
                                              return Failure(path, Message(MessageText::ProjectHoldsView).arg(name));
                                          if (name.compare(kTable, Qt::CaseInsensitive) != 0) {
                                              others.push_back({type, name, q.value(3).toString()});
                                              return {};
                                          }
                                          tableSql = q.value(3).toString().trimmed();
                                          if (type != QLatin1String("table") ||
                                              !tableSql.startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive))
                                              return Failure(path, Message(MessageText::NotAProjectTable));
                                          tableFound = true;
                                          return {};
                                      });
    if (!objects)
        return objects;
    if (!tableFound)
        return Failure(path, Message(MessageText::NotAProjectTable));

    QStringList names;
    QString typeError;
    QString generated;
    // table_xinfo also lists generated columns, which table_info leaves out.
    Expected<void> columns =
        SelectOn(db, path, QStringLiteral("PRAGMA table_xinfo(ProjectTable)"), {}, [&](const QSqlQuery& q) {
            const QString name = q.value(1).toString();
            if (q.value(6).toInt() != 0) {
                if (generated.isEmpty())
                    generated = name;
                return Expected<void>();
            }
            const qsizetype i = names.size();
            names << name;
            if (i < qsizetype(std::size(kColumns)) && typeError.isEmpty() &&
                AffinityOf(q.value(2).toString()) != kColumns[i].Kind)
                typeError = Message(MessageText::ProjectColumnType).arg(name, q.value(2).toString());
            return Expected<void>();
        });
    if (!columns)
        return columns;
    if (!generated.isEmpty())
        return Failure(path, Message(MessageText::ProjectColumnGenerated).arg(generated));
    if (names != ProjectColumns())
        return Failure(path, Message(MessageText::NotAProjectTable));
    if (!typeError.isEmpty())
        return Failure(path, typeError);

    // The rows are kept in the order of their rowids; a table without
    // them is none of this program's.
    QSqlQuery rowid(db);
    if (!rowid.prepare(QStringLiteral("SELECT rowid FROM %1 LIMIT 0").arg(kTable)))
        return Failure(path, Message(MessageText::ProjectWithoutRowids));
    rowid.finish();

    if (!SameStatement(tableSql, OwnTableSql()))
        return Failure(
            path,
            Message(MessageText::ProjectTableMadeOtherwise).arg(kTable, FirstDifference(tableSql, OwnTableSql())));
    for (const Object& o : others) {
        if (o.Type == QLatin1String("index") && o.Name.compare(kPositionIndex, Qt::CaseInsensitive) == 0 &&
            SameStatement(o.Sql, OwnIndexSql()))
            continue;
        if (o.Type == QLatin1String("table") && o.Name.compare(kDigestTable, Qt::CaseInsensitive) == 0) {
            if (SameStatement(o.Sql, DigestTableSql()))
                continue;
            return Failure(
                path,
                Message(MessageText::ProjectTableMadeOtherwise).arg(o.Name, FirstDifference(o.Sql, DigestTableSql())));
        }
        // Triggers and views were refused above; what is left is a table.
        return Failure(path, Message(o.Type == QLatin1String("index") ? MessageText::ProjectHoldsIndex
                                                                      : MessageText::ProjectHoldsTable)
                                 .arg(o.Name));
    }
    return {};
}

// Runs `work` inside one transaction; rolls back when it fails. The file's
// make-up is checked again under the write lock: what runs on a write must
// be what the program wrote.
template <typename Work>
Expected<void> Transaction(const QString& path, Work&& work)
{
    if (!QFileInfo::exists(path))
        return Failure(path, Message(MessageText::ProjectFileMissing));
    if (!Writable(path))
        return Failure(path, Message(MessageText::ProjectFileReadOnly));
    Connection c(path, Connection::Mode::ReadWrite);
    if (!c.IsOpen())
        return Failure(path, c.Error());
    QSqlDatabase db = c.Db();
    QString error;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return QueryFailure(path, q);
    }
    if (Expected<void> checked = CheckSchema(db, path); !checked) {
        error = checked.error().Message;
    } else {
        QSqlQuery q(db);
        error = work(q);
    }
    QSqlQuery end(db);
    if (!error.isEmpty()) {
        end.exec(QStringLiteral("ROLLBACK"));
        return Failure(path, error);
    }
    if (!end.exec(QStringLiteral("COMMIT"))) {
        const QString commitError = end.lastError().text();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return Failure(path, commitError);
    }
    return {};
}

QString Exec(QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    if (!q.prepare(sql))
        return q.lastError().text();
    for (const QVariant& v : values)
        q.addBindValue(v);
    return q.exec() ? QString() : q.lastError().text();
}

// What the file holds under the digest table's name: its type ("table",
// "index", ...; empty for nothing) and, for a table, its columns.
QString DigestTableShape(QSqlQuery& q, QString& type, QStringList& columns)
{
    type.clear();
    columns.clear();
    if (!q.prepare(QStringLiteral("SELECT type, sql FROM sqlite_master WHERE name = ? COLLATE NOCASE")))
        return q.lastError().text();
    q.addBindValue(kDigestTable);
    if (!q.exec())
        return q.lastError().text();
    QString sql;
    if (q.next()) {
        type = q.value(0).toString();
        sql = q.value(1).toString().trimmed();
    }
    q.finish();
    // A virtual table runs a module's code: never read as ours.
    if (type != QLatin1String("table") || !sql.startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive))
        return {};
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(kDigestTable)))
        return q.lastError().text();
    while (q.next())
        columns << q.value(1).toString();
    q.finish();
    return {};
}

// The digest table as this program makes it, inside a write: a file made
// before it gets it, and anything else of its name (another program's
// table or index) is replaced, since it only ever holds this record.
QString EnsureDigestTable(QSqlQuery& q)
{
    QString type;
    QStringList columns;
    if (QString error = DigestTableShape(q, type, columns); !error.isEmpty())
        return error;
    if (type == QLatin1String("table") && columns == kDigestColumns)
        return {};
    if (type == QLatin1String("table") || type == QLatin1String("index")) {
        if (!q.exec(QStringLiteral("DROP %1 %2").arg(type.toUpper(), kDigestTable)))
            return q.lastError().text();
    }
    if (!q.exec(DigestTableSql()))
        return q.lastError().text();
    return {};
}

// Sets (or, without one, drops) the file digest of `position`.
QString WriteDigest(QSqlQuery& q, const QString& position, const std::optional<QString>& digest)
{
    if (QString error = EnsureDigestTable(q); !error.isEmpty())
        return error;
    if (QString error = Exec(q, QStringLiteral("DELETE FROM %1 WHERE EBTposition = ?").arg(kDigestTable), {position});
        !error.isEmpty())
        return error;
    if (!digest)
        return {};
    // NOT NULL: no digest (no file) is stored as an empty text.
    return Exec(q, QStringLiteral("INSERT INTO %1 (EBTposition, Digest) VALUES (?, ?)").arg(kDigestTable),
                {position, digest->isNull() ? QString(QLatin1String("")) : *digest});
}

}  // namespace

const QStringList& ProjectColumns()
{
    static const QStringList columns = [] {
        QStringList list;
        for (const ColumnDef& c : kColumns)
            list << QString::fromLatin1(c.Name);
        return list;
    }();
    return columns;
}

Expected<ProjectTable> ProjectTable::Create(const QString& path)
{
    const QFileInfo info(path);
    QTemporaryFile temporary(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
    temporary.setAutoRemove(false);
    if (!temporary.open())
        return Failure(path, temporary.errorString());
    const QString made = temporary.fileName();
    temporary.close();
    // A temporary file is private to its owner; a project file is made
    // like any other new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(made).constData(), 0666 & ~mask);

    QString error;
    {
        Connection c(made, Connection::Mode::Create);
        if (!c.IsOpen()) {
            error = c.Error();
        } else {
            QSqlQuery q(c.Db());
            if (!q.exec(OwnTableSql()) || !q.exec(OwnIndexSql(true)))
                error = q.lastError().text();
        }
    }
    if (error.isEmpty() && std::rename(QFile::encodeName(made).constData(), QFile::encodeName(path).constData()) != 0)
        error = Message(MessageText::ProjectFileNotWritten);
    if (!error.isEmpty()) {
        QFile::remove(made);
        return Failure(path, error);
    }
    return ProjectTable(path, false);
}

Expected<ProjectTable> ProjectTable::Open(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return Failure(path, Message(MessageText::ProjectFileMissing));
    const bool readOnly = !Writable(path);
    Connection c(path, readOnly ? Connection::Mode::ReadOnly : Connection::Mode::ReadWrite);
    if (!c.IsOpen())
        return Failure(path, c.Error());
    if (Expected<void> checked = CheckSchema(c.Db(), path); !checked)
        return Unexpected{checked.error()};
    return ProjectTable(path, readOnly);
}

Expected<std::vector<ProjectRow>> ProjectTable::Rows() const
{
    std::vector<ProjectRow> rows;
    const Expected<void> read =
        Select(path_, RowSelect() + QStringLiteral(" ORDER BY rowid"), {}, CollectRows(path_, rows));
    if (!read)
        return Unexpected{read.error()};
    return rows;
}

Expected<std::optional<ProjectRow>> ProjectTable::LastRow() const
{
    std::vector<ProjectRow> rows;
    const Expected<void> read =
        Select(path_, RowSelect() + QStringLiteral(" ORDER BY rowid DESC LIMIT 1"), {}, CollectRows(path_, rows));
    if (!read)
        return Unexpected{read.error()};
    if (rows.empty())
        return std::optional<ProjectRow>();
    return std::optional<ProjectRow>(std::move(rows.front()));
}

Expected<std::vector<ProjectRow>> ProjectTable::PositionRows(const QString& position) const
{
    std::vector<ProjectRow> rows;
    const Expected<void> read = Select(path_, RowSelect() + QStringLiteral(" WHERE EBTposition = ? ORDER BY rowid"),
                                       {position}, CollectRows(path_, rows));
    if (!read)
        return Unexpected{read.error()};
    return rows;
}

Expected<int> ProjectTable::CountPositionRows(const QString& position) const
{
    int count = 0;
    const Expected<void> read =
        Select(path_, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE EBTposition = ?").arg(kTable), {position},
               [&](const QSqlQuery& q) {
                   count = q.value(0).toInt();
                   return Expected<void>();
               });
    if (!read)
        return Unexpected{read.error()};
    return count;
}

Expected<QStringList> ProjectTable::PositionNames() const
{
    QStringList names;
    const Expected<void> read =
        Select(path_, QStringLiteral("SELECT EBTposition FROM %1 GROUP BY EBTposition ORDER BY MIN(rowid)").arg(kTable),
               {}, [&](const QSqlQuery& q) -> Expected<void> {
                   const QVariant v = q.value(0);
                   if (const QString why = ValueError(v, ColumnKind::Text); !why.isEmpty())
                       return Failure(path_, Message(MessageText::ProjectPositionValue).arg(ValueText(v), why));
                   names << v.toString();
                   return {};
               });
    if (!read)
        return Unexpected{read.error()};
    return names;
}

Expected<QStringList> ProjectTable::DistinctArticles() const
{
    QStringList articles;
    const Expected<void> read =
        Select(path_, QStringLiteral("SELECT ArtikelBez FROM %1 GROUP BY ArtikelBez ORDER BY MIN(rowid)").arg(kTable),
               {}, [&](const QSqlQuery& q) -> Expected<void> {
                   const QVariant v = q.value(0);
                   if (const QString why = ValueError(v, ColumnKind::Text); !why.isEmpty())
                       return Failure(path_, Message(MessageText::ProjectArticleValue).arg(ValueText(v), why));
                   articles << v.toString();
                   return {};
               });
    if (!read)
        return Unexpected{read.error()};
    return articles;
}

Expected<void> ProjectTable::ReplacePosition(const QString& position, const std::vector<ProjectRow>& rows,
                                             const std::optional<QString>& fileDigest)
{
    return Transaction(path_, [&](QSqlQuery& q) {
        // Files made before the index had none; the deletes and the
        // position lists of a large project need it.
        QString error = Exec(q, OwnIndexSql(true), {});
        if (!error.isEmpty())
            return error;
        error = Exec(q, QStringLiteral("DELETE FROM %1 WHERE EBTposition = ?").arg(kTable), {position});
        if (!error.isEmpty())
            return error;
        QStringList marks;
        for (int i = 0; i < ProjectColumns().size(); ++i)
            marks << QStringLiteral("?");
        if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(kTable, ColumnList(), marks.join(QStringLiteral(", ")))))
            return q.lastError().text();
        for (const ProjectRow& row : rows) {
            Bind(q, row);
            if (!q.exec())
                return q.lastError().text();
        }
        return WriteDigest(q, position, fileDigest);
    });
}

Expected<void> ProjectTable::DeletePosition(const QString& position)
{
    return Transaction(path_, [&](QSqlQuery& q) {
        const QString error = Exec(q, QStringLiteral("DELETE FROM %1 WHERE EBTposition = ?").arg(kTable), {position});
        return error.isEmpty() ? WriteDigest(q, position, std::nullopt) : error;
    });
}

Expected<std::map<QString, QString>> ProjectTable::PositionFileDigests() const
{
    std::map<QString, QString> digests;
    Connection c(path_, Connection::ForReading(path_));
    if (!c.IsOpen())
        return Failure(path_, c.Error());
    QSqlQuery shape(c.Db());
    QString type;
    QStringList columns;
    if (const QString error = DigestTableShape(shape, type, columns); !error.isEmpty())
        return Failure(path_, error);
    if (type != QLatin1String("table") || columns != kDigestColumns)
        return digests;
    const Expected<void> read =
        SelectOn(c.Db(), path_, QStringLiteral("SELECT EBTposition, Digest FROM %1").arg(kDigestTable), {},
                 [&](const QSqlQuery& q) {
                     const QVariant name = q.value(0);
                     const QVariant digest = q.value(1);
                     if (name.typeId() == QMetaType::QString && digest.typeId() == QMetaType::QString)
                         digests[name.toString()] = digest.toString();
                     return Expected<void>();
                 });
    if (!read)
        return Unexpected{read.error()};
    return digests;
}

Expected<void> ProjectTable::SetPositionQuantity(const QString& position, int quantity)
{
    return Transaction(path_, [&](QSqlQuery& q) {
        return Exec(q, QStringLiteral("UPDATE %1 SET Posanzahl = ? WHERE EBTposition = ?").arg(kTable),
                    {quantity, position});
    });
}

Expected<std::vector<ProjectRow>> ProjectTable::QueryRows(const RowQuery& query) const
{
    // A value match without values matches nothing.
    if ((query.Match == RowMatch::ArticleIs || query.Match == RowMatch::DesignationIs ||
         query.Match == RowMatch::DesignationStartsWith) &&
        query.Values.isEmpty())
        return std::vector<ProjectRow>();
    QString where;
    QVariantList values;
    QStringList marks;
    for (const QString& v : query.Values) {
        marks << QStringLiteral("?");
        values << v;
    }
    const QString list = marks.join(QStringLiteral(", "));
    switch (query.Match) {
    case RowMatch::All: values.clear(); break;
    case RowMatch::ArticleIs: where = QStringLiteral(" WHERE ArtikelBez IN (%1)").arg(list); break;
    case RowMatch::DesignationIs: where = QStringLiteral(" WHERE Bezeichnung IN (%1)").arg(list); break;
    case RowMatch::DesignationStartsWith: {
        // substr, not LIKE: LIKE ignores case and reads "%" and "_" as
        // wildcards.
        QStringList terms;
        values.clear();
        for (const QString& v : query.Values) {
            terms << QStringLiteral("substr(Bezeichnung, 1, ?) = ?");
            values << int(v.size()) << v;
        }
        where = QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" OR "));
        break;
    }
    case RowMatch::PositionIn:
        where = query.Values.isEmpty() ? QStringLiteral(" WHERE EBTposition = ''")
                                       : QStringLiteral(" WHERE EBTposition = '' OR EBTposition IN (%1)").arg(list);
        break;
    }
    // The column name comes from our own list, never from the caller.
    QString order = QStringLiteral(" ORDER BY rowid");
    if (query.OrderColumn >= 0 && query.OrderColumn < ProjectColumns().size())
        order = QStringLiteral(" ORDER BY %1 %2, rowid")
                    .arg(ProjectColumns().at(query.OrderColumn),
                         query.Descending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    std::vector<ProjectRow> rows;
    const Expected<void> read = Select(path_, RowSelect() + where + order, values, CollectRows(path_, rows));
    if (!read)
        return Unexpected{read.error()};
    return rows;
}

Expected<int> ProjectTable::SetFirstRunQuantity(const QString& position, int quantity)
{
    int changed = 0;
    const Expected<void> done = Transaction(path_, [&](QSqlQuery& q) {
        // The first row of the name and the first row of another name after
        // it bound the run.
        if (!q.prepare(QStringLiteral("SELECT MIN(rowid) FROM %1 WHERE EBTposition = ?").arg(kTable)))
            return q.lastError().text();
        q.addBindValue(position);
        if (!q.exec())
            return q.lastError().text();
        if (!q.next() || q.value(0).isNull())
            return QString();
        const qint64 first = q.value(0).toLongLong();
        if (!q.prepare(
                QStringLiteral("SELECT MIN(rowid) FROM %1 WHERE rowid > ? AND EBTposition IS NOT ?").arg(kTable)))
            return q.lastError().text();
        q.addBindValue(first);
        q.addBindValue(position);
        if (!q.exec())
            return q.lastError().text();
        const QVariant next = q.next() ? q.value(0) : QVariant();
        const QString sql =
            next.isNull()
                ? QStringLiteral("UPDATE %1 SET Posanzahl = ? WHERE EBTposition = ? AND rowid >= ?")
                : QStringLiteral("UPDATE %1 SET Posanzahl = ? WHERE EBTposition = ? AND rowid >= ? AND rowid < ?");
        QVariantList values{quantity, position, first};
        if (!next.isNull())
            values << next.toLongLong();
        const QString error = Exec(q, sql.arg(kTable), values);
        if (error.isEmpty())
            changed = q.numRowsAffected();
        return error;
    });
    if (!done)
        return Unexpected{done.error()};
    return changed;
}
