// One instance per program directory. The lock is on the directory itself and dies with its process.
#pragma once

#include "platform/system/TFile.h"

class TInstanceLock : private TFile {
public:
    explicit TInstanceLock(const std::string& directory);

    bool HeldByAnother() const { return Taken; }

private:
    bool Taken = false;
};
