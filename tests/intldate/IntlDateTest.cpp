/*
 * Checks a date class's arithmetic, week numbers, formatting and parsing, with Qt's calendar as
 * the reference for the plain calendar fields. Most dates are compared through Iso, which prints
 * year, month and day without padding; a null date prints as 0-0-0.
 */
#include "intldate/IntlDate.h"
#include "support/Fixtures.h"

#include <QDate>

namespace {

using enum IntlDate::Unit;

std::string Iso(const IntlDate& date) {
    return Format("%d-%d-%d", date.GetYear(), date.GetMonth(), date.GetDay());
}

TEST(IntlDate, AgreesWithQtOnEveryDayUpTo2100) {
    IntlDate date(TJulianDate(1, 1, 1));
    for (QDate day(1, 1, 1); day.year() <= 2100; day = day.addDays(1), ++date) {
        // Qt numbers Monday as 1 and this class as 0, hence the minus one. Each date also has to
        // survive the way to a library date and back.
        ASSERT_TRUE(date.GetYear() == day.year() && date.GetMonth() == day.month() &&
                    date.GetDay() == day.day() && date.DayOfWeek() == day.dayOfWeek() - 1 &&
                    date.DayOfYear() == day.dayOfYear() && date == IntlDate(date.ToLibraryDate()))
            << Iso(date);
    }
}

TEST(IntlDate, AnImpossibleDateIsNull) {
    // 257 would turn into a valid 1 if it were cut to a byte before the check.
    const int cases[][3] = {{29, 2, 1900},  {31, 4, 1995},   {15, 3, 0},
                            {257, 3, 1995}, {15, 257, 1995}, {1, 1, -5}};
    for (const auto& [day, month, year] : cases)
        EXPECT_TRUE(IntlDate(day, month, year).IsNull()) << day << "." << month << "." << year;
    EXPECT_TRUE(IntlDate(0).IsNull());
    EXPECT_TRUE((++IntlDate()).IsNull());
    EXPECT_EQ(IntlDate().Format("'x' d"), "");
    EXPECT_EQ(Iso(IntlDate(15, 3, 95)), "1995-3-15");
}

TEST(IntlDate, ADayThatTheNewMonthLacksBecomesItsLast) {
    // The day is kept where the target month has it and otherwise becomes that month's last.
    // Fourteen months from March 1995 carry into May 1996, and a step that reaches year 0 gives
    // the null date.
    const struct {
        IntlDate From;
        IntlDate::Unit Unit;
        int Count;
        const char* To;
    } cases[] = {{{31, 1, 1995}, Month, 1, "1995-2-28"},  {{31, 3, 1996}, Month, -1, "1996-2-29"},
                 {{15, 3, 1995}, Month, 14, "1996-5-15"}, {{15, 1, 1995}, Month, -13, "1993-12-15"},
                 {{29, 2, 1996}, Year, 1, "1997-2-28"},   {{1, 3, 1995}, Day, -1, "1995-2-28"},
                 {{1, 3, 1995}, Year, -1995, "0-0-0"}};
    for (auto [date, unit, count, expected] : cases) {
        date.Add(unit, count);
        EXPECT_EQ(Iso(date), expected);
    }

    IntlDate date(31, 1, 1996);
    date.SetPart(2, Month);
    date.SetPart(30, Day);
    // The 30th became the 29th, February's last in 1996. The postfix step prints that day and
    // leaves the 28th, which packs as day + 32 * month + 512 * (year - 1980) = 8284.
    EXPECT_EQ(Iso(date--), "1996-2-29");
    EXPECT_EQ(date.ToDosDate(), 28 + 2 * 32 + 16 * 512);
}

TEST(IntlDate, CountsWeeksFromTheFirstMonday) {
    // The argument is the first day of the week, 0 for Monday and 6 for Sunday. 1 March 1995 is
    // day 60 and the first Monday day 2, so (60 - 2) / 7 + 1 = 9. Days before the first Monday
    // count in the last week of the year before.
    EXPECT_EQ(IntlDate(1, 3, 1995).WeekOfYear(0), 9);
    EXPECT_EQ(IntlDate(1, 1, 1995).WeekOfYear(0), 52);
    EXPECT_EQ(IntlDate(2, 1, 1995).WeekOfYear(0), 1);
    EXPECT_EQ(IntlDate(31, 12, 2024).WeekOfYear(0), 53);
    EXPECT_EQ(IntlDate(1, 1, 1995).WeekOfYear(6), 1);
}

TEST(IntlDate, FormatsByAPicture) {
    // Capitals in the picture give a name in capitals. A backslash takes the next character as it
    // stands, an unclosed quote runs to the end, and a backslash at the very end yields nothing.
    const std::pair<const char*, const char*> cases[] = {{"dddd, MMMM dd, yyyy", "Tuesday, MARCH 01, 2005"},
                                                         {"M/d/yy", "3/1/ 5"},
                                                         {"ddd DDD mmm", "Tue TUE Mar"},
                                                         {"q ww ds", "1 09 1st"},
                                                         {"'Week' w", "Week 9"},
                                                         {"\\d \"a\\\"d\" 'open d", "d a\"d open d"},
                                                         {"d\\", "1"}};
    for (const auto& [picture, text] : cases)
        EXPECT_EQ(IntlDate(1, 3, 2005).Format(picture, LanguageBase::English), text);
}

TEST(IntlDate, FormatsAndParsesInAllSevenLanguages) {
    const THome home;
    const std::pair<std::string, const char*> cases[] = {
        {"sve", "Tuesday, August 1st, 1995"},   {"NLD", "dinsdag, 1 augustus 1995"},
        {"frc", "mardi 1er août 1995"},         {"Deutsch", "Dienstag, den 1. August 1995"},
        {"ITA", "martedì, 1º agosto 1995"},     {"PTG", "terça-feira, 1º de Agôsto 1995"},
        {"esn", "martes, el 1º de Agosto 1995"}};
    for (const auto& [code, longDate] : cases) {
        // Formatting and parsing without a picture both follow the short date set here, so the
        // file is rewritten before each language's round trip through the twelve months.
        home.Write("WIN.INI", "[intl]\nsShortDate=d MMMM yyyy\nsLanguage=" + code);
        for (IntlDate date(15, 1, 1995); date.GetYear() == 1995; date.Add(Month, 1)) {
            EXPECT_EQ(Iso(IntlDate(date.Format(), std::nullopt)), Iso(date)) << code;
            EXPECT_EQ(Iso(IntlDate(date.Format("ddd d mmm yy"), "ddd d mmm yy")), Iso(date)) << code;
        }
        EXPECT_EQ(IntlDate(1, 8, 1995).Format(GetLanguage().NativeLongDate()), longDate);
    }
}

TEST(IntlDate, ParsingFillsInWhatThePictureLeavesOut) {
    const std::string year = std::to_string(QDate::currentDate().year());
    // A missing day becomes 1, and a missing year, or one written 00, the current year. The parsed
    // day is not checked against the month: 31 February comes back as written.
    const std::string cases[][3] = {
        {"3/5/95", "M/d/yy", "1995-3-5"},          {"03/1995", "MM/yyyy", "1995-3-1"},
        {"15/03", "dd/MM", year + "-3-15"},        {"01/01/00", "MM/dd/yy", year + "-1-1"},
        {"02/31/1995", "MM/dd/yyyy", "1995-2-31"}, {"", "MM/dd/yyyy", "0-0-0"}};
    for (const auto& [text, picture, date] : cases)
        EXPECT_EQ(Iso(IntlDate(text, picture)), date) << text;
}

} // namespace
