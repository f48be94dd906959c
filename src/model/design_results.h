#pragma once

#include "model/design_tables.h"
#include "model/import_model.h"

#include <QString>

#include <array>
#include <vector>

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
    std::array<float, 2> AnchorEValue{};  // the two anchor values of the report and the CAD result export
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
    // Sizes of the sleeve and flat anchors: the sleeve diameter index 1..10,
    // the flat-anchor length index 1..10 (length 4 x index cm) per anchor in
    // the order WY1, WY, WY2, WY3, and the sheet thickness (mm; 0 before a
    // sizing).
    int SleeveAnchorDiameterIndex = 0;
    std::array<int, 4> FlatAnchorLengthIndex{};
    float FlatAnchorThickness = 0;
    // Largest distance (cm) of the anchors from each other that the tables
    // of the anchor system admit at the insulation: [0] load-bearing,
    // [1] torsion anchor.
    std::array<float, 2> AnchorDistanceLimit{};
    int KrtLookupType = 0;  // the KRT type the limits were looked up for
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
    // Article and embedded-part name of the load-bearing and the torsion
    // anchor chosen, and the bar article of the facing layer.
    QString BearingArticle;
    QString BearingPartName;
    QString TorsionArticle;
    QString TorsionPartName;
    QString FacingRebarArticle;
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
    // The KRT design (design/sandwich_anchor_design.h), per type 1..4: the
    // height index 1..19 of the computed standard height (the stocked one
    // after a stock recalculation); whether the type can be used (0 no,
    // 1 yes, 2 no stocked height, 3 the stocked height does not fit); the
    // kind-1 (0, 1) and kind-2 (0, 1, 2) anchors per point; whether a
    // kind-1 or kind-2 torsion anchor suffices.
    std::array<int, 5> KrtStockColumn{};
    std::array<int, 5> KrtCandidateValid{};
    std::array<int, 5> KrtKind1Count{};
    std::array<int, 5> KrtKind2Count{};
    std::array<int, 5> KrtTorsionKind1Fit{};
    std::array<int, 5> KrtTorsionKind2Fit{};
    // Loads (kN) of the slot pictures 2, 3, 4, 6 (slots 1..4; 5 is the
    // anchor added by hand) and the interaction ratio of slots 1..4.
    std::array<float, 7> AnchorLoadShare{};
    std::array<float, 5> KrtInteraction{};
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

// ---- Pin check -------------------------------------------------------------

// Forces of the pin check, kN. Slots 1..4 are the anchor slots (element 0
// unused); pairs are (compression, tension) or (pressure, suction) as named.
struct PinCheckResults {
    // Per grid position: wind on the pin's tributary area under pressure and
    // under suction, and the design normal forces with the temperature.
    PinTable<float> PinForcePressure{};
    PinTable<float> PinForceSuction{};
    PinTable<float> PinDesignCompression{};
    PinTable<float> PinDesignTension{};
    // Restraint force of the facing layer per unit coefficient (kN), and its
    // design value (1.5 times).
    float TemperatureForceUnit = 0;
    float PinForceLabelFactor = 0;
    // [0] largest design temperature force on a pin, [1] on the torsion
    // anchor, [2] largest wind suction on a pin, [3] largest wind pressure.
    std::array<float, 4> TemperatureForces{};
    std::array<float, 2> ExternalPressureCoefficients{};  // c_pe suction, pressure
    std::array<float, 2> WindPressureValues{};            // kN/m2: pressure, suction
    // [0] largest design compression of a pin, [1] largest tension, [2], [3]
    // compression and tension of the second pin.
    std::array<float, 4> PinDesignForce{};
    float PinGoverningForce = 0;
    float PinSecondForce = 0;
    int PinMaxDistance = 0;  // whole cm from the reference anchor to the farthest pin
    // The compression e_max without a strip and with the chosen strip, as
    // the panel view classified the pins with them.
    std::array<float, 2> PinLabelValues{};
    // [0] 1 = a doubled pin was drawn, [1] the largest zone class passed
    // over while classifying.
    std::array<int, 2> PinDrawFlags{};
    Table2<float, 5, 2> BearingDesignForce{};  // [slot] compression, tension
    std::array<float, 5> BearingTemperatureForce{};
    Table2<float, 5, 2> WindActionPerSlot{};  // [slot] pressure, suction
    std::array<float, 2> TorsionDesignForce{};
    std::array<float, 2> TorsionWindAction{};
    // The chosen pin: diameter class 0..2 (4, 5, 6 mm), per class the
    // capacity step for tension and for compression, and the admissible
    // spacing e_max for tension and compression without a strip (element 0)
    // and with a strip of l cm (element l).
    int PinDiameterClass = 0;
    Table2<int, 3, 2> PinCapacityIndex{};
    Table2<float, 2, 7> PinMaxSpacing{};
    int DesignErrorCount = 0;  // 1 = no pin diameter is admissible
    // Slots 1..5 (5: the anchor added by hand): 2 = a second pin belongs to
    // the slot's anchor.
    std::array<int, 6> SlotPinCount{};
};

// The results of the flat anchors per slot 1..4 (WY1, WY, WY2, WY3; element
// 0 unused), one row per value the verification prints. MFNEdZD, the
// design normal force of the slot (the larger magnitude of its compression
// and tension), comes from the pin check; the others from the sizing.
struct FlatAnchorResultRows {
    using Row = std::array<float, 5>;
    using Flags = std::array<int, 5>;
    Row MFNEdZD{};
    // Normal concrete: cone, steel, steel moment.
    Row WYnNca{};
    Row WYnNMVs{};
    Row WYMEds{};
    // Lightweight concrete: N, V and M against the cone values, their
    // combination and the moment; the steel terms on their own.
    Row WYnNlc{};
    Row WYnVlc{};
    Row WYnMlc{};
    Row WYnNVMlc{};
    Row MEdclc{};
    Row WYnNs{};
    Row WYnMVs{};
    Flags WYnNVMlcOut{};  // the governing test of the lightweight stages: 1 N, 2 V
    Flags WYnNMVsOut{};   // 1 n, 2 q
    // The three stages with two load paths (variant 1: the shear goes to the
    // transfer; variant 2: the moment), the value taken and both variants.
    Row WYnNMVci{};
    Row WYnNMVci1{};
    Row WYnNMVci2{};
    Row WYnNMca{};
    Row WYnNMca1{};
    Row WYnNMca2{};
    Row WYnNVca{};
    Row WYnNVca1{};
    Row WYnNVca2{};
    Flags VarianteVci{};
    Flags VarianteMca{};
    Flags VarianteVca{};
    Flags WYBerFall{};  // the governing check 1..5
    // Load split per variant stage (Vci, Mca, Vca): moment and shear given to
    // the transfer (p) and left to the anchor (c), in variants 1 and 2.
    struct Split {
        Row MEdp1{}, MEdp2{}, MEdc1{}, MEdc2{}, VEdp1{}, VEdp2{}, VEdc1{}, VEdc2{};
    };
    Split Vci;
    Split Mca;
    Split Vca;
    Row maxWYInteraktion{};
};

// ---- Sleeve and flat anchors (BQ-WY) ---------------------------------------

// Anchors in the order of AnchorDesignFailed: 0 sleeve anchor, 1 WY, 2 WY1,
// 3 WY2, 4 WY3, and 5 the anchor added by hand.
inline constexpr int kRebarAnchors = 6;

struct SleeveFlatResults {
    float SleeveAnchorDiameter = 0;  // cm
    // Flat-anchor lengths (cm) of WY1, WY, WY2, WY3.
    float FlatAnchor1Length = 0;
    float FlatAnchorLength = 0;
    float FlatAnchor2Length = 0;
    float FlatAnchor3Length = 0;
    // 0 N/N_Rd,ca, 1 steel, 2 moment and shear, 3 M_Ed,s, 4 M_Ed,c, 5 M_Ed,p,
    // 6 the largest of 0..2; the case 1..3 that gives it.
    std::array<float, 7> SleeveAnchorResults{};
    int SleeveAnchorCase = 0;
    // [0] the length index a flat-anchor search starts from and ends at,
    // [1] 1 when it failed.
    std::array<int, 2> BqWyDesignState{};
    // Additional reinforcement per anchor (kRebarAnchors): bar length (cm),
    // and bar diameter (mm) and count.
    std::array<float, kRebarAnchors> RebarLength{};
    Table2<int, kRebarAnchors, 2> RebarDiameterAndCount{};
    // Pictures of the slots and pins drawn with the anchors (slots 1..5).
    std::array<int, 6> SlotOverlayCount{};
    // Their pins (display order, entries 1..4 of rows 1..5: slots 1..4, the
    // added anchor), panel frame, cm.
    Table2<float, 6, 5> OverlayPinX{};
    Table2<float, 6, 5> OverlayPinY{};
    int ExtraPinCount = 0;
    // The additional pins 1..20 (element 0 unused), panel frame, cm.
    std::array<float, 21> ExtraPinX{};
    std::array<float, 21> ExtraPinY{};
    // Heights (cm): the sleeve anchor, the computed flat anchor, the flat
    // anchors WY, WY1, WY2, WY3; the embedment per layer.
    float SleeveAnchorHeight = 0;
    float FlatAnchorBaseHeight = 0;
    std::array<float, 4> FlatAnchorHeight{};
    float FlatAnchorEmbedment = 0;
    float SleeveAnchorEmbedment = 0;
    // Inclination (radians) of the additional bars: sleeve anchor, WY, WY1,
    // WY2, WY3, the added WY; and the working angle the last fit left.
    std::array<double, 6> AnchorInclination{};
    double BaseInclination = 0;
};

// ---- Bearing system ---------------------------------------------------------

struct BearingResults {
    int BackToInput = 0;              // 1 = the anchor does not fit and no system can take over
    float MinDimensionRequired = 0;   // cm, for the message: twice the anchor length
    float SleeveAnchorLoadLimit = 0;  // kN
    float FlatAnchorLoadLimit = 0;    // kN
};

// ---- Pin anchors (DLX) -------------------------------------------------------

struct PinAnchorResults {
    std::array<int, 4> DlxFits{};           // diameter index 1..3: 1 = carries the load
    int DlxDesignFailed = 0;                // 1 = no diameter carries the load
    std::array<float, 2> DlxEmbedment{};    // cm: facing, load-bearing layer
    float DlxLength = 0;                    // mm
    std::array<float, 5> DlxInteraction{};  // bearing points 1..4
};

// The wind distributed over anchors and pins as elastic springs.
struct PinForceDistribution {
    // Per facing-layer element 0..5: centroid x, y (cm) and net area (cm2).
    Table2<float, kImportMaxParts, 3> ElementCentroidArea{};
    // Per anchor slot 1..5 (5: the anchor added by hand) the number of its
    // anchor point; 0 when it has none.
    std::array<int, 6> AnchorPointNumber{};
    // [0] under wind pressure, [1] under suction; anchor points 1..5.
    Table2<float, 2, 6> AnchorPointForce{};
};

// ---- Anchor spacing check --------------------------------------------------

// Insulation columns per KRT type 1..4 that the spacing check raised the
// insulation class to: for the anchor, the load-bearing anchor and the
// torsion anchor.
struct KrtInsulationIndices {
    std::array<int, 5> Anchor{};
    std::array<int, 5> Bearing{};
    std::array<int, 5> Torsion{};
};

struct SpacingCheckResults {
    // Insulation-class steps per anchor: WY, WY1, WY2, WY3; DLX the same
    // and their largest in element 4.
    std::array<int, 4> SlotSpacingStep{};
    std::array<int, 5> DlxSlotSpacingStep{};
    int KrtMaxDistanceClass = 0;
    int BqWyMaxSpacingStep = 0;
    float AnchorMaxDistanceBearing = 0;  // cm
    float AnchorMaxDistanceTorsion = 0;
    KrtInsulationIndices KrtCapacityIndex;
};

// ---- Thickness classes -----------------------------------------------------

struct DesignClassResults {
    // [0] insulation class, [1] facing class, [2] sheet class of the flat
    // anchors.
    std::array<int, 3> DesignClasses{};
};

// ---- KRT shear resistances reduced by the normal forces --------------------

// Per KRT type 1..4, kN. The four reduced values per kind, type and slot
// are (1 - Nd/N_Rd,c) V_Rd,c, (1 - Nz/N_Rd,c) V_Rd,c, (1 - Nd/V) V and V.
struct KrtBearingShearValues {
    std::array<float, 5> Kind1{};        // least over the slots
    std::array<float, 5> Kind2{};        // with each slot's own anchor count
    std::array<float, 5> Kind2Single{};  // one anchor per point
    std::array<float, 5> Kind2Double{};  // two anchors per point
    // [kind 1..2][type 1..4][slot 1..4][value 0..3]
    std::array<Table3<float, 5, 5, 4>, 3> Reduced{};
};

struct KrtTorsionShearValues {
    std::array<float, 5> Kind1{};
    std::array<float, 5> Kind2{};
    // [kind 1..2][type 1..4][value 0..3]: the four reduced values of the
    // torsion anchor, in the order of KrtBearingShearValues::Reduced.
    Table3<float, 3, 5, 4> Reduced{};
};

struct KrtShearResults {
    KrtBearingShearValues KrtBearingShear;
    KrtTorsionShearValues KrtTorsionShear;
    // Anchors per point by slot picture 2..6 (2, 3, 4, 6: slots 1..4; 5 the
    // anchor added by hand) and type 1..4: 0, 1 or 2.
    Table2<int, 7, 5> KrtCountInImage{};
};

// Article numbers of the design and what the project table counts.
struct ArticleResults {
    // 0 pin, 1 sleeve anchor, 2 WY, 3 WY1, 4 WY2, 5 WY3, 6 added WY, 7 sleeve
    // bar, 8 WY bar, 9 WY1 bar, 10 WY2 bar, 11 WY3 bar, 12 added-WY bar,
    // 13 sleeve-anchor designation, 14 pin designation.
    std::array<QString, 15> ArticleNumbers;
    // Embedded-part names: 0 pin, 1 sleeve anchor, 2 WY, 3 WY1, 4 WY2, 5 WY3,
    // 6 added WY.
    std::array<QString, 7> PartNumbers;
    // Designations of the flat anchors: 1 WY1, 2 WY, 3 WY2, 4 WY3, 5 added WY.
    std::array<QString, 6> FlatAnchorDesignation;
    QString KrtReinforcementArticleTs;  // bar article of the load-bearing layer
    // Additional bars counted by the parts rows: [0] of the facing layer (or
    // of both layers when they take the same bar), [1] of the load-bearing
    // layer or the flat anchors.
    std::array<int, 2> PartsRebarCounts{};
    int ActivePinCount = 0;  // pins not covered by an anchor, extra pins included
};

// ---- Thermal values ----------------------------------------------------------

// Insert kinds of the point transmittances: 0 sleeve anchor, 1 flat anchor,
// 2 KRT kind 1, 3 KRT kind 2, 4 connector stirrup, 5 connector pin, 6
// clip-on pin.
inline constexpr int kThermalInsertKinds = 7;

// The inserts of one kind counted by a U-value evaluation.
struct InsertThermalRow {
    int Count = 0;          // pieces over the evaluated positions (per panel x panels)
    float Area = 0;         // their cross-sections, cm2
    float PositionChi = 0;  // chi of the position being evaluated, W/K
    float TotalChi = 0;     // chi over the whole evaluation, W/K
};

// One row of the U-value table: one evaluated position.
struct UValueTableRow {
    QString PositionName;
    // 0 panels, 1 U0, 2 dU of the inserts, 3 dU of the joints, 4 U = 1 + 2 +
    // 3 (W/m2K), 5 facing area of one panel (m2), 6 area x panels (m2),
    // 7 U x area x panels (W/K), 8 not used.
    std::array<float, 9> Columns{};
    float Share = 0;  // % of the heat loss of all rows
};

// The build-up of one position as the U-value reads it: thicknesses in cm,
// joint widths in mm, the rest SI.
struct ThermalBuildUp {
    float FacingArea = 0;                // m2, one panel
    std::array<float, 2> JointLength{};  // m: horizontal, vertical joints
    float VsThickness = 0;
    float InsulationThickness = 0;
    float TsThickness = 0;
    float LambdaFacing = 0;  // W/mK
    float LambdaInsulation = 0;
    float LambdaBearing = 0;
    float LambdaAnchor = 0;              // the anchor system
    std::array<float, 2> LambdaJoint{};  // resulting, horizontal and vertical joint
    std::array<float, 2> JointWidth{};   // mm
    float Rsi = 0;                       // m2K/W
    float Rse = 0;
};

struct ThermalResults {
    // W/m2K: 0 U0 of the undisturbed wall, 1 dU of the inserts, 2 dU of the
    // joints, 3 the area-weighted mean U of the U table, 4 U0 + dU_f,
    // 5 dU_f of the fasteners crossing the insulation.
    std::array<float, 6> UValueSummary{};
    std::array<float, 2> JointPsi{};         // W/mK: horizontal, vertical joint
    std::array<float, 2> HalfJointLength{};  // m: each joint is shared by two panels
    std::array<InsertThermalRow, kThermalInsertKinds> InsertThermalTable{};
    // Rows 1..n of the table are elements 0..n-1; it grows with the
    // positions evaluated.
    std::vector<UValueTableRow> UTable;
    std::array<float, 2> AveragedUValue{};       // sum of columns 6 (m2) and 7 (W/K)
    std::array<float, 3> UTableLargestShares{};  // descending, 0 where rows are missing
    // The build-up of the position the U summary belongs to (the last one
    // evaluated), as its own rows give it: what its page prints.
    ThermalBuildUp UBuildUp;
    // Its joint execution (1..3 horizontal, vertical); 0 where the rows do
    // not tell it, for a position other than the current one.
    std::array<int, 2> UJointDesign{};
};

struct DesignResults : AnchorResults,
                       ArticleResults,
                       DesignRunState,
                       KrtResults,
                       WeightResults,
                       PinResults,
                       PinCheckResults,
                       PinForceDistribution,
                       SpacingCheckResults,
                       DesignClassResults,
                       KrtShearResults,
                       SleeveFlatResults,
                       BearingResults,
                       PinAnchorResults,
                       ThermalResults {
    FlatAnchorResultRows FlatAnchorResults;
};
