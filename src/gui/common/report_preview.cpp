/*
 * Shows a report page by page in a dialog where the user can zoom, page, print and save it as PDF.
 * Paging and zooming change only the page index, the zoom mode and the zoom factor; UpdateView
 * then derives the canvas, the counter and the paging and print buttons from them. The canvas
 * holds a bare pointer to a page of the report, so the report must live until EndShowing lets go
 * of it, and a rebuild must be followed by UpdateView. RunReportPreview runs the whole sequence
 * for one report: build, show modally, build again on saving.
 */
#include "gui/common/report_preview.h"

#include "base/message_texts.h"
#include "base/prompts.h"
#include "gui/common/control_names.h"
#include "gui/common/report_printing.h"
#include "report/engine/page_model.h"
#include "report/engine/page_painter.h"
#include "report/engine/text_measure.h"
#include "report/layout_toolkit.h"
#include "report/output/report_file_names.h"
#include "view/tool_glyphs.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// The shown page, drawn at the preview's zoom on a grey desk.
class ReportPageCanvas : public QWidget {
public:
    static constexpr int kDesk = 12;  // grey room round the page
    static inline const QColor kDeskColour{0x80, 0x80, 0x80};

    explicit ReportPageCanvas(const TextMeasure& measure, QWidget* parent) : QWidget(parent), measure_(measure)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Keeps the page pointer for later paints and sizes the canvas to the zoomed page plus the
    // desk on both sides: a page 600 wide at zoom 0.5 gives 300 + 2 * 12 = 324 pixels. Null leaves
    // a bare desk of 24 by 24.
    void Show(const ReportPage* page, int number, int count, double zoom)
    {
        page_ = page;
        number_ = number;
        count_ = count;
        zoom_ = zoom;
        const QSizeF size = page != nullptr ? page->Size() * zoom : QSizeF(0, 0);
        resize(int(std::ceil(size.width())) + 2 * kDesk, int(std::ceil(size.height())) + 2 * kDesk);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kDeskColour);
        if (page_ == nullptr)
            return;
        const QRectF paper(QPointF(kDesk, kDesk), page_->Size() * zoom_);
        // The shadow goes down before the paper, which then covers all of it but a strip of 3
        // pixels at the right and lower edges.
        painter.fillRect(paper.translated(3, 3), QColor(0x50, 0x50, 0x50));
        painter.fillRect(paper, Qt::white);
        // Moving the origin before scaling keeps the desk at 12 pixels whatever the zoom, while
        // the page is drawn in its own units.
        painter.translate(paper.topLeft());
        painter.scale(zoom_, zoom_);
        PaintReportPage(painter, *page_, number_, count_, measure_);
    }

private:
    const TextMeasure& measure_;
    const ReportPage* page_ = nullptr;
    int number_ = 0;
    int count_ = 0;
    double zoom_ = 1.0;
};

namespace {

using C = ReportPreviewControl;

constexpr auto kNames = ControlNames<ReportPreviewControl>({
    {C::Window, "Form_FR"},
    {C::ToolBar, "ToolBar1"},
    {C::PrintButton, "SpeedButton1"},
    {C::PrinterSetupButton, "SpeedButton2"},
    {C::PdfSaveButton, "SpButt_PdfSave"},
    {C::WholePageButton, "SpeedButton9"},
    {C::PageWidthButton, "SpeedButton10"},
    {C::ActualSizeButton, "SpeedButton11"},
    {C::ZoomInButton, "SpeedButton12"},
    {C::ZoomOutButton, "SpeedButton13"},
    {C::PriorPageButton, "SpButt_PagePrior"},
    {C::PageCounter, "SpButt_PageN"},
    {C::NextPageButton, "SpButt_PageNext"},
    {C::CloseButton, "SpeedButton14"},
    {C::FirstPageButton, "SpeedButton3"},
    {C::SecondPageButton, "SpeedButton4"},
    {C::ThirdPageButton, "SpeedButton5"},
    {C::PageArea, "frxPreview1"},
});

// The glyphs of the zoom and paging buttons.
enum class PreviewGlyph { WholePage, PageWidth, ActualSize, ZoomIn, ZoomOut, Prior, Next };

// Draws in a grid of 24 units and renders it twice, at scale 1 and at scale 2, so the icon also
// has a sharp picture for screens of double pixel density.
QIcon DrawPreviewGlyph(PreviewGlyph glyph)
{
    QIcon icon;
    for (const int size : {24, 48}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 24.0, size / 24.0);
        const QColor ink(0x24, 0x3b, 0x55);
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        switch (glyph) {
        case PreviewGlyph::WholePage:
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6.5, 3.5, 11, 17));
            p.drawLine(QPointF(9, 8), QPointF(15, 8));
            p.drawLine(QPointF(9, 11), QPointF(15, 11));
            p.drawLine(QPointF(9, 14), QPointF(13, 14));
            break;
        case PreviewGlyph::PageWidth:
            p.setBrush(Qt::white);
            p.drawRect(QRectF(5.5, 3.5, 13, 17));
            p.drawLine(QPointF(2, 12), QPointF(22, 12));
            p.drawLine(QPointF(2, 12), QPointF(5, 9));
            p.drawLine(QPointF(2, 12), QPointF(5, 15));
            p.drawLine(QPointF(22, 12), QPointF(19, 9));
            p.drawLine(QPointF(22, 12), QPointF(19, 15));
            break;
        case PreviewGlyph::ActualSize: {
            QFont font;
            font.setPixelSize(10);
            font.setBold(true);
            p.setFont(font);
            p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("1:1"));
            break;
        }
        case PreviewGlyph::ZoomIn:
        case PreviewGlyph::ZoomOut:
            p.drawEllipse(QRectF(3.5, 3.5, 12, 12));
            p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5));
            p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
            // Both magnifiers share lens, handle and level stroke; the upright stroke turns the
            // minus into a plus.
            if (glyph == PreviewGlyph::ZoomIn)
                p.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
            break;
        case PreviewGlyph::Prior:
        case PreviewGlyph::Next: {
            QPainterPath arrow;
            // Mirrors the arrow about x = 12: Next runs from 8 to its tip at 16, Prior from 16 to
            // its tip at 8.
            const double dir = glyph == PreviewGlyph::Next ? 1 : -1;
            arrow.moveTo(12 - 4 * dir, 5);
            arrow.lineTo(12 + 4 * dir, 12);
            arrow.lineTo(12 - 4 * dir, 19);
            p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(arrow);
            break;
        }
        }
        p.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

// Builds the tool bar above the page area and ends with UpdateView, so a preview without a report
// already starts in order: the counter reads 0 / 0 and the paging and print buttons are grey.
ReportPreview::ReportPreview(const TextMeasure& measure, Prompts& prompts, QWidget* parent)
    : QDialog(parent), measure_(measure), prompts_(prompts)
{
    kNames.Named(this, C::Window);
    setWindowTitle(QStringLiteral("Seitenansicht"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    resize(1000, 760);

    auto* toolBar = kNames.Named(new QToolBar(this), C::ToolBar);
    toolBar->setIconSize(QSize(24, 24));
    // Makes one named button, connects it and returns it, so that buttons enabled and disabled
    // later can be kept in members. Without focus of its own a clicked button leaves the keyboard
    // where it was, and the page keys go on working.
    auto button = [&](C control, const QIcon& icon, auto handler) {
        auto* b = kNames.Named(new QToolButton(toolBar), control);
        b->setIcon(icon);
        b->setFixedSize(32, 32);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, handler);
        toolBar->addWidget(b);
        return b;
    };
    print_ = button(C::PrintButton, ToolGlyphIcon(ToolGlyph::Print), [this] { Print(false); });
    printerSetup_ = button(C::PrinterSetupButton, ToolGlyphIcon(ToolGlyph::PrinterSetup), [this] { Print(true); });
    pdfSave_ = button(C::PdfSaveButton, ToolGlyphIcon(ToolGlyph::SavePdf), [this] { SavePdf(); });
    toolBar->addSeparator();
    button(C::WholePageButton, DrawPreviewGlyph(PreviewGlyph::WholePage), [this] { WholePage(); });
    button(C::PageWidthButton, DrawPreviewGlyph(PreviewGlyph::PageWidth), [this] { PageWidth(); });
    button(C::ActualSizeButton, DrawPreviewGlyph(PreviewGlyph::ActualSize), [this] { ActualSize(); });
    button(C::ZoomInButton, DrawPreviewGlyph(PreviewGlyph::ZoomIn), [this] { ZoomIn(); });
    button(C::ZoomOutButton, DrawPreviewGlyph(PreviewGlyph::ZoomOut), [this] { ZoomOut(); });
    toolBar->addSeparator();
    prior_ = button(C::PriorPageButton, DrawPreviewGlyph(PreviewGlyph::Prior), [this] { PriorPage(); });
    counter_ = kNames.Named(new QLabel(toolBar), C::PageCounter);
    counter_->setMinimumWidth(64);
    counter_->setAlignment(Qt::AlignCenter);
    toolBar->addWidget(counter_);
    next_ = button(C::NextPageButton, DrawPreviewGlyph(PreviewGlyph::Next), [this] { NextPage(); });
    // Designed hidden, and nothing shows them.
    for (const C hidden : {C::CloseButton, C::FirstPageButton, C::SecondPageButton, C::ThirdPageButton}) {
        QToolButton* b = button(hidden, QIcon(), [] {});
        // In a tool bar the action that addWidget made decides whether its widget shows, so hiding
        // the button alone would not be enough.
        toolBar->actions().last()->setVisible(false);
        b->setVisible(false);
    }
    if (auto* close = findChild<QToolButton*>(kNames.Name(C::CloseButton)))
        connect(close, &QToolButton::clicked, this, &QDialog::reject);

    area_ = kNames.Named(new QScrollArea(this), C::PageArea);
    area_->setAlignment(Qt::AlignCenter);
    area_->setBackgroundRole(QPalette::Dark);
    QPalette desk = area_->palette();
    // The same grey as the canvas, so no edge shows where the canvas is smaller than the page
    // area.
    desk.setColor(QPalette::Dark, ReportPageCanvas::kDeskColour);
    area_->setPalette(desk);
    canvas_ = new ReportPageCanvas(measure_, area_);
    area_->setWidget(canvas_);
    // Wheel events arrive at the viewport and key events at the area itself, so the filter has to
    // watch both.
    area_->viewport()->installEventFilter(this);
    area_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(area_, 1);
    // UpdateView does not touch this button; ShowReport and EndShowing switch it.
    pdfSave_->setEnabled(false);
    UpdateView();
}

// Starts on the first page in whole-page mode and drops the paging and zoom of an earlier report.
// The report is borrowed, and since report_ keeps pointing to the same object, a rebuild has to
// fill that object rather than make another.
void ReportPreview::ShowReport(const ReportDocument* report, PdfDocumentInfo info, std::function<void()> rebuild)
{
    report_ = report;
    info_ = std::move(info);
    rebuild_ = std::move(rebuild);
    page_ = 0;
    zoomFactor_ = 1.0;
    mode_ = ZoomMode::WholePage;
    pdfSave_->setEnabled(report_ != nullptr);
    UpdateView();
}

int ReportPreview::PageCount() const
{
    return report_ != nullptr ? int(report_->PrintedPages().size()) : 0;
}

// The index counts from 0 and the text from 1: index 2 of 5 pages reads 3 / 5, and no pages read 0
// / 0.
QString ReportPreview::CounterText() const
{
    const int count = PageCount();
    return QStringLiteral("%1 / %2").arg(count > 0 ? page_ + 1 : 0).arg(count);
}

// Gives the stored factor in Factor mode, otherwise the zoom that fits the current page into the
// window. The margin kept free is 2 * 12 + 2 = 26 pixels, so a page 1000 wide in a view 826 wide
// gets (826 - 26) / 1000 = 0.8 by width. Whole page takes the smaller of the two ratios, so that
// neither side overflows. The lower bound applies to the returned zoom only; zoomFactor_ stays as
// it is.
double ReportPreview::ShownZoom() const
{
    double zoom = zoomFactor_;
    const auto printed = report_ != nullptr ? report_->PrintedPages() : std::vector<const ReportPage*>{};
    if (mode_ != ZoomMode::Factor && !printed.empty()) {
        // Clamped here too, because this method is public and a rebuild can leave fewer pages than
        // page_ expects until UpdateView corrects it.
        const QSizeF page = printed[std::size_t(std::clamp(page_, 0, int(printed.size()) - 1))]->Size();
        // The room without scroll bars; a page fitted to the width is taller
        // than the window, so its vertical bar takes room.
        QSize view = area_->maximumViewportSize();
        if (mode_ == ZoomMode::PageWidth)
            view.rwidth() -= area_->verticalScrollBar()->sizeHint().width();
        const double room = 2.0 * ReportPageCanvas::kDesk + 2;  // and the rounding up of the canvas
        // A page or a window without extent keeps the zoom at its least.
        const double byWidth = page.width() > 0 ? (view.width() - room) / page.width() : 0;
        const double byHeight = page.height() > 0 ? (view.height() - room) / page.height() : 0;
        zoom = mode_ == ZoomMode::PageWidth ? byWidth : std::min(byWidth, byHeight);
    }
    // std::max below would hand a NaN through unchanged, so a value that is not finite is replaced
    // first.
    if (!std::isfinite(zoom))
        zoom = 1.0;
    return std::max(zoom, kMinimumZoom);
}

// The factor has no say in the fitted zoom; it is where the next step starts, so ZoomIn from here
// goes to 1.5 whatever zoom was shown.
void ReportPreview::WholePage()
{
    mode_ = ZoomMode::WholePage;
    zoomFactor_ = 1.0;
    UpdateView();
}

void ReportPreview::PageWidth()
{
    mode_ = ZoomMode::PageWidth;
    // Again only the start for the next step: ZoomIn leads to 2.5 and ZoomOut to 1.5.
    zoomFactor_ = 2.0;
    UpdateView();
}

void ReportPreview::ActualSize()
{
    mode_ = ZoomMode::Factor;
    zoomFactor_ = 1.0;
    UpdateView();
}

void ReportPreview::ZoomIn()
{
    mode_ = ZoomMode::Factor;
    zoomFactor_ += 0.5;
    UpdateView();
}

// Three steps down from 1.0 store 0.5, 0.0 and -0.5, shown at 0.5, 0.25 and 0.25. ZoomIn counts up
// from the stored number, not from the shown one.
void ReportPreview::ZoomOut()
{
    mode_ = ZoomMode::Factor;
    zoomFactor_ -= 0.5;
    UpdateView();
}

// Accepts an index outside the report and clamps it: NextPage on the last of 5 pages passes 5 and
// stays on 4, and the End key on an empty report passes -1 and gets 0. The view is refreshed even
// when the page stays the same, which SavePdfTo relies on.
void ReportPreview::GoToPage(int index)
{
    const int count = PageCount();
    page_ = count > 0 ? std::clamp(index, 0, count - 1) : 0;
    UpdateView();
}

void ReportPreview::NextPage()
{
    GoToPage(page_ + 1);
}

void ReportPreview::PriorPage()
{
    GoToPage(page_ - 1);
}

// Brings the window in line with the state after a change. The pages are fetched anew on each call
// because a rebuild may have replaced them, and page_ is pulled back into range first, since the
// page lookup, the zoom and the counter all read it.
void ReportPreview::UpdateView()
{
    const auto printed = report_ != nullptr ? report_->PrintedPages() : std::vector<const ReportPage*>{};
    const int count = int(printed.size());
    if (page_ >= count)
        page_ = std::max(0, count - 1);
    canvas_->Show(count > 0 ? printed[std::size_t(page_)] : nullptr, page_ + 1, count, ShownZoom());
    counter_->setText(CounterText());
    prior_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < count);
    // SetPrinting does not refresh the view, so it belongs before ShowReport, as in
    // RunReportPreview; otherwise the buttons stay grey until the next update.
    print_->setEnabled(count > 0 && printing_ != nullptr);
    printerSetup_->setEnabled(count > 0 && printing_ != nullptr);
}

// With the dialog, cancelling the set-up ends the command before anything is printed.
// ReportPrinting shows its own failure message, so the result is not looked at here, and the view
// returns to the whole page either way.
void ReportPreview::Print(bool withDialog)
{
    if (report_ == nullptr || PageCount() == 0 || printing_ == nullptr)
        return;
    // This set-up prints at once when confirmed: its button says "Print".
    if (withDialog && !printing_->Setup(this, ReportPrinting::SetupUse::ChooseThenPrint))
        return;
    printing_->Print(*report_, measure_, pdfProposal_, this);
    WholePage();
}

bool ReportPreview::SavePdfTo(const QString& path)
{
    if (report_ == nullptr)
        return false;
    if (rebuild_)
        rebuild_();
    const auto written = WriteReportPdf(*report_, path, measure_, info_);
    // The rebuild may have replaced the page the canvas points to and changed the page count, so
    // the canvas is given a current page again. This has to happen before the message below, whose
    // event loop could otherwise repaint from the old pointer.
    GoToPage(page_);
    if (!written) {
        prompts_.Message(written.error().ToString(), windowTitle(), PromptIcon::Warning);
        return false;
    }
    return true;
}

// Takes the path from the chooser when one is set, otherwise from the file dialog; an empty path
// means cancelled. The ending is compared without regard to case, so a.PDF stays and a becomes
// a.pdf.
void ReportPreview::SavePdf()
{
    QString path = choosePdf_
                       ? choosePdf_(pdfProposal_)
                       : QFileDialog::getSaveFileName(this, QString(), pdfProposal_, QStringLiteral("pdf (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    SavePdfTo(path);
}

// Shared by keyPressEvent and eventFilter, so the keys page alike whether the dialog or the page
// area has the focus. True tells the caller to pass the key no further.
bool ReportPreview::PageKey(int key)
{
    switch (key) {
    case Qt::Key_PageDown: NextPage(); return true;
    case Qt::Key_PageUp: PriorPage(); return true;
    case Qt::Key_Home: GoToPage(0); return true;
    case Qt::Key_End: GoToPage(PageCount() - 1); return true;
    default: return false;
    }
}

void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    if (PageKey(event->key()))
        return;
    switch (event->key()) {
    case Qt::Key_Plus: ZoomIn(); return;
    case Qt::Key_Minus: ZoomOut(); return;
    default: break;
    }
    QDialog::keyPressEvent(event);
}

bool ReportPreview::eventFilter(QObject* watched, QEvent* event)
{
    // The page keys page, also while the page area (which would scroll by
    // them) has the focus.
    if (watched == area_ && event->type() == QEvent::KeyPress && PageKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    // Ctrl + wheel zooms by a tenth, never below the least zoom; the
    // plain wheel scrolls.
    if (watched == area_->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int delta = wheel->angleDelta().y();
            if (delta != 0) {
                // Steps from the zoom on screen, not from zoomFactor_, so leaving a fitted mode
                // makes no jump: a page fitted at 0.8 goes to 0.88. Storing the bounded result
                // keeps the wheel from counting below the least zoom.
                const double zoom = ShownZoom() * (delta > 0 ? 1.1 : 1 / 1.1);
                mode_ = ZoomMode::Factor;
                zoomFactor_ = std::max(zoom, kMinimumZoom);
                UpdateView();
            }
            // Swallowed even without a vertical turn, so that the wheel does not scroll while Ctrl
            // is held.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ReportPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Only the fitted modes depend on the window's size; a chosen factor stays as it is.
    if (mode_ != ZoomMode::Factor)
        UpdateView();
}

// Clears report_ before UpdateView, which then hands the canvas null. By the time closedReport is
// emitted the view holds no pointer into the report, and a receiver may clear it.
void ReportPreview::EndShowing()
{
    pdfSave_->setEnabled(false);
    report_ = nullptr;
    rebuild_ = {};
    UpdateView();
    emit closedReport();
}

// Both accept() and reject() end here, and Escape and the window's close button lead to reject(),
// so the report is released on each of these ways out.
void ReportPreview::done(int result)
{
    QDialog::done(result);
    EndShowing();
}

// Measure, report and toolkit are declared before the preview and so destroyed after it, which
// keeps its references valid to the end. Only a failure of the first build is returned; once the
// window has been shown the result is success.
Expected<void> RunReportPreview(const PageHeadTexts& head, Prompts& prompts, QWidget* parent,
                                const std::function<Expected<void>(ReportToolkit&)>& build, const PreviewOutput& output)
{
    FontMetricsMeasure measure;
    ReportDocument report;
    PageHeadTexts framed = head;
    framed.Graphics = true;
    ReportToolkit toolkit(report, framed);
    toolkit.Measure = &measure;
    Expected<void> built;
    // Captures locals by reference, which holds because exec() below returns only after the window
    // has closed. It runs build on the same toolkit each time, so the preview's report pointer
    // stays good.
    auto rebuild = [&] { built = build(toolkit); };
    rebuild();
    if (!built)
        return built;
    ReportPreview preview(measure, prompts, parent);
    preview.SetPrinting(output.Printing);
    // A folder proposes the report's title as the file's name in it.
    preview.SetPdfProposal(output.PdfProposal.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ||
                                   output.PdfProposal.isEmpty()
                               ? output.PdfProposal
                               : PositionReportFile(output.PdfProposal, report.Title, QStringLiteral("pdf")));
    PdfDocumentInfo info;
    info.Title = report.Title;
    preview.ShowReport(&report, info, rebuild);
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
    return {};
}
