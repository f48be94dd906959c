#pragma once

#include "dxf/dxf_dimensions.h"
#include "dxf/dxf_writer.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <map>

// The entities of a drawing fragment read back from its text, each in a
// short form for comparing with a hand-made list:
//   "L x1 y1 x2 y2"  a LINE, "C x y" a CIRCLE of radius 2,
//   "T x y hH value" a TEXT of height H (" r90" added when it is turned), with the
// numbers as the file writes them.
inline QStringList ChainEntities(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    QStringList out;
    QString name = lines.isEmpty() ? QString() : QString::fromLatin1(lines[0]).trimmed();
    std::map<int, QString> records;
    auto flush = [&] {
        auto r = [&](int code) { return records.count(code) ? records[code] : QStringLiteral("?"); };
        if (name == QLatin1String("LINE"))
            out << QStringLiteral("L %1 %2 %3 %4").arg(r(10), r(20), r(11), r(21));
        else if (name == QLatin1String("CIRCLE"))
            out << QStringLiteral("C %1 %2%3")
                       .arg(r(10), r(20), r(40) == QLatin1String("2") ? QString() : " r" + r(40));
        else if (name == QLatin1String("TEXT"))
            out << QStringLiteral("T %1 %2 h%3 %4%5")
                       .arg(r(10), r(20), r(40), r(1), records.count(50) ? " r" + r(50) : QString());
        records.clear();
    };
    for (qsizetype i = 1; i + 1 < lines.size(); i += 2) {
        const int code = QString::fromLatin1(lines[i]).trimmed().toInt();
        const QString value = QString::fromLatin1(lines[i + 1]).trimmed();
        if (code == 0) {
            flush();
            name = value;
        } else {
            records[code] = value;
        }
    }
    flush();
    return out;
}

// Every character 8 px wide and a text 12 px high: W = 6 per character and
// H = 9 in drawing units.
class EightPixelMetrics : public DxfTextMetrics {
public:
    QSizeF PixelSize(const QString& text) const override { return {8.0 * double(text.size()), 12.0}; }
};
