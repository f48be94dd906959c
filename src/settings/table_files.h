#pragma once

#include "base/result.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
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
                                                 TableFill);
    std::optional<std::size_t> Offset(std::initializer_list<int> index) const;

    QString name_;
    TableKind kind_ = TableKind::Float;
    std::vector<TableDimension> dims_;
    std::vector<double> values_;
    std::vector<bool> given_;
};

// The file name of a table: "<Name>.tbl".
QString TableFileName(const QString& name);

// Parses the text of table `name`; an error names the file and the line.
// Read as an int table (`as` Int), every value must be a whole number an
// int holds, whatever kind the file says it is.
Expected<DesignTable> ParseDesignTable(const QString& name, const QByteArray& text, TableKind as = TableKind::Float);

// Reads "<name>.tbl" of `folder` and checks it against the shape the
// program expects (kind, dimensions, and with Complete every cell given),
// so that a shifted or swapped file cannot put values into the wrong cells.
Expected<DesignTable> ReadDesignTable(const QString& folder, const QString& name, TableKind kind,
                                      std::vector<TableDimension> dims, TableFill fill = TableFill::Complete);

// What a loader asks for: one table file and its expected shape.
struct TableRequest {
    QString Name;
    TableKind Kind = TableKind::Float;
    std::vector<TableDimension> Dims;
    TableFill Fill = TableFill::Complete;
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
