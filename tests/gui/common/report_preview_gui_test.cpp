/*
 * Drives the print preview as a user would, through its buttons, keys and mouse wheel, and checks
 * zooming, fitting, paging, saving as PDF, closing and the texts in both languages. Most of the
 * tests share a fixture holding a two-page sample report already on show, with recorded prompts in
 * place of message boxes and a callback that counts rebuilds. Widgets are found by their object
 * names, so renaming one in the preview breaks the tests here. The last test goes through
 * RunReportPreview instead, which blocks in a modal window, so timers queued beforehand must look
 * at that window and close it.
 */
#include "base/recording_prompts.h"
#include "gui/common/report_preview.h"
#include "gui/common/window_text_applier.h"
#include "report/engine/page_model.h"
#include "report/layout_toolkit.h"
#include "report/toolkit_sample.h"
#include "support/fixed_text_measure.h"
#include "support/shipped_resources.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// The order of the members matters: report exists before the toolkit built on it, and preview,
// declared after measure and prompts, is destroyed before them.
struct Fixture {
    ReportDocument report{{QStringLiteral("Page1"), QStringLiteral("Page2")}};
    ReportToolkit toolkit{report, PageHeadTexts{}};
    FixedTextMeasure measure;
    RecordingPrompts prompts;
    ReportPreview preview{measure, prompts};
    int rebuilds = 0;

    Fixture()
    {
        // Built once here without counting, so rebuilds counts only the calls made by the preview
        // itself.
        BuildToolkitSample(toolkit);
        preview.resize(900, 700);
        preview.show();
        preview.ShowReport(&report, PdfDocumentInfo{QStringLiteral("W1")}, [this] {
            ++rebuilds;
            BuildToolkitSample(toolkit);
        });
    }

    // The label counts pages from 1 while CurrentPage() counts from 0, so "2 / 2" goes with a
    // current page of 1.
    QString Counter() const { return preview.findChild<QLabel*>(QStringLiteral("SpButt_PageN"))->text(); }

    void Wheel(int delta, Qt::KeyboardModifiers modifiers)
    {
        // A scroll area receives its wheel events through the viewport, so the event goes there. A
        // delta of 120 is one notch of an ordinary wheel; sendEvent delivers it before returning,
        // so callers can check the zoom at once.
        QWidget* viewport = preview.findChild<QScrollArea*>(QStringLiteral("frxPreview1"))->viewport();
        const QPointF at(50, 50);
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &event);
    }
};

}  // namespace

TEST(ReportPreview, ZoomStepsAreNeverShownBelowTheLeast)
{
    Fixture f;
    f.preview.ActualSize();
    EXPECT_EQ(f.preview.ShownZoom(), 1.0);
    // Each step takes off 0.5: 1.0, 0.5, 0, -0.5. The first ZoomIn below therefore only brings the
    // factor back to 0, still shown at the least zoom, and the second reaches 0.5.
    for (int i = 0; i < 3; ++i)
        f.preview.ZoomOut();
    // The factor goes below zero; the page stays at its least zoom.
    EXPECT_EQ(f.preview.ZoomFactor(), -0.5);
    EXPECT_EQ(f.preview.ShownZoom(), ReportPreview::kMinimumZoom);
    f.preview.ZoomIn();
    EXPECT_EQ(f.preview.ShownZoom(), ReportPreview::kMinimumZoom);
    f.preview.ZoomIn();
    EXPECT_EQ(f.preview.ShownZoom(), 0.5);

    // Page width sets the factor 2, so the next step is 2.5.
    f.preview.PageWidth();
    EXPECT_EQ(f.preview.ZoomFactor(), 2.0);
    // The button has to take the same 0.5 step as ZoomIn().
    QTest::mouseClick(f.preview.findChild<QToolButton*>(QStringLiteral("SpeedButton12")), Qt::LeftButton);
    EXPECT_EQ(f.preview.ZoomFactor(), 2.5);
    EXPECT_EQ(f.preview.ShownZoom(), 2.5);
}

TEST(ReportPreview, FittedZoomFollowsTheWindowAndNeverReachesZero)
{
    Fixture f;
    auto* area = f.preview.findChild<QScrollArea*>(QStringLiteral("frxPreview1"));
    QWidget* canvas = area->widget();
    // The whole page fits without scroll bars; fitted to the width it fills
    // the width beside the vertical bar, with no horizontal bar.
    f.preview.WholePage();
    // Lets pending layout and scroll bar changes take effect before sizes and visibility are read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_GT(canvas->height(), 0.95 * area->viewport()->height());
    f.preview.PageWidth();
    QCoreApplication::processEvents();
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_LE(canvas->width(), area->viewport()->width());
    // With the check above, this holds the page between 95 and 100 percent of the width, so a page
    // fitted far too small fails too.
    EXPECT_GT(canvas->width(), 0.95 * area->viewport()->width());
    // A window too small to show anything.
    f.preview.resize(1, 1);
    for (auto fit : {&ReportPreview::WholePage, &ReportPreview::PageWidth}) {
        (f.preview.*fit)();
        EXPECT_EQ(f.preview.ShownZoom(), ReportPreview::kMinimumZoom);
    }
}

TEST(ReportPreview, WheelScrollsAndCtrlWheelZooms)
{
    Fixture f;
    f.preview.ActualSize();
    f.Wheel(120, Qt::NoModifier);
    EXPECT_EQ(f.preview.ShownZoom(), 1.0);
    f.Wheel(120, Qt::ControlModifier);
    // Compared with a tolerance because 1.1 has no exact binary form.
    EXPECT_NEAR(f.preview.ShownZoom(), 1.1, 1e-9);
    for (int i = 0; i < 40; ++i)
        f.Wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(f.preview.ShownZoom(), ReportPreview::kMinimumZoom);
    // The wheel differs from the zoom buttons here: after 40 notches down the factor itself is
    // still above zero, not just the zoom shown.
    EXPECT_GT(f.preview.ZoomFactor(), 0);
}

TEST(ReportPreview, PagingKeepsWithinThePages)
{
    Fixture f;
    EXPECT_EQ(f.Counter(), QStringLiteral("1 / 2"));
    EXPECT_FALSE(f.preview.findChild<QToolButton*>(QStringLiteral("SpButt_PagePrior"))->isEnabled());
    QTest::mouseClick(f.preview.findChild<QToolButton*>(QStringLiteral("SpButt_PageNext")), Qt::LeftButton);
    EXPECT_EQ(f.Counter(), QStringLiteral("2 / 2"));
    // Already on the last page, so this must change nothing.
    f.preview.NextPage();
    EXPECT_EQ(f.preview.CurrentPage(), 1);
    QTest::keyClick(&f.preview, Qt::Key_PageUp);
    EXPECT_EQ(f.Counter(), QStringLiteral("1 / 2"));
    QTest::keyClick(&f.preview, Qt::Key_PageDown);
    EXPECT_EQ(f.Counter(), QStringLiteral("2 / 2"));
    QTest::keyClick(&f.preview, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(f.preview.CurrentPage(), 0);

    // The page keys page also while the page area, which scrolls by them
    // by itself, has the focus; Home and End go to the first and last page.
    auto* area = f.preview.findChild<QScrollArea*>(QStringLiteral("frxPreview1"));
    // At page width the page is taller than its area, so the area has something to scroll and
    // could take Page Down for itself.
    f.preview.PageWidth();
    QTest::keyClick(area, Qt::Key_PageDown);
    EXPECT_EQ(f.preview.CurrentPage(), 1);
    QTest::keyClick(area, Qt::Key_Home);
    EXPECT_EQ(f.preview.CurrentPage(), 0);
    QTest::keyClick(area, Qt::Key_End);
    EXPECT_EQ(f.preview.CurrentPage(), 1);
    QTest::keyClick(area, Qt::Key_PageUp);
    EXPECT_EQ(f.preview.CurrentPage(), 0);

    // A report of one printed page.
    f.report.Page(2).Visible = false;
    // Hiding the second page leaves one to print, so the report is shown again and NextPage() has
    // nowhere to go.
    f.preview.ShowReport(&f.report, PdfDocumentInfo{});
    f.preview.NextPage();
    EXPECT_EQ(f.Counter(), QStringLiteral("1 / 1"));
}

TEST(ReportPreview, SavesThePdfRebuiltAndReportsAFailureByName)
{
    Fixture f;
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("w1.pdf"));
    // Saving calls the rebuild callback once, before the page count is checked again; a rebuild
    // that appended to the old pages would show up there as more than two.
    EXPECT_TRUE(f.preview.SavePdfTo(good));
    EXPECT_TRUE(QFileInfo(good).size() > 0);
    EXPECT_EQ(f.rebuilds, 1);
    // Rebuilding gave the same two pages.
    EXPECT_EQ(f.preview.PageCount(), 2);

    // The folder "missing" is never created, so the file cannot be opened for writing. The failure
    // must give one message containing the full path.
    const QString bad = dir.filePath(QStringLiteral("missing/w1.pdf"));
    EXPECT_FALSE(f.preview.SavePdfTo(bad));
    ASSERT_EQ(f.prompts.MessageCount(), 1);
    EXPECT_TRUE(f.prompts.LastText().contains(bad)) << qPrintable(f.prompts.LastText());
}

TEST(ReportPreview, ClosingEndsTheShowing)
{
    Fixture f;
    int closed = 0;
    QObject::connect(&f.preview, &ReportPreview::closedReport, [&] { ++closed; });
    auto* save = f.preview.findChild<QToolButton*>(QStringLiteral("SpButt_PdfSave"));
    EXPECT_TRUE(save->isEnabled());
    // Escape must signal the closing once and also let go of the report, leaving no pages and
    // nothing to save.
    QTest::keyClick(&f.preview, Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(f.preview.PageCount(), 0);
}

TEST(ReportPreview, TextsFromTheWindowTextTable)
{
    Fixture f;
    const ProgramResources resources = ShippedResources();
    const WindowTextTable& table = resources.Texts.WindowTexts;
    ASSERT_EQ(TextFormName(&f.preview, table), QStringLiteral("TForm_FR"));
    // Language 2 is English and 1 German. Applying German over English shows that the texts can be
    // replaced on a preview already on show.
    ApplyResolvedTexts(&f.preview, ResolveFormTexts(table, QStringLiteral("TForm_FR"), 2, TextContext{}));
    EXPECT_EQ(f.preview.windowTitle(), QStringLiteral("Print preview"));
    EXPECT_EQ(f.preview.findChild<QToolButton*>(QStringLiteral("SpeedButton12"))->toolTip(), QStringLiteral("Zoom in"));
    ApplyResolvedTexts(&f.preview, ResolveFormTexts(table, QStringLiteral("TForm_FR"), 1, TextContext{}));
    EXPECT_EQ(f.preview.findChild<QToolButton*>(QStringLiteral("SpButt_PdfSave"))->toolTip(),
              QStringLiteral("Als PDF speichern"));
    // The buttons designed hidden stay hidden.
    EXPECT_FALSE(f.preview.findChild<QToolButton*>(QStringLiteral("SpeedButton14"))->isVisible());
}

// A report of its own: a first build that fails shows no window and gives
// the error back; one that succeeds is shown maximised with its pages,
// drawn with the frame lines, until closed.
TEST(ReportPreview, RunsAReportOfItsOwnOnlyWhenItsFirstBuildSucceeds)
{
    RecordingPrompts prompts;
    bool shownAfterFailure = false;
    // Queued before the call so that a window shown by mistake is noted and closed instead of
    // blocking the test.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            shownAfterFailure = true;
            w->close();
        }
    });
    const Expected<void> failed = RunReportPreview(PageHeadTexts{}, prompts, nullptr, [](ReportToolkit&) {
        return Expected<void>(Unexpected{ReadError{QStringLiteral("liste.prj"), 0, QStringLiteral("unreadable")}});
    });
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.error().ToString().contains(QStringLiteral("liste.prj")));
    // If no window ran an event loop, the timer is still waiting. Running it here gives it its
    // chance to find a window before the flag is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shownAfterFailure);

    int builds = 0;
    bool framed = false;
    QString counter;
    bool maximised = false;
    QTimer poll;
    // Looks again every 20 ms until the preview is the active modal window. State and counter are
    // read before close(), which ends the modal loop and lets RunReportPreview return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget())) {
            maximised = preview->windowState().testFlag(Qt::WindowMaximized);
            counter = preview->findChild<QLabel*>(QStringLiteral("SpButt_PageN"))->text();
            preview->close();
        }
    });
    poll.start(20);
    const Expected<void> shown = RunReportPreview(PageHeadTexts{}, prompts, nullptr, [&](ReportToolkit& toolkit) {
        ++builds;
        framed = toolkit.Head().Graphics;
        BuildToolkitSample(toolkit);
        return Expected<void>{};
    });
    EXPECT_TRUE(shown);
    // Showing and closing without saving must not build the report a second time.
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(framed);
    EXPECT_TRUE(maximised);
    EXPECT_EQ(counter, QStringLiteral("1 / 2"));
}
