#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

// The console report of a benchmark with one measurement, keeping its
// median real time (in the benchmark's own unit) to hold against a budget;
// -1 when nothing was measured.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    double medianMs = -1;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medianMs = run.GetAdjustedRealTime();
    }

    // Prints the median of `name` against `budgetMs`, with `detail` after
    // the figure; the exit code of the benchmark: 0 within the budget, 1
    // over it or when nothing was measured.
    int CheckBudget(const char* name, double budgetMs, const std::string& detail = {}) const
    {
        if (medianMs < 0) {
            std::printf("%s: not measured (budget %.0f ms)\n", name, budgetMs);
            return 1;
        }
        const bool ok = medianMs <= budgetMs;
        std::printf("%s: median %.2f ms%s (budget %.0f ms)%s\n", name, medianMs, detail.c_str(), budgetMs,
                    ok ? "" : ", over budget");
        return ok ? 0 : 1;
    }
};
