#include "base/result.h"

QString ReadError::ToString() const
{
    if (Line > 0)
        return QStringLiteral("%1, line %2: %3").arg(File).arg(Line).arg(Message);
    return QStringLiteral("%1: %2").arg(File, Message);
}
