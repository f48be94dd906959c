// Timing of "alle Positionen" as PDF: a project of 100 stored BQ-WY
// positions, each read from its own file, designed, built in the full form
// and written as PDF into the project folder. Budget: 10 positions a
// second on the median wall time of the whole walk; over budget, the
// program ends with exit code 1.

#include "base/paths.h"
#include "base/recording_prompts.h"
#include "design/design_run.h"
#include "document/all_positions_output.h"
#include "median_reporter.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "report/engine/page_model.h"
#include "report/engine/text_measure.h"
#include "report/export/report_export.h"
#include "report/output/position_report_output.h"
#include "report/output/report_file_names.h"
#include "settings/article_prefixes.h"
#include "settings/table_loader.h"
#include "storage/position_file.h"
#include "storage/project_file.h"
#include "texts/language_switch.h"
#include "texts/maker_contact.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kPositions = 100;

// What the timed walk reads, made once before timing: tables, start state and the position files
// in a temporary folder that is removed with the object. The constructor returns early when a
// needed step fails; ready then stays false and the benchmark reports an error instead of a time.
struct Project {
    QTemporaryDir dir;
    DesignContext context;
    std::unique_ptr<DesignState> current = std::make_unique<DesignState>();
    MakerContact maker;
    std::vector<BatchPosition> positions;
    bool ready = false;

    Project()
    {
        if (!LoadDesignTables(context.Tables))
            return;
        SwitchCatalogueLanguage(context.Messages, 1);
        ApplyTableStartValues(*current, context.Tables);
        // Failing to load the prefixes does not end the set-up, unlike the tables, the maker texts
        // and the position files.
        if (const auto prefixes = LoadArticlePrefixes())
            ApplyArticlePrefixes(current->View, *prefixes);
        const auto loadedMaker = MakerContact::Load(Paths::ResourceFile(QStringLiteral("texts/maker_contact.tsv")));
        if (!loadedMaker)
            return;
        maker = *loadedMaker;
        // Set before the copy into stored and before PositionFileFor is given this state.
        current->View.ProjectDirectory = dir.path();
        current->View.RevisionSuffix = QStringLiteral("000");
        current->View.LanguageFlag = 1;
        current->Input.AnchorSystem = AnchorSystemCode::BqWy;
        RecordingPrompts quiet;
        // Calculated once, on a copy: the 100 files differ only in position name and path, and
        // current itself stays uncalculated.
        DesignState stored = *current;
        CalculatePosition(stored, context, quiet);
        for (int i = 1; i <= kPositions; ++i) {
            const QString name = QStringLiteral("W%1").arg(i);
            stored.Input.PositionName[0] = name;
            stored.View.PositionFilePath = PositionFileFor(*current, name);
            stored.View.SaveToPositionFile = 1;
            if (!SavePositionFile(stored, context))
                return;
            positions.push_back({name, 1, true});
        }
        // Set after the copy, so the report options are in the state handed to the walk and not in
        // the stored files.
        current->View.ReportForm = 3;
        current->View.ReportFullForm = 1;
        current->View.ReportGraphics = 1;
        ready = true;
    }
};

// The receiving end of OutputAllPositions: each finished report comes to Output, which writes it
// as a PDF named after the position and hands an export error back to the walk.
class PdfSteps : public BatchSteps {
public:
    explicit PdfSteps(QString folder) : folder_(std::move(folder)) {}
    int pages = 0;
    bool Progress(int, int, const QString&) override { return true; }
    Expected<void> Output(const ReportDocument& report, const BatchPosition& position) override
    {
        // Overwritten by each report, so after the walk it holds the page count of the last one.
        pages = int(report.PrintedPages().size());
        const auto written = ExportReport(report, ReportExportFormat::Pdf,
                                          PositionReportFile(folder_, position.Name, QStringLiteral("pdf")), measure_);
        if (!written)
            return Unexpected{written.error()};
        return {};
    }

private:
    QString folder_;
    // One measure serves all reports of a walk.
    FontMetricsMeasure measure_;
};

// A benchmark function receives only its State, so main passes the project in, and the page count
// comes out, through these globals. The project is a local of main that outlives the run.
Project* project = nullptr;
int pagesPerReport = 0;

void AllPositionsToPdf(benchmark::State& state)
{
    if (project == nullptr || !project->ready) {
        state.SkipWithError("the project could not be made");
        return;
    }
    for (auto _ : state) {
        // Made anew inside the loop, so the time includes setting up the report as well as
        // reading, designing and writing. The date passed below is fixed, which keeps the reports
        // independent of the day of the run.
        PdfSteps steps(project->dir.path());
        ReportDocument report(DesignReportPages());
        RecordingPrompts prompts;
        const BatchOutcome outcome = OutputAllPositions(project->positions, *project->current, project->context,
                                                        project->maker, QDate(2024, 5, 2), prompts, report, steps);
        // A walk that skipped positions would look faster than it is, so it counts as an error.
        if (outcome.Output != kPositions) {
            state.SkipWithError("not every position was output");
            break;
        }
        pagesPerReport = steps.pages;
    }
}
// One iteration is already a walk over 100 positions, so each of the three repetitions runs just
// one, and the median is taken over them. Wall time is used because the budget is set on it and
// file writing costs little processor time.
BENCHMARK(AllPositionsToPdf)
    ->Name("Report/all_100_positions_full_form_pdf")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(false);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is constructed, so the variable has
    // to be set before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Project made;
    project = &made;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    char detail[120] = "";
    // With no median, detail stays empty and the division by zero is avoided. A median of 8000 ms
    // would give 100 * 1000 / 8000 = 12.5 positions a second; the budget of 100 * 100 = 10000 ms
    // corresponds to 10.
    if (reporter.medianMs > 0)
        std::snprintf(detail, sizeof detail, " for %d positions of %d pages as PDF, %.1f positions a second",
                      kPositions, pagesPerReport, kPositions * 1000.0 / reporter.medianMs);
    // 10 positions a second.
    return reporter.CheckBudget("Report/all positions", kPositions * 100.0, detail);
}
