/*
 * Expands a set into the single characters that IsValidInput looks up.
 */
#include "platform/controls/TValidator.h"

TFilterValidator::TFilterValidator(std::string_view characterSet) {
    for (std::size_t i = 0; i < characterSet.size(); ++i) {
        const bool isRange = characterSet[i] == '-' && i > 0 && i + 1 < characterSet.size() &&
                             std::isalnum(characterSet[i - 1]) && std::isalnum(characterSet[i + 1]);
        if (!isRange) {
            Allowed += characterSet[i];
            continue;
        }
        // Leaves out the end, which the next round adds: "0-9" gives 0 to 8 here, then 9.
        for (char character = characterSet[i - 1]; character < characterSet[i + 1]; ++character)
            Allowed += character;
    }
}
