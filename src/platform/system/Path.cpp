/*
 * Translates the program's paths into names that exist on the host's disk, and answers questions
 * about files through them. HostPath is the common way in: it keeps a path that exists as written
 * and otherwise has NamesAsOnDisk look up one name after another. The functions that join, split
 * or classify a path work on the text alone and do not touch the disk.
 */
#include "platform/system/Path.h"

#include "platform/system/TDiskWalk.h"
#include "platform/system/Text.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool ExistsAsSpelled(std::string_view hostPath) {
    struct stat status {};
    // lstat does not follow a link, so a link whose target is missing still counts as existing. A
    // path too long for the host counts as missing.
    return hostPath.size() < PATH_MAX && lstat(std::string(hostPath).c_str(), &status) == 0;
}

std::vector<fs::directory_entry> Entries(const std::string& hostDirectory) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    // A directory that cannot be read gives an empty list. The host returns entries in no fixed
    // order, hence the sorting.
    for (fs::directory_iterator entry(hostDirectory, error), end; !error && entry != end;
         entry.increment(error))
        entries.push_back(*entry);
    std::ranges::sort(entries);
    return entries;
}

// The names between the separators, none of them empty
std::vector<std::string_view> PathNames(std::string_view path) {
    std::vector<std::string_view> names;
    for (std::size_t start = 0; start < path.size();) {
        // With no further separator, the end is the size of the path, which also ends the loop.
        // "a//b" gives "a" and "b", as the empty stretch between the separators is skipped.
        const std::size_t end = std::min(path.find_first_of(PathSeparators, start), path.size());
        if (end > start)
            names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

std::string AsGiven(std::string_view name) {
    return std::string(name);
}

} // namespace

// The directory's last separator is reused, so the joined path keeps its style. Without one, "C:"
// gets a backslash and "data" a slash; a directory that already ends in a separator gets none.
std::string JoinPath(std::string_view directory, std::string_view name) {
    std::string path(directory);
    const std::size_t last = path.find_last_of(PathSeparators);
    if (last == std::string::npos)
        path += path.ends_with(':') ? '\\' : '/';
    else if (last + 1 != path.size())
        path += path[last];
    return path.append(name);
}

std::string ParentPath(std::string_view path) {
    const std::size_t last = path.find_last_of(PathSeparators);
    if (last == std::string_view::npos)
        return {};
    // Keeping at least one character makes the parent of "/usr" the root "/" and not an empty
    // path.
    return std::string(path.substr(0, std::max<std::size_t>(last, 1)));
}

std::string LastComponent(std::string_view path) {
    // Without a separator, npos + 1 wraps to 0 and the whole path is the name. A path that ends in
    // a separator gives an empty name.
    return std::string(path.substr(path.find_last_of(PathSeparators) + 1));
}

bool IsAbsolutePath(std::string_view path) {
    // The first separator must follow the colon directly: "C:/x" is absolute, "C:x" is not.
    const bool hasDrive = path.find(':') == 1 && path.find_first_of(PathSeparators) == 2;
    return hasDrive || path.find_first_of(PathSeparators) == 0;
}

std::string HostPath(std::string_view path) {
    if (path.empty() || ExistsAsSpelled(path))
        return std::string(path);
    // A path that does not start with a separator is looked up from the working directory, so
    // "docs/new.txt" comes back as "./docs/new.txt" where it is not found.
    std::string host = path.find_first_of(PathSeparators) == 0 ? "/" : ".";
    for (const std::string& name : NamesAsOnDisk(host, path, AsGiven))
        host.append(host.ends_with('/') ? "" : "/").append(name);
    // PathNames drops a separator at the end, so it is put back here, except after the root, which
    // has its own.
    if (PathSeparators.find(path.back()) != std::string_view::npos && !host.ends_with('/'))
        host += '/';
    return host;
}

std::vector<std::string> NamesAsOnDisk(std::string_view hostDirectory, std::string_view path,
                                       std::string (*missing)(std::string_view)) {
    std::vector<std::string> names;
    TDiskWalk walk(hostDirectory);
    for (const std::string_view name : PathNames(path)) {
        const std::optional<std::string> found = walk.Find(name);
        names.push_back(found ? *found : missing(name));
        // The walk enters even a name that was not found, so that later names are looked up below
        // it and not in the directory before.
        walk.Enter(names.back());
    }
    return names;
}

std::optional<std::string> SpellingOnDisk(std::string_view directory, std::string_view name) {
    return TDiskWalk(HostPath(directory)).Find(name);
}

// A directory cannot be opened as a file, so it does not count.
bool FileExists(std::string_view path) {
    struct stat status {};
    // Unlike lstat, stat follows links: a link to a directory counts as a directory, and a broken
    // link as no file.
    return stat(HostPath(path).c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

// A file whose mode lets nobody write is read-only, as an old disk's read-only mark becomes on copying.
bool IsWritableFile(std::string_view path) {
    const std::string hostPath = HostPath(path);
    struct stat status {};
    // Both tests are needed: access grants root writing whatever the mode says, while the mode
    // bits alone do not tell whether this user may write.
    return stat(hostPath.c_str(), &status) == 0 && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           access(hostPath.c_str(), W_OK) == 0;
}

bool IsSameFile(std::string_view a, std::string_view b) {
    std::error_code error;
    return fs::equivalent(HostPath(a), HostPath(b), error);
}

bool MakeDirectory(std::string_view path) {
    std::error_code error;
    // This makes one level only, and it is false as well when the directory already exists.
    return fs::create_directory(HostPath(path), error);
}

bool ChangeDirectory(std::string_view path) {
    return chdir(HostPath(path).c_str()) == 0;
}

std::vector<std::string> ListFiles(std::string_view directory, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : Entries(HostPath(directory)))
        if (entry.is_regular_file(error) &&
            EqualsIgnoreCase(entry.path().extension().string(), "." + std::string(extension)))
            names.push_back(entry.path().filename());
    // Entries are already in exact order, and a stable sort keeps it among names that differ only
    // in case, so the list comes out the same each time.
    std::ranges::stable_sort(names, [](const auto& a, const auto& b) { return CompareIgnoreCase(a, b) < 0; });
    return names;
}
