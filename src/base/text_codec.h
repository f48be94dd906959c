#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of every text file the program shares with
// others. Characters outside it are written as '?'.
QString DecodeCp1252(const QByteArray& bytes);
QByteArray EncodeCp1252(const QString& text);
bool IsCp1252Encodable(const QString& text);
