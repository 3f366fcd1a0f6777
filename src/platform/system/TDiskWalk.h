// Goes down a path one name at a time and finds each name as the disk spells it: as given where it is
// there so, else in any case. A step costs as much as its name, and a look through one directory where
// the name is there in another case; so a path costs time in proportion to its length. A path longer
// than the host allows leads nowhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class TDiskWalk {
public:
    // The directory is a host path; an empty one is the current directory.
    explicit TDiskWalk(std::string_view directory);
    TDiskWalk(const TDiskWalk&) = delete;
    TDiskWalk& operator=(const TDiskWalk&) = delete;
    ~TDiskWalk();

    // Where the directory has the name several times in other cases, the spelling that sorts first
    std::optional<std::string> Find(std::string_view name) const;
    // Beyond a name that is no directory, nothing is found.
    void Enter(std::string_view spelling);

private:
    std::optional<std::string> FindInAnyCase(std::string_view name) const;
    bool Fits(std::string_view name) const;

    int Directory = -1;
    std::size_t Length;
};
