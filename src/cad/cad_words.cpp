/*
 * Cuts a byte text into words and strips single words. The splitter ends a word at white space
 * only, so other control characters stay in it until the trimmer takes them off its ends.
 */
#include "cad/cad_words.h"

namespace {

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsTrimmed(char c)
{
    // Where char is signed, bytes from 0x80 up are negative and would count as trimmable without
    // the cast.
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
}

}  // namespace

std::vector<QByteArray> SplitCadWords(QByteArrayView text)
{
    std::vector<QByteArray> words;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && IsSeparator(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < n && !IsSeparator(text[i]))
            ++i;
        if (i > start)
            words.emplace_back(text.data() + start, i - start);
    }
    return words;
}

QByteArray TrimCadWord(QByteArrayView word)
{
    qsizetype b = 0, e = word.size();
    while (b < e && IsTrimmed(word[b]))
        ++b;
    while (e > b && IsTrimmed(word[e - 1]))
        --e;
    return word.sliced(b, e - b).toByteArray();
}
