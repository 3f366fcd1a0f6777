// Stands guard over a program that must never wait long for a server that has stopped answering. Where
// the program still waits when the time is up, the test fails, and the wait is ended so that the test
// goes on and tells what it saw.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class TWatchdog {
public:
    TWatchdog(std::chrono::seconds limit, std::function<void()> endWait);
    ~TWatchdog();

    // The program showed that it is not waiting: the time starts again.
    void Restart();

private:
    void Guard();

    const std::chrono::seconds Limit;
    const std::function<void()> EndWait;
    std::mutex Lock;
    std::condition_variable Changed;
    std::chrono::steady_clock::time_point Deadline;
    bool Done = false;
    std::thread Guardian;
};
