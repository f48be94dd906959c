// Timing of the report output: the two-page sample of the report toolkit
// built into its page model and written as PDF with the fonts of this
// machine. The full-form design report will be held to 0.5 s from build
// to PDF; the sample, a fraction of it, is held to the same budget on the
// median wall time. Over budget, the program ends with exit code 1. The
// last PDF written stays beside the program as "report-sample.pdf" to be
// looked at.

#include "base/paths.h"
#include "median_reporter.h"
#include "report/engine/page_model.h"
#include "report/engine/report_pdf.h"
#include "report/engine/text_measure.h"
#include "report/layout_toolkit.h"
#include "report/page_head_texts.h"
#include "report/toolkit_sample.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

QString SamplePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("report-sample.pdf"));
}

void SampleToPdf(benchmark::State& state)
{
    PageHeadTexts head;
    head.Language = 1;
    head.PositionName = QStringLiteral("W1");
    head.Quantity = 1;
    head.Date = QStringLiteral("05.03.2024");
    head.VersionText = QStringLiteral("3.31.06");
    head.FooterLine = QStringLiteral("NORVICK Bautechnik GmbH · Industriestraße 12");
    head.Logo = LoadReportLogo(1);
    FontMetricsMeasure measure;
    for (auto _ : state) {
        ReportDocument report({QStringLiteral("Page1"), QStringLiteral("Page2")});
        ReportToolkit toolkit(report, head);
        BuildToolkitSample(toolkit);
        if (!WriteReportPdf(report, SamplePath(), measure, PdfDocumentInfo{report.Title})) {
            state.SkipWithError("the PDF could not be written");
            break;
        }
    }
}
BENCHMARK(SampleToPdf)
    ->Name("Report/sample_to_pdf")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(false);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.CheckBudget("Report/sample_to_pdf", 500, "; written to " + SamplePath().toStdString());
}
