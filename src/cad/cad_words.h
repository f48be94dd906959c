#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

// The CAD program's system and pen files are read as plain sequences of
// words: runs of characters without blank, tab or line end. Lines, "="
// signs and comments mean nothing of their own. A word of any length stays
// one word (it is never split, so its tail cannot pass for a value).
std::vector<QByteArray> SplitCadWords(QByteArrayView text);

// A word without leading and trailing white space and control characters.
QByteArray TrimCadWord(QByteArrayView word);
