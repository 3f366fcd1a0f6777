// A plain calendar date of the years 1 to 9999, with English names.
#pragma once

#include <cstdint>
#include <string>

class TJulianDate {
public:
    // An impossible day, month and year give an invalid date.
    TJulianDate(int day, int month, int year);
    static TJulianDate Today();

    bool IsValid() const { return JulianDay != 0; }
    int DayOfMonth() const;
    int Month() const;
    int Year() const;
    // 0 is Monday.
    int WeekDay() const;
    // "March 5, 1996"
    std::string AsString() const;

    bool operator==(const TJulianDate&) const = default;

private:
    std::int64_t JulianDay = 0;
};
