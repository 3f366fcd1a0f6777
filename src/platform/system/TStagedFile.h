// A file that appears whole or not at all: it is written under a temporary name beside its target
// and takes the target's name in one step. One that is never published leaves nothing behind.
#pragma once

#include "platform/system/TFile.h"

class TStagedFile : public TFile {
public:
    enum class Existing { Replace, Keep };

    ~TStagedFile();

    bool Create(std::string_view target);
    bool Publish(Existing existing);

    bool Replace(std::string_view target, std::string_view contents);

private:
    bool RenameUnlessTaken();

    std::string TargetPath;
    std::string StagePath;
};
