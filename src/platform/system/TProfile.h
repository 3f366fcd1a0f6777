// An INI file. Sections and keys are matched without regard to case. Saving keeps every other line,
// with comments, order and line ending, and replaces the file in one step.
//
// Values are Windows-1252. Only one that cannot be, such as a path with Japanese letters, is UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TProfile {
public:
    explicit TProfile(std::string path);

    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback = {}) const;
    // Profile integers have 16 bits; a value that is not a number is 0.
    int GetInt(std::string_view section, std::string_view key, int fallback) const;

    std::vector<std::string> SectionNames() const;
    std::vector<std::string> SectionLines(std::string_view section) const;

    void Set(std::string_view section, std::string_view key, std::string_view value);
    void Remove(std::string_view section, std::string_view key);

    // Fails for a file that could not be read, rather than lose its other lines.
    bool Save();
    const std::string& GetPath() const { return Path; }
    int Error() const { return ErrorNumber; }

private:
    struct Span {
        std::size_t Begin, End;
    };

    std::optional<Span> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindLine(std::string_view section, std::string_view key) const;

    std::string Path;
    std::vector<std::string> Lines;
    std::vector<std::string> SavedLines;
    std::string LineEnding = "\r\n";
    bool Unreadable = false;
    int ErrorNumber = 0;
};
