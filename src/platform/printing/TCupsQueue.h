// A printer of the host's printing system, as a queue that takes finished documents: "Office", or an
// instance of it with options of its own, "Office/twosided". The queue is asked for its state each
// time, since printers come and go while the program runs, and no question to the printing system
// waits more than a few seconds for its answer. A job whose answer never came is never told as not printed
// where the queue may have had its whole document, nor told as gone where the queue may still hold it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TCupsQueue {
public:
    using TOptions = std::vector<std::pair<std::string, std::string>>;

    // A job that is unconfirmed was handed over whole, but the printing system's answer never came.
    enum class TOutcome { Printed, Waiting, Unconfirmed, Failed };
    struct TResult {
        TOutcome Outcome = TOutcome::Printed;
        // Why the job failed or is unconfirmed, or what it waits for
        std::string Text;
    };

    explicit TCupsQueue(std::string name) : Name(std::move(name)) {}

    // The host's default printer, with its instance; nothing when there is none or nobody answers.
    static std::optional<std::string> DefaultName();

    // Why the queue cannot take a job now; nothing when it can.
    std::optional<std::string> Problem() const;
    // Hands over a PDF as one job. The options of the printer's instance fill in what the given ones
    // leave open.
    TResult Submit(const std::string& title, std::string_view pdf, const TOptions& options) const;

    const std::string Name;
};
