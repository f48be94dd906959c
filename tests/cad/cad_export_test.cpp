/*
 * Runs the CAD export on real files in a temporary folder, with lambdas standing in for the
 * program around it, and compares the hand-over files byte for byte. A fixture test sets the view
 * state, the queued file choices and the part numbers, calls Run and reads back vrkpfad.vor,
 * ImpDatei1.vor and the copied exchange file. The hooks read and change fixture fields, so several
 * runs within one test share that state. The plain tests after the fixture cover the choice of the
 * part, the encoding of the hand-over text and the copying of the add-on files.
 */
#include "cad/cad_addon_installer.h"
#include "cad/cad_export.h"

#include "base/recording_prompts.h"
#include "model/design_state.h"
#include "model/message_catalogue.h"
#include "model/part_results.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// gtest builds a new object for each test, so the folders, prompts and queues start fresh. The
// hooks capture this, which holds because they are members of the same object as the fields they
// use.
class CadExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test works on paths built
        // from a folder that was not created.
        ASSERT_TRUE(dir_.isValid());
        direct_ = dir_.filePath("direct");
        data_ = dir_.filePath("data");
        QDir().mkpath(direct_);
        QDir().mkpath(data_);
        s_.View.CadDataPathDirect = direct_;
        s_.View.CadDataPath = data_;
        s_.View.LanguageFlag = 1;
        messages_.BlanksInPathMessage = "Verzeichnis oder Dateiname dürfen keine Leerzeichen enthalten!";
        messages_.ErrorCaption = "Fehler";
        hooks_.WriteExchangeFile = [this](const QString& path) -> Expected<void> {
            // The path is noted before the failure switch is looked at, so written_ lists failed
            // attempts too, and an empty list proves that the writer was not called.
            written_ << path;
            if (failWrite_)
                return Fail(path, 0, "disk full");
            PutFile(path, "[Plattendaten]\r\n");
            return {};
        };
        hooks_.ChooseExchangeFile = [this](const QString&) -> std::optional<QString> {
            // An empty queue acts as a cancelled dialog. Each call uses up one entry, so an export
            // that asks again after a refused name gets the next one.
            if (choices_.isEmpty())
                return std::nullopt;
            return choices_.takeFirst();
        };
        hooks_.HandOverPartNumbers = [this] { return part_; };
        // The position keeps the file, as the document does.
        hooks_.ExchangeFileTaken = [this](const QString& file, const QString& folder) {
            s_.View.ExchangeFilePath = file;
            if (!folder.isEmpty())
                s_.View.ExchangeFileDirectory = folder;
        };
    }

    Expected<CadExportOutcome> Run(bool with3D = false)
    {
        return RunCadExport(s_, CadExportRequest{s_.View.CadExportMode, with3D}, hooks_, prompts_, messages_);
    }
    // Both paths are built from direct_ and data_, not from the view, so a test that points the
    // view at a missing folder still checks the files in the original ones.
    QString VrkPath() const { return QDir(direct_).filePath("vrkpfad.vor"); }
    QString ImpPath() const { return QDir(data_).filePath("ImpDatei1.vor"); }

    QTemporaryDir dir_;
    QString direct_, data_;
    DesignState s_;
    MessageCatalogue messages_;
    RecordingPrompts prompts_;
    CadExportHooks hooks_;
    QStringList written_;
    QStringList choices_;
    bool failWrite_ = false;
    std::optional<HandOverPart> part_;
};

TEST_F(CadExport, DirectExportDuringA2DImport)
{
    s_.View.CadExportMode = 1;
    s_.View.CadImportState[4] = 1;
    // The blank second number comes out as P0, while " EBT3" keeps its leading blank: numbers are
    // replaced when blank but not trimmed.
    part_ = HandOverPart{{"EBT1", "  ", " EBT3"}, ""};
    ASSERT_TRUE(Run());
    const QString tlv = QDir(direct_).filePath("nvrk.tlv");
    EXPECT_EQ(written_, QStringList{tlv});
    EXPECT_EQ(FileBytes(VrkPath()), (tlv + "\r\n2\r\n").toUtf8());
    // Three anchors, the blank second one and the blank pin as "P0": 8 lines.
    EXPECT_EQ(FileBytes(ImpPath()), ("1\r\n" + tlv + "\r\n0\r\n1\r\nEBT1\r\nP0\r\n EBT3\r\nP0\r\n").toUtf8());
}

TEST_F(CadExport, DirectLineTwoFollowsTheImportMode)
{
    // In mode 1 the 3D flag outranks the 2D one: both set give 3, the 2D flag alone gives 2,
    // neither gives the mode itself. In mode 0 with a 3D request, the 3D flag gives 3 and without
    // it 0 stays.
    const struct {
        int mode, cad3d, cad2d;
        bool with3D;
        const char* line2;
    } cases[] = {{1, 0, 0, false, "1"},
                 {1, 1, 1, false, "3"},
                 {1, 0, 1, false, "2"},
                 {0, 1, 0, true, "3"},
                 {0, 0, 0, true, "0"}};
    for (const auto& c : cases) {
        s_.View.CadExportMode = c.mode;
        s_.View.Cad3DImportActive = c.cad3d;
        s_.View.CadImportState[4] = c.cad2d;
        // Asks only that no error came back. A Cancelled outcome is a value as well and would pass
        // here.
        ASSERT_TRUE(Run(c.with3D));
        EXPECT_TRUE(FileBytes(VrkPath()).endsWith(QByteArray("\r\n") + c.line2 + "\r\n")) << c.line2;
    }
}

TEST_F(CadExport, SaveAsRefusesBlanksThenWritesAndCopies)
{
    s_.View.CadExportMode = 0;
    s_.View.CadImportState[4] = 1;  // line 2 stays the mode itself
    const QString chosen = dir_.filePath("out/panel");
    QDir().mkpath(dir_.filePath("out"));
    // The first name has a blank and costs one message; the second is accepted and, having no
    // extension, becomes panel.tlv.
    choices_ = {dir_.filePath("out/my panel.tlv"), chosen};
    ASSERT_EQ(*Run(), CadExportOutcome::Exported);
    ASSERT_EQ(prompts_.MessageCount(), 1);
    EXPECT_EQ(prompts_.Entries()[0].caption, "Fehler");
    EXPECT_EQ(s_.View.ExchangeFilePath, chosen + ".tlv");
    EXPECT_EQ(s_.View.ExchangeFileDirectory, dir_.filePath("out"));
    EXPECT_EQ(FileBytes(QDir(direct_).filePath("nvrk.tlv")), "[Plattendaten]\r\n");
    EXPECT_EQ(FileBytes(VrkPath()), "-\r\n0\r\n");
    // With no part set, the import file ends after its four fixed lines; the anchor and pin lines
    // are left out altogether.
    EXPECT_EQ(FileBytes(ImpPath()), ("1\r\n" + chosen + ".tlv\r\n0\r\n1\r\n").toUtf8());
}

TEST_F(CadExport, CancelledSaveAsWritesOnlyThePathFile)
{
    PutFile(ImpPath(), "old\r\n");
    ASSERT_EQ(*Run(), CadExportOutcome::Cancelled);
    EXPECT_TRUE(written_.isEmpty());
    EXPECT_EQ(FileBytes(VrkPath()), "-\r\n0\r\n");
    EXPECT_EQ(FileBytes(ImpPath()), "old\r\n");
}

TEST_F(CadExport, AFailureLeavesTheHandOverFilesAsTheyWere)
{
    s_.View.CadExportMode = 1;
    // The old texts are markers: any write to either file, even one that stops halfway, would show
    // in the comparisons below.
    PutFile(VrkPath(), "old path\r\n");
    PutFile(ImpPath(), "old import\r\n");
    failWrite_ = true;
    EXPECT_FALSE(Run());
    // Each cause of failure is taken away before the next is set up; otherwise the earlier one
    // would make the later run fail and hide what it is meant to test.
    failWrite_ = false;
    // A value with a line break would shift the macro's lines.
    part_ = HandOverPart{{"EBT\r\n1"}, "P1"};
    EXPECT_FALSE(Run());
    // ImpDatei1.vor cannot be written: its folder is gone.
    part_.reset();
    // The direct folder still exists, so vrkpfad.vor could be written; its old text shows that a
    // failure on one hand-over file spares the other.
    s_.View.CadDataPath = dir_.filePath("gone");
    EXPECT_FALSE(Run());
    EXPECT_EQ(FileBytes(VrkPath()), "old path\r\n");
    EXPECT_EQ(FileBytes(ImpPath()), "old import\r\n");
    // The save-as copy into the direct folder fails: no hand-over file.
    s_.View.CadDataPath = data_;
    s_.View.CadExportMode = 0;
    s_.View.CadDataPathDirect = dir_.filePath("gone");
    choices_ = {dir_.filePath("a.tlv")};
    EXPECT_FALSE(Run());
    EXPECT_EQ(FileBytes(ImpPath()), "old import\r\n");
}

TEST(HandOverPart, FirstPartWithAnchorResultsWithBlankNumbersStoredAsP0)
{
    PartResultTables t;
    t.Rows[2].Anchors.Entries.resize(2);
    t.Rows[2].Anchors.Entries[0].EbtNumber = " A1";
    t.Rows[3].Anchors.Entries.resize(1);
    t.Rows[3].Anchors.Entries[0].EbtNumber = "B1";
    const std::optional<HandOverPart> part = SelectHandOverPart(t, 3, " ");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->AnchorNumbers, (std::vector<QString>{" A1", "P0"}));
    EXPECT_EQ(part->PinNumber, "P0");
    // The selection also changes the tables: P0 is stored in the chosen row for the blank anchor
    // and the blank pin, while row 3, which was not chosen, stays as it was.
    EXPECT_EQ(t.Rows[2].Anchors.Entries[1].EbtNumber, "P0");
    EXPECT_EQ(t.Rows[2].Pins.EbtNumber, "P0");
    EXPECT_TRUE(t.Rows[3].Pins.EbtNumber.isEmpty());
    // Parts beyond the element's count do not count.
    EXPECT_FALSE(SelectHandOverPart(t, 1, "N1"));
}

TEST(HandOverFile, Windows1252AndCrLf)
{
    Expected<QByteArray> bytes = HandOverFileBytes({"Maße", "2"}, "x");
    ASSERT_TRUE(bytes);
    // The literal is split because a hex escape takes every hex digit that follows, so "\xdfe"
    // would swallow the e of Maße.
    EXPECT_EQ(*bytes, QByteArray("Ma\xdf"
                                 "e\r\n2\r\n"));
    // The euro sign exists in Windows-1252 (0x80), the omega does not, so it is the second line
    // that makes the whole text fail instead of being written with a substitute.
    EXPECT_FALSE(HandOverFileBytes({"\xe2\x82\xac ok", "Ω"}, "x"));
}

TEST(CadAddOnInstaller, CopiesEveryFileItCanIntoTheCadFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.filePath("shipped/telvoro");
    const QString companion = dir.filePath("bin/brelt-vrk");
    PutFile(companion, "companion");
    // The source needs the execute bit for the check on the copied vrk.exe further down to mean
    // anything.
    QFile::setPermissions(companion, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const CadAddOnFolders folders{dir.filePath("cad/zus"), dir.filePath("cad/ebt"), dir.filePath("cad/makro"),
                                  dir.filePath("cad/hilfen")};
    for (const QString& f : {folders.Data, folders.Parts, folders.Macro, folders.Help})
        QDir().mkpath(f);
    const std::vector<CadAddOnFile> files = CadAddOnFiles(root, companion, folders);
    ASSERT_EQ(files.size(), 69u);
    EXPECT_EQ(files[7].Source, companion);
    EXPECT_EQ(files[7].Target, QDir(folders.Data).filePath("vrk.exe"));
    EXPECT_EQ(files[13].Target, QDir(folders.Parts).filePath("wyzus.mac"));
    EXPECT_EQ(files[68].Source, root + "/makro/krtmak9.pro");
    // Every add-on file shipped except the macros; a target that exists is replaced.
    for (const CadAddOnFile& f : files) {
        if (f.Source != companion && !f.Source.contains("/makro/"))
            PutFile(f.Source, f.Source.toUtf8());
    }
    PutFile(QDir(folders.Data).filePath("kzn.pro"), "old");
    const std::vector<ReadError> failures = InstallCadAddOn(root, companion, folders);
    // The failures are the macro sources left out above; 69 - 21 = 48 files are still copied, so
    // one missing source does not stop the rest.
    EXPECT_EQ(failures.size(), 21u);
    EXPECT_EQ(FileBytes(QDir(folders.Data).filePath("kzn.pro")), (root + "/zus/kzn.pro").toUtf8());
    EXPECT_EQ(FileBytes(QDir(folders.Data).filePath("vrk.exe")), "companion");
    EXPECT_TRUE(QFileInfo(QDir(folders.Data).filePath("vrk.exe")).isExecutable());
    EXPECT_TRUE(QFile::exists(QDir(folders.Parts).filePath("nadelzr.mzt")));
    EXPECT_FALSE(QFile::exists(QDir(folders.Macro).filePath("krtmak7.mab")));
    // Folders not known yet: nothing is copied there and nothing created.
    EXPECT_EQ(InstallCadAddOn(root, companion, {folders.Data, {}, {}, {}}).size(), 59u);
}

}  // namespace
