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

QString DefaultPanel()
{
    return QStringLiteral("AnchorSystem=2\n");
}

// 1500 x 400 cm with ten rectangular, ten round and ten polygonal openings
// in a row of bays, and the pin grid entered as 32 x 32.
QString LargestPanel()
{
    QString t =
        QStringLiteral("AnchorSystem=2\nPanelLength=1500\nHeightLeft=400\nHeightRight=400\nInsulationThickness=12\n"
                       "PinGridMode=2\nPinGridSize[0]=32\nPinGridSize[1]=32\n"
                       "RectOpeningCount=10\nRoundOpeningCount=10\nPolyOpeningCount=10\n");
    for (int i = 1; i <= 10; ++i) {
        const double x = 20 + (i - 1) * 147.0;
        t += QStringLiteral("RectOpenings[%1].X=%2\nRectOpenings[%1].Y=40\nRectOpenings[%1].Length=40\n"
                            "RectOpenings[%1].Height=60\n")
                 .arg(i)
                 .arg(x);
        t += QStringLiteral("RoundOpenings[%1].X=%2\nRoundOpenings[%1].Y=180\nRoundOpenings[%1].Diameter=40\n"
                            "RoundOpenings[%1].EndAngle=360\nRoundOpeningMovable[%1]=1\n")
                 .arg(i)
                 .arg(x + 60);
        t += QStringLiteral("PolyOpenings[%1].X=%2\nPolyOpenings[%1].Y=280\nPolyOpeningVertexCount[%1]=3\n"
                            "PolyOpeningVertices[%1][1].X=40\nPolyOpeningVertices[%1][1].Y=0\n"
                            "PolyOpeningVertices[%1][2].X=20\nPolyOpeningVertices[%1][2].Y=50\n"
                            "PolyOpeningVertices[%1][3].X=0\nPolyOpeningVertices[%1][3].Y=0\n")
                 .arg(i)
                 .arg(x + 20);
    }
    return t;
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
