#pragma once

#include <QString>

#include <array>

// Fields of the design state that hold the constant design tables of the
// KRT, BQ-WY and DLX anchor systems and of the pins, and the KRT anchor in
// use. The tables are read from data/tables/ at start (table_sets.h);
// afterwards only the concrete-kind switch and the position file write them.
//
// Arrays are 1-based: element 0 of a dimension is not used unless a comment
// says otherwise. Cells outside a table's filled range hold 0, which in
// resistance and distance tables means "not available"; the bounded lookups
// of each table family answer "not admissible" for them instead.

template <typename T, std::size_t A, std::size_t B>
using Table2 = std::array<std::array<T, B>, A>;
template <typename T, std::size_t A, std::size_t B, std::size_t C>
using Table3 = std::array<std::array<std::array<T, C>, B>, A>;

// ---- KRT -------------------------------------------------------------------

inline constexpr int kKrtTypeCount = 4;
inline constexpr int kKrtHeightCount = 19;     // standard heights 16 .. 52 cm
inline constexpr int kKrtColumnCount = 40;     // insulation columns, whole cm

// Half length and half width (cm) of a KRT anchor's footprint.
struct KrtGeometryRecord {
    float HalfLength = 0;
    float HalfWidth = 0;
};

// Symbol dimensions and bar lengths (cm) per KRT type, and the copies of
// the selected type.
struct KrtTypeDimensionValues {
    std::array<float, 5> M{};
    std::array<float, 5> O{};
    std::array<float, 5> N{};
    std::array<float, 5> P{};
    std::array<float, 5> Rlg{};
    std::array<float, 5> Slg{};
    float SelectedO = 0;
    float SelectedN = 0;
    float SelectedP = 0;
    float SelectedRlg = 0;
    float SelectedSlg = 0;
};

// Bar diameters (mm) per KRT type and of the selected type.
struct KrtTypeBarValues {
    std::array<int, 5> Rds{};
    std::array<int, 5> Sds{};
    int SelectedRds = 0;
    int SelectedSds = 0;
};

// Resistances (kN) per KRT type; start values from the tables, the
// position file restores the entries in use.
struct KrtResistanceValues {
    std::array<float, 5> VRdcKRT1{};
    std::array<float, 5> NRdcKRT1{};
    std::array<float, 5> VRdcKRT2{};
    std::array<float, 5> NRdcKRT2{};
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

// ---- BQ-WY -----------------------------------------------------------------

// Edge distances (cm) of the anchors of the BQ-WY system: by sleeve
// diameter index d 1..10, and by flat-anchor length index j 1..10.
struct BqWyLayoutRows {
    std::array<float, 11> SleeveAnchorEdgeDistance{};
    std::array<float, 11> FlatAnchorEdgeDistanceAlong{};
    std::array<float, 11> FlatAnchorEdgeDistanceAcross{};
};

// The concrete-dependent tables of the flat anchor, [t][j] with sheet
// thickness index t 1..3 and length index j 2..10, and [t]. In the
// lightweight set the cone tables hold N_Rd,Lc, V_Rd,Lc and M_Rd,Lc.
struct FlatAnchorConcreteSet {
    Table2<float, 4, 11> FlatAnchorMRdCa{};
    Table2<float, 4, 11> FlatAnchorNRdCi{};
    Table2<float, 4, 11> FlatAnchorMRdCi{};
    Table2<float, 4, 11> FlatAnchorNRdCa{};
    Table2<float, 4, 11> FlatAnchorVRdCa{};
    std::array<float, 4> FlatAnchorVRdP{};
    std::array<float, 4> FlatAnchorMRdP{};

    bool operator==(const FlatAnchorConcreteSet&) const = default;
};

// ---- DLX -------------------------------------------------------------------

// [insulation row 0..40][diameter index 0..3][facing class 0..6]
using DlxNRdGrid = Table3<float, 41, 4, 7>;
// [insulation row 0..40][diameter index 0..3]
using DlxEmaxGrid = Table2<float, 41, 4>;

struct DlxEmaxSourceSets {
    DlxEmaxGrid Normal{};
    DlxEmaxGrid Lightweight{};
};

// Embedment depths (cm) of the DLX anchor.
struct DlxEmbedmentDepths {
    float Facing = 0;
    float Bearing = 0;
};

// ---- Pins ------------------------------------------------------------------

// [pin diameter class 0..2 (4, 5, 6 mm)][capacity step 1..7]
using PinCapacityGrid = Table2<float, 3, 8>;
// [pin diameter class 0..2][insulation row 0..40][capacity step 1..7]
using PinRowGrid = Table3<float, 3, 41, 8>;

struct TableFields {
    // KRT tables and the KRT anchor in use
    int KrtHeightIndex = 0;  // index 1..19 of the height last rounded
    Table2<KrtGeometryRecord, 5, 20> KrtGeometryTable{};  // [type][height index]
    Table2<float, 5, 41> KrtVTable1{};                     // [type][column], kN
    Table2<float, 5, 41> KrtVTable2{};
    Table2<float, 5, 41> KrtFTable{};                      // cm, 1000 = no limit
    KrtTypeDimensionValues KrtTypeDimensions;
    KrtTypeBarValues KrtTypeBars;
    std::array<float, 5> KrtTypeLength{};   // cm, for the height last derived
    std::array<float, 5> KrtEmbedmentVs{};  // cm, facing layer
    std::array<float, 5> KrtEmbedmentTs{};  // cm, load-bearing layer
    KrtResistanceValues KrtResistance;
    KrtHeightValues KrtHeights;
    float KrtMinHeight = 0;
    KrtTextValues KrtTexts;
    int KrtType = 0;         // 1..4
    int KrtKind = 0;         // kind digit of the load-bearing designation
    int KrtTorsionKind = 0;  // kind digit of the torsion designation
    float KrtWireDiameter = 0;  // mm
    float KrtHeight = 0;        // cm
    float KrtLength = 0;        // cm
    std::array<int, 5> KrtSlotActive{};  // anchor slots 1..4
    // Distance class of each slot's KRT anchor from the fixed point, set by
    // the anchor-spacing check: [slot 1..4][type 1..4].
    Table2<int, 5, 5> KrtDistanceClass{};
    // Stock flags of KRT-1 and KRT-2 anchors, [type 1..4][height index
    // 1..19], 1 = stocked; the loader sets the default rows.
    Table2<int, 5, 20> KrtStock1{};
    Table2<int, 5, 20> KrtStock2{};

    // Concrete and wind constants
    std::array<float, 6> ConcreteModulusNormal{};  // E_cm, kN/mm2, class 1..5
    std::array<float, 6> ConcreteModulus{};        // working copy, scaled for LC
    std::array<float, 5> WindPressureCoefficients{};  // 1..4
    std::array<float, 5> BasicVelocityPressure{};     // kN/m2, wind zone 1..4

    // Pin tables: working tables and their sources
    PinCapacityGrid PinCapacityTable{};
    PinCapacityGrid PinCapacityTableNormal{};
    PinCapacityGrid PinCapacityTableLightweight{};
    PinRowGrid PinDistanceTable{};  // cm, 1000 = no limit
    PinRowGrid PinDistanceTableNormal{};
    PinRowGrid PinDistanceTableLightweight{};
    PinRowGrid PinStepBlocked{};  // 1 = step may not be used
    PinRowGrid PinStepBlockedNormal{};
    PinRowGrid PinStepBlockedLightweight{};

    // DLX tables: working tables and their sources
    DlxNRdGrid DlxNRdTable{};  // kN
    DlxNRdGrid DlxNRdNormal{};
    DlxNRdGrid DlxNRdLightweight{};
    DlxEmaxGrid DlxEmaxTable{};  // cm, 1000 = no limit
    DlxEmaxSourceSets DlxEmaxSources;
    DlxEmbedmentDepths DlxEmbedment;

    // BQ tables: [FacingClass 1..4][InsulationClass 3..15][d 1..10] and
    // [InsulationClass][d]; mm, kN, kNm
    Table3<float, 5, 16, 11> SleeveAnchorLeverArm{};
    Table2<float, 7, 16> SleeveAnchorEmbedment{};  // [FacingClass 1..6][class]
    Table2<float, 7, 16> SleeveAnchorCover{};
    std::array<float, 16> SleeveAnchorSteelLeverArm{};
    Table3<float, 5, 16, 11> SleeveAnchorNRdCa{};
    Table3<float, 5, 16, 11> SleeveAnchorMRdCa{};
    Table3<float, 5, 16, 11> SleeveAnchorVRdP{};
    Table3<float, 5, 16, 11> SleeveAnchorMRdP{};
    Table2<float, 16, 11> SleeveAnchorNRdS{};
    Table2<float, 16, 11> SleeveAnchorVRdS{};
    Table2<float, 16, 11> SleeveAnchorMRdS{};
    Table2<float, 5, 16> SleeveAnchorHeightTable{};  // cm
    std::array<float, 11> SleeveAnchorRebarLength{};  // cm
    std::array<int, 11> SleeveAnchorRebarCount{};
    int SleeveAnchorRebarDiameter = 0;  // mm
    BqWyLayoutRows BqWyLayoutTables;

    // WY tables: the working concrete set (FlatAnchorTables with
    // FlatAnchorThicknessValues), its saved normal copy and the lightweight
    // set; the other tables have one set.
    FlatAnchorConcreteSet FlatAnchorTables;
    FlatAnchorConcreteSet FlatAnchorTablesNormal;
    FlatAnchorConcreteSet FlatAnchorTablesLightweight;
    Table3<float, 26, 4, 11> FlatAnchorNRdS{};  // [c 3..25][t 1..3][j 2..10]
    Table3<float, 26, 4, 11> FlatAnchorVRdS{};
    Table3<float, 26, 4, 11> FlatAnchorMRdS{};
    std::array<float, 26> FlatAnchorLeverArm{};       // mm, [c]
    std::array<float, 26> FlatAnchorSteelLeverArm{};  // mm, [c]
    std::array<float, 26> FlatAnchorHeightTable{};    // cm, [c]
    Table2<float, 4, 26> BqWyDistanceTable{};  // cm, [t 0..3][c 3..25]
    std::array<float, 2> FlatAnchorHnomCnom{};  // [0] h_nom, [1] c_nom, mm
    float FlatAnchorRebarLength = 0;            // cm
    std::array<int, 11> FlatAnchorRebarCount{};  // [j]
    int FlatAnchorRebarDiameter = 0;             // mm
};
