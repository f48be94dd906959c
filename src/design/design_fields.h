#pragma once

#include <QString>

#include <array>

// Outline of the facing layer that the design works on, in the facing
// frame (cm, origin at its bottom left corner, y up); see panel_outline.h.
// Corners: 0 bottom left, 1 top left, 2 top (ridge or middle), 3 top right,
// 4 bottom right, 5 bottom middle.
struct PanelCorners {
    std::array<float, 6> X{};
    std::array<float, 6> Y{};
};

struct PanelOutline {
    // The facing outline as entered: 0 bottom left, 1 top left, 2 top
    // middle or ridge, 3 top right, 4 bottom right.
    std::array<float, 5> PanelPointX{};
    std::array<float, 5> PanelPointY{};
    float TotalHeight = 0;
    PanelCorners VsCorners;
    // Top left, top right (positive when falling to the right), bottom
    // left, bottom right edge.
    std::array<float, 4> OutlineSlopes{};
    // 1 when the top corner lies on the load-bearing top edge.
    int VsRidgeFound = 0;
    std::array<float, 2> VsRidgePoint{};
};

// Fields of the design state that belong to the anchor, pin and thermal
// design: settings of the design run and the concrete, wind and thermal
// inputs. The results of a run are added beside them.
struct DesignFields : PanelOutline {
    // Anchors and anchor design
    int AnchorSystem = 0;       // 1 KRT, 2 BQ-WY, 3 DLX
    int AnchorArrangement = 0;  // 1 BQ, 2 BQ-WY, 3 WY-WY
    int KrtError = 0;
    int WyWyInsulationLimit = 0;
    int MaxInsulationBqWy = 0;
    int MaxInsulationKrt = 0;
    int MaxInsulationDlx = 0;
    float MaxFacingOverhang = 0;
    int MaxDistanceClass = 0;
    int EdgeDistanceCheck = 0;
    int AllAnchorsSameSize = 0;
    int CheckAnchorsWarning = 0;
    float LoadFactor = 0;
    float SleeveAnchorDiameterPreset = 0;
    std::array<float, 4> FlatAnchorLengthPreset{};
    int AddedAnchorKind = 0;
    std::array<int, 6> SlotHidden{};
    std::array<float, 2> AnchorSymbolSize{};
    int TorsionAnchorMode = 0;
    int DlxTorsionChoice = 0;
    int DlxTorsionChoiceSaved = 0;
    float DlxDiameter = 0;
    float DlxDiameterPreset = 0;
    int DlxDiameterIndex = 0;
    float DlxSymbolWidth = 0;
    float KrtPreset = 0;
    float AnchorStripWidth = 0;
    float KrtSpacing = 0;
    float AnchorPairSpacing = 0;
    std::array<float, 4> KrtLayoutDistances{};
    std::array<float, 3> DlxLayoutDistances{};
    std::array<float, 2> KrtHeightMargins{};
    float BqWyHeightMargin = 0;
    float PinLengthMargin = 0;
    std::array<QString, 2> KrtDesignationTexts;
    std::array<QString, 3> DlxTexts;  // article, embedded-part name, designation

    std::array<float, 2> AddedAnchorXY{};
    float AddedAnchorLength = 0;
    float AddedAnchorAngle = 0;
    int AddedAnchorActive = 0;
    std::array<int, 6> SlotSelected{};
    std::array<int, 6> SlotRotated{};
    int ActiveSlot = 0;
    int AnchorLinking = 0;
    float FlatAnchorThicknessPreset = 0;
    float FlatAnchorEmbedmentPreset = 0;
    std::array<float, 2> HeightAddition{};
    float HeightAdditionStep = 0;
    float DlxLengthPreset = 0;
    int DlxLengthComputed = 0;
    std::array<int, 3> ViewToggles{};

    // Anchor slots (anchor_slot.h). Design positions in the facing frame.
    std::array<float, 2> SleeveAnchorXY{};
    std::array<float, 2> FlatAnchorXY{};
    std::array<float, 2> FlatAnchor1XY{};
    std::array<float, 2> FlatAnchor2XY{};
    std::array<float, 2> FlatAnchor3XY{};
    // Drawing positions of the overlays, 1-based in overlay order: slot 1,
    // slot 2, slot 3, added anchor, slot 4.
    std::array<std::array<float, 2>, 6> AnchorSlotXY{};
    // Design loads (kN): sleeve anchor; WY, WY1, WY2; WY3; KRT torsion.
    float SleeveAnchorShare = 0;
    std::array<float, 3> FlatAnchorShare{};
    float FlatAnchor3Share = 0;
    float KrtTorsionShare = 0;
    std::array<float, 5> AnchorGroupSize{};    // slots 1..4, 1 or 2 anchors
    std::array<int, 5> AnchorDesignFailed{};   // sleeve anchor, WY, WY1, WY2, WY3
    std::array<float, 2> KrtSize{};            // half length, half width of the KRT type chosen

    // Pins
    int PinType = 0;  // 1 connector pins, 2 clip-on pins, 3 connector stirrups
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
    float PinMarkSize = 0;
    float PinDrawSize = 0;

    // Concrete, wind and thermal values
    int LightweightConcrete = 0;
    int ConcreteClassIndex = 0;
    QString ConcreteGrade;
    float ConcreteUnitWeight = 0;  // kN/m3
    float ConcreteDensity = 0;     // kg/m3
    float TemperatureDifference = 0;
    int LayerCount = 0;
    int WindLoadMode = 0;
    int WindZone = 0;
    int TerrainCategory = 0;
    int AltitudeMode = 0;
    std::array<float, 2> SiteHeights{};  // m
    float VelocityPressure = 0;
    std::array<float, 7> LayerConductivity{};
    std::array<float, 2> JointConductivity{};
    int HeatFlowDirection = 0;
    std::array<float, 4> JointInsulation{};
    std::array<float, 2> SurfaceResistance{};
    // Four rows of seven coefficients; rows 1-based, columns 0-based.
    std::array<std::array<double, 7>, 5> PointTransmittanceCoefficients{};
};
