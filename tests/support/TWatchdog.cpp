/*
 * A second thread sleeps until the deadline, then reports a failure and calls EndWait once;
 * Restart moves the deadline, and the destructor wakes and joins the thread.
 */
#include "support/TWatchdog.h"

#include <gtest/gtest.h>

TWatchdog::TWatchdog(std::chrono::seconds limit, std::function<void()> endWait)
    : Limit(limit), EndWait(std::move(endWait)), Deadline(std::chrono::steady_clock::now() + limit),
      Guardian([this] { Guard(); }) {}

TWatchdog::~TWatchdog() {
    {
        const std::lock_guard lock(Lock);
        Done = true;
    }
    Changed.notify_one();
    Guardian.join();
}

void TWatchdog::Restart() {
    const std::lock_guard lock(Lock);
    // Needs no notification: the guard wakes at the old deadline, sees the later one and sleeps
    // again.
    Deadline = std::chrono::steady_clock::now() + Limit;
}

void TWatchdog::Guard() {
    std::unique_lock lock(Lock);
    while (!Done) {
        if (std::chrono::steady_clock::now() < Deadline) {
            Changed.wait_until(lock, Deadline);
            continue;
        }
        ADD_FAILURE() << "The program was still waiting after " << Limit.count() << " s.";
        // Runs with Lock held, so it must not call Restart.
        EndWait();
        Changed.wait(lock, [this] { return Done; });
    }
}
