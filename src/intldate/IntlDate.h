// A calendar date that also knows its day number: the days since 1 January of year 1, a Monday.
//
// No operation reports an error. An impossible date becomes the null date, whose fields are all 0.
// Only Parse can leave an invalid date that is not null.
#pragma once

#include "intldate/Language.h"
#include "platform/system/TJulianDate.h"

#include <compare>
#include <iosfwd>
#include <optional>

class IntlDate {
public:
    enum class Relative { Yesterday, Today, Tomorrow };
    enum class Unit { Day, Month, Year };
    // Such as "dddd, MM/dd/yyyy". None stands for WIN.INI's short date, read anew each time.
    using Picture = std::optional<std::string_view>;

    IntlDate() = default;
    explicit IntlDate(Relative day);
    IntlDate(int day, int month, int year) { Set(day, month, year); }
    explicit IntlDate(std::int32_t dayNumber) { SetDayNumber(dayNumber); }
    IntlDate(std::string_view text, Picture picture, int base = 0) { Parse(text, picture, base); }
    explicit IntlDate(const TJulianDate& date) { Assign(date.DayOfMonth(), date.Month(), date.Year()); }

    // A year from 1 to 99 lies in the century that SetCentury chose, at first the one from 1900.
    void Set(int day, int month, int year);
    void SetDayNumber(std::int64_t dayNumber);
    void SetToday() { *this = IntlDate(TJulianDate::Today()); }
    void SetTomorrow() { *this = IntlDate(Relative::Tomorrow); }
    void SetYesterday() { *this = IntlDate(Relative::Yesterday); }
    void SetPart(int value, Unit unit);
    void Clear() { *this = {}; }
    static void SetCentury(int hundreds) { Century = hundreds * YearsPerCentury; }
    static void SetDefaultFormat(Picture picture) { DefaultFormat = picture.value_or(""); }

    int GetDay() const { return Day; }
    int GetMonth() const { return Month; }
    int GetYear() const { return Year; }
    std::int32_t GetDayNumber() const { return DayNumber; }

    bool IsValid() const;
    bool IsNull() const { return Day == 0 && Month == 0 && Year == 0; }
    static bool IsValidMonth(int month) { return month >= 1 && month <= MonthsPerYear; }
    bool IsValidDay(int day) const { return day >= 1 && day <= DaysInMonth(); }
    static bool IsValidWeekday(int weekday) { return weekday >= 0 && weekday < DaysPerWeek; }
    static bool IsLeapYear(int year);
    int DaysInMonth() const;
    int DayOfYear() const { return DaysBeforeMonth(Month) + Day; }
    // 0 is Monday.
    int DayOfWeek() const { return DayNumber % DaysPerWeek; }
    int WeekOfYear(int firstWeekday) const;
    TJulianDate ToLibraryDate() const { return {Day, Month, Year}; }
    std::uint16_t ToDosDate() const;

    // A day that the new month lacks becomes its last.
    void Add(Unit unit, std::int64_t count);
    void Subtract(Unit unit, std::int64_t count) { Add(unit, -count); }
    IntlDate& operator+=(int days);
    IntlDate& operator-=(int days);
    IntlDate& operator++() { return *this += 1; }
    IntlDate& operator--() { return *this -= 1; }
    IntlDate operator++(int);
    IntlDate operator--(int);
    IntlDate operator+(int days) const;
    IntlDate operator-(int days) const;
    std::int32_t operator-(const IntlDate& other) const { return DayNumber - other.DayNumber; }

    bool operator==(const IntlDate& other) const { return DayNumber == other.DayNumber; }
    auto operator<=>(const IntlDate& other) const { return DayNumber <=> other.DayNumber; }
    bool operator==(std::int32_t dayNumber) const { return DayNumber == dayNumber; }
    auto operator<=>(std::int32_t dayNumber) const { return DayNumber <=> dayNumber; }

    std::string Format(Picture picture = {}, int base = 0) const;
    void Parse(std::string_view text, Picture picture = {}, int base = 0);

private:
    static constexpr int YearsPerCentury = 100;

    static std::string Resolve(Picture picture);
    static int InCentury(int year) { return year > 0 && year < YearsPerCentury ? year + Century : year; }
    void Assign(int day, int month, int year);
    void AssignClamped(int day, int month, std::int64_t year);
    void DeriveFrom(std::int64_t dayNumber);
    int DaysBeforeMonth(int month) const;
    std::string FormatRun(std::string_view run, int base) const;

    static inline int Century = 1900;
    static inline std::string DefaultFormat;

    int Day = 0;
    int Month = 0;
    int Year = 0;
    std::int32_t DayNumber = 0;
};

std::ostream& operator<<(std::ostream& stream, const IntlDate& date);
std::istream& operator>>(std::istream& stream, IntlDate& date);
