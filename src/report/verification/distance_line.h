#pragma once

#include <QChar>
#include <QString>

#include <functional>
#include <optional>

// The line comparing the admissible spacing of anchors or pins with the
// present one: "Zulässiger Abstand:  e_max = 80 cm ≥ 75 cm = e_vorh"; with
// an insulation strip the comparison is set smaller and the spacing
// admissible with the strip follows it on the right half of the line.

struct StripDistance {
    int Width = 0;  // cm of insulation strip
    QString Limit;  // the admissible spacing with the strip, as printed
    QChar Sign;     // ≤ or ≥
};

struct DistanceLine {
    // Without a strip the anchor-point heads give the limit more room than
    // the pin and torsion lines.
    bool WideColumns = false;
    // The columns after a limit of four digits move right by this.
    int Shift = 0;
    QString Limit;    // the admissible spacing, as printed
    QChar Sign;       // ≤ or ≥
    QString Present;  // the present spacing, as printed
    std::optional<StripDistance> Strip;
};

// Writes one cell: its left edge, its offset from the line and its size.
using DistanceCellWriter = std::function<void(int left, int dy, int size, const QString& text)>;

void WriteDistanceLine(const DistanceLine& line, bool german, const DistanceCellWriter& write);

constexpr QChar kLessEqualSign(0x2264);
constexpr QChar kGreaterEqualSign(0x2265);
