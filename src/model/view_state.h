#pragma once

#include "model/design_tables.h"
#include "model/opening_records.h"

#include <QString>

#include <array>

// What the program keeps beside the position and never saves with it:
// pixels of the views, UI flags and modes, and the settings of the session
// (paths, report switches, the article catalogue and stock), which the
// settings files keep between runs. Defaults live in the field registry
// (fields_view.cpp).

// Window and sketch layout (pixels).
struct ScreenLayout {
    std::array<int, 4> WindowSize{};
    std::array<int, 6> DrawArea{};
    std::array<int, 4> DrawAreaInsets{};
    std::array<int, 12> SketchMargins{};
    // Pixels per cm: [0] x and [1] y of the front view, [2] section band,
    // [3] detail column across, [4] detail column down (= [1]).
    std::array<float, 5> SketchScale{};
    // Pixel origins of the sketch views: [0]/[1] load-bearing frame and
    // [2]/[3] facing frame of the front view, [4]/[5] section band,
    // [6..13] detail column.
    std::array<float, 14> SketchOrigins{};
    // [0..3] imported-panel transform, [4..7] standard-panel offsets.
    std::array<float, 8> SketchTransform{};
    // The panel view: scale x, y (px/cm), origins of the load-bearing
    // outline x, y and of the facing layer x, y (px), the lowest pixel row of
    // the drawing, and the height of the left facing-layer edge (cm).
    std::array<float, 8> PanelViewTransform{};
    std::array<int, 4> ViewMargins{};
    int OverlayPenWidth = 0;                 // pen of the anchor pictures
    int DlxSymbolPixels = 0;                 // width of the pin-anchor symbol, px
    std::array<float, 2> AuxCircleCentre{};  // centre of the last auxiliary circles, cm
    int SketchEditWidth = 0;
    int SketchEditWidthNarrow = 0;
    int SketchEditHeight = 0;
    int ShowDimensionEdits = 0;
    // One switch per sketch control, 1 = shown: [n - 1] Edit1 .. Edit26,
    // [26] Edit69, [27] Edit70, [28] CheckBox3, [29] CheckBox4,
    // [30] CheckBox5, [31] the joint check boxes, [32] Label12.
    std::array<int, 33> DimensionEditVisible{};
    // Which edits of each opening the sketch shows, 1.0 = shown, slot for
    // slot with the opening lists: rectangle x, y, height, length; round
    // x, y, diameter; polygon x, y. A dialog hides them and shows them
    // again without touching what was entered.
    std::array<std::array<float, 4>, kOpeningSlots> RectOpeningMarks{};
    std::array<std::array<float, 3>, kOpeningSlots> RoundOpeningMarks{};
    std::array<std::array<float, 2>, kOpeningSlots> PolyOpeningMarks{};
    int QuickInfoOn = 0;
    // Drawing constants
    int DimTickLength = 0;
    int MarkerRadius = 0;
    std::array<float, 2> AnchorSymbolSize{};
    float PinMarkSize = 0;
    float PinDrawSize = 0;
    // Drawing positions of the anchor overlays, 1-based in overlay order:
    // slot 1, slot 2, slot 3, added anchor, slot 4.
    std::array<std::array<float, 2>, 6> AnchorSlotXY{};
};

// Pens and colours (0xBBGGRR as the colour values are kept in files).
struct PenSettings {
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
    // Red, green and blue (0..255) of the CAD program's pens 1..9, from its
    // colour file; 0 until that file is read.
    std::array<int, 10> CadPenRed{};
    std::array<int, 10> CadPenGreen{};
    std::array<int, 10> CadPenBlue{};
};

// The colour of CAD pen 1..8 of an imported contour; any other pen number
// draws in the contour set's own colour.
inline int CadPenColour(const PenSettings& pens, int pen, int defaultColour)
{
    if (pen < 1 || pen > 8)
        return defaultColour;
    const auto i = size_t(pen);
    return (pens.CadPenRed[i] & 0xFF) | (pens.CadPenGreen[i] & 0xFF) << 8 | (pens.CadPenBlue[i] & 0xFF) << 16;
}

// One KRT choice (type 1..4) of the anchor-design settings as the KRT
// design leaves it for the dialog: the caption of its radio button,
// whether it can be chosen and is chosen, its font (1 red, 0 black) and
// whether the length button beside it is enabled.
struct KrtChoice {
    QString Caption;
    int Enabled = 0;
    int Checked = 0;
    int Red = 0;
    int LengthEnabled = 0;
};

// Modes and flags of the user interface.
struct UiState {
    int ClickedImage = 0;
    std::array<int, 5> CheckBoxArmed{};  // CheckBox1, 2, 6, 7, 8 (element 0 used)
    int InputLocked = 0;                 // 1 = shown for viewing only
    int SketchRepaintPending = 0;
    std::array<int, 2> RepaintFlags{};
    int RecalcStoredPosition = 0;
    // The load-bearing arrangement when the anchor-design settings last
    // became active: a change there makes the next run a first run.
    int AnchorArrangementAtOpen = 0;
    int BearingChoiceState = 0;
    int RejectedLayerField = 0;
    float MoveStep = 0;  // step of the arrow-key moves, cm
    int OpeningMoveFlag = 0;
    int OpeningTableKind = 0;
    // The opening dialogs: 0 add, 1 correct the selected opening, 4 lay out
    // the openings of the number dialog; back to 0 when a dialog closes.
    int OpeningDialogMode = 0;
    int OpeningDialogCancelled = 0;  // 1 = the last opening dialog was cancelled
    int RectOpeningSelected = 0;     // 1-based, 0 = none
    int RoundOpeningSelected = 0;
    int PolyOpeningSelected = 0;
    std::array<int, 6> SlotSelected{};
    int ActiveSlot = 0;
    std::array<int, 3> ViewToggles{};
    int ResultTextFlag = 0;  // 1 = result values as texts in the panel view
    int PinEditMode = 0;
    // The anchor added by hand where the last end of an edit found it and
    // where that end lined it up (cm): while it stands there, the strip says
    // which coordinate was replaced. Equal when nothing was replaced.
    std::array<float, 2> AddedAnchorProposedXY{};
    std::array<float, 2> AddedAnchorAlignedXY{};
    int TransportAnchorMode = 0;
    int TransportAnchorSelected = 0;   // 1 left, 2 right, 0 none
    int TransportAnchorPenColour = 0;  // 0x008000 while an anchor is selected
    // [0] imported-panel mode, [1] current imported element (0-based),
    // [2] CAD round trip active, [4] 2D import active
    std::array<int, 5> CadImportState{};
    int Cad3DImportActive = 0;
    // Overlays of the imported panel's contours (keys V, T, S), 1 = shown.
    int ShowFacingLayer = 0;
    int ShowBearingLayer = 0;
    int ShowIntersection = 0;
    std::array<int, 3> View3DToggles{};
    int View3DShowBearingLayer = 0;
    float View3DOpacity = 0;
    int UndoRingIndex = 0;
    int SaveToPositionFile = 0;
    std::array<KrtChoice, 5> KrtChoices{};  // types 1..4
};

// Settings and paths of the session.
struct SessionSettings {
    int LanguageFlag = 0;  // 1 German, 2 English
    int UpdateCheckAtStart = 0;
    int ReportOutputKind = 0;
    int ReportForm = 0;
    int ReportFullForm = 0;
    int ReportFormChoice = 0;
    int ListWithEbt = 0;
    int EbtNameLength = 0;
    int ReportHasVerification = 0;
    int ReportColour = 0;
    int ReportGraphics = 0;
    int ReportTextExport = 0;
    int ReportKind = 0;
    int CadProgramFound = 0;
    int CadExportMode = 0;
    std::array<int, 2> AutoExportFlags{};
    QString StartDirectory;
    QString StockTableSpec;
    QString ProjectFilePath;
    QString ProjectDirectory;
    QString PositionFilePath;
    QString RevisionSuffix;
    QString PdfDirectory;
    QString UndoSnapshotPath;
    // The digest of the input as last read from or saved to the position
    // file (storage/saved_position.h); empty before either.
    QString SavedInputDigest;
    QString ExchangeFilePath;
    QString ExchangeFileDirectory;
    QString DxfPaths;
    QString CadProgramPath;
    QString CadDataPath;
    QString CadDataPathDirect;
    QString CadFolderPaths;
    std::array<QString, 2> CadImportXmlPath;  // [0] current, [1] the last import's
};

// The article catalogue and the stock of anchor sizes.
inline constexpr int kCatalogueRows = 575;

struct CatalogueState {
    int CatalogueCount = 0;
    std::array<QString, kCatalogueRows> CatalogueArticleNo;  // rows 1 .. CatalogueCount
    std::array<QString, kCatalogueRows> CatalogueEbtName;
    QString ArticlePrefix;  // starts the anchor and pin article numbers
    // Starts the reinforcement-bar article numbers; the bar diameter follows
    // in characters 6 and 7.
    QString BarArticlePrefix;
    int StockMode = 0;
    int StockRecalcPending = 0;
    int StockRecalcActive = 0;
    // Stock flags of KRT-1 and KRT-2 anchors, [type 1..4][height index
    // 1..19], 1 = stocked; they start with the table's default rows.
    Table2<int, 5, 20> KrtStock1{};
    Table2<int, 5, 20> KrtStock2{};
    // 1 = every standard height of the KRT type's row is stocked [1..4].
    std::array<int, 5> KrtRowComplete{};
    // Sleeve anchors [diameter index 1..10][height class 1..6]; flat anchors
    // [sheet class 1..3][height class 1..9][length index 1..9 (80..400 mm)].
    Table2<int, 11, 7> BqStock{};
    Table3<int, 4, 11, 10> WyStock{};
};

struct ViewState : ScreenLayout, PenSettings, UiState, SessionSettings, CatalogueState {};
