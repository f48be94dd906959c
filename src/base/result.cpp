/*
 * Words a read error, naming the line only when it is above 0.
 */
#include "base/result.h"

#include "base/message_texts.h"

QString ReadError::ToString() const
{
    // The places are filled in one pass, so a "%2" in a file name stays as it is.
    if (Line > 0)
        return ::Message(MessageText::ErrorInFileAtLine).arg(File, QString::number(Line), Message);
    return QStringLiteral("%1: %2").arg(File, Message);
}
