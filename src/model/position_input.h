#pragma once

#include "model/codes.h"
#include "model/opening_records.h"
#include "model/transport_anchors.h"

#include <QString>

#include <array>

// What the user entered for one position: saved with it and undone. The
// groups are merged so that a field reads flat (input.PanelLength); a
// routine takes the group it needs (const PanelInput&). Lengths in cm
// whatever the display unit. Defaults and what a new position does to a
// field are declared once, in the field registry (fields_input.cpp); the
// members here start at 0.

// Name, quantity and project header of the position.
struct ProjectInput {
    std::array<QString, 2> PositionName;   // [0] current name, [1] name being entered
    std::array<QString, 5> ProjectHeader;  // number, building project, note, office, editor
    int PositionQuantity = 0;
};

// The display unit of lengths and how lengths are shown.
struct UnitSettings {
    LengthUnitCode LengthUnit = LengthUnitCode::Cm;
    int DisplayPrecision = 0;
    int DisplayDigits = 0;
    float UnitChangeFactor = 0;  // new units per old unit at the last change
};

// Layers and outline of the hand-entered panel. Panel frame: origin at the
// lower-left corner of the facing layer, x to the right, y upwards.
struct PanelInput {
    // Layers
    float TsThickness = 0;
    float InsulationThickness = 0;
    float VsThickness = 0;
    float VsMaxThickness = 0;
    float DesignVsThickness = 0;
    int DesignVsFixed = 0;

    // Load-bearing layer outline
    float HeightLeft = 0;
    float HeightRight = 0;
    float PanelLength = 0;
    float RidgeHeight = 0;
    float RidgeX = 0;
    float RidgeInTs = 0;  // 1.0 = the load-bearing layer has a ridge

    // Facing layer against the load-bearing layer
    float VsOffsetLeft = 0;
    float VsOffsetRight = 0;
    float VsOffsetBottomLeft = 0;
    float VsOffsetBottomRight = 0;
    float VsOffsetTopLeft = 0;
    float VsOffsetTopRight = 0;
    float VsRidgeHeight = 0;
    float VsRidgeX = 0;
    float RidgeInVs = 0;  // 1.0 = the facing layer has a ridge

    // Corner returns and bottom detail
    int CornerReturnLeft = 0;
    int CornerReturnRight = 0;
    float CornerReturnLeftWidth = 0;
    float CornerReturnRightWidth = 0;
    float CornerReturnLeftDepth = 0;
    float CornerReturnRightDepth = 0;
    float BottomDetailOn = 0;
    float BottomDetailA = 0;
    float BottomDetailB = 0;
    float BottomDetailC = 0;
    float BottomDetailD = 0;
    float BottomDetailE = 0;
    float BottomDetailF = 0;

    // Additional load: [0] F in kN, [1] x, [2] y in the panel frame
    std::array<float, 3> ExtraLoad{};
    int ExtraLoadPointCount = 0;

    // The joint check boxes of the main window, saved with the position:
    // CheckBox1 (all four), CheckBox6, CheckBox2, CheckBox8, CheckBox7;
    // 1 = checked.
    std::array<int, 5> JointCheckBoxes{};
};

// The opening lists (records in opening_records.h).
struct OpeningInput {
    int RectOpeningCount = 0;
    int RoundOpeningCount = 0;
    int PolyOpeningCount = 0;
    std::array<RectOpening, kOpeningSlots> RectOpenings{};
    std::array<RoundOpening, kOpeningSlots> RoundOpenings{};
    std::array<PolygonOpening, kOpeningSlots> PolyOpenings{};
    int RectDimsOn = 0;
    int RoundDimsOn = 0;
    int PolyDimsOn = 0;
};

// Anchor system, arrangement and the settings of the anchor design.
struct AnchorInput {
    AnchorSystemCode AnchorSystem = AnchorSystemCode::Krt;
    ArrangementCode AnchorArrangement = ArrangementCode::WyWy;
    int TurnPanel = 0;
    int FourthAnchorActive = 0;  // 1 = a second transverse anchor in slot 4
    int AutoBearingSystem = 0;
    int AllowBearingChange = 0;

    // Design limits
    int WyWyInsulationLimit = 0;
    int MaxInsulationBqWy = 0;
    int MaxInsulationKrt = 0;
    int MaxInsulationDlx = 0;
    float MaxFacingOverhang = 0;
    int MaxDistanceClass = 0;
    int EdgeDistanceCheck = 0;
    int AllAnchorsSameSize = 0;
    int AllAnchorsSameHeight = 0;
    int CheckAnchorsWarning = 0;
    float LoadFactor = 0;

    // Sizes, presets and layout distances
    float SleeveAnchorDiameterPreset = 0;
    std::array<float, 4> FlatAnchorLengthPreset{};
    float FlatAnchorThicknessPreset = 0;
    float FlatAnchorEmbedmentPreset = 0;
    std::array<float, 2> HeightAddition{};
    float HeightAdditionStep = 0;
    int TorsionAnchorMode = 0;
    int DlxTorsionChoice = 0;
    int DlxTorsionChoiceSaved = 0;
    float DlxDiameter = 0;
    float DlxDiameterPreset = 0;
    int DlxDiameterIndex = 0;
    float DlxSymbolWidth = 0;
    float DlxLengthPreset = 0;
    int DlxLengthComputed = 0;
    float KrtPreset = 0;
    int KrtEmbedmentMode = 0;  // 1 = the KRT embedment depth is given, 0 = the concrete cover
    float AnchorStripWidth = 0;
    float KrtSpacing = 0;
    float AnchorPairSpacing = 0;
    std::array<float, 4> KrtLayoutDistances{};
    std::array<float, 4> DlxLayoutDistances{};
    std::array<float, 2> KrtHeightMargins{};
    float BqWyHeightMargin = 0;
    float PinLengthMargin = 0;

    // Slots: hidden and turned by the user; the anchor placed by hand
    std::array<int, 6> SlotHidden{};
    std::array<int, 6> SlotRotated{};
    int AnchorLinking = 0;
    int AddedAnchorKind = 0;
    std::array<float, 2> AddedAnchorXY{};
    float AddedAnchorLength = 0;
    float AddedAnchorAngle = 0;
    int AddedAnchorActive = 0;

    // HJ anchors at openings
    std::array<int, 2> HjAnchorState{};
    std::array<float, 9> HjAnchorDimensions{};
    QString HjAnchorArticle;
};

// The KRT embedments (cm; facing and load-bearing layer, per type) that the
// anchor-design settings may change; a position starts with the table values.
struct KrtInput {
    std::array<float, 5> KrtEmbedmentVs{};
    std::array<float, 5> KrtEmbedmentTs{};
};

// Pins and the pin grid.
struct PinInput {
    PinTypeCode PinType = PinTypeCode::ConnectorPin;
    float PinLengthPreset = 0;
    int FormworkSurface = 0;  // 1 smooth
    float PinMaxSpacingLimit = 0;
    float PinMaxSpacingLimitPrevious = 0;
    float PinMinSpacing = 0;
    std::array<float, 2> PinEdgeDistance{};
    std::array<float, 2> PinEdgeDistanceBounds{};
    float PinEdgeDistanceLimit = 0;
    std::array<int, 3> PinMaxInsulation{};  // by pin diameter 4, 5, 6 mm
    std::array<float, 2> PinSearchRange{};
    int PinGridSpacingMode = 0;
    float PinGridAspectCheck = 0;
    float PinDiameter = 0;
    float PinDiameterMin = 0;
    int PinLengthComputed = 0;
    float PinGridSpacing = 0;
    std::array<float, 2> PinGridOffset{};
    int PinGridMode = 0;  // 1 automatic, 2 rows and columns entered
    // Rows (first) and columns (second) of the pin grid: entered by the user
    // with PinGridMode 2, written by every pin layout.
    std::array<int, 2> PinGridSize{};
};

// Concrete and wind.
struct ConcreteInput {
    ConcreteKind LightweightConcrete = ConcreteKind::Normal;
    int ConcreteClassIndex = 0;
    QString ConcreteGrade;
    float ConcreteUnitWeight = 0;  // kN/m3
    float ConcreteDensity = 0;     // kg/m3
    float ConcreteCover = 0;       // cm
    float TemperatureDifference = 0;
    int LayerCount = 0;
    int WindLoadMode = 0;
    int WindZone = 0;
    int TerrainCategory = 0;
    int AltitudeMode = 0;
    std::array<float, 2> SiteHeights{};  // m
    float VelocityPressure = 0;
};

// Inputs of the thermal values.
struct ThermalInput {
    // Facing layer, its normal and lightweight defaults, insulation,
    // load-bearing layer, its normal and lightweight defaults (W/mK).
    std::array<float, 7> LayerConductivity{};
    // Anchor system, equivalent of the horizontal and the vertical joint,
    // resulting horizontal and vertical joint (W/mK).
    std::array<float, 5> JointConductivity{};
    std::array<int, 2> JointDesign{};
    int HeatFlowDirection = 0;
    std::array<float, 4> JointInsulation{};    // lambda horizontal, vertical; width (mm) horizontal, vertical
    std::array<float, 2> SurfaceResistance{};  // R_si, R_se (m2K/W)
    // Four rows of seven coefficients; rows 1-based, columns 0-based.
    std::array<std::array<double, 7>, 5> PointTransmittanceCoefficients{};
};

struct TransportInput {
    TransportAnchorSettings TransportAnchor;
};

struct PositionInput : ProjectInput,
                       UnitSettings,
                       PanelInput,
                       OpeningInput,
                       AnchorInput,
                       KrtInput,
                       PinInput,
                       ConcreteInput,
                       ThermalInput,
                       TransportInput {};
