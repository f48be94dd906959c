#pragma once

#include "model/codes.h"
#include "model/transport_anchor_tables.h"

#include <QString>

#include <array>

// The constant design tables of the KRT, BQ-WY and DLX anchor systems and
// of the pins, read from data/tables/ once at start (settings/) and shared
// by every position through the design context. The tables that depend on
// the concrete kind come as two complete sets; a position's
// LightweightConcrete chooses one (DesignTables::ForKind), nothing is
// copied.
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
inline constexpr int kKrtHeightCount = 19;  // standard heights 16 .. 52 cm
inline constexpr int kKrtColumnCount = 40;  // insulation columns, whole cm

// Half length and half width (cm) of a KRT anchor's footprint.
struct KrtGeometryRecord {
    float HalfLength = 0;
    float HalfWidth = 0;
};

// Symbol dimensions (cm) per KRT type.
struct KrtTypeDimensionValues {
    std::array<float, 5> M{};
    std::array<float, 5> O{};
    std::array<float, 5> N{};
    std::array<float, 5> P{};
};

// Resistances (kN) per KRT type.
struct KrtResistanceValues {
    std::array<float, 5> VRdcKRT1{};
    std::array<float, 5> NRdcKRT1{};
    std::array<float, 5> VRdcKRT2{};
    std::array<float, 5> NRdcKRT2{};
};

struct KrtTables {
    Table2<KrtGeometryRecord, 5, 20> KrtGeometryTable{};  // [type][height index]
    Table2<float, 5, 41> KrtVTable1{};                    // [type][column], kN
    Table2<float, 5, 41> KrtVTable2{};
    Table2<float, 5, 41> KrtFTable{};  // cm, 1000 = no limit
    KrtTypeDimensionValues KrtTypeDimensions;
    // Start values of a position: the embedments (cm, facing and
    // load-bearing layer) and the resistances per type, and the stock rows
    // ([type][height index], 1 = stocked) both KRT kinds start with.
    std::array<float, 5> KrtEmbedmentVs{};
    std::array<float, 5> KrtEmbedmentTs{};
    KrtResistanceValues KrtResistance;
    Table2<int, 5, 20> KrtStockDefaults{};
};

// ---- Concrete and wind -----------------------------------------------------

struct ConcreteAndWindTables {
    std::array<float, 6> ConcreteModulusNormal{};     // E_cm, kN/mm2, class 1..5
    std::array<float, 5> WindPressureCoefficients{};  // 1..4
    std::array<float, 5> BasicVelocityPressure{};     // kN/m2, wind zone 1..4
};

// ---- BQ-WY -----------------------------------------------------------------

// Edge distances (cm) of the anchors of the BQ-WY system: by sleeve
// diameter index d 1..10, and by flat-anchor length index j 1..10.
struct BqWyLayoutRows {
    std::array<float, 11> SleeveAnchorEdgeDistance{};
    std::array<float, 11> FlatAnchorEdgeDistanceAlong{};
    std::array<float, 11> FlatAnchorEdgeDistanceAcross{};
};

// Sleeve anchor: [FacingClass 1..4][InsulationClass 3..15][d 1..10] and
// [InsulationClass][d]; mm, kN, kNm. One set: the sleeve anchor is never
// designed in lightweight concrete.
struct BqTables {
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
    Table2<float, 5, 16> SleeveAnchorHeightTable{};   // cm
    std::array<float, 11> SleeveAnchorRebarLength{};  // cm
    std::array<int, 11> SleeveAnchorRebarCount{};
    int SleeveAnchorRebarDiameter = 0;  // mm
    BqWyLayoutRows BqWyLayoutTables;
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

// Flat anchor tables that do not depend on the concrete kind.
struct WyTables {
    Table3<float, 26, 4, 11> FlatAnchorNRdS{};  // [c 3..25][t 1..3][j 2..10]
    Table3<float, 26, 4, 11> FlatAnchorVRdS{};
    Table3<float, 26, 4, 11> FlatAnchorMRdS{};
    std::array<float, 26> FlatAnchorLeverArm{};       // mm, [c]
    std::array<float, 26> FlatAnchorSteelLeverArm{};  // mm, [c]
    std::array<float, 26> FlatAnchorHeightTable{};    // cm, [c]
    Table2<float, 4, 26> BqWyDistanceTable{};         // cm, [t 0..3][c 3..25]
    std::array<float, 2> FlatAnchorHnomCnom{};        // [0] h_nom, [1] c_nom, mm
    float FlatAnchorRebarLength = 0;                  // cm
    std::array<int, 11> FlatAnchorRebarCount{};       // [j]
    int FlatAnchorRebarDiameter = 0;                  // mm
};

// ---- DLX -------------------------------------------------------------------

// [insulation row 0..40][diameter index 0..3][facing class 0..6]
using DlxNRdGrid = Table3<float, 41, 4, 7>;
// [insulation row 0..40][diameter index 0..3]
using DlxEmaxGrid = Table2<float, 41, 4>;

// Embedment depths (cm) of the DLX anchor.
struct DlxEmbedmentDepths {
    float Facing = 0;
    float Bearing = 0;
};

struct DlxTables {
    DlxEmbedmentDepths DlxEmbedment;
};

// ---- Pins ------------------------------------------------------------------

// [pin diameter class 0..2 (4, 5, 6 mm)][capacity step 1..7]
using PinCapacityGrid = Table2<float, 3, 8>;
// [pin diameter class 0..2][insulation row 0..40][capacity step 1..7]
using PinRowGrid = Table3<float, 3, 41, 8>;

// ---- The two concrete sets -------------------------------------------------

// The tables one concrete kind works with. Pin steps a class does not have
// in this kind, and rows above the class's last row, are "not admissible":
// resistance 0, distance 0 and blocked.
struct ConcreteTableSet {
    ConcreteKind Kind = ConcreteKind::Normal;
    FlatAnchorConcreteSet FlatAnchorTables;
    PinCapacityGrid PinCapacityTable{};
    PinRowGrid PinDistanceTable{};  // cm, 1000 = no limit
    PinRowGrid PinStepBlocked{};    // 1 = step may not be used
    DlxNRdGrid DlxNRdTable{};       // kN
    DlxEmaxGrid DlxEmaxTable{};     // cm, 1000 = no limit

    bool Lightweight() const { return Kind == ConcreteKind::Lightweight; }
};

struct DesignTables : KrtTables, ConcreteAndWindTables, BqTables, WyTables, DlxTables {
    ConcreteTableSet Normal;
    ConcreteTableSet Lightweight;
    TransportAnchorTables TransportAnchors;

    const ConcreteTableSet& ForKind(ConcreteKind kind) const
    {
        return kind == ConcreteKind::Lightweight ? Lightweight : Normal;
    }
};
