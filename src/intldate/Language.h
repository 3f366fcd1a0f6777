// The language in use and the date pictures that WIN.INI prescribes.
//
// Each language is a block of the string table. Every operation that takes a base reads that block;
// 0 stands for the language in use.
#pragma once

#include "resources/Ids.h"

#include <string>

constexpr int DaysPerWeek = 7;
constexpr int MonthsPerYear = 12;

class Language {
public:
    void ReadIntl();
    void SetLanguage(int base) { Base = base; }
    int WindowsLanguageId() const;

    std::string String(int n, int base = 0) const;
    // Months count from 1, and weekdays from 0 for Monday. Any other number has no name.
    std::string MonthName(int month, int base = 0) const;
    std::string MonthAbbrev(int month, int base = 0) const;
    std::string DayName(int weekday, int base = 0) const;
    std::string DayAbbrev(int weekday, int base = 0) const;
    std::string DaySuffix(int day, int base = 0) const;
    std::string NativeLongDate(int base = 0) const { return String(LanguageText::LongDate, base); }
    std::string NativeShortDate(int base = 0) const { return String(LanguageText::ShortDate, base); }
    std::string ShortDateFormat() const { return ShortDatePicture; }
    std::string LongDateFormat() const { return LongDatePicture; }

    // A text that names no weekday gives 7, and one that names no month gives 0.
    int DayFromAbbrev(std::string_view text, int base = 0) const;
    int DayFromName(std::string_view text, int base = 0) const;
    int MonthFromAbbrev(std::string_view text, int base = 0) const;
    int MonthFromName(std::string_view text, int base = 0) const;

    int Base = LanguageBase::English;
    // What WIN.INI selected when it was last read.
    int IntlBase = LanguageBase::English;

private:
    struct Names {
        int First, Count;
    };

    static constexpr Names Months{LanguageText::January, MonthsPerYear};
    static constexpr Names MonthAbbrevs{LanguageText::JanuaryAbbrev, MonthsPerYear};
    static constexpr Names Days{LanguageText::Monday, DaysPerWeek};
    static constexpr Names DayAbbrevs{LanguageText::MondayAbbrev, DaysPerWeek};

    std::string NameAt(Names names, int index, int base) const;
    // The count of the names when there is no match.
    int IndexOf(Names names, std::string_view text, int base) const;

    std::string ShortDatePicture;
    std::string LongDatePicture;
};

Language& GetLanguage();
