// Fuzz target: the Windows-1252 codec and the line reader.

#include "base/text_codec.h"
#include "base/text_lines.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Every byte has a character: decoding and encoding give the bytes back.
    const QString text = DecodeCp1252(bytes);
    if (!IsCp1252Encodable(text) || EncodeCp1252(text) != bytes)
        std::abort();

    // Lines hold no line ends and are numbered 1, 2, 3, ...
    const QList<TextLine> lines = ReadTextLines(text);
    int number = 0;
    for (const TextLine& line : lines) {
        if (line.Number != ++number || line.Text.contains(u'\r') || line.Text.contains(u'\n'))
            std::abort();
    }

    // Any text: characters outside the code page become "?".
    const QString utf8 = QString::fromUtf8(bytes);
    if (EncodeCp1252(utf8).size() != utf8.size())
        std::abort();
    return 0;
}
