/*
 * Derives a user's paths from a directory name, and moves the user's information between the
 * profile, the entry and the dialog's record. SetUserPaths has to come before reading or writing,
 * which use the XruPath it sets. The profile's text keys are consecutive string resources from
 * KeyName on, so their order must stay that of UserTexts.
 */
#include "records/TUserEntry.h"

#include "platform/system/Path.h"
#include "records/Messages.h"
#include "records/TAppData.h"
#include "resources/Resources.h"

namespace {

constexpr int ShortNameLength = 8;

std::string JoinAsOnDisk(const std::string& directory, std::string_view name) {
    return JoinPath(directory, SpellingOnDisk(directory, name).value_or(AnsiLower(name)));
}

// The first name is the root or a drive; the names after it are joined as JoinPath would join them.
std::string SpelledAsOnDisk(std::string_view path) {
    // A leading separator gives 1, "C:" before a separator gives 2, and without a separator the
    // whole path is the root.
    const std::size_t rootLength =
        std::min(std::max<std::size_t>(path.find_first_of(PathSeparators), 1), path.size());
    const std::string_view root = path.substr(0, rootLength);
    // Joining an empty name shows which separator JoinPath puts after this root.
    const char separator = JoinPath(root, "").back();
    std::string spelled = AnsiLower(root);
    for (const std::string& name : NamesAsOnDisk(HostPath(root), path.substr(rootLength), AnsiLower))
        spelled.append(spelled.ends_with(separator) ? "" : std::string(1, separator)).append(name);
    return spelled;
}

} // namespace

void SetUserPaths(TUserEntry& entry, std::string_view directory) {
    // Trailing separators are dropped. When there is nothing else, npos + 1 is 0, the name is
    // empty and the entry becomes free.
    const std::string_view name = directory.substr(0, directory.find_last_not_of(PathSeparators) + 1);
    if (name.empty()) {
        entry.ShortName = entry.DataDir = entry.XruPath = {};
        return;
    }
    const std::string path = IsAbsolutePath(name) ? std::string(name) : JoinPath(AppData().ProgramDir, name);
    const std::string parent = SpelledAsOnDisk(ParentPath(path));
    const std::string last = LastComponent(path);
    const std::string_view shortName = LeftChars(last, ShortNameLength);

    entry.ShortName = AnsiUpper(shortName);
    // With "Alexandra" on the disk, DataDir keeps all nine letters; with neither that nor the
    // short form there, it ends in "alexandr". ShortName is "ALEXANDR" both ways.
    entry.DataDir = JoinAsOnDisk(parent, SpellingOnDisk(parent, last) ? last : shortName);
    entry.XruPath = JoinAsOnDisk(entry.DataDir, std::string(ModuleName) + ".xru");
}

void ReadUserInfo(TUserEntry& entry) {
    const TProfile profile(entry.XruPath);
    // Width counts the terminator, so a width of 31 leaves 30 for the text.
    for (int key = Str::KeyName; const TUserText& text : UserTexts)
        entry.*text.Field = LeftChars(profile.GetString(ModuleName, LoadString(key++)), text.Width - 1);
    entry.Summarize = ValidItemizeCode(profile.GetInt(ModuleName, LoadString(Str::KeySummarize), 0));
}

bool WriteUserInfo(const TUserEntry& entry) {
    TProfile profile(entry.XruPath);
    for (int key = Str::KeyName; const TUserText& text : UserTexts)
        profile.Set(ModuleName, LoadString(key++), entry.*text.Field);
    profile.Set(ModuleName, LoadString(Str::KeySummarize), std::to_string(entry.Summarize));
    return SaveProfile(profile);
}

TUserInfoInfo UserToInfo(const TUserEntry& entry) {
    // Only the XRUInfo part of the entry goes into Texts.
    TUserInfoInfo info{entry, {.SelIndex = entry.Summarize}, entry.ShortName};
    FillItemizeCodes(info.ItemizeList);
    return info;
}

void InfoToUser(TUserEntry& entry, const TUserInfoInfo& info) {
    // Leaves ShortName and the paths alone. It also overwrites Summarize, so the list's selection
    // has to be stored after it.
    static_cast<XRUInfo&>(entry) = info.Texts;
    entry.Summarize = ValidItemizeCode(info.ItemizeList.SelIndex);
}
