#include "companion/core/exchange_drawing.h"

#include "base/text_codec.h"
#include "companion/core/companion_texts.h"
#include "companion/core/ini_text.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace brelt {

namespace {

constexpr QLatin1StringView kAnchors("Ankerinformation");
constexpr QLatin1StringView kPins("Nadelinformation");
constexpr QLatin1StringView kFacingOpenings("VSAussparungen");

// A number of the file, its integer part toward zero. The writer puts the
// user's decimal separator, so both "." and "," are taken.
std::optional<int> IntegerPart(const std::optional<QString>& value)
{
    if (!value)
        return std::nullopt;
    QString text = value->trimmed();
    text.replace(u',', u'.');
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    // Far beyond any count; kept inside int so the checks see it.
    return int(std::trunc(std::clamp(d, -1e9, 1e9)));
}

// Names compare without regard to case, as the CAD program's profile
// functions compare them. The names sought are ASCII, and no other
// character of Windows-1252 folds to an ASCII letter.
bool SameName(QByteArrayView a, QLatin1StringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (QChar::toCaseFolded(char16_t(static_cast<unsigned char>(a[i]))) !=
            QChar::toCaseFolded(char16_t(b[i].unicode())))
            return false;
    }
    return true;
}

enum class Section { Other, FacingOpenings, Anchors, Pins };

Section SectionNamed(QByteArrayView name)
{
    if (SameName(name, kFacingOpenings))
        return Section::FacingOpenings;
    if (SameName(name, kAnchors))
        return Section::Anchors;
    if (SameName(name, kPins))
        return Section::Pins;
    return Section::Other;
}

// The values the companion takes from the file, as texts.
struct DrawingTexts {
    std::optional<QString> facingOpeningCount;
    std::optional<QString> anchorSystem;
    std::optional<QString> designationCount;
};

// Where the value of a key of the section goes, or null for a key the
// companion does not use. Designation keys are "01", the designation's
// two digits 01 to 09 and the kind ("0103Artikel").
std::optional<QString>* Target(ExchangeDrawing& d, DrawingTexts& texts, Section section, QByteArrayView key)
{
    switch (section) {
    case Section::Other: return nullptr;
    case Section::FacingOpenings:
        return SameName(key, QLatin1StringView("Anzahl")) ? &texts.facingOpeningCount : nullptr;
    case Section::Pins:
        if (SameName(key, QLatin1StringView("01NadEBTNummer")))
            return &d.pinEbtNumber;
        return SameName(key, QLatin1StringView("01NadArtikel")) ? &d.pinArticle : nullptr;
    case Section::Anchors: break;
    }
    if (SameName(key, QLatin1StringView("01ASYS")))
        return &texts.anchorSystem;
    if (SameName(key, QLatin1StringView("01Anzahl")))
        return &texts.designationCount;
    if (key.size() < 5 || !key.startsWith("01") || key[2] != '0' || key[3] < '1' || key[3] > '9')
        return nullptr;
    const auto k = size_t(key[3] - '0');
    const QByteArrayView kind = key.sliced(4);
    if (SameName(kind, QLatin1StringView("Bezeich")))
        return &d.designations[k];
    if (SameName(kind, QLatin1StringView("Artikel")))
        return &d.articles[k];
    return SameName(kind, QLatin1StringView("EBTNummer")) ? &d.ebtNumbers[k] : nullptr;
}

}  // namespace

// The file is INI text read as the companion reads its settings (a section
// named again continues the first, the first entry of a key counts, names
// compare without regard to case), but only the keys the companion uses are
// taken out of it, line by line: a file costs one pass over its bytes and
// no more memory, however many sections and keys it holds.
ExchangeDrawing ParseExchangeDrawing(QByteArrayView bytes)
{
    ExchangeDrawing d;
    DrawingTexts texts;
    Section current = Section::Other;
    ScanIniText(
        bytes,
        [&](QByteArrayView name) {
            current = SectionNamed(name);
            if (current == Section::FacingOpenings)
                d.hasFacingOpeningSection = true;
        },
        [&](QByteArrayView key, QByteArrayView value) {
            std::optional<QString>* target = Target(d, texts, current, key);
            if (target && !target->has_value())
                *target = ::DecodeCp1252(value.toByteArray());
        });
    if (d.hasFacingOpeningSection)
        d.facingOpeningCount = IntegerPart(texts.facingOpeningCount);
    d.anchorSystem = IntegerPart(texts.anchorSystem);
    d.designationCount = IntegerPart(texts.designationCount);
    return d;
}

ExchangeDrawingRead ReadExchangeDrawingFile(const QString& path, int language)
{
    ExchangeDrawingRead read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = DrawingNotOpenedText(path, file.errorString(), language);
        return read;
    }
    if (file.size() > kMaxDrawingBytes) {
        read.error = DrawingTooLargeText(path, kMaxDrawingBytes / (1024 * 1024), language);
        return read;
    }
    read.drawing = ParseExchangeDrawing(file.readAll());
    return read;
}

}  // namespace brelt
