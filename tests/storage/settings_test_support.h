#pragma once

// Helpers shared by the tests of the settings files.

#include "model/design_state.h"
#include "model/field_values.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace settings_test {

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline void Set(DesignState& s, const char* name, const char* value)
{
    const Expected<void> r = SetFieldText(s, QString::fromLatin1(name), QString::fromUtf8(value));
    ASSERT_TRUE(r.has_value()) << name << ": " << r.error().ToString().toStdString();
}

inline QString Field(const DesignState& s, const char* name)
{
    return FieldText(s, QString::fromLatin1(name));
}

// Every element of the state as "name=value", to see that nothing moved.
inline QStringList Snapshot(const DesignState& s)
{
    QStringList all;
    FieldRegistry::Instance().ForEachElement(
        s, false, [&](const FieldElement& e) { all << e.Name() + '=' + FieldValueText(e.Get(s)); });
    return all;
}

}  // namespace settings_test
