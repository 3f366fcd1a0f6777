// From starting a program to its first window on the X server, and its memory once it has settled.
#include "Process.h"
#include "support/THome.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

namespace {

// A second user whose directory, of 10,000 characters, is short names under the program directory
std::string LongUserPath(const THome& home) {
    constexpr std::size_t length = 10'000;
    std::string path = home.Path();
    while (path.size() < length)
        path += "\\Dir";
    return path.substr(0, length);
}

void StartUp(benchmark::State& state, const char* program, bool longUserPath) {
    constexpr int settlingMilliseconds = 300;
    const THome home;
    home.AddUser(longUserPath ? "User2=" + LongUserPath(home) + "\n" : "");
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        state.SkipWithError("There is no X server.");
        return;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    for ([[maybe_unused]] auto iteration : state) {
        XSync(display, True);
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + "/" + program, {"-platform", "xcb"});
        for (XEvent event{}; event.type != MapNotify;)
            XNextEvent(display, &event);

        state.PauseTiming();
        QThread::msleep(settlingMilliseconds);
        state.counters["KiB"] = StatusFigure("/proc/" + std::to_string(process.processId()), "VmRSS:");
        process.kill();
        process.waitForFinished();
        state.ResumeTiming();
    }
    XCloseDisplay(display);
}

BENCHMARK_CAPTURE(StartUp, bare, "kesto_bare_window", false)->Iterations(3);
BENCHMARK_CAPTURE(StartUp, kesto, "kesto", false)->Iterations(3);
BENCHMARK_CAPTURE(StartUp, long_user_path, "kesto", true)->Iterations(3);

} // namespace
