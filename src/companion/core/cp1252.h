#pragma once

// Windows-1252, the 8-bit code page of every file the companion shares with
// the CAD side. Qt has no converter for it without ICU.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace brelt {

QString DecodeCp1252(QByteArrayView bytes);
// Characters outside the code page become "?".
QByteArray EncodeCp1252(const QString& text);

}  // namespace brelt
