#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <type_traits>

// One line of a text file: its number (from 1) and its text without the
// line end.
struct TextLine {
    int Number = 0;
    QString Text;
};

// The one line reader of every text file the program reads: splits the
// text whatever its line ends (CR LF, LF or CR). An empty last line (a
// text ending in a line end) is no line; blank lines inside count.
QList<TextLine> ReadTextLines(const QString& text);

// The same lines, handed to visit(number, line) as views into the text
// (UTF-16 or bytes), for the readers that run at every start and copy only
// what they keep. visit returns false to stop; so does ForEachTextLine.
template <typename View, typename Visit>
bool ForEachTextLine(View text, Visit&& visit)
{
    using Char = std::remove_cvref_t<decltype(text[0])>;
    const qsizetype n = text.size();
    qsizetype start = 0;
    int number = 0;
    // The next CR and LF at or after `start` (n when there is none), found
    // with the fast searches of the view.
    qsizetype cr = -1;
    qsizetype lf = -1;
    while (start < n) {
        if (cr < start)
            cr = text.indexOf(Char('\r'), start);
        if (cr < 0)
            cr = n;
        if (lf < start)
            lf = text.indexOf(Char('\n'), start);
        if (lf < 0)
            lf = n;
        const qsizetype end = std::min(cr, lf);
        if (!visit(++number, text.sliced(start, end - start)))
            return false;
        if (end == n)
            return true;
        start = end + (end == cr && lf == end + 1 ? 2 : 1);
    }
    return true;
}
