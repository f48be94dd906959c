#include "report/parts_list/parts_list_query.h"

#include "storage/project_file.h"
#include "storage/project_table.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <tuple>
#include <utility>

namespace {

Unexpected Failure(const QString& path, const QString& message)
{
    return Fail(path, 0, message);
}

// Rows that only mark a position kept without design: no article, no
// count and "nicht berechnet" / "not calculated".
const QString kNotUncalculated =
    QStringLiteral("NOT (COALESCE(ArtikelBez, '') = '' AND COALESCE(Artanzahl, -1) = 0 AND "
                   "COALESCE(Bezeichnung, '') IN ('nicht berechnet', 'not calculated'))");

// A read-only connection to the project file with one read transaction
// open for its life, so that both statements of a build see the same rows
// even while a save runs in the program.
class ReadTransaction {
public:
    explicit ReadTransaction(const QString& path) : path_(path), name_(NextName())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        // As a URI opened read-only: a missing file stays an error instead of
        // becoming a new empty database, and nothing can be written.
        db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            error_ = db.lastError().text();
            return;
        }
        QSqlQuery begin(db);
        if (!begin.exec(QStringLiteral("BEGIN")))
            error_ = begin.lastError().text();
        else
            begun_ = true;
    }
    ~ReadTransaction()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            if (begun_)
                QSqlQuery(db).exec(QStringLiteral("COMMIT"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

    const QString& Error() const { return error_; }

    // Runs `sql` with `values` bound in order and hands each row to `row`.
    template <typename Row>
    Expected<void> Select(const QString& sql, const QVariantList& values, Row&& row) const
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            return Failure(path_, q.lastError().text());
        for (const QVariant& v : values)
            q.addBindValue(v);
        if (!q.exec())
            return Failure(path_, q.lastError().text());
        while (q.next()) {
            if (Expected<void> taken = row(q); !taken)
                return taken;
        }
        if (q.lastError().isValid())
            return Failure(path_, q.lastError().text());
        return {};
    }

    // The counts multiplied and shown must be whole numbers: a text or an
    // empty value where pieces belong is an error naming its row, never
    // counted as 0.
    Expected<void> CheckCounts(const QString& where, const QVariantList& values) const
    {
        QString error;
        Expected<void> read =
            Select(QStringLiteral("SELECT rowid, typeof(Posanzahl), typeof(Artanzahl) FROM ProjectTable WHERE (%1) AND "
                                  "(typeof(Posanzahl) <> 'integer' OR typeof(Artanzahl) <> 'integer') LIMIT 1")
                       .arg(where),
                   values, [&](const QSqlQuery& q) -> Expected<void> {
                       const bool quantity = q.value(1).toString() != QLatin1String("integer");
                       error = QStringLiteral("Row %1, column %2: not a whole number of pieces.")
                                   .arg(q.value(0).toLongLong())
                                   .arg(quantity ? QStringLiteral("Posanzahl") : QStringLiteral("Artanzahl"));
                       return {};
                   });
        if (!read)
            return read;
        if (!error.isEmpty())
            return Failure(path_, error);
        return {};
    }

private:
    static QString NextName()
    {
        static std::atomic<int> counter{0};
        return QStringLiteral("parts_list_%1").arg(++counter);
    }

    QString path_;
    QString name_;
    QString error_;
    bool begun_ = false;
};

// Checks the file (it exists and holds the project table as this program
// makes it; a journal a crash left is rolled back there) before the read.
Expected<void> CheckProjectFile(const QString& path)
{
    if (path.isEmpty())
        return Failure(path, QStringLiteral("No project is open."));
    const Expected<ProjectTable> table = ProjectTable::Open(path);
    if (!table)
        return Unexpected{table.error()};
    return {};
}

QString Text(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// "?, ?, ?": one parameter per value.
QString Placeholders(qsizetype count)
{
    QStringList marks;
    marks.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// The condition of a filter and its values. Prefixes are compared with
// substr(), never LIKE: a value holding "%" or "_" matches only itself, and
// the case of the letters counts.
std::pair<QString, QVariantList> FilterCondition(const PartsFilter& filter)
{
    auto designations = [](PartDesignation kind) {
        QVariantList values;
        for (const QString& d : PartDesignations(kind))
            values << d;
        return values;
    };
    switch (filter.Mode) {
    case PartsFilterMode::Article: return {QStringLiteral("ArtikelBez = ?"), {filter.Value}};
    case PartsFilterMode::FlatAnchors:
        return {QStringLiteral("Bezeichnung IN (?, ?)"), designations(PartDesignation::FlatAnchor)};
    case PartsFilterMode::SleeveAnchors:
        return {QStringLiteral("Bezeichnung IN (?, ?)"), designations(PartDesignation::SleeveAnchor)};
    case PartsFilterMode::Pins:
        // A pin kind named in one language also takes the rows saved in
        // the other.
        for (PartDesignation kind :
             {PartDesignation::ConnectorPins, PartDesignation::ClipOnPins, PartDesignation::ConnectorStirrups}) {
            if (PartDesignations(kind).contains(filter.Value))
                return {QStringLiteral("Bezeichnung IN (?, ?)"), designations(kind)};
        }
        return {QStringLiteral("Bezeichnung = ?"), {filter.Value}};
    case PartsFilterMode::KrtAnchors: return {QStringLiteral("substr(Bezeichnung, 1, 3) = ?"), {QStringLiteral("KRT")}};
    case PartsFilterMode::AddedReinforcement:
        return {QStringLiteral("substr(Bezeichnung, 1, 3) IN (?, ?)"), {QStringLiteral("Zul"), QStringLiteral("Add")}};
    }
    return {QStringLiteral("0"), {}};
}

}  // namespace

Expected<std::vector<PartsSum>> ReadPartsSums(const QString& projectFile, const std::optional<QStringList>& positions,
                                              int language)
{
    if (Expected<void> checked = CheckProjectFile(projectFile); !checked)
        return Unexpected{checked.error()};
    std::vector<PartsSum> sums;
    if (positions && positions->isEmpty())
        return sums;
    ReadTransaction read(projectFile);
    if (!read.Error().isEmpty())
        return Failure(projectFile, read.Error());

    QString where = kNotUncalculated;
    QVariantList values;
    if (positions) {
        where += QStringLiteral(" AND EBTposition IN (%1)").arg(Placeholders(positions->size()));
        for (const QString& name : *positions)
            values << name;
    }
    if (Expected<void> counts = read.CheckCounts(where, values); !counts)
        return Unexpected{counts.error()};
    const Expected<void> selected = read.Select(
        QStringLiteral("SELECT MIN(Bezeichnung), ArtikelBez, BearbNum, SUM(Artanzahl * Posanzahl) FROM ProjectTable "
                       "WHERE %1 GROUP BY ArtikelBez, BearbNum")
            .arg(where),
        values, [&](const QSqlQuery& q) -> Expected<void> {
            sums.push_back({DesignationInLanguage(Text(q.value(0)), language), Text(q.value(1)), Text(q.value(2)),
                            q.value(3).toLongLong()});
            return {};
        });
    if (!selected)
        return Unexpected{selected.error()};
    std::sort(sums.begin(), sums.end(), [](const PartsSum& a, const PartsSum& b) {
        return std::tie(a.Designation, a.Article, a.PartNumber) < std::tie(b.Designation, b.Article, b.PartNumber);
    });
    return sums;
}

Expected<std::vector<FilteredPart>> ReadFilteredParts(const QString& projectFile, const PartsFilter& filter)
{
    if (Expected<void> checked = CheckProjectFile(projectFile); !checked)
        return Unexpected{checked.error()};
    ReadTransaction read(projectFile);
    if (!read.Error().isEmpty())
        return Failure(projectFile, read.Error());

    const auto [condition, values] = FilterCondition(filter);
    const QString where = kNotUncalculated + QStringLiteral(" AND ") + condition;
    if (Expected<void> counts = read.CheckCounts(where, values); !counts)
        return Unexpected{counts.error()};
    std::vector<FilteredPart> rows;
    const Expected<void> selected = read.Select(
        QStringLiteral("SELECT EBTposition, Posanzahl, ArtikelBez, Artanzahl, Bezeichnung, BearbNum FROM ProjectTable "
                       "WHERE %1 ORDER BY rowid")
            .arg(where),
        values, [&](const QSqlQuery& q) -> Expected<void> {
            rows.push_back({Text(q.value(0)), q.value(1).toInt(), Text(q.value(2)), q.value(3).toInt(),
                            Text(q.value(4)), Text(q.value(5))});
            return {};
        });
    if (!selected)
        return Unexpected{selected.error()};
    return rows;
}
