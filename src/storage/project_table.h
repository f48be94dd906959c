#pragma once

#include "base/result.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// The project file "*.prj": an SQLite database with the one table
// "ProjectTable", one row per article of each position calculated. Rows
// keep the order in which they were appended (rowid order), and the rows of
// one position are appended together.
//
// Every operation opens the file, does its work and closes it again, so the
// file can be copied between any two operations. Values typed by a user
// (position names, articles) only ever reach the database as bound
// parameters.
//
// A project file travels between machines and is outside input: opening
// one checks that it holds what this program makes and nothing more (the
// plain table with rowids and the 27 columns of their types, its position
// index and the digest table below; no trigger, view, CHECK, default,
// collation, generated column, other index or other table), and reading a
// row checks the type of each value. A writable file
// is opened for writing also to read it, so that SQLite can roll back a
// change that a crash left unfinished; a read-only file is opened read-only
// and can be viewed, not changed. Opening and reading never write.
//
// Beside the table the file keeps, per position, a digest of the position
// file as it lay when the position's rows were written: a save writes the
// file first and its rows after it, and a save stopped between the two
// leaves a file that no longer matches its digest. Files made before this
// record (and positions whose rows were written without it) simply have
// none for the position.

// One row, the 27 columns in their order.
struct ProjectRow {
    QString Position;     // EBTposition: position name, trimmed
    int Quantity = 0;     // Posanzahl: pieces of the position
    QString Article;      // ArtikelBez
    int Count = 0;        // Artanzahl: pieces of the article per panel
    QString Designation;  // Bezeichnung
    QString PartNumber;   // BearbNum: embedded-part number
    QString BuildingProject;
    QString Note;
    QString Office;
    QString Editor;
    QString PositionFile;              // VerzmitFileName: where the position file lies
    double FacingArea = 0;             // m2
    double JointLengthHorizontal = 0;  // m
    double JointLengthVertical = 0;    // m
    double FacingThickness = 0;        // cm
    double InsulationThickness = 0;    // cm
    double BearingThickness = 0;       // cm
    double LambdaFacing = 0;           // W/mK
    double LambdaInsulation = 0;
    double LambdaBearing = 0;
    double LambdaAnchor = 0;
    double LambdaJointHorizontal = 0;  // joint insulation + equivalent joint
    double LambdaJointVertical = 0;
    double JointWidthHorizontal = 0;  // mm
    double JointWidthVertical = 0;    // mm
    double Rsi = 0;                   // m2K/W
    double Rse = 0;

    bool operator==(const ProjectRow&) const = default;
};

// The column names in their order.
const QStringList& ProjectColumns();

// Which rows a browse of the table shows. Every value is bound as a
// parameter and compared as a value: quotes, "%" and "_" in a name or an
// article are plain characters.
enum class RowMatch {
    All,
    ArticleIs,              // ArtikelBez equals one of Values
    DesignationIs,          // Bezeichnung equals one of Values
    DesignationStartsWith,  // Bezeichnung begins with one of Values (case and all)
    PositionIn,             // EBTposition is empty or one of Values
};

// A browse of the table: the rows matching, ordered by one column
// (ascending or descending, ties in table order) or in table order.
struct RowQuery {
    RowMatch Match = RowMatch::All;
    QStringList Values;
    int OrderColumn = -1;  // index into ProjectColumns(); -1: table order
    bool Descending = false;
};

class ProjectTable {
public:
    // An empty project table at `path`; a file of that name is replaced
    // (the new file is made beside it and renamed over it).
    static Expected<ProjectTable> Create(const QString& path);

    // The project table at `path`; an error when the file is missing or is
    // not a project table, or holds what this program does not run
    // (triggers, views, a table without rowids).
    static Expected<ProjectTable> Open(const QString& path);

    const QString& Path() const { return path_; }
    // Whether the file could not be written when it was opened.
    bool ReadOnly() const { return readOnly_; }

    // Every row in table order. A value of the wrong type (a text where
    // pieces belong, a fraction of a piece) is an error naming the row and
    // the column, never read as 0.
    Expected<std::vector<ProjectRow>> Rows() const;
    // The last row (the position calculated last); empty for an empty table.
    Expected<std::optional<ProjectRow>> LastRow() const;
    // The rows of one position (the name compared exactly, case and all).
    Expected<std::vector<ProjectRow>> PositionRows(const QString& position) const;
    // The number of rows of one position.
    Expected<int> CountPositionRows(const QString& position) const;
    // Each position name once, in the order of its first row.
    Expected<QStringList> PositionNames() const;
    // Each article number once, in the order of its first row.
    Expected<QStringList> DistinctArticles() const;
    // The rows a browse shows.
    Expected<std::vector<ProjectRow>> QueryRows(const RowQuery& query) const;

    // The digest of each position's file recorded with its rows, by
    // position name. Empty for a file without the record; a record of
    // another make-up, or a value that is no text, counts as none.
    Expected<std::map<QString, QString>> PositionFileDigests() const;

    // Deletes the rows of `position` and appends `rows` in one transaction:
    // on an error nothing has changed. Adds the index on the position name
    // when the file lacks it. In the same transaction the position's file
    // digest becomes `fileDigest`, or is dropped without one.
    Expected<void> ReplacePosition(const QString& position, const std::vector<ProjectRow>& rows,
                                   const std::optional<QString>& fileDigest = std::nullopt);
    // Deletes the rows of `position` and its file digest.
    Expected<void> DeletePosition(const QString& position);
    Expected<void> SetPositionQuantity(const QString& position, int quantity);
    // Sets the pieces of the first run of rows of `position` in table order
    // (its rows lie together as they are appended); rows of the name that
    // come after another position's are left. The number of rows changed.
    Expected<int> SetFirstRunQuantity(const QString& position, int quantity);

private:
    ProjectTable(QString path, bool readOnly) : path_(std::move(path)), readOnly_(readOnly) {}
    QString path_;
    bool readOnly_ = false;
};
