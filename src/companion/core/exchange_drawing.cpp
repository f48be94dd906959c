#include "companion/core/exchange_drawing.h"

#include "companion/core/ini_text.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace brelt {

namespace {

const QString kAnchors = QStringLiteral("Ankerinformation");
const QString kPins = QStringLiteral("Nadelinformation");
const QString kFacingOpenings = QStringLiteral("VSAussparungen");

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

QString DesignationKey(int k, const char* rest)
{
    return QStringLiteral("01%1").arg(k, 2, 10, QLatin1Char('0')) + QLatin1String(rest);
}

}  // namespace

ExchangeDrawing ParseExchangeDrawing(QByteArrayView bytes)
{
    const IniText ini = IniText::Parse(bytes);
    ExchangeDrawing d;
    d.hasFacingOpeningSection = ini.HasSection(kFacingOpenings);
    if (d.hasFacingOpeningSection)
        d.facingOpeningCount = IntegerPart(ini.Value(kFacingOpenings, QStringLiteral("Anzahl")));
    d.anchorSystem = IntegerPart(ini.Value(kAnchors, QStringLiteral("01ASYS")));
    d.designationCount = IntegerPart(ini.Value(kAnchors, QStringLiteral("01Anzahl")));
    for (int k = 1; k <= kMaxDesignationKeys; ++k) {
        d.designations[k] = ini.Value(kAnchors, DesignationKey(k, "Bezeich"));
        d.articles[k] = ini.Value(kAnchors, DesignationKey(k, "Artikel"));
        d.ebtNumbers[k] = ini.Value(kAnchors, DesignationKey(k, "EBTNummer"));
    }
    d.pinEbtNumber = ini.Value(kPins, QStringLiteral("01NadEBTNummer"));
    d.pinArticle = ini.Value(kPins, QStringLiteral("01NadArtikel"));
    return d;
}

ExchangeDrawingRead ReadExchangeDrawingFile(const QString& path)
{
    ExchangeDrawingRead read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString());
        return read;
    }
    // An exchange drawing is a few hundred kilobytes at most.
    constexpr qint64 kLimit = 64 * 1024 * 1024;
    if (file.size() > kLimit) {
        read.error = QStringLiteral("%1: too large for an exchange drawing").arg(path);
        return read;
    }
    read.drawing = ParseExchangeDrawing(file.readAll());
    return read;
}

}  // namespace brelt
