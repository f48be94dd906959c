#pragma once

// Reads a drawing back into its items for the tests: each item is the name
// of its group-0 record and the records up to the next one.

#include <QByteArray>
#include <QList>

#include <map>
#include <vector>

struct DxfItem {
    QByteArray Name;
    std::multimap<int, QByteArray> Records;
    QByteArray Value(int code) const
    {
        const auto it = Records.find(code);
        return it == Records.end() ? QByteArray() : it->second;
    }
    double Number(int code) const { return Value(code).toDouble(); }
    bool Has(int code) const { return Records.count(code) > 0; }
};

// The entities between "ENTITIES" and "ENDSEC".
inline std::vector<DxfItem> DxfEntities(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    std::vector<DxfItem> items;
    bool inEntities = false;
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        const int code = lines[i].toInt();
        const QByteArray& value = lines[i + 1];
        if (code == 0) {
            if (value == "ENDSEC" && inEntities)
                break;
            if (inEntities)
                items.push_back({value, {}});
        } else if (code == 2 && value == "ENTITIES") {
            inEntities = true;
        } else if (inEntities && !items.empty()) {
            items.back().Records.emplace(code, value);
        }
    }
    return items;
}

// Fixed metrics: 10 pixels a character, lines 20 pixels high, so a text
// of n characters is 7.5 n wide and 15 high in drawing units.
#include "dxf/dxf_dimensions.h"
class FixedDxfMetrics : public DxfTextMetrics {
public:
    QSizeF PixelSize(const QString& text) const override { return {10.0 * text.size(), 20.0}; }
};
