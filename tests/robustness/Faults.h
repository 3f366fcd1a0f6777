// Makes one of the program's file operations fail. The linker sends them all through here, from every
// thread; a fault strikes only the operations of the thread that made it, so that they count alike in
// every run.
#pragma once

#include <cerrno>
#include <cstddef>
#include <functional>
#include <optional>

class TFault {
public:
    // A short write puts half of its bytes on the disk and the next write none, as a disk that has just
    // filled up does. A refusal fails that opening of a file and every later one, as a file that has
    // been made read-only does; it counts only the openings.
    enum class Kind { Error, ShortWrite, Refusal };

    // Operations count from 0. An error gives the error number.
    explicit TFault(int operation, Kind kind = Kind::Error, int error = EIO);
    // Does something to the files just before that opening, which then goes ahead.
    TFault(int opening, std::function<void()> action);
    ~TFault();
    TFault(const TFault&) = delete;
    TFault& operator=(const TFault&) = delete;

    bool Struck() const { return Countdown < 0; }

    static bool Strikes(Kind kind);
    // The error number of the fault that has struck
    static int Error();
    // Before a file is opened, whether the opening fails
    static bool RefusesOpening();
    // How many of its bytes a write puts on the disk; none when it finds no room.
    static std::optional<std::size_t> Room(std::size_t count);

private:
    int Countdown;
    std::optional<Kind> FaultKind;
    int ErrorNumber = EIO;
    std::function<void()> Action;
    bool Full = false;
};
