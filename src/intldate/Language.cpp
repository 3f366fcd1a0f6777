/*
 * Looks up names and date pictures in the string table, in the block of one language. ReadIntl
 * takes the two pictures and the language code from the settings and sets both Base and IntlBase;
 * SetLanguage later changes Base alone. The lookups add a text's number to the base, and the
 * reverse lookups load the names one after another until one matches. The object from GetLanguage
 * is shared by its callers, so a change of language affects them all.
 */
#include "intldate/Language.h"

#include "platform/system/Host.h"
#include "platform/system/Text.h"
#include "resources/Resources.h"

namespace {

struct TLanguageCode {
    std::string_view Code;
    int Base;
    int WindowsId;
};

constexpr int EnglishId = 9;
constexpr int CodeLength = 3;
constexpr int LongestPicture = 79;

// Several codes may share a base. Such rows also share their WindowsId, so a search by base may
// stop at the first.
constexpr TLanguageCode LanguageCodeTable[] = {
    {"DEU", LanguageBase::German, 7},          {"ENG", LanguageBase::English, EnglishId},
    {"ENU", LanguageBase::English, EnglishId}, {"ESN", LanguageBase::Spanish, 10},
    {"ESP", LanguageBase::Spanish, 10},        {"FRA", LanguageBase::French, 12},
    {"FRB", LanguageBase::French, 12},         {"FRC", LanguageBase::French, 12},
    {"ITA", LanguageBase::Italian, 16},        {"NLD", LanguageBase::Dutch, 19},
    {"PTG", LanguageBase::Portuguese, 22},
};

} // namespace

Language& GetLanguage() {
    static Language language;
    return language;
}

void Language::ReadIntl() {
    const TProfile settings = ReadIntlSettings();
    ShortDatePicture = LeftChars(settings.GetString("intl", "sShortDate", "MM/dd/yyyy"), LongestPicture);
    LongDatePicture = LeftChars(settings.GetString("intl", "sLongDate", "dddd, MM/dd/yyyy"), LongestPicture);

    const std::string code = AnsiUpper(LeftChars(settings.GetString("intl", "sLanguage", "Eng"), CodeLength));
    const auto* row = std::ranges::find(LanguageCodeTable, code, &TLanguageCode::Code);
    // An unknown code falls back to English.
    Base = IntlBase = row == std::end(LanguageCodeTable) ? LanguageBase::English : row->Base;
}

// Goes by IntlBase, so SetLanguage has no influence on the result.
int Language::WindowsLanguageId() const {
    const auto* row = std::ranges::find(LanguageCodeTable, IntlBase, &TLanguageCode::Base);
    return row == std::end(LanguageCodeTable) ? EnglishId : row->WindowsId;
}

std::string Language::String(int n, int base) const {
    return LoadString((base == 0 ? Base : base) + n);
}

std::string Language::NameAt(Names names, int index, int base) const {
    // The check keeps a wrong index from loading a neighbouring text of the table: month 0 arrives
    // here as index -1 and gives an empty name.
    return index >= 0 && index < names.Count ? String(names.First + index, base) : std::string();
}

int Language::IndexOf(Names names, std::string_view text, int base) const {
    int index = 0;
    while (index < names.Count && !AnsiEqualsIgnoreCase(NameAt(names, index, base), text))
        ++index;
    return index;
}

std::string Language::MonthName(int month, int base) const {
    return NameAt(Months, month - 1, base);
}

std::string Language::MonthAbbrev(int month, int base) const {
    return NameAt(MonthAbbrevs, month - 1, base);
}

std::string Language::DayName(int weekday, int base) const {
    return NameAt(Days, weekday, base);
}

std::string Language::DayAbbrev(int weekday, int base) const {
    return NameAt(DayAbbrevs, weekday, base);
}

std::string Language::DaySuffix(int day, int base) const {
    // The day has to be 1 or more, as it is not checked against a range like the names are.
    return String(LanguageText::FirstDaySuffix + day - 1, base);
}

int Language::DayFromAbbrev(std::string_view text, int base) const {
    return IndexOf(DayAbbrevs, text, base);
}

int Language::DayFromName(std::string_view text, int base) const {
    return IndexOf(Days, text, base);
}

int Language::MonthFromAbbrev(std::string_view text, int base) const {
    // Without a match the index is 12, and 13 % 13 gives 0. January gives 1 and December 11 + 1 =
    // 12.
    return (IndexOf(MonthAbbrevs, text, base) + 1) % (MonthsPerYear + 1);
}

int Language::MonthFromName(std::string_view text, int base) const {
    return (IndexOf(Months, text, base) + 1) % (MonthsPerYear + 1);
}
