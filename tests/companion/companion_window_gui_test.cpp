/*
 * Drives a real CompanionWindow through its menu actions and buttons, then compares captions, row
 * visibility and the files it writes with expected values. The tests put any settings files into
 * temporary folders before the window is constructed, and hand it a ScriptedEnvironment that
 * answers its questions and records what it shows. Controls are found by object name, so a renamed
 * control fails at run time, not at compile time. The environment is declared before the window
 * and so outlives it. Closing the window is what produces the hand-over files the later checks
 * read.
 */
#include "companion/gui/about_box.h"
#include "companion/gui/companion_environment.h"
#include "companion/gui/companion_window.h"
#include "companion/gui/labelled_edit.h"
#include "fixture.h"
#include "support/shown_numbers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <gtest/gtest.h>

#include <deque>

namespace brelt {
namespace {

// Answers the window's questions from a script and records what it shows.
class ScriptedEnvironment final : public CompanionEnvironment {
public:
    // Used up front to back, one entry per question; a test queues its answers before it triggers
    // the import.
    std::deque<QString> drawingAnswers;
    QStringList drawingFolders;
    QStringList messages;
    QStringList aboutCaptions;

    QString ChooseDrawingFile(QWidget*, const QString& folder) override
    {
        drawingFolders << folder;
        // An exhausted script answers like a cancelled dialog, with a null string, so a test may
        // trigger an import just to see which folder is offered.
        if (drawingAnswers.empty())
            return QString();
        QString answer = drawingAnswers.front();
        drawingAnswers.pop_front();
        return answer;
    }
    QString ChooseCadProgram(QWidget*, const QString&) override { return QString(); }
    void ShowMessage(QWidget*, Icon, const QString&, const QString& text) override { messages << text; }
    // Returns at once instead of running the dialog, so no test blocks. The title is read at the
    // moment of the call and therefore keeps the language then in force.
    void RunModal(QDialog& dialog) override { aboutCaptions << dialog.windowTitle(); }
};

// Returns void because ASSERT_TRUE needs that. A failed open ends this helper alone; the calling
// test goes on with the failure recorded.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that was not written apart from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The text a control shows, whatever kind of control it is.
QString Shown(const QWidget& window, const char* name)
{
    const QString n = QString::fromLatin1(name);
    // findChild searches descendants and never the window itself, so the title needs its own case.
    if (n == u"Main_F")
        return window.windowTitle();
    if (const auto* edit = window.findChild<LabelledEdit*>(n))
        return edit->Caption();
    if (const auto* label = window.findChild<QLabel*>(n))
        return label->text();
    if (const auto* menu = window.findChild<QMenu*>(n))
        return menu->title();
    if (const auto* action = window.findChild<QAction*>(n))
        return action->text();
    if (const auto* button = window.findChild<QAbstractButton*>(n))
        return button->text();
    // This text equals no expected caption, so the failed comparison names the control that was
    // not found.
    return QStringLiteral("<no control %1>").arg(n);
}

QAction* Menu(const QWidget& window, const char* name)
{
    // Looked up by object name, not by caption, so the same call works in both languages.
    auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

bool RowShown(const QWidget& window, const char* edit)
{
    // isVisibleTo asks whether the edit would show if the window did, so the result depends on the
    // row's own state and not on the window being on screen.
    return window.findChild<QLineEdit*>(QString::fromLatin1(edit))->isVisibleTo(&window);
}

// One window goes through all the steps, so the order matters: later blocks start from the
// language and rows the earlier ones left.
TEST(CompanionWindow, LanguageSwitchSetsTheTextsOfWindowMenusAndRows)
{
    QTemporaryDir start;
    ScriptedEnvironment env;
    CompanionWindow window(env, start.path());
    window.show();

    struct Case {
        const char* control;
        const char* german;
        const char* english;
    };
    // Both columns are UTF-8, hence fromUtf8 in the comparison. "Ø" is the same in both languages,
    // and "Länge:" loses its colon in English.
    const Case cases[] = {
        {"Main_F", "NORVICK VRK-System", "NORVICK Sandwich Panel Anchor System"},
        {"Datei1", "Datei", "File"},
        {"Beenden1", "Beenden", "Exit"},
        {"nichtndern1", "nicht ändern", "no change"},
        {"EBTNamenlnge1", "EBT-Namenlänge", "Length of mounting part name"},
        {"Info1", "Hilfe", "Help"},
        {"Label1", "Willkommen beim NORVICK VRK-System.", "Welcome to the NORVICK VRK System."},
        {"Label5", "Aktiver TELVORO-Pfad:", "Active TELVORO path:"},
        {"Label6", "Artikelnummer", "Article no."},
        {"BitBtn1", "Weiter", "Continue"},
        {"CheckBox1", "Zulagebewehrung in Öffnungsecken", "Add reinforcement in opening corners"},
        {"ProLabelEdit1", "Ø", "Ø"},
        {"ProLabelEdit3", "Länge:", "Length"},
        {"Label20", "Betonüberdeckung:", "Concrete cover:"},
    };
    // German at start, English after the menu, German again after it.
    for (const char* menu : {"", "englisch1", "deutsch1"}) {
        // The empty name of the first round triggers nothing, so that round checks the state at
        // start.
        if (*menu)
            Menu(window, menu)->trigger();
        const bool english = QByteArray(menu) == "englisch1";
        for (const Case& c : cases)
            EXPECT_EQ(Shown(window, c.control), QString::fromUtf8(english ? c.english : c.german))
                << c.control << " after '" << menu << "'";
        EXPECT_EQ(Menu(window, "englisch1")->isChecked(), english);
        EXPECT_EQ(Menu(window, "deutsch1")->isChecked(), !english);
        // Qt's own texts of the file dialogs follow the language too.
        if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"))) {
            // Checked only where Qt's German catalogue is installed. For English the source text
            // itself is expected, which translate() returns when no translator supplies another.
            EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
                      english ? QStringLiteral("Look in:") : QStringLiteral("Suchen in:"))
                << "after '" << menu << "'";
        }
    }
    EXPECT_EQ(window.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->toolTip(), u"Zeichnung importieren");

    // A BQ-WY drawing: rows relabelled by the kind of their article, the
    // pin row by the pin's.
    env.drawingAnswers.push_back(CompanionFixture("bqwy_7.tlv"));
    Menu(window, "Import1")->trigger();
    Menu(window, "englisch1")->trigger();
    // These are the texts of a language switch. They differ from those of an import made in
    // English, where ImportDrawingRows gives "Sleeve Anchors:" and "Connector Pins:".
    EXPECT_EQ(Shown(window, "Label8"), u"Sleeve anchors:");
    EXPECT_EQ(Shown(window, "Label9"), u"Flat Anchors:");
    EXPECT_EQ(Shown(window, "Label12"), u"Flat Anchors:");
    EXPECT_EQ(Shown(window, "Label18"), u"Connector Pin:");
    Menu(window, "deutsch1")->trigger();
    EXPECT_EQ(Shown(window, "Label8"), u"Manschettenanker:");
    EXPECT_EQ(Shown(window, "Label18"), u"Verbundnadeln:");

    // KRT rows keep their designations across a switch.
    env.drawingAnswers.push_back(CompanionFixture("krt_a_a_b_c.tlv"));
    Menu(window, "Import1")->trigger();
    Menu(window, "englisch1")->trigger();
    // Label8 holds a designation taken from the drawing, so it is not translated, while the row of
    // Label10 is named by its article's kind and is.
    EXPECT_EQ(Shown(window, "Label8"), u"SPA-1 Wand");
    EXPECT_EQ(Shown(window, "Label10"), u"DLX: 2x Connector Pins:");
    EXPECT_TRUE(RowShown(window, "Edit3"));
    // The articles A, A, B, C form three groups, so the fourth row, shown for the BQ-WY drawing
    // before, must be hidden again.
    EXPECT_FALSE(RowShown(window, "Edit4"));

    // The about box in both modes, in the language of the moment.
    Menu(window, "Information1")->trigger();
    Menu(window, "deutsch1")->trigger();
    Menu(window, "Bemessungsgrundlage1")->trigger();
    // The first box was opened in English and the second after the switch to German, so the two
    // captions prove both the mode and the language.
    EXPECT_EQ(env.aboutCaptions, (QStringList{u"Program information"_qs, u"Bemessungsgrundlagen"_qs}));
    const auto* about = window.findChild<AboutBox*>();
    EXPECT_FALSE(about->findChild<QLabel*>(QStringLiteral("Label6"))->isVisibleTo(about));
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("Label4"))->text(),
              u"Bemessungsprogramm für das NORVICK - Sandwichankersystem");
    window.close();
}

// Follows the chain from the system file in the start folder to the exchange folder it names,
// whose settings and import mode must then show in the window.
TEST(CompanionWindow, ActivationReadsSystemFileSettingsAndImportModeOfTheExchangeFolder)
{
    QTemporaryDir start;
    QTemporaryDir exchange;
    // The system file names the exchange folder as the active data path.
    WriteFile(start.filePath(QStringLiteral("telsys.ini")),
              "[aktive_pfade]\r\nprodat.000 work\r\n[prodat.000]\r\nwork " + exchange.path().toUtf8() + "\r\n");
    // Sprache=2 selects English, EBTLang=256 sets the length limit of the edits, and the bar
    // length and cover return below, scaled, in ImpDatei2.vor.
    WriteFile(exchange.filePath(QStringLiteral("DefaultTlv.ini")),
              "[Einstellungen]\r\nProjektPfad=/projekte\r\nSprache=2\r\nEBTLang=256\r\nEckEisenJ=1\r\n"
              "EckEisenL=65.5\r\nBede=4.5\r\n");
    WriteFile(exchange.filePath(QStringLiteral("vrkimp.vor")), "0 1\r\n");

    ScriptedEnvironment env;
    CompanionWindow window(env, start.path());
    window.show();
    EXPECT_EQ(window.windowTitle(), u"NORVICK Sandwich Panel Anchor System");
    EXPECT_EQ(Shown(window, "Label22"), exchange.path());
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("Edit1"))->maxLength(), 256);
    EXPECT_TRUE(Menu(window, "mehrals8Zeichen1")->isChecked());
    EXPECT_TRUE(window.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked());
    EXPECT_EQ(window.findChild<LabelledEdit*>(QStringLiteral("ProLabelEdit3"))->Edit()->text(), AsShown("65.5"));
    // The cover is checked by its place in the list: 4.5 is the sixth entry, index 5.
    EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentIndex(), 5);
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("Panel0"))->isVisibleTo(&window));
    EXPECT_EQ(window.ImportMode(), 1);

    // Import mode 1: a path with a blank is refused, the next one closes.
    env.drawingAnswers = {QStringLiteral("/mit leer/W-12.tlv"), QStringLiteral("/projekte/halle/W-12.tlv")};
    Menu(window, "Import1")->trigger();
    // One trigger asks twice: after the refusal the window asks again at once, starting from
    // ProjektPfad both times.
    EXPECT_EQ(env.drawingFolders, QStringList(2, QStringLiteral("/projekte")));
    ASSERT_EQ(env.messages.size(), 1);
    EXPECT_EQ(env.messages[0], u"For the import into TELVORO a pathname with spaces is not allowed, please rename it.");
    EXPECT_FALSE(window.isVisible());
    // No rows are read in this mode, so the path is repeated as the last line. The 2 before it is
    // the language from the settings.
    EXPECT_EQ(ReadFile(exchange.filePath(QStringLiteral("ImpDatei1.vor"))),
              "1\r\n/projekte/halle/W-12.tlv\r\n0\r\n2\r\n/projekte/halle/W-12.tlv\r\n");
    // Lengths go out in millimetres: 65.5 becomes 655 and 4.5 becomes 45.
    EXPECT_EQ(ReadFile(exchange.filePath(QStringLiteral("ImpDatei2.vor"))), "1\r\n8\r\n-3\r\n655\r\n0\r\n10\r\n45\r\n");
    // The hand-over goes to the exchange folder alone, not to the start folder as well.
    EXPECT_FALSE(QFile::exists(start.filePath(QStringLiteral("ImpDatei1.vor"))));
}

// A system file that names no data path points at the root's "zus"
// folder: the label shows that path (elided in the middle when it is too
// long, whole in its tooltip), the open dialog starts there before any
// drawing was chosen, and the close makes the folder and hands over into it.
TEST(CompanionWindow, SystemFileWithoutDataPathHandsOverIntoTheZusFolder)
{
    QTemporaryDir temp;
    // Long enough to force the elision in the label.
    const QString start =
        QDir(temp.path()).filePath(QStringLiteral("CAD.Programme/Version.2024/ein_recht_langer_Ordnername/telvoro"));
    ASSERT_TRUE(QDir().mkpath(start));
    // prodat.001 is named as active, but no section gives its path.
    WriteFile(QDir(start).filePath(QStringLiteral("telsys.ini")), "[aktive_pfade]\r\nprodat.001 work\r\n");
    const QString zus = QDir(start).filePath(QStringLiteral("zus"));

    ScriptedEnvironment env;
    CompanionWindow window(env, start);
    window.show();
    const auto* label = window.findChild<QLabel*>(QStringLiteral("Label22"));
    EXPECT_EQ(label->toolTip(), zus);
    // U+2026 is the ellipsis. Where the cut falls depends on font and width, so only the two ends
    // of the text are compared.
    EXPECT_TRUE(label->text().contains(QChar(0x2026))) << label->text().toStdString();
    EXPECT_TRUE(label->text().startsWith(zus.left(4))) << label->text().toStdString();
    EXPECT_TRUE(label->text().endsWith(QStringLiteral("telvoro/zus"))) << label->text().toStdString();

    // No answer is queued, so this import is cancelled and leaves just the offered folder on
    // record.
    Menu(window, "Import1")->trigger();
    EXPECT_EQ(env.drawingFolders, QStringList{zus});
    window.close();
    EXPECT_TRUE(env.messages.isEmpty()) << env.messages.join(QLatin1Char('\n')).toStdString();
    // The leading 0 says that no import was done.
    EXPECT_EQ(ReadFile(QDir(zus).filePath(QStringLiteral("ImpDatei1.vor"))).left(3), "0\r\n");
    EXPECT_TRUE(QFile::exists(QDir(zus).filePath(QStringLiteral("DefaultTlv.ini"))));
}

TEST(CompanionWindow, SystemFileIsLookedUpBeforeTheSavedLanguageApplies)
{
    QTemporaryDir start;
    WriteFile(start.filePath(QStringLiteral("DefaultTlv.ini")), "[Einstellungen]\r\nSprache=2\r\n");
    ScriptedEnvironment env;
    CompanionWindow window(env, start.path());
    window.show();
    EXPECT_EQ(window.windowTitle(), u"NORVICK Sandwich Panel Anchor System");
    // The title is English but this text stays German, because the lookup failed while German was
    // still in force.
    EXPECT_EQ(Shown(window, "Label22"), u"Aktiver TELVORO-Pfad nicht gefunden");
    window.close();
}

TEST(CompanionWindow, RowsOfAnImportAreHandedOverToTheStartFolderAfterTheAboutBox)
{
    QTemporaryDir start;
    const QString before = QDir::currentPath();
    ScriptedEnvironment env;
    CompanionWindow window(env, start.path());
    window.show();
    env.drawingAnswers.push_back(CompanionFixture("bqwy_7.tlv"));
    Menu(window, "Import1")->trigger();
    // Seven designations still give five anchor rows; Edit6 belongs to the pin row.
    for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"})
        EXPECT_TRUE(RowShown(window, edit)) << edit;
    // The drawing's FA100LANGNAME is cut to the default limit of eight characters.
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("Edit3"))->text(), u"FA100LAN");
    EXPECT_EQ(Shown(window, "Label19"), u"55ZR0100");

    // The about box brings the welcome panel back; its activation keeps the
    // start folder although a drawing was chosen elsewhere since.
    Menu(window, "Information1")->trigger();
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("Panel0"))->isVisibleTo(&window));
    EXPECT_EQ(window.ExchangeFolderNow(), start.path());
    EXPECT_EQ(QDir::currentPath(), before);

    // The expected file holds the pen change as 1, so this choice has to come before BitBtn1
    // closes the window and the files are written.
    Menu(window, "aendern1")->trigger();
    window.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    EXPECT_FALSE(window.isVisible());
    QByteArray expected = ReadCompanionFixture("ImpDatei1_bqwy_7.vor");
    // The fixture carries a fixed Windows path; every occurrence is replaced by the path chosen in
    // this run.
    expected.replace("C:\\Projekte\\Halle_3\\W-12.tlv", CompanionFixture("bqwy_7.tlv").toUtf8());
    EXPECT_EQ(ReadFile(start.filePath(QStringLiteral("ImpDatei1.vor"))), expected);
    EXPECT_FALSE(QFile::exists(CompanionFixture("ImpDatei1.vor")));
    EXPECT_TRUE(env.messages.isEmpty()) << env.messages.join(u'\n').toStdString();
}

TEST(CompanionWindow, ClosesWhenItsSettingsFileCannotBeWrittenAndSaysSo)
{
    QTemporaryDir start;
    // A folder in the settings file's place cannot be replaced by a file.
    ASSERT_TRUE(QDir(start.path()).mkdir(QStringLiteral("DefaultTlv.ini")));
    ScriptedEnvironment env;
    CompanionWindow window(env, start.path());
    window.show();
    // The failed save must not veto the close, so close() still returns true.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(env.messages.size(), 1);
    EXPECT_TRUE(env.messages[0].contains(start.filePath(QStringLiteral("DefaultTlv.ini"))))
        << env.messages[0].toStdString();
    // The hand-over files are written all the same: start-close layout.
    EXPECT_EQ(ReadFile(start.filePath(QStringLiteral("ImpDatei1.vor"))),
              ReadCompanionFixture("ImpDatei1_start_close.vor"));
}

}  // namespace
}  // namespace brelt

int main(int argc, char** argv)
{
    // Must exist before any widget and outlive the tests. It takes Qt's own options out of argv
    // first and leaves the rest to GoogleTest.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
