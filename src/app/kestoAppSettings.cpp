// The settings file and the money format. No setting can fail: each has a default, and bounds where
// it needs them.
#include "app/kestoApp.h"
#include "platform/system/Host.h"
#include "platform/system/Path.h"
#include "records/Messages.h"
#include "records/Numbers.h"
#include "resources/Resources.h"

namespace {

constexpr int LongestText = 255;
constexpr int DefaultSmallPrintPoints = 7;
constexpr int DefaultBigPrintPoints = 12;
constexpr int DefaultScreenPoints = 8;
constexpr int DefaultRateDecimals = 4;
constexpr int DefaultUsers = 5;
constexpr const char* DefaultFace = "Arial";

std::string ReadText(const TProfile& profile, std::string_view section, std::string_view key,
                     std::string_view fallback) {
    return std::string(LeftChars(profile.GetString(section, key, fallback), LongestText));
}

// A value outside the range becomes the first one, not the nearest: a sort order of 99 reads as
// SortCode::Date.
template <class Enum> Enum InRange(int value, Enum first, Enum last) {
    const auto code = static_cast<Enum>(value);
    return code >= first && code <= last ? code : first;
}

// Indexes count from 0 and keys from 1, so index 0 is "User1".
std::string UserKey(int index) {
    return "User" + std::to_string(index + 1);
}

} // namespace

void kestoApp::ReadSettings() {
    const TProfile settings(IniPath);
    const auto number = [&](int key, int fallback) {
        return settings.GetInt(Name, LoadString(key), fallback);
    };
    const auto text = [&](int key, const char* fallback) {
        return ReadText(settings, Name, LoadString(key), fallback);
    };
    // A font of no size, as a value that is not a number reads, is one of the usual size.
    const auto points = [&](int key, int fallback) {
        const int size = number(key, fallback);
        return size != 0 ? size : fallback;
    };

    PrintSizeSmall = points(Str::KeyPrintSizeSmall, DefaultSmallPrintPoints);
    PrintSizeBig = points(Str::KeyPrintSizeBig, DefaultBigPrintPoints);
    ScreenSize = points(Str::KeyScreenSize, DefaultScreenPoints);
    PrintFont = text(Str::KeyPrintFont, DefaultFace);
    ScreenFont = text(Str::KeyScreenFont, DefaultFace);
    ReportHeaders = DefaultReportHeaders();
    // The headings already hold their defaults, and each serves as its own fallback, so only those
    // present in the file change.
    for (int heading = 0; std::string & header : ReportHeaders)
        header = ReadText(settings, LoadString(Str::SectionReportHeader), ReportHeaderKey(heading++), header);
    // Only the first character of a longer text is kept.
    ReimburseChar = LeftChars(text(Str::KeyReimburseChar, "<"), 1);
    SubCatPrecision = number(Str::KeySubCatPrecision, DefaultRateDecimals);
    Enable3d = number(Str::KeyEnable3d, true) != 0;
    SortItemsBy = InRange(number(Str::KeySortItemsBy, 0), SortCode::Date, SortCode::Amount);
    MaximizeFirst = number(Str::KeyMaximizeFirst, true) != 0;
    // 0 becomes 1 and 40 becomes 15. At least one entry must remain, as
    // kestoMDIClient::SetupWindow takes the first without looking at the size. ReadUserTable below
    // needs this value.
    MaxUsers = std::clamp(number(Str::KeyMaxUsers, DefaultUsers), 1, MostUsers);
    ReadMoneyFormat();
    ReadUserTable(settings);
}

void kestoApp::ReadMoneyFormat() {
    using enum TMoneyFormat::Placement;
    constexpr const char* section = "Intl";
    const TProfile intl = ReadIntlSettings();
    // These come from the system's international settings, not from the program's own file. An
    // unknown currency placement reads as Before, and a negative number of digits as 0.
    MoneyFormat = {ReadText(intl, section, LoadString(Str::KeySCurrency), "$"),
                   InRange(intl.GetInt(section, LoadString(Str::KeyICurrency), 0), Before, AfterWithBlank),
                   std::max(intl.GetInt(section, LoadString(Str::KeyIDigits), CentDecimals), 0)};
}

// Closes gaps: with five users allowed and only User1 and User3 set, these take the first two
// places and three free entries follow.
void kestoApp::ReadUserTable(const TProfile& settings) {
    for (int index = 0; index < MaxUsers; ++index) {
        TUserEntry entry;
        SetUserPaths(entry, settings.GetString(Name, UserKey(index)));
        if (entry.IsFree())
            continue;
        // A user whose file is not found keeps a place, under the name "n/a", so that SaveUserList
        // does not drop the directory.
        if (FileExists(entry.XruPath))
            ReadUserInfo(entry);
        else
            entry.Name = "n/a";
        UserTable.push_back(entry);
    }
    // Fills up with free entries, so that any index below MaxUsers is valid.
    UserTable.resize(MaxUsers);
}

// Goes through all the possible keys, not just MaxUsers, so that keys of free places and of those
// past the limit are removed. Users get the number of their place in the table: a former User3 in
// second place is written as User2.
void kestoApp::SaveUserList() {
    TProfile settings(IniPath);
    for (int index = 0; index < MostUsers; ++index)
        if (index < MaxUsers && !UserTable[index].IsFree())
            settings.Set(Name, UserKey(index), UserTable[index].DataDir);
        else
            settings.Remove(Name, UserKey(index));
    SaveProfile(settings);
}

void kestoApp::SaveSortOrder(SortCode code) {
    // Taken before saving, so the new order holds for this session even if the file cannot be
    // written.
    SortItemsBy = code;
    TProfile settings(IniPath);
    settings.Set(Name, LoadString(Str::KeySortItemsBy), FmtInt(static_cast<int>(code)));
    SaveProfile(settings);
}

// Headings that could not be saved are not taken either, so that confirming them again writes them.
void kestoApp::SaveReportHeaders(const TReportHeaders& headers) {
    if (headers == ReportHeaders)
        return;
    TProfile settings(IniPath);
    // Writes only the headings that changed, so the others go on following their defaults if the
    // file has no entry for them.
    for (int heading = 0; heading < Heading::Count; ++heading)
        if (headers[heading] != ReportHeaders[heading])
            settings.Set(LoadString(Str::SectionReportHeader), ReportHeaderKey(heading), headers[heading]);
    if (SaveProfile(settings))
        ReportHeaders = headers;
}
