#include "base/ini_file.h"
#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "gui/main_window/main_window.h"
#include "gui/main_window/report_controller.h"
#include "gui/report/report_preview.h"
#include "storage/position_file.h"
#include "storage/project_file.h"
#include "storage/project_table.h"
#include "support/dialog_driver.h"
#include "support/shipped_resources.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Every saved value of a position as the position file holds it.
QString SavedValues(const DesignState& state, const DesignContext& context)
{
    DesignState copy = state;
    IniFile ini;
    EXPECT_TRUE(WritePositionSections(copy, context, ini).has_value());
    return ini.ToText();
}

QString PdfText(const QString& path)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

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
        window.UsePrompts(&prompts);
        prompts.SetFallback(PromptAnswer::No);
        window.resize(1280, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QString project = Folder().filePath(QStringLiteral("Halle.prj"));
        {
            Expected<ProjectTable> table = ProjectTable::Create(project);
            ASSERT_TRUE(table.has_value());
            for (const char* name : {"W1", "W2", "W3"}) {
                ProjectRow row;
                row.Position = QString::fromLatin1(name);
                row.Quantity = 2;
                row.Article = QStringLiteral("BQ 1");
                row.Count = 1;
                ASSERT_TRUE(table->ReplacePosition(row.Position, {row}).has_value());
            }
        }
        Save("W1", 10);
        Save("W3", 12);
        window.Services().ChooseProjectFile = [project](const QString&, bool newProject) {
            return newProject ? QString() : project;
        };
        window.findChild<QAction*>(QStringLiteral("Projektffnen1"))->trigger();
        ASSERT_EQ(window.State().Input.PositionName[0], QStringLiteral("W3"));
    }

    QDir Folder() const { return QDir(dir.path()); }

    void Save(const char* name, float facing)
    {
        DesignState state = window.State();  // the start values of the tables
        state.View.ProjectDirectory = dir.path();
        state.Input.PositionName[0] = QString::fromLatin1(name);
        state.Input.VsThickness = facing;
        RecordingPrompts quiet;
        CalculatePosition(state, window.Context(), quiet);
        state.View.PositionFilePath = Folder().filePath(QString::fromLatin1(name) + QStringLiteral(".000"));
        state.View.SaveToPositionFile = 1;
        ASSERT_TRUE(SavePositionFile(state, window.Context()).has_value());
    }

    QAction* Item(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    QToolButton* Button(const char* name) { return window.findChild<QToolButton*>(QString::fromLatin1(name)); }

    void ShowResultView()
    {
        Button("SpeedButton3")->click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(window.InResultView());
    }

    QTemporaryDir dir;
    RecordingPrompts prompts;
    MainWindow window{ShippedResources()};
};

}  // namespace

TEST_F(MainWindowReports, AllPositionsAsPdfSkipsAndNamesAMissingFileAndLeavesTheCurrentPosition)
{
    const QString before = SavedValues(window.State(), window.Context());
    const int messagesBefore = prompts.MessageCount();
    Item("alsPDFspeichern1")->trigger();

    EXPECT_TRUE(IsPdf(Folder().filePath(QStringLiteral("W1.pdf"))));
    EXPECT_TRUE(IsPdf(Folder().filePath(QStringLiteral("W3.pdf"))));
    EXPECT_FALSE(QFileInfo::exists(Folder().filePath(QStringLiteral("W2.pdf"))));
    const QString w1 = PdfText(Folder().filePath(QStringLiteral("W1.pdf")));
    if (!w1.isEmpty()) {
        EXPECT_TRUE(w1.contains(QStringLiteral("10.00 cm")));
        EXPECT_FALSE(w1.contains(QStringLiteral("12.00 cm")));
    }
    ASSERT_EQ(prompts.MessageCount(), messagesBefore + 1);
    const QString note = prompts.Entries().back().text;
    EXPECT_TRUE(note.contains(QStringLiteral("W2: "))) << note.toStdString();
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
    int shownPages = -1;
    window.Reports().SetPreviewShower([&](ReportPreview& preview) { shownPages = preview.PageCount(); });
    // The project opened on its stored result; nothing in the input view.
    ASSERT_TRUE(window.InResultView());
    Button("SpeedButton7")->click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(window.InResultView());
    Item("Action_Kurzform")->trigger();
    EXPECT_EQ(shownPages, -1);

    ShowResultView();
    Item("Action_Kurzform")->trigger();
    EXPECT_EQ(shownPages, 1);
    EXPECT_TRUE(IsPdf(Folder().filePath(QStringLiteral("PDF/W3.pdf"))));
    EXPECT_EQ(window.State().View.ReportForm, 1);
    EXPECT_TRUE(Item("Action_Kurzform")->isChecked());
    // The DXF beside it only with its switch on.
    const QString dxf = Folder().filePath(QStringLiteral("PDF/W3.dxf"));
    EXPECT_FALSE(QFileInfo::exists(dxf));
    Item("AutomdxfDateierzeugen1")->trigger();
    Item("Action_Kurzform")->trigger();
    QFile drawing(dxf);
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    EXPECT_TRUE(drawing.readAll().endsWith("ENDSEC\r\n0\r\nEOF\r\n"));
    // A drawing that cannot be written is reported once: it is written once.
    drawing.close();
    ASSERT_TRUE(QFile::remove(dxf));
    ASSERT_TRUE(QDir().mkpath(dxf));
    const int messagesBefore = prompts.MessageCount();
    Item("Action_Kurzform")->trigger();
    EXPECT_EQ(prompts.MessageCount(), messagesBefore + 1);
    ASSERT_TRUE(QDir(dxf).removeRecursively());

    Item("Action_Langform")->trigger();
    EXPECT_GT(shownPages, 1);
    EXPECT_EQ(window.State().View.ReportForm, 3);
    EXPECT_TRUE(Item("Action_Langform")->isChecked());
    EXPECT_FALSE(Item("Action_Kurzform")->isChecked());
    EXPECT_EQ(Item("Action_Kurzform")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(Item("Action_Volleform1")->shortcut(), QKeySequence(Qt::Key_F4));
}

TEST_F(MainWindowReports, F2OpensThePageViewModallyOnTheShortForm)
{
    ShowResultView();
    int shownPages = -1;
    DialogDriver driver({{QStringLiteral("Form_FR"), [&](QWidget* w) {
                              auto* preview = qobject_cast<ReportPreview*>(w);
                              ASSERT_TRUE(preview);
                              shownPages = preview->PageCount();
                              preview->reject();
                          }}});
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F2);
    ASSERT_TRUE(driver.WaitUntilDone());
    EXPECT_EQ(shownPages, 1);
}

TEST_F(MainWindowReports, PrintingTheShortChoicePrintsPageOneAloneAfterALongPreview)
{
    ShowResultView();
    window.Reports().SetPreviewShower([](ReportPreview&) {});
    Item("Action_Langform")->trigger();
    Item("KurzformF21")->trigger();
    EXPECT_EQ(window.State().View.ReportFormChoice, 2);
    QPrinter& printer = window.Reports().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = Folder().filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(printed);
    Button("SpeedButton31")->click();
    ASSERT_TRUE(IsPdf(printed));
    if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {printed});
        info.waitForFinished(20000);
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
    }
}

TEST_F(MainWindowReports, TheExportsWriteTheChosenFileAndACancelWritesNothing)
{
    ShowResultView();
    QString chosen;
    window.Reports().SetFileChooser([&](ReportExportFormat, const QString&) { return chosen; });
    Item("PDFFormat1")->trigger();  // cancelled
    EXPECT_TRUE(Folder().entryList({QStringLiteral("*.pdf"), QStringLiteral("*.jpg")}, QDir::Files).isEmpty());

    chosen = Folder().filePath(QStringLiteral("Bericht"));
    Item("PDFFormat1")->trigger();
    EXPECT_TRUE(IsPdf(chosen + QStringLiteral(".pdf")));
    Item("JPEGFormat1")->trigger();
    EXPECT_TRUE(QImage(Folder().filePath(QStringLiteral("Bericht-1.jpg"))).width() > 0);
    // The text exports take the drawing as a picture; the switches are back afterwards.
    Item("HTMLFormat1")->trigger();
    QFile html(chosen + QStringLiteral(".html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral("12.00 cm")));
    EXPECT_TRUE(page.contains(QStringLiteral("<img")));
    EXPECT_EQ(window.State().View.ReportGraphics, 1);
    EXPECT_EQ(window.State().View.ReportTextExport, 0);
}

TEST_F(MainWindowReports, NoReportPrintOrExportCommandIsGreyed)
{
    for (const char* name : {"drucken1", "alsJPEGspeichern1", "alsPDFspeichern1", "drucken2", "alsJPEGspeichern2",
                             "alsPDFspeichern2"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    for (const char* name : {"SpeedButton46", "SpeedButton47", "SpeedButton48"})
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
    ShowResultView();
    for (const char* name : {"JPEGFormat1", "PDFFormat1", "HTMLFormat1", "RTFFormat1", "ExelFormat1", "Action_Kurzform",
                             "Action_Langform", "KurzformF21", "LangformF31", "DXFFormat2", "AutomdxfDateierzeugen1"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    for (const char* name : {"SpeedButton30", "SpeedButton31", "SpeedButton45"})
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
}
