/*
 * Keeps a date as a single Julian day number and goes through QDate for each conversion, with 0 as
 * the mark of an invalid date.
 */
#include "platform/system/TJulianDate.h"

#include "platform/qt/Convert.h"

#include <QDate>

namespace {
constexpr int LastYear = 9999;
}

TJulianDate::TJulianDate(int day, int month, int year) {
    // January 1 of year 1 is day 1721426, so no accepted date can collide with the 0 of an invalid
    // one.
    if (year >= 1 && year <= LastYear && QDate::isValid(year, month, day))
        JulianDay = QDate(year, month, day).toJulianDay();
}

TJulianDate TJulianDate::Today() {
    const QDate today = QDate::currentDate();
    return {today.day(), today.month(), today.year()};
}

int TJulianDate::DayOfMonth() const {
    // An invalid date would answer for Julian day 0, so IsValid has to be asked first; the same
    // holds for the other parts.
    return QDate::fromJulianDay(JulianDay).day();
}

int TJulianDate::Month() const {
    return QDate::fromJulianDay(JulianDay).month();
}

int TJulianDate::Year() const {
    return QDate::fromJulianDay(JulianDay).year();
}

int TJulianDate::WeekDay() const {
    // Qt numbers Monday 1 to Sunday 7, which becomes 0 to 6.
    return QDate::fromJulianDay(JulianDay).dayOfWeek() - Qt::Monday;
}

std::string TJulianDate::AsString() const {
    return FromQt(QDate::fromJulianDay(JulianDay).toString("MMMM d, yyyy"));
}
