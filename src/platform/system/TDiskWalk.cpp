/*
 * Walks by descriptor: Directory is the place reached so far, and Find and Enter look up a name
 * relative to it, so no step resolves the whole path again. The caller asks Find for a spelling
 * and hands it to Enter to go one level down. Length grows with each step, so that Fits can judge
 * the path as a whole. Once Directory is -1 it stays so, and Find gives nothing.
 */
#include "platform/system/TDiskWalk.h"

#include "platform/system/Text.h"

#include <climits>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only searched, never read: so a directory that may be passed through but not listed still leads on.
constexpr int Passage = O_PATH | O_DIRECTORY | O_CLOEXEC;

} // namespace

TDiskWalk::TDiskWalk(std::string_view directory) : Length(directory.empty() ? 1 : directory.size()) {
    const std::string path = directory.empty() ? "." : std::string(directory);
    // PATH_MAX counts the terminating null, so a path of just that length is already too long.
    if (path.size() < PATH_MAX)
        Directory = openat(AT_FDCWD, path.c_str(), Passage);
}

TDiskWalk::~TDiskWalk() {
    if (Directory >= 0)
        close(Directory);
}

std::optional<std::string> TDiskWalk::Find(std::string_view name) const {
    if (Directory < 0 || !Fits(name))
        return std::nullopt;
    struct stat status {};
    // Links are not followed, so a link that leads nowhere still counts as a name that is there.
    if (fstatat(Directory, std::string(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return std::string(name);
    return FindInAnyCase(name);
}

void TDiskWalk::Enter(std::string_view spelling) {
    // The inner directory is opened relative to the outer one, which therefore must stay open
    // until this is done.
    const int inner =
        Directory < 0 || !Fits(spelling) ? -1 : openat(Directory, std::string(spelling).c_str(), Passage);
    if (Directory >= 0)
        close(Directory);
    Directory = inner;
    Length += 1 + spelling.size();
}

std::optional<std::string> TDiskWalk::FindInAnyCase(std::string_view name) const {
    // An O_PATH descriptor cannot be read, so the directory is opened again for listing.
    const int listing = openat(Directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing < 0 ? nullptr : fdopendir(listing);
    if (!entries) {
        if (listing >= 0)
            close(listing);
        return std::nullopt;
    }
    std::optional<std::string> first;
    while (const dirent* entry = readdir(entries))
        if (const std::string_view spelling = entry->d_name;
            AnsiEqualsIgnoreCase(spelling, name) && (!first || spelling < *first))
            first = spelling;
    // This closes the listing descriptor too, which fdopendir took over.
    closedir(entries);
    return first;
}

// The host refuses a name or a whole path that is too long, so there is no such file.
bool TDiskWalk::Fits(std::string_view name) const {
    return name.size() <= NAME_MAX && Length + 1 + name.size() < PATH_MAX;
}
