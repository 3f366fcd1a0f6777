// Makes one of the program's file operations fail. The linker sends them all through here, from every
// thread; a fault strikes only the operations of the thread that made it, so that they count alike in
// every run.
#pragma once

#include <cstddef>
#include <optional>

class TFault {
public:
    // A short write puts half of its bytes on the disk and the next write none, as a disk that has just
    // filled up does.
    enum class Kind { Error, ShortWrite };

    // Operations count from 0.
    explicit TFault(int operation, Kind kind = Kind::Error);
    ~TFault();
    TFault(const TFault&) = delete;
    TFault& operator=(const TFault&) = delete;

    bool Struck() const { return Countdown < 0; }

    static bool Strikes(Kind kind);
    // How many of its bytes a write puts on the disk; none when it finds no room.
    static std::optional<std::size_t> Room(std::size_t count);

private:
    int Countdown;
    Kind FaultKind;
    bool Full = false;
};
