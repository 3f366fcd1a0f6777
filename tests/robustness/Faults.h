// Makes one of the program's file operations fail. The linker sends them all through here.
#pragma once

class TFault {
public:
    // A short write puts half of its bytes on the disk.
    enum class Kind { Error, ShortWrite };

    // Operations count from 0.
    explicit TFault(int operation, Kind kind = Kind::Error);
    ~TFault();

    bool Struck() const { return Countdown < 0; }

    static bool Strikes(Kind kind);

private:
    int Countdown;
    Kind FaultKind;
};
