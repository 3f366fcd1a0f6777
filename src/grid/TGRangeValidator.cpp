#include "grid/TGRangeValidator.h"

#include "intldate/Language.h"
#include "platform/window/CommonDialogs.h"

void ShowRangeError(TEdit& owner, const std::string& minimum, const std::string& maximum) {
    constexpr std::string_view placeholder = "%s";
    std::string message = GetLanguage().String(LanguageText::RangeMessage);
    for (const std::string& limit : {minimum, maximum})
        if (const std::size_t at = message.find(placeholder); at != std::string::npos)
            message.replace(at, placeholder.size(), limit);

    MessageBox(message, GetLanguage().String(LanguageText::RangeTitle), {.Icon = TMessageIcon::Exclamation});
    owner.SetFocus();
    owner.SelectAll();
}

bool ReadsAsNumber(std::string_view text, int decimals) {
    if (text.starts_with('+') || text.starts_with('-'))
        text.remove_prefix(1);
    const auto isDigits = [](std::string_view part) {
        return std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return isDigits(text);
    const std::string_view fraction = text.substr(point + 1);
    return decimals > 0 && isDigits(text.substr(0, point)) && isDigits(fraction) &&
           std::ssize(fraction) <= decimals;
}
