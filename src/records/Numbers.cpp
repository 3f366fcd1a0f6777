/*
 * Turns numbers into text through FmtReal, and rounds so that a computed value agrees with the
 * text shown for it.
 */
#include "records/Numbers.h"

#include "platform/system/Text.h"

#include <cmath>

std::string FmtReal(double value, int decimals) {
    return FixedPoint(value, decimals);
}

std::string FmtInt(int value) {
    return std::to_string(value);
}

std::string FmtWholeOrReal(double value, int decimals) {
    // With 2 decimals, 3.0 gives 3 and 2.5 gives 2.50.
    return FmtReal(value, value == std::floor(value) ? 0 : decimals);
}

double RoundTo(double value, int decimals) {
    // Totals round thousands of items. Away from a tie, arithmetic gives the same cents as the text.
    constexpr double centsPerUnit = 100;
    // 12.344 makes 1234.4 cents, 0.4 from a whole number, and becomes 12.34 by arithmetic. 12.345
    // lies too near a tie, so the text decides, as it does for huge amounts and other decimals.
    constexpr double exactCentsLimit = 1e12;
    constexpr double clearOfTie = 0.499;
    if (const double cents = value * centsPerUnit;
        decimals == CentDecimals && std::abs(cents) < exactCentsLimit)
        if (const double whole = std::rint(cents); std::abs(cents - whole) < clearOfTie)
            return whole / centsPerUnit;
    return ToDouble(FmtReal(value, decimals));
}

TMoneyFormat::TMoneyFormat(std::string_view symbol, Placement placement, int digits)
    : SymbolPlacement(placement), Digits(digits) {
    constexpr int longestFormat = 31;
    const bool blank = placement == Placement::BeforeWithBlank || placement == Placement::AfterWithBlank;
    // With 2 digits the format takes 3 + 1 = 4 characters, which leaves 27 for the symbol, or 26
    // with a blank.
    const int number = int(std::string_view("%.f").size() + std::to_string(digits).size()) + blank;
    Symbol = LeftChars(symbol, std::max(longestFormat - number, 0));
}

std::string TMoneyFormat::operator()(double amount) const {
    // -0.004 rounds to 0, so a plain 0 is formatted and no minus sign remains.
    const std::string number = FmtReal(RoundTo(amount, Digits) == 0 ? 0 : amount, Digits);
    switch (SymbolPlacement) {
    case Placement::Before: return Symbol + number;
    case Placement::After: return number + Symbol;
    case Placement::BeforeWithBlank: return Symbol + " " + number;
    default: return number + " " + Symbol;
    }
}

std::string TrimBlanks(std::string_view text) {
    return std::string(Trim(text, " "));
}
