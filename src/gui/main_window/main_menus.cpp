/*
 * Turns two flat tables into the menu bar and the popup menus of the main window. Rows stand in
 * tree order with a depth, and AddEntries rebuilds the nesting from the depths with a stack of
 * open menus. Whether a row becomes a submenu or an item is decided by its kind in the action
 * table, and MainActions creates both. BuildMainMenus runs the main table into the menu bar first,
 * then gives each popup a menu of its own.
 */
#include "gui/main_window/main_menus.h"

#include "gui/common/main_actions.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

using A = Action;

// One row of a menu table. A row may lie at most one level deeper than the row before it, and only
// if that row is a menu; otherwise no open menu exists to take it.
struct MenuEntry {
    int depth;  // 0 = top level of the menu
    // Looked up in the action table to tell a submenu from a plain item.
    Action action;
};

// The main menu in tree order; a menu row holds the deeper rows after it.
const std::vector<MenuEntry> kMainMenu = {
    {0, A::FileMenu},
    {1, A::NewProject},
    {1, A::OpenProject},
    {1, A::ProjectData},
    {1, A::NewDrawing},
    {1, A::OpenDrawing},
    {1, A::PrintAllMenu},
    {2, A::PrintAllShortMenu},
    {3, A::PrintAllShort},
    {3, A::SaveAllShortAsJpeg},
    {3, A::SaveAllShortAsPdf},
    {2, A::PrintAllLongMenu},
    {3, A::PrintAllLong},
    {3, A::SaveAllLongAsJpeg},
    {3, A::SaveAllLongAsPdf},
    {1, A::ExportMenu},
    {2, A::ExportBreltSystems},
    {2, A::ExportDxf},
    {2, A::ExportJpeg},
    {2, A::ExportPdf},
    {2, A::ExportHtml},
    {2, A::ExportRtf},
    {2, A::ExportSpreadsheet},
    {2, A::ExportTelvoroParts},
    {1, A::Exit},
    {0, A::EditMenu},
    {1, A::ShowAllDimensions},
    {1, A::EmbeddedPartsList},
    {0, A::SettingsMenu},
    {1, A::LanguageMenu},
    {2, A::German},
    {2, A::English},
    {1, A::LoadLastSession},
    {1, A::PagePreviewMenu},
    {2, A::PreviewLongForm},
    {2, A::PreviewShortForm},
    {2, A::ReportInColour},
    {2, A::ReportInBlackAndWhite},
    {1, A::UnitMenu},
    {2, A::UnitMm},
    {2, A::UnitCm},
    {2, A::UnitM},
    {2, A::UnitInch},
    {2, A::UnitFoot},
    {2, A::UnitYard},
    {1, A::QuickInfo},
    {1, A::PenColourMenu},
    {2, A::FacingLayerColour},
    {2, A::BearingLayerColour},
    {2, A::FacingOpeningColour},
    {2, A::BearingOpeningColour},
    {2, A::AnchorColour},
    {1, A::StockMode},
    {1, A::StockViewMenu},
    {2, A::StockViewKrt},
    {2, A::StockViewBq},
    {2, A::StockViewWy},
    {1, A::DefineTransportAnchors},
    {1, A::CheckForUpdate},
    {1, A::LoadDefaultSettings},
    {1, A::TelvoroMenu},
    {2, A::TelvoroFindPaths},
    {2, A::TelvoroInstallAddOn},
    {2, A::TelvoroExportMenu},
    {3, A::TelvoroExportDirect},
    {3, A::TelvoroExportSaveAs},
    {2, A::TelvoroSaveData},
    {1, A::AutomaticDxf},
    {0, A::FunctionsMenu},
    {1, A::ToggleFacingContour},
    {1, A::ToggleBearingContour},
    {1, A::ToggleIntersectionContour},
    {1, A::CleanPanelView},
    {1, A::ToggleAuxiliaryLines},
    {1, A::ToggleNormalForces},
    {0, A::MakerMenu},
    {1, A::Products},
    {1, A::Contact},
    {1, A::Homepage},
    {0, A::InfoMenu},
    {1, A::Help},
    {1, A::DesignBasis},
    {1, A::ApprovalMenu},
    {2, A::ApprovalBqWy},
    {2, A::ApprovalKrt},
    {1, A::InstallationMenu},
    {2, A::InstallationBqWy},
    {2, A::InstallationKrt},
    {2, A::InstallationHj},
    {1, A::CadAddOns},
    {1, A::ProgramDescription},
};

// The popups: each popup row, then its entries from depth 0.
const std::vector<std::vector<MenuEntry>> kPopupMenus = {
    {{-1, A::AnchorPopup},
     {0, A::AllowAnchorMoving},
     {0, A::FinishAnchorMoving},
     {0, A::AnchorStepWidth},
     {0, A::AnchorCoordinates},
     {0, A::AnchorLinking},
     {0, A::TurnAnchors},
     {0, A::EdgeDistanceCheck},
     {0, A::SameSizeAnchors}},
    {{-1, A::PinPopup},
     {0, A::DeleteSinglePins},
     {0, A::AddSinglePins},
     {0, A::PinFunctionsOff},
     {0, A::DeleteAllPins},
     {0, A::LayOutAllPins}},
    {{-1, A::RectOpeningPopup},
     {0, A::RectOpeningTitle},
     {0, A::MoveRectOpening},
     {0, A::CorrectRectOpening},
     {0, A::ResizeRectOpeningMenu},
     {1, A::ResizeLeftTop},
     {1, A::ResizeRightBottom},
     {0, A::DeleteRectOpening},
     {0, A::RectOpeningFunctionsOff},
     {0, A::RectOpeningHj},
     {0, A::RectOpeningDims},
     {0, A::RectOpeningStep}},
    {{-1, A::RoundOpeningPopup},
     {0, A::RoundOpeningTitle},
     {0, A::MoveRoundOpening},
     {0, A::CorrectRoundOpening},
     {0, A::DeleteRoundOpening},
     {0, A::RoundOpeningFunctionsOff},
     {0, A::RoundOpeningHj},
     {0, A::RoundOpeningDims},
     {0, A::RoundOpeningStep}},
    {{-1, A::PolygonOpeningPopup},
     {0, A::PolygonOpeningTitle},
     {0, A::MovePolygonOpening},
     {0, A::CorrectPolygonOpening},
     {0, A::DeletePolygonOpening},
     {0, A::PolygonOpeningFunctionsOff},
     {0, A::PolygonOpeningHj},
     {0, A::PolygonOpeningDims},
     {0, A::PolygonOpeningStep}},
    {{-1, A::PrintPopup}, {0, A::PrintShortForm}, {0, A::PrintLongForm}},
    {{-1, A::TransportAnchorPopup},
     {0, A::TransportAnchorSettings},
     {0, A::ShowExtraReinforcement},
     {0, A::TransportAnchorDimensions},
     {0, A::TransportAnchorStep},
     {0, A::TransportAnchorCoordinates},
     {0, A::TransportAnchorLinking},
     {0, A::TransportAnchorEdgeCheck}},
    {{-1, A::ImportPopup}, {0, A::Load3dSettings}},
};

// Adds the entries to `top` (a menu bar or a menu); a stack of open menus
// follows the depths.
template <typename Top>
void AddEntries(Top* top, MainActions& actions, std::vector<MenuEntry>::const_iterator first,
                std::vector<MenuEntry>::const_iterator last)
{
    // Top is a template parameter because QMenuBar and QMenu both offer addMenu, but share no base
    // class that does.
    std::vector<QMenu*> open;  // open[d] holds the items of depth d + 1
    for (auto it = first; it != last; ++it) {
        // Closes the menus deeper than this row's parent. After PrintAllShortMenu (depth 2) three
        // menus are open; its items at depth 3 keep all three, while PrintAllLongMenu at depth 2
        // cuts the stack to two, so that open.back() is PrintAllMenu again.
        open.resize(size_t(it->depth));
        if (ActionRowOf(it->action).kind == ActionKind::Menu) {
            // The parent is the menu the row hangs in, or the bar or popup itself at depth 0,
            // where the stack is empty and open.back() must not be used.
            QMenu* menu = actions.CreateMenu(it->action, it->depth == 0 ? static_cast<QWidget*>(top) : open.back());
            if (it->depth == 0)
                top->addMenu(menu);
            else
                open.back()->addMenu(menu);
            // From here on, rows one level deeper land in this menu, until a row of the same or a
            // smaller depth removes it from the stack.
            open.push_back(menu);
        } else {
            // Items are not pushed, so a row after them at the same depth finds the same parent.
            QAction* item = actions.CreateItem(it->action);
            if (it->depth == 0)
                top->addAction(item);
            else
                open.back()->addAction(item);
        }
    }
}

}  // namespace

// The actions object must exist already, as it creates the menus and items. Handlers are not bound
// here; that is left to the code that owns the commands.
void BuildMainMenus(QMainWindow* window, MainActions& actions)
{
    // QMainWindow creates its menu bar on the first call of menuBar().
    AddEntries(window->menuBar(), actions, kMainMenu.begin(), kMainMenu.end());
    // Shown or hidden by other operations; the language switch leaves it.
    actions.SetText(Action::DefineTransportAnchors, QStringLiteral("Transportanker definieren"));
    for (const std::vector<MenuEntry>& popup : kPopupMenus) {
        // The first row of a popup names the menu itself, so no popup table may be empty. The menu
        // belongs to the window but is not added to the menu bar.
        QMenu* menu = actions.CreateMenu(popup.front().action, window);
        // Starts behind the first row: its depth of -1 is only a marker and would turn into a huge
        // stack size in AddEntries.
        AddEntries(menu, actions, popup.begin() + 1, popup.end());
    }
}
