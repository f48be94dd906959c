#pragma once

#include <QPrinter>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Prompts;
class QWidget;
class ReportDocument;
class ReportPageSink;
class TextMeasure;
struct MessageCatalogue;

// The printer of the session: what the printer set-up chose (a printer of
// the system, or printing into a PDF file), used by every print command —
// the page view's, the tool bar's and the output of all positions. Each
// print opens a printer of its own from that choice, so a job that failed
// or is still open never blocks the next one. With no printer on the
// computer a print says so and offers a PDF file instead; a print that
// fails names the printer and the reason.
class ReportPrinting {
    struct Settings {
        bool ToPdfFile = false;
        QString PrinterName;  // empty: the system's default printer
        QString PdfFile;
        int Copies = 1;
        QPrinter::ColorMode Colour = QPrinter::Color;
        QPrinter::DuplexMode Duplex = QPrinter::DuplexNone;
    };

public:
    // The printers of the system (a stand-in in tests).
    using PrinterNames = std::function<QStringList()>;
    // The PDF file of a print without a printer, proposed as given; empty
    // cancels.
    using PdfFileChooser = std::function<QString(const QString& proposed)>;

    ReportPrinting(const MessageCatalogue& messages, std::function<Prompts&()> prompts);
    ~ReportPrinting();

    void SetPrinterNames(PrinterNames names) { printerNames_ = std::move(names); }
    void SetPdfFileChooser(PdfFileChooser chooser) { choosePdf_ = std::move(chooser); }
    // The file the set-up proposes for printing into a PDF file.
    void SetPdfProposal(std::function<QString()> proposal) { pdfProposal_ = std::move(proposal); }

    // What the set-up's dialog is opened for: to choose the printer alone
    // (its button says "OK"), or to choose it for a print that follows at
    // once (its button says "Print").
    enum class SetupUse { Choose, ChooseThenPrint };

    // The printer set-up: the system's print dialog on the present choice;
    // its button keeps what it shows as the session's printer and prints
    // nothing itself. True when it was confirmed.
    bool Setup(QWidget* parent, SetupUse use = SetupUse::Choose);
    // The choice without the dialog.
    void UsePrinter(const QString& name);
    void UsePdfFile(const QString& path);
    bool PrintsToPdfFile() const { return settings_.ToPdfFile; }

    // One print job on the session's printer; reports are added one after
    // the other, each on its own pages.
    class Job {
    public:
        ~Job();
        // False when the printer did not take the report; the job is then
        // over and FailureText says why.
        bool Add(const ReportDocument& report, const TextMeasure& measure);
        // Closes the job; false when the printer could not finish it.
        bool Finish();
        QString FailureText() const { return failure_; }

    private:
        friend class ReportPrinting;
        Job(const ReportPrinting& owner, Settings settings, const QString& documentName);
        void Fail();

        const ReportPrinting& owner_;
        Settings settings_;
        std::unique_ptr<QPrinter> printer_;
        std::unique_ptr<ReportPageSink> sink_;
        QString failure_;
        bool failed_ = false;
    };

    // A job for `documentName`. Without any printer (and no PDF file
    // chosen) the user is told so and asked for a PDF file, proposed as
    // `proposedPdf`; null when the user declines. The PDF file given here
    // is for this job only.
    std::unique_ptr<Job> StartJob(const QString& documentName, const QString& proposedPdf, QWidget* parent);

    // Prints `report` as one job; a failure is shown with the printer and
    // the reason. True when printed; false also when the user declined.
    bool Print(const ReportDocument& report, const TextMeasure& measure, const QString& proposedPdf, QWidget* parent);

    // Shows a failed job's text as an error.
    void ShowFailure(const QString& text);

private:
    void Apply(const Settings& settings, QPrinter& printer) const;
    bool HasPrinter() const;
    QString NameOf(const Settings& settings) const;
    QString FailureText(const Settings& settings) const;

    const MessageCatalogue& messages_;
    std::function<Prompts&()> prompts_;
    PrinterNames printerNames_;
    PdfFileChooser choosePdf_;
    std::function<QString()> pdfProposal_;
    Settings settings_;
};
