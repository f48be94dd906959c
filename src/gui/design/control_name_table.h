#pragma once

#include <QString>

#include <cstddef>

// One row of a window's control-name table: a control by its role and its
// form-designer name. The name becomes the widget's
// objectName, by which the window texts, the tests and findChild find it.
template <typename Control>
struct ControlName {
    Control Id;
    const char* Name;
};

// The rows of a table follow the order of its enum, so that a control's
// row is found by its value; checked where the table is defined.
template <typename Control, std::size_t N>
constexpr bool FollowsEnumOrder(const ControlName<Control> (&rows)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].Id) != i)
            return false;
    return true;
}

template <typename Control, std::size_t N>
QString NameOf(const ControlName<Control> (&rows)[N], Control control)
{
    return QString::fromLatin1(rows[static_cast<std::size_t>(control)].Name);
}
