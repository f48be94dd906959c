#include "gui/main_window/main_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

struct MenuEntry {
    int depth;  // 0 = top level of the menu
    const char* name;
};

// The main menu in tree order; an entry followed by a deeper one is a submenu.
const std::vector<MenuEntry> kMainMenu = {
    {0, "Datei1"},
    {1, "NeuesProjekt1"},
    {1, "Projektffnen1"},
    {1, "Projektbezeichnung1"},
    {1, "Zeichnungneu1"},
    {1, "ZeichnungOffnen1"},
    {1, "allePositionendrucken1"},
    {2, "inKurzform1"},
    {3, "drucken1"},
    {3, "alsJPEGspeichern1"},
    {3, "alsPDFspeichern1"},
    {2, "inLangform1"},
    {3, "drucken2"},
    {3, "alsJPEGspeichern2"},
    {3, "alsPDFspeichern2"},
    {1, "Export1"},
    {2, "BRELTSysteme1"},
    {2, "DXFFormat2"},
    {2, "JPEGFormat1"},
    {2, "PDFFormat1"},
    {2, "HTMLFormat1"},
    {2, "RTFFormat1"},
    {2, "ExelFormat1"},
    {2, "TELVORO3D_EBT1"},
    {1, "Beenden1"},
    {0, "Bearbeiten1"},
    {1, "alleMaesichtbar1"},
    {1, "Einbauteilliste1"},
    {0, "Einstellungen1"},
    {1, "Sprache1"},
    {2, "deutsch1"},
    {2, "englisch1"},
    {1, "letzterSitzungladen1"},
    {1, "Seitenansicht1"},
    {2, "LangformF31"},
    {2, "KurzformF21"},
    {2, "Color1"},
    {2, "schwarzwei1"},
    {1, "Masseinheit1"},
    {2, "mm1"},
    {2, "cm1"},
    {2, "m1"},
    {2, "inch1"},
    {2, "foot1"},
    {2, "yd1"},
    {1, "QuickInfo1"},
    {1, "Stiftfarben1"},
    {2, "VorsatzschichtVS1"},
    {2, "TragschichtTS1"},
    {2, "AussparunginVS1"},
    {2, "AussparungeninTS1"},
    {2, "Anker1"},
    {1, "Lagerbestand1"},
    {1, "Lagerbestandanschauen1"},
    {2, "KRT3"},
    {2, "BQ1"},
    {2, "WY1"},
    {1, "Transportankerdefineiren1"},
    {1, "SuchenachSoftwareUpdate1"},
    {1, "LadenStandartEinstellungen1"},
    {1, "TELVOROMORLANE1"},
    {2, "aktivePfadeSuchen1"},
    {2, "VRKzusinstallieren1"},
    {2, "ExportnachTELVORO1"},
    {3, "direkt1"},
    {3, "berSpeichernunter1"},
    {2, "DatenfrTELVOROspeichern1"},
    {1, "AutomdxfDateierzeugen1"},
    {0, "Funktionen1"},
    {1, "VorsatzschichtTasteV1"},
    {1, "TragschichtTasteT1"},
    {1, "SchnittpolygonTasteS1"},
    {1, "BildsubernTasteC1"},
    {1, "HilfslinienTasteH1"},
    {1, "NormalkrfteTasteN1"},
    {0, "NORVICK1"},
    {1, "UnsereProdukte1"},
    {1, "Kontakt1"},
    {1, "Homepage1"},
    {0, "Info1"},
    {1, "Information1"},
    {1, "Bemessungsgrundlage1"},
    {1, "Zulassung1"},
    {2, "BQWY1"},
    {2, "KRT1"},
    {1, "Einbauanleitung1"},
    {2, "BQWY2"},
    {2, "KRT2"},
    {2, "HJAnker1"},
    {1, "TELVOROErweiterungen1"},
    {1, "Programmbeschreibung1"},
};

struct PopupMenu {
    const char* name;
    std::vector<MenuEntry> items;
};

const std::vector<PopupMenu> kPopupMenus = {
    {"PopupMenu1",
     {{0, "Verschiebenerlauben1"},
      {0, "Verschiebenabschlieen1"},
      {0, "SchrittderVerschiebung1"},
      {0, "LagederAnker1"},
      {0, "Ankerverknpfung1"},
      {0, "Ankerum90drehen1"},
      {0, "Randabstandkontrolle1"},
      {0, "alleAnkergleichgross1"}}},
    {"PopupMenu2",
     {{0, "einzelneNadelnlschen1"},
      {0, "ein1"},
      {0, "Funktionendeaktivieren1"},
      {0, "alleNadelnlschen1"},
      {0, "alleNadelnzeichnen1"}}},
    {"PopupMenu3",
     {{0, "NumerAussparung"},
      {0, "Aussparungverschieben1"},
      {0, "Aussparungkorrigieren1"},
      {0, "Aussparungsgrendern1"},
      {1, "linkeundobereSeite1"},
      {1, "rechteunduntereSeite1"},
      {0, "Aussparunglschen1"},
      {0, "Funktionendeaktivieren2"},
      {0, "HJAnker4"},
      {0, "Masseeinblenden1"},
      {0, "SchrittderVerschiebung2"}}},
    {"PopupMenu4",
     {{0, "NumerAussparung1"},
      {0, "Aussparungverschieben2"},
      {0, "Aussparungkorrigieren2"},
      {0, "Aussparunglschen2"},
      {0, "Funktionendeaktivieren3"},
      {0, "HJAnker2"},
      {0, "Maeeinblenden1"},
      {0, "SchrittderVerschiebung3"}}},
    {"PopupMenu5",
     {{0, "NumerAussparung2"},
      {0, "Aussparungverschieben3"},
      {0, "Aussparungkorrigieren3"},
      {0, "Aussparunglschen3"},
      {0, "Funktionendeaktivieren4"},
      {0, "HJAnker3"},
      {0, "Maeeinblenden2"},
      {0, "SchrittderVerschiebung4"}}},
    {"PopupMenu_Print", {{0, "Action_Kurzform"}, {0, "Action_Langform"}}},
    {"PopupMenu6",
     {{0, "Einstellungen2"},
      {0, "Zulagebewehrungdarstellen1"},
      {0, "Vermassung1"},
      {0, "SchrittderVerschiebung5"},
      {0, "LagederTransportanker1"},
      {0, "Ankerverknpfung2"},
      {0, "Randkontrolle1"}}},
    {"PopupMenu7", {{0, "DreiDEinstellungenladen1"}}},
};

// Adds the entries to `top` (a menu bar or a menu); a stack of open menus
// follows the depths.
template <typename Top>
void AddEntries(Top* top, QWidget* owner, const std::vector<MenuEntry>& entries)
{
    std::vector<QMenu*> open;  // open[d] holds the items of depth d + 1
    for (size_t i = 0; i < entries.size(); ++i) {
        const MenuEntry& e = entries[i];
        open.resize(e.depth);
        const bool hasChildren = i + 1 < entries.size() && entries[i + 1].depth > e.depth;
        const QString name = QString::fromLatin1(e.name);
        if (hasChildren) {
            QMenu* menu = e.depth == 0 ? top->addMenu(QString()) : open.back()->addMenu(QString());
            menu->setObjectName(name);
            open.push_back(menu);
        } else {
            auto* action = new QAction(owner);
            action->setObjectName(name);
            if (e.depth == 0)
                top->addAction(action);
            else
                open.back()->addAction(action);
        }
    }
}

}  // namespace

void BuildMainMenus(QMainWindow* window)
{
    AddEntries(window->menuBar(), window, kMainMenu);
    // Shown or hidden by other operations; the language switch leaves it.
    if (auto* item = window->findChild<QAction*>(QStringLiteral("Transportankerdefineiren1")))
        item->setText(QStringLiteral("Transportanker defineiren"));

    for (const PopupMenu& popup : kPopupMenus) {
        auto* menu = new QMenu(window);
        menu->setObjectName(QString::fromLatin1(popup.name));
        AddEntries(menu, window, popup.items);
    }
}
