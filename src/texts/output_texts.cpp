/*
 * Joins catalogue slots with run-time values into the captions, labels and notes of batch output
 * and of a failed update request. The functions keep no state, so the caller supplies position,
 * count and last output each time.
 */
#include "texts/output_texts.h"

#include "model/message_catalogue.h"

QString BatchProgressCaption(const MessageCatalogue& messages, BatchOutputKind kind, bool longForm)
{
    const QString& command = kind == BatchOutputKind::Print  ? messages.AllPositionsPrintCaption
                             : kind == BatchOutputKind::Jpeg ? messages.AllPositionsJpegCaption
                                                             : messages.AllPositionsPdfCaption;
    return command + QStringLiteral(" (") + (longForm ? messages.LongFormName : messages.ShortFormName) +
           QLatin1Char(')');
}

QString BatchProgressLabel(const MessageCatalogue& messages, const QString& name, int index, int count)
{
    // The arg calls bind to the literal alone, so a "%1" inside a position name stays as typed.
    // Index 2 of 122 shows as "(3 / 122)".
    return messages.BatchWritingLabel + QLatin1Char(' ') + name +
           QStringLiteral("  (%1 / %2)").arg(index + 1).arg(count);
}

QString BatchCancelledText(const MessageCatalogue& messages, const QString& lastOutput)
{
    if (lastOutput.isEmpty())
        return messages.BatchCancelledMessage + QLatin1Char('\n') + messages.BatchNothingOutputNote;
    return messages.BatchCancelledMessage + QLatin1Char('\n') + messages.BatchLastOutputLabel + QLatin1Char(' ') +
           lastOutput;
}

QString UpdateServerUnreachableText(const MessageCatalogue& messages, const QString& host, const QString& detail)
{
    QString text = messages.UpdateServerUnreachableMessage + QLatin1Char('\n') + messages.UpdateServerLabel +
                   QLatin1Char(' ') + host;
    // Trimmed before the test, so a detail of blanks alone adds no empty line.
    if (!detail.trimmed().isEmpty())
        text += QLatin1Char('\n') + detail.trimmed();
    return text;
}
