#pragma once

#include "model/design_tables.h"

#include <QString>

#include <array>

// Results of the design run and of the steps it is made of: saved with the
// position so that a stored position shows its results without a new run.
// Defaults live in the field registry (fields_results.cpp).

// Where the design put the anchors and what they carry. Design positions
// are in the facing frame (cm); loads in kN.
struct AnchorResults {
    std::array<float, 2> SleeveAnchorXY{};
    std::array<float, 2> FlatAnchorXY{};
    std::array<float, 2> FlatAnchor1XY{};
    std::array<float, 2> FlatAnchor2XY{};
    std::array<float, 2> FlatAnchor3XY{};
    // Sleeve anchor; WY, WY1, WY2; WY3; KRT torsion.
    float SleeveAnchorShare = 0;
    std::array<float, 3> FlatAnchorShare{};
    float FlatAnchor3Share = 0;
    float KrtTorsionShare = 0;
    std::array<float, 5> AnchorGroupSize{};   // slots 1..4, 1 or 2 anchors
    std::array<int, 5> AnchorDesignFailed{};  // sleeve anchor, WY, WY1, WY2, WY3
    std::array<float, 2> KrtSize{};           // half length, half width of the KRT type chosen
    std::array<QString, 2> KrtDesignationTexts;
    std::array<QString, 3> DlxTexts;  // article, embedded-part name, designation
};

// State of the design run.
struct DesignRunState {
    int DesignPass = 0;           // 1 = the next run lays pins and anchors out anew, 2 = a later run
    int BearingSearchResult = 0;  // 0 = an admissible bearing arrangement was found, -1 none
};

// Heights (cm) per KRT type: computed by the design and chosen by hand in
// the length dialog. 0 = no standard height reaches the need.
struct KrtHeightValues {
    std::array<float, 5> Computed{};
    std::array<float, 5> Chosen{};
};

// Designations of the KRT anchors, twelve characters "KRT-k-dd-hhh" (a
// count may follow), and the texts of the two additional parts (index 1
// for the part added as KRT-1, 2 for KRT-2).
struct KrtTextValues {
    std::array<QString, 5> Bearing;
    std::array<QString, 5> Torsion;
    std::array<QString, 3> AddedDesignation;
    std::array<QString, 3> AddedArticle;
    std::array<QString, 3> AddedPartName;
};

// The values of the KRT type in use, copied from its type entries when its
// designation is decoded.
struct KrtSelectedValues {
    float O = 0;
    float N = 0;
    float P = 0;
    float Rlg = 0;
    float Slg = 0;
    int Rds = 0;
    int Sds = 0;
};

struct KrtResults {
    int KrtError = 0;        // 1 = the KRT design found no usable anchor
    int KrtHeightIndex = 0;  // index 1..19 of the KRT height in use
    KrtHeightValues KrtHeights;
    float KrtMinHeight = 0;
    KrtTextValues KrtTexts;
    int KrtType = 0;            // 1..4
    int KrtKind = 0;            // kind digit of the load-bearing designation
    int KrtTorsionKind = 0;     // kind digit of the torsion designation
    float KrtWireDiameter = 0;  // mm
    float KrtHeight = 0;        // cm
    float KrtLength = 0;        // cm
    KrtSelectedValues KrtSelected;
    std::array<int, 5> KrtSlotActive{};  // anchor slots 1..4
    // Distance class of each slot's KRT anchor from the fixed point, set by
    // the anchor-spacing check: [slot 1..4][type 1..4].
    Table2<int, 5, 5> KrtDistanceClass{};
    // The resistances in use per type; the start values come from the
    // tables, the design may lower them.
    KrtResistanceValues KrtResistance;
};

// Weight and centre of gravity of the facing layer: volume (cm3), weight
// (kN), centre (cm, facing frame) and areas.
struct WeightResults {
    double FacingLayerVolume = 0;
    // [0] weight of the facing layer plus the additional load, [1] the
    // weight of the previous calculation command
    std::array<float, 2> FacingLayerWeight{};
    std::array<float, 3> FacingLayerCentroid{};  // x, y, z
    // [0] horizontal joint length (m), [1] vertical joint length (m),
    // [2] facing-layer area (m2), [3] the area before the corner returns
    std::array<float, 4> JointLengthArea{};
};

struct DesignResults : AnchorResults, DesignRunState, KrtResults, WeightResults {};
