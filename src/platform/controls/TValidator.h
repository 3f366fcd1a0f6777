// What an edit asks about its text: while it is typed, and when it is to be used.
#pragma once

#include <string>
#include <string_view>

class TValidator {
public:
    virtual ~TValidator() = default;

    virtual bool IsValidInput(std::string_view text) const = 0;
    virtual bool IsValid(std::string_view text) const = 0;
    // Tells the user why this text was refused.
    virtual void Error(std::string_view text) = 0;
};

// Lets through the characters of a set such as "0-9+-".
class TFilterValidator : public TValidator {
public:
    explicit TFilterValidator(std::string_view characterSet);

    bool IsValidInput(std::string_view text) const override {
        return text.find_first_not_of(Allowed) == std::string_view::npos;
    }
    bool IsValid(std::string_view text) const override { return IsValidInput(text); }

private:
    std::string Allowed;
};
