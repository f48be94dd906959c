#pragma once

#include <benchmark/benchmark.h>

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
};
