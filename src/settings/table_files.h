#pragma once

#include "base/result.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

// Reader of the design-table files in data/tables/ ("<Name>.tbl").
//
// A file is plain ASCII text:
//   # comment lines and blank lines are ignored
//   float 1..4 1..40            kind ("float" or "int") and one index range
//                               per dimension, or a list of names
//                               ("Vs,Ts" stands for 1..2)
//   2 4: 17.89 16.69 ...        a row: the indices of all dimensions but the
//                               last, the first index of the last one, then
//                               the values, filling the last dimension upwards
// Numbers use "." as decimal separator. A cell not given holds 0; a cell
// given twice, an index outside its range, a value that is not a number
// (or not whole in an int table), a number the table's kind cannot hold and
// a table of more than kMaxTableCells cells make the file damaged.

inline constexpr std::size_t kMaxTableCells = 100000;
// A table file larger than this is damaged (an error, never read in part).
inline constexpr qint64 kMaxTableFileBytes = 4 * 1024 * 1024;

// One dimension of a table: a range of indices, or names that stand for
// the indices 1..n in their order.
struct TableDimension {
    int First = 1;
    int Last = 1;
    QStringList Names;

    static TableDimension Range(int first, int last) { return {first, last, {}}; }
    static TableDimension Named(const QStringList& names) { return {1, static_cast<int>(names.size()), names}; }
    int Extent() const { return Last - First + 1; }
    bool operator==(const TableDimension&) const = default;
};

enum class TableKind { Float, Int };

// The values the cells of a table may hold, checked on every cell the file
// gives: the ranges of the design tables, or the physically sensible ones
// (a modulus or a resistance above 0, a flag 0 or 1).
struct TableValues {
    double Min = -std::numeric_limits<double>::infinity();
    bool MinIncluded = true;
    double Max = std::numeric_limits<double>::infinity();

    static TableValues Any() { return {}; }
    static TableValues Positive() { return {0, false}; }
    static TableValues NonNegative() { return {0, true}; }
    static TableValues Between(double min, double max) { return {min, true, max}; }
    bool Contains(double value) const;
    QString Text() const;  // "> 0", ">= 0", "0 .. 1"
};

// Whether every cell inside the dimensions must be given.
enum class TableFill { Sparse, Complete };

// The cells of one table file, held as a dense box over its dimensions.
class DesignTable {
public:
    const QString& Name() const { return name_; }
    int DimensionCount() const { return static_cast<int>(dims_.size()); }
    const TableDimension& Dimension(int i) const { return dims_[size_t(i)]; }

    // The cell at the given indices (named dimensions: the name's position
    // 1..n). Indices outside the dimensions give 0. Int truncates toward
    // zero; a cell of a float table beyond 1e9 gives 0.
    float Float(std::initializer_list<int> index) const;
    int Int(std::initializer_list<int> index) const;
    bool Given(std::initializer_list<int> index) const;

    // Position 1..n of a name of dimension `dim`, 0 when unknown.
    int NameIndex(int dim, const QString& name) const;

private:
    friend Expected<DesignTable> ParseDesignTable(const QString&, const QByteArray&, TableKind);
    friend Expected<DesignTable> ReadDesignTable(const QString&, const QString&, TableKind, std::vector<TableDimension>,
                                                 TableFill, TableValues);
    std::optional<std::size_t> Offset(std::initializer_list<int> index) const;

    QString name_;
    TableKind kind_ = TableKind::Float;
    std::vector<TableDimension> dims_;
    std::vector<double> values_;
    std::vector<bool> given_;
    std::vector<int> lines_;  // the line each given cell came from
};

// The file name of a table: "<Name>.tbl".
QString TableFileName(const QString& name);

// Parses the text of table `name`; an error names the file and the line.
// Read as an int table (`as` Int), every value must be a whole number an
// int holds, whatever kind the file says it is.
Expected<DesignTable> ParseDesignTable(const QString& name, const QByteArray& text, TableKind as = TableKind::Float);

// Reads "<name>.tbl" of `folder` and checks it against the shape the
// program expects (kind, dimensions, and with Complete every cell given),
// so that a shifted or swapped file cannot put values into the wrong cells,
// and every value given against `values` (an error names the line). Only a
// regular file is read, and one larger than kMaxTableFileBytes is damaged.
Expected<DesignTable> ReadDesignTable(const QString& folder, const QString& name, TableKind kind,
                                      std::vector<TableDimension> dims, TableFill fill = TableFill::Complete,
                                      TableValues values = TableValues::Any());

// What a loader asks for: one table file, its expected shape and values.
struct TableRequest {
    QString Name;
    TableKind Kind = TableKind::Float;
    std::vector<TableDimension> Dims;
    TableFill Fill = TableFill::Complete;
    TableValues Values = TableValues::Any();
};

// The tables of one loader, by name.
class TableSet {
public:
    // A table that was read; asking for another is a fault of the loader.
    const DesignTable& operator[](const QString& name) const;
    void Insert(DesignTable table) { tables_.insert(table.Name(), std::move(table)); }

private:
    QHash<QString, DesignTable> tables_;
};

// Reads every requested table; the first missing or damaged file is the
// error.
Expected<TableSet> ReadTables(const QString& folder, const std::vector<TableRequest>& requests);

// A fault a loader found in the contents of a table it read.
Unexpected TableContentError(const QString& name, const QString& what);

// The folder the program's tables are read from: "tables" in the resource
// folder.
QString DesignTableFolder();
