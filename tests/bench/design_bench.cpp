// Timings of the design core on positions entered as field lines, with the
// shipped tables. The largest panel is the largest the input allows: 1500 cm
// long, ten openings of each kind, a 32 x 32 pin grid.

#include "base/prompts.h"
#include "design/design_run.h"
#include "design/geometry_pass.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "settings/table_loader.h"
#include "texts/language_switch.h"
#include "bench_panels.h"

#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

class SilentPrompts : public Prompts {
public:
    void Message(const QString&, const QString&, PromptIcon) override {}
    PromptAnswer Question(const QString&, const QString&, PromptButtons) override { return PromptAnswer::No; }
};

const DesignContext& Context()
{
    static const std::unique_ptr<DesignContext> context = [] {
        auto c = std::make_unique<DesignContext>();
        if (const auto loaded = LoadDesignTables(c->Tables); !loaded) {
            std::fprintf(stderr, "vrk-bench: %s\n", qPrintable(loaded.error().ToString()));
            std::exit(2);
        }
        SwitchCatalogueLanguage(c->Messages, 2);
        return c;
    }();
    return *context;
}

std::unique_ptr<DesignState> Position(const QString& lines)
{
    auto s = std::make_unique<DesignState>();
    ApplyTableStartValues(*s, Context().Tables);
    if (const auto read = ReadFieldLines(*s, lines, QStringLiteral("bench")); !read) {
        std::fprintf(stderr, "vrk-bench: %s\n", qPrintable(read.error().ToString()));
        std::exit(2);
    }
    return s;
}

void GeometryPass(benchmark::State& st, const QString& lines)
{
    const auto start = Position(lines);
    DesignState s = *start;
    for (auto _ : st) {
        RebuildDerivedGeometry(s);
        benchmark::DoNotOptimize(s.Results.FacingLayerWeight);
    }
}

// One calculation of a fresh copy of the position: the first run of a
// position, which lays everything out and designs every system.
void Calculation(benchmark::State& st, const QString& lines)
{
    const auto start = Position(lines);
    SilentPrompts prompts;
    auto s = std::make_unique<DesignState>();
    for (auto _ : st) {
        st.PauseTiming();
        *s = *start;
        st.ResumeTiming();
        const CalculationOutcome out = CalculatePosition(*s, Context(), prompts);
        benchmark::DoNotOptimize(out);
    }
}

// A thousand varied positions one after another, as recomputing a whole
// project does without its files.
void ThousandPositions(benchmark::State& st)
{
    std::vector<std::unique_ptr<DesignState>> positions;
    for (int i = 0; i < 1000; ++i) {
        positions.push_back(Position(QStringLiteral("AnchorSystem=%1\nPanelLength=%2\nHeightLeft=%3\nHeightRight=%3\n"
                                                    "InsulationThickness=%4\n")
                                         .arg(1 + i % 3)
                                         .arg(200 + (i * 37) % 900)
                                         .arg(150 + (i * 53) % 300)
                                         .arg(6 + (i * 7) % 14)));
    }
    SilentPrompts prompts;
    auto s = std::make_unique<DesignState>();
    for (auto _ : st) {
        for (const auto& p : positions) {
            *s = *p;
            benchmark::DoNotOptimize(CalculatePosition(*s, Context(), prompts));
        }
    }
    st.SetItemsProcessed(int64_t(st.iterations()) * 1000);
}

}  // namespace

BENCHMARK_CAPTURE(GeometryPass, default_panel, DefaultPanel())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GeometryPass, largest_panel, LargestPanel())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Calculation, default_panel, DefaultPanel())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Calculation, largest_panel, LargestPanel())->Unit(benchmark::kMicrosecond);
BENCHMARK(ThousandPositions)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
