// Holds each step of a print command to a time limit, whoever waits on the printing system: our own
// questions, or the toolkit's, which wait a minute for each answer and ask many questions in a row. A
// step begins with the user's key or click and ends when the program waits for the user again. Once a
// step has run out of time, a thread of its own shuts down every connection of the program's to the
// printing system, again and again until the step ends, so that each wait on it ends at once. The
// connections are shut down, not closed, since the printing library still owns them.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class TCupsWatchdog {
public:
    // The server as the printing library names it: a host, with the port of its printing service, or
    // the path of a local socket
    TCupsWatchdog(std::string server, int port);
    ~TCupsWatchdog();
    TCupsWatchdog(const TCupsWatchdog&) = delete;
    TCupsWatchdog& operator=(const TCupsWatchdog&) = delete;

    // A step begins now, unless one runs; says whether it did.
    bool Arm();
    void Disarm();
    // Whether the step that runs, or the last one, ran out of time
    bool Expired() const { return Late; }

    static constexpr std::chrono::milliseconds StepLimit{6000};

private:
    void Guard();

    const std::string Server;
    const int Port;
    std::mutex Lock;
    std::condition_variable Changed;
    bool Armed = false;
    bool Done = false;
    std::chrono::steady_clock::time_point Deadline;
    std::atomic<bool> Late = false;
    std::thread Guardian;
};
