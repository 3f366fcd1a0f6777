/*
 * Converts between UTF-8 and Windows-1252 and builds comparison, case change, splitting and number
 * parsing on top. Both directions use the one table HighCharacters, and ASCII text skips the
 * conversion because it is the same in both encodings. Trim, Split and LeftChars return views into
 * the caller's text, which must outlive them.
 */
#include "platform/system/Text.h"

#include "platform/qt/Convert.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// Windows-1252 is Latin-1 but for these 32 bytes. The five unassigned ones map to themselves.
constexpr unsigned char FirstHighByte = 0x80;
// The position is the byte less 0x80, so the order matters: € at 0 is byte 80, ™ at 25 is byte 99.
constexpr std::u16string_view HighCharacters = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr char32_t LastLatin1 = 0xFF;

bool IsHigh(char32_t code) {
    return code >= FirstHighByte && code < FirstHighByte + HighCharacters.size();
}

std::optional<char> AnsiByte(char32_t character) {
    // Codes 80 to 9F are not taken as they are, because those bytes mean other characters. U+0081
    // is still found in the table, U+0080 is not.
    if (character <= LastLatin1 && !IsHigh(character))
        return static_cast<char>(character);
    const auto* found = std::ranges::find(HighCharacters, character);
    if (found == HighCharacters.end())
        return std::nullopt;
    return static_cast<char>(FirstHighByte + (found - HighCharacters.begin()));
}

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < FirstHighByte; });
}

bool StartsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character. In é, C3 A9, only C3 starts one.
    return (byte & 0xC0) != 0x80;
}

unsigned char FoldAscii(unsigned char byte) {
    return byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte;
}

template <class Fold> int CompareAsAnsi(std::string_view a, std::string_view b, Fold fold) {
    const auto compare = [fold](std::string_view left, std::string_view right) {
        const auto [l, r] = std::ranges::mismatch(left, right, {}, fold, fold);
        // The end of a text counts as -1, below any byte, so "ab" comes before "abc". If both end
        // together the result is 0.
        return (l == left.end() ? -1 : fold(*l)) - (r == right.end() ? -1 : fold(*r));
    };
    // If either text is not ASCII, both are converted. Characters that Windows-1252 lacks then all
    // compare as question marks.
    return IsAscii(a) && IsAscii(b) ? compare(a, b) : compare(ToAnsi(a), ToAnsi(b));
}

// One character for one, and never out of Windows-1252: ß and µ have no capital there.
std::string ChangeCase(std::string_view text, char32_t (*change)(char32_t)) {
    std::u32string characters = ToQt(text).toStdU32String();
    // ÿ becomes Ÿ, which the table has. A character that is outside Windows-1252 already may
    // change to whatever its other case is.
    for (char32_t& character : characters)
        if (const char32_t changed = change(character); IsAnsi(changed) || !IsAnsi(character))
            character = changed;
    return FromQt(QString::fromStdU32String(characters));
}

// from_chars takes neither blanks nor a plus sign, and would take "inf" and "nan".
std::string_view NumberStart(std::string_view text) {
    // With nothing but blanks the search gives npos, which the minimum turns into the whole
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const std::size_t signLength = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // The first digit or point must follow the sign directly: "-5" has it at 1 and passes, "- 5"
    // has it at 2 and counts as no number.
    if (text.find_first_of("0123456789.") != signLength)
        return {};
    return text.starts_with('+') ? text.substr(1) : text;
}

} // namespace

std::string ToAnsi(std::string_view text) {
    if (IsAscii(text))
        return std::string(text);
    std::string bytes;
    // Going by whole code points gives one question mark for an emoji, where UTF-16 units would
    // give two.
    for (const char32_t character : ToQt(text).toStdU32String())
        bytes += AnsiByte(character).value_or('?');
    return bytes;
}

std::string FromAnsi(std::string_view bytes) {
    if (IsAscii(bytes))
        return std::string(bytes);
    QString text;
    // The bytes must be unsigned, or those from 80 up could turn negative and miss the table.
    for (const unsigned char byte : bytes)
        text += QChar(IsHigh(byte) ? HighCharacters[byte - FirstHighByte] : char16_t{byte});
    return FromQt(text);
}

bool IsAnsi(char32_t character) {
    return AnsiByte(character).has_value();
}

bool IsUtf8(std::string_view bytes) {
    // Ill-formed bytes do not survive the way through QString and back, so the result differs.
    // Plain ASCII passes as UTF-8 too.
    return FromQt(ToQt(bytes)) == bytes;
}

int CharCount(std::string_view text) {
    return std::ranges::count_if(text, StartsCharacter);
}

std::string_view LeftChars(std::string_view text, int count) {
    // The cut falls only where a character starts. For "é1" and a count of 1, é uses up the count
    // and the cut comes at byte 2, before the 1. A count of 0 or less gives an empty text.
    for (std::size_t length = 0; length < text.size(); ++length)
        if (StartsCharacter(text[length]) && count-- <= 0)
            return text.substr(0, length);
    return text;
}

int LeadingLetters(std::string_view text) {
    const QString characters = ToQt(text);
    return std::ranges::find_if_not(characters, [](QChar c) { return c.isLetter(); }) - characters.begin();
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // There is one piece more than there are separators: "a,,b" gives three, the middle one empty,
    // and an empty text gives one empty piece. TProfile relies on there being a last piece.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string AnsiUpper(std::string_view text) {
    return ChangeCase(text, QChar::toUpper);
}

std::string AnsiLower(std::string_view text) {
    return ChangeCase(text, QChar::toLower);
}

bool AnsiEqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Compares as Unicode, not as Windows-1252 bytes, so file names in other scripts stay
    // distinct.
    return ToQt(a).compare(ToQt(b), Qt::CaseInsensitive) == 0;
}

int CompareText(std::string_view a, std::string_view b) {
    return CompareAsAnsi(a, b, [](unsigned char byte) { return byte; });
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    return CompareAsAnsi(a, b, FoldAscii);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Only ASCII letters fold, so é and É differ here, unlike in AnsiEqualsIgnoreCase.
    return std::ranges::equal(a, b, {}, FoldAscii, FoldAscii);
}

double ToDouble(std::string_view text) {
    text = NumberStart(text);
    double value = 0;
    // Parsing stops at the first character that does not belong, and on failure value keeps its 0.
    std::from_chars(text.begin(), text.end(), value);
    return value;
}

std::int64_t ToLong(std::string_view text) {
    using Limits = std::numeric_limits<std::int64_t>;
    text = NumberStart(text);
    std::int64_t value = 0;
    // NumberStart leaves a minus sign in place, so it still tells which limit was passed.
    if (std::from_chars(text.begin(), text.end(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? Limits::min() : Limits::max();
    return value;
}

std::string FixedPoint(double value, int decimals) {
    return Format("%.*f", FixedPointDecimals(decimals), value);
}

int FixedPointDecimals(int decimals) {
    constexpr int printfDefault = 6;
    // A count of -1 gives 6 and one of 20 gives 17, the digits that tell any two doubles apart.
    return decimals < 0 ? printfDefault : std::min(decimals, std::numeric_limits<double>::max_digits10);
}
