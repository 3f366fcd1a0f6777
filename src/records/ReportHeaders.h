// The eleven headings of the printed form that the user can change. T is the table of days and S1 to S3
// are the itemized boxes; C is a column and L a line.
#pragma once

#include "platform/controls/TControl.h"
#include "resources/Ids.h"

#include <array>

namespace Heading {
enum Index { T1L1, T1L2, S1L0, S1C1L1, S1C1L2, S1C2L1, S1C2L2, S1C3L1, S1C3L2, S2L0, S3L0, Count };
}

using TReportHeaders = std::array<std::string, Heading::Count>;

TReportHeaders DefaultReportHeaders();
// The heading's key in the settings file.
std::string ReportHeaderKey(int heading);

// An itemize code names the box in which something is listed; 0 is none.
constexpr int ItemizedBoxCount = 3;
constexpr Heading::Index BoxTitles[ItemizedBoxCount] = {Heading::S1L0, Heading::S2L0, Heading::S3L0};

constexpr int ValidItemizeCode(int code) {
    return code >= 0 && code <= ItemizedBoxCount ? code : 0;
}

// The position of an entry is its itemize code.
void FillItemizeCodes(TComboBoxData& list);
