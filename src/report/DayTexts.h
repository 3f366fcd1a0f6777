// How the days of a report's week are labelled.
#pragma once

#include "platform/system/Text.h"
#include "records/XRHeader.h"

inline std::string MonthAndDay(const IntlDate& date) {
    return Format("%2.2i/%2.2i", date.GetMonth(), date.GetDay());
}

inline std::string WeekdayOf(const IntlDate& endingDate, int day) {
    return GetLanguage().DayAbbrev((endingDate.DayOfWeek() + day + 1) % DaysPerWeek);
}
