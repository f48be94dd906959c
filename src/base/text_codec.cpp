/*
 * Converts between UTF-16 text and Windows-1252 bytes, both ways through the one table kHigh.
 * Bytes that are decoded and encoded again come back unchanged, the five unassigned ones included.
 */
#include "base/text_codec.h"

namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes, which are
// taken through as the C1 control of the same number.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte for one UTF-16 unit, or -1 when there is none: U+20AC is entry 0 and gives 0x80, while
// U+0080 gives -1.
int EncodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c)
            return 0x80 + i;
        if (kHigh[i] == 0 && c == 0x80 + i)
            return c;
    }
    return -1;
}

}  // namespace

QString DecodeCp1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0)
            out += QChar(kHigh[b - 0x80]);
        else
            out += QChar(char16_t(b));
    }
    return out;
}

QByteArray EncodeCp1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    // Goes by UTF-16 units, so a character stored as a surrogate pair becomes two '?'.
    for (QChar c : text) {
        const int b = EncodeChar(c.unicode());
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

bool IsCp1252Encodable(const QString& text)
{
    for (QChar c : text) {
        if (EncodeChar(c.unicode()) < 0)
            return false;
    }
    return true;
}
