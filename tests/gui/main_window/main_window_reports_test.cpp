/*
 * Drives the main window through its named actions and tool buttons and checks what the report,
 * print and export commands leave behind: files on disk, recorded prompts and the design state.
 * The fixture gives each test its own temporary project folder and opens the project in the window
 * before the test body runs. Previews, file choosers, printer lists and progress dialogs are
 * reached through callbacks, or through a dialog driver that is armed beforehand, so the order is
 * always hook first, command second, check last. Page counts and printed texts are read with
 * external tools, and several of these checks are left out where a tool is not installed.
 */
#include "base/ini_file.h"
#include "base/on_demand_library.h"
#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "gui/common/report_preview.h"
#include "gui/common/report_printing.h"
#include "gui/main_window/main_window.h"
#include "gui/report/report_controller.h"
#include "model/design_state.h"
#include "model/message_catalogue.h"
#include "report/engine/page_model.h"
#include "report/output/position_report_output.h"
#include "storage/position_file.h"
#include "storage/project_file.h"
#include "storage/project_table.h"
#include "support/dialog_driver.h"
#include "support/shipped_resources.h"
#include "support/shown_numbers.h"
#include "texts/text_resources.h"

#include <QAction>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Every saved value of a position as the position file holds it.
QString SavedValues(const DesignState& state, const DesignContext& context)
{
    // The state comes in const, so the writer gets a copy of its own and the window's state cannot
    // change by being compared.
    DesignState copy = state;
    IniFile ini;
    EXPECT_TRUE(WritePositionSections(copy, context, ini).has_value());
    return ini.ToText();
}

// Returns the text that pdftotext prints to its standard output. An empty result also stands for a
// missing tool, so callers check the text only when it is not empty.
QString PdfText(const QString& path)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A missing file fails to open and gives false, so this serves as the existence test too. Only the
// five bytes of the signature are read; what the pages hold needs PdfText or PdfPages.
bool IsPdf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

// The main window with a project of three positions in table order, W1,
// W2 and W3: W1 and W3 designed and stored, the file of W2 missing. The
// project opens on its last position, W3.
class MainWindowReports : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The recorder goes in before any command is triggered, so that questions are answered and
        // messages counted without a dialog. No is the answer where a test has scripted none.
        window.UsePrompts(&prompts);
        prompts.SetFallback(PromptAnswer::No);
        window.resize(1280, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QString project = Folder().filePath(QStringLiteral("Halle.prj"));
        {
            // The table lives in a block of its own, so it is destroyed before the window opens
            // the same file.
            Expected<ProjectTable> table = ProjectTable::Create(project);
            ASSERT_TRUE(table.has_value());
            for (const char* name : {"W1", "W2", "W3"}) {
                ProjectRow row;
                row.Position = QString::fromLatin1(name);
                row.Quantity = 2;
                row.Article = QStringLiteral("BQ 1");
                row.Count = 1;
                // One row for each position; W2 gets its row here too, but no position file below,
                // which makes it the missing one.
                ASSERT_TRUE(table->ReplacePosition(row.Position, {row}).has_value());
            }
        }
        // The two facings tell the positions apart in the output: 10 is printed as "10.00 cm" for
        // W1 and 12 as "12.00 cm" for W3.
        Save("W1", 10);
        Save("W3", 12);
        // Stands in for the file dialog. Only the request for an existing project gets a path; a
        // request for a new one gets an empty name.
        window.Services().ChooseProjectFile = [project](const QString&, bool newProject) {
            return newProject ? QString() : project;
        };
        window.findChild<QAction*>(QStringLiteral("Projektffnen1"))->trigger();
        // The other tests build on W3 being current: their expected file names and the 12.00 cm
        // come from it.
        ASSERT_EQ(window.State().Input.PositionName[0], QStringLiteral("W3"));
    }

    QDir Folder() const { return QDir(dir.path()); }

    // Designs a position and writes it to the project folder, W1 as W1.000. It works on a copy of
    // the window's state, so the window itself stays at its start values. A failed assertion here
    // ends only this helper, not SetUp.
    void Save(const char* name, float facing)
    {
        DesignState state = window.State();  // the start values of the tables
        state.View.ProjectDirectory = dir.path();
        state.Input.PositionName[0] = QString::fromLatin1(name);
        state.Input.VsThickness = facing;
        // A recorder of its own keeps the messages of the calculation out of the counts that the
        // tests take from the fixture's prompts.
        RecordingPrompts quiet;
        CalculatePosition(state, window.Context(), quiet);
        // Path and save switch are set after the calculation and before the save, on the copy
        // alone.
        state.View.PositionFilePath = Folder().filePath(QString::fromLatin1(name) + QStringLiteral(".000"));
        state.View.SaveToPositionFile = 1;
        ASSERT_TRUE(SavePositionFile(state, window.Context()).has_value());
    }

    // Looks the action up by its object name, which must match exactly: findChild gives null for
    // an unknown name, and the callers use the result at once.
    QAction* Item(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    QToolButton* Button(const char* name) { return window.findChild<QToolButton*>(QString::fromLatin1(name)); }

    // Switches by the tool button and delivers the pending events before checking the view. Like
    // every fatal assertion in a helper, this one returns from the helper only and the test goes
    // on.
    void ShowResultView()
    {
        Button("SpeedButton3")->click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(window.InResultView());
    }

    // Members are destroyed in reverse order, so the window goes first, while the prompts it
    // points to and the folder it works in still exist. Keep the window last.
    QTemporaryDir dir;
    RecordingPrompts prompts;
    MainWindow window{ShippedResources()};
};

}  // namespace

// The command has to deal with the other positions of the project without disturbing the one on
// screen, so the state is taken before and compared after.
TEST_F(MainWindowReports, AllPositionsAsPdfSkipsAndNamesAMissingFileAndLeavesTheCurrentPosition)
{
    // Taken as text, so one comparison covers all saved values and not just the few a test would
    // name.
    const QString before = SavedValues(window.State(), window.Context());
    // Opening the project may already have left messages, so the test counts from here instead of
    // from zero.
    const int messagesBefore = prompts.MessageCount();
    Item("alsPDFspeichern1")->trigger();

    EXPECT_TRUE(IsPdf(Folder().filePath(QStringLiteral("W1.pdf"))));
    EXPECT_TRUE(IsPdf(Folder().filePath(QStringLiteral("W3.pdf"))));
    EXPECT_FALSE(QFileInfo::exists(Folder().filePath(QStringLiteral("W2.pdf"))));
    const QString w1 = PdfText(Folder().filePath(QStringLiteral("W1.pdf")));
    if (!w1.isEmpty()) {
        // W3 with 12.00 cm is the current position. Finding 10.00 cm and no 12.00 cm shows that
        // the report of W1 was built from W1's own values.
        EXPECT_TRUE(w1.contains(AsShown("10.00 cm")));
        EXPECT_FALSE(w1.contains(AsShown("12.00 cm")));
    }
    // One message for the whole run, not one for each position.
    ASSERT_EQ(prompts.MessageCount(), messagesBefore + 1);
    const QString note = prompts.Entries().back().text;
    EXPECT_TRUE(note.contains(QStringLiteral("W2: "))) << note.toStdString();
    // The note lists what was skipped, so a position that was written must not appear in it.
    EXPECT_FALSE(note.contains(QStringLiteral("W1")));

    // The current position is still W3, whole.
    EXPECT_EQ(window.State().Input.PositionName[0], QStringLiteral("W3"));
    EXPECT_EQ(SavedValues(window.State(), window.Context()), before);
    // The PDF menu chooses the form of the tool-bar buttons.
    EXPECT_EQ(window.State().View.ReportFormChoice, 2);
    EXPECT_TRUE(window.findChild<QMenu*>(QStringLiteral("inKurzform1"))->menuAction()->isChecked());
    EXPECT_FALSE(window.findChild<QMenu*>(QStringLiteral("inLangform1"))->menuAction()->isChecked());
}

TEST_F(MainWindowReports, ThePreviewsShowTheFormAndSaveThePdfIntoThePdfFolder)
{
    // No preview can have -1 pages, so the value stays as the sign that the shower was never
    // called.
    int shownPages = -1;
    // The shower takes the place of the modal page view: trigger() returns by itself and the page
    // count is already there.
    window.Reports().SetPreviewShower([&](ReportPreview& preview) { shownPages = preview.PageCount(); });
    // The project opened on its stored result; nothing in the input view.
    ASSERT_TRUE(window.InResultView());
    // Leaves the result view, because the next check needs the action triggered while no result is
    // shown.
    Button("SpeedButton7")->click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(window.InResultView());
    Item("Action_Kurzform")->trigger();
    EXPECT_EQ(shownPages, -1);

    ShowResultView();
    Item("Action_Kurzform")->trigger();
    EXPECT_EQ(shownPages, 1);
    // The test never creates the folder PDF, so the command has to make it as well as the file.
    EXPECT_TRUE(IsPdf(Folder().filePath(QStringLiteral("PDF/W3.pdf"))));
    EXPECT_EQ(window.State().View.ReportForm, 1);
    EXPECT_TRUE(Item("Action_Kurzform")->isChecked());
    // The DXF beside it only with its switch on.
    const QString dxf = Folder().filePath(QStringLiteral("PDF/W3.dxf"));
    EXPECT_FALSE(QFileInfo::exists(dxf));
    // Triggering the item turns the switch on; the preview must then be asked for again, since the
    // drawing is written along with it.
    Item("AutomdxfDateierzeugen1")->trigger();
    Item("Action_Kurzform")->trigger();
    QFile drawing(dxf);
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    // The end marker stands last in a DXF file, so finding it shows the drawing was written to its
    // end, with CR LF line ends.
    EXPECT_TRUE(drawing.readAll().endsWith("ENDSEC\r\n0\r\nEOF\r\n"));
    // A drawing that cannot be written is reported once: it is written once.
    drawing.close();
    ASSERT_TRUE(QFile::remove(dxf));
    // A folder under the name of the drawing makes opening the file for writing fail whatever
    // rights the test runs with. The file has to be closed and removed first to free the name.
    ASSERT_TRUE(QDir().mkpath(dxf));
    const int messagesBefore = prompts.MessageCount();
    Item("Action_Kurzform")->trigger();
    EXPECT_EQ(prompts.MessageCount(), messagesBefore + 1);
    ASSERT_TRUE(QDir(dxf).removeRecursively());

    // The same shower is still set, so shownPages now gets the long form's count, and the check
    // marks have to move from one action to the other.
    Item("Action_Langform")->trigger();
    EXPECT_GT(shownPages, 1);
    EXPECT_EQ(window.State().View.ReportForm, 3);
    EXPECT_TRUE(Item("Action_Langform")->isChecked());
    EXPECT_FALSE(Item("Action_Kurzform")->isChecked());
    EXPECT_EQ(Item("Action_Kurzform")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(Item("Action_Volleform1")->shortcut(), QKeySequence(Qt::Key_F4));
}

// No shower is set here, so the real page view opens. Its modal loop holds up the key click until
// the dialog closes, which is why the driver must be armed before the key is sent.
TEST_F(MainWindowReports, F2OpensThePageViewModallyOnTheShortForm)
{
    ShowResultView();
    int shownPages = -1;
    DialogDriver driver({{QStringLiteral("Form_FR"), [&](QWidget* w) {
                              auto* preview = qobject_cast<ReportPreview*>(w);
                              ASSERT_TRUE(preview);
                              shownPages = preview->PageCount();
                              // Closes the page view and so ends its modal loop; keyClick returns
                              // only after that.
                              preview->reject();
                          }}});
    // Shortcuts are delivered to the active window only, so the key would be lost without this
    // wait.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F2);
    ASSERT_TRUE(driver.WaitUntilDone());
    EXPECT_EQ(shownPages, 1);
}

// The form last previewed and the form chosen for printing are two separate values, ReportForm and
// ReportFormChoice. The long preview leaves the first at 3, and printing must follow the second,
// which is 2 for the short form.
TEST_F(MainWindowReports, PrintingTheShortChoicePrintsPageOneAloneAfterALongPreview)
{
    ShowResultView();
    // An empty shower lets the command run through and set its state without a dialog to close.
    window.Reports().SetPreviewShower([](ReportPreview&) {});
    Item("Action_Langform")->trigger();
    Item("KurzformF21")->trigger();
    EXPECT_EQ(window.State().View.ReportFormChoice, 2);
    const QString printed = Folder().filePath(QStringLiteral("printed.pdf"));
    // Sends the print to a file, so the test needs no printer and can look at the result.
    window.Printing().UsePdfFile(printed);
    Button("SpeedButton31")->click();
    ASSERT_TRUE(IsPdf(printed));
    if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {printed});
        info.waitForFinished(20000);
        // The line break in the pattern is needed: without it "Pages: 12" would match as well,
        // since it also begins with 1.
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
    }
}

TEST_F(MainWindowReports, TheExportsWriteTheChosenFileAndACancelWritesNothing)
{
    ShowResultView();
    // The chooser captures this by reference, so assigning it later changes the next answer. While
    // it is empty it means a cancelled dialog.
    QString chosen;
    window.Reports().SetFileChooser([&](ReportExportFormat, const QString&) { return chosen; });
    Item("PDFFormat1")->trigger();  // cancelled
    EXPECT_TRUE(Folder().entryList({QStringLiteral("*.pdf"), QStringLiteral("*.jpg")}, QDir::Files).isEmpty());

    // A name without a suffix: each export adds its own, so one choice gives Bericht.pdf,
    // Bericht-1.jpg and Bericht.html.
    chosen = Folder().filePath(QStringLiteral("Bericht"));
    Item("PDFFormat1")->trigger();
    EXPECT_TRUE(IsPdf(chosen + QStringLiteral(".pdf")));
    Item("JPEGFormat1")->trigger();
    // An image that cannot be read is a null QImage of width 0, so this checks that the picture
    // decodes and not merely that a file exists.
    EXPECT_TRUE(QImage(Folder().filePath(QStringLiteral("Bericht-1.jpg"))).width() > 0);
    // The text exports take the drawing as a picture; the switches are back afterwards.
    Item("HTMLFormat1")->trigger();
    QFile html(chosen + QStringLiteral(".html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(page.contains(AsShown("12.00 cm")));
    EXPECT_TRUE(page.contains(QStringLiteral("<img")));
    EXPECT_EQ(window.State().View.ReportGraphics, 1);
    EXPECT_EQ(window.State().View.ReportTextExport, 0);
}

TEST_F(MainWindowReports, NoReportPrintOrExportCommandIsGreyed)
{
    for (const char* name :
         {"drucken1", "alsJPEGspeichern1", "alsPDFspeichern1", "drucken2", "alsJPEGspeichern2", "alsPDFspeichern2"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    // isEnabled() is also false for a button whose parent is disabled, so these checks cover the
    // tool bars around the buttons too.
    for (const char* name : {"SpeedButton46", "SpeedButton47", "SpeedButton48"})
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
    ShowResultView();
    for (const char* name : {"JPEGFormat1", "PDFFormat1", "HTMLFormat1", "RTFFormat1", "ExelFormat1", "Action_Kurzform",
                             "Action_Langform", "KurzformF21", "LangformF31", "DXFFormat2", "AutomdxfDateierzeugen1"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    for (const char* name : {"SpeedButton30", "SpeedButton31", "SpeedButton45"})
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
}

namespace {

// Reads the count from pdfinfo's "Pages:" line, so "Pages:  12" gives 12. Without the tool the
// result is -1; output without such a line gives 0, because an empty capture converts to 0.
int PdfPages(const QString& path)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        return -1;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(20000);
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1).toInt();
}

}  // namespace

// A computer without a printer: each print command says so in the
// session's language, offers a PDF file (the position's or the project's
// name in the PDF folder) and prints into it; declining prints nothing.
TEST_F(MainWindowReports, WithoutAPrinterEveryPrintCommandOffersAndWritesAPdfFile)
{
    ShowResultView();
    ReportPrinting& printing = window.Printing();
    // An empty list makes the machine look printerless, whatever is installed where the test runs.
    printing.SetPrinterNames([] { return QStringList(); });
    QStringList proposals;
    // The proposal is stored before the name is built, so the calls answer out1, out2 and out3 in
    // turn. The names have no suffix; the .pdf expected below is added by the printing.
    printing.SetPdfFileChooser([&](const QString& proposed) {
        proposals << proposed;
        return Folder().filePath(QStringLiteral("out%1").arg(proposals.size()));
    });
    const MessageCatalogue& messages = window.Context().Messages;
    // Cleared so that the question count and the first entry below belong to this print alone.
    prompts.Clear();
    // One Yes for one question. It is scripted anew before each later print that should go ahead,
    // because the fallback of the fixture is No.
    prompts.Script({PromptAnswer::Yes});
    Button("SpeedButton31")->click();  // the tool bar's print
    ASSERT_EQ(prompts.QuestionCount(), 1);
    EXPECT_EQ(prompts.Entries().front().text, messages.NoPrinterQuestion);
    EXPECT_TRUE(messages.NoPrinterQuestion.contains(QStringLiteral("Drucker")));
    EXPECT_EQ(proposals.value(0), Folder().filePath(QStringLiteral("PDF/W3.pdf")));
    EXPECT_TRUE(IsPdf(Folder().filePath(QStringLiteral("out1.pdf"))));

    // All positions: one file, W1 and W3 a page each in the short form (W2
    // is skipped and named).
    prompts.Script({PromptAnswer::Yes});
    Item("drucken1")->trigger();
    // A print of all positions is named after the project, Halle.prj, where the single print took
    // the position's name.
    EXPECT_EQ(proposals.value(1), Folder().filePath(QStringLiteral("PDF/Halle.pdf")));
    const QString all = Folder().filePath(QStringLiteral("out2.pdf"));
    ASSERT_TRUE(IsPdf(all));
    const int pages = PdfPages(all);
    if (pages >= 0) {
        EXPECT_EQ(pages, 2);
    }
    // Both facings in one text show that the two pages are different positions and not the current
    // one twice.
    const QString text = PdfText(all);
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(AsShown("10.00 cm")) && text.contains(AsShown("12.00 cm")));
    }

    // The page view's print button.
    window.Reports().SetPreviewShower(
        [](ReportPreview& preview) { preview.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click(); });
    prompts.Script({PromptAnswer::Yes});
    Item("Action_Kurzform")->trigger();
    EXPECT_TRUE(IsPdf(Folder().filePath(QStringLiteral("out3.pdf"))));

    // Declined: nothing is asked for and nothing written.
    prompts.Clear();
    prompts.Script({PromptAnswer::No});
    Button("SpeedButton31")->click();
    EXPECT_EQ(prompts.QuestionCount(), 1);
    // Still the three proposals of the prints before: after a No the file chooser is not reached.
    EXPECT_EQ(proposals.size(), 3);
    EXPECT_EQ(prompts.MessageCount(), 0);
}

// The set-up chooses the printer of every print command: its PDF file is
// written by the tool bar, the page view and all positions without a
// question; a file that cannot be written, or a printer that is gone,
// is named with the reason.
TEST_F(MainWindowReports, ThePrinterOfTheSetUpServesEveryPrintCommandAndAFailureSaysWhy)
{
    ReportPrinting& printing = window.Printing();
    printing.SetPrinterNames([] { return QStringList(); });
    const QString chosen = Folder().filePath(QStringLiteral("gewählt.pdf"));
    // Starts false, so a dialog in which no OK button is found fails the test as well.
    bool okIsNoPrint = false;
    // The set-up is the real dialog here. The driver fills in the file name, notes the button's
    // text and accepts, all while the click below is still waiting for the dialog.
    DialogDriver driver({{QStringLiteral("PrintDialog1"), [&](QWidget* w) {
                              auto* file = w->findChild<QLineEdit*>(QStringLiteral("filename"));
                              ASSERT_TRUE(file);
                              file->setText(chosen);
                              for (auto* box : w->findChildren<QDialogButtonBox*>())
                                  if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
                                      okIsNoPrint = !ok->text().contains(QStringLiteral("Print")) &&
                                                    !ok->text().contains(QStringLiteral("Drucken"));
                              static_cast<QDialog*>(w)->accept();
                          }}});
    Button("SpeedButton46")->click();  // the printer set-up of the input tool bar
    ASSERT_TRUE(driver.WaitUntilDone());
    EXPECT_TRUE(okIsNoPrint);
    EXPECT_TRUE(printing.PrintsToPdfFile());
    EXPECT_FALSE(QFileInfo::exists(chosen));  // the set-up prints nothing

    prompts.Clear();
    Item("drucken2")->trigger();  // all positions, long form
    ASSERT_TRUE(IsPdf(chosen));
    // In the short form the two stored positions make two pages, so more than two shows that the
    // long form was printed.
    EXPECT_GT(PdfPages(chosen), 2);
    // The file is removed after each print, so the next check can pass only if the next command
    // writes it again.
    QFile::remove(chosen);
    ShowResultView();
    window.Reports().SetPreviewShower(
        [](ReportPreview& preview) { preview.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click(); });
    Item("Action_Kurzform")->trigger();
    EXPECT_TRUE(IsPdf(chosen));
    QFile::remove(chosen);
    Button("SpeedButton31")->click();
    EXPECT_TRUE(IsPdf(chosen));
    // Counted since before the first of the three prints: once a file is set up, none of them
    // asks, although the printer list is still empty.
    EXPECT_EQ(prompts.QuestionCount(), 0);

    const MessageCatalogue& messages = window.Context().Messages;
    // The folder in this path is never created, which makes the file impossible to write.
    const QString unwritable = Folder().filePath(QStringLiteral("kein Ordner/x.pdf"));
    printing.UsePdfFile(unwritable);
    prompts.Clear();
    Button("SpeedButton31")->click();
    ASSERT_EQ(prompts.MessageCount(), 1);
    QString said = prompts.LastText();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(unwritable))) << said.toStdString();
    EXPECT_TRUE(said.contains(messages.PrintFileNotWritableReason)) << said.toStdString();

    // One printer is present, but not the chosen one. This makes it the case of a printer that is
    // gone, not of a computer without printers, which leads to the question for a PDF file.
    printing.SetPrinterNames([] { return QStringList{QStringLiteral("Büro")}; });
    printing.UsePrinter(QStringLiteral("Halle 7 Plotter"));
    prompts.Clear();
    Button("SpeedButton31")->click();
    ASSERT_EQ(prompts.MessageCount(), 1);
    said = prompts.LastText();
    EXPECT_TRUE(said.contains(messages.PrinterLabel + QStringLiteral(" Halle 7 Plotter"))) << said.toStdString();
    EXPECT_TRUE(said.contains(messages.PrinterMissingReason)) << said.toStdString();
}

// The page view's printer set-up prints once it is confirmed, so its
// button says "Drucken" / "Print", in either language; the tool bar's
// set-up, which prints nothing, keeps "OK" (above).
TEST_F(MainWindowReports, ThePageViewsSetUpPrintsAndItsButtonSaysSo)
{
    window.Printing().SetPrinterNames([] { return QStringList(); });
    const QString chosen = Folder().filePath(QStringLiteral("vorschau.pdf"));
    ShowResultView();
    // SpeedButton2 opens the page view's set-up; the tests above click SpeedButton1, which prints
    // at once.
    window.Reports().SetPreviewShower(
        [](ReportPreview& preview) { preview.findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->click(); });
    // Both languages run in the same window, so the second pass also shows that the button follows
    // a change during the session.
    for (const int language : {1, 2}) {
        // The flag is set first, since SetLanguage takes no argument and has to find the language
        // in the view state.
        window.Document().ApplyView([language](ViewState& v) { v.LanguageFlag = language; });
        window.SetLanguage();
        // The switch reaches the widgets as posted events: delivered now,
        // not inside the dialog.
        QCoreApplication::processEvents();
        QString button;
        DialogDriver driver({{QStringLiteral("PrintDialog1"), [&](QWidget* w) {
                                  auto* file = w->findChild<QLineEdit*>(QStringLiteral("filename"));
                                  ASSERT_TRUE(file);
                                  file->setText(chosen);
                                  // The ampersand that marks the mnemonic is taken out before
                                  // comparing, so "&Drucken" counts as "Drucken".
                                  for (auto* box : w->findChildren<QDialogButtonBox*>())
                                      if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
                                          button = ok->text().remove(QLatin1Char('&'));
                                  static_cast<QDialog*>(w)->accept();
                              }}});
        Item("Action_Kurzform")->trigger();
        ASSERT_TRUE(driver.WaitUntilDone()) << language;
        EXPECT_EQ(button, language == 1 ? QStringLiteral("Drucken") : QStringLiteral("Print"));
        EXPECT_TRUE(IsPdf(chosen)) << language;  // confirmed, it printed
        // Without this the file of the first language would satisfy the check of the second.
        QFile::remove(chosen);
    }
}

// The PDF buttons propose the position's name in the project's PDF folder.
TEST_F(MainWindowReports, ThePdfButtonsProposeThePositionsNameInThePdfFolder)
{
    ShowResultView();
    QStringList proposed;
    // Notes the proposed path and answers with an empty name, which cancels: the proposal is
    // checked and no file is exported.
    window.Reports().SetFileChooser([&](ReportExportFormat, const QString& path) {
        proposed << path;
        return QString();
    });
    Button("SpeedButton45")->click();
    Item("JPEGFormat1")->trigger();
    // The order is that of the two commands. The PDF is proposed inside the folder PDF, the
    // picture in the project folder itself.
    EXPECT_EQ(proposed, (QStringList{Folder().filePath(QStringLiteral("PDF/W3.pdf")),
                                     Folder().filePath(QStringLiteral("W3.jpg"))}));
    QString previewProposal;
    window.Reports().SetPreviewShower([&](ReportPreview& preview) {
        // The page view has a file chooser of its own, separate from the one set above, so it must
        // be set on the preview before its save button is clicked.
        preview.SetPdfFileChooser([&](const QString& path) {
            previewProposal = path;
            return QString();
        });
        preview.findChild<QToolButton*>(QStringLiteral("SpButt_PdfSave"))->click();
    });
    Item("Action_Langform")->trigger();
    EXPECT_EQ(previewProposal, Folder().filePath(QStringLiteral("PDF/W3.pdf")));
}

// The progress of all positions: the command as caption, the position
// being written, and after a cancel the note of where it stopped.
TEST_F(MainWindowReports, TheProgressOfAllPositionsNamesTheCommandThePositionAndWhereACancelStopped)
{
    QString caption;
    QStringList labels;
    window.Reports().SetProgressWatcher([&](QProgressDialog& progress) {
        caption = progress.windowTitle();
        // The timer is a child of the dialog and is deleted with it, so its slot cannot run with a
        // reference to a dialog that is gone.
        auto* watch = new QTimer(&progress);
        QObject::connect(watch, &QTimer::timeout, [&labels, &progress] {
            // The timer fires many times for one position; only a changed text is kept, so the
            // list reads as the sequence of labels.
            if (labels.isEmpty() || labels.back() != progress.labelText())
                labels << progress.labelText();
            if (progress.labelText().contains(QStringLiteral("W2")))
                progress.cancel();
        });
        // An interval of 0 fires whenever the event loop has nothing else waiting, so short-lived
        // labels are caught too.
        watch->start(0);
    });
    prompts.Clear();
    Item("alsJPEGspeichern2")->trigger();
    const MessageCatalogue& messages = window.Context().Messages;
    EXPECT_EQ(caption,
              messages.AllPositionsJpegCaption + QStringLiteral(" (") + messages.LongFormName + QStringLiteral(")"));
    ASSERT_GE(labels.size(), 2);
    // The total counts the rows of the table: W2 is number 2 of 3 although its file is missing.
    EXPECT_EQ(labels[0], messages.BatchWritingLabel + QStringLiteral(" W1  (1 / 3)"));
    EXPECT_EQ(labels[1], messages.BatchWritingLabel + QStringLiteral(" W2  (2 / 3)"));
    // Either name will do; this test does not settle whether the page number is added.
    EXPECT_TRUE(QFileInfo::exists(Folder().filePath(QStringLiteral("W1-1.jpg"))) ||
                QFileInfo::exists(Folder().filePath(QStringLiteral("W1.jpg"))));
    // The cancel comes at W2, so the run must never get to W3.
    EXPECT_TRUE(Folder().entryList({QStringLiteral("W3*.jpg")}, QDir::Files).isEmpty());
    ASSERT_EQ(prompts.MessageCount(), 1);
    // W1 is named as the last output, since W2 was announced but nothing was written for it.
    EXPECT_EQ(prompts.LastText(), messages.BatchCancelledMessage + QStringLiteral("\n") +
                                      messages.BatchLastOutputLabel + QStringLiteral(" W1"));
}

namespace {

// `path` converted to PDF by LibreOffice headless with a profile of its
// own; empty when LibreOffice is not installed.
QString ConvertToPdf(const QString& path, const QString& outDir)
{
    // The full path is looked up first, so a missing installation gives an empty result at once
    // instead of a failed start.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return {};
    // With the user's own profile the call could be handed to a LibreOffice that is already
    // running. A fresh folder keeps the conversion in this process, and it is deleted on return.
    QTemporaryDir profile;
    QProcess process;
    process.start(soffice,
                  {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
                   QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir, path});
    process.waitForFinished(180000);
    // The name is worked out, not checked: Tabelle.xlsx becomes Tabelle.pdf in outDir. Whether the
    // conversion succeeded is for the caller to find out.
    return QDir(outDir).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".pdf"));
}

// Takes out line breaks and tabs as well as spaces, "12.00 cm" becoming "12.00cm", so texts
// compare equal however the columns are spaced.
QString WithoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

}  // namespace

// The spreadsheet read and printed by LibreOffice holds every text of the
// long report whole, on no more pages than the report.
TEST_F(MainWindowReports, TheSpreadsheetPrintsEveryTextWholeOnTheReportsPages)
{
#if defined(VRK_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the address sanitizer refuses the deep-bound loading the spreadsheet writer needs";
#endif
    ShowResultView();
    window.Reports().SetPreviewShower([](ReportPreview&) {});
    // The long preview leaves the form at 3 in the window's state, and the copy taken below for
    // the comparison carries it along.
    Item("Action_Langform")->trigger();
    const QString chosen = Folder().filePath(QStringLiteral("Tabelle"));
    window.Reports().SetFileChooser([&](ReportExportFormat, const QString&) { return chosen; });
    Item("ExelFormat1")->trigger();
    ASSERT_TRUE(QFileInfo::exists(chosen + QStringLiteral(".xlsx")));
    QTemporaryDir out;
    const QString printed = ConvertToPdf(chosen + QStringLiteral(".xlsx"), out.path());
    if (printed.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "LibreOffice or poppler-utils (scripts/install-deps) are not installed";
    ASSERT_TRUE(IsPdf(printed));

    // The report as the export built it: no frame lines, the drawing as
    // one picture.
    ReportDocument report(DesignReportPages());
    // The switches are changed on a copy, so the window keeps its own report settings.
    auto copy = std::make_unique<DesignState>(window.State());
    copy->View.ReportGraphics = 0;
    copy->View.ReportTextExport = 1;
    BuildReportForOutput(report, *copy, window.Context(), window.Texts().Maker, QDate::currentDate());
    const auto pages = report.PrintedPages();
    // A single page would mean the short form was built, and the comparison would then cover too
    // little.
    ASSERT_GT(pages.size(), 1u);
    EXPECT_LE(PdfPages(printed), int(pages.size()));

    // Every text the report prints stands whole in the spreadsheet's print
    // (read as laid out, without blanks; a text of several lines line by
    // line).
    QProcess layout;
    layout.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), printed, QStringLiteral("-")});
    layout.waitForFinished(20000);
    const QString sheet = WithoutBlanks(QString::fromUtf8(layout.readAllStandardOutput()));
    int texts = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const ReportObject& object : pages[p]->Objects) {
            // Objects that are not memos are passed over, and so are memos with page variables,
            // whose text depends on the paging, which may differ in the spreadsheet.
            if (object.Kind != ReportObjectKind::Memo || object.PageVariables)
                continue;
            for (const QString& line :
                 PrintedMemoText(object, int(p) + 1, int(pages.size())).split(QLatin1Char('\n'))) {
                // Blanks are removed on both sides, as the sheet was stripped above. An empty line
                // is then skipped, because contains() is true for an empty text and it would only
                // swell the count.
                const QString text = WithoutBlanks(line);
                if (text.isEmpty())
                    continue;
                ++texts;
                EXPECT_TRUE(sheet.contains(text)) << "page " << p + 1 << ": " << object.Text.toStdString();
            }
        }
    }
    // Guards against passing on nothing: if the loops found no memos, no text would have been
    // compared and no check could have failed.
    EXPECT_GT(texts, 60);
}
