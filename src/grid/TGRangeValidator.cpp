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
