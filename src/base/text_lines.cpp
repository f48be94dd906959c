#include "base/text_lines.h"

QList<TextLine> ReadTextLines(const QString& text)
{
    QList<TextLine> lines;
    qsizetype start = 0;
    int number = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append({++number, text.mid(start, i - start)});
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append({++number, text.mid(start)});
    return lines;
}
