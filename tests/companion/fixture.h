/*
 * Builds paths below BRELT_TEST_FIXTURES and reads the files there, giving empty bytes when one
 * cannot be opened.
 */
#pragma once

#include <QFile>
#include <QString>

inline QString CompanionFixture(const char* name)
{
    return QStringLiteral(BRELT_TEST_FIXTURES "/") + QString::fromLatin1(name);
}

inline QByteArray ReadCompanionFixture(const char* name)
{
    QFile file(CompanionFixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
