// Dates to text and back, by a picture.
#include "intldate/IntlDate.h"

#include "platform/system/Text.h"

#include <istream>
#include <ostream>

namespace {

constexpr int LongestText = 128;
constexpr int AbbrevRun = 3;
constexpr int MonthsPerQuarter = 3;

// A run of one field letter in either case, or else one literal character.
struct TPictureToken {
    // A view into the picture given to Tokenize, so that picture's string must outlive the tokens.
    std::string_view Text;
    bool IsRun;

    // A literal gives '\0', which matches no field letter and so lands in the default branch of
    // the switch in Parse.
    char Letter() const { return IsRun ? char(std::tolower(Text.front())) : '\0'; }
};

std::string_view TakeChars(std::string_view& text, int count) {
    const std::string_view taken = LeftChars(text, count);
    text.remove_prefix(taken.size());
    return taken;
}

// Quotes of either kind enclose literal text and are dropped; inside one kind, the other is an
// ordinary character. Outside quotes, neighbouring equal letters form one run whatever their case.
// The picture "d 'de' mmmm" gives the run d, the literals blank, d, e and blank, and the run mmmm.
std::vector<TPictureToken> Tokenize(std::string_view picture, std::string_view fieldLetters) {
    std::vector<TPictureToken> tokens;
    char quote = '\0';
    while (!picture.empty()) {
        const char next = picture.front();
        const char small = char(std::tolower(static_cast<unsigned char>(next)));
        if (quote ? next == quote : next == '\'' || next == '"') {
            quote = quote ? '\0' : next;
            picture.remove_prefix(1);
        } else if (!quote && fieldLetters.find(small) != std::string_view::npos) {
            const std::string bothCases{small, char(std::toupper(small))};
            // The search gives npos when the run reaches the end of the picture, hence the
            // minimum.
            tokens.push_back(
                {TakeChars(picture, std::min(picture.find_first_not_of(bothCases), picture.size())), true});
        } else {
            // A backslash is dropped and the character after it becomes a literal, even if it is a
            // field letter or a quote.
            picture.remove_prefix(next == '\\');
            tokens.push_back({TakeChars(picture, 1), false});
        }
    }
    return tokens;
}

// The run's own capitals show how the name is to be written.
std::string InCaseOf(std::string_view run, std::string_view name) {
    // The run must have at least two letters; FormatRun passes three or more. MMMM puts the whole
    // name in capitals, Mmmm its first letter, and mmmm leaves the name as the string table has
    // it.
    if (std::isupper(run[1]))
        return AnsiUpper(name);
    const std::string capital = std::isupper(run[0]) ? AnsiUpper(TakeChars(name, 1)) : "";
    return capital + std::string(name);
}

int TakeNumber(std::string_view& text, int width) {
    const std::string_view field = LeftChars(text, width);
    // Only leading digits are consumed. Of "5/12" with a width of 2 the field is "5/", but the
    // slash stays in the text for the literal that follows.
    text.remove_prefix(std::min(field.find_first_not_of("0123456789"), field.size()));
    return ToLong(field);
}

} // namespace

std::string IntlDate::Resolve(Picture picture) {
    if (picture)
        return std::string(*picture);
    // This also puts the language in use back to the one in the settings, whatever SetLanguage
    // chose before.
    GetLanguage().ReadIntl();
    return DefaultFormat = GetLanguage().ShortDateFormat();
}

std::string IntlDate::Format(Picture picture, int base) const {
    // Resolved before the validity test, so even an invalid date refreshes DefaultFormat when no
    // picture is given.
    const std::string resolved = Resolve(picture);
    if (!IsValid())
        return {};
    std::string text;
    for (const TPictureToken& token : Tokenize(resolved, "dmyqws"))
        text += token.IsRun ? FormatRun(token.Text, base) : std::string(token.Text);
    return std::string(LeftChars(text, LongestText));
}

std::string IntlDate::FormatRun(std::string_view run, int base) const {
    const Language& language = GetLanguage();
    // The :: is needed because the member Format hides the free function. One letter prints 5 as
    // 5, more letters print it as 05.
    const auto number = [run](int value) { return ::Format(run.size() == 1 ? "%d" : "%02d", value); };
    const bool isName = run.size() >= AbbrevRun;
    const bool abbreviated = run.size() == AbbrevRun;
    switch (std::tolower(run.front())) {
    case 'd':
        if (!isName)
            return number(Day);
        return InCaseOf(run, abbreviated ? language.DayAbbrev(DayOfWeek(), base)
                                         : language.DayName(DayOfWeek(), base));
    case 'm':
        if (!isName)
            return number(Month);
        return InCaseOf(run,
                        abbreviated ? language.MonthAbbrev(Month, base) : language.MonthName(Month, base));
    case 'y': return isName ? ::Format("%4d", Year) : ::Format("%2d", Year % YearsPerCentury);
    // Month 4 gives 3 / 3 + 1 = 2, and month 12 gives 11 / 3 + 1 = 4.
    case 'q': return std::to_string((Month - 1) / MonthsPerQuarter + 1);
    case 'w': return number(WeekOfYear(0));
    default: return language.DaySuffix(Day, base);
    }
}

// Walks through picture and text side by side. It returns no result, so a caller has to ask
// IsValid afterwards. With MM/dd/yyyy, "3/4/25" gives month 3, day 4 and year 25, which then goes
// through InCentury.
void IntlDate::Parse(std::string_view text, Picture picture, int base) {
    constexpr int shortNumber = 2;
    constexpr int fullYear = 4;
    const std::string resolved = Resolve(picture);
    const Language& language = GetLanguage();
    Clear();
    bool hasDay = false;
    // The letters q, w and s are literals here. A literal skips one character of the text without
    // comparing it.
    for (const TPictureToken& token : Tokenize(resolved, "dmy")) {
        const int length = std::ssize(token.Text);
        switch (token.Letter()) {
        case 'd':
            // A weekday says nothing that the other fields do not.
            if (length >= AbbrevRun) {
                TakeChars(text, LeadingLetters(text));
                break;
            }
            Day = TakeNumber(text, shortNumber);
            hasDay = true;
            break;
        case 'm':
            Month = length < AbbrevRun ? TakeNumber(text, shortNumber)
                    : length == AbbrevRun
                        ? language.MonthFromAbbrev(TakeChars(text, AbbrevRun), base)
                        : language.MonthFromName(TakeChars(text, LeadingLetters(text)), base);
            break;
        case 'y': Year = TakeNumber(text, length < AbbrevRun ? shortNumber : fullYear); break;
        default: TakeChars(text, 1); break;
        }
    }

    // A picture without a day, such as mm/yyyy, means the first of the month.
    if (!hasDay && IsValidMonth(Month))
        Day = 1;
    // A day that was read as 0 is not completed from today.
    if (hasDay && Day != 0) {
        const IntlDate today(Relative::Today);
        Month = Month == 0 ? today.Month : Month;
        Year = Year == 0 ? today.Year : InCentury(Year);
    }
    if (IsValid())
        Assign(Day, Month, Year);
}

std::ostream& operator<<(std::ostream& stream, const IntlDate& date) {
    return stream << date.Format();
}

std::istream& operator>>(std::istream& stream, IntlDate& date) {
    std::string word;
    // Reads up to the next white space. If nothing can be read, the word stays empty and is parsed
    // all the same, so the date's old value is lost.
    stream >> word;
    date.Parse(word);
    return stream;
}
