#pragma once

#include <QList>
#include <QString>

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
