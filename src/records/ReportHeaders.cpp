/*
 * Supplies the default headings, their settings keys and the list of itemize codes, all in the
 * order of Heading::Index or BoxTitles.
 */
#include "records/ReportHeaders.h"

#include "records/TAppData.h"
#include "resources/Resources.h"

TReportHeaders DefaultReportHeaders() {
    // The order must be that of Heading::Index, by which the array is read.
    return {LoadString(Str::CityAndState),
            LoadString(Str::WhoVisited),
            LoadString(Str::ItemizedEntertainment),
            LoadString(Str::PersonsEntertained),
            LoadString(Str::CompanyTitle),
            LoadString(Str::TimeAndPlace),
            "",
            LoadString(Str::NatureAndPurpose),
            LoadString(Str::OfEntertainment),
            LoadString(Str::ItemizedAutomobile),
            LoadString(Str::ItemizedMiscellaneous)};
}

std::string ReportHeaderKey(int heading) {
    // The key strings must have consecutive ids from KeyT1L1 on, in the order of the headings.
    return LoadString(Str::KeyT1L1 + heading);
}

void FillItemizeCodes(TComboBoxData& list) {
    // This entry must come first, so that position 0 means no box.
    list.Strings.emplace_back("No Itemization required");
    for (const Heading::Index title : BoxTitles)
        list.Strings.push_back(AppData().ReportHeaders[title]);
}
