#include "settings/table_files.h"

#include "frame/paths.h"

#include <QDir>
#include <QFile>

#include <cctype>
#include <charconv>
#include <cmath>

namespace {

QString TableError(const QString& name, int line, const QString& what)
{
    if (line > 0)
        return QStringLiteral("Design table \"%1\", line %2: %3").arg(name).arg(line).arg(what);
    return QStringLiteral("Design table \"%1\": %2").arg(name, what);
}

std::optional<double> ParseNumber(const QByteArray& token)
{
    double value = 0;
    const char* first = token.constData();
    const char* last = first + token.size();
    if (first != last && *first == '+')
        return std::nullopt;
    const auto result = std::from_chars(first, last, value, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> ParseIndex(const QByteArray& token)
{
    int value = 0;
    const char* first = token.constData();
    const char* last = first + token.size();
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last)
        return std::nullopt;
    return value;
}

// "3..40" or "Vs,Ts"
std::optional<TableDimension> ParseDimension(const QByteArray& token)
{
    const int dots = token.indexOf("..");
    if (dots > 0) {
        const auto first = ParseIndex(token.left(dots));
        const auto last = ParseIndex(token.mid(dots + 2));
        if (!first || !last || *last < *first || *first < 0 || *last > 1000)
            return std::nullopt;
        return TableDimension::Range(*first, *last);
    }
    QStringList names;
    for (const QByteArray& part : token.split(',')) {
        if (part.isEmpty())
            return std::nullopt;
        for (char c : part)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
                return std::nullopt;
        if (std::isdigit(static_cast<unsigned char>(part.front())))
            return std::nullopt;
        const QString name = QString::fromLatin1(part);
        if (names.contains(name))
            return std::nullopt;
        names << name;
    }
    return TableDimension::Named(names);
}

QList<QByteArray> Tokens(const QByteArray& line)
{
    QList<QByteArray> out;
    for (const QByteArray& t : line.simplified().split(' '))
        if (!t.isEmpty())
            out << t;
    return out;
}

}  // namespace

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
        offset = offset * dim.Extent() + (i - dim.First);
    }
    return offset;
}

float DesignTable::Float(std::initializer_list<int> index) const
{
    const auto offset = Offset(index);
    return offset ? static_cast<float>(values_[*offset]) : 0.0f;
}

int DesignTable::Int(std::initializer_list<int> index) const
{
    const auto offset = Offset(index);
    return offset ? static_cast<int>(values_[*offset]) : 0;
}

bool DesignTable::Given(std::initializer_list<int> index) const
{
    const auto offset = Offset(index);
    return offset && given_[*offset];
}

int DesignTable::NameIndex(int dim, const QString& name) const
{
    if (dim < 0 || dim >= DimensionCount())
        return 0;
    return dims_[dim].Names.indexOf(name) + 1;
}

std::optional<DesignTable> ParseDesignTable(const QString& name, const QByteArray& text,
                                            QString* error)
{
    DesignTable table;
    table.name_ = name;
    bool headerSeen = false;
    std::vector<float> floatCheck;
    int lineNo = 0;
    for (QByteArray line : text.split('\n')) {
        ++lineNo;
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        if (!headerSeen) {
            const QList<QByteArray> tokens = Tokens(trimmed);
            if (tokens.front() == "float")
                table.kind_ = TableKind::Float;
            else if (tokens.front() == "int")
                table.kind_ = TableKind::Int;
            else {
                *error = TableError(name, lineNo, QStringLiteral("expected \"float\" or \"int\" and the dimensions"));
                return std::nullopt;
            }
            if (tokens.size() < 2) {
                *error = TableError(name, lineNo, QStringLiteral("no dimensions"));
                return std::nullopt;
            }
            std::size_t cells = 1;
            for (int i = 1; i < tokens.size(); ++i) {
                const auto dim = ParseDimension(tokens[i]);
                if (!dim) {
                    *error = TableError(name, lineNo, QStringLiteral("bad dimension \"%1\"").arg(QString::fromLatin1(tokens[i])));
                    return std::nullopt;
                }
                table.dims_.push_back(*dim);
                cells *= dim->Extent();
            }
            if (cells > 100000) {
                *error = TableError(name, lineNo, QStringLiteral("table too large"));
                return std::nullopt;
            }
            table.values_.assign(cells, 0.0);
            table.given_.assign(cells, false);
            headerSeen = true;
            continue;
        }
        const int colon = trimmed.indexOf(':');
        if (colon < 0) {
            *error = TableError(name, lineNo, QStringLiteral("a row needs its indices, \":\" and values"));
            return std::nullopt;
        }
        const QList<QByteArray> keys = Tokens(trimmed.left(colon));
        const QList<QByteArray> values = Tokens(trimmed.mid(colon + 1));
        if (keys.size() != static_cast<int>(table.dims_.size())) {
            *error = TableError(name, lineNo, QStringLiteral("expected %1 indices before \":\"").arg(table.dims_.size()));
            return std::nullopt;
        }
        if (values.isEmpty()) {
            *error = TableError(name, lineNo, QStringLiteral("no values"));
            return std::nullopt;
        }
        std::vector<int> index;
        for (int d = 0; d < keys.size(); ++d) {
            const TableDimension& dim = table.dims_[d];
            int i = 0;
            if (!dim.Names.isEmpty()) {
                i = dim.Names.indexOf(QString::fromLatin1(keys[d])) + 1;
            } else if (const auto parsed = ParseIndex(keys[d])) {
                i = *parsed;
            } else {
                i = dim.First - 1;
            }
            if (i < dim.First || i > dim.Last) {
                *error = TableError(name, lineNo, QStringLiteral("index \"%1\" outside %2")
                                                .arg(QString::fromLatin1(keys[d]))
                                                .arg(dim.Names.isEmpty()
                                                         ? QStringLiteral("%1..%2").arg(dim.First).arg(dim.Last)
                                                         : dim.Names.join(',')));
                return std::nullopt;
            }
            index.push_back(i);
        }
        const TableDimension& lastDim = table.dims_.back();
        if (index.back() + values.size() - 1 > lastDim.Last) {
            *error = TableError(name, lineNo, QStringLiteral("too many values for the range"));
            return std::nullopt;
        }
        std::size_t base = 0;
        for (std::size_t d = 0; d < index.size(); ++d)
            base = base * table.dims_[d].Extent() + (index[d] - table.dims_[d].First);
        for (int v = 0; v < values.size(); ++v) {
            const auto number = ParseNumber(values[v]);
            if (!number) {
                *error = TableError(name, lineNo, QStringLiteral("\"%1\" is not a number").arg(QString::fromLatin1(values[v])));
                return std::nullopt;
            }
            if (table.kind_ == TableKind::Int && (*number != std::trunc(*number) || std::fabs(*number) > 1e9)) {
                *error = TableError(name, lineNo, QStringLiteral("\"%1\" is not a whole number").arg(QString::fromLatin1(values[v])));
                return std::nullopt;
            }
            const std::size_t offset = base + v;
            if (table.given_[offset]) {
                *error = TableError(name, lineNo, QStringLiteral("cell given twice"));
                return std::nullopt;
            }
            table.given_[offset] = true;
            table.values_[offset] = *number;
        }
    }
    if (!headerSeen) {
        *error = TableError(name, 0, QStringLiteral("the file holds no table"));
        return std::nullopt;
    }
    return table;
}

DesignTable TableReader::Read(const QString& name, TableKind kind,
                              std::vector<TableDimension> dims, TableFill fill)
{
    if (!Ok())
        return {};
    QFile file(QDir(folder_).filePath(name + QStringLiteral(".tbl")));
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = TableError(name, 0, QStringLiteral("cannot read %1 (%2)")
                                   .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
        return {};
    }
    const QByteArray text = file.read(4 * 1024 * 1024);
    QString error;
    auto table = ParseDesignTable(name, text, &error);
    if (!table) {
        error_ = error;
        return {};
    }
    // The file must describe the table the program expects, so that a
    // shifted or swapped file cannot put values into the wrong cells.
    if (table->DimensionCount() != static_cast<int>(dims.size())) {
        error_ = TableError(name, 0, QStringLiteral("expected %1 dimensions, found %2")
                                   .arg(dims.size()).arg(table->DimensionCount()));
        return {};
    }
    for (std::size_t d = 0; d < dims.size(); ++d) {
        if (!(table->Dimension(static_cast<int>(d)) == dims[d])) {
            const TableDimension& want = dims[d];
            error_ = TableError(name, 0, QStringLiteral("dimension %1 should be %2")
                                       .arg(d + 1)
                                       .arg(want.Names.isEmpty()
                                                ? QStringLiteral("%1..%2").arg(want.First).arg(want.Last)
                                                : want.Names.join(',')));
            return {};
        }
    }
    if (kind == TableKind::Int && table->kind_ != TableKind::Int) {
        // A float file for an int table passes when every value is whole.
        for (std::size_t i = 0; i < table->values_.size(); ++i) {
            if (table->values_[i] != std::trunc(table->values_[i])) {
                error_ = TableError(name, 0, QStringLiteral("whole numbers expected"));
                return {};
            }
        }
    }
    if (fill == TableFill::Complete) {
        for (bool given : table->given_) {
            if (!given) {
                error_ = TableError(name, 0, QStringLiteral("rows are missing"));
                return {};
            }
        }
    }
    return *table;
}

QString DesignTableFolder()
{
    return Paths::ResourceFile(QStringLiteral("tables"));
}
