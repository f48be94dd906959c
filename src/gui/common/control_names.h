#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstddef>

// The form-designer names of a window and its controls ("Form6",
// "Edit3", "RadioButton19") are outside names: the window texts, the tests
// and findChild reach a control by them. Each window lists them once, in a
// table from its own enum of controls to the document name, and names its
// controls through that table; the code itself speaks of the controls by
// role.
template <typename Control>
struct ControlNameRow {
    Control Id;
    const char* Name;
};

template <typename Control, std::size_t N>
class ControlNameTable {
public:
    constexpr explicit ControlNameTable(const ControlNameRow<Control> (&rows)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            rows_[i] = rows[i];
    }

    // The document name of a control; empty for one the table lacks.
    QString Name(Control control) const
    {
        for (const ControlNameRow<Control>& row : rows_) {
            if (row.Id == control)
                return QString::fromLatin1(row.Name);
        }
        return QString();
    }

    // Gives `object` the document name of `control`; returns `object`.
    template <typename Object>
    Object* Named(Object* object, Control control) const
    {
        object->setObjectName(Name(control));
        return object;
    }

    const std::array<ControlNameRow<Control>, N>& Rows() const { return rows_; }

    // Whether the rows follow the order of the enum, one row for each of
    // its first N controls: a table that does is complete. Checked with a
    // static_assert where a window needs every control named.
    constexpr bool FollowsEnumOrder() const
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (static_cast<std::size_t>(rows_[i].Id) != i)
                return false;
        }
        return true;
    }

private:
    std::array<ControlNameRow<Control>, N> rows_{};
};

// kNames = ControlNames<StepWidthControl>({{StepWidthControl::Window, "Form2"}, ...});
template <typename Control, std::size_t N>
constexpr ControlNameTable<Control, N> ControlNames(const ControlNameRow<Control> (&rows)[N])
{
    return ControlNameTable<Control, N>(rows);
}
