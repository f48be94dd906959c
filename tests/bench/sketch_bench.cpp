// Redraw budget of the input sketch: from an edit of the panel to the
// repainted sketch must fit in one frame at 60 Hz (16 ms), on the largest
// panel (1500 cm, ten openings of each kind, corner returns, projection and
// strengthening, HJ anchors round every opening) in a 1920 x 1080 window.
// Each round commits a changed length through the document, as an edit
// field does, and repaints the drawing surface at once. The undo snapshot
// that the change leaves is written after the repaint and timed apart.
// The result view of the same panel, calculated, is redrawn as a view
// toggle or an anchor command does it (pins classified and counted, the
// picture painted, the anchor pictures placed): the same one-frame budget.

#include "base/recording_prompts.h"
#include "document/project_commands.h"
#include "gui/common/drawing_surface.h"
#include "gui/common/program_resources.h"
#include "gui/main_window/main_window.h"
#include "model/design_state.h"
#include "model/field_values.h"

#include "bench_panels.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kBudgetMs = 16.0;
constexpr int kRounds = 60;

QString StrengthenedLargestPanel()
{
    return LargestPanel() + QStringLiteral("CornerReturnLeft=1\nCornerReturnRight=1\nCornerReturnLeftWidth=20\n"
                                           "CornerReturnRightWidth=20\nCornerReturnLeftDepth=15\n"
                                           "CornerReturnRightDepth=15\nBottomDetailA=12\nBottomDetailB=20\n"
                                           "BottomDetailC=14\nBottomDetailD=25\nBottomDetailE=3\nBottomDetailF=5\n"
                                           "BottomDetailOn=1\nHjAnchorState[0]=1\n");
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto resources = LoadProgramResources();
    if (!resources) {
        std::fprintf(stderr, "vrk-sketch-bench: %s\n", qPrintable(resources.error().ToString()));
        return 2;
    }
    MainWindow window(std::move(*resources));
    window.resize(1920, 1080);
    window.show();
    QApplication::processEvents();

    bool read = true;
    window.Document().ApplyInput(QStringLiteral("Benchmark panel"), [&read](DesignState& s) {
        read = bool(ReadFieldLines(s, StrengthenedLargestPanel(), QStringLiteral("bench")));
    });
    if (!read) {
        std::fprintf(stderr, "vrk-sketch-bench: the benchmark panel does not read\n");
        return 2;
    }
    const DesignState& state = window.State();
    std::printf("largest panel: %d + %d + %d openings, %d strengthenings, %d HJ anchors\n",
                state.Input.RectOpeningCount, state.Input.RoundOpeningCount, state.Input.PolyOpeningCount,
                state.Derived.StrengtheningCount, state.Input.HjAnchorState[1]);

    auto* surface = window.findChild<DrawingSurface*>();
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        window.Document().ApplyInput(QStringLiteral("Panel height"),
                                     [i](DesignState& s) { s.Input.HeightLeft = i % 2 == 0 ? 390.0f : 400.0f; });
        surface->repaint();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double median = Median(times);
    const double worst = *std::max_element(times.begin(), times.end());
    std::printf("sketch redraw after an edit: median %.2f ms, slowest %.2f ms of %d (budget %.0f ms)\n", median, worst,
                kRounds, kBudgetMs);
    if (median > kBudgetMs) {
        std::printf("sketch redraw: over budget\n");
        return 1;
    }

    // The undo snapshot of each change is written once the change is on the
    // screen, outside the frame above; its time is reported.
    times.clear();
    DesignState changed = window.State();
    for (int i = 0; i < kRounds; ++i) {
        changed.Input.HeightLeft = i % 2 == 0 ? 390.0f : 400.0f;
        QElapsedTimer timer;
        timer.start();
        if (!TakeUndoSnapshot(changed, window.Document().View(), window.Context())) {
            std::fprintf(stderr, "vrk-sketch-bench: the undo snapshot cannot be written\n");
            return 2;
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("undo snapshot of the largest panel (after the repaint): median %.2f ms, slowest %.2f ms of %d\n",
                Median(times), *std::max_element(times.begin(), times.end()), kRounds);

    RecordingPrompts prompts;
    window.UsePrompts(&prompts);
    // No warning box on the anchors near the openings: it would wait for a click.
    window.Document().ApplyInput(QStringLiteral("No warning box"),
                                 [](DesignState& s) { s.Input.CheckAnchorsWarning = 0; });
    window.Calculate();
    if (!window.InResultView()) {
        std::fprintf(stderr, "vrk-sketch-bench: the benchmark panel does not calculate\n");
        return 2;
    }
    times.clear();
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        window.RedrawPanelView();
        window.PanelPicture()->repaint();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double viewMedian = Median(times);
    std::printf("result view redraw: median %.2f ms, slowest %.2f ms of %d (budget %.0f ms)\n", viewMedian,
                *std::max_element(times.begin(), times.end()), kRounds, kBudgetMs);
    if (viewMedian > kBudgetMs) {
        std::printf("result view redraw: over budget\n");
        return 1;
    }
    return 0;
}
