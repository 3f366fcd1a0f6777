// Paths take \ and / alike. A name that does not exist as spelled is looked up without regard to
// case, so that a directory copied from an old disk works and no file gets a second spelling.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view PathSeparators = "\\/";

// Joins with the separator that the directory already uses.
std::string JoinPath(std::string_view directory, std::string_view name);
std::string ParentPath(std::string_view path);
std::string LastComponent(std::string_view path);
bool IsAbsolutePath(std::string_view path);

// The path under which the host knows the file, or would create it. It takes time in proportion to the
// path's length.
std::string HostPath(std::string_view path);
// Each name of the path, below a directory of the host, as the disk spells it; one that is not there is
// as missing makes it. It too takes time in proportion to the path's length.
std::vector<std::string> NamesAsOnDisk(std::string_view hostDirectory, std::string_view path,
                                       std::string (*missing)(std::string_view));
std::optional<std::string> SpellingOnDisk(std::string_view directory, std::string_view name);

bool FileExists(std::string_view path);
// Read-only files are left alone, by root as well.
bool IsWritableFile(std::string_view path);
bool IsSameFile(std::string_view a, std::string_view b);
bool MakeDirectory(std::string_view path);
bool ChangeDirectory(std::string_view path);

// The names of the plain files with this extension, sorted without regard to case.
std::vector<std::string> ListFiles(std::string_view directory, std::string_view extension);
