/*
 * Turns design-table text into dense boxes of doubles and refuses bad input with an error naming
 * the file and, where one is known, the line. ReadTables works through a loader's requests:
 * ReadDesignTable fetches the bytes, ParseDesignTable fills the cells, and shape, completeness and
 * values are checked before a table enters the set. Parser and lookups each compute the same
 * row-major cell offset, so the two must change together. Bad files are reported through return
 * values; only asking a TableSet for a table it does not hold throws.
 */
#include "settings/table_files.h"

#include "base/paths.h"
#include "base/text_lines.h"
#include "base/whole_file.h"

#include <QDir>
#include <QFile>

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

// Whole numbers of int tables (and of float files read as int tables) stay
// well inside 32 bits.
constexpr double kLargestWholeValue = 1e9;

Unexpected TableError(const QString& name, int line, const QString& what)
{
    return Fail(TableFileName(name), line, what);
}

// The whole token must be consumed: "1,5" stops at the comma, and "1e3" at the "e" because only
// fixed notation is read, so both are refused. from_chars does accept "inf" and "nan"; the finite
// check turns them away.
std::optional<double> ParseNumber(QByteArrayView token)
{
    double value = 0;
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+')
        return std::nullopt;
    const auto result = std::from_chars(first, last, value, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Accepts a minus sign, so callers must check the range themselves. Trailing characters and
// numbers too big for an int give no value.
std::optional<int> ParseIndex(QByteArrayView token)
{
    int value = 0;
    const char* first = token.data();
    const char* last = first + token.size();
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last)
        return std::nullopt;
    return value;
}

// "3..40" or "Vs,Ts"
std::optional<TableDimension> ParseDimension(QByteArrayView token)
{
    // Something must stand before the dots; "..5" falls through to the name list, where "." is not
    // an allowed character.
    const qsizetype dots = token.indexOf("..");
    if (dots > 0) {
        const auto first = ParseIndex(token.first(dots));
        const auto last = ParseIndex(token.sliced(dots + 2));
        // Keeps each extent between 1 and 1001, so the cell product in ParseDesignTable never
        // becomes zero and can be divided by.
        if (!first || !last || *last < *first || *first < 0 || *last > 1000)
            return std::nullopt;
        return TableDimension::Range(*first, *last);
    }
    QStringList names;
    qsizetype start = 0;
    for (;;) {
        const qsizetype comma = token.indexOf(',', start);
        // A trailing or doubled comma yields an empty part and is refused, as is an empty token.
        const QByteArrayView part = token.sliced(start, (comma < 0 ? token.size() : comma) - start);
        if (part.isEmpty())
            return std::nullopt;
        for (char c : part)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
                return std::nullopt;
        // Without this, a lone "4" would pass as a dimension with one name.
        if (std::isdigit(static_cast<unsigned char>(part.front())))
            return std::nullopt;
        const QString name = QString::fromLatin1(part);
        // Names are looked up by first match, so the cells of a repeated name could never be
        // addressed.
        if (names.contains(name))
            return std::nullopt;
        names << name;
        if (comma < 0)
            break;
        start = comma + 1;
    }
    return TableDimension::Named(names);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The words of a line between blanks and tabs, as views into the line:
// read for every row of every table, so nothing is copied.
void Tokens(QByteArrayView line, std::vector<QByteArrayView>& out)
{
    // Clearing keeps the capacity, so one vector serves row after row. The views stay valid only
    // as long as the text behind them.
    out.clear();
    const char* p = line.data();
    const char* end = p + line.size();
    while (p < end) {
        while (p < end && IsBlank(*p))
            ++p;
        const char* start = p;
        while (p < end && !IsBlank(*p))
            ++p;
        if (p > start)
            out.emplace_back(start, p - start);
    }
}

QString RangeText(const TableDimension& dim)
{
    return dim.Names.isEmpty() ? QStringLiteral("%1..%2").arg(dim.First).arg(dim.Last) : dim.Names.join(',');
}

}  // namespace

// Row-major position, the last index varying fastest. With dimensions 1..4 and 1..40, the indices
// {2, 4} give 1 after the first step and 1 * 40 + 3 = 43 after the second. A wrong number of
// indices gives no offset, just like an index out of range.
std::optional<std::size_t> DesignTable::Offset(std::initializer_list<int> index) const
{
    if (index.size() != dims_.size())
        return std::nullopt;
    std::size_t offset = 0;
    std::size_t d = 0;
    for (int i : index) {
        const TableDimension& dim = dims_[d++];
        if (i < dim.First || i > dim.Last)
            return std::nullopt;
        offset = offset * size_t(dim.Extent()) + size_t(i - dim.First);
    }
    return offset;
}

// A 0 may be a written value, an empty cell or an index outside the table; Given tells the first
// from the other two. The narrowing stays in range because the parser refuses larger numbers.
float DesignTable::Float(std::initializer_list<int> index) const
{
    const auto offset = Offset(index);
    return offset ? static_cast<float>(values_[*offset]) : 0.0f;
}

int DesignTable::Int(std::initializer_list<int> index) const
{
    const auto offset = Offset(index);
    if (!offset)
        return 0;
    const double v = values_[*offset];
    // Int tables only hold whole numbers an int holds; a float cell beyond
    // that range has no int.
    return std::fabs(v) <= kLargestWholeValue ? static_cast<int>(v) : 0;
}

bool DesignTable::Given(std::initializer_list<int> index) const
{
    const auto offset = Offset(index);
    return offset && given_[*offset];
}

// indexOf answers -1 for an unknown name, which becomes 0. A numeric range has no names and so
// gives 0 too.
int DesignTable::NameIndex(int dim, const QString& name) const
{
    if (dim < 0 || dim >= DimensionCount())
        return 0;
    return dims_[size_t(dim)].Names.indexOf(name) + 1;
}

bool TableValues::Contains(double value) const
{
    return (MinIncluded ? value >= Min : value > Min) && value <= Max;
}

QString TableValues::Text() const
{
    const auto number = [](double v) { return QString::number(v, 'g', 10); };
    const bool low = std::isfinite(Min);
    const bool high = std::isfinite(Max);
    if (low && high)
        return QStringLiteral("%1 .. %2").arg(number(Min), number(Max));
    if (low)
        return (MinIncluded ? QStringLiteral(">= %1") : QStringLiteral("> %1")).arg(number(Min));
    if (high)
        return QStringLiteral("<= %1").arg(number(Max));
    return QStringLiteral("any number");
}

QString TableFileName(const QString& name)
{
    return name + QStringLiteral(".tbl");
}

Expected<DesignTable> ParseDesignTable(const QString& name, const QByteArray& text, TableKind as)
{
    DesignTable table;
    table.name_ = name;
    bool headerSeen = false;
    std::optional<ReadError> error;
    // Keeps the error outside the line callback, which can only answer true or false; the check
    // after the walk makes it the result.
    const auto fail = [&](int line, const QString& what) {
        error = TableError(name, line, what).Error;
        return false;
    };
    std::vector<QByteArrayView> tokens;
    std::vector<QByteArrayView> keys;
    std::vector<int> index;
    ForEachTextLine(QByteArrayView(text), [&](int lineNo, QByteArrayView line) {
        const QByteArrayView trimmed = line.trimmed();
        // Only whole lines can be comments: a "#" behind the values of a row is read as a value
        // and refused.
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            return true;
        if (!headerSeen) {
            Tokens(trimmed, tokens);
            if (tokens.front() == "float")
                table.kind_ = TableKind::Float;
            else if (tokens.front() == "int")
                table.kind_ = TableKind::Int;
            else
                return fail(lineNo, QStringLiteral("expected \"float\" or \"int\" and the dimensions"));
            if (tokens.size() < 2)
                return fail(lineNo, QStringLiteral("no dimensions"));
            // Running product of the extents. 1..100 with 1..1000 just passes, since 1000 is not
            // above 100000 / 100; a further dimension of two cells fails, as 2 is above 100000 /
            // 100000.
            std::size_t cells = 1;
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                const auto dim = ParseDimension(tokens[i]);
                if (!dim)
                    return fail(lineNo, QStringLiteral("bad dimension \"%1\"").arg(QString::fromLatin1(tokens[i])));
                // Checked before the product can grow past the limit, so it
                // can never wrap round.
                if (size_t(dim->Extent()) > kMaxTableCells / cells)
                    return fail(lineNo, QStringLiteral("table too large"));
                cells *= size_t(dim->Extent());
                table.dims_.push_back(*dim);
            }
            table.values_.assign(cells, 0.0);
            table.given_.assign(cells, false);
            table.lines_.assign(cells, 0);
            headerSeen = true;
            return true;
        }
        // The first colon splits the row; a second one ends up in a value and fails there as not a
        // number.
        const qsizetype colon = trimmed.indexOf(':');
        if (colon < 0)
            return fail(lineNo, QStringLiteral("a row needs its indices, \":\" and values"));
        Tokens(trimmed.first(colon), keys);
        Tokens(trimmed.sliced(colon + 1), tokens);
        const std::vector<QByteArrayView>& values = tokens;
        if (keys.size() != table.dims_.size())
            return fail(lineNo, QStringLiteral("expected %1 indices before \":\"").arg(table.dims_.size()));
        if (values.empty())
            return fail(lineNo, QStringLiteral("no values"));
        index.clear();
        for (std::size_t d = 0; d < keys.size(); ++d) {
            const TableDimension& dim = table.dims_[d];
            // An unknown name becomes 0 and an unreadable number First - 1. Both lie below the
            // range, so the one check below reports every bad index.
            int i = 0;
            if (!dim.Names.isEmpty())
                i = int(dim.Names.indexOf(QString::fromLatin1(keys[d]))) + 1;
            else if (const auto parsed = ParseIndex(keys[d]))
                i = *parsed;
            else
                i = dim.First - 1;
            if (i < dim.First || i > dim.Last)
                return fail(
                    lineNo,
                    QStringLiteral("index \"%1\" outside %2").arg(QString::fromLatin1(keys[d]), RangeText(dim)));
            index.push_back(i);
        }
        const TableDimension& lastDim = table.dims_.back();
        // Stops a row from running on into the cells of the next one. In a last dimension 1..40, a
        // row starting at 4 may hold at most 37 values, as 4 + 37 - 1 = 40.
        if (qsizetype(index.back()) + qsizetype(values.size()) - 1 > qsizetype(lastDim.Last))
            return fail(lineNo, QStringLiteral("too many values for the range"));
        // The same sum as in Offset. A row "2 4:" in 1..4 by 1..40 starts at cell 43, and its
        // third value goes to cell 45.
        std::size_t base = 0;
        for (std::size_t d = 0; d < index.size(); ++d)
            base = base * size_t(table.dims_[d].Extent()) + size_t(index[d] - table.dims_[d].First);
        // Either side can demand whole numbers: the file's own kind or the caller's.
        const bool whole = table.kind_ == TableKind::Int || as == TableKind::Int;
        for (std::size_t v = 0; v < values.size(); ++v) {
            // The text only for a message: made when one is needed.
            const auto token = [&] { return QString::fromLatin1(values[v]); };
            const auto number = ParseNumber(values[v]);
            if (!number)
                return fail(lineNo, QStringLiteral("\"%1\" is not a number").arg(token()));
            // "3.0" counts as whole. The limit keeps the later conversion to int within range.
            if (whole && (*number != std::trunc(*number) || std::fabs(*number) > kLargestWholeValue))
                return fail(lineNo, QStringLiteral("\"%1\" is not a whole number").arg(token()));
            if (table.kind_ == TableKind::Float && std::fabs(*number) > double(FLT_MAX))
                return fail(lineNo, QStringLiteral("\"%1\" is too large").arg(token()));
            const std::size_t offset = base + v;
            // Asks the flag and not the value, since a written 0 also counts as given. Rows may
            // clash by overlapping: "2 1: 5 6" and "2 2: 7" both fill cell 2 of row 2.
            if (table.given_[offset])
                return fail(lineNo, QStringLiteral("cell given twice"));
            table.given_[offset] = true;
            table.values_[offset] = *number;
            table.lines_[offset] = lineNo;
        }
        return true;
    });
    // Must come before the header check, because a bad header line also leaves headerSeen false
    // and its own message would be lost.
    if (error)
        return Unexpected{*error};
    if (!headerSeen)
        return TableError(name, 0, QStringLiteral("the file holds no table"));
    return table;
}

Expected<DesignTable> ReadDesignTable(const QString& folder, const QString& name, TableKind kind,
                                      std::vector<TableDimension> dims, TableFill fill, TableValues values)
{
    const QString path = QDir(folder).filePath(TableFileName(name));
    const Expected<QByteArray> bytes = ReadWholeFile(path, kMaxTableFileBytes);
    if (!bytes)
        return TableError(
            name, 0, QStringLiteral("cannot read %1 (%2)").arg(QDir::toNativeSeparators(path), bytes.error().Message));
    auto table = ParseDesignTable(name, *bytes, kind);
    if (!table)
        return table;
    // The count is compared first so that the loop below can index both lists with the same d.
    if (table->DimensionCount() != static_cast<int>(dims.size()))
        return TableError(
            name, 0, QStringLiteral("expected %1 dimensions, found %2").arg(dims.size()).arg(table->DimensionCount()));
    // Names and their order are compared too: "Ts,Vs" has the extent of "Vs,Ts" but would swap the
    // columns.
    for (std::size_t d = 0; d < dims.size(); ++d) {
        if (!(table->Dimension(int(d)) == dims[d]))
            return TableError(name, 0, QStringLiteral("dimension %1 should be %2").arg(d + 1).arg(RangeText(dims[d])));
    }
    if (fill == TableFill::Complete) {
        for (bool given : table->given_) {
            if (!given)
                return TableError(name, 0, QStringLiteral("rows are missing"));
        }
    }
    // Cells not given are skipped; in a sparse table their 0 would otherwise fail a range such as
    // Positive.
    for (std::size_t i = 0; i < table->values_.size(); ++i) {
        if (table->given_[i] && !values.Contains(table->values_[i]))
            return TableError(name, table->lines_[i],
                              QStringLiteral("%1 lies outside the values of this table (%2)")
                                  .arg(QString::number(table->values_[i], 'g', 10), values.Text()));
    }
    return table;
}

// The reference is good only while the set lives and nothing more is inserted.
const DesignTable& TableSet::operator[](const QString& name) const
{
    const auto it = tables_.constFind(name);
    if (it == tables_.constEnd())
        throw std::logic_error("table not read: " + name.toStdString());
    return *it;
}

// The first failure drops the tables already read. A name requested twice keeps the later table.
Expected<TableSet> ReadTables(const QString& folder, const std::vector<TableRequest>& requests)
{
    TableSet set;
    for (const TableRequest& r : requests) {
        auto table = ReadDesignTable(folder, r.Name, r.Kind, r.Dims, r.Fill, r.Values);
        if (!table)
            return Unexpected{table.error()};
        set.Insert(std::move(*table));
    }
    return set;
}

Unexpected TableContentError(const QString& name, const QString& what)
{
    return TableError(name, 0, what);
}

QString DesignTableFolder()
{
    return Paths::ResourceFile(QStringLiteral("tables"));
}
