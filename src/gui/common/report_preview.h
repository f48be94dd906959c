#pragma once

#include "base/result.h"
#include "report/engine/report_pdf.h"

#include <QDialog>

#include <functional>

class Prompts;
class QLabel;
class QScrollArea;
class QToolButton;
class ReportDocument;
class ReportPrinting;
class ReportPageCanvas;
class TextMeasure;

// The controls of the page view by role.
enum class ReportPreviewControl {
    Window,
    ToolBar,
    PrintButton,
    PrinterSetupButton,
    PdfSaveButton,
    WholePageButton,
    PageWidthButton,
    ActualSizeButton,
    ZoomInButton,
    ZoomOutButton,
    PriorPageButton,
    PageCounter,
    NextPageButton,
    CloseButton,
    FirstPageButton,
    SecondPageButton,
    ThirdPageButton,
    PageArea,
};

// The page view: shows the printed pages of a report one at a time, zooms
// (whole page, page width, actual size, steps of 0.5, Ctrl + wheel), pages,
// prints, saves as PDF and closes. The caller builds the report and keeps
// it alive while it is shown; a rebuild hook, when given, builds it anew
// before it is saved as PDF.
// Document form TForm_FR.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    // How the zoom is chosen: fitted to the window, or the zoom factor.
    enum class ZoomMode { WholePage, PageWidth, Factor };
    // The smallest zoom the page is shown at.
    static constexpr double kMinimumZoom = 0.25;

    ReportPreview(const TextMeasure& measure, Prompts& prompts, QWidget* parent = nullptr);

    // The session's printer, which the print buttons print on (without it
    // they are greyed), and the file the PDF button proposes.
    void SetPrinting(ReportPrinting* printing) { printing_ = printing; }
    void SetPdfProposal(const QString& path) { pdfProposal_ = path; }
    QString PdfProposal() const { return pdfProposal_; }
    // The PDF file the save button writes, proposed as given; empty
    // cancels (tests give their own).
    void SetPdfFileChooser(std::function<QString(const QString&)> chooser) { choosePdf_ = std::move(chooser); }

    // Shows `report` from its first page, whole page.
    void ShowReport(const ReportDocument* report, PdfDocumentInfo info, std::function<void()> rebuild = {});

    // The zoom factor the buttons step (1.0 after actual size, the number of
    // the zoom mode after whole page and page width, not bounded below) and
    // the zoom the page is shown at (never below kMinimumZoom).
    double ZoomFactor() const { return zoomFactor_; }
    double ShownZoom() const;
    ZoomMode Mode() const { return mode_; }
    int CurrentPage() const { return page_; }  // 0-based
    int PageCount() const;
    QString CounterText() const;

    void WholePage();
    void PageWidth();
    void ActualSize();
    void ZoomIn();
    void ZoomOut();
    void NextPage();
    void PriorPage();
    void GoToPage(int index);

    // Writes the shown report as PDF to `path` (rebuilt first when a hook is
    // set); a failure is reported with the file's name. True when written.
    bool SavePdfTo(const QString& path);

signals:
    // The window has closed; the caller may clear the report.
    void closedReport();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateView();
    // Page Up/Down, Home and End: true when `key` is one of them.
    bool PageKey(int key);
    void Print(bool withDialog);
    void SavePdf();
    void EndShowing();

    const TextMeasure& measure_;
    Prompts& prompts_;
    ReportPrinting* printing_ = nullptr;
    QString pdfProposal_;
    std::function<QString(const QString&)> choosePdf_;
    const ReportDocument* report_ = nullptr;
    PdfDocumentInfo info_;
    std::function<void()> rebuild_;
    double zoomFactor_ = 1.0;
    ZoomMode mode_ = ZoomMode::WholePage;
    int page_ = 0;
    QScrollArea* area_ = nullptr;
    ReportPageCanvas* canvas_ = nullptr;
    QLabel* counter_ = nullptr;
    QToolButton* pdfSave_ = nullptr;
    QToolButton* prior_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* print_ = nullptr;
    QToolButton* printerSetup_ = nullptr;
};

class ReportToolkit;
struct PageHeadTexts;

// A report of its own (not the position's) in the page view, shown modally
// and maximised: `build` fills it through a toolkit under `head`, drawn
// with the frame lines, and runs again when the view builds it anew (to
// save it as PDF). A first build that fails shows nothing and is returned.
// `printing` is the session's printer and `pdfProposal` the file the PDF
// button proposes.
struct PreviewOutput {
    ReportPrinting* Printing = nullptr;
    QString PdfProposal;
};
Expected<void> RunReportPreview(const PageHeadTexts& head, Prompts& prompts, QWidget* parent,
                                const std::function<Expected<void>(ReportToolkit&)>& build,
                                const PreviewOutput& output = {});
