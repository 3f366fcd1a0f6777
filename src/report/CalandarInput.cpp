/*
 * Draws one month as six rows of seven cells and lets the user move a shown date about in it.
 * SetupWindow works out the cell size once from the buttons' places. Painting and clicks both find
 * a day through CellOfDay and CellRect, so they agree on where it lies. The buttons and the clicks
 * change the date through Move, which also sets the text and repaints. The caller's date is
 * written in CmOk.
 */
#include "report/CalandarInput.h"

#include "grid/GridKit.h"
#include "platform/window/Desktop.h"

namespace {

using namespace Ctl::Calendar;

// Six rows are needed: a month of 31 days whose 1st falls on a Saturday reaches cell 6 + 31 - 1 =
// 36, in the sixth row.
constexpr int WeekRows = 6;
constexpr int CellCount = WeekRows * DaysPerWeek;
constexpr int FontPoints = 8;
constexpr const char* WeekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr TTextFormat Centered{.Align = TAlign::Center, .VCenter = true};

} // namespace

CalandarInput::CalandarInput(TWindow* parent, TJulianDate& date, const std::optional<std::string>& caption)
    : TXRDialog(parent, Dlg::Calendar, Dlg::Calendar), Result(date), Shown(date) {
    Title = caption.value_or(Title);
    SetFont(TFont::OfPoints("Arial", FontPoints, FontWeight::Bold));
    OnCommands(PreviousYear, NextYear, &CalandarInput::CmTurn);
}

// The month fills the room under the row of buttons, with one more row for the weekdays' names.
void CalandarInput::SetupWindow() {
    TXRDialog::SetupWindow();
    const TRect first = ChildWithId(PreviousYear)->GetRect();
    const TRect last = ChildWithId(NextYear)->GetRect();
    const int height = GetClientRect().Height();
    // The height leaves a margin below equal to the one above the buttons. With a client height of
    // 200 and buttons from 5 to 25, a row is (200 - 25 - 5) / 7 = 24 high, and the first cell
    // starts at 49, below the weekdays' names.
    CellSize = {(last.Right - first.Left) / DaysPerWeek,
                (height - first.Bottom - first.Top) / (WeekRows + 1)};
    FirstCell = {first.Left, first.Bottom + CellSize.Height};
    const TRect lastCell = CellRect(CellCount - 1);
    Frame = {first.Left / 2 - 1, first.Top / 2 - 1, last.Right + first.Left / 2,
             (lastCell.Bottom + height) / 2};

    ChildWithId(Date)->SetFont(GetFont());
    // A move by no days only puts the date into the text control.
    Move(IntlDate::Unit::Day, 0);
}

TRect CalandarInput::CellRect(int cell) const {
    return TRect::At(FirstCell, CellSize)
        .Offset(cell % DaysPerWeek * CellSize.Width, cell / DaysPerWeek * CellSize.Height);
}

// WeekDay counts from Monday as 0, the columns from Sunday. A 1st on a Wednesday gives (2 + 1) % 7
// = 3, so day 1 is in cell 3 and day 31 in cell 33.
int CalandarInput::CellOfDay(int day) const {
    const int mondayFirst = TJulianDate(1, Shown.GetMonth(), Shown.GetYear()).WeekDay();
    return (mondayFirst + 1) % DaysPerWeek + day - 1;
}

void CalandarInput::Move(IntlDate::Unit unit, int count) {
    IntlDate moved = Shown;
    moved.Add(unit, count);
    // A step to a date that is not valid is dropped, and the old date stays.
    if (moved.ToLibraryDate().IsValid())
        Shown = moved;
    ChildWithId(Date)->SetText(Shown.ToLibraryDate().AsString());
    Invalidate();
}

void CalandarInput::CmTurn(int button) {
    Move(button == PreviousYear || button == NextYear ? IntlDate::Unit::Year : IntlDate::Unit::Month,
         button == PreviousYear || button == PreviousMonth ? -1 : 1);
}

void CalandarInput::CmOk() {
    Result = Shown.ToLibraryDate();
    TXRDialog::CmOk();
}

// The loop ends at the first number past the month's last day. A click on the day already shown,
// or outside the days, ends in the beep.
void CalandarInput::EvLButtonDown(const TMouseEvent& event) {
    for (int day = 1; Shown.IsValidDay(day); ++day)
        if (day != Shown.GetDay() && CellRect(CellOfDay(day)).Contains(event.Point)) {
            Move(IntlDate::Unit::Day, day - Shown.GetDay());
            return;
        }
    MessageBeep();
}

void CalandarInput::Paint(TDC& dc, const TRect&) {
    dc.SetTextColor(Color::Black);
    PaintFrame(dc);
    for (int column = 0; column < DaysPerWeek; ++column)
        dc.DrawText(WeekdayNames[column], CellRect(column).Offset(0, -CellSize.Height), Centered);
    for (int cell = 0; cell < CellCount; ++cell)
        PaintCell(dc, cell);
}

void CalandarInput::PaintFrame(TDC& dc) const {
    Draw3dFrame(dc, Frame, 1, SysColor::BtnHighlight, SysColor::BtnShadow);
    const TRect lastCell = CellRect(CellCount - 1);
    const TRect month{FirstCell.X - 1, FirstCell.Y - CellSize.Height + 1, lastCell.Right + 1,
                      lastCell.Bottom + 1};
    dc.FrameRect(month, SysColor::WindowFrame);
    dc.FillRect({month.Left, FirstCell.Y - 1, month.Right, FirstCell.Y}, SysColor::WindowFrame);
}

// The shown day lies flat among raised cells, and so reads as pressed. The days of a week touch, and a
// line of the face lies between two weeks.
void CalandarInput::PaintCell(TDC& dc, int cell) const {
    // Cells before the 1st get zero or less, and those after the month's end a number too high.
    // They are framed but stay without a number.
    const int day = cell - CellOfDay(1) + 1;
    if (const TRect rect = CellRect(cell); day != Shown.GetDay())
        Draw3dFrame(dc, rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 2, 1, SysColor::BtnHighlight,
                    SysColor::BtnShadow);
    if (Shown.IsValidDay(day))
        dc.DrawText(std::to_string(day), CellRect(cell), Centered);
}
