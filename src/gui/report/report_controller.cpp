/*
 * Turns the calculated position into reports: preview, print, PDF, the export formats and a batch
 * over all positions of the project. A single report follows one path: recalculate unless locked,
 * write the form into the view state, let BuildCurrent fill report_ from that state, then output
 * and clear it. The order matters, since the builder takes the form from the state and not from
 * arguments. A preview keeps report_ filled until it closes. The batch works on a document of its
 * own and reaches printer, files and progress dialog through BatchDriver.
 */
#include "gui/report/report_controller.h"

#include "base/message_texts.h"
#include "base/number_format.h"
#include "base/prompts.h"
#include "document/all_positions_output.h"
#include "document/position_document.h"
#include "document/report_side_files.h"
#include "gui/common/controller_ports.h"
#include "gui/common/main_actions.h"
#include "gui/common/main_window_shell.h"
#include "gui/common/report_preview.h"
#include "gui/common/report_printing.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/engine/page_model.h"
#include "report/engine/page_painter.h"
#include "report/engine/report_pdf.h"
#include "report/engine/text_measure.h"
#include "report/output/position_report_output.h"
#include "report/output/report_file_names.h"
#include "report/output/report_page_selection.h"
#include "storage/project_table.h"
#include "texts/message_boxes.h"
#include "texts/output_texts.h"
#include "texts/text_resources.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QToolButton>
#include <QWidget>

#include <array>

namespace {

// The hourglass while a command builds and writes; back on every way out.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each construction must be matched by exactly one
    // restore. Nested objects are therefore fine, but a copy would restore twice, which is why
    // copying is deleted.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Groups of menu items of which one is ticked: MarkChosen gets the group together with the item
// that applies.
const std::array<Action, 2> kPreviewFormItems{Action::PrintShortForm, Action::PrintLongForm};
const std::array<Action, 2> kBatchFormMenus{Action::PrintAllShortMenu, Action::PrintAllLongMenu};
const std::array<Action, 2> kFormChoiceItems{Action::PreviewShortForm, Action::PreviewLongForm};

// The ending without its dot, as PositionReportFile takes it; ChooseFile puts the dot in front
// itself.
QString Extension(ReportExportFormat format)
{
    switch (format) {
    case ReportExportFormat::Pdf: return QStringLiteral("pdf");
    case ReportExportFormat::Jpeg: return QStringLiteral("jpg");
    case ReportExportFormat::Html: return QStringLiteral("html");
    case ReportExportFormat::Rtf: return QStringLiteral("rtf");
    case ReportExportFormat::Spreadsheet: return QStringLiteral("xlsx");
    }
    return {};
}

// The formats for which BuildCurrent is asked for the text variant of the report. PDF and JPEG
// take the drawn pages.
bool IsTextExport(ReportExportFormat format)
{
    return format == ReportExportFormat::Html || format == ReportExportFormat::Rtf ||
           format == ReportExportFormat::Spreadsheet;
}

// The batch's output of one report: added to the print job, or written
// into the project folder under the position's name; the progress dialog
// names the position being written, steps and cancels.
class BatchDriver : public BatchSteps {
public:
    // Keeps references and a plain job pointer, so dialog, messages, measure and job must outlive
    // the driver. The job is null unless the kind is Print, and Output uses it only then.
    BatchDriver(QProgressDialog& progress, const MessageCatalogue& messages, ReportController::BatchKind kind,
                QString folder, ReportPrinting::Job* job, const TextMeasure& measure)
        : progress_(progress), messages_(messages), kind_(kind), folder_(std::move(folder)), job_(job),
          measure_(measure)
    {}

    bool Progress(int index, int count, const QString& name) override
    {
        // The maximum is set again on each call, so the driver needs no count in advance. An empty
        // name leaves the last label standing while the bar still moves.
        progress_.setMaximum(count);
        if (!name.isEmpty())
            progress_.setLabelText(BatchProgressLabel(messages_, name, index, count));
        progress_.setValue(index);
        // Shown now, not after the next position.
        QCoreApplication::processEvents();
        // False reports the user's cancel to the batch. The click can be seen here because the
        // events were processed just before.
        return !progress_.wasCanceled();
    }

    Expected<void> Output(const ReportDocument& report, const BatchPosition& position) override
    {
        if (kind_ == ReportController::BatchKind::Print) {
            // The job knows only its own failure text; the position's name is added so that the
            // message tells which report failed.
            if (!job_->Add(report, measure_))
                return Fail(position.Name, 0, job_->FailureText());
            return {};
        }
        const ReportExportFormat format =
            kind_ == ReportController::BatchKind::Pdf ? ReportExportFormat::Pdf : ReportExportFormat::Jpeg;
        // One file per position name in the project folder, with an ending that matches the format
        // chosen above.
        const QString path = PositionReportFile(
            folder_, position.Name, format == ReportExportFormat::Pdf ? QStringLiteral("pdf") : QStringLiteral("jpg"));
        const Expected<QStringList> written = ExportReport(report, format, path, measure_);
        if (!written)
            return Unexpected{written.error()};
        return {};
    }

private:
    QProgressDialog& progress_;
    const MessageCatalogue& messages_;
    ReportController::BatchKind kind_;
    QString folder_;
    ReportPrinting::Job* job_;
    const TextMeasure& measure_;
};

// The form the report menu has chosen, for printing and the PDF.
void TakeChosenForm(ViewState& v)
{
    // Only 3 means the long form. A choice of 2, or one never made, gives the short form without
    // verification, so printing works with any value, whereas PreviewChosenForm needs 2 or 3.
    const bool longForm = v.ReportFormChoice == 3;
    v.ReportForm = longForm ? kLongReportForm : kShortReportForm;
    v.ReportHasVerification = longForm ? 1 : 0;
}

}  // namespace

// The window is the QObject parent and so deletes the controller. Measure and report document are
// made at once, while printing and preview wait for their first use.
ReportController::ReportController(MainWindowShell& shell, CalculationPort& calculation)
    : QObject(shell.Window()), shell_(shell), calculation_(calculation),
      measure_(std::make_unique<FontMetricsMeasure>()), report_(std::make_unique<ReportDocument>(DesignReportPages()))
{}

ReportController::~ReportController() = default;

// Connects the commands of menu, toolbar and popup to the methods below. It has to run before any
// of them can be triggered.
void ReportController::BindActions()
{
    MainActions& actions = shell_.Actions();
    // Created before the loops and Bind below, which look this item up.
    actions.CreateItem(Action::PreviewFullForm);
    // The chosen form is ticked.
    for (Action a : {Action::PrintShortForm, Action::PrintLongForm, Action::PreviewShortForm, Action::PreviewLongForm,
                     Action::PrintAllShortMenu, Action::PrintAllLongMenu}) {
        if (QAction* item = actions.Item(a))
            item->setCheckable(true);
    }
    actions.Bind(Action::PrintShortForm, [this] { Preview(Form::Short); });
    actions.Bind(Action::PrintLongForm, [this] { Preview(Form::Long); });
    actions.Bind(Action::PreviewFullForm, [this] { Preview(Form::Full); });
    // The keys work wherever the window has the focus, not only in the popup.
    for (Action a : {Action::PrintShortForm, Action::PrintLongForm, Action::PreviewFullForm}) {
        if (QAction* item = actions.Item(a)) {
            item->setShortcutContext(Qt::WindowShortcut);
            shell_.Window()->addAction(item);
        }
    }
    actions.Bind(Action::PagePreview, [this] { PreviewChosenForm(); });
    if (QToolButton* button = actions.Button(Action::PagePreview)) {
        // The left button shows the chosen form; the right button opens the popup with the forms
        // to pick from.
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this,
                [this] { shell_.Actions().Popup(Action::PrintPopup); });
    }
    actions.Bind(Action::Print, [this] { Print(); });
    actions.Bind(Action::SavePdf, [this] { SavePdf(); });
    actions.Bind(Action::PrinterSetup, [this] { PrinterSetup(); });
    actions.Bind(Action::PreviewShortForm, [this] { ChooseForm(false); });
    actions.Bind(Action::PreviewLongForm, [this] { ChooseForm(true); });
    actions.Bind(Action::ExportJpeg, [this] { Export(ReportExportFormat::Jpeg); });
    actions.Bind(Action::ExportPdf, [this] { Export(ReportExportFormat::Pdf); });
    actions.Bind(Action::ExportHtml, [this] { Export(ReportExportFormat::Html); });
    actions.Bind(Action::ExportRtf, [this] { Export(ReportExportFormat::Rtf); });
    actions.Bind(Action::ExportSpreadsheet, [this] { Export(ReportExportFormat::Spreadsheet); });
    actions.Bind(Action::PrintAllShort, [this] { OutputAllPositions(false, BatchKind::Print); });
    actions.Bind(Action::SaveAllShortAsJpeg, [this] { OutputAllPositions(false, BatchKind::Jpeg); });
    actions.Bind(Action::SaveAllShortAsPdf, [this] { OutputAllPositions(false, BatchKind::Pdf); });
    actions.Bind(Action::PrintAllLong, [this] { OutputAllPositions(true, BatchKind::Print); });
    actions.Bind(Action::SaveAllLongAsJpeg, [this] { OutputAllPositions(true, BatchKind::Jpeg); });
    actions.Bind(Action::SaveAllLongAsPdf, [this] { OutputAllPositions(true, BatchKind::Pdf); });
    // The form is read when the command is triggered, so a choice made after binding counts. Any
    // value but 3 gives the short form.
    actions.Bind(Action::PrintAllPositions, [this] {
        OutputAllPositions(shell_.Document().State().View.ReportFormChoice == 3, BatchKind::Print);
    });
    actions.Bind(Action::SaveAllPositionsAsPdf,
                 [this] { OutputAllPositions(shell_.Document().State().View.ReportFormChoice == 3, BatchKind::Pdf); });
}

// Made on first use and then shared by print, batch, preview and printer setup, so that a printer
// set up in one place serves the others. The proposal is a callback because the current position
// can change between prints.
ReportPrinting& ReportController::Printing()
{
    if (!printing_) {
        printing_ = std::make_unique<ReportPrinting>(shell_.Context().Messages,
                                                     [this]() -> Prompts& { return shell_.UserPrompts(); });
        printing_->SetPdfProposal([this] { return ProposedPdf(); });
    }
    return *printing_;
}

// The PDF folder comes first, the project folder stands in when none is set. For a position "W1"
// without a PDF folder, the proposal is W1's PDF in the project folder; without a name it is the
// folder alone.
QString ReportController::ProposedPdf() const
{
    const DesignState& state = shell_.Document().State();
    const QString folder = !state.View.PdfDirectory.isEmpty() ? state.View.PdfDirectory : state.View.ProjectDirectory;
    const QString name = state.Input.PositionName[0];
    if (name.isEmpty())
        return folder;
    return PositionReportFile(folder, name, QStringLiteral("pdf"));
}

// One preview window is made and used again. When it closes its report, report_ is emptied, so the
// next preview has to build afresh, as Preview does.
ReportPreview* ReportController::PreviewInstance()
{
    if (preview_ == nullptr) {
        preview_ = new ReportPreview(*measure_, shell_.UserPrompts(), shell_.Window());
        preview_->SetPrinting(&Printing());
        shell_.ApplyTextsTo(preview_);
        connect(preview_, &ReportPreview::closedReport, this, [this] { report_->Clear(); });
    }
    return preview_;
}

// A locked position is output with its stored results. Recalculating it could change what the lock
// is meant to keep.
void ReportController::RecalculateUnlessLocked()
{
    if (shell_.Document().State().View.InputLocked != 1)
        calculation_.RecalculateAndSave();
}

// Fills report_ from the current state, texts and date. Changes to the form must be in the view
// state before this call, and the caller clears the document after output.
void ReportController::BuildCurrent(bool textExport)
{
    // The text exports take the drawing as one picture and no frame lines.
    ReportBuildOptions options;
    options.TextExport = textExport;
    BuildReportForOutput(*report_, shell_.Document().State(), shell_.Context(), shell_.Texts().Maker,
                         QDate::currentDate(), options);
}

void ReportController::Preview(Form form)
{
    // A preview needs the result view, and the full form exists only for the BqWy anchor system.
    // Other requests end here without a message, before anything is recalculated.
    if (!shell_.InResultView())
        return;
    if (form == Form::Full && shell_.Document().State().Input.AnchorSystem != AnchorSystemCode::BqWy)
        return;
    RecalculateUnlessLocked();
    // The full form is the long form with one more flag: Short gives 0 for verification and full
    // form, Long gives 1 and 0, Full gives 1 and 1.
    const bool longForm = form != Form::Short;
    shell_.Document().ApplyView([&](ViewState& v) {
        v.ReportKind = 1;
        v.ReportForm = longForm ? kLongReportForm : kShortReportForm;
        v.ReportFullForm = form == Form::Full ? 1 : 0;
        v.ReportHasVerification = longForm ? 1 : 0;
        v.ReportOutputKind = 3;
        v.ReportGraphics = 1;
    });
    shell_.Actions().MarkChosen(kPreviewFormItems, longForm ? Action::PrintLongForm : Action::PrintShortForm);

    // The PDF of the position goes into the project's PDF folder first.
    const DesignState& state = shell_.Document().State();
    {
        // The hourglass covers building and writing only. The block ends before the preview opens,
        // which would otherwise run under it.
        WaitCursor wait;
        BuildCurrent(false);
        if (!state.View.PdfDirectory.isEmpty()) {
            // A project made elsewhere may come without its PDF folder.
            QDir().mkpath(state.View.PdfDirectory);
            PdfDocumentInfo info;
            info.Title = report_->Title;
            const QString path =
                PositionReportFile(state.View.PdfDirectory, state.Input.PositionName[0], QStringLiteral("pdf"));
            // A failed PDF is reported, but the side files are still tried and the preview still
            // opens.
            if (const Expected<void> written = WriteReportPdf(*report_, path, *measure_, info); !written)
                ShowOutcomeError(written.error().ToString());
            // The exchange drawing beside it, when the settings ask for it.
            // The DXF follows through its own command, once.
            if (const Expected<QString> side = SaveReportSideFiles(state, shell_.Context(), DecimalSeparator()); !side)
                ShowOutcomeError(side.error().ToString());
        }
        // Called after the report is built, whether or not the project has a PDF folder.
        if (writeBesideReport_)
            writeBesideReport_();
    }
    ReportPreview* preview = PreviewInstance();
    preview->SetPdfProposal(ProposedPdf());
    PdfDocumentInfo info;
    info.Title = report_->Title;
    // The preview gets a plain pointer to report_ and a way to rebuild it in place, so the
    // document must neither be replaced nor cleared while it is shown.
    preview->ShowReport(report_.get(), info, [this] { BuildCurrent(false); });
    // A set handler takes over the showing, and the modal exec() below is skipped.
    if (showPreview_) {
        showPreview_(*preview);
        return;
    }
    // Maximised by its state: a dialog already shown when exec() starts
    // would not be modal.
    preview->setWindowState(preview->windowState() | Qt::WindowMaximized);
    preview->exec();
}

// Before a form has been chosen, with a value other than 2 or 3, this does nothing.
void ReportController::PreviewChosenForm()
{
    const int choice = shell_.Document().State().View.ReportFormChoice;
    if (choice == 2)
        Preview(Form::Short);
    else if (choice == 3)
        Preview(Form::Long);
}

// Only remembers the choice as 2 or 3 and ticks it. The form fields of the report change later,
// when a command takes the choice over.
void ReportController::ChooseForm(bool longForm)
{
    shell_.Document().ApplyView([&](ViewState& v) { v.ReportFormChoice = longForm ? 3 : 2; });
    shell_.Actions().MarkChosen(kFormChoiceItems, longForm ? Action::PreviewLongForm : Action::PreviewShortForm);
}

void ReportController::Print()
{
    WaitCursor wait;
    RecalculateUnlessLocked();
    // Placed before BuildCurrent, which would otherwise lay out the form of the last preview or
    // batch.
    shell_.Document().ApplyView(TakeChosenForm);
    BuildCurrent(false);
    {
        // The questions of a print without a printer want the normal cursor.
        QApplication::restoreOverrideCursor();
        Printing().Print(*report_, *measure_, ProposedPdf(), shell_.Window());
        // Puts back the cursor taken off above. The override stack goes from one to none for the
        // questions and back to one, so that the destructor of wait finds its own entry to remove.
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    report_->Clear();
}

void ReportController::SavePdf()
{
    {
        // This first block ends before the file dialog, so the user chooses under the normal
        // cursor; a second hourglass covers building and writing.
        WaitCursor wait;
        RecalculateUnlessLocked();
        shell_.Document().ApplyView([](ViewState& v) {
            TakeChosenForm(v);
            v.ReportKind = 1;
        });
    }
    const DesignState& state = shell_.Document().State();
    // The folder is made before the dialog opens, because the dialog is to start in it.
    if (!state.View.PdfDirectory.isEmpty())
        QDir().mkpath(state.View.PdfDirectory);
    QString path =
        ChooseFile(ReportExportFormat::Pdf,
                   !state.View.PdfDirectory.isEmpty() ? state.View.PdfDirectory : state.View.ProjectDirectory);
    if (path.isEmpty())
        return;
    WaitCursor wait;
    BuildCurrent(false);
    PdfDocumentInfo info;
    info.Title = report_->Title;
    if (const Expected<void> written = WriteReportPdf(*report_, path, *measure_, info); !written)
        ShowOutcomeError(written.error().ToString());
    report_->Clear();
}

void ReportController::PrinterSetup()
{
    Printing().Setup(shell_.Window());
}

// Writes the current position in one of the export formats. Unlike SavePdf it starts in the
// project folder, and it does not take over the form chosen in the menu.
void ReportController::Export(ReportExportFormat format)
{
    // The file first: a cancel ends the command before anything is
    // recalculated or written.
    const QString path = ChooseFile(format, shell_.Document().State().View.ProjectDirectory);
    if (path.isEmpty())
        return;
    // Only this program's input waits while it builds and writes (the
    // hourglass); the input of other programs is never blocked.
    WaitCursor wait;
    RecalculateUnlessLocked();
    // HTML, RTF and spreadsheet get the text variant, PDF and JPEG the drawn one.
    BuildCurrent(IsTextExport(format));
    const Expected<QStringList> written = ExportReport(*report_, format, path, *measure_);
    report_->Clear();
    // The view flags return to the drawn report even when writing failed, so that the next output
    // does not inherit the text variant. The error is shown after that.
    if (format != ReportExportFormat::Jpeg)
        shell_.Document().ApplyView([](ViewState& v) {
            v.ReportGraphics = 1;
            v.ReportTextExport = 0;
        });
    if (!written)
        ShowOutcomeError(written.error().ToString());
}

// Outputs each position of the project in one form: as one print job, or as a PDF or JPEG file per
// position. Form and ticks are set first and stay so even if the batch then finds no positions or
// is cancelled.
void ReportController::OutputAllPositions(bool longForm, BatchKind kind)
{
    PositionDocument& document = shell_.Document();
    MainActions& actions = shell_.Actions();
    document.ApplyView([&](ViewState& v) {
        v.ReportForm = longForm ? kLongReportForm : kShortReportForm;
        v.ReportFullForm = 0;
        v.ReportHasVerification = longForm ? 1 : 0;
        // The output kind is 1 for print, 2 for JPEG and 3 for PDF, the value Preview sets as
        // well.
        v.ReportOutputKind = kind == BatchKind::Print ? 1 : kind == BatchKind::Jpeg ? 2 : 3;
        // Only the PDF batch also changes the form remembered for later commands.
        if (kind == BatchKind::Pdf)
            v.ReportFormChoice = longForm ? 3 : 2;
    });
    actions.MarkChosen(kPreviewFormItems, longForm ? Action::PrintLongForm : Action::PrintShortForm);
    actions.MarkChosen(kBatchFormMenus, longForm ? Action::PrintAllLongMenu : Action::PrintAllShortMenu);

    const DesignState& current = document.State();
    const MessageCatalogue& messages = shell_.Context().Messages;
    std::vector<BatchPosition> positions;
    // The table stays in scope in the else branch, where its error is read. Without a project path
    // no error is shown; the list stays empty and the message about missing positions follows.
    if (Expected<ProjectTable> table = ProjectTable::Open(current.View.ProjectFilePath)) {
        const Expected<std::vector<ProjectRow>> rows = table->Rows();
        if (!rows) {
            ShowErrorBox(shell_.UserPrompts(), messages, rows.error().ToString());
            return;
        }
        positions = PositionsOfRows(*rows);
    } else if (!current.View.ProjectFilePath.isEmpty()) {
        ShowErrorBox(shell_.UserPrompts(), messages, table.error().ToString());
        return;
    }
    if (positions.empty()) {
        shell_.UserPrompts().Message(messages.NoPositionsYetMessage, messages.WarningCaption, PromptIcon::Warning);
        return;
    }

    // A print opens one job for every position, on the session's printer
    // (or, with none, the PDF file the user names: the project's name in
    // its PDF folder is proposed).
    std::unique_ptr<ReportPrinting::Job> job;
    if (kind == BatchKind::Print) {
        const QString folder =
            !current.View.PdfDirectory.isEmpty() ? current.View.PdfDirectory : current.View.ProjectDirectory;
        const QString project = QFileInfo(current.View.ProjectFilePath).completeBaseName();
        job = Printing().StartJob(project, PositionReportFile(folder, project, QStringLiteral("pdf")), shell_.Window());
        // Without a job there is nothing to print to, so the batch ends before the progress dialog
        // appears.
        if (!job)
            return;
    }

    const bool english = current.View.LanguageFlag == 2;
    const BatchOutputKind outputKind = kind == BatchKind::Print  ? BatchOutputKind::Print
                                       : kind == BatchKind::Jpeg ? BatchOutputKind::Jpeg
                                                                 : BatchOutputKind::Pdf;
    // The range runs from 0 to the number of positions, so three positions give 0 to 3.
    QProgressDialog progress(BatchProgressCaption(messages, outputKind, longForm),
                             english ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen"), 0, int(positions.size()),
                             shell_.Window());
    progress.setObjectName(QStringLiteral("BatchProgress"));
    progress.setWindowTitle(BatchProgressCaption(messages, outputKind, longForm));
    progress.setWindowModality(Qt::WindowModal);
    // Zero makes the dialog appear at once; by default Qt waits to see whether the work takes long
    // enough. Window modality keeps the main window from starting another command while the batch
    // processes events.
    progress.setMinimumDuration(0);
    progress.setMinimumWidth(420);
    if (progressShown_)
        progressShown_(progress);
    BatchDriver driver(progress, messages, kind, current.View.ProjectDirectory, job.get(), *measure_);
    // A document separate from report_, which therefore stays untouched by the batch.
    ReportDocument report(DesignReportPages());
    BatchOutcome outcome;
    {
        WaitCursor wait;
        // The leading :: is needed: without it the name would find this method and not the free
        // function that walks through the positions.
        outcome = ::OutputAllPositions(positions, current, shell_.Context(), shell_.Texts().Maker, QDate::currentDate(),
                                       shell_.UserPrompts(), report, driver);
        // What was printed before a cancel or a failure still goes out.
        if (job && !outcome.Failure && !job->Finish())
            outcome.Failure = ReadError{outcome.LastOutput, 0, job->FailureText()};
    }
    // Closed before the messages below, so that it does not stand beside them. The outcome has
    // been taken by then.
    progress.close();
    // A failure outranks a cancel, so at most one of the two is reported. A failure without a file
    // name shows its bare message.
    if (outcome.Failure)
        ShowOutcomeError(outcome.Failure->File.isEmpty() ? outcome.Failure->Message : outcome.Failure->ToString());
    else if (outcome.Cancelled)
        shell_.UserPrompts().Message(BatchCancelledText(messages, outcome.LastOutput), messages.NoteCaption,
                                     PromptIcon::Information);
    // Skipped positions are named in every case, also after a failure or a cancel.
    const QString skipped = SkippedPositionsText(outcome.Skipped, current.View.LanguageFlag);
    if (!skipped.isEmpty())
        ShowWarningBox(shell_.UserPrompts(), messages, skipped);
}

QString ReportController::ChooseFile(ReportExportFormat format, const QString& folder)
{
    // The dialog opens on the position's name in the command's folder, as
    // the preview names the PDF it writes.
    const QString name = shell_.Document().State().Input.PositionName[0];
    const QString proposed = name.isEmpty() ? folder : PositionReportFile(folder, name, Extension(format));
    // A set chooser replaces the file dialog. It gets the same proposal and, like the dialog,
    // returns an empty string for a cancel.
    QString path = chooseFile_
                       ? chooseFile_(format, proposed)
                       : QFileDialog::getSaveFileName(shell_.Window(), QString(), proposed, ReportExportFilter(format));
    if (path.isEmpty())
        return {};
    const QString extension = QLatin1Char('.') + Extension(format);
    // The ending is added unless the name already has it in any case. For PDF, "W1" becomes
    // "W1.pdf", "W1.PDF" stays and "W1.txt" becomes "W1.txt.pdf"; .jpeg and .htm also pass for
    // their formats.
    if (!path.endsWith(extension, Qt::CaseInsensitive) &&
        !(format == ReportExportFormat::Jpeg && path.endsWith(QStringLiteral(".jpeg"), Qt::CaseInsensitive)) &&
        !(format == ReportExportFormat::Html && path.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive)))
        path += extension;
    return path;
}

void ReportController::ShowOutcomeError(const QString& text)
{
    ShowErrorBox(shell_.UserPrompts(), shell_.Context().Messages, text);
}
