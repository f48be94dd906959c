/*
 * Turns the words of a pen file into the red, green and blue parts of pens 1 to 9. The file reader
 * hands its bytes to the parser, which works by word position alone, and puts the file name in
 * front of any error text that comes back.
 */
#include "cad/cad_pen_colours.h"

#include "cad/cad_words.h"

#include <QDir>
#include <QFile>

QString ParseCadPenColours(QByteArrayView penFile, PenSettings& pens)
{
    const std::vector<QByteArray> words = SplitCadWords(penFile);
    size_t i = 0;
    while (i < words.size() && TrimCadWord(words[i]) != "Plan_Pen_0")
        ++i;
    // Without the marker this leaves i one beyond the word count, so the bound check below returns
    // before a word is read and the pens stay as they were.
    ++i;  // past the marker
    std::array<std::array<int, 10>*, 3> parts{&pens.CadPenRed, &pens.CadPenGreen, &pens.CadPenBlue};
    for (size_t pen = 1; pen <= 9; ++pen) {
        for (std::array<int, 10>* part : parts) {
            if (i >= words.size())
                return {};
            bool ok = false;
            const int value = TrimCadWord(words[i]).toInt(&ok);
            if (!ok)
                return QStringLiteral("'%1' is not a whole number (pen %2)")
                    .arg(QString::fromLatin1(words[i].left(40)))
                    .arg(pen);
            (*part)[pen] = value;
            ++i;
        }
        ++i;  // the fourth value of a pen is not used
    }
    return {};
}

QString ReadCadPenColours(const QString& root, PenSettings& pens)
{
    QFile file(QDir(root).filePath(kCadPenFileName));
    if (root.isEmpty() || !file.exists() || !file.open(QIODevice::ReadOnly))
        return {};
    const QString error = ParseCadPenColours(file.readAll(), pens);
    return error.isEmpty() ? QString() : file.fileName() + QStringLiteral(": ") + error;
}
