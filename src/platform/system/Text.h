// Text is UTF-8 in memory and Windows-1252 ("ANSI") in files. Every length here counts characters.
// Numbers are read and written with a point, whatever the host's locale.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// A character that Windows-1252 lacks becomes a question mark.
std::string ToAnsi(std::string_view text);
std::string FromAnsi(std::string_view bytes);
bool IsAnsi(char32_t character);
bool IsUtf8(std::string_view bytes);

int CharCount(std::string_view text);
std::string_view LeftChars(std::string_view text, int count);
int LeadingLetters(std::string_view text);
std::string_view Trim(std::string_view text, std::string_view characters);
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string AnsiUpper(std::string_view text);
std::string AnsiLower(std::string_view text);
bool AnsiEqualsIgnoreCase(std::string_view a, std::string_view b);

// These two order texts by their Windows-1252 bytes; the second folds a to z into A to Z first.
int CompareText(std::string_view a, std::string_view b);
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The decimal number at the start of the text, or 0. An integer that is too large saturates.
double ToDouble(std::string_view text);
std::int64_t ToLong(std::string_view text);
// As "%.*f", but never with more decimals than a number can have.
std::string FixedPoint(double value, int decimals);
// The decimals that FixedPoint writes when it is asked for these: as printf, six for a negative count.
int FixedPointDecimals(int decimals);

inline const char* FormatArgument(const std::string& text) {
    return text.c_str();
}

template <class Plain> Plain FormatArgument(Plain value) {
    return value;
}

// printf into a string. The pattern must be the program's own, never a user's text.
template <class... Arguments> std::string Format(const std::string& pattern, const Arguments&... arguments) {
    std::string text(std::snprintf(nullptr, 0, pattern.c_str(), FormatArgument(arguments)...), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern.c_str(), FormatArgument(arguments)...);
    return text;
}
