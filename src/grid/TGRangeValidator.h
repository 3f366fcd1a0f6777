// Lets only what reads as one number be typed: a sign in front, one point, and no more decimals than
// the editor shows. Accepts the text when that number lies between two limits as the editor shows them.
// An empty text is 0.
#pragma once

#include "platform/controls/TEdit.h"
#include "platform/system/Text.h"

template <class Number> class TGNumberEdit;

// Names the limits in the language in use, and returns to the editor.
void ShowRangeError(TEdit& owner, const std::string& minimum, const std::string& maximum);
// Tells why the editor's text is not a number, and returns to it.
void ShowNumberError(TEdit& owner, const std::string& reason);
// The decimals that the editor takes
std::string DecimalsReason(int decimals);
void ShowDecimalsError(TEdit& owner, int decimals);
// A lone sign or point reads as a number that is still being typed.
bool ReadsAsNumber(std::string_view text, int decimals);
// A number that would read as one with fewer decimals
bool HasTooManyDecimals(std::string_view text, int decimals);

template <class Number> class TGRangeValidator : public TFilterValidator {
public:
    TGRangeValidator(Number minimum, Number maximum, TGNumberEdit<Number>& owner)
        : TFilterValidator(std::is_integral_v<Number> ? "0-9+-" : "0-9+-."), Min(minimum), Max(maximum),
          Owner(owner) {}

    // In a type that is wide enough for whatever was typed.
    static auto Parse(std::string_view text) {
        if constexpr (std::is_integral_v<Number>)
            return ToLong(text);
        else
            return ToDouble(text);
    }

    bool IsValidInput(std::string_view text) const override {
        return TFilterValidator::IsValidInput(text) && ReadsAsNumber(text, Owner.Decimals());
    }
    // The limits count as the message names them: a rate that loading has rounded up to a limit in fewer
    // decimals is still taken.
    bool IsValid(std::string_view text) const override {
        return IsValidInput(text) && Parse(text) >= Shown(Min) && Parse(text) <= Shown(Max);
    }
    // Where the decimals are at fault, the limits would not say why.
    void Error(std::string_view text) override {
        if (HasTooManyDecimals(text, Owner.Decimals()))
            ShowDecimalsError(Owner, Owner.Decimals());
        else
            ShowRangeError(Owner, Owner.FormatNumber(Min), Owner.FormatNumber(Max));
    }

    Number Min;
    Number Max;

private:
    auto Shown(Number limit) const { return Parse(Owner.FormatNumber(limit)); }

    TGNumberEdit<Number>& Owner;
};

using TGShortValidator = TGRangeValidator<std::int16_t>;
using TGLongValidator = TGRangeValidator<std::int32_t>;
using TGDoubleValidator = TGRangeValidator<double>;
