/*
 * Turns a number into an ordinal word or suffix by the language flag, where 1 is German and any
 * other value English.
 */
#include "texts/ordinal_words.h"

std::optional<QString> MakeOrdinalText(int n, int languageFlag)
{
    if (languageFlag == 1)
        return QString::number(n);
    static const char* const words[] = {"first", "second",  "third",  "fourth", "fifth",
                                        "sixth", "seventh", "eighth", "ninth",  "tenth"};
    // The range check guards the index: 3 reads words[2], "third", while 0 and 11 give nullopt.
    if (n >= 1 && n <= 10)
        return QString::fromLatin1(words[n - 1]);
    return std::nullopt;
}

QString MakeOrdinalSuffix(int n, int languageFlag)
{
    if (languageFlag == 1)
        return QString();
    switch (n) {
    case 1: return QStringLiteral("st");
    case 2: return QStringLiteral("nd");
    case 3: return QStringLiteral("rd");
    default: return QStringLiteral("th");
    }
}
