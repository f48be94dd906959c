#pragma once

#include "model/codes.h"
#include "model/design_results.h"

#include <QString>

#include <array>
#include <vector>

// The anchors of a part as the result strip lists them: one entry per
// anchor, a group of two or a double point giving two entries beside each
// other. Positions are design positions (cm, facing frame) plus the origin
// shift of an imported element.

struct AnchorEntry {
    QString Designation;
    float Utilisation = 0;  // 1.0 = 100 %; -1 = anchor added by hand; no number = no resistance
    float X = 0;
    float Y = 0;
    float Turn = 0;  // degrees, 0 or 90
    // Slot 1..4, or 5 for the anchor added by hand: the entries of one slot
    // share one column of the strip.
    int Slot = 0;
    // What the CAD program takes along.
    QString Article;
    QString EbtNumber;
    float Step = 0;  // step value of the slot, a whole number
    float EmbedmentVs = 0;
    float EmbedmentTs = 0;
    float LoadShare = 0;
    float Resistance = 0;  // KRT only
    // BQ-WY and DLX: the additional bars (count, diameter in mm, length) and
    // the inclination in degrees. KRT: the R-bar diameter, the R-bar length
    // truncated, the S-bar diameter and the S-bar length of the type.
    int RebarCount = 0;
    int RebarDiameter = 0;
    float RebarLength = 0;
    double Inclination = 0;
};

struct PartAnchorResults {
    int Part = 1;  // 1..6: the current element of an import, else 1
    AnchorSystemCode System = AnchorSystemCode::Krt;
    std::vector<AnchorEntry> Entries;
    float LimitValue = 0;      // at the design insulation class
    float LimitValueNext = 0;  // one class higher
    float AnchorSpacing = 0;   // KRT only
    float AnchorWidth = 0;
    float AnchorLength = 0;
};

// The anchor and pin results of every part of an element, as the CAD
// program takes them back. A collection refreshes the row of the current
// part only, so after the parts have been designed one after the other the
// rows hold all of them. Without an import only row 1 is used.

struct PinEntry {
    float X = 0;
    float Y = 0;
    int Mark = 0;  // stiffness steps of the pin; 0 for the second pin of a double pin
};

struct ChainPoint {
    float X = 0;
    float Y = 0;
};

// Room for every pin the layout can hold: each grid position doubled, every
// single pin and every extra pin. The lists grow to the pins there are.
inline constexpr int kPartPinCapacity = kMaxPinRows * kMaxPinColumns * 2 + kMaxSinglePins + 20;
inline constexpr int kPartRowChainCapacity = kMaxPinColumns * 2;
inline constexpr int kPartColumnChainCapacity = kMaxPinRows;

struct PartPinResults {
    float SpacingLimit = 0;       // PinLabelValues[0]
    float SpacingLimitStrip = 0;  // PinLabelValues[1]
    float PairOffset = 0;         // PinDrawSize
    int Columns = 0;
    int Rows = 0;
    QString Designation;
    QString Article;
    QString EbtNumber;
    std::vector<PinEntry> Pins;
    std::vector<ChainPoint> RowChain;     // first active pin of each column
    std::vector<ChainPoint> ColumnChain;  // first active pin of each row
};

struct PartResultRow {
    PartAnchorResults Anchors;  // no entries: the part has no results
    PartPinResults Pins;
};

struct PartResultTables {
    std::array<PartResultRow, 7> Rows{};  // parts 1..6, row 0 unused
};
