// What a report adds to the blank form.
#include "print/APXPrintOut.h"
#include "print/TextFitting.h"
#include "report/DayTexts.h"
#include "resources/Resources.h"

namespace {

// 0 when the item is not listed by itself.
int ItemizeCodeOf(const TXRItem& item, const XRUInfo& user) {
    // An item without a known category gets 0, and so does one whose category prints as a single
    // summed line, which is left to DrawSummaryLines.
    const TXRCategory* category = XRGrid::FindCategory(item);
    if (!category || category->SingleLineSummary)
        return 0;
    // With Summarize set, a non-reimbursable item goes to that box whatever its amount, because
    // this test comes before the minimum.
    if (user.Summarize > 0 && !item.Reimbursable)
        return user.Summarize;
    // The minimum itself is not enough: with MinToItemize at 25, a total of 25.00 gives 0 and
    // 25.01 gives the category's code.
    return XRGrid::ItemTotal(item) > category->MinToItemize ? category->ItemizeCode : 0;
}

} // namespace

// Gathers what the drawing methods read later: the sorted items, the totals, the week's cells and
// the sums of the single-line categories. It must run before DrawForm too, whose label for
// non-reimbursable expenses depends on AnyNonReimbursable.
void APXPrintOut::Accumulate() {
    Items = ReportWindow->Grid.SortedItems();
    Totals = TTotals(Items, ReportWindow->Header.CashAdvance);
    // These sums live in the application's category list and outlast a print, so they start again
    // from zero.
    for (TXRCategory& category : AppData().CategoryList)
        category.SumQuantity = category.SumAmount = category.SumCount = 0;

    for (const TXRItem& item : Items) {
        const double total = XRGrid::ItemTotal(item);
        const int master = item.CategoryKey.MasterIndex();
        // Each item counts in its own cell, in its day's total and in its category's weekly total.
        // Day must stay below DaysPerWeek and the master index below MasterCount, since the next
        // index is already a total.
        for (TCellSum* sum :
             {&Amounts[item.Day][master], &Amounts[item.Day].back(), &Amounts.back()[master]}) {
            sum->Amount += total;
            sum->Marked |= !item.Reimbursable;
        }
        AnyNonReimbursable |= !item.Reimbursable;
        if (TXRCategory* category = XRGrid::FindCategory(item); category && category->SingleLineSummary) {
            // The count, not the amount, later tells whether the category was used, so items that
            // cancel out to zero still get their line.
            ++category->SumCount;
            category->SumQuantity += item.Amount;
            category->SumAmount += total;
        }
    }
    // The corner is taken from Totals, so that the table and the totals block show the same
    // figure.
    Amounts.back().back().Amount = Totals.Total;
}

// Needs Accumulate and the layout to be done. Summary lines are drawn before the items and so take
// the top lines of their boxes; an item that finds its box full is not listed, though its amount
// is still in the week's table and the totals.
void APXPrintOut::DrawReportData() {
    const XRUInfo& user = ReportWindow->UserInfo;
    DC->SelectFont(BigFont);
    DrawCellText(user.Name, TitleTable.Span(ValueRow, NameColumn, DeptColumn), Align::TightLeft);
    DrawCellText(user.Dept, TitleTable.Span(ValueRow, DeptColumn, DateColumn), Align::TightLeft);
    DrawCellText(ReportWindow->EndingDate.Format(), TitleTable.Rest(ValueRow, DateColumn), Align::TightLeft,
                 Clip::Shrink);
    DC->SelectFont(SmallFont);

    DrawWeekData();
    for (TBox& box : Boxes)
        box.UsedLines = 0;
    DrawSummaryLines();
    for (const TXRItem& item : Items)
        DrawItem(item);
    DrawTotalsData();
}

void APXPrintOut::DrawWeekData() {
    const IntlDate& ending = ReportWindow->EndingDate;
    for (int day = 0; day < DaysPerWeek; ++day) {
        const DailyInfoEntry& entry = ReportWindow->Header.DailyEntries[day];
        DrawTwoLines(WeekdayOf(ending, day), MonthAndDay(DateOfDay(ending, day)),
                     Week.Cell(day + 1, DayColumn), Align::Center, Clip::Shrink);
        DrawTwoLines(entry.Where, entry.Who, Week.Cell(day + 1, PlaceColumn), Align::Left);
    }
    // Row 0 of the table is the heading, so day 0 goes to row 1 and the totals, at index 7, to row
    // 8. A cell that rounds to zero, such as 0.004, stays blank, but totals are printed even at
    // zero.
    for (int day = 0; day <= DaysPerWeek; ++day)
        for (int master = 0; master <= MasterCount; ++master)
            if (const TCellSum& sum = Amounts[day][master];
                RoundToCents(sum.Amount) != 0 || day == DaysPerWeek || master == MasterCount)
                DrawCellAmount(sum.Amount, HalfLower(Week.Cell(day + 1, FirstCategoryColumn + master)),
                               sum.Marked);
}

// The code must be at least 1, as BoxOf subtracts one from it; codes beyond the last box share the
// last one. The third line taken from a box has the offset 2 * SmallHeight.
std::optional<APXPrintOut::TBoxLine> APXPrintOut::TakeLine(int itemizeCode) {
    TBox& box = BoxOf(itemizeCode);
    if (box.UsedLines >= BoxLines)
        return std::nullopt;
    return TBoxLine{box, box.UsedLines++ * SmallHeight};
}

void APXPrintOut::DrawSummaryLines() {
    for (const TXRCategory& category : AppData().CategoryList) {
        // Code 0 means no box and must not reach TakeLine.
        if (category.SumCount == 0 || category.ItemizeCode == 0)
            continue;
        const auto line = TakeLine(category.ItemizeCode);
        // Only this box is full; a later category may belong to another one, so the loop goes on.
        if (!line)
            continue;
        DrawResCellText(Str::Total, line->Cell(DayColumn), Align::Center);
        DrawCellText(XRGrid::CategorySummaryText(category), line->Cell(DescriptionColumn), Align::Left);
        DrawCellAmount(category.SumAmount, line->Cell(line->Box.AmountColumn));
    }
}

void APXPrintOut::DrawItem(const TXRItem& item) {
    const int code = ItemizeCodeOf(item, ReportWindow->UserInfo);
    const auto line = code == 0 ? std::nullopt : TakeLine(code);
    if (!line)
        return;
    DrawCellText(WeekdayOf(ReportWindow->EndingDate, item.Day), line->Cell(DayColumn), Align::Left,
                 Clip::Shrink);
    DrawCellText(ReportWindow->Grid.PrintDescription(item, XRGrid::WithQuantity::Yes),
                 line->Cell(DescriptionColumn), Align::Left);
    DrawCellAmount(XRGrid::ItemTotal(item), line->Cell(line->Box.AmountColumn), !item.Reimbursable);
    // The line refers to the box itself, not to a copy, so comparing addresses tells which box it
    // is. Only the first has the columns that follow.
    if (&line->Box != &Boxes.front())
        return;
    DrawCellText(item.TimePlace, line->Cell(TimePlaceColumn), Align::Left);
    DrawCellText(item.NaturePurpose, line->Cell(NaturePurposeColumn), Align::Left);
    DrawCellText(FmtInt(item.BsnsPercent), line->Cell(PercentColumn), Align::Right, Clip::Shrink);
}

void APXPrintOut::DrawTotalsData() {
    const XRHeader& header = ReportWindow->Header;
    const TTable& table = TotalsTable;
    DrawCellText(FmtInt(header.DaysAway), table.Cell(DaysAwayRow, ValueColumn), Align::Right, Clip::Shrink);
    DrawCellText(FmtInt(header.PercentPersonal), table.Cell(PersonalRow, ValueColumn), Align::Right,
                 Clip::Shrink);
    // The amounts stand in the order of TotalsRow, from TotalRow to DueEmployeeRow; a change to
    // one order needs the same change to the other.
    int row = TotalRow;
    for (const double amount : {Totals.Total, Totals.NonReimbursable, Totals.Reimbursable, Totals.CashAdvance,
                                Totals.AdvanceRemaining, Totals.DueEmployee})
        DrawCellAmount(amount, table.Cell(row++, ValueColumn));
    // A rule under each figure that is subtracted, one text line below the top of its row, sets it
    // off from the result in the next row.
    for (const int subtracted : {NonReimbursableRow, CashAdvanceRow}) {
        const TRect under = Lower(table.Cell(subtracted, ValueColumn), 1);
        Rule(under.TopLeft(), {under.Right, under.Top});
    }

    const auto drawLines = [&](int boxRow, const std::vector<std::string>& lines) {
        for (int line = 0; const std::string& text : lines)
            DrawCellText(text, Lower(table.Across(boxRow), line++), Align::Left);
    };
    const XRUInfo& user = ReportWindow->UserInfo;
    // WrapTextLines leaves a line's last character unmeasured, so the width is kept narrower than
    // the box. It measures in the context's current font, which has to be the small one here.
    const int width = table.Across(PurposeRow).Width() - 2 * SmallMaxWidth;
    drawLines(PurposeRow, WrapTextLines(*DC, ReasonLines, width, header.ReasonForTrip));
    // An empty address line still takes up its place, so the city is always on the fourth line.
    drawLines(AddressRow,
              {user.Name, user.Address1, user.Address2, user.City + "   " + user.State + "   " + user.Zip});
}
