#pragma once

#include <array>

// The catalogue of the transport anchors: per catalogued variant one row per
// load class (ascending) with its dimensions and up to four lengths. Read
// from data/tables/TransportAnchorCatalogue.tbl; plain numbers so that the
// design tables stay one block. Millimetres and tonnes.

inline constexpr int kTransportVariantCount = 6;  // 11, 12, 22, 32, 33, 41
inline constexpr int kTransportMaxRows = 10;

struct TransportAnchorRow {
    float LoadClass = 0;             // t
    float TransverseStep = 0;        // capacity under transverse pull, t (0: the class)
    std::array<float, 5> Lengths{};  // [1..4], 0 = none
    float ShaftDiameter = 0;
    float HeadDiameter = 0;
    float FootDiameter = 0;
    float HeadHeight = 0;
    float NeckHeight = 0;
    float SetInDepth = 0;
    float RecessRadius = 0;
    float FootTaperHeight = 0;
    float FootPlateThickness = 0;
    float CrankOffset = 0;
    float ThreadSize = 0;
    float RebarDiameter = 0;
    float RebarLength = 0;
    float RebarBend = 0;
    float NominalLength() const { return Lengths[1]; }
};

struct TransportAnchorTables {
    // [variant slot 1..6 in the order 11, 12, 22, 32, 33, 41][row 1..10]
    std::array<std::array<TransportAnchorRow, kTransportMaxRows + 1>, kTransportVariantCount + 1> Rows{};
    std::array<int, kTransportVariantCount + 1> RowCount{};
};
