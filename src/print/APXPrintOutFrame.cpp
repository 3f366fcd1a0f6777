// What the blank form shows: the labels and the lines.
#include "print/APXPrintOut.h"
#include "resources/Resources.h"

namespace {

// The heavy pen for the week table's outline and main divisions; a default TPen draws the thin
// lines between.
constexpr TPen FramePen{Color::Black, 20};

// These captions come from the application's data, unlike those that are loaded from the string
// resources.
const std::string& Text(Heading::Index heading) {
    return AppData().ReportHeaders[heading];
}

} // namespace

// Draws the labels and lines, with or without a report. The big font serves only the form's title;
// the frame methods select no font themselves and rely on the small one chosen here.
void APXPrintOut::DrawForm() {
    DC->SelectFont(BigFont);
    DrawResCellText(Str::ExpenseReport, TitleTable.Across(FormTitleRow), Align::Center, Clip::No);
    DC->SelectFont(SmallFont);
    DrawResCellText(Str::Name, TitleTable.Cell(LabelRow, NameColumn), Align::TightLeft, Clip::No);
    DrawResCellText(Str::Department, TitleTable.Cell(LabelRow, DeptColumn), Align::TightLeft, Clip::No);
    DrawResCellText(Str::PeriodEnding, TitleTable.Cell(LabelRow, DateColumn), Align::TightLeft, Clip::No);

    DrawWeekFrame();
    for (int index = 0; index < ItemizedBoxCount; ++index)
        DrawBoxFrame(index);
    DrawTotalsFrame();
    // A cell's rectangle has its top and bottom on the same line of the table, and its text is
    // placed from there. On the bottom row, this note therefore comes out below the second box.
    DrawCellText(Format("%s %s %s", ModuleName, AppData().VersionText, AppData().NoticeText),
                 Boxes[1].Across(BoxBottomRow), Align::TightLeft, Clip::No);
}

void APXPrintOut::DrawWeekFrame() {
    DrawResCellText(Str::Day, HalfLower(Week.Cell(0, DayColumn)), Align::Center);
    DrawTwoLines(Text(Heading::T1L1), Text(Heading::T1L2), Week.Cell(0, PlaceColumn), Align::Center);
    // Each master category finds its column by its own index, so the order of the list does not
    // matter. Subcategories have no column.
    for (const TXRCategory& category : AppData().CategoryList)
        if (!category.CategoryKey.IsSub())
            DrawTwoLines(category.ReportLine1, category.ReportLine2,
                         Week.Cell(0, FirstCategoryColumn + category.CategoryKey.MasterIndex()),
                         Align::Center);
    DrawResTwoLines(Str::Daily, Str::Total, Week.Cell(0, TotalColumn), Align::Center);
    // The label takes the day and place columns together, which is why the line between these two
    // stops at the totals row below.
    TRect weekLabel = HalfLower(Week.Cell(WeekTotalRow, DayColumn));
    weekLabel.Right = Week.X[FirstCategoryColumn];
    DrawResCellText(Str::WeeklyCategoryTotal, weekLabel, Align::Center);

    // The lines between categories and between days are thin.
    for (int column = 0; column < std::ssize(Week.X); ++column) {
        // X holds the right edge as well, so the last column here is a line without a cell. The
        // lines on both sides of the day, place and total columns stay heavy.
        DC->SelectPen(column > FirstCategoryColumn && column < TotalColumn ? TPen{} : FramePen);
        Rule({Week.X[column], Week.Y.front()},
             {Week.X[column], column == PlaceColumn ? Week.Y[WeekTotalRow] : Week.Y.back()});
    }
    for (int row = 0; row < std::ssize(Week.Y); ++row) {
        DC->SelectPen(row > 1 && row < WeekTotalRow ? TPen{} : FramePen);
        Rule({Week.X.front(), Week.Y[row]}, {Week.X.back(), Week.Y[row]});
    }
    // The last pen selected was the heavy one; without this the boxes and the totals would be
    // drawn with it.
    DC->RestorePen();
}

// The index picks the box and its title alike. The first box has six columns and headings of two
// lines, beside which a single-line heading is set half a line lower; the others have one-line
// headings for day, description and amount.
void APXPrintOut::DrawBoxFrame(int index) {
    const TBox& box = Boxes[index];
    const auto heading = [&box](int column) { return box.Cell(BoxHeadingRow, column); };
    DrawCellText(Text(BoxTitles[index]), box.Across(BoxTitleRow), Align::Center);
    if (index == 0) {
        DrawResCellText(Str::Day, HalfLower(heading(DayColumn)), Align::Left);
        DrawTwoLines(Text(Heading::S1C1L1), Text(Heading::S1C1L2), heading(DescriptionColumn), Align::Left);
        DrawTwoLines(Text(Heading::S1C2L1), Text(Heading::S1C2L2), heading(TimePlaceColumn), Align::Left);
        DrawTwoLines(Text(Heading::S1C3L1), Text(Heading::S1C3L2), heading(NaturePurposeColumn), Align::Left);
        DrawResCellText(Str::Amount, HalfLower(heading(box.AmountColumn)), Align::Right);
        DrawResTwoLines(Str::PercentAllocated, Str::ToBusiness, heading(PercentColumn), Align::Right);
    } else {
        DrawResCellText(Str::Day, heading(DayColumn), Align::Left);
        DrawResCellText(Str::DescriptionOfItems, heading(DescriptionColumn), Align::Left);
        DrawResCellText(Str::Amount, heading(box.AmountColumn), Align::Right);
    }

    // The title runs across the whole box, so the inner lines begin only at the headings, while
    // the two outer ones start at the top.
    for (const int x : box.X) {
        const bool outer = x == box.X.front() || x == box.X.back();
        Rule({x, box.Y[outer ? BoxTitleRow : BoxHeadingRow]}, {x, box.Y.back()});
    }
    // All entries of a box share the one item row, so no rules are drawn between them.
    for (const int y : box.Y)
        Rule({box.X.front(), y}, {box.X.back(), y});
}

void APXPrintOut::DrawTotalsFrame() {
    const TTable& table = TotalsTable;
    // One label for each row from DaysAwayRow to DueEmployeeRow, in that order, since the loop
    // below only counts rows. The mark is explained in the label only when some item carries it.
    const std::string labels[] = {
        LoadString(Str::DaysTraveling),        LoadString(Str::PercentPersonal),
        LoadString(Str::TotalExpenses),        NonReimbursableLabel(AnyNonReimbursable),
        LoadString(Str::ReimbursableExpenses), LoadString(Str::CashAdvance),
        LoadString(Str::AdvanceRemaining),     LoadString(Str::DueEmployee),
    };
    for (int row = DaysAwayRow; const std::string& label : labels)
        DrawCellText(label, table.Cell(row++, LabelColumn), Align::Left);
    // These captions have no lines at their sides.
    DrawResCellText(Str::PurposeOfTravel, table.Across(PurposeLabelRow), Align::Center, Clip::No);
    DrawResCellText(Str::MethodOfReimbursement, table.Across(MethodRow), Align::Center, Clip::No);
    DrawResCellText(Str::DeductOrMail, table.Across(DeductRow), Align::Center, Clip::No);
    DrawResCellText(Str::Address, table.Across(AddressLabelRow), Align::Center, Clip::No);
    // Each caption shares its row with the word for the date, one at either end, below the rule
    // that is signed on.
    for (const auto& [row, label] :
         {std::pair{SignatureRow, Str::EmployeeSignature}, {ApprovalRow, Str::ApprovedBy}}) {
        DrawResCellText(label, table.Across(row), Align::Left, Clip::No);
        DrawResCellText(Str::Date, table.Across(row), Align::Right, Clip::No);
    }

    // Each rule is the top line of its row; the one above a caption also closes the box or space
    // over it.
    for (const int row :
         {PurposeRow, PurposeLabelRow, AddressRow, AddressLabelRow, SignatureRow, ApprovalRow})
        Rule({table.X.front(), table.Y[row]}, {table.X.back(), table.Y[row]});
    // The sides reach down to the next row's line, so each caption row must directly follow its
    // box in TotalsRow.
    for (const int row : {PurposeRow, AddressRow})
        for (const int x : {table.X.front(), table.X.back()})
            Rule({x, table.Y[row]}, {x, table.Y[row + 1]});
}
