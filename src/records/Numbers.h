// Numbers and amounts as text. No text has a length limit, so no amount loses digits.
#pragma once

#include <string>

constexpr int CentDecimals = 2;

std::string FmtReal(double value, int decimals);
std::string FmtInt(int value);
// With the decimals only when the value has a fractional part.
std::string FmtWholeOrReal(double value, int decimals);
// The number that FmtReal shows.
double RoundTo(double value, int decimals);

inline double RoundToCents(double amount) {
    return RoundTo(amount, CentDecimals);
}

// The one way in which an amount is shown or printed.
struct TMoneyFormat {
    // In the order of WIN.INI's iCurrency.
    enum class Placement { Before, After, BeforeWithBlank, AfterWithBlank };

    // The format, written out as printf's, is 31 characters at the most, and the symbol is cut to fit:
    // so that a long one cannot crowd out the amounts.
    TMoneyFormat(std::string_view symbol = "$", Placement placement = Placement::Before,
                 int digits = CentDecimals);

    std::string Symbol;
    Placement SymbolPlacement;
    int Digits;

    // An amount that rounds to zero has no sign.
    std::string operator()(double amount) const;
};

inline TMoneyFormat MoneyFormat;

// Blanks only: a tab stays.
std::string TrimBlanks(std::string_view text);
