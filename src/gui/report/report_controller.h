#pragma once

#include "report/export/report_export.h"

#include <QObject>

#include <functional>
#include <memory>

class CalculationPort;
class MainWindowShell;
class QProgressDialog;
class ReportDocument;
class ReportPreview;
class ReportPrinting;
class TextMeasure;

// The report commands of the main window: the page view in the short, long
// and full form (F2, F3, F4, the print popup and the preview button),
// printing with the printer chosen in the printer set-up, the PDF button,
// the exports of the Export menu and the output of all positions of the
// project. What a report holds, which pages print, where files go and how
// the positions are walked is the core's; this drives it.
class ReportController : public QObject {
    Q_OBJECT
public:
    enum class Form { Short, Long, Full };
    // How the batch outputs each report.
    enum class BatchKind { Print, Jpeg, Pdf };

    ReportController(MainWindowShell& shell, CalculationPort& calculation);
    ~ReportController() override;

    void BindActions();

    void Preview(Form form);
    // The preview button: the form of the report-form choice.
    void PreviewChosenForm();
    void Print();
    void SavePdf();
    void PrinterSetup();
    void Export(ReportExportFormat format);
    void OutputAllPositions(bool longForm, BatchKind kind);
    // "Kurzform F2" / "Langform F3" of the page-view menu.
    void ChooseForm(bool longForm);

    // The file a command writes: the save dialog of the format opened on
    // `proposed` (the position's name in the command's folder), or the
    // chooser given (tests). Empty cancels.
    using FileChooser = std::function<QString(ReportExportFormat format, const QString& proposed)>;
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    // The printer every print command prints on, as the set-up left it.
    ReportPrinting& Printing();
    // The position's PDF in the project's PDF folder, as the preview
    // writes it: what the PDF and print-to-file commands propose.
    QString ProposedPdf() const;
    // Built on first use; shown modally by the preview commands.
    ReportPreview* PreviewInstance();
    // Shown modally unless set (tests look at the page view instead).
    void SetPreviewShower(std::function<void(ReportPreview&)> shower) { showPreview_ = std::move(shower); }
    // Called with the progress dialog of the output of all positions once
    // it is set up (tests look at it and cancel).
    void SetProgressWatcher(std::function<void(QProgressDialog&)> watcher) { progressShown_ = std::move(watcher); }
    // What the previews write beside the position's PDF (the DXF drawing,
    // when its switch is on).
    void SetBesideReportWriter(std::function<void()> writer) { writeBesideReport_ = std::move(writer); }

private:
    // Recalculates and saves unless the position is locked.
    void RecalculateUnlessLocked();
    // Builds the current position's report as its ReportForm says.
    void BuildCurrent(bool textExport);
    QString ChooseFile(ReportExportFormat format, const QString& folder);
    void ShowOutcomeError(const QString& text);

    MainWindowShell& shell_;
    CalculationPort& calculation_;
    std::unique_ptr<TextMeasure> measure_;
    std::unique_ptr<ReportDocument> report_;
    std::unique_ptr<ReportPrinting> printing_;
    ReportPreview* preview_ = nullptr;
    FileChooser chooseFile_;
    std::function<void(ReportPreview&)> showPreview_;
    std::function<void()> writeBesideReport_;
    std::function<void(QProgressDialog&)> progressShown_;
};
