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

// ---- Pins ------------------------------------------------------------------

inline constexpr int kMaxPinRows = 32;
inline constexpr int kMaxPinColumns = 32;
inline constexpr int kMaxSinglePins = 52;

// Pin counts of a grid position (PinGrid.State).
inline constexpr int kNoPin = 0;
inline constexpr int kOnePin = 1;
inline constexpr int kTwoPins = 2;  // an extra edge pin, or a pin doubled by the pin check

// [row 1..32][column 1..32]; row 0 and column 0 unused.
template <typename T>
using PinTable = Table2<T, kMaxPinRows + 1, kMaxPinColumns + 1>;

// The pin grid of the position (rows and columns in PinInput::PinGridSize).
// Rows run from the bottom (row 1) upward, columns from the left. Positions
// in the panel frame, cm.
struct PinGrid {
    PinTable<float> X{};
    PinTable<float> Y{};
    // Pins at the position: 0 none, 1 one, 2 two; while the layout runs,
    // -(10 + i), -(20 + i), -(30 + i) inside rectangular, round, polygonal
    // opening i.
    PinTable<int> State{};
    // Whole cm added to the insulation for the pin's axial stiffness in the
    // force distribution; the layout sets 0.
    PinTable<int> StiffnessSteps{};
    std::array<float, kMaxPinRows> PinRowGaps{};        // [1..31]: row i to row i + 1
    std::array<float, kMaxPinColumns> PinColumnGaps{};  // [1..31]
    std::array<float, 2> PinSpacing{};                  // y, x
    std::array<float, 2> PinSpacingMax{};               // largest gap in x, in y
};

// A pin off the grid, beside an opening or added by hand. [1..52].
struct SinglePins {
    int SinglePinCount = 0;
    std::array<float, kMaxSinglePins + 1> X{};
    std::array<float, kMaxSinglePins + 1> Y{};
    // 1 active, 0 deleted, negative while covered by an anchor
    std::array<int, kMaxSinglePins + 1> State{};
    std::array<int, kMaxSinglePins + 1> StiffnessSteps{};
    // Normal force under wind pressure and under wind suction (pin check)
    std::array<float, kMaxSinglePins + 1> ForcePressure{};
    std::array<float, kMaxSinglePins + 1> ForceSuction{};
};

struct PinResults {
    PinGrid Pins;
    SinglePins Singles;
    // 1 when the facing layer overhangs an outermost pin by more than
    // MaxFacingOverhang.
    int FacingOverhangExceeded = 0;
    // 1 when the layout wanted more than 32 rows or columns and stopped there.
    int PinGridLimited = 0;
    // Whole cm of insulation strip at the pins (pin check).
    int InsulationStripWidth = 0;
    std::array<float, 2> PinEmbedment{};  // facing, load-bearing layer, mm
    float PinLength = 0;                  // rounded, cm
};

struct DesignResults : AnchorResults, DesignRunState, KrtResults, WeightResults, PinResults {};
