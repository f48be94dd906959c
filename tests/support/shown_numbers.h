#pragma once

#include "base/number_format.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A text with numbers as the window and the pages show them: each "." between
// two digits of the expectation becomes the display's decimal separator, so
// "F=12.3 kN" is expected as "F=12,3 kN" on a German desktop. Write the
// expectation with "."; texts of files and exchange formats are compared as
// they are, never through this.
inline QString AsShown(const QString& text)
{
    static const QRegularExpression point(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    QString shown = text;
    return shown.replace(point, QString(DecimalSeparator()));
}

inline QString AsShown(const char* text)
{
    return AsShown(QString::fromUtf8(text));
}

inline QStringList AsShown(const QStringList& texts)
{
    QStringList shown;
    for (const QString& text : texts)
        shown << AsShown(text);
    return shown;
}
