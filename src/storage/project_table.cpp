#include "storage/project_table.h"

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
#include <cstdio>

#include <sys/stat.h>

namespace {

const QString kTable = QStringLiteral("ProjectTable");

struct ColumnDef {
    const char* Name;
    const char* Type;
};

// Names, types and sizes of the 27 columns.
constexpr ColumnDef kColumns[] = {
    {"EBTposition", "VARCHAR(30) NOT NULL"},
    {"Posanzahl", "INTEGER"},
    {"ArtikelBez", "VARCHAR(30)"},
    {"Artanzahl", "INTEGER"},
    {"Bezeichnung", "VARCHAR(30)"},
    {"BearbNum", "VARCHAR(41)"},
    {"Bauvorhaben", "VARCHAR(41)"},
    {"Bemerkung", "VARCHAR(41)"},
    {"Buro", "VARCHAR(41)"},
    {"Bearbeiter", "VARCHAR(41)"},
    {"VerzmitFileName", "VARCHAR(255)"},
    {"VSFlaeche", "REAL"},
    {"FugenLGhor", "REAL"},
    {"FugenLGver", "REAL"},
    {"Vors", "REAL"},
    {"Damm", "REAL"},
    {"Bges", "REAL"},
    {"lamVors", "REAL"},
    {"lamDamm", "REAL"},
    {"lamBges", "REAL"},
    {"lamAnk", "REAL"},
    {"lamHor", "REAL"},
    {"lamVer", "REAL"},
    {"FugBrH", "REAL"},
    {"FugBrV", "REAL"},
    {"Rsi", "REAL"},
    {"Rse", "REAL"},
};

QString ColumnList()
{
    return ProjectColumns().join(QStringLiteral(", "));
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

Unexpected QueryFailure(const QString& path, const QSqlQuery& query)
{
    return Failure(path, query.lastError().text());
}

ProjectRow RowFrom(const QSqlQuery& q)
{
    ProjectRow r;
    int c = 0;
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

// Runs `sql` with the values bound in order and hands every result row to
// `row`.
template <typename Row>
Expected<void> Select(const QString& path, const QString& sql, const QVariantList& values, Row&& row)
{
    Connection c(path, Connection::Mode::ReadOnly);
    if (!c.IsOpen())
        return Failure(path, c.Error());
    QSqlQuery q(c.Db());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return QueryFailure(path, q);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        return QueryFailure(path, q);
    while (q.next())
        row(q);
    return {};
}

// Runs `work` inside one transaction; rolls back when it fails.
template <typename Work>
Expected<void> Transaction(const QString& path, Work&& work)
{
    if (!QFileInfo::exists(path))
        return Failure(path, QStringLiteral("The project file does not exist."));
    Connection c(path, Connection::Mode::ReadWrite);
    if (!c.IsOpen())
        return Failure(path, c.Error());
    QSqlDatabase db = c.Db();
    if (!db.transaction())
        return Failure(path, db.lastError().text());
    QString error;
    {
        QSqlQuery q(db);
        error = work(q);
    }
    if (!error.isEmpty()) {
        db.rollback();
        return Failure(path, error);
    }
    if (!db.commit()) {
        const QString commitError = db.lastError().text();
        db.rollback();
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
            QStringList defs;
            for (const ColumnDef& col : kColumns)
                defs << QStringLiteral("%1 %2").arg(QLatin1String(col.Name), QLatin1String(col.Type));
            QSqlQuery q(c.Db());
            if (!q.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(kTable, defs.join(QStringLiteral(", ")))))
                error = q.lastError().text();
        }
    }
    if (error.isEmpty() && std::rename(QFile::encodeName(made).constData(), QFile::encodeName(path).constData()) != 0)
        error = QStringLiteral("The project file cannot be written.");
    if (!error.isEmpty()) {
        QFile::remove(made);
        return Failure(path, error);
    }
    return ProjectTable(path);
}

Expected<ProjectTable> ProjectTable::Open(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return Failure(path, QStringLiteral("The project file does not exist."));
    QStringList found;
    const Expected<void> read = Select(path, QStringLiteral("PRAGMA table_info(ProjectTable)"), {},
                                       [&](const QSqlQuery& q) { found << q.value(1).toString(); });
    if (!read)
        return Unexpected{read.error()};
    if (found != ProjectColumns())
        return Failure(path, QStringLiteral("The file is not a project table."));
    return ProjectTable(path);
}

Expected<std::vector<ProjectRow>> ProjectTable::Rows() const
{
    std::vector<ProjectRow> rows;
    const Expected<void> read =
        Select(path_, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(ColumnList(), kTable), {},
               [&](const QSqlQuery& q) { rows.push_back(RowFrom(q)); });
    if (!read)
        return Unexpected{read.error()};
    return rows;
}

Expected<std::vector<ProjectRow>> ProjectTable::PositionRows(const QString& position) const
{
    std::vector<ProjectRow> rows;
    const Expected<void> read = Select(
        path_, QStringLiteral("SELECT %1 FROM %2 WHERE EBTposition = ? ORDER BY rowid").arg(ColumnList(), kTable),
        {position}, [&](const QSqlQuery& q) { rows.push_back(RowFrom(q)); });
    if (!read)
        return Unexpected{read.error()};
    return rows;
}

Expected<int> ProjectTable::CountPositionRows(const QString& position) const
{
    int count = 0;
    const Expected<void> read =
        Select(path_, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE EBTposition = ?").arg(kTable), {position},
               [&](const QSqlQuery& q) { count = q.value(0).toInt(); });
    if (!read)
        return Unexpected{read.error()};
    return count;
}

Expected<QStringList> ProjectTable::PositionNames() const
{
    QStringList names;
    const Expected<void> read =
        Select(path_, QStringLiteral("SELECT EBTposition FROM %1 GROUP BY EBTposition ORDER BY MIN(rowid)").arg(kTable),
               {}, [&](const QSqlQuery& q) { names << q.value(0).toString(); });
    if (!read)
        return Unexpected{read.error()};
    return names;
}

Expected<QStringList> ProjectTable::DistinctArticles() const
{
    QStringList articles;
    const Expected<void> read =
        Select(path_, QStringLiteral("SELECT ArtikelBez FROM %1 GROUP BY ArtikelBez ORDER BY MIN(rowid)").arg(kTable),
               {}, [&](const QSqlQuery& q) { articles << q.value(0).toString(); });
    if (!read)
        return Unexpected{read.error()};
    return articles;
}

Expected<void> ProjectTable::ReplacePosition(const QString& position, const std::vector<ProjectRow>& rows)
{
    return Transaction(path_, [&](QSqlQuery& q) {
        QString error = Exec(q, QStringLiteral("DELETE FROM %1 WHERE EBTposition = ?").arg(kTable), {position});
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
        return QString();
    });
}

Expected<void> ProjectTable::DeletePosition(const QString& position)
{
    return Transaction(path_, [&](QSqlQuery& q) {
        return Exec(q, QStringLiteral("DELETE FROM %1 WHERE EBTposition = ?").arg(kTable), {position});
    });
}

Expected<void> ProjectTable::SetPositionQuantity(const QString& position, int quantity)
{
    return Transaction(path_, [&](QSqlQuery& q) {
        return Exec(q, QStringLiteral("UPDATE %1 SET Posanzahl = ? WHERE EBTposition = ?").arg(kTable),
                    {quantity, position});
    });
}

Expected<void> ProjectTable::SetPositionFiles(const std::function<QString(const QString&)>& positionFile)
{
    return Transaction(path_, [&](QSqlQuery& q) {
        std::vector<std::pair<qlonglong, QString>> rows;
        if (!q.exec(QStringLiteral("SELECT rowid, EBTposition FROM %1").arg(kTable)))
            return q.lastError().text();
        while (q.next())
            rows.emplace_back(q.value(0).toLongLong(), q.value(1).toString());
        q.finish();
        for (const auto& [rowid, position] : rows) {
            const QString error =
                Exec(q, QStringLiteral("UPDATE %1 SET VerzmitFileName = ? WHERE rowid = ?").arg(kTable),
                     {positionFile(position), rowid});
            if (!error.isEmpty())
                return error;
        }
        return QString();
    });
}
