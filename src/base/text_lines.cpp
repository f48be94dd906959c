/*
 * Copies each line out of the text, so the list does not depend on it.
 */
#include "base/text_lines.h"

QList<TextLine> ReadTextLines(const QString& text)
{
    QList<TextLine> lines;
    ForEachTextLine(QStringView(text), [&](int number, QStringView line) {
        lines.append({number, line.toString()});
        return true;
    });
    return lines;
}
