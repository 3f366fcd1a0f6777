// What a report says about its week as a whole. A report's days count from 0; day 6 is the ending date.
#pragma once

#include "intldate/IntlDate.h"
#include "records/StdHeader.h"
#include "records/Widths.h"

#include <array>

struct DailyInfoEntry {
    std::string Where;
    std::string Who;
};

using DailyInfoData = std::array<DailyInfoEntry, DaysPerWeek>;

struct TMiscInfo {
    double CashAdvance = 0;
    std::int16_t DaysAway = 0;
    std::int16_t PercentPersonal = 0;
    std::string ReasonForTrip;
};

struct XRHeader : TMiscInfo {
    static constexpr int RecLen = 622;
    static constexpr int Position = StdHeaderSize;

    char RecType = 'H';
    std::int16_t EndingYear = 0;
    std::int16_t EndingMonth = 0;
    std::int16_t EndingDay = 0;
    DailyInfoData DailyEntries;
    // What reconciliation has booked on this report
    double AmountApplied = 0;
    // As the report window last computed it, for reconciliation to read
    double DueEmployee = 0;

    IntlDate EndingDate() const { return {EndingDay, EndingMonth, EndingYear}; }
};

template <class Archive> void Fields(Archive& file, XRHeader& header) {
    file.Byte(header.RecType);
    file.Length(XRHeader::RecLen);
    file.Short(header.EndingYear);
    file.Short(header.EndingMonth);
    file.Short(header.EndingDay);
    file.Double(header.CashAdvance);
    file.Short(header.DaysAway);
    file.Short(header.PercentPersonal);
    file.Text(header.ReasonForTrip, Width::Reason);
    for (DailyInfoEntry& entry : header.DailyEntries) {
        file.Text(entry.Where, Width::Line);
        file.Text(entry.Who, Width::Line);
    }
    file.Double(header.AmountApplied);
    file.Double(header.DueEmployee);
}

inline IntlDate DateOfDay(IntlDate endingDate, int day) {
    return endingDate -= DaysPerWeek - 1 - day;
}
