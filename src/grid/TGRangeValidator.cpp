/*
 * Judges by its characters alone whether a text reads as a number with a limited count of
 * decimals, and shows the messages for a refused one. All the messages end in one helper, which
 * returns the focus to the editor and selects its text.
 */
#include "grid/TGRangeValidator.h"

#include "intldate/Language.h"
#include "platform/window/CommonDialogs.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

// True for an empty part, which is what lets an empty text or a lone sign pass ReadsAsNumber.
bool IsDigits(std::string_view part) {
    return std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
}

void ShowAndReturn(TEdit& owner, const std::string& message, const std::string& title) {
    MessageBox(message, title, {.Icon = TMessageIcon::Exclamation});
    owner.SetFocus();
    owner.SelectAll();
}

} // namespace

void ShowRangeError(TEdit& owner, const std::string& minimum, const std::string& maximum) {
    constexpr std::string_view placeholder = "%s";
    std::string message = GetLanguage().String(LanguageText::RangeMessage);
    // Each pass fills the first placeholder that is left, so the minimum must come first.
    for (const std::string& limit : {minimum, maximum})
        if (const std::size_t at = message.find(placeholder); at != std::string::npos)
            message.replace(at, placeholder.size(), limit);

    ShowAndReturn(owner, message, GetLanguage().String(LanguageText::RangeTitle));
}

void ShowNumberError(TEdit& owner, const std::string& reason) {
    ShowAndReturn(owner, reason, LoadString(Str::InvalidNumber));
}

std::string DecimalsReason(int decimals) {
    return decimals > 0 ? Format(LoadString(Str::TooManyDecimals), decimals)
                        : LoadString(Str::NotWholeNumber);
}

void ShowDecimalsError(TEdit& owner, int decimals) {
    ShowNumberError(owner, DecimalsReason(decimals));
}

bool ReadsAsNumber(std::string_view text, int decimals) {
    if (text.starts_with('+') || text.starts_with('-'))
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return IsDigits(text);
    const std::string_view fraction = text.substr(point + 1);
    // With two decimals, 1. and 1.25 pass; 1.255 is too long, and 1.2.5 fails because its second
    // point is no digit.
    return decimals > 0 && IsDigits(text.substr(0, point)) && IsDigits(fraction) &&
           std::ssize(fraction) <= decimals;
}

bool HasTooManyDecimals(std::string_view text, int decimals) {
    if (text.starts_with('+') || text.starts_with('-'))
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return false;
    const std::string_view fraction = text.substr(point + 1);
    // Narrower than a failed ReadsAsNumber: 1.2x gives false here.
    return IsDigits(text.substr(0, point)) && IsDigits(fraction) && std::ssize(fraction) > decimals;
}
