#pragma once

// Reading the exchange drawing file (*.tlv) the main program writes for the
// CAD macro. The companion uses only the first element (key prefix "01").

#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

namespace brelt {

// Slots 1..10 hold designations; element 0 is unused.
constexpr int kMaxDesignations = 10;
// The file names designations 01..09 by key.
constexpr int kMaxDesignationKeys = 9;

// What the file states; nullopt where a key is missing or does not convert.
struct ExchangeDrawing {
    std::optional<int> facingOpeningCount;  // "VSAussparungen" / "Anzahl"
    bool hasFacingOpeningSection = false;
    std::optional<int> anchorSystem;                                           // "01ASYS"
    std::optional<int> designationCount;                                       // "01Anzahl"
    std::array<std::optional<QString>, kMaxDesignationKeys + 1> designations;  // "01kkBezeich"
    std::array<std::optional<QString>, kMaxDesignationKeys + 1> articles;      // "01kkArtikel"
    std::array<std::optional<QString>, kMaxDesignationKeys + 1> ebtNumbers;    // "01kkEBTNummer"
    std::optional<QString> pinEbtNumber;                                       // "01NadEBTNummer"
    std::optional<QString> pinArticle;                                         // "01NadArtikel"
};

ExchangeDrawing ParseExchangeDrawing(QByteArrayView bytes);

struct ExchangeDrawingRead {
    ExchangeDrawing drawing;
    QString error;  // empty when read; else names the file and what is wrong
    bool ok() const { return error.isEmpty(); }
};

// An exchange drawing is a few hundred kilobytes at most; a larger file is
// refused unread.
inline constexpr qint64 kMaxDrawingBytes = 64LL * 1024 * 1024;

// A file that cannot be opened, or is larger than kMaxDrawingBytes, is an
// error naming it in the language given (1 German, 2 English).
ExchangeDrawingRead ReadExchangeDrawingFile(const QString& path, int language = 2);

}  // namespace brelt
