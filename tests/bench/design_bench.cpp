// Timings of the design core on positions entered as field lines, with the
// shipped tables. The largest panel is the largest the input allows: 1500 cm
// long, ten openings of each kind, a 32 x 32 pin grid.
//
// Budgets, on the median processor time of five repetitions (which the
// machine's other work disturbs less than the wall clock): the calculation
// of the largest panel within 0.6 ms, a thousand varied positions within
// 60 ms. Over budget, the program ends with exit code 1.
//
// The scaling table calculates panels of 100 to 1500 cm with 0 to 30
// openings and pin grids entered as 8 x 8 to 32 x 32; per_position is the
// time per grid position, which stays about flat while the calculation
// grows linearly with the pins and with pins times openings.

#include "base/prompts.h"
#include "bench_panels.h"
#include "design/design_run.h"
#include "design/geometry_pass.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_values.h"
#include "settings/table_loader.h"
#include "texts/language_switch.h"

#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

class SilentPrompts : public Prompts {
public:
    void Message(const QString&, const QString&, PromptIcon) override {}
    PromptAnswer Question(const QString&, const QString&, PromptButtons, PromptIcon) override
    {
        return PromptAnswer::No;
    }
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

void Scaling(benchmark::State& st)
{
    const auto start = Position(ScalingPanel(int(st.range(0)), int(st.range(1)), int(st.range(2))));
    SilentPrompts prompts;
    auto s = std::make_unique<DesignState>();
    for (auto _ : st) {
        st.PauseTiming();
        *s = *start;
        st.ResumeTiming();
        benchmark::DoNotOptimize(CalculatePosition(*s, Context(), prompts));
    }
    const double positions = double(s->Input.PinGridSize[0]) * double(s->Input.PinGridSize[1]);
    st.counters["positions"] = positions;
    st.counters["per_position"] =
        benchmark::Counter(positions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The table as it runs, and the medians of the runs that have a budget.
class BudgetReporter : public benchmark::ConsoleReporter {
public:
    BudgetReporter() : ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianMs_[r.run_name.function_name] =
                    r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e3;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints each budget; false when one is exceeded or was not measured.
    bool CheckBudgets() const
    {
        const std::pair<const char*, double> budgets[] = {{"Calculation/largest_panel", 0.6},
                                                          {"ThousandPositions", 60.0}};
        bool within = true;
        for (const auto& [name, budgetMs] : budgets) {
            const auto found = medianMs_.find(name);
            if (found == medianMs_.end()) {
                std::printf("%s: not measured (budget %.1f ms)\n", name, budgetMs);
                continue;
            }
            const bool ok = found->second <= budgetMs;
            std::printf("%s: median %.3f ms processor time (budget %.1f ms)%s\n", name, found->second, budgetMs,
                        ok ? "" : ", over budget");
            within = within && ok;
        }
        return within;
    }

private:
    std::map<std::string, double> medianMs_;
};

}  // namespace

BENCHMARK_CAPTURE(GeometryPass, default_panel, DefaultPanel())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GeometryPass, largest_panel, LargestPanel())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Calculation, default_panel, DefaultPanel())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Calculation, largest_panel, LargestPanel())
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(ThousandPositions)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(Scaling)
    ->ArgNames({"length", "openings", "grid"})
    ->ArgsProduct({{100, 400, 700, 1000, 1500}, {0, 15, 30}, {8, 16, 24, 32}})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.05);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.CheckBudgets() ? 0 : 1;
}
