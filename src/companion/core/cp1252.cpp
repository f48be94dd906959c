/*
 * Converts between Windows-1252 bytes and QString one unit at a time. Only 0x80 to 0x9F needs the
 * table, which decoding indexes and encoding searches; from 0xA0 up the byte equals the Unicode
 * value.
 */
#include "companion/core/cp1252.h"

namespace brelt {

namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves unassigned,
// which are kept as the control characters of the same number.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

QString DecodeCp1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        // char may be signed, and 0xE4 would then be negative and miss the range test below.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0)
            text.append(QChar(kHigh[b - 0x80]));
        else
            text.append(QChar(char16_t(b)));
    }
    return text;
}

QByteArray EncodeCp1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // Runs over UTF-16 units, so a character stored as a surrogate pair, such as an emoji, becomes
    // two "?".
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u < 0x100)) {
            bytes.append(char(u));
            continue;
        }
        char out = '?';
        for (int i = 0; i < 32; ++i) {
            if (kHigh[i] == u && u != 0) {
                out = char(0x80 + i);
                break;
            }
        }
        bytes.append(out);
    }
    return bytes;
}

}  // namespace brelt
