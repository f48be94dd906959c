/*
 * Gives a design state its starting values. The constructor fills it once through
 * SetConstructionDefaults and then runs the two public resets, which can be called again later on
 * a state in use. The resets overwrite their own fields and leave the other construction values
 * standing. The geometry reset reads the layer thicknesses already in the state, so these have to
 * be set before it runs.
 */
#include "frame/design_state.h"

#include "frame/number_format.h"
#include "input/opening_records.h"

#include <cmath>

namespace {

// Runs once, from the constructor. A field that a new position has to start afresh belongs in one
// of the Reset functions; set only here, it would carry over from the position before.
void SetConstructionDefaults(DesignState& s)
{
    s.ProgramVersionText[0] = QString::fromLatin1(kProgramVersionText);
    s.ProgramVersionNumber = kProgramVersionNumber;
    s.ProgramVersionText[1] = QString::fromLatin1(kProgramReleaseText);
    s.LanguageFlag = 1;
    s.UpdateCheckAtStart = 1;
    // atan(1) is a quarter of pi.
    s.Pi = 4.0 * std::atan(1.0);

    // Switches and settings of the frame
    s.ReportForm = 3;
    s.ReportFullForm = 0;
    s.ReportFormChoice = 3;
    s.ReportGraphics = 1;
    s.ReportTextExport = 0;
    s.StorageFactor = 10000;
    s.QuickInfoOn = 1;
    s.DimTickLength = 5;
    s.MarkerRadius = 2;
    s.ConcreteCover = 3.5f;
    s.RepaintFlags[1] = 1;
    s.CadProgramFound = 0;
    s.CadExportMode = 0;
    s.AutoExportFlags = {0, 0};
    s.DesignPass = 1;
    s.BearingChoiceState = 0;
    s.PositionQuantity = 1;
    s.PositionName[0] = QStringLiteral("W1");
    // Entries 3 and 4 are cleared here, at construction, while ResetDesignDefaults clears entries
    // 0 to 2 for each new position.
    s.ProjectHeader[3].clear();
    s.ProjectHeader[4].clear();
    s.HjAnchorState = {0, 0};
    s.HjAnchorArticle.clear();

    // Layers and design limits
    s.TsThickness = 14;
    // The insulation thickness has to be set before the HJ anchor dimensions further down, whose
    // second entry copies it (8). That is a one-time copy: a later change of the insulation does
    // not reach it by itself.
    s.InsulationThickness = 8;
    s.VsThickness = 8;
    s.VsMaxThickness = 12;
    s.DesignVsThickness = 12;
    s.DesignVsFixed = 0;
    s.ShowDimensionEdits = 1;
    s.RejectedLayerField = 0;
    s.CatalogueCount = 569;

    // Pins
    s.PinType = 1;
    s.PinLengthPreset = 0;
    s.FormworkSurface = 1;
    s.PinMaxSpacingLimit = 120;
    s.PinMaxSpacingLimitPrevious = 120;
    s.PinMinSpacing = 15;
    s.PinEdgeDistance = {15, 15};
    s.PinEdgeDistanceBounds = {10, 30};
    s.PinEdgeDistanceLimit = 30;
    s.PinMaxInsulation = {18, 26, 40};
    s.PinSearchRange = {20, 20};
    s.PinGridSpacingMode = 1;
    s.PinGridAspectCheck = 1.0f;

    // Anchors
    s.AnchorSystem = 1;
    s.KrtError = 0;
    s.WyWyInsulationLimit = 15;
    s.MaxInsulationBqWy = 25;
    s.MaxInsulationKrt = 40;
    s.MaxInsulationDlx = 40;
    s.MaxFacingOverhang = 60;
    s.MaxDistanceClass = 4;
    s.EdgeDistanceCheck = 1;
    s.AllAnchorsSameSize = 1;
    s.CheckAnchorsWarning = 1;
    s.LoadFactor = 1.35f;
    s.SleeveAnchorDiameterPreset = 5.1f;
    s.FlatAnchorLengthPreset = {8, 8, 8, 8};
    s.AddedAnchorKind = 0;
    s.SlotHidden.fill(0);
    s.AnchorSymbolSize = {20, 20};
    s.TorsionAnchorMode = 1;
    s.DlxTorsionChoice = 0;
    s.DlxTorsionChoiceSaved = 0;
    s.DlxDiameter = 4;
    s.DlxDiameterPreset = 4;
    s.DlxDiameterIndex = 1;
    s.DlxSymbolWidth = 6;
    s.KrtPreset = 5.5f;
    s.AnchorStripWidth = 8;
    s.KrtSpacing = 30;
    s.AnchorPairSpacing = 40;
    s.KrtLayoutDistances = {11, 15, 22, 30};
    s.DlxLayoutDistances[0] = 20;
    s.DlxLayoutDistances[2] = 40;
    s.KrtHeightMargins = {1.5f, 2.5f};
    s.BqWyHeightMargin = 1.5f;
    s.PinLengthMargin = 1.0f;
    s.KrtDesignationTexts[0].clear();
    s.KrtDesignationTexts[1].clear();

    // HJ anchors
    s.HjAnchorDimensions = {10, s.InsulationThickness, 7.3f, 1.5f, 20, 30, 70, 20, 50};

    // Imported panel and 3D view
    s.View3DToggles = {1, 1, 0};
    s.View3DShowBearingLayer = 1;
    // Copies the position name set above, so this second path starts as "W1"; a later renaming
    // does not change it by itself.
    s.CadImportXmlPath[1] = s.PositionName[0];

    // Transport anchors
    s.TransportAnchorMode = 0;
    // A reference, so the assignments below land in the state itself. ResetDesignDefaults sets
    // only SelectedAnchor directly in this group.
    TransportAnchorSettings& t = s.TransportAnchor;
    t.AnchorCount = 2;
    t.AnchorSystem = 1;
    t.SystemCode = 12;
    t.ExportToCad = 1;
    t.SlingPicture = 1;
    t.Dimensioning = 1;
    t.Linking = 1;
    t.EdgeCheck = 1;
    t.ExtraReinforcement = 0;
    t.CatalogueEntry = 3;
    t.MaterialIndex = 1;
    t.PullInPlant = QStringLiteral("Axialzug");
    // The umlaut takes two bytes in UTF-8; read as Latin-1 they would become two wrong characters.
    t.PullOnSite = QString::fromUtf8("Schrägzug");
    t.InclinedPullStirrup = 1;
    t.FormworkAdhesion = 1.0f;
    t.LiftFactor = {1.3f, 1.3f};
    t.ConcreteStrength = {15, 15};
    t.RopeAngle = {30, 30};
}

// Sets the panel of a new position, 600 long and 300 high with the ridge at mid-length. The layer
// thicknesses are read, not set, so the values derived from them follow whatever the state holds
// at the call.
void ResetGeometry(DesignState& s)
{
    s.HeightLeft = 300;
    s.HeightRight = 300;
    s.PanelLength = 600;
    s.RidgeHeight = 30;
    s.RidgeX = 300;
    s.RidgeInTs = 0;
    s.VsOffsetLeft = 0;
    s.VsOffsetRight = 0;
    s.VsOffsetBottomLeft = 0;
    s.VsOffsetBottomRight = 0;
    s.VsOffsetTopLeft = 0;
    s.VsOffsetTopRight = 0;
    s.VsRidgeHeight = 30;
    s.VsRidgeX = 300;
    s.RidgeInVs = 0;
    s.CornerReturnLeft = 0;
    s.CornerReturnRight = 0;
    // 8 + 8 + 14 = 30 with the construction values; if the insulation has since been changed to
    // 12, both corner widths start at 34 instead.
    const float wall = s.VsThickness + s.InsulationThickness + s.TsThickness;
    s.CornerReturnLeftWidth = wall;
    s.CornerReturnRightWidth = wall;
    s.CornerReturnLeftDepth = s.VsThickness;
    s.CornerReturnRightDepth = s.VsThickness;
    // The total starts as the panel length alone, since both corner returns have just been set to
    // 0.
    s.TotalLength = s.PanelLength;
    s.BottomDetailOn = 0;
    s.BottomDetailA = s.VsThickness;
    s.BottomDetailB = 20;
    s.BottomDetailC = s.VsThickness;
    s.BottomDetailD = 8;
    s.BottomDetailE = 0;
    s.BottomDetailF = 8;
    s.EdgeSlopes.fill(0);
    s.MoveStep = 10;
    // Needs the length and height assigned above: 600 and 300 give a load of 0 at 300 and 150, the
    // middle of the panel.
    s.ExtraLoad = {0, s.PanelLength / 2, s.HeightLeft / 2};
    s.ExtraLoadPointCount = 0;
    s.SketchEditWidth = 46;
    s.SketchEditWidthNarrow = 40;
    s.SketchEditHeight = 17;
    s.StrengtheningCount = 0;

    s.RectOpeningCount = 0;
    s.RoundOpeningCount = 0;
    s.PolyOpeningCount = 0;
    s.OpeningTableKind = 0;
    s.EdgeOpeningCounts.fill(0);
    s.RectDimsOn = 1;
    s.RoundDimsOn = 1;
    s.PolyDimsOn = 1;
}

// Restores anchor and pin values for a new position. Limits such as PinMinSpacing, and the
// PinType, are not among them and stay as they are.
void ResetAnchorsAndPins(DesignState& s)
{
    s.AnchorArrangement = 3;
    s.AllowBearingChange = 1;
    s.AutoBearingSystem = 1;
    s.TurnPanel = 0;
    s.AddedAnchorXY = {50, 50};
    s.AddedAnchorLength = 8;
    s.AddedAnchorAngle = 0;
    s.AddedAnchorActive = 0;
    s.SlotSelected[0] = 0;
    s.SlotRotated.fill(0);
    s.ActiveSlot = 0;
    s.AnchorLinking = 1;
    s.FlatAnchorThicknessPreset = 1.5f;
    s.FlatAnchorEmbedmentPreset = 5.5f;
    s.HeightAddition = {0, 0};
    s.HeightAdditionStep = 0;
    s.DlxLengthPreset = 0;
    s.DlxLengthComputed = 1;
    s.ViewToggles = {0, 0, 0};

    s.PinDiameter = 4;
    s.PinDiameterMin = 4;
    s.PinLengthComputed = 1;
    s.PinGridSpacing = 15;
    s.PinGridOffset = {7.5f, 2.5f};
    s.PinMarkSize = 5;
    s.PinDrawSize = 10;
    s.PinGridMode = 1;
    s.SinglePinCount = 0;
    s.PinEditMode = 0;
}

void ResetConcreteWindThermal(DesignState& s)
{
    s.LightweightConcrete = 0;
    // Class index, grade text, unit weight and density are separate fields for one starting
    // concrete. Nothing here derives one from another, so a new default has to be entered in each
    // of them.
    s.ConcreteClassIndex = 1;
    s.ConcreteGrade = QStringLiteral("C30/37");
    s.ConcreteUnitWeight = 25;
    s.ConcreteDensity = 2500;
    s.TemperatureDifference = 5;
    s.LayerCount = 3;
    s.WindLoadMode = 0;
    s.WindZone = 2;
    s.TerrainCategory = 1;
    s.AltitudeMode = 0;
    s.SiteHeights = {1000, 7};
    s.VelocityPressure = 1.2f;
    s.LayerConductivity = {2.3f, 2.3f, 1.35f, 0.035f, 2.3f, 2.3f, 1.35f};
    s.JointConductivity[0] = 17;
    s.JointDesign = {1, 1};
    s.HeatFlowDirection = 2;
    s.JointInsulation = {0.035f, 0.035f, 20, 20};
    s.SurfaceResistance = {0.13f, 0.04f};
}

// Fills rows 1 to 4 of the coefficient table and leaves row 0 alone. The table therefore needs at
// least five rows of seven columns.
void ResetPointTransmittance(DesignState& s)
{
    static const double rows[4][6] = {
        {411.478964702514, 0.689646891817975, 0.972806189796563, 1.414942590122, 12.0, 6.40107905568163},
        {411.463462556745, 0.744143347557733, 0.897757310181715, 2.21569796987472, 12.0, 6.40107905627001},
        {722.100727745388, 0.834099389059096, 0.926692442568236, 1.78848574249876, 12.0, 6.41784865498919},
        {599.296166547516, 0.897446971869049, 0.943738132749216, 2.68647044040747, 12.0, 6.39510231136314},
    };
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c)
            s.PointTransmittanceCoefficients[size_t(r + 1)][size_t(c)] = rows[r][c];
        // The source rows hold six values, columns 0 to 5; the seventh is set to zero separately.
        s.PointTransmittanceCoefficients[size_t(r + 1)][6] = 0;
    }
}

}  // namespace

DesignState::DesignState()
{
    SetConstructionDefaults(*this);
    ResetDesignDefaults(*this);
    ResetDisplayDefaults(*this);
    // The display settings are set here and not in the two resets themselves, so that a new
    // position keeps the unit in use.
    DisplayPrecision = 5;
    DisplayDigits = 2;
    LengthUnit = 2;
    UnitChangeFactor = 1.0f;
}

// Does not go back to the construction defaults first: a field that neither this function nor its
// helpers assign keeps its present value.
void ResetDesignDefaults(DesignState& s)
{
    // 1. Project header, imported-panel mode, transport-anchor selection
    s.ProjectHeader[0].clear();
    s.ProjectHeader[1].clear();
    s.ProjectHeader[2].clear();
    s.CadImportState.fill(0);
    s.CadImportXmlPath[0] = QStringLiteral("-");
    s.ImportPartCount = 1;
    s.View3DOpacity = 1.0f;
    s.TransportAnchor.SelectedAnchor = 0;

    // 2. Thermal, joint, concrete and wind values, report switches, pens,
    // the panel of a new position
    ResetConcreteWindThermal(s);
    s.ReportOutputKind = 0;
    s.ReportColour = 1;
    s.ListWithEbt = 0;
    s.EbtNameLength = 8;
    s.UndoRingIndex = 0;
    s.TsPenWidth = 1;
    s.VsPenWidth = 1;
    s.OpeningPenWidth = 1;
    ResetGeometry(s);
    ResetOpenings(s);

    // 3. Openings, pins, strengthenings, stock mode
    ResetAnchorsAndPins(s);
    s.OpeningMoveFlag = 0;
    s.StockMode = 0;
    s.StockRecalcPending = 0;
    s.StockRecalcActive = 0;
    for (int i = 0; i <= 11; ++i)
        s.OpeningPenColour[size_t(i)] = s.OpeningColourTs;

    // 5. Margins, scales, arming flags, point transmittance
    s.SketchMargins = {60, 60, 40, 50, 0, 0, 30, 20, 40, 30, 0, 0};
    // Entries 4, 5, 10 and 11 are zero in the list above and repeat the first four, which gives
    // 60, 60, 40, 50, 60, 60, 30, 20, 40, 30, 40, 50. A change to one of the first four thus
    // carries over to its repeat.
    s.SketchMargins[4] = s.SketchMargins[0];
    s.SketchMargins[5] = s.SketchMargins[1];
    s.SketchMargins[10] = s.SketchMargins[2];
    s.SketchMargins[11] = s.SketchMargins[3];
    s.SketchScale.fill(1.0f);
    s.PanelViewTransform[0] = 1.0f;
    s.PanelViewTransform[1] = 1.0f;
    s.ViewMargins = {120, 90, 100, 90};
    s.CheckBoxArmed.fill(0);
    ResetPointTransmittance(s);
}

void ResetDisplayDefaults(DesignState& s)
{
    // Colours are held as 0xBBGGRR, with red in the lowest byte. This is the reverse of Qt's QRgb
    // order, so a value passed on unconverted would swap red and blue.
    s.TsColour = 0xFF0000;  // blue
    s.VsColour = 0x0000FF;  // red
    // The opening colours copy the layer colours and so have to follow them.
    s.OpeningColourTs = s.TsColour;
    s.OpeningColourVs = s.VsColour;
    s.AnchorColour = 0x000080;  // maroon
    s.GlHintColour = 0;
    s.QuickInfoOn = 1;
}

// Shows only the first entry of ExtraLoad. The other two, which ResetGeometry sets to half the
// length and half the left height, do not appear in the text.
QString ExtraLoadText(const DesignState& s)
{
    return QStringLiteral("F=") + FormatFixed(s.ExtraLoad[0], s.DisplayPrecision, 1) +
           QStringLiteral(" kN");
}
