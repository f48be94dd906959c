/*
 * Builds the sentence naming the openings that were taken out: one ordinal with its kind per
 * entry, in list order, between a prefix and a suffix from the message catalogue.
 */
#include "input/dropped_openings.h"

#include "model/message_catalogue.h"
#include "texts/ordinal_words.h"

#include <QStringList>

QString DroppedOpeningsText(const DroppedOpenings& dropped, const MessageCatalogue& messages, int languageFlag)
{
    if (dropped.empty())
        return QString();
    QStringList names;
    for (const DroppedOpening& d : dropped) {
        const QString& suffix = d.kind == DroppedOpening::Kind::Rectangular ? messages.RectOpeningSuffix
                                : d.kind == DroppedOpening::Kind::Round     ? messages.RoundOpeningSuffix
                                                                            : messages.PolygonOpeningSuffix;
        // The English words end at "tenth"; beyond, the number is written.
        const QString ordinal = MakeOrdinalText(d.number, languageFlag)
                                    .value_or(QString::number(d.number) + MakeOrdinalSuffix(d.number, languageFlag));
        // Nothing is put between ordinal and suffix, so the space has to come from the catalogue
        // text.
        names << ordinal + suffix;
    }
    return messages.OpeningsRemovedPrefix + names.join(QStringLiteral(", ")) + messages.OpeningsRemovedSuffix;
}
