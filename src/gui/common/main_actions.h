#pragma once

#include "view/tool_glyphs.h"

#include <QIcon>
#include <QObject>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

class QAction;
class ToolGlyphSheet;
class QMenu;
class QToolButton;
class QWidget;

// Every command of the main window, every menu that holds commands and
// every button of its tool bars: one row of the action table each (the
// rows and the builder in gui/common/main_actions.cpp). The controllers
// of every room bind and switch them by this enum; a later command adds a
// row and binds its handler in the controller that owns the job.
// clang-format off
enum class Action {
    // Main menu: "Datei"
    FileMenu, NewProject, OpenProject, ProjectData, NewDrawing, OpenDrawing,
    PrintAllMenu, PrintAllShortMenu, PrintAllShort, SaveAllShortAsJpeg, SaveAllShortAsPdf,
    PrintAllLongMenu, PrintAllLong, SaveAllLongAsJpeg, SaveAllLongAsPdf,
    ExportMenu, ExportBreltSystems, ExportDxf, ExportJpeg, ExportPdf, ExportHtml, ExportRtf, ExportSpreadsheet,
    ExportTelvoroParts, Exit,
    // "Bearbeiten"
    EditMenu, ShowAllDimensions, EmbeddedPartsList,
    // "Einstellungen"
    SettingsMenu, LanguageMenu, German, English, LoadLastSession,
    PagePreviewMenu, PreviewLongForm, PreviewShortForm, ReportInColour, ReportInBlackAndWhite,
    UnitMenu, UnitMm, UnitCm, UnitM, UnitInch, UnitFoot, UnitYard, QuickInfo,
    PenColourMenu, FacingLayerColour, BearingLayerColour, FacingOpeningColour, BearingOpeningColour, AnchorColour,
    StockMode, StockViewMenu, StockViewKrt, StockViewBq, StockViewWy, DefineTransportAnchors, CheckForUpdate,
    LoadDefaultSettings, TelvoroMenu, TelvoroFindPaths, TelvoroInstallAddOn, TelvoroExportMenu, TelvoroExportDirect,
    TelvoroExportSaveAs, TelvoroSaveData, AutomaticDxf,
    // "Funktionen"
    FunctionsMenu, ToggleFacingContour, ToggleBearingContour, ToggleIntersectionContour, CleanPanelView,
    ToggleAuxiliaryLines, ToggleNormalForces,
    // The maker's menu and "Info"
    MakerMenu, Products, Contact, Homepage,
    InfoMenu, Help, DesignBasis, ApprovalMenu, ApprovalBqWy, ApprovalKrt, InstallationMenu, InstallationBqWy,
    InstallationKrt, InstallationHj, CadAddOns, ProgramDescription,
    // The popup of the anchor pictures
    AnchorPopup, AllowAnchorMoving, FinishAnchorMoving, AnchorStepWidth, AnchorCoordinates, AnchorLinking,
    TurnAnchors, EdgeDistanceCheck, SameSizeAnchors,
    // The popup of the panel drawing (pins)
    PinPopup, DeleteSinglePins, AddSinglePins, PinFunctionsOff, DeleteAllPins, LayOutAllPins,
    // The popups of the rectangular, round and polygonal openings
    RectOpeningPopup, RectOpeningTitle, MoveRectOpening, CorrectRectOpening, ResizeRectOpeningMenu,
    ResizeLeftTop, ResizeRightBottom, DeleteRectOpening, RectOpeningFunctionsOff, RectOpeningHj, RectOpeningDims,
    RectOpeningStep,
    RoundOpeningPopup, RoundOpeningTitle, MoveRoundOpening, CorrectRoundOpening, DeleteRoundOpening,
    RoundOpeningFunctionsOff, RoundOpeningHj, RoundOpeningDims, RoundOpeningStep,
    PolygonOpeningPopup, PolygonOpeningTitle, MovePolygonOpening, CorrectPolygonOpening, DeletePolygonOpening,
    PolygonOpeningFunctionsOff, PolygonOpeningHj, PolygonOpeningDims, PolygonOpeningStep,
    // The choice of the report form, the transport anchors, the CAD import
    PrintPopup, PrintShortForm, PrintLongForm, PreviewFullForm,
    TransportAnchorPopup, TransportAnchorSettings, ShowExtraReinforcement, TransportAnchorDimensions,
    TransportAnchorStep, TransportAnchorCoordinates, TransportAnchorLinking, TransportAnchorEdgeCheck,
    ImportPopup, Load3dSettings,
    // Tool bar of the input view
    InputLock, NewPosition, OpenPosition, CopyPosition, Undo, Redo, Import2d, Import3d, View3dFromInput,
    BearingRidge, FacingRidge, AddRectOpening, AddRoundOpening, AddPolygonOpening, HjAnchors, TransportAnchorButton,
    SystemBqWy, SystemKrt, SystemDlx, CalculationSettings, Calculate, PrinterSetup, PrintAllPositions,
    SaveAllPositionsAsPdf, HomepageButton, InputExit,
    // Tool bar of the result view
    ResultLock, NewPositionFromResult, OpenPositionFromResult, CopyPositionFromResult, Export2d, Export3d,
    View3dFromResult, Quantity, DeletePosition, PartsList, PagePreview, SavePdf, Print, UValueSettings,
    AddAnchor, ResultSettings, Recalculate, RecalculateWithStock, BackToInput, ResultExit,
    Count
};
// clang-format on

inline constexpr int kActionCount = static_cast<int>(Action::Count);

// What a row makes: a menu (of the menu bar, a submenu or a popup), a menu
// item, the title item of a popup (shows a text, does nothing), or a
// tool button.
enum class ActionKind { Menu, Item, Title, Button };

// The views a command is offered in; outside them it is disabled.
enum class ActionViews { Both, Input, Result };

struct ActionRow {
    Action action;
    const char* name;  // the document's name of the item or button: its objectName
    ActionKind kind;
    ActionViews views = ActionViews::Both;
    bool checkable = false;
    ToolGlyph glyph = ToolGlyph::Lock;  // a tool button's picture...
    const char* buttonText = nullptr;   // ...or its bold caption
    const char* shortcut = nullptr;     // the key of a command (the report previews)
};

// The row of an action.
const ActionRow& ActionRowOf(Action action);

// The controls of the action table, built from it, and their handlers.
// Rows of commands without a handler are shown but greyed: "not available
// yet".
class MainActions : public QObject {
    Q_OBJECT
public:
    explicit MainActions(QWidget* window);
    ~MainActions() override;

    // Creates the control of a row (called by the menu and tool-bar builders).
    QMenu* CreateMenu(Action action, QWidget* parent);
    QAction* CreateItem(Action action);
    QToolButton* CreateButton(Action action, QWidget* parent);

    QAction* Item(Action action) const;  // a menu's own item for a menu
    QMenu* Menu(Action action) const;
    QToolButton* Button(Action action) const;

    // The command's handler: the item's trigger or the button's click.
    void Bind(Action action, std::function<void()> handler);
    void Bind(std::initializer_list<Action> actions, const std::function<void()>& handler);
    // Greys every command without a handler; call once all are bound.
    void GreyUnboundCommands();
    bool Available(Action action) const;

    // Enabled only where the command is available.
    void SetEnabled(Action action, bool enabled);
    void SetVisible(Action action, bool visible);
    void SetChecked(Action action, bool checked);
    void SetText(Action action, const QString& text);
    // Ticks `chosen` among `group` and makes it its menu's default item.
    void MarkChosen(std::span<const Action> group, Action chosen);
    // Ticks a switch item while `on` and makes it its menu's default item
    // only then.
    void MarkSwitch(Action action, bool on);
    // Enables the rows offered only in one view for `resultView` or not.
    void ShowView(bool resultView);
    // Opens a popup at the mouse.
    void Popup(Action menu);

    // The icon of a glyph, shared by every button that shows it; the
    // glyphs are drawn once into a picture kept in the data folder.
    QIcon GlyphIcon(ToolGlyph glyph);

private:
    QWidget* window_;
    std::unique_ptr<ToolGlyphSheet> glyphSheet_;
    std::array<QIcon, kToolGlyphCount> glyphIcons_;
    std::array<QObject*, kActionCount> controls_{};
    std::array<bool, kActionCount> bound_{};
    std::array<bool, kActionCount> notAvailable_{};
};
