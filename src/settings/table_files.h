#pragma once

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
// (or not whole in an int table) make the file damaged.

// One dimension of a table: a range of indices, or names that stand for
// the indices 1..n in their order.
struct TableDimension {
    int First = 1;
    int Last = 1;
    QStringList Names;

    static TableDimension Range(int first, int last) { return {first, last, {}}; }
    static TableDimension Named(const QStringList& names)
    {
        return {1, static_cast<int>(names.size()), names};
    }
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
    const TableDimension& Dimension(int i) const { return dims_[i]; }

    // The cell at the given indices (named dimensions: the name's position
    // 1..n). Indices outside the dimensions give 0.
    float Float(std::initializer_list<int> index) const;
    int Int(std::initializer_list<int> index) const;
    bool Given(std::initializer_list<int> index) const;

    // Position 1..n of a name of dimension `dim`, 0 when unknown.
    int NameIndex(int dim, const QString& name) const;

private:
    friend std::optional<DesignTable> ParseDesignTable(const QString&, const QByteArray&,
                                                       QString*);
    friend class TableReader;
    std::optional<std::size_t> Offset(std::initializer_list<int> index) const;

    QString name_;
    TableKind kind_ = TableKind::Float;
    std::vector<TableDimension> dims_;
    std::vector<double> values_;
    std::vector<bool> given_;
};

// Parses the text of a table file. On failure returns nothing and puts a
// message naming the file and line into *error.
std::optional<DesignTable> ParseDesignTable(const QString& name, const QByteArray& text,
                                            QString* error);

// Reads the table files of one folder and checks each against the shape
// the program expects. The first failure is kept; later reads of a failed
// reader do nothing, so a loader can read all its files and ask once.
class TableReader {
public:
    explicit TableReader(QString folder) : folder_(std::move(folder)) {}

    // Reads "<name>.tbl". Returns an empty table (all cells 0) after a
    // failure, so callers never see a half-read file.
    DesignTable Read(const QString& name, TableKind kind, std::vector<TableDimension> dims,
                     TableFill fill = TableFill::Complete);

    bool Ok() const { return error_.isEmpty(); }
    const QString& Error() const { return error_; }

    // Records a fault a loader found in the contents; the first one stays.
    void Fail(const QString& error)
    {
        if (Ok())
            error_ = error;
    }

private:
    QString folder_;
    QString error_;
};

// The folder the program's tables are read from: "tables" in the resource
// folder.
QString DesignTableFolder();

// Result of a table loader: empty error when every table was read. A
// loader that fails leaves the design state as it was.
struct TableLoadResult {
    QString Error;
    bool Ok() const { return Error.isEmpty(); }
};
