// Working on a report of a given number of items, through the real windows and real files.
#include "Process.h"
#include "support/TCupsServer.h"
#include "support/TProgram.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <random>

#include <malloc.h>

namespace {

// In no order, a quarter of them booked on a subcategory
class TSample : public TProgram {
public:
    // The generator keeps its default seed, so each run measures the same items. Two of the eight
    // keys are subcategories, which makes the quarter.
    explicit TSample(int count) {
        std::mt19937 random;
        const char* const keys[] = {"0", "1", "5", "8", "9", "6", "4CAR", "3TOLL"};
        std::vector<TXRItem> items;
        while (std::ssize(items) < count)
            items.push_back(Item(random() % DaysPerWeek, keys[random() % std::size(keys)],
                                 random() % 10'000 / 100.0, "Dinner with Dr. Hale"));
        Home.AddUser();
        Home.AddCategories({Subcategory("4CAR", "Mileage", 0.285), Subcategory("3TOLL", "Bridge", 2)});
        Path = Home.AddReport(items);
        Start();
        Open(Path);
    }
    // Stops the program in the destructor's body, while Home, which is destroyed after it, still
    // exists.
    ~TSample() override { Stop(); }

    THome Home;
    std::string Path;
};

// Half a minute after their last use, Qt sweeps its caches and ends its spare threads.
constexpr int SweepSeconds = 35;

// Runs an event loop instead of blocking the thread, so timers and posted events are handled
// during the wait as in normal use.
void SleepFor(int seconds) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::seconds(seconds), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the first step outside the clock.
template <class Prepare, class Work> void Measure(benchmark::State& state, Prepare prepare, Work work) {
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        work();
    }
}

// The sample starts with its report open, so the untimed step closes it and the timed one opens it
// again.
void Open(benchmark::State& state) {
    TSample sample(state.range());
    Measure(
        state, [] { Press("Ctrl+F4"); }, [&] { sample.Open(sample.Path); });
}

// The untimed step types an amount and the timed Tab leaves the field. The amount grows by one
// each pass (1, 2, 3), so no pass repeats the value of the one before.
void Store(benchmark::State& state) {
    const TSample sample(state.range());
    Press("Ctrl+End Ctrl+Home Tab Tab Tab Tab Tab");
    Measure(
        state, [amount = 0]() mutable { Enter(Format("Shift+Tab '%d'", ++amount)); }, [] { Press("Tab"); });
}

void PageDown(benchmark::State& state) {
    const TSample sample(state.range());
    const XRGrid& grid = sample.Grid();
    const auto rewind = [&grid] {
        // Goes back to the top once fewer than two full pages would be left. With 100 rows and 10
        // visible, row 80 gives 80 + 20 >= 100 and rewinds, so the timed key has a whole page to
        // move.
        if (grid.CurrentRow() + 2 * grid.GetVisibleRows() >= grid.GetRowCount())
            Press("Ctrl+PgUp");
    };
    Measure(state, rewind, [] { Press("PgDown"); });
}

void PrintSummary(benchmark::State& state) {
    TSample sample(state.range());
    const auto prepare = [&sample] {
        // Removes the output of an earlier pass and sets the answer to the dialog before the clock
        // runs, as the timed key press brings that dialog up.
        std::filesystem::remove(sample.Home.Path("out.pdf"));
        sample.OnDialog("Return");
    };
    Measure(state, prepare, [] { Press("Alt+X S"); });
}

// The seconds from a print command to its first window, message or dialog, while the printing system
// answers each question late
void PrintWhileLate(benchmark::State& state) {
    TSample sample(20);
    sample.Home.Write("WIN.INI", "");
    TCupsServer cups;
    cups.AddQueue("Office");
    cups.SetDefault("Office");
    cups.PutRelayInFront().Follow({.Delay = std::chrono::milliseconds(state.range())});
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        std::optional<std::chrono::duration<double>> shown;
        // value_or keeps the first time once it is set, so windows shown later in the same print
        // do not move it.
        sample.OnEachShow([&] { shown = shown.value_or(std::chrono::steady_clock::now() - start); });
        sample.OnDialog("Escape");
        Press("Ctrl+P");
        // The handler refers to locals of this pass, so it is taken off before they go out of
        // scope.
        sample.OnEachShow(nullptr);
        sample.Messages();
        // If nothing was shown, the whole time up to here is reported, so a print without a window
        // still gives a figure. The bound reads this counter, not the benchmark's own time.
        state.counters["seconds to a window"] =
            shown.value_or(std::chrono::steady_clock::now() - start).count();
    }
}

// With the caret's blink switched off, nothing at all should wake the program.
void Idle(benchmark::State& state) {
    constexpr int seconds = 5;
    // Adds up the voluntary context switches of the threads alive now. A thread that ended between
    // two readings would take its count with it and lower the difference.
    const auto wakeUps = [] {
        double count = 0;
        for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task"))
            count += StatusFigure(thread.path(), "voluntary_ctxt_switches:");
        return count;
    };
    QApplication::setCursorFlashTime(0);
    const TSample sample(state.range());
    Press("Tab Tab Tab Tab");
    // Waits past Qt's sweep, so that neither its wake-ups nor the threads it ends fall within the
    // measured seconds.
    SleepFor(SweepSeconds);
    for ([[maybe_unused]] auto iteration : state) {
        const double before = wakeUps();
        SleepFor(seconds);
        // One is the end of the wait itself.
        state.counters["wake-ups"] = wakeUps() - before - 1;
    }
}

void OpenAndClose(benchmark::State& state) {
    constexpr int warmUp = 20;
    TSample sample(state.range());
    const auto cycle = [&sample] {
        Press("Ctrl+F4");
        sample.Open(sample.Path);
    };
    // The first cycles fill caches that stay allocated. Counted in the baseline, they are not
    // mistaken for growth.
    for (int count = 0; count < warmUp; ++count)
        cycle();
    const double before = mallinfo2().uordblks;
    for ([[maybe_unused]] auto iteration : state)
        cycle();
    // The bytes in use as a multiple of those before: 1.02 is two percent more. As before is a
    // double, the division keeps its fraction.
    state.counters["heap growth"] = mallinfo2().uordblks / before;
}

BENCHMARK(Open)->Arg(20)->Arg(10'000)->Iterations(20);
BENCHMARK(Store)->Arg(20)->Arg(10'000)->Iterations(100);
BENCHMARK(PageDown)->Arg(100)->Arg(10'000)->Iterations(200);
BENCHMARK(PrintSummary)->Arg(1'000)->Arg(10'000)->Iterations(1);
// Its own repetition count overrides the seven that main sets by default, here and in the two
// benchmarks below, which are slow or need one long run.
BENCHMARK(PrintWhileLate)->Arg(1500)->Iterations(1)->Repetitions(1);
BENCHMARK(Idle)->Arg(20)->Iterations(1)->Repetitions(1);
BENCHMARK(OpenAndClose)->Arg(20)->Iterations(500)->Repetitions(1);

} // namespace
