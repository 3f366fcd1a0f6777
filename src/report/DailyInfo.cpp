/*
 * Titles the dialog with the week's last day and gives the grid its two columns, edited through
 * WhereEdit and WhoEdit and titled with two of the application's report headings.
 */
#include "report/DailyInfo.h"

#include "records/TAppData.h"

DailyInfo::DailyInfo(TWindow* parent, DailyInfoData& data, const IntlDate& endingDate)
    : TXRDialog(parent, Dlg::DailyInfo, Cmd::DailyInfo), Grid(*this, data, endingDate),
      OkButton(*this, Cmd::Ok), CancelButton(*this, Cmd::Cancel),
      WhereEdit(*this, Ctl::Daily::Where, Width::Line), WhoEdit(*this, Ctl::Daily::Who, Width::Line) {
    Title = "Daily Information ending " + endingDate.Format(GetLanguage().LongDateFormat());
    Grid.AddColumn(WhereEdit, AppData().ReportHeaders[Heading::T1L1]);
    Grid.AddColumn(WhoEdit, AppData().ReportHeaders[Heading::T1L2]);
}
