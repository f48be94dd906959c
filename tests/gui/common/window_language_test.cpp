#include "gui/common/window_language.h"
#include "gui/common/window_text_applier.h"
#include "gui/main_window/main_window.h"
#include "support/shipped_resources.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QString MenuTitle(QWidget* window, const char* name)
{
    // A missing menu gives a visible marker, so the comparison fails with a readable text instead
    // of crashing on a null pointer.
    auto* menu = window->findChild<QMenu*>(QString::fromLatin1(name));
    return menu ? menu->title() : QStringLiteral("<missing>");
}

QString ActionText(QWidget* window, const char* name)
{
    auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
    return action ? action->text() : QStringLiteral("<missing>");
}

// The flag must be in the view state before SetLanguage() is called. In these tests 1 is German
// and 2 is English, while 0 leaves the texts as they are.
void Switch(MainWindow& window, int language)
{
    window.Document().ApplyView([language](ViewState& view) { view.LanguageFlag = language; });
    window.SetLanguage();
}

// The parent owns the new widget, so tests never delete it. The object name is what ties it to its
// entry in the text table; a misspelt name would simply get no text.
template <typename T>
T* Child(QWidget* parent, const char* name)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

TEST(WindowLanguage, MainMenusChangeCaptionOnASwitch)
{
    MainWindow window(ShippedResources());
    window.show();
    Switch(window, 1);
    EXPECT_EQ(MenuTitle(&window, "Datei1"), QStringLiteral("Datei"));
    EXPECT_EQ(MenuTitle(&window, "Einstellungen1"), QStringLiteral("Einstellungen"));
    EXPECT_EQ(ActionText(&window, "Beenden1"), QStringLiteral("Beenden"));
    EXPECT_EQ(ActionText(&window, "KurzformF21"), QStringLiteral("Kurzform     F2"));
    EXPECT_EQ(window.menuBar()->actions().first()->text(), QStringLiteral("Datei"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("NORVICK VRK-System: Bauvorhaben - ,  aktive Position - W1"));
    auto* german = window.findChild<QAction*>(QStringLiteral("deutsch1"));
    auto* english = window.findChild<QAction*>(QStringLiteral("englisch1"));
    ASSERT_TRUE(german && english);
    EXPECT_TRUE(german->isChecked());
    EXPECT_FALSE(english->isChecked());
    auto* languageMenu = window.findChild<QMenu*>(QStringLiteral("Sprache1"));
    ASSERT_TRUE(languageMenu);
    // The menu's default action has to move along with the check mark, so both are checked after
    // each switch.
    EXPECT_EQ(languageMenu->defaultAction(), german);

    Switch(window, 2);
    EXPECT_EQ(MenuTitle(&window, "Datei1"), QStringLiteral("File"));
    EXPECT_EQ(window.menuBar()->actions().first()->text(), QStringLiteral("File"));
    EXPECT_EQ(ActionText(&window, "Beenden1"), QStringLiteral("Exit"));
    EXPECT_EQ(ActionText(&window, "Aussparungverschieben1"), QStringLiteral("Move opening"));
    EXPECT_EQ(ActionText(&window, "DreiDEinstellungenladen1"), QStringLiteral("Load 3D settings"));
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(german->isChecked());
    EXPECT_EQ(languageMenu->defaultAction(), english);
    // The message texts kept in the context change as well, not only the widgets.
    EXPECT_EQ(window.Context().Messages.ErrorCaption, QStringLiteral("Error"));
    // Left alone by both writers.
    EXPECT_EQ(ActionText(&window, "Transportankerdefineiren1"), QStringLiteral("Transportanker defineiren"));
    EXPECT_TRUE(ActionText(&window, "NumerAussparung").isEmpty());
    // The transport-anchor popup shows its German items in English too.
    EXPECT_EQ(ActionText(&window, "Einstellungen2"), QStringLiteral("Transportanker-Einstellungen"));

    // Returning to German must overwrite the English captions, which a writer that only filled in
    // English texts would not do.
    Switch(window, 1);
    EXPECT_EQ(MenuTitle(&window, "Datei1"), QStringLiteral("Datei"));
    EXPECT_EQ(ActionText(&window, "Aussparungverschieben1"), QString::fromUtf8("Öffnung verschieben"));

    // Any other flag changes nothing.
    Switch(window, 0);
    EXPECT_EQ(MenuTitle(&window, "Datei1"), QStringLiteral("Datei"));
    EXPECT_TRUE(german->isChecked());
}

// Every text and tooltip of the main window's menus and their items.
QStringList MenuTexts(MainWindow& window)
{
    // Each entry begins with the object name, so a failed comparison shows which item differs. Two
    // windows can be compared as lists because both are built the same way and so give their
    // children in the same order.
    QStringList out;
    for (QAction* a : window.findChildren<QAction*>())
        out << a->objectName() + QLatin1Char('=') + a->text() + QLatin1Char('|') + a->toolTip();
    for (QMenu* m : window.findChildren<QMenu*>())
        out << m->objectName() + QLatin1Char('=') + m->title();
    out << window.windowTitle();
    return out;
}

TEST(WindowLanguage, GermanEnglishGermanGivesTheTextsOfOneGermanRun)
{
    MainWindow once(ShippedResources());
    Switch(once, 1);
    MainWindow twice(ShippedResources());
    Switch(twice, 1);
    Switch(twice, 2);
    // Guards the last check: had the switch to English changed nothing, equal texts at the end
    // would prove nothing about switching back.
    EXPECT_NE(MenuTexts(twice), MenuTexts(once));
    Switch(twice, 1);
    EXPECT_EQ(MenuTexts(twice), MenuTexts(once));
}

TEST(WindowLanguage, LockHintsAfterASwitchWhileViewingOnly)
{
    MainWindow window(ShippedResources());
    auto* lock1 = Child<QToolButton>(&window, "SpeedButton25");
    auto* lock2 = Child<QToolButton>(&window, "SpeedButton26");
    auto* undo = Child<QToolButton>(&window, "SpeedButton21");
    // The main window's texts must leave this tooltip alone; it is still the same after all three
    // switches below.
    undo->setToolTip(QString::fromUtf8("Rückwärts"));
    window.Document().ApplyView([](ViewState& view) { view.InputLocked = 1; });
    Switch(window, 1);
    EXPECT_EQ(lock1->toolTip(), QStringLiteral("Zur Bearbeitung freigeben"));
    EXPECT_EQ(lock2->toolTip(), QStringLiteral("Zur Bearbeitung freigeben"));
    Switch(window, 2);
    EXPECT_EQ(lock1->toolTip(), QStringLiteral("Unlock"));
    EXPECT_EQ(lock2->toolTip(), QStringLiteral("Unlock"));
    // Unlocking changes which hint is right, from "Unlock" to "Lock". The language is applied
    // again, although it is already English, so that the hints are written anew.
    window.Document().ApplyView([](ViewState& view) { view.InputLocked = 0; });
    Switch(window, 2);
    EXPECT_EQ(lock1->toolTip(), QStringLiteral("Lock"));
    EXPECT_EQ(undo->toolTip(), QString::fromUtf8("Rückwärts"));
}

TEST(WindowLanguage, CornerBoxWidensToTheLeftInEnglish)
{
    MainWindow window(ShippedResources());
    auto* left = Child<QCheckBox>(&window, "CheckBox3");
    auto* right = Child<QCheckBox>(&window, "CheckBox4");
    // Both boxes start 65 wide, the left one at x 10 and the right one at x 300.
    left->setGeometry(10, 50, 65, 17);
    right->setGeometry(300, 50, 65, 17);
    Switch(window, 2);
    EXPECT_EQ(right->text(), QStringLiteral("Corner reinforcement"));
    // The right box keeps its right edge: 300 + 65 = 365, and 365 - 140 = 225. The left box grows
    // the other way and stays at x 10.
    EXPECT_EQ(right->geometry(), QRect(225, 50, 140, 17));
    EXPECT_EQ(left->geometry(), QRect(10, 50, 140, 17));
    Switch(window, 1);
    EXPECT_EQ(right->text(), QStringLiteral("Umecke"));
    // Going back to German must undo the widening too, or the box would stay at 140.
    EXPECT_EQ(right->width(), 65);
}

TEST(WindowLanguage, DialogsTakeTheirOwnTextsOnly)
{
    MainWindow window(ShippedResources());
    auto* mainLabel = Child<QLabel>(&window, "Label9");
    auto* dialog = new QDialog(&window);
    dialog->setObjectName(QStringLiteral("Form2"));
    // Bears the same name as the label in the main window. Since the dialog is a child of that
    // window, a search by name that went down into dialogs would give this label the main window's
    // text; it must keep "design".
    auto* dialogLabel = Child<QLabel>(dialog, "Label9");
    dialogLabel->setText(QStringLiteral("design"));
    auto* stepLabel = Child<QLabel>(dialog, "Label1");

    auto* settings = new QDialog(&window);
    settings->setObjectName(QStringLiteral("Form5"));
    auto* tabs = Child<QTabWidget>(settings, "PageControl1");
    // The caption of a tab belongs to the tab widget, not to the page, so the text for TabSheet6
    // has to be put on the tab that holds this page.
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("TabSheet6"));
    tabs->addTab(sheet, QStringLiteral("design"));

    auto* welcome = new QDialog(&window);
    welcome->setObjectName(QStringLiteral("Form12"));
    auto* terms = Child<QListWidget>(welcome, "ListBox1");
    // An old line that must be gone after the switch: the list is to hold exactly the 15 lines
    // from the table, not 16.
    terms->addItem(QStringLiteral("old line"));

    Switch(window, 1);
    EXPECT_EQ(mainLabel->text(), QStringLiteral("Innenansicht"));
    EXPECT_EQ(dialogLabel->text(), QStringLiteral("design"));
    EXPECT_EQ(stepLabel->text(), QStringLiteral("Schrittweite:"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Schrittweite Verschiebung"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("  BQ; WY -"));
    ASSERT_EQ(terms->count(), 15);
    EXPECT_EQ(terms->item(0)->text(), QStringLiteral(" Haftungsausschluss"));

    Switch(window, 2);
    EXPECT_EQ(mainLabel->text(), QStringLiteral("Front view"));
    EXPECT_EQ(stepLabel->text(), QStringLiteral("Step size:"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral(" BQ; WY- "));
    ASSERT_EQ(terms->count(), 15);
    EXPECT_EQ(terms->item(0)->text(), QStringLiteral(" Disclaimer"));
    // The last line is a single blank and still counts as a line, so the list must not be trimmed.
    EXPECT_EQ(terms->item(14)->text(), QStringLiteral(" "));
}

TEST(WindowLanguage, RunStartedInEnglishFillsTheTransportAnchorLists)
{
    MainWindow window(ShippedResources());
    auto* dialog = new QDialog(&window);
    dialog->setObjectName(QStringLiteral("Form24"));
    auto* weight = Child<QLabel>(dialog, "Label10");
    auto* picker = new QDialog(&window);
    picker->setObjectName(QStringLiteral("Form14"));

    // English is the first language applied here, with no German run before it. The label must
    // still get its German text, so it cannot depend on an earlier switch.
    Switch(window, 2);
    EXPECT_EQ(weight->text(), QStringLiteral("Gewichtskraft"));
    // The lists are handed to the dialogs as dynamic properties, which is why plain QDialogs with
    // the right names are enough here.
    const QStringList types = dialog->property("TransportAnchorTypeNames").toStringList();
    // Nine entries are eight types at indexes 1 to 8 plus an unused entry 0.
    ASSERT_EQ(types.size(), 9);  // 1-based
    EXPECT_EQ(types[1], QString::fromUtf8("Kugelkopfanker gekröpft"));
    EXPECT_TRUE(types[8].startsWith(QStringLiteral("Sandwichelementanker ")));
    EXPECT_EQ(dialog->property("MaterialItems").toStringList().size(), 5);
    // In an English run this text is expected in German while the one below is in English; the mix
    // is intended.
    EXPECT_EQ(picker->property("SelectPositionsText").toString(), QString::fromUtf8("Positionen auswählen"));
    EXPECT_EQ(picker->property("OpenPositionText").toString(), QStringLiteral("Open existing position"));
}

TEST(WindowLanguage, FormBuiltAfterTheSwitchTakesTheLastLanguage)
{
    MainWindow window(ShippedResources());
    Switch(window, 2);
    // Has no parent and is made after the switch, so SetLanguage() never reached it.
    // ApplyWindowTexts must take the language from the window's state.
    QDialog later;
    later.setObjectName(QStringLiteral("Form22"));
    auto* close = Child<QToolButton>(&later, "BitBtn1");
    ApplyWindowTexts(&later, window.State(), window.Context(), window.Texts());
    EXPECT_EQ(later.windowTitle(), QStringLiteral("KRT selection"));
    EXPECT_EQ(close->text(), QStringLiteral("Close"));
    // The table's form name is the object name with a T in front, Form22 becoming TForm22; the
    // main window is found as TForm1.
    EXPECT_EQ(TextFormName(&later, window.Texts().WindowTexts), QStringLiteral("TForm22"));
    EXPECT_EQ(TextFormName(&window, window.Texts().WindowTexts), QStringLiteral("TForm1"));
}

TEST(WindowLanguage, QtsOwnDialogsAndButtonsFollowTheLanguage)
{
    MainWindow window(ShippedResources());
    // Builds a new box on each call, because a button takes its text when it is created. The box
    // is never shown, so nothing blocks.
    const auto closingQuestion = [] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("NORVICK"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return QStringList{box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                           box.button(QMessageBox::Cancel)->text()};
    };
    const auto fileDialogCancel = [] {
        QFileDialog dialog;
        // A native dialog would have no Qt button box to look into, so Qt's own widgets are asked
        // for.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        return buttons ? buttons->button(QDialogButtonBox::Cancel)->text() : QStringLiteral("<missing>");
    };

    Switch(window, 1);
    // The ampersand marks the shortcut letter and is part of the text, so it is compared too.
    EXPECT_EQ(closingQuestion(), (QStringList{"&Ja", "&Nein", "Abbrechen"}));
    EXPECT_EQ(fileDialogCancel(), QStringLiteral("Abbrechen"));

    Switch(window, 2);
    EXPECT_EQ(closingQuestion(), (QStringList{"&Yes", "&No", "Cancel"}));
    EXPECT_EQ(fileDialogCancel(), QStringLiteral("Cancel"));
}

// An index is taken only from "Name[digits]" at the end of the property or
// field; anything else is a plain name.
TEST(WindowTextApplier, IndexedPropertiesAndFields)
{
    // A bare widget with only one child, so texts for names it does not know end up as dynamic
    // properties on the form itself.
    QWidget form;
    auto* list = Child<QListWidget>(&form, "ListBox1");
    list->addItem(QStringLiteral("old"));
    // Line[2] comes before Line[1] on purpose: the index decides the row, not the order of the
    // entries. The three malformed line entries must add no row.
    ApplyResolvedTexts(&form, {
                                  {QStringLiteral("ListBox1"), QStringLiteral("Line[2]"), QStringLiteral("b")},
                                  {QStringLiteral("ListBox1"), QStringLiteral("Line[1]"), QStringLiteral("a")},
                                  {QStringLiteral("ListBox1"), QStringLiteral("Line[x]"), QStringLiteral("no")},
                                  {QStringLiteral("ListBox1"), QStringLiteral("Line[]"), QStringLiteral("no")},
                                  {QStringLiteral("ListBox1"), QStringLiteral("Line[3]x"), QStringLiteral("no")},
                                  {QStringLiteral("Names[2]"), QStringLiteral("Field"), QStringLiteral("zwei")},
                                  {QStringLiteral("Names[1]\n"), QStringLiteral("Field"), QStringLiteral("eins")},
                                  {QStringLiteral("Odd name[1]"), QStringLiteral("Field"), QStringLiteral("whole")},
                                  {QStringLiteral("[4]"), QStringLiteral("Field"), QStringLiteral("bare")},
                              });
    // Indexes count from 1, so Line[1] is row 0, and the old line is gone.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("a"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("b"));
    // Here the index is the place in the list itself, leaving entry 0 empty. The line break after
    // Names[1] does not keep it from being read as index 1.
    EXPECT_EQ(form.property("Names").toStringList(), (QStringList{{}, QStringLiteral("eins"), QStringLiteral("zwei")}));
    // A name with a space in it is not taken apart, so the brackets stay in the property's name,
    // as they do when no name stands before them.
    EXPECT_EQ(form.property("Odd name[1]").toString(), QStringLiteral("whole"));
    EXPECT_EQ(form.property("[4]").toString(), QStringLiteral("bare"));
}
