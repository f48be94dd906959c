/*
 * Holds a compile-time table with one row per Action and turns its rows into Qt menus, items and
 * tool buttons. The Create functions file each new control in controls_ under the action's number,
 * and the other methods find it there again, so callers handle actions and seldom Qt pointers. The
 * order of calls matters: create the controls, bind the handlers, call GreyUnboundCommands once,
 * and then switch states with SetEnabled or ShowView. A method that finds no fitting control does
 * nothing or returns null.
 */
#include "gui/common/main_actions.h"

#include "base/paths.h"
#include "gui/common/tool_glyph_sheet.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>

#include <cassert>

namespace {

using A = Action;
using K = ActionKind;
using V = ActionViews;
using G = ToolGlyph;

// These small builders fill an ActionRow by position, so their arguments must follow the field
// order of that struct. Menu, Item and Button share their names with members of MainActions;
// inside the class the member hides the builder, so the two don't clash.
constexpr ActionRow Menu(Action a, const char* name, V views = V::Both)
{
    return {a, name, K::Menu, views};
}
constexpr ActionRow Item(Action a, const char* name, V views = V::Both)
{
    return {a, name, K::Item, views};
}
// The kind stays Item, so CreateItem builds these rows too; only the checkable flag differs.
constexpr ActionRow Check(Action a, const char* name, V views = V::Both)
{
    return {a, name, K::Item, views, true};
}
// A command with a key of its own.
constexpr ActionRow Keyed(Action a, const char* name, const char* shortcut)
{
    // The values between the kind and the shortcut are there only to reach the last field.
    // CreateItem never reads the glyph or the button text, so G::Lock shows nowhere.
    return {a, name, K::Item, V::Both, false, G::Lock, nullptr, shortcut};
}
constexpr ActionRow Title(Action a, const char* name)
{
    // A title goes through CreateItem like any item, but its own kind keeps GreyUnboundCommands
    // from greying it for having no handler.
    return {a, name, K::Title};
}
// Tool buttons are shown with the bar of their view.
constexpr ActionRow Button(Action a, const char* name, ToolGlyph glyph, bool checkable = false)
{
    // The views stay Both, so ShowView passes over button rows and leaves their enabled state to
    // others.
    return {a, name, K::Button, V::Both, checkable, glyph};
}
constexpr ActionRow TextButton(Action a, const char* name, const char* text)
{
    // The glyph is a filler here: CreateButton looks at the text first and draws no icon when
    // there is one. These buttons are all checkable.
    return {a, name, K::Button, V::Both, true, G::Lock, text};
}

// The action table, in the order of enum Action. Items the input view
// offers and the result view does not are marked Input, and the other way.
constexpr ActionRow kRows[] = {
    Menu(A::FileMenu, "Datei1"),
    Item(A::NewProject, "NeuesProjekt1", V::Input),
    Item(A::OpenProject, "Projektffnen1"),
    Item(A::ProjectData, "Projektbezeichnung1"),
    Item(A::NewDrawing, "Zeichnungneu1"),
    Item(A::OpenDrawing, "ZeichnungOffnen1"),
    Menu(A::PrintAllMenu, "allePositionendrucken1", V::Input),
    Menu(A::PrintAllShortMenu, "inKurzform1"),
    Item(A::PrintAllShort, "drucken1"),
    Item(A::SaveAllShortAsJpeg, "alsJPEGspeichern1"),
    Item(A::SaveAllShortAsPdf, "alsPDFspeichern1"),
    Menu(A::PrintAllLongMenu, "inLangform1"),
    Item(A::PrintAllLong, "drucken2"),
    Item(A::SaveAllLongAsJpeg, "alsJPEGspeichern2"),
    Item(A::SaveAllLongAsPdf, "alsPDFspeichern2"),
    Menu(A::ExportMenu, "Export1", V::Result),
    Item(A::ExportBreltSystems, "BRELTSysteme1"),
    Item(A::ExportDxf, "DXFFormat2"),
    Item(A::ExportJpeg, "JPEGFormat1"),
    Item(A::ExportPdf, "PDFFormat1"),
    Item(A::ExportHtml, "HTMLFormat1"),
    Item(A::ExportRtf, "RTFFormat1"),
    Item(A::ExportSpreadsheet, "ExelFormat1"),
    Item(A::ExportTelvoroParts, "TELVORO3D_EBT1"),
    Item(A::Exit, "Beenden1"),

    Menu(A::EditMenu, "Bearbeiten1"),
    Check(A::ShowAllDimensions, "alleMaesichtbar1", V::Input),
    Item(A::EmbeddedPartsList, "Einbauteilliste1"),

    Menu(A::SettingsMenu, "Einstellungen1"),
    Menu(A::LanguageMenu, "Sprache1", V::Input),
    Check(A::German, "deutsch1"),
    Check(A::English, "englisch1"),
    Item(A::LoadLastSession, "letzterSitzungladen1"),
    Menu(A::PagePreviewMenu, "Seitenansicht1"),
    Item(A::PreviewLongForm, "LangformF31"),
    Item(A::PreviewShortForm, "KurzformF21"),
    Check(A::ReportInColour, "Color1"),
    Check(A::ReportInBlackAndWhite, "schwarzwei1"),
    Menu(A::UnitMenu, "Masseinheit1", V::Input),
    Check(A::UnitMm, "mm1"),
    Check(A::UnitCm, "cm1"),
    Check(A::UnitM, "m1"),
    Check(A::UnitInch, "inch1"),
    Check(A::UnitFoot, "foot1"),
    Check(A::UnitYard, "yd1"),
    Check(A::QuickInfo, "QuickInfo1"),
    Menu(A::PenColourMenu, "Stiftfarben1", V::Input),
    Item(A::FacingLayerColour, "VorsatzschichtVS1"),
    Item(A::BearingLayerColour, "TragschichtTS1"),
    Item(A::FacingOpeningColour, "AussparunginVS1"),
    Item(A::BearingOpeningColour, "AussparungeninTS1"),
    Item(A::AnchorColour, "Anker1"),
    Check(A::StockMode, "Lagerbestand1", V::Input),
    Menu(A::StockViewMenu, "Lagerbestandanschauen1"),
    Item(A::StockViewKrt, "KRT3"),
    Item(A::StockViewBq, "BQ1"),
    Item(A::StockViewWy, "WY1"),
    Item(A::DefineTransportAnchors, "Transportankerdefineiren1"),
    Item(A::CheckForUpdate, "SuchenachSoftwareUpdate1"),
    Item(A::LoadDefaultSettings, "LadenStandartEinstellungen1", V::Input),
    Menu(A::TelvoroMenu, "TELVOROMORLANE1"),
    Item(A::TelvoroFindPaths, "aktivePfadeSuchen1"),
    Item(A::TelvoroInstallAddOn, "VRKzusinstallieren1"),
    Menu(A::TelvoroExportMenu, "ExportnachTELVORO1"),
    Check(A::TelvoroExportDirect, "direkt1"),
    Check(A::TelvoroExportSaveAs, "berSpeichernunter1"),
    Check(A::TelvoroSaveData, "DatenfrTELVOROspeichern1"),
    Check(A::AutomaticDxf, "AutomdxfDateierzeugen1"),

    Menu(A::FunctionsMenu, "Funktionen1"),
    Item(A::ToggleFacingContour, "VorsatzschichtTasteV1"),
    Item(A::ToggleBearingContour, "TragschichtTasteT1"),
    Item(A::ToggleIntersectionContour, "SchnittpolygonTasteS1"),
    Item(A::CleanPanelView, "BildsubernTasteC1"),
    Item(A::ToggleAuxiliaryLines, "HilfslinienTasteH1"),
    Item(A::ToggleNormalForces, "NormalkrfteTasteN1"),

    Menu(A::MakerMenu, "NORVICK1"),
    Item(A::Products, "UnsereProdukte1"),
    Item(A::Contact, "Kontakt1"),
    Item(A::Homepage, "Homepage1"),
    Menu(A::InfoMenu, "Info1"),
    Item(A::Help, "Information1"),
    Item(A::DesignBasis, "Bemessungsgrundlage1"),
    Menu(A::ApprovalMenu, "Zulassung1"),
    Item(A::ApprovalBqWy, "BQWY1"),
    Item(A::ApprovalKrt, "KRT1"),
    Menu(A::InstallationMenu, "Einbauanleitung1"),
    Item(A::InstallationBqWy, "BQWY2"),
    Item(A::InstallationKrt, "KRT2"),
    Item(A::InstallationHj, "HJAnker1"),
    Item(A::CadAddOns, "TELVOROErweiterungen1"),
    Item(A::ProgramDescription, "Programmbeschreibung1"),

    Menu(A::AnchorPopup, "PopupMenu1"),
    Item(A::AllowAnchorMoving, "Verschiebenerlauben1"),
    Item(A::FinishAnchorMoving, "Verschiebenabschlieen1"),
    Item(A::AnchorStepWidth, "SchrittderVerschiebung1"),
    Item(A::AnchorCoordinates, "LagederAnker1"),
    Check(A::AnchorLinking, "Ankerverknpfung1"),
    Item(A::TurnAnchors, "Ankerum90drehen1"),
    Check(A::EdgeDistanceCheck, "Randabstandkontrolle1"),
    Check(A::SameSizeAnchors, "alleAnkergleichgross1"),

    Menu(A::PinPopup, "PopupMenu2"),
    Check(A::DeleteSinglePins, "einzelneNadelnlschen1"),
    Check(A::AddSinglePins, "ein1"),
    Item(A::PinFunctionsOff, "Funktionendeaktivieren1"),
    Item(A::DeleteAllPins, "alleNadelnlschen1"),
    Item(A::LayOutAllPins, "alleNadelnzeichnen1"),

    Menu(A::RectOpeningPopup, "PopupMenu3"),
    Title(A::RectOpeningTitle, "NumerAussparung"),
    Check(A::MoveRectOpening, "Aussparungverschieben1"),
    Item(A::CorrectRectOpening, "Aussparungkorrigieren1"),
    Menu(A::ResizeRectOpeningMenu, "Aussparungsgrendern1"),
    Check(A::ResizeLeftTop, "linkeundobereSeite1"),
    Check(A::ResizeRightBottom, "rechteunduntereSeite1"),
    Item(A::DeleteRectOpening, "Aussparunglschen1"),
    Item(A::RectOpeningFunctionsOff, "Funktionendeaktivieren2"),
    Check(A::RectOpeningHj, "HJAnker4"),
    Check(A::RectOpeningDims, "Masseeinblenden1"),
    Item(A::RectOpeningStep, "SchrittderVerschiebung2"),
    Menu(A::RoundOpeningPopup, "PopupMenu4"),
    Title(A::RoundOpeningTitle, "NumerAussparung1"),
    Check(A::MoveRoundOpening, "Aussparungverschieben2"),
    Item(A::CorrectRoundOpening, "Aussparungkorrigieren2"),
    Item(A::DeleteRoundOpening, "Aussparunglschen2"),
    Item(A::RoundOpeningFunctionsOff, "Funktionendeaktivieren3"),
    Check(A::RoundOpeningHj, "HJAnker2"),
    Check(A::RoundOpeningDims, "Maeeinblenden1"),
    Item(A::RoundOpeningStep, "SchrittderVerschiebung3"),
    Menu(A::PolygonOpeningPopup, "PopupMenu5"),
    Title(A::PolygonOpeningTitle, "NumerAussparung2"),
    Check(A::MovePolygonOpening, "Aussparungverschieben3"),
    Item(A::CorrectPolygonOpening, "Aussparungkorrigieren3"),
    Item(A::DeletePolygonOpening, "Aussparunglschen3"),
    Item(A::PolygonOpeningFunctionsOff, "Funktionendeaktivieren4"),
    Check(A::PolygonOpeningHj, "HJAnker3"),
    Check(A::PolygonOpeningDims, "Maeeinblenden2"),
    Item(A::PolygonOpeningStep, "SchrittderVerschiebung4"),

    Menu(A::PrintPopup, "PopupMenu_Print"),
    Keyed(A::PrintShortForm, "Action_Kurzform", "F2"),
    Keyed(A::PrintLongForm, "Action_Langform", "F3"),
    // In no menu: the key alone opens the full form.
    Keyed(A::PreviewFullForm, "Action_Volleform1", "F4"),
    Menu(A::TransportAnchorPopup, "PopupMenu6"),
    Item(A::TransportAnchorSettings, "Einstellungen2"),
    Check(A::ShowExtraReinforcement, "Zulagebewehrungdarstellen1"),
    Check(A::TransportAnchorDimensions, "Vermassung1"),
    Item(A::TransportAnchorStep, "SchrittderVerschiebung5"),
    Item(A::TransportAnchorCoordinates, "LagederTransportanker1"),
    Check(A::TransportAnchorLinking, "Ankerverknpfung2"),
    Check(A::TransportAnchorEdgeCheck, "Randkontrolle1"),
    Menu(A::ImportPopup, "PopupMenu7"),
    Item(A::Load3dSettings, "DreiDEinstellungenladen1"),

    Button(A::InputLock, "SpeedButton25", G::Unlock, true),
    Button(A::NewPosition, "SpeedButton9", G::NewPosition),
    Button(A::OpenPosition, "SpeedButton10", G::OpenPosition),
    Button(A::CopyPosition, "SpeedButton23", G::CopyPosition),
    Button(A::Undo, "SpeedButton21", G::Undo),
    Button(A::Redo, "SpeedButton22", G::Redo),
    Button(A::Import2d, "SpeedButton42", G::Import2D, true),
    Button(A::Import3d, "SpeedButton39", G::Import3D, true),
    Button(A::View3dFromInput, "SpeedButton37", G::View3D),
    Button(A::BearingRidge, "SpeedButton1", G::RidgeInBearingLayer, true),
    Button(A::FacingRidge, "SpeedButton2", G::RidgeInFacingLayer, true),
    Button(A::AddRectOpening, "SpeedButton4", G::RectOpening),
    Button(A::AddRoundOpening, "SpeedButton32", G::RoundOpening),
    Button(A::AddPolygonOpening, "SpeedButton33", G::PolygonOpening),
    Button(A::HjAnchors, "SpeedButton12", G::HjAnchor, true),
    TextButton(A::TransportAnchorButton, "SpeedButton41", "TA"),
    TextButton(A::SystemBqWy, "SpeedButton5", "BQ-WY"),
    TextButton(A::SystemKrt, "SpeedButton6", "KRT"),
    TextButton(A::SystemDlx, "SpeedButton38", "DLX"),
    Button(A::CalculationSettings, "SpeedButton14", G::Settings),
    Button(A::Calculate, "SpeedButton3", G::Calculate),
    Button(A::PrinterSetup, "SpeedButton46", G::PrinterSetup),
    Button(A::PrintAllPositions, "SpeedButton47", G::PrintAll),
    Button(A::SaveAllPositionsAsPdf, "SpeedButton48", G::PdfAll),
    Button(A::HomepageButton, "SpeedButton36", G::Homepage),
    Button(A::InputExit, "SpeedButton18", G::Exit),

    Button(A::ResultLock, "SpeedButton26", G::Unlock, true),
    Button(A::NewPositionFromResult, "SpeedButton24", G::NewPosition),
    Button(A::OpenPositionFromResult, "SpeedButton16", G::OpenPosition),
    Button(A::CopyPositionFromResult, "SpeedButton11", G::CopyPosition),
    Button(A::Export2d, "SpeedButton43", G::Export2D),
    Button(A::Export3d, "SpeedButton34", G::Export3D),
    Button(A::View3dFromResult, "SpeedButton40", G::View3D),
    Button(A::Quantity, "SpeedButton29", G::Quantity),
    Button(A::DeletePosition, "SpeedButton17", G::DeletePosition),
    Button(A::PartsList, "SpeedButton20", G::PartsList),
    Button(A::PagePreview, "SpeedButton30", G::PagePreview),
    Button(A::SavePdf, "SpeedButton45", G::SavePdf),
    Button(A::Print, "SpeedButton31", G::Print),
    Button(A::UValueSettings, "SpeedButton35", G::UValueSettings),
    Button(A::AddAnchor, "SpeedButton19", G::AddAnchor, true),
    Button(A::ResultSettings, "SpeedButton15", G::Settings),
    Button(A::Recalculate, "SpeedButton13", G::Calculate),
    Button(A::RecalculateWithStock, "SpeedButton44", G::CalculateWithStock),
    Button(A::BackToInput, "SpeedButton7", G::BackToInput),
    Button(A::ResultExit, "SpeedButton8", G::Exit),
};

// The array takes its length from the rows, so an enumerator added without a row, or a row without
// an enumerator, stops the build here.
static_assert(std::size(kRows) == kActionCount, "one row per action");

// Lookups use the enum value as the row number, so a row in the wrong place would give an action
// another one's name and kind. If the first two rows were swapped, row 0 would hold NewProject,
// whose value is 1, and the check would fail at i = 0.
constexpr bool RowsInEnumOrder()
{
    for (int i = 0; i < kActionCount; ++i) {
        if (static_cast<int>(kRows[i].action) != i)
            return false;
    }
    return true;
}
static_assert(RowsInEnumOrder(), "the rows follow enum Action");

// Expects a real action. Count equals the length of the table and of the member arrays, so it
// would point one past their end.
int Index(Action action)
{
    return static_cast<int>(action);
}

}  // namespace

// The reference points into the constant table and stays valid for the whole run.
const ActionRow& ActionRowOf(Action action)
{
    return kRows[Index(action)];
}

// The window is the QObject parent, so it deletes this object, and it also becomes the parent of
// every item made by CreateItem.
MainActions::MainActions(QWidget* window) : QObject(window), window_(window) {}

// Defined here because the header only declares ToolGlyphSheet, and the unique_ptr needs the full
// type to delete it.
MainActions::~MainActions() = default;

// Gives the menu its object name but no title. Adding it to a menu bar or a parent menu is left to
// the caller. A second call for the same action would replace the entry in controls_, and later
// lookups would reach only the newer menu.
QMenu* MainActions::CreateMenu(Action action, QWidget* parent)
{
    const ActionRow& row = ActionRowOf(action);
    // Like the asserts in the other Create functions, this one is gone when NDEBUG is defined; the
    // row then isn't checked against the kind of control.
    assert(row.kind == ActionKind::Menu);
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(row.name));
    controls_[Index(action)] = menu;
    return menu;
}

// The item belongs to the window but is added to no menu or widget here. The caller has to do
// that, also for an item that only has a key: Qt reacts to an action's shortcut only once the
// action has been added to a widget.
QAction* MainActions::CreateItem(Action action)
{
    const ActionRow& row = ActionRowOf(action);
    assert(row.kind == ActionKind::Item || row.kind == ActionKind::Title);
    auto* item = new QAction(window_);
    item->setObjectName(QString::fromLatin1(row.name));
    item->setCheckable(row.checkable);
    // Only the rows made by Keyed carry a shortcut; for the others the pointer is null.
    if (row.shortcut)
        item->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
    controls_[Index(action)] = item;
    return item;
}

QToolButton* MainActions::CreateButton(Action action, QWidget* parent)
{
    const ActionRow& row = ActionRowOf(action);
    assert(row.kind == ActionKind::Button);
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setAutoRaise(true);
    button->setCheckable(row.checkable);
    // The text decides between caption and picture, so a row with a text never asks for its glyph.
    if (row.buttonText) {
        button->setText(QString::fromLatin1(row.buttonText));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The font is changed in a copy and set again, which keeps the family and size the button
        // already had.
        QFont f = button->font();
        f.setBold(true);
        button->setFont(f);
        // A lower limit, not a fixed width: a short caption such as TA still gets 44, a longer one
        // may take more.
        button->setMinimumWidth(44);
    } else {
        button->setIcon(GlyphIcon(row.glyph));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    if (row.shortcut)
        button->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
    controls_[Index(action)] = button;
    return button;
}

// For a menu this returns the action that stands for it in its parent, which lets SetEnabled,
// SetVisible and SetText work on menus as well as on items. Buttons and controls not created yet
// give null.
QAction* MainActions::Item(Action action) const
{
    QObject* control = controls_[Index(action)];
    if (auto* menu = qobject_cast<QMenu*>(control))
        return menu->menuAction();
    return qobject_cast<QAction*>(control);
}

// Null for an item, a button or a menu not created yet, since qobject_cast passes null through.
QMenu* MainActions::Menu(Action action) const
{
    return qobject_cast<QMenu*>(controls_[Index(action)]);
}

QToolButton* MainActions::Button(Action action) const
{
    return qobject_cast<QToolButton*>(controls_[Index(action)]);
}

QIcon MainActions::GlyphIcon(ToolGlyph glyph)
{
    // One icon per glyph for all buttons: its pixmaps are drawn once per size.
    QIcon& icon = glyphIcons_[static_cast<size_t>(glyph)];
    // Icons are fetched at first use and then kept in glyphIcons_, so glyphs no button asks for
    // are never requested from the sheet.
    if (icon.isNull()) {
        // The sheet is made with the first icon, so the QGuiApplication must exist by then. Its
        // size is fixed at that moment: a pixel ratio of 1.5 gives a side of 36, and the rounding
        // covers ratios that give no whole number, such as 1.1 with 26.4 becoming 26.
        if (!glyphSheet_) {
            // The buttons show 24 pixels, sharp on the screen with the finest pixels.
            const int side = qRound(24 * qGuiApp->devicePixelRatio());
            glyphSheet_ = std::make_unique<ToolGlyphSheet>(side, Paths::DataDir());
        }
        icon = glyphSheet_->Icon(glyph);
    }
    return icon;
}

// The control must exist already; without one the action is only noted as bound and no signal is
// connected. Connections add up, so binding an action twice runs both handlers. A menu gets no
// connection, being neither a tool button nor an action.
void MainActions::Bind(Action action, std::function<void()> handler)
{
    // GreyUnboundCommands reads this mark to tell which commands have a handler.
    bound_[Index(action)] = true;
    QObject* control = controls_[Index(action)];
    if (auto* button = qobject_cast<QToolButton*>(control))
        connect(button, &QToolButton::clicked, this, [handler] { handler(); });
    else if (auto* item = qobject_cast<QAction*>(control))
        connect(item, &QAction::triggered, this, [handler] { handler(); });
}

// Each action gets its own copy of the handler, which isn't told which action set it off. Use it
// where the job is the same for all of them.
void MainActions::Bind(std::initializer_list<Action> actions, const std::function<void()>& handler)
{
    for (Action action : actions)
        Bind(action, handler);
}

// Runs after the last Bind, because a later one doesn't clear the mark set here and the command
// would stay grey.
void MainActions::GreyUnboundCommands()
{
    for (int i = 0; i < kActionCount; ++i) {
        const ActionKind kind = kRows[i].kind;
        // Menus stay open to show what they hold; titles only show a text.
        if (kind == ActionKind::Menu || kind == ActionKind::Title || bound_[size_t(i)])
            continue;
        // The mark outlasts the greying itself: SetEnabled asks for it, so switching views or
        // states later can't wake a command that does nothing.
        notAvailable_[size_t(i)] = true;
        // Tool buttons are widgets, while items are plain actions and need the second cast.
        if (auto* widget = qobject_cast<QWidget*>(controls_[size_t(i)]))
            widget->setEnabled(false);
        else if (auto* item = qobject_cast<QAction*>(controls_[size_t(i)]))
            item->setEnabled(false);
    }
}

// True for every action until GreyUnboundCommands has run, and afterwards still true for menus and
// titles, which it skips.
bool MainActions::Available(Action action) const
{
    return !notAvailable_[Index(action)];
}

void MainActions::SetEnabled(Action action, bool enabled)
{
    // A request to enable a command without a handler turns into disabling it; a request to
    // disable always passes.
    enabled = enabled && Available(action);
    if (QToolButton* button = Button(action))
        button->setEnabled(enabled);
    else if (QAction* item = Item(action))
        item->setEnabled(enabled);
}

// Visibility doesn't depend on Available, so a greyed command can be shown or hidden too.
void MainActions::SetVisible(Action action, bool visible)
{
    if (QToolButton* button = Button(action))
        button->setVisible(visible);
    else if (QAction* item = Item(action))
        item->setVisible(visible);
}

// Changes the state only. Qt sends neither clicked nor triggered for setChecked, so the bound
// handler doesn't run and may itself call this without starting a loop.
void MainActions::SetChecked(Action action, bool checked)
{
    if (QToolButton* button = Button(action))
        button->setChecked(checked);
    else if (QAction* item = Item(action))
        item->setChecked(checked);
}

// Works for items and menus; for a button Item returns null and the caption stays as it is.
void MainActions::SetText(Action action, const QString& text)
{
    if (QAction* item = Item(action))
        item->setText(text);
}

// Expects `chosen` to be in `group`; otherwise every item is unticked and the default item stays
// the old one. With the unit items as group and UnitCm chosen, UnitCm gets the tick and the others
// lose theirs.
void MainActions::MarkChosen(std::span<const Action> group, Action chosen)
{
    for (Action action : group) {
        QAction* item = Item(action);
        if (!item)
            continue;
        item->setChecked(action == chosen);
        if (action != chosen)
            continue;
        // An action knows the objects it was added to, so the menu needn't be passed in. Some of
        // these may not be menus, hence the cast. A menu has one default item, so setting the new
        // one replaces the last.
        for (QObject* o : item->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(o))
                menu->setDefaultAction(item);
        }
    }
}

void MainActions::MarkSwitch(Action action, bool on)
{
    QAction* item = Item(action);
    if (!item)
        return;
    item->setChecked(on);
    for (QObject* o : item->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(o);
        if (!menu)
            continue;
        // When switched off, the item gives up the default place only if it still holds it. If A
        // and then B were switched on in the same menu, B is the default, and switching A off must
        // leave B alone.
        if (on)
            menu->setDefaultAction(item);
        else if (menu->defaultAction() == item)
            menu->setDefaultAction(nullptr);
    }
}

// Compares the row's view with the one shown. NewProject is marked Input: with resultView false
// both sides are false, so it is enabled; with true they differ and it is greyed. ExportMenu,
// marked Result, goes the other way. This overwrites what SetEnabled set earlier for these rows,
// so finer rules must be applied after it.
void MainActions::ShowView(bool resultView)
{
    for (const ActionRow& row : kRows) {
        if (row.views != ActionViews::Both)
            SetEnabled(row.action, (row.views == ActionViews::Result) == resultView);
    }
}

// QMenu::popup returns at once instead of waiting for a choice; the chosen item runs its bound
// handler later.
void MainActions::Popup(Action menu)
{
    if (QMenu* popup = Menu(menu))
        popup->popup(QCursor::pos());
}
