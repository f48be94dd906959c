// Timing of the DXF drawing of the largest panel, calculated once: the
// drawing built in memory and written to a file. Held to 50 ms on the
// median wall time; over budget, the program ends with exit code 1.

#include "base/prompts.h"
#include "bench_panels.h"
#include "design/design_run.h"
#include "dxf/dxf_export.h"
#include "median_reporter.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "settings/table_loader.h"
#include "texts/language_switch.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// Answers each prompt without opening a window, so CalculatePosition does not wait for a click; a
// question gets No.
class SilentPrompts : public Prompts {
public:
    void Message(const QString&, const QString&, PromptIcon) override {}
    PromptAnswer Question(const QString&, const QString&, PromptButtons, PromptIcon) override
    {
        return PromptAnswer::No;
    }
};

QString DrawingPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("largest-panel.dxf"));
}

// Google Benchmark calls this function again for each repetition and while it settles the
// iteration count. Tables, panel and calculation are then set up anew, but outside the loop over
// st, so only ExportDxf is timed.
void LargestPanelDxf(benchmark::State& st)
{
    auto context = std::make_unique<DesignContext>();
    if (const auto loaded = LoadDesignTables(context->Tables); !loaded) {
        // A skipped run yields no median. If each repetition ends this way, medianMs stays -1 and
        // CheckBudget returns 1.
        st.SkipWithError("no tables");
        return;
    }
    SwitchCatalogueLanguage(context->Messages, 1);
    auto s = std::make_unique<DesignState>();
    ApplyTableStartValues(*s, context->Tables);
    if (!ReadFieldLines(*s, LargestPanel(), QStringLiteral("bench"))) {
        st.SkipWithError("the panel could not be read");
        return;
    }
    SilentPrompts prompts;
    CalculatePosition(*s, *context, prompts);
    for (auto _ : st) {
        if (!ExportDxf(*s, *context, DrawingPath())) {
            st.SkipWithError("the drawing could not be written");
            break;
        }
    }
}
// The median aggregate needs the repetitions. The unit must stay milliseconds, because CheckBudget
// compares bare numbers: in microseconds a 20 ms drawing would count as 20000 against 50.
BENCHMARK(LargestPanelDxf)
    ->Name("Dxf/largest_panel")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(false);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when QGuiApplication is constructed, so this must come first. A
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.CheckBudget("Dxf/largest_panel", 50);
}
