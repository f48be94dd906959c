// The menu and tool-bar handlers of the main window that switch display
// and design options, choose the anchor system and open the program's
// documents and the maker's pages.

#include "base/colour_value.h"
#include "design/anchor_heights.h"
#include "design/forms/anchor_system_buttons.h"
#include "input/geometry_edits.h"
#include "gui/common/dialog_frame.h"
#include "gui/main_window/main_window.h"
#include "gui/view/product_window.h"
#include "storage/help_documents.h"
#include "model/length_units.h"
#include "texts/maker_contact.h"

#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QMenu>
#include <QToolButton>
#include <QUrl>

namespace {

// Items of the main menu that this window offers; every other item is
// shown but disabled.
const char* const kAvailableItems[] = {
    "deutsch1", "englisch1", "Color1", "schwarzwei1", "VorsatzschichtVS1", "TragschichtTS1", "AussparunginVS1",
    "AussparungeninTS1", "Anker1", "alleMaesichtbar1", "QuickInfo1", "Lagerbestand1", "mm1", "cm1", "m1", "inch1",
    "foot1", "yd1", "UnsereProdukte1", "Kontakt1", "Homepage1", "Information1", "KRT1", "BQWY1", "KRT2", "BQWY2",
    "HJAnker1", "TELVOROErweiterungen1", "Beenden1",
    // Projects, positions and settings files
    "NeuesProjekt1", "Projektffnen1", "Projektbezeichnung1", "Zeichnungneu1", "ZeichnungOffnen1",
    "LadenStandartEinstellungen1", "letzterSitzungladen1", "DreiDEinstellungenladen1",
    // Anchor and pin popups of the result view
    "Verschiebenerlauben1", "Verschiebenabschlieen1", "SchrittderVerschiebung1", "LagederAnker1", "Ankerum90drehen1",
    "einzelneNadelnlschen1", "ein1", "Funktionendeaktivieren1", "alleNadelnlschen1", "alleNadelnzeichnen1",
    // Input options and view toggles
    "VorsatzschichtTasteV1", "TragschichtTasteT1", "SchnittpolygonTasteS1", "BildsubernTasteC1", "HilfslinienTasteH1",
    "NormalkrfteTasteN1", "alleAnkergleichgross1", "Randabstandkontrolle1", "Ankerverknpfung1", "HJAnker4", "HJAnker2", "HJAnker3",
    // Opening popups of the input view
    "NumerAussparung1", "NumerAussparung2", "Aussparungverschieben1", "Aussparungverschieben2", "Aussparungverschieben3",
    "linkeundobereSeite1", "rechteunduntereSeite1", "Aussparunglschen1", "Aussparunglschen2", "Aussparunglschen3",
    "Funktionendeaktivieren2", "Funktionendeaktivieren3", "Funktionendeaktivieren4", "Masseeinblenden1",
    "Maeeinblenden1", "Maeeinblenden2", "SchrittderVerschiebung2", "SchrittderVerschiebung3", "SchrittderVerschiebung4",
    "Aussparungkorrigieren1", "Aussparungkorrigieren2", "Aussparungkorrigieren3",
};

// Tool buttons with a handler in this window.
const int kAvailableButtons[] = {5,  6,  38, 36, 18, 8,  1,  2,  12, 33, 4,  32, 19, 35, 3,  7,  13,
                                 44, 14, 15, 9,  10, 11, 16, 17, 21, 22, 23, 24, 25, 26};

// The position of a name is its unit number less one: "mm1" is unit 1 and "yd1" unit 6. ChooseUnit
// and the start-up marks both count on this order.
const char* const kUnitItems[] = {"mm1", "cm1", "m1", "inch1", "foot1", "yd1"};

// The values index the kinds table in OpenDocument, so both lists must keep the same order: kHelp
// is 0 and picks ProgramHelp, kCadAddOns is 6 and picks the last entry.
enum Document {
    kHelp,
    kApprovalKrt,
    kApprovalBqWy,
    kInstallationKrt,
    kInstallationBqWy,
    kInstallationHj,
    kCadAddOns,
};

// Marks one item of a group as chosen: checked and shown as the default.
void MarkChosen(QWidget* window, const QStringList& names, const QString& chosen)
{
    // Goes through the whole group, so that marking one item also takes the mark off the others.
    // The actions need no QActionGroup for this.
    for (const QString& name : names) {
        auto* action = window->findChild<QAction*>(name);
        // A name without an action in the window is passed over, and the rest of the group is
        // still marked.
        if (!action)
            continue;
        // Qt shows a check mark on checkable actions only, so this has to come before setChecked.
        action->setCheckable(true);
        action->setChecked(name == chosen);
        if (name == chosen) {
            // The same action may sit in a menu and on a tool bar. Only menus have a default
            // action, so the other owners are filtered out by the cast.
            for (QObject* o : action->associatedObjects()) {
                if (auto* menu = qobject_cast<QMenu*>(o))
                    menu->setDefaultAction(action);
            }
        }
    }
}

QStringList UnitItemNames()
{
    QStringList names;
    for (const char* n : kUnitItems)
        names << QString::fromLatin1(n);
    return names;
}

}  // namespace

// Disables whatever has no entry in the two tables above. An item or button that gets a new
// handler must therefore be added to its table as well, or it stays greyed out.
void MainWindow::MarkUnavailableItems()
{
    QStringList available;
    for (const char* n : kAvailableItems)
        available << QString::fromLatin1(n);
    for (QAction* action : findChildren<QAction*>()) {
        // Separators and other actions without an object name cannot be looked up in the table, so
        // they are left as they are.
        const QString name = action->objectName();
        // Submenus stay open to show what they hold.
        if (name.isEmpty() || action->menu())
            continue;
        if (!available.contains(name)) {
            // The names are kept as well as the actions being disabled, so the window can still
            // tell later which items it switched off here.
            unavailable_ << name;
            action->setEnabled(false);
        }
    }
    // "Stock view" opens a dialog this window does not offer yet.
    if (auto* menu = findChild<QMenu*>(QStringLiteral("Lagerbestandanschauen1")))
        menu->menuAction()->setEnabled(false);

    for (QToolButton* button : findChildren<QToolButton*>()) {
        const QString name = button->objectName();
        if (!name.startsWith(QLatin1String("SpeedButton")))
            continue;
        // The prefix "SpeedButton" is 11 characters long, so "SpeedButton38" gives 38. A rest that
        // is no number gives 0, which is not in the table, and the button is disabled.
        const int number = name.mid(11).toInt();
        if (std::find(std::begin(kAvailableButtons), std::end(kAvailableButtons), number) == std::end(kAvailableButtons))
            button->setEnabled(false);
    }
}

void MainWindow::ConnectMenuHandlers()
{
    // Connects an item by its object name and passes over a name that Item does not find. The
    // handlers hang on triggered, which setChecked does not emit, so they can set check marks
    // without calling themselves again.
    auto on = [this](const char* name, auto handler) {
        if (QAction* action = Item(QString::fromLatin1(name)))
            connect(action, &QAction::triggered, this, handler);
    };
    on("deutsch1", [this] { ChooseLanguage(1); });
    on("englisch1", [this] { ChooseLanguage(2); });
    on("Color1", [this] { ChooseReportColour(1); });
    on("schwarzwei1", [this] { ChooseReportColour(0); });
    // The last argument tells whether the input sketch is drawn again with the new colour. It is
    // false for the anchor colour, which is just stored.
    on("VorsatzschichtVS1", [this] { ChoosePenColour(&PenSettings::VsColour, true); });
    on("TragschichtTS1", [this] { ChoosePenColour(&PenSettings::TsColour, true); });
    on("AussparunginVS1", [this] { ChoosePenColour(&PenSettings::OpeningColourVs, true); });
    on("AussparungeninTS1", [this] { ChoosePenColour(&PenSettings::OpeningColourTs, true); });
    on("Anker1", [this] { ChoosePenColour(&PenSettings::AnchorColour, false); });
    on("alleMaesichtbar1", [this] { ToggleDimensionEdits(); });
    on("QuickInfo1", [this] { ToggleQuickInfo(); });
    on("Lagerbestand1", [this] { ToggleStockMode(); });
    // Units count from 1 and the table from 0. The lambda copies unit, because the loop variable
    // is gone by the time the item is chosen.
    for (int unit = 1; unit <= 6; ++unit)
        on(kUnitItems[unit - 1], [this, unit] { ChooseUnit(unit); });
    on("UnsereProdukte1", [this] { productWindow_->exec(); });
    on("Kontakt1", [this] { OpenMakerMail(this, resources_.Texts.Maker, document_->State().View.LanguageFlag); });
    on("Homepage1", [this] { OpenMakerPage(this, resources_.Texts.Maker, document_->State().View.LanguageFlag); });
    on("Information1", [this] { OpenDocument(kHelp); });
    on("KRT1", [this] { OpenDocument(kApprovalKrt); });
    on("BQWY1", [this] { OpenDocument(kApprovalBqWy); });
    on("KRT2", [this] { OpenDocument(kInstallationKrt); });
    on("BQWY2", [this] { OpenDocument(kInstallationBqWy); });
    on("HJAnker1", [this] { OpenDocument(kInstallationHj); });
    on("TELVOROErweiterungen1", [this] { OpenDocument(kCadAddOns); });
    on("Beenden1", [this] { close(); });

    // The check marks follow the state the window starts with.
    const DesignState& state = document_->State();
    // A stored value other than 1 marks the black-and-white item, so one of the two is marked
    // whatever the state holds.
    MarkChosen(this, {QStringLiteral("Color1"), QStringLiteral("schwarzwei1")},
               state.View.ReportColour == 1 ? QStringLiteral("Color1") : QStringLiteral("schwarzwei1"));
    // Unit 3, for example, takes entry 2, "m1". For a number outside 1 to 6 value() returns an
    // empty name instead of failing, and no item is marked.
    MarkChosen(this, UnitItemNames(), UnitItemNames().value(int(state.Input.LengthUnit) - 1));
    for (const char* name : {"alleMaesichtbar1", "QuickInfo1", "Lagerbestand1"}) {
        if (QAction* a = Item(QString::fromLatin1(name)))
            a->setCheckable(true);
    }
    Item(QStringLiteral("alleMaesichtbar1"))->setChecked(state.View.ShowDimensionEdits == 1);
    Item(QStringLiteral("QuickInfo1"))->setChecked(state.View.QuickInfoOn == 1);
    Item(QStringLiteral("Lagerbestand1"))->setChecked(state.View.StockMode == 1);
}

void MainWindow::ChooseLanguage(int language)
{
    // The flag is stored first because SetLanguage is not told the language. The sketch is cleared
    // and drawn again afterwards, so that it follows the new flag too.
    document_->ApplyView([language](DesignState& s) { s.View.LanguageFlag = language; });
    SetLanguage();
    ClearInputSketch();
    RedrawInputSketch();
}

void MainWindow::ChooseReportColour(int colour)
{
    // Qt flips a checkable action by itself when it is clicked. Choosing the item that is already
    // marked would thus remove its mark; MarkChosen puts it back.
    document_->ApplyView([colour](DesignState& s) { s.View.ReportColour = colour; });
    MarkChosen(this, {QStringLiteral("Color1"), QStringLiteral("schwarzwei1")},
               colour == 1 ? QStringLiteral("Color1") : QStringLiteral("schwarzwei1"));
}

// The pointer to member names the colour field to change, so one handler serves all five colour
// items. It is used twice: to read the present colour and to write the chosen one.
void MainWindow::ChoosePenColour(int PenSettings::* colour, bool redraw)
{
    const int current = document_->State().View.*colour;
    // The dialog opens on the present colour and returns an invalid QColor when it is cancelled.
    const QColor chosen = QColorDialog::getColor(ColourFromValue(current), this);
    if (!chosen.isValid())
        return;  // cancelled: the colour stays
    const int value = ColourValue(chosen);
    document_->ApplyView([colour, value](DesignState& s) { s.View.*colour = value; });
    if (!redraw)
        return;
    RefreshGeometryEdits();
    ClearInputSketch();
    RedrawInputSketch();
}

void MainWindow::ToggleDimensionEdits()
{
    // The old setting is read from the state and not from the action, whose mark Qt has already
    // flipped by the time the handler runs.
    const bool wasChecked = document_->State().View.ShowDimensionEdits == 1;
    ClearInputSketch();
    document_->ApplyView([wasChecked](DesignState& s) {
        s.View.ShowDimensionEdits = wasChecked ? 0 : 1;
        // The flag and the visibility of the single dimensions change in the same step, so no
        // redraw can see one without the other.
        SetAllDimensionVisibility(s.View, s.Input);
    });
    Item(QStringLiteral("alleMaesichtbar1"))->setChecked(!wasChecked);
    RedrawInputSketch();
}

void MainWindow::ToggleQuickInfo()
{
    // Anything but 1 counts as off, so the first toggle from such a value switches the option on
    // and stores a plain 1.
    const bool on = document_->State().View.QuickInfoOn != 1;
    document_->ApplyView([on](DesignState& s) { s.View.QuickInfoOn = on ? 1 : 0; });
    Item(QStringLiteral("QuickInfo1"))->setChecked(on);
}

void MainWindow::ToggleStockMode()
{
    const bool on = document_->State().View.StockMode != 1;
    document_->ApplyView([on](DesignState& s) {
        s.View.StockMode = on ? 1 : 0;
        // The stock rows are updated just on switching on. Switching off changes the mode flag and
        // leaves the rows as they stand.
        if (on)
            UpdateSandwichAnchorStockRows(s.View);
    });
    Item(QStringLiteral("Lagerbestand1"))->setChecked(on);
}

void MainWindow::ChooseUnit(int unit)
{
    // The whole group is marked anew, since a click alone would leave the former unit's check mark
    // standing beside the new one.
    MarkChosen(this, UnitItemNames(), UnitItemNames().value(unit - 1));
    ClearInputSketch();
    // Lengths are held in cm: only the display changes.
    document_->ApplyView([unit](DesignState& s) { ChangeLengthUnit(s.Input, unit); });
    RefreshGeometryEdits();
    RedrawInputSketch();
}

void MainWindow::ChooseAnchorSystem(int button)
{
    AnchorSystemChoice choice;
    // The result comes back through the captured reference, so the code below relies on ApplyInput
    // having run the function before it returns.
    document_->ApplyInput([button, &choice](DesignState& s) {
        // Button 5 chooses BQ/WY and 6 chooses KRT; every other number, such as 38, falls through
        // to DLX.
        choice = button == 5 ? ChooseBqWySystem(s.Input) : button == 6 ? ChooseKrtSystem(s.Input) : ChooseDlxSystem(s.Input);
    });
    // The choice of a system can take away the added anchor. Its image and the pressed state of
    // button 19 must then go too, or the window would show an anchor the input no longer has.
    if (choice.AddedAnchorRemoved) {
        images_[5]->hide();
        Button(19)->setChecked(false);
    }
    ShowAnchorSystemButtons();
}

void MainWindow::ShowAnchorSystemButtons()
{
    // The buttons are set from the stored system and not from the click. As the state holds one
    // system, at most one button is down, and none if it is a different one.
    const AnchorSystemCode system = document_->State().Input.AnchorSystem;
    Button(5)->setChecked(system == AnchorSystemCode::BqWy);
    Button(6)->setChecked(system == AnchorSystemCode::Krt);
    Button(38)->setChecked(system == AnchorSystemCode::Dlx);
}

void MainWindow::OpenDocument(int document)
{
    // One entry for each value of the Document enum, in the same order. The index is not checked,
    // so callers must pass one of those values.
    static const HelpDocument kinds[] = {
        HelpDocument::ProgramHelp,      HelpDocument::ApprovalKrt,    HelpDocument::ApprovalBqWy,
        HelpDocument::InstallationKrt, HelpDocument::InstallationBqWy, HelpDocument::InstallationHj,
        HelpDocument::CadAddOns,
    };
    const MakerContact& maker = resources_.Texts.Maker;
    // The approval numbers come from the maker's texts and are handed to the path lookup together
    // with the language and the folder.
    const ApprovalNumbers approvals{maker.Value(QStringLiteral("ApprovalNumberKrt")),
                                    maker.Value(QStringLiteral("ApprovalNumberBqWy"))};
    const int language = document_->State().View.LanguageFlag;
    const QString path =
        HelpDocumentPath(kinds[document], language, QDir(ResourceFolder()).filePath(QStringLiteral("PDF-Files")), approvals);
    // fromLocalFile builds a proper file URL from the path, including drive letters and blanks,
    // which a plain QUrl(path) would not do reliably.
    OpenWithDesktop(this, QUrl::fromLocalFile(path), language);
}
