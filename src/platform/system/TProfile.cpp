/*
 * Reads the file into Lines once, at construction, and answers lookups by scanning them, so that
 * lines it does not understand survive. Set and Remove change Lines alone; nothing reaches the
 * disk before Save, which compares them with SavedLines, the state last read or saved. Decode and
 * Encode translate between a stored value and UTF-8 and have to stay each other's inverse, but for
 * line breaks and nulls.
 */
#include "platform/system/TProfile.h"

#include "platform/system/TStagedFile.h"
#include "platform/system/Text.h"

#include <algorithm>
#include <cerrno>

namespace {

constexpr std::string_view Blanks = " \t";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::optional<std::string_view> SectionName(std::string_view line) {
    // A mark at the start of the file would otherwise hide a heading on its first line. Only this
    // view loses it; the stored line keeps it.
    if (line.starts_with(ByteOrderMark))
        line.remove_prefix(ByteOrderMark.size());
    line = Trim(line, Blanks);
    if (!line.starts_with('['))
        return std::nullopt;
    // "[ Main ]" has its bracket at 7, so 6 characters are taken and trimmed to "Main". Without a
    // closing bracket the count is huge and substr takes the rest of the line.
    return Trim(line.substr(1, line.find(']') - 1), Blanks);
}

bool HasKey(std::string_view line, std::string_view key) {
    const std::size_t equals = line.find('=');
    // The whole text before the equals sign must match, so ";Size=1" is not an entry for Size.
    return equals != std::string_view::npos && EqualsIgnoreCase(Trim(line.substr(0, equals), Blanks), key);
}

bool IsQuoted(std::string_view value) {
    // The length check keeps a lone quote from serving as both ends.
    return value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
}

std::string Decode(std::string_view stored) {
    stored = Trim(stored.substr(0, stored.find('\0')), Blanks);
    if (IsQuoted(stored))
        stored = stored.substr(1, stored.size() - 2);
    // A lone byte E9 is not valid UTF-8 and so is read as Windows-1252, é.
    return IsUtf8(stored) ? std::string(stored) : FromAnsi(stored);
}

std::string Encode(std::string_view value) {
    std::string stored = ToAnsi(value);
    // Windows-1252 is kept only if Decode will read it back the same. "Ã©" would be stored as C3
    // A9, which is also the UTF-8 for é, so it is written as UTF-8 instead.
    if (FromAnsi(stored) != value || IsUtf8(stored))
        stored = value;
    // A line break would split the entry in two at the next reading.
    std::ranges::replace(stored, '\n', ' ');
    // Decode strips outer blanks and one pair of quotes, so a value that has either gets a further
    // pair to lose.
    const bool needsQuotes = IsQuoted(stored) || Trim(stored, Blanks) != stored;
    return needsQuotes ? '"' + stored + '"' : stored;
}

} // namespace

TProfile::TProfile(std::string path) : Path(std::move(path)) {
    TFile file;
    const auto contents = file.Open(Path, TFile::Mode::Read) ? file.ReadAll() : std::nullopt;
    if (!contents) {
        ErrorNumber = file.Error();
        // A missing file is just an empty profile that Save may create. After any other failure
        // Save must refuse, since Lines does not hold what the file has.
        Unreadable = ErrorNumber != ENOENT;
        return;
    }
    // A single carriage return anywhere keeps the default, and Save then ends all lines with it.
    if (contents->find('\n') != std::string::npos && contents->find('\r') == std::string::npos)
        LineEnding = "\n";
    for (const std::string_view line : Split(*contents, '\n'))
        Lines.emplace_back(line.substr(0, line.size() - line.ends_with('\r')));
    // A final line break leaves an empty last piece, which Save would turn into an extra line.
    // Split gives at least one piece, so there is a last one even for an empty file.
    if (Lines.back().empty())
        Lines.pop_back();
    SavedLines = Lines;
}

std::optional<TProfile::Span> TProfile::FindSection(std::string_view section) const {
    const auto heading = std::ranges::find_if(Lines, [section](const std::string& line) {
        const auto name = SectionName(line);
        return name && EqualsIgnoreCase(*name, section);
    });
    if (heading == Lines.end())
        return std::nullopt;
    // The section runs to the next heading of whatever name, or to the end. A second section of
    // the same name is not looked at.
    const auto end = std::find_if(heading + 1, Lines.end(), SectionName);
    return Span{std::size_t(heading + 1 - Lines.begin()), std::size_t(end - Lines.begin())};
}

std::optional<std::size_t> TProfile::FindLine(std::string_view section, std::string_view key) const {
    if (const auto span = FindSection(section))
        for (std::size_t line = span->Begin; line < span->End; ++line)
            if (HasKey(Lines[line], key))
                return line;
    return std::nullopt;
}

std::optional<std::string> TProfile::Find(std::string_view section, std::string_view key) const {
    const auto line = FindLine(section, key);
    if (!line)
        return std::nullopt;
    // Only the first equals sign separates, so the value may contain more of them.
    return Decode(Lines[*line].substr(Lines[*line].find('=') + 1));
}

std::string TProfile::GetString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    return Find(section, key).value_or(std::string(fallback));
}

int TProfile::GetInt(std::string_view section, std::string_view key, int fallback) const {
    const auto value = Find(section, key);
    // An empty value gives the fallback here, while GetString returns it as empty. 70000 gives
    // 32767.
    return value && !value->empty() ? std::clamp<std::int64_t>(ToLong(*value), INT16_MIN, INT16_MAX)
                                    : fallback;
}

std::vector<std::string> TProfile::SectionNames() const {
    std::vector<std::string> names;
    for (const std::string& line : Lines)
        if (const auto name = SectionName(line))
            names.emplace_back(*name);
    return names;
}

std::vector<std::string> TProfile::SectionLines(std::string_view section) const {
    // A section that is not there becomes the span 0 to 0, hence no lines.
    const Span span = FindSection(section).value_or(Span{});
    return {Lines.begin() + span.Begin, Lines.begin() + span.End};
}

void TProfile::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string entry = std::string(key) + '=' + Encode(value);
    if (const auto line = FindLine(section, key)) {
        Lines[*line] = entry;
        return;
    }
    // The heading must exist before the lookup below is dereferenced.
    if (!FindSection(section))
        Lines.push_back('[' + std::string(section) + ']');
    Span span = *FindSection(section);
    // The entry goes above the blank lines that end the section, so the gap before the next
    // heading stays.
    while (span.End > span.Begin && Trim(Lines[span.End - 1], Blanks).empty())
        --span.End;
    Lines.insert(Lines.begin() + span.End, entry);
}

void TProfile::Remove(std::string_view section, std::string_view key) {
    // Repeated keys all go, or the next one would come to light as the value. Each erasure shifts
    // the lines, so the search starts anew.
    while (const auto line = FindLine(section, key))
        Lines.erase(Lines.begin() + *line);
}

bool TProfile::Save() {
    if (Unreadable)
        return false;
    // Without a change nothing is written, and a missing file is not created.
    if (Lines == SavedLines)
        return true;
    std::string contents;
    for (const std::string& line : Lines)
        contents += line + LineEnding;

    TStagedFile file;
    const bool saved = file.Replace(Path, contents);
    ErrorNumber = file.Error();
    // After a failure the difference remains, so a later Save tries again.
    if (saved)
        SavedLines = Lines;
    return saved;
}
