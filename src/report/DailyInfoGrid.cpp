/*
 * Shows and edits a week's entries directly in the caller's data, which must outlive the grid.
 * Reading and writing a cell both go through FieldOf, which maps a row and a column to one string.
 */
#include "report/DailyInfoGrid.h"

#include "records/TAppData.h"
#include "report/DayTexts.h"

DailyInfoGrid::DailyInfoGrid(TDialog& dialog, DailyInfoData& data, const IntlDate& endingDate)
    : TXRGridBase(dialog, Ctl::Daily::Grid,
                  {.Style = TitlesAndScrollBars | GS_ROWHEADER | GS_CLIPCOLUMNS, .MaxRows = DaysPerWeek}),
      Data(data), EndingDate(endingDate) {
    constexpr int labelChars = 11;
    TFont font = AppData().ScreenFontObject;
    UseRowLabels(labelChars);
    SetRowHeight(EditHeight(AppData().ScreenMetrics));
    SetFont(font);
    font.Weight = FontWeight::Bold;
    SetTitleFont(font);
}

// Gives null for a row outside the week and for a column without a field, such as the row header.
std::string* DailyInfoGrid::FieldOf(int row, int id) const {
    if (row < 0 || row >= DaysPerWeek)
        return nullptr;
    return id == Ctl::Daily::Where ? &Data[row].Where : id == Ctl::Daily::Who ? &Data[row].Who : nullptr;
}

TValue DailyInfoGrid::GetCellData(int row, int id) {
    // Row 6 is the ending day. If its DayOfWeek is 6, row 0 is labelled with weekday (6 + 0 + 1) %
    // 7 = 0.
    if (id == RowHeaderId && row >= 0 && row < DaysPerWeek)
        return WeekdayOf(EndingDate, row) + " " + MonthAndDay(DateOfDay(EndingDate, row));
    const std::string* field = FieldOf(row, id);
    return field ? TValue(*field) : TValue();
}

void DailyInfoGrid::SetCellData(int row, int id, const TValue& value) {
    if (std::string* field = FieldOf(row, id); field && HasValue(value))
        *field = ValueAs<std::string>(value);
}
