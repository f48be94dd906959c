#pragma once

// The cells of an .xls worksheet as the reading process hands them to the
// program over a pipe. The old workbook format is read by FreeXL in a
// process of its own, so that a crafted file that upsets the library ends
// that process and not the program; what comes back is held to this small
// format and checked like any outside input.
//
//   "VRKXLS1\n"                        8 bytes
//   status                             1 byte (XlsStreamStatus)
//   cells, each:
//     row       uint32 LE, 1-based     (0 ends the cells)
//     column    uint16 LE, 1-based
//     kind      uint8 (XlsCellKind)
//     Integer:  int64 LE
//     Number:   IEEE double, 8 bytes LE
//     Text:     length uint32 LE, then that many UTF-8 bytes
//
// Nothing may follow the end mark. This header stays free of Qt: the
// reading process includes it for the writing side.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

inline constexpr char kXlsStreamMagic[8] = {'V', 'R', 'K', 'X', 'L', 'S', '1', '\n'};

// The largest sheet the format holds, and a cell's longest text (32767
// characters, at most 3 UTF-8 bytes each).
inline constexpr std::uint32_t kXlsMaxRow = 65536;
inline constexpr std::uint16_t kXlsMaxColumn = 256;
inline constexpr std::uint32_t kXlsMaxTextBytes = 32767u * 3u;
// What the program takes from one workbook at most: an article list is a
// few thousand rows; far more is a crafted file.
inline constexpr std::size_t kXlsMaxStreamBytes = 32u * 1024u * 1024u;
inline constexpr std::size_t kXlsMaxCells = 1000000;

enum class XlsStreamStatus : std::uint8_t { Ok = 0, NotAWorkbook = 1, NoWorksheet = 2, TooLarge = 3 };
enum class XlsCellKind : std::uint8_t { Integer = 1, Number = 2, Text = 3 };

// The writing side, used by the reading process.
class XlsStreamWriter {
public:
    explicit XlsStreamWriter(XlsStreamStatus status)
    {
        out_.append(kXlsStreamMagic, sizeof kXlsStreamMagic);
        out_.push_back(char(status));
    }

    // False once the stream would pass its bounds: the caller stops and
    // reports the workbook as too large.
    bool Integer(std::uint32_t row, std::uint16_t column, std::int64_t value)
    {
        Head(row, column, XlsCellKind::Integer);
        Little(std::uint64_t(value), 8);
        return Fits();
    }
    bool Number(std::uint32_t row, std::uint16_t column, double value)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Head(row, column, XlsCellKind::Number);
        Little(bits, 8);
        return Fits();
    }
    bool Text(std::uint32_t row, std::uint16_t column, const char* utf8)
    {
        std::size_t n = std::strlen(utf8);
        if (n > kXlsMaxTextBytes)
            n = kXlsMaxTextBytes;
        Head(row, column, XlsCellKind::Text);
        Little(n, 4);
        out_.append(utf8, n);
        return Fits();
    }
    // The stream with its end mark.
    const std::string& Finish()
    {
        Little(0, 4);
        return out_;
    }

private:
    void Head(std::uint32_t row, std::uint16_t column, XlsCellKind kind)
    {
        Little(row, 4);
        Little(column, 2);
        out_.push_back(char(kind));
        ++cells_;
    }
    void Little(std::uint64_t v, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out_.push_back(char((v >> (8 * i)) & 0xFF));
    }
    bool Fits() const { return out_.size() + 4 <= kXlsMaxStreamBytes && cells_ <= kXlsMaxCells; }

    std::string out_;
    std::size_t cells_ = 0;
};
