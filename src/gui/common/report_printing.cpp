/*
 * Keeps the print settings of the session and sends reports to a printer or a PDF file under them.
 * Setup changes the settings through the print dialog; StartJob copies them into a job, asking for
 * a PDF file when there is no printer; the job's Add and Finish then pass the pages through a
 * sink. Once a job has failed, its further calls return false. Print runs these steps for a single
 * report and shows the failure text.
 */
#include "gui/common/report_printing.h"

#include "base/prompts.h"
#include "model/message_catalogue.h"
#include "report/engine/page_model.h"
#include "report/engine/page_painter.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>

#include <algorithm>

namespace {

// An empty path stays empty, so that it still means no file; report becomes report.pdf, and
// report.PDF is left alone.
QString WithPdfEnding(QString path)
{
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    return path;
}

}  // namespace

ReportPrinting::ReportPrinting(const MessageCatalogue& messages, std::function<Prompts&()> prompts)
    : messages_(messages), prompts_(std::move(prompts)),
      printerNames_([] { return QPrinterInfo::availablePrinterNames(); })
{}

ReportPrinting::~ReportPrinting() = default;

// Used both to preset the dialog and to set up a job, so the two start from the same values. An
// empty printer name leaves the printer Qt picked by default, and a copy count below 1 becomes 1.
void ReportPrinting::Apply(const Settings& settings, QPrinter& printer) const
{
    printer.setFullPage(true);
    printer.setCreator(QStringLiteral("NORVICK"));
    if (settings.ToPdfFile) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(settings.PdfFile);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        if (!settings.PrinterName.isEmpty())
            printer.setPrinterName(settings.PrinterName);
    }
    printer.setCopyCount(std::max(1, settings.Copies));
    printer.setColorMode(settings.Colour);
    printer.setDuplex(settings.Duplex);
}

// A chosen PDF file counts as a printer, so StartJob asks nothing then.
bool ReportPrinting::HasPrinter() const
{
    return settings_.ToPdfFile || !printerNames_().isEmpty();
}

QString ReportPrinting::NameOf(const Settings& settings) const
{
    if (settings.ToPdfFile)
        return messages_.PdfFilePrinterName + QLatin1Char(' ') + QDir::toNativeSeparators(settings.PdfFile);
    if (!settings.PrinterName.isEmpty())
        return settings.PrinterName;
    return QPrinterInfo::defaultPrinterName();
}

// Picks one of three reasons: the PDF file cannot be written, the printer has no name or is not in
// the system's list, or it is listed and refused the job.
QString ReportPrinting::FailureText(const Settings& settings) const
{
    QString reason;
    if (settings.ToPdfFile) {
        reason = messages_.PrintFileNotWritableReason;
    } else {
        const QString name = NameOf(settings);
        reason = name.isEmpty() || !printerNames_().contains(name) ? messages_.PrinterMissingReason
                                                                   : messages_.PrinterRefusedReason;
    }
    return messages_.PrintFailedMessage + QLatin1Char('\n') + messages_.PrinterLabel + QLatin1Char(' ') +
           NameOf(settings) + QLatin1Char('\n') + messages_.PrintReasonLabel + QLatin1Char(' ') + reason;
}

void ReportPrinting::UsePrinter(const QString& name)
{
    settings_.ToPdfFile = false;
    settings_.PrinterName = name;
}

void ReportPrinting::UsePdfFile(const QString& path)
{
    settings_.ToPdfFile = true;
    settings_.PdfFile = WithPdfEnding(path);
}

// Works on a copy of the settings and a printer of its own, and replaces settings_ only after the
// dialog is accepted. Cancelling therefore leaves the session as it was, including when the copy
// had switched to PDF for want of a printer.
bool ReportPrinting::Setup(QWidget* parent, SetupUse use)
{
    QPrinter printer(QPrinter::HighResolution);
    Settings shown = settings_;
    // Without a printer of the system the dialog offers the PDF file alone;
    // it starts on the file the reports propose.
    if (!shown.ToPdfFile && printerNames_().isEmpty())
        shown.ToPdfFile = true;
    if (shown.ToPdfFile && shown.PdfFile.isEmpty() && pdfProposal_)
        shown.PdfFile = pdfProposal_();
    Apply(shown, printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // The button says what pressing it does: a set-up alone chooses and
    // prints nothing, so its button is no "Print"; before a print it is.
    const QString button = use == SetupUse::Choose ? QCoreApplication::translate("QPlatformTheme", "OK")
                                                   : QCoreApplication::translate("QPrintDialog", "&Print");
    // Relabels the Ok button inside the dialog's button box; a platform dialog without such a box
    // keeps its own label.
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            ok->setText(button);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Settings chosen;
    chosen.ToPdfFile = printer.outputFormat() == QPrinter::PdfFormat;
    chosen.PdfFile = chosen.ToPdfFile ? WithPdfEnding(printer.outputFileName()) : QString();
    // Choosing a PDF file keeps the earlier printer name in the settings instead of overwriting
    // it.
    chosen.PrinterName = chosen.ToPdfFile ? settings_.PrinterName : printer.printerName();
    chosen.Copies = printer.copyCount();
    chosen.Colour = printer.colorMode();
    chosen.Duplex = printer.duplex();
    settings_ = chosen;
    return true;
}

// Owns a copy of the settings, so a later Setup does not reach a job already started. Target and
// document name are set before the sink is made on the printer.
ReportPrinting::Job::Job(const ReportPrinting& owner, Settings settings, const QString& documentName)
    : owner_(owner), settings_(std::move(settings)), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    owner_.Apply(settings_, *printer_);
    printer_->setDocName(documentName);
    sink_ = std::make_unique<ReportPageSink>(*printer_);
}

ReportPrinting::Job::~Job()
{
    // A job not finished is given up: nothing half-printed stays open.
    if (sink_ && !failed_)
        sink_->End();
}

// Aborts only a printer that is at work, and fixes the failure text now, while the list of
// printers still matches the moment of the failure.
void ReportPrinting::Job::Fail()
{
    failed_ = true;
    if (printer_ && printer_->printerState() == QPrinter::Active)
        printer_->abort();
    failure_ = owner_.FailureText(settings_);
}

bool ReportPrinting::Job::Add(const ReportDocument& report, const TextMeasure& measure)
{
    if (failed_)
        return false;
    // A folder that is missing or read-only lets the PDF writer fail
    // silently later; it is a failure now.
    if (settings_.ToPdfFile) {
        // The folder must exist and be writable, and a file already there must be writable too; a
        // bare file name is checked against the current directory.
        const QFileInfo file(settings_.PdfFile);
        const QFileInfo folder(file.absolutePath());
        if (settings_.PdfFile.isEmpty() || !folder.isDir() || !folder.isWritable() ||
            (file.exists() && !file.isWritable())) {
            Fail();
            return false;
        }
    }
    if (!sink_->Add(report, measure) || printer_->printerState() == QPrinter::Error) {
        Fail();
        return false;
    }
    return true;
}

// Add leaves the sink open, so a job counts as printed only when this returns true.
bool ReportPrinting::Job::Finish()
{
    if (failed_)
        return false;
    if (!sink_->End() || printer_->printerState() == QPrinter::Error) {
        Fail();
        return false;
    }
    return true;
}

// Null means that the user declined or chose no file, which is no failure. The chosen file goes
// into the job's copy alone, so without a printer the next job asks again.
std::unique_ptr<ReportPrinting::Job> ReportPrinting::StartJob(const QString& documentName, const QString& proposedPdf,
                                                              QWidget* parent)
{
    Settings settings = settings_;
    if (!HasPrinter()) {
        if (prompts_().Question(messages_.NoPrinterQuestion, messages_.WarningCaption, PromptButtons::YesNo,
                                PromptIcon::Warning) != PromptAnswer::Yes)
            return nullptr;
        QString path =
            choosePdf_ ? choosePdf_(proposedPdf)
                       : QFileDialog::getSaveFileName(parent, QString(), proposedPdf, QStringLiteral("pdf (*.pdf)"));
        if (path.isEmpty())
            return nullptr;
        settings.ToPdfFile = true;
        settings.PdfFile = WithPdfEnding(path);
    }
    return std::unique_ptr<Job>(new Job(*this, std::move(settings), documentName));
}

// False covers both a declined job and a failed one, but only the failed one brings a message.
bool ReportPrinting::Print(const ReportDocument& report, const TextMeasure& measure, const QString& proposedPdf,
                           QWidget* parent)
{
    std::unique_ptr<Job> job = StartJob(report.Title, proposedPdf, parent);
    if (!job)
        return false;
    if (job->Add(report, measure) && job->Finish())
        return true;
    ShowFailure(job->FailureText());
    return false;
}

void ReportPrinting::ShowFailure(const QString& text)
{
    prompts_().Message(text, messages_.ErrorCaption, PromptIcon::Error);
}
