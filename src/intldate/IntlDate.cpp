// The calendar's arithmetic.
#include "intldate/IntlDate.h"

#include <algorithm>
#include <utility>

namespace {

// Entry n holds the days of the first n months of a common year, so the last entry is also the
// length of that year.
constexpr int CumulativeDays[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int February = 2;
constexpr int LastYear = INT16_MAX;

constexpr std::int64_t DaysBeforeYear(std::int64_t year) {
    const std::int64_t past = year - 1;
    // For 2001, 2000 past years give 730000 + 500 - 20 + 5 = 730485 days.
    return CumulativeDays[MonthsPerYear] * past + past / 4 - past / 100 + past / 400;
}

} // namespace

IntlDate::IntlDate(Relative day) {
    SetToday();
    *this += day == Relative::Yesterday ? -1 : day == Relative::Tomorrow ? 1 : 0;
}

void IntlDate::Set(int day, int month, int year) {
    Assign(day, month, InCentury(year));
}

void IntlDate::Assign(int day, int month, int year) {
    Day = day;
    Month = month;
    Year = year;
    // The fields are stored first because IsValid and DayOfYear read them.
    if (IsValid())
        DayNumber = DaysBeforeYear(Year) + DayOfYear() - 1;
    else
        Clear();
}

void IntlDate::AssignClamped(int day, int month, std::int64_t year) {
    // Day 1 fits any month, so DaysInMonth can then limit the real day: 31 in February 2023
    // becomes 28. Years out of range are clamped to 0 or LastYear + 1, both invalid, so they end
    // as the null date instead of wrapping in the narrower int.
    Assign(1, month, std::clamp<std::int64_t>(year, 0, LastYear + 1));
    Assign(std::min(day, DaysInMonth()), Month, Year);
}

void IntlDate::SetDayNumber(std::int64_t dayNumber) {
    if (dayNumber > 0)
        DeriveFrom(dayNumber);
    else
        Clear();
}

void IntlDate::DeriveFrom(std::int64_t dayNumber) {
    if (dayNumber < 0 || dayNumber >= DaysBeforeYear(LastYear + 1)) {
        Clear();
        return;
    }
    constexpr int yearsPerCycle = 400;
    // The estimate may fall short, so the loop counts up from it: day 730485 gives 2000 and then
    // 2001. The product needs 64 bits, as late years pass the 32-bit range.
    Year = dayNumber * yearsPerCycle / DaysBeforeYear(yearsPerCycle + 1);
    while (DaysBeforeYear(Year + 1) <= dayNumber)
        ++Year;
    const int dayOfYear = dayNumber - DaysBeforeYear(Year) + 1;
    Month = 1;
    while (DaysBeforeMonth(Month + 1) < dayOfYear)
        ++Month;
    Day = dayOfYear - DaysBeforeMonth(Month);
    DayNumber = dayNumber;
}

void IntlDate::SetPart(int value, Unit unit) {
    AssignClamped(unit == Unit::Day && IsValidDay(value) ? value : Day,
                  unit == Unit::Month && IsValidMonth(value) ? value : Month,
                  unit == Unit::Year ? value : Year);
}

bool IntlDate::IsValid() const {
    // IsValidDay covers the month as well, because DaysInMonth is 0 for an impossible one.
    return Year > 0 && Year <= LastYear && IsValidDay(Day);
}

bool IntlDate::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int IntlDate::DaysBeforeMonth(int month) const {
    // Month 13 is allowed and yields the length of the year, which DaysInMonth needs for December
    // and DeriveFrom needs to end its search.
    return CumulativeDays[std::clamp(month - 1, 0, MonthsPerYear)] + (month > February && IsLeapYear(Year));
}

int IntlDate::DaysInMonth() const {
    return IsValidMonth(Month) ? DaysBeforeMonth(Month + 1) - DaysBeforeMonth(Month) : 0;
}

// The days before the year's first such weekday still belong to the last week of the year before.
int IntlDate::WeekOfYear(int firstWeekday) const {
    IntlDate weekStart = *this;
    // Goes back to the latest firstWeekday: from Wednesday (2) with weeks starting on Sunday (6),
    // (2 - 6 + 7) % 7 = 3 days.
    weekStart -= (DayOfWeek() - firstWeekday + DaysPerWeek) % DaysPerWeek;
    return (weekStart.DayOfYear() - 1) / DaysPerWeek + 1;
}

std::uint16_t IntlDate::ToDosDate() const {
    constexpr int monthFactor = 32;
    constexpr int yearFactor = 512;
    constexpr int firstDosYear = 1980;
    // 15 March 2000 becomes 15 + 96 + 10240 = 10351.
    return Day + Month * monthFactor + (Year - firstDosYear) * yearFactor;
}

void IntlDate::Add(Unit unit, std::int64_t count) {
    if (IsNull() || count == 0)
        return;
    if (unit == Unit::Day) {
        DeriveFrom(DayNumber + count);
        return;
    }
    // Months are counted from year 0, so carrying into the year is a division. November 2023 plus
    // 3 months is 24289, which is month 2 of 2024.
    const std::int64_t months =
        Year * MonthsPerYear + Month - 1 + count * (unit == Unit::Year ? MonthsPerYear : 1);
    AssignClamped(Day, months % MonthsPerYear + 1, months / MonthsPerYear);
}

IntlDate& IntlDate::operator+=(int days) {
    Add(Unit::Day, days);
    return *this;
}

IntlDate& IntlDate::operator-=(int days) {
    Subtract(Unit::Day, days);
    return *this;
}

IntlDate IntlDate::operator++(int) {
    return std::exchange(*this, ++IntlDate(*this));
}

IntlDate IntlDate::operator--(int) {
    return std::exchange(*this, --IntlDate(*this));
}

IntlDate IntlDate::operator+(int days) const {
    IntlDate sum;
    // Widened before adding, so a large count cannot overflow. A result of 0 or less becomes the
    // null date.
    sum.SetDayNumber(std::int64_t{DayNumber} + days);
    return sum;
}

IntlDate IntlDate::operator-(int days) const {
    IntlDate difference;
    difference.SetDayNumber(std::int64_t{DayNumber} - days);
    return difference;
}
