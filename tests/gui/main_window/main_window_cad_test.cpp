/*
 * Tests the main window's CAD commands against a made-up CAD installation in temporary folders:
 * direct export, export through a save dialog, the 2D and 3D buttons, results written into an XML
 * file, the search for paths and the add-on installer. The fixture replaces the file choosers, the
 * prompts and the recalculation with recorders, so a test triggers an action and then reads files,
 * messages, view state and counts. SetUp first brings the window into the result view and then
 * sets the CAD paths; what happened on the way there is cleared before the test starts.
 */
#include "base/recording_prompts.h"
#include "cad/cad_addon_installer.h"
#include "design/part_anchor_results.h"
#include "gui/cad/cad_commands.h"
#include "gui/common/main_window_services.h"
#include "gui/main_window/main_window.h"
#include "model/design_state.h"
#include "support/file_bytes.h"
#include "support/shipped_data.h"
#include "support/shipped_resources.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Splits a hand-over file into its lines and insists on a CR LF at the end. That last pair is cut
// off first, so "a\r\n1\r\n" gives "a" and "1" with no empty third entry. A file without the
// ending, an empty one included, gives a single marker line that matches no expected list.
QStringList Lines(const QString& path)
{
    QByteArray bytes = FileBytes(path);
    if (!bytes.endsWith("\r\n"))
        return {QStringLiteral("<no CR LF end>")};
    bytes.chop(2);
    return QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
}

// An action does not know whether it is a default; its menu does. So this looks through the
// objects the action was added to, passes over those that are not menus, and is true as soon as
// one menu names it.
bool IsDefault(QAction* item)
{
    for (QObject* o : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(o); menu && menu->defaultAction() == item)
            return true;
    return false;
}

// The window in the result view of the designed default panel, with a CAD
// program in temporary folders: its root (telsys.ini naming the data
// folder), the data folder, the project folder; the recalculation counted.
class MainWindowCad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.filePath("BRELT/Version.2014/telvoro");
        data = dir.filePath("cad-data");
        project = dir.filePath("project");
        for (const QString& f : {root, data, project})
            QDir().mkpath(f);
        // The ini points from its active profile "standard" to the data folder. The search for
        // paths reads it; the other tests get their paths from the view state set below.
        PutFile(QDir(root).filePath("telsys.ini"),
                "[aktive_pfade]\r\nprodat.000 = standard\r\n[prodat.000]\r\nstandard = " + data.toUtf8() + "\r\n");
        window.UsePrompts(&prompts);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
        ASSERT_TRUE(window.InResultView());
        // Sets the paths directly instead of searching for them. Both data paths start out the
        // same; tests that need to tell them apart move CadDataPathDirect.
        window.Document().ApplyView([&](ViewState& v) {
            v.CadProgramFound = 1;
            v.CadProgramPath = root;
            v.CadDataPath = data;
            v.CadDataPathDirect = data;
            v.ProjectDirectory = project;
            v.LanguageFlag = 1;
        });
        // Stands in for the save dialog: notes the folder it was to open in and hands out the
        // prepared answers from the front. With none left it returns nothing, which is how a test
        // plays a cancelled dialog.
        window.Cad().SetFileChooser([this](const QString& folder) -> std::optional<QString> {
            folders << folder;
            if (answers.isEmpty())
                return std::nullopt;
            return answers.takeFirst();
        });
        // Switching to the result view may itself have recalculated or shown prompts; from here on
        // the counts belong to the test alone.
        saves = 0;
        prompts.Clear();
    }

    // Called while the window member is being built. The lambda keeps this and counts each
    // recalculation in saves; returning true lets the export go on.
    MainWindowServices Services()
    {
        MainWindowServices s;
        s.RecalculateAndSave = [this] {
            ++saves;
            return true;
        };
        return s;
    }

    QAction* Item(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    QToolButton* Button(const char* name) { return window.findChild<QToolButton*>(QString::fromLatin1(name)); }
    QString InData(const char* name) const { return QDir(data).filePath(QString::fromLatin1(name)); }
    // The anchor entries of the part the hand-over lists.
    int HandedOverAnchors() const { return int(window.State().Derived.PartResults.Rows[1].Anchors.Entries.size()); }

    QTemporaryDir dir;
    QString root, data, project;
    int saves = 0;
    QStringList answers, folders;
    RecordingPrompts prompts;
    // Declared last on purpose: its initialiser uses the members above through Services(), and it
    // is destroyed first, while the prompts and lists it refers to still exist.
    MainWindow window{ShippedResources(), Services()};
};

// The result view keeps the shown part's results for an export of the
// element, before any export: every anchor entry of the design and every
// active pin (a double pin gives two).
TEST_F(MainWindowCad, TheResultViewKeepsTheShownPartsResults)
{
    const DesignState& s = window.State();
    const PartResultRow& row = s.Derived.PartResults.Rows[1];
    // The kept row is compared with a fresh collection from the same state; the check for more
    // than 0 keeps two empty lists from passing as equal.
    EXPECT_EQ(row.Anchors.Entries.size(), CollectPartAnchorResults(s, ShippedContext()).Entries.size());
    EXPECT_GT(row.Anchors.Entries.size(), 0u);
    EXPECT_EQ(int(row.Pins.Pins.size()), s.Results.ActivePinCount);
    EXPECT_GT(s.Results.ActivePinCount, 0);
}

TEST_F(MainWindowCad, DirectExportWritesTheExchangeFileThenBothHandOverFiles)
{
    // The mode is a choice between two items: picking one ticks it, unticks the other and makes it
    // the default of its menu. The export item afterwards follows the chosen mode.
    Item("direkt1")->trigger();
    EXPECT_EQ(window.State().View.CadExportMode, 1);
    EXPECT_TRUE(Item("direkt1")->isChecked());
    EXPECT_FALSE(Item("berSpeichernunter1")->isChecked());
    EXPECT_TRUE(IsDefault(Item("direkt1")));

    QAction* item = Item("BRELTSysteme1");
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    EXPECT_EQ(saves, 1);
    const QString tlv = InData("nvrk.tlv");
    // The note says what was written where.
    ASSERT_EQ(prompts.MessageCount(), 1) << prompts.LastText().toStdString();
    EXPECT_EQ(prompts.Entries()[0].icon, PromptIcon::Information);
    // The message ends with the three paths in the order the files are listed: exchange file, path
    // file, import file. Only the end is compared, so the wording before it may change.
    EXPECT_TRUE(prompts.LastText().endsWith(tlv + '\n' + InData("vrkpfad.vor") + '\n' + InData("ImpDatei1.vor")))
        << prompts.LastText().toStdString();
    EXPECT_TRUE(FileBytes(tlv).startsWith("[Plattendaten]\r\n"));
    // A direct export names the exchange file and ends with "1"; through the save dialog the same
    // file holds "-" and "0".
    EXPECT_EQ(Lines(InData("vrkpfad.vor")), QStringList({tlv, "1"}));
    const QStringList imp = Lines(InData("ImpDatei1.vor"));
    // Valid, the file, pens kept, German, the part's anchors and its pin.
    const int anchors = HandedOverAnchors();
    ASSERT_GT(anchors, 0);
    // Four fixed lines, then one number per anchor entry and one for the pins. Three anchor
    // entries, for example, would give 4 + 3 + 1 = 8 lines.
    ASSERT_EQ(imp.size(), 4 + anchors + 1);
    EXPECT_EQ(imp.mid(0, 4), QStringList({"1", tlv, "0", "1"}));
    for (const QString& number : imp.mid(4))
        EXPECT_FALSE(number.trimmed().isEmpty());
    EXPECT_EQ(window.State().View.ExchangeFilePath, tlv);
}

TEST_F(MainWindowCad, SaveDialogExportCancelledRefusedBlankThenChosen)
{
    // A direct folder apart from the data folder shows where each file goes.
    const QString direct = dir.filePath("direct");
    QDir().mkpath(direct);
    window.Document().ApplyView([&](ViewState& v) { v.CadDataPathDirect = direct; });
    Item("berSpeichernunter1")->trigger();
    EXPECT_EQ(window.State().View.CadExportMode, 0);
    EXPECT_TRUE(Item("berSpeichernunter1")->isChecked());
    EXPECT_FALSE(Item("direkt1")->isChecked());
    const QString vrk = QDir(direct).filePath("vrkpfad.vor");

    // Cancelled: "-" and the mode only; no exchange file, no "ImpDatei1.vor".
    Item("BRELTSysteme1")->trigger();
    EXPECT_EQ(Lines(vrk), QStringList({"-", "0"}));
    EXPECT_FALSE(QFile::exists(QDir(direct).filePath("nvrk.tlv")));
    EXPECT_FALSE(QFile::exists(InData("ImpDatei1.vor")));
    EXPECT_EQ(prompts.MessageCount(), 0);

    // A name with a blank is refused with the message and asked again; a
    // name without the ending gets ".tlv".
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    // The first name is refused for its blank and uses up one answer; the second is taken on the
    // repeated question and becomes "pos1.tlv". Exactly one message therefore belongs to this
    // export.
    answers = {QDir(out).filePath("pos 1"), QDir(out).filePath("pos1")};
    Item("BRELTSysteme1")->trigger();
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_EQ(prompts.Entries()[0].icon, PromptIcon::Error);
    const QString chosen = QDir(out).filePath("pos1.tlv");
    const QByteArray bytes = FileBytes(chosen);
    EXPECT_TRUE(bytes.startsWith("[Plattendaten]\r\n"));
    EXPECT_EQ(FileBytes(QDir(direct).filePath("nvrk.tlv")), bytes);  // the copy the CAD program takes
    EXPECT_EQ(Lines(vrk), QStringList({"-", "0"}));
    // The import file goes to the data folder and names the file the user chose, not the copy
    // "nvrk.tlv" in the direct folder.
    EXPECT_EQ(Lines(InData("ImpDatei1.vor")).mid(0, 2), QStringList({"1", chosen}));
    EXPECT_EQ(window.State().View.ExchangeFileDirectory, out);

    // The next export opens in that folder.
    folders.clear();
    // The answers are used up, so this export is cancelled. The folder is noted before the chooser
    // answers, which is all the check needs.
    Item("BRELTSysteme1")->trigger();
    ASSERT_FALSE(folders.isEmpty());
    EXPECT_EQ(folders[0], out);
}

// The save dialog mode is chosen first to show that the button exports directly all the same: the
// path file ends with "1" and no chooser is asked, while CadExportMode stays 0 and its item stays
// ticked.
TEST_F(MainWindowCad, TheTwoDButtonWritesTheSettingsAndExportsDirectlyKeepingTheMode)
{
    Item("berSpeichernunter1")->trigger();
    Button("SpeedButton43")->click();
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(prompts.MessageCount(), 1) << prompts.LastText().toStdString();
    EXPECT_TRUE(
        prompts.LastText().endsWith(InData("nvrk.tlv") + '\n' + InData("vrkpfad.vor") + '\n' + InData("ImpDatei1.vor")))
        << prompts.LastText().toStdString();
    EXPECT_TRUE(FileBytes(QDir(project).filePath("DreiD_Einstellungen.ini")).contains("[Einbauteile]"));
    EXPECT_TRUE(folders.isEmpty());  // no save dialog
    EXPECT_EQ(Lines(InData("vrkpfad.vor")), QStringList({InData("nvrk.tlv"), "1"}));
    EXPECT_TRUE(QFile::exists(InData("ImpDatei1.vor")));
    EXPECT_EQ(window.State().View.CadExportMode, 0);
    EXPECT_TRUE(Item("berSpeichernunter1")->isChecked());
}

TEST_F(MainWindowCad, TheThreeDButtonExportsAndWritesTheResultsIntoTheXml)
{
    // Before a 3D import: nothing at all.
    window.Document().ApplyView([](ViewState& v) { v.CadImportXmlPath[0] = "-"; });
    Button("SpeedButton34")->click();
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(QDir(data).entryList(QDir::Files).size(), 0);

    const QString xml = dir.filePath("transfer.xml");
    // Works on a copy in the temporary folder, because the export writes into the XML and the
    // fixture file has to stay as it is.
    PutFile(xml, FileBytes(QStringLiteral(VRK_TEST_FIXTURES "/cad/transfer_data.xml")));
    window.Document().ApplyView([&](ViewState& v) { v.CadImportXmlPath[0] = xml; });
    Button("SpeedButton34")->click();
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(prompts.MessageCount(), 1) << prompts.LastText().toStdString();
    EXPECT_TRUE(prompts.LastText().endsWith(InData("ImpDatei1.vor") + '\n' + xml)) << prompts.LastText().toStdString();
    EXPECT_TRUE(QFile::exists(InData("nvrk.tlv")));
    // The exchange file is named as in a direct export, but the second line is "0" here, where the
    // 2D button writes "1".
    EXPECT_EQ(Lines(InData("vrkpfad.vor")), QStringList({InData("nvrk.tlv"), "0"}));
    EXPECT_TRUE(QFile::exists(InData("ImpDatei1.vor")));
    EXPECT_EQ(window.State().View.CadImportState[2], 1);
    const QByteArray written = FileBytes(xml);
    EXPECT_TRUE(written.contains("<CalculationResults>"));
    EXPECT_TRUE(written.contains("<Anchors>"));
    EXPECT_TRUE(written.contains("<Layer ") && written.contains("\"W1\""));  // the CAD program's content stays
}

TEST_F(MainWindowCad, EveryFailedWriteIsShownAndStopsTheExport)
{
    // One way for a write to fail: arrange sets the paths, run triggers the export. All cases use
    // the same window and view changes carry over, so the third still has the missing folder as
    // its direct path.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> run;
    };
    // Never created; every case relies on a path in or below it that cannot be written to.
    const QString gone = dir.filePath("gone");
    const Case cases[] = {
        {"direct export into a missing folder",
         [&] {
             window.Document().ApplyView([&](ViewState& v) {
                 v.CadExportMode = 1;
                 v.CadDataPathDirect = gone;
             });
         },
         [&] { Item("BRELTSysteme1")->trigger(); }},
        {"save dialog: the copy for the CAD program fails",
         [&] {
             window.Document().ApplyView([&](ViewState& v) {
                 v.CadExportMode = 0;
                 v.CadDataPathDirect = gone;
             });
             // The chosen file itself lies in an existing folder, so the failure comes only from
             // the copy that belongs into the missing one.
             answers = {dir.filePath("chosen.tlv")};
         },
         [&] { Item("BRELTSysteme1")->trigger(); }},
        {"2D button: the settings file cannot be written",
         [&] { window.Document().ApplyView([&](ViewState& v) { v.ProjectDirectory = gone + "/deeper"; }); },
         [&] { Button("SpeedButton43")->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.Clear();
        // Removed before each case, so that a file found afterwards can only come from that case.
        QFile::remove(InData("ImpDatei1.vor"));
        QFile::remove(InData("nvrk.tlv"));
        c.arrange();
        c.run();
        // Exactly one message: the first failure ends the export, and no later step adds a second
        // error or a success note.
        ASSERT_EQ(prompts.MessageCount(), 1);
        EXPECT_EQ(prompts.Entries()[0].icon, PromptIcon::Error);
        EXPECT_FALSE(QFile::exists(InData("ImpDatei1.vor")));
        EXPECT_FALSE(QFile::exists(InData("nvrk.tlv")));
        // The export must not create the missing folder to get round the failure.
        EXPECT_FALSE(QFileInfo::exists(gone));
    }
}

TEST_F(MainWindowCad, ResultsOfAHandEnteredPanelGoIntoTheXmlTheCadProgramNames)
{
    const QString xml = dir.filePath("transfer.xml");
    PutFile(xml, FileBytes(QStringLiteral(VRK_TEST_FIXTURES "/cad/transfer_data.xml")));
    // The CAD program names its transfer file in this text file below its root. The export reads
    // the path from there and keeps it in CadImportXmlPath[0].
    PutFile(QDir(root).filePath("temp/vrk.txt"), xml.toUtf8() + "\r\n");
    QAction* item = Item("TELVORO3D_EBT1");
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    EXPECT_EQ(window.State().View.CadImportXmlPath[0], xml);
    const QByteArray once = FileBytes(xml);
    EXPECT_TRUE(once.contains("<CalculationResults>"));
    // A second export replaces the first one's parts.
    item->trigger();
    // Compares the number of parts with that after the first run; appending instead of replacing
    // would raise it.
    EXPECT_EQ(FileBytes(xml).count("<Part "), once.count("<Part "));
    EXPECT_EQ(prompts.MessageCount(), 0);

    // Without the CAD program the CAD export items are greyed.
    window.Document().ApplyView([](ViewState& v) { v.CadProgramFound = 0; });
    EXPECT_FALSE(item->isEnabled());
    EXPECT_FALSE(Item("BRELTSysteme1")->isEnabled());
    EXPECT_FALSE(window.findChild<QMenu*>("ExportnachTELVORO1")->menuAction()->isEnabled());
    EXPECT_FALSE(window.findChild<QMenu*>("TELVOROMORLANE1")->menuAction()->isChecked());
}

TEST_F(MainWindowCad, TheExchangeFileSwitchTicksAndWritesBesideTheReport)
{
    QAction* item = Item("DatenfrTELVOROspeichern1");
    ASSERT_TRUE(item && item->isEnabled());
    EXPECT_FALSE(item->isChecked());
    // The first trigger sets the flag, ticks the item and makes it the default of its menu; the
    // second takes all three back.
    item->trigger();
    EXPECT_EQ(window.State().View.AutoExportFlags[0], 1);
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(IsDefault(item));
    item->trigger();
    EXPECT_EQ(window.State().View.AutoExportFlags[0], 0);
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(IsDefault(item));
}

TEST_F(MainWindowCad, FindPathsTakesTheLowestVersionOrAChosenProgramAndShowsThePaths)
{
    // Clears everything the search is to find, so that the values checked below cannot be left
    // over from SetUp.
    window.Document().ApplyView([](ViewState& v) {
        v.CadProgramFound = 0;
        v.CadProgramPath.clear();
        v.CadDataPath.clear();
        v.CadDataPathDirect.clear();
    });
    // A second version beside the 2014 one of SetUp. Its ini is empty, so taking it by mistake
    // would show in the data path as well as in the program path.
    PutFile(dir.filePath("BRELT/Version.2019/telvoro/telsys.ini"), "");
    window.Cad().SetAppDataBase(dir.path());
    QAction* item = Item("aktivePfadeSuchen1");
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    // A reference to the live view state, so the checks after the later searches read the current
    // values through it.
    const ViewState& v = window.State().View;
    EXPECT_EQ(v.CadProgramPath, root);
    EXPECT_EQ(v.CadProgramFound, 1);
    EXPECT_EQ(v.CadDataPath, data);
    EXPECT_EQ(v.CadDataPathDirect, data);
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_TRUE(prompts.LastText().contains(data));
    EXPECT_TRUE(prompts.LastText().contains(QDir(root).filePath("ebt")));  // the fallback
    EXPECT_TRUE(Item("BRELTSysteme1")->isEnabled());
    EXPECT_TRUE(window.findChild<QMenu*>("TELVOROMORLANE1")->menuAction()->isChecked());

    // None under the application data: the prompt, then the chosen program.
    const QString other = dir.filePath("other/telvoro");
    PutFile(QDir(other).filePath("telsys.ini"), "");
    window.Cad().SetAppDataBase(dir.filePath("empty"));
    std::optional<QString> executable;
    // The chooser reads executable by reference at the time of the call: still empty it plays a
    // cancelled dialog, and the assignment below changes the answer without setting a new chooser.
    window.Cad().SetExecutableChooser([&](const QString&) { return executable; });
    prompts.Clear();
    item->trigger();  // cancelled: nothing changes
    EXPECT_EQ(prompts.MessageCount(), 1);
    EXPECT_EQ(v.CadProgramPath, root);
    // The program folder is found from the executable's path: "other/telvoro/bin/plan.exe" gives
    // "other/telvoro". The file itself is not created here.
    executable = QDir(other).filePath("bin/plan.exe");
    item->trigger();
    EXPECT_EQ(v.CadProgramPath, other);
    // The ini of this program names no data folder, so both data paths fall back to "zus" below
    // the program folder.
    EXPECT_EQ(v.CadDataPath, QDir(other).filePath("zus"));
    EXPECT_EQ(v.CadDataPathDirect, QDir(other).filePath("zus"));
}

TEST_F(MainWindowCad, InstallerCopiesTheAddOnAndTakesTheCompanionOnlyFromTheProgramFolder)
{
    // The add-on as shipped, and the CAD program's four fallback folders.
    const QString addOn = dir.filePath("addon");
    for (const char* sub : {"zus", "ebt", "makro", "hilfen"})
        QDir().mkpath(QDir(root).filePath(sub));
    const QString companion = CadCommands::CompanionProgram();
    // The same list the installer works from, used here to lay out the source files. Its size is
    // checked so that a lost or added entry is noticed.
    const std::vector<CadAddOnFile> files = CadAddOnFiles(addOn, companion, {data, "", "", ""});
    ASSERT_EQ(files.size(), 69u);
    for (const CadAddOnFile& f : files)
        if (f.Source != companion)
            PutFile(f.Source, QFileInfo(f.Source).fileName().toUtf8());
    // Telsys names the data folder; an old profile there is replaced.
    PutFile(InData("vrk.pro"), "old");
    // A companion in the working directory is never taken.
    QTemporaryDir work;
    PutFile(QDir(work.path()).filePath("brelt-vrk"), "decoy");
    PutFile(QDir(work.path()).filePath("vrk.exe"), "decoy");
    const QString before = QDir::currentPath();
    // The working directory belongs to the whole process. It is changed only around the trigger
    // and restored before the first check, so a failing ASSERT cannot leave it changed.
    QDir::setCurrent(work.path());
    window.Cad().SetAddOnRoot(addOn);
    Item("VRKzusinstallieren1")->trigger();
    QDir::setCurrent(before);

    EXPECT_EQ(FileBytes(InData("vrk.pro")), "vrk.pro");
    EXPECT_EQ(FileBytes(QDir(root).filePath("ebt/nvrk.ebt")), "nvrk.ebt");
    EXPECT_EQ(FileBytes(QDir(root).filePath("ebt/nadelzr.mzt")), "nadelzr.mzt");
    EXPECT_EQ(FileBytes(QDir(root).filePath("makro/krtmak9.pro")), "krtmak9.pro");
    EXPECT_EQ(FileBytes(QDir(root).filePath("hilfen/nvrk-3.fen")), "nvrk-3.fen");
    EXPECT_EQ(QDir(root).entryList({"*"}, QDir::Files, QDir::Name).size(), 1);  // telsys.ini only
    // The companion is not beside the test program: its copy is shown as
    // failed, naming where it was looked for.
    ASSERT_FALSE(QFile::exists(companion));
    EXPECT_FALSE(QFile::exists(InData("vrk.exe")));
    ASSERT_EQ(prompts.MessageCount(), 1);
    EXPECT_TRUE(prompts.LastText().contains(companion));
    // With no line break the message has room for one entry, so the other files were copied
    // without a failure.
    EXPECT_EQ(prompts.LastText().count('\n'), 0);  // the only failure

    // Without a known CAD program nothing is copied.
    window.Document().ApplyView([](ViewState& v) { v.CadProgramPath.clear(); });
    // The copy from the first run has to go, or the check below could not tell whether the second
    // run had written one.
    QFile::remove(InData("vrk.pro"));
    prompts.Clear();
    Item("VRKzusinstallieren1")->trigger();
    EXPECT_FALSE(QFile::exists(InData("vrk.pro")));
    EXPECT_EQ(prompts.MessageCount(), 1);
}

}  // namespace
