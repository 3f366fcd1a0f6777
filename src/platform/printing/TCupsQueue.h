// A printer of the host's printing system, as a queue that takes finished documents. The queue is
// asked for its state each time, since printers come and go while the program runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TCupsQueue {
public:
    using TOptions = std::vector<std::pair<std::string, std::string>>;

    explicit TCupsQueue(std::string name) : Name(std::move(name)) {}

    // Hands over a PDF as one job. Nothing when the queue took it and will print it; otherwise why
    // it was not printed.
    std::optional<std::string> Submit(const std::string& title, std::string_view pdf,
                                      const TOptions& options);

    const std::string Name;
};
