#pragma once

#include <QString>

#include <array>

// Fields of the design state that belong to the application frame: view
// and report switches, drawing constants, the length unit, pens, paths and
// user settings, the design and input state words and the version.
// Arrays keep the sizes of the design documents; where a field is 1-based,
// element 0 is not used.
struct FrameFields {
    // UI and report switches
    int ClickedImage = 0;
    std::array<int, 5> CheckBoxArmed{};  // CheckBox1, 2, 6, 7, 8 (element 0 used)
    std::array<int, 4> WindowSize{};
    int InputLocked = 0;
    int SketchRepaintPending = 0;
    int LanguageFlag = 1;
    int RecalcStoredPosition = 0;
    int ReportOutputKind = 0;
    int ReportForm = 0;
    int ReportFullForm = 0;
    int ListWithEbt = 0;
    int EbtNameLength = 0;
    int ReportHasVerification = 0;
    int CatalogueCount = 0;

    // Report build switches
    int ReportColour = 0;
    int ReportGraphics = 0;
    int ReportTextExport = 0;
    int ReportKind = 0;

    // Lengths are written to files as round(value x StorageFactor).
    int StorageFactor = 0;

    // Drawing area and view geometry (pixels)
    std::array<int, 6> DrawArea{};
    std::array<int, 4> DrawAreaInsets{};
    int QuickInfoOn = 0;
    std::array<int, 12> SketchMargins{};
    std::array<float, 5> SketchScale{};
    std::array<float, 8> PanelViewTransform{};
    std::array<int, 4> ViewMargins{};
    int ReportFormChoice = 0;

    // Drawing constants and length unit
    int DimTickLength = 0;
    int MarkerRadius = 0;
    int DisplayPrecision = 0;
    int DisplayDigits = 0;
    int LengthUnit = 0;
    float UnitChangeFactor = 0;
    double Pi = 0;

    // Pens and colours (0xBBGGRR as the colour values are kept in files)
    int TsPenWidth = 0;
    int VsPenWidth = 0;
    int OpeningPenWidth = 0;
    int TsColour = 0;
    int VsColour = 0;
    int OpeningColourTs = 0;
    int OpeningColourVs = 0;
    std::array<int, 22> OpeningPenColour{};
    int ResultColourTs = 0;
    int ResultColourVs = 0;
    int AnchorColour = 0;
    int GlHintColour = 0;

    // User settings, export flags and paths
    float ConcreteCover = 0;
    int BearingSearchResult = 0;
    int UndoRingIndex = 0;
    int SaveToPositionFile = 0;
    std::array<int, 2> RepaintFlags{};
    int CadProgramFound = 0;
    int CadExportMode = 0;
    std::array<int, 2> AutoExportFlags{};
    int UpdateCheckAtStart = 0;
    QString StartDirectory;
    QString StockTableSpec;
    QString ProjectFilePath;
    QString ProjectDirectory;
    QString PositionFilePath;
    QString RevisionSuffix;
    QString PdfDirectory;
    QString UndoSnapshotPath;
    QString ExchangeFilePath;
    QString ExchangeFileDirectory;
    QString DxfPaths;
    QString CadProgramPath;
    QString CadDataPath;
    QString CadDataPathDirect;
    QString CadFolderPaths;

    // Design and input state
    int TurnPanel = 0;
    int AutoBearingSystem = 0;
    int DesignPass = 0;
    int BearingChoiceState = 0;
    int AllowBearingChange = 0;
    int PinGridMode = 0;
    int OpeningMoveFlag = 0;
    int PositionQuantity = 0;
    int SinglePinCount = 0;
    int PinEditMode = 0;
    std::array<QString, 2> PositionName;
    std::array<QString, 5> ProjectHeader;  // number, building project, note, office, editor

    // Joints, HJ anchors, version
    std::array<int, 2> JointDesign{};
    std::array<int, 2> HjAnchorState{};
    std::array<float, 9> HjAnchorDimensions{};
    QString HjAnchorArticle;
    std::array<QString, 2> ProgramVersionText;
    int ProgramVersionNumber = 0;
};
