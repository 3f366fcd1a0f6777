// Runs the benchmarks and ends with the ratios that are bounded. Each is taken within this one run, from
// the medians of interleaved repetitions.
#include "support/TOffscreen.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// Figure and Against are keys into the reporter's figures. An empty Against means Figure is held
// to Limit by itself, not as a ratio.
struct TBound {
    const char* What;
    std::string Figure;
    std::string Against;
    double Limit;
};

const TBound Bounds[] = {
    {"time to the first window, against a bare one", "StartUp/kesto", "StartUp/bare", 1.25},
    {"the same with a user path of 10,000 characters, against without", "StartUp/long_user_path",
     "StartUp/kesto", 1.25},
    {"resident memory, against a bare window", "StartUp/kesto KiB", "StartUp/bare KiB", 1.25},
    {"opening 10,000 items, against 20", "Open10000", "Open20", 3},
    {"storing an amount among 10,000, against 20", "Store10000", "Store20", 2},
    {"paging down among 10,000, against 100", "PageDown10000", "PageDown100", 1.2},
    {"the summary of 10,000 items, against 1,000", "PrintSummary10000", "PrintSummary1000", 12},
    {"seconds from a print command to a window, each answer 1.5 s late",
     "PrintWhileLate1500 seconds to a window", "", 8},
    {"wake-ups in five idle seconds", "Idle20 wake-ups", "", 0},
    {"the heap after 500 openings, against before", "OpenAndClose20 heap growth", "", 1.05},
};

// Prints through the console reporter and keeps one number for each name, which PrintBounds then
// looks up, so it must run after the benchmarks.
class TReporter : public benchmark::ConsoleReporter {
public:
    TReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With several repetitions only the median row passes. A benchmark with a single
            // repetition has no median row, so its one run is taken as it is.
            if (run.repetitions > 1 && run.aggregate_name != "median")
                continue;
            ConsoleReporter::ReportRuns({run});
            // Function name and argument are joined without a slash, so Open with 10000 is kept as
            // "Open10000", the spelling used in Bounds.
            const std::string name = run.run_name.function_name + run.run_name.args;
            Figures[name] = run.GetAdjustedRealTime();
            for (const auto& [counter, value] : run.counters)
                Figures[name + " " + counter] = value;
        }
    }

    bool PrintBounds() {
        bool allHeld = true;
        std::printf("\n%-64s %8s %8s\n", "", "measured", "bound");
        for (const TBound& bound : Bounds) {
            // A benchmark left out by a filter has no figure and counts neither as held nor as
            // missed.
            if (!Figures.contains(bound.Figure))
                continue;
            // If Open10000 took 30 ms and Open20 took 12 ms, the ratio would be 2.5, within the
            // limit of 3.
            const double ratio = Figures[bound.Figure] / (bound.Against.empty() ? 1 : Figures[bound.Against]);
            std::printf("%-64s %8.2f %8.2f %s\n", bound.What, ratio, bound.Limit,
                        ratio <= bound.Limit ? "" : "missed");
            allHeld &= ratio <= bound.Limit;
        }
        return allHeld;
    }

private:
    std::map<std::string, double> Figures;
};

} // namespace

int main(int argc, char** argv) {
    const TOffscreen toolkit(argc, argv);
    std::string defaults[] = {"--benchmark_repetitions=7", "--benchmark_enable_random_interleaving=true",
                              "--benchmark_time_unit=ms"};
    std::vector<char*> arguments(argv, argv + argc);
    // The defaults go in right after the program name, ahead of the options given by the caller.
    // The library reads them in order, so the caller's value for the same option wins.
    for (std::string& option : defaults)
        arguments.insert(arguments.begin() + 1, option.data());
    int count = std::ssize(arguments);
    benchmark::Initialize(&count, arguments.data());

    TReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.PrintBounds() ? EXIT_SUCCESS : EXIT_FAILURE;
}
