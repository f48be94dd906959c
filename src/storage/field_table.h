#pragma once

#include <QMap>
#include <QString>

#include <array>
#include <variant>

struct DesignState;

// Named access to design-state fields by the names the design documents
// use ("PanelLength", "EdgeSlopes[2]", "RectOpenings[1].X"), for tools and
// files that read or write a position as name=value lines.
class FieldTable {
public:
    using Ref = std::variant<float*, int*, double*>;

    explicit FieldTable(DesignState& state);

    bool Contains(const QString& name) const { return fields_.contains(name); }
    // Sets a field from text ("." or "," decimals); false for an unknown
    // name or a text that is no number (the field is then unchanged).
    bool Set(const QString& name, const QString& value);
    // The field as text with "." decimals (general format); empty if unknown.
    QString Get(const QString& name) const;
    QStringList Names() const { return fields_.keys(); }

private:
    void Add(const QString& name, Ref ref) { fields_.insert(name, ref); }
    template <typename T, std::size_t N>
    void AddArray(const QString& name, std::array<T, N>& a, std::size_t first = 0)
    {
        for (std::size_t i = first; i < N; ++i)
            Add(QStringLiteral("%1[%2]").arg(name).arg(i), &a[i]);
    }

    QMap<QString, Ref> fields_;
};
