// Drawing one page of the summary.
#include "print/TextFitting.h"
#include "print/XRSummaryReport.h"
#include "report/DayTexts.h"
#include "resources/Resources.h"

namespace {

// The column stops. Amounts and percentages end at theirs; texts begin there.
namespace ItemX {
// The stops serve as limits on both sides: a category begins at 300 and must end before 1650, so
// moving one stop changes the room of the columns to its left and right.
constexpr int Day = 0, Category = 300, Vendor = 1650, ChargeTo = 2150, Amount = 3050, Description = 3150,
              TimePlace = 5000, NaturePurpose = 6300, Percent = 7800;
}
namespace DailyX {
constexpr int Day = 0, Total = 1100, Where = 1200, Who = 2600, End = 4000;
}
namespace CategoryX {
// The two tables stand side by side on the same lines, with a gap of 500 between MasterTotal at
// 2000 and Sub at 2500.
constexpr int Master = 0, MasterTotal = 2000, Sub = 2500, Rate = 4300, Quantity = 4900, SubTotal = 5500,
              SubsMaster = 5650, End = 7000;
}

// Gives the vendor and charge-to tables one layout, so that the same code prints both. Texts begin
// at Key and Name, and amounts end at Total.
struct TSupportStops {
    int Key, Name, Total;
    int TitleId;
};

constexpr TSupportStops VendorX{0, 500, 3000, Str::Vendor};
constexpr TSupportStops ChargeToX{3500, 4000, 6500, Str::ChargeTo};

constexpr int KeyWidth = 500;
constexpr int TextWidth = 1300;
constexpr int FigureGap = 10;
constexpr int PageHeaderLine = 2;
constexpr int PageHeaderGap = 200;
constexpr int FooterInset = 250;
constexpr TPen RulePen{Color::Black, 10};

// An item whose main category is not found still gets a text, so a row never loses its amount for
// want of a name.
std::string MasterName(const TXRItem& item) {
    const TXRCategory* master = XRGrid::FindMainCategory(item);
    return master ? master->Description : LoadString(Str::Unknown);
}

} // namespace

void XRSummaryReport::PrintPage(int page) {
    // PageCount must be at least 1, because std::clamp is defined only where the lower bound does
    // not exceed the upper one. Page 0 then prints page 1.
    page = std::clamp(page, 1, PageCount);
    // Texts are measured in whatever font is selected. The footer leaves its own font behind, so
    // the body font has to be selected anew for each page.
    DC->SelectFont(BodyFont);
    // The header must come before the body: it sets CurrentLine to the line on which the body
    // starts.
    PrintPageHeader();
    PrintPageBody(page);
    PrintPageFooter(page);
}

// Draws on CurrentLine and returns the text's right end, or 0 for an empty text, whatever x is.
// Depending on align, x is the left end, the right end, or the width of a span from 0 in which the
// text is centred. With TAlign::Right, x = 3050 and a width of 400, the text starts at 2650 and
// 3050 is returned.
int XRSummaryReport::DrawLineText(const std::string& text, int x, TAlign align) {
    if (text.empty())
        return 0;
    const int width = DC->GetTextWidth(text);
    // A text made smaller stands on the line's baseline.
    const TPoint at{align == TAlign::Left    ? x
                    : align == TAlign::Right ? x - width
                                             : (x - width) / 2,
                    CurrentLine * BodyLineHeight + BodyAscent - DC->GetTextMetrics().tmAscent};
    TextAt(at, text);
    return at.X + width;
}

int XRSummaryReport::DrawResLineText(int id, int x) {
    return DrawLineText(LoadString(id), x);
}

// Returns the left end, unlike DrawLineText, so that a caller can stop the text to the left of it
// there.
int XRSummaryReport::DrawRight(const std::string& text, int right) {
    DrawLineText(text, right, TAlign::Right);
    return right - DC->GetTextWidth(text);
}

int XRSummaryReport::DrawResRight(int id, int left, int right) {
    const std::string heading = LoadString(id);
    return DrawRight(std::string(FittingPart(*DC, heading, right - left - BodyBlankWidth)), right);
}

// A figure keeps a blank's width from the column before, and from the text on its left, so that it never
// reads as one with either.
int XRSummaryReport::DrawFigure(const std::string& text, int left, int right, const std::string& mark,
                                int markEnd) {
    // The blank in front is measured with the figure, so the font chosen leaves room for the gap
    // on the left.
    SelectFontToFit(" " + text, right - left);
    if (!mark.empty())
        DC->SelectFont(FontToFit(*DC, DC->GetFont(), " " + text + mark + " ", markEnd - left));
    // The figure ends at its column stop unless the mark and its blank would pass markEnd; then
    // both move left. With right at 3050, markEnd at 3150 and a mark and blank 130 wide, the
    // figure ends at 3020.
    const int end = mark.empty() ? right : std::min(right, markEnd - DC->GetTextWidth(mark + " "));
    const int textLeft = DrawRight(text, end);
    DrawLineText(mark, end);
    // The figure has been measured by now, so the body font can return. The blank taken off below
    // is therefore a body font's blank.
    DC->SelectFont(BodyFont);
    return textLeft - BodyBlankWidth;
}

int XRSummaryReport::DrawAmount(double amount, int left, int right) {
    return DrawFigure(MoneyFormat(amount), left, right);
}

// A date that is too wide is made smaller, where other texts are cut. The blank behind it keeps it
// clear of the next column.
void XRSummaryReport::DrawDate(const std::string& text, int left, int right) {
    SelectFontToFit(text + " ", right - left);
    DrawLineText(text, left);
    DC->SelectFont(BodyFont);
}

// Starts from the body font at each call, so reductions do not add up. The caller must select the
// body font again when it has drawn.
void XRSummaryReport::SelectFontToFit(const std::string& text, int room) {
    DC->SelectFont(FontToFit(*DC, BodyFont, text, room));
}

// Keeps the part of the text that fits between x and next, less the clear space, and returns its
// right end. When no part is left the result is 0, not x, so a caller that goes on from it needs a
// lower limit of its own.
int XRSummaryReport::DrawTextBefore(const std::string& text, int x, int next, int clear) {
    return DrawLineText(std::string(FittingPart(*DC, text, next - clear - x)), x);
}

int XRSummaryReport::DrawResTextBefore(int id, int x, int next) {
    return DrawTextBefore(LoadString(id), x, next, BodyBlankWidth);
}

void XRSummaryReport::DrawDescription(const XRGrid::TPrintText& text, int x, int next) {
    if (text.Figures.empty()) {
        DrawTextBefore(text.Text, x, next);
        return;
    }
    // Fitting may change both the font and the text, so the font that comes back must be selected
    // before the text is drawn.
    const TFittedText shown =
        FitBeforeFigures(*DC, BodyFont, text.Text, text.Figures, next - BodyBlankWidth - x);
    DC->SelectFont(shown.Font);
    DrawLineText(shown.Text, x);
    DC->SelectFont(BodyFont);
}

void XRSummaryReport::RuleUnderLine(int from, int to) {
    const int y = (CurrentLine + 1) * BodyLineHeight;
    Rule({from, y}, {to, y});
}

void XRSummaryReport::PrintPageHeader() {
    int valueX = 0;
    CurrentLine = PageHeaderLine;
    for (const int label : {Str::NameColon, Str::DeptColon, Str::DateColon}) {
        valueX = std::max(valueX, DrawResLineText(label, 0) + PageHeaderGap);
        ++CurrentLine;
    }
    // The values stop at the page's edge.
    CurrentLine = PageHeaderLine;
    const XRUInfo& user = ReportWindow.UserInfo;
    for (const std::string& value : {user.Name, user.Dept}) {
        DrawTextBefore(value, valueX, PageSize.Width);
        ++CurrentLine;
    }
    DrawDate(EndingDateText, valueX, PageSize.Width);
    CurrentLine += 2;
}

// A section that goes on from the page before repeats its headings.
void XRSummaryReport::PrintPageBody(int page) {
    // Pages count from 1 and entries from 0: with 50 lines to a page, page 2 starts at entry 50.
    // The last page may end early, at the end of Lines.
    const int first = (page - 1) * LinesPerPage;
    for (int entry = first; entry < std::min<int>(first + LinesPerPage, std::ssize(Lines)); ++entry) {
        const SummaryLineInfo& line = Lines[entry];
        // A header entry prints its heading alone. An ordinary entry at the top of a page prints a
        // heading and then itself, so such a page takes one line more than its entries.
        if (line.Header || entry == first)
            PrintHeading(line.Kind);
        if (!line.Header)
            PrintLine(line);
    }
}

void XRSummaryReport::PrintPageFooter(int page) {
    // The footer is placed from the bottom of the page and does not depend on CurrentLine, so a
    // short page has it in the same place as a full one.
    const int top = PageSize.Height - FooterLines * FooterLineHeight;
    DC->SelectPen(RulePen);
    Rule({FooterInset, top}, {PageSize.Width - FooterInset, top});
    DC->RestorePen();

    const std::string credit = Format(LoadString(Str::SummaryFooter), TJulianDate::Today().AsString(),
                                      ModuleName, LoadString(Str::ExpenseReportSummary), page);
    int y = top + FooterLineHeight / 2;
    for (const std::string& text : {credit, ReportWindow.Grid.FileName}) {
        // Each text gets its own font, starting from the footer's, and must be measured after that
        // font is selected or it would not be centred.
        DC->SelectFont(FontToFit(*DC, FooterFont, text, PageSize.Width));
        TextAt({(PageSize.Width - DC->GetTextWidth(text)) / 2, y}, text);
        y += FooterLineHeight;
    }
}

// The totals use the columns of the items and so share their heading. Blank and Empty entries have
// none, and return before the line is advanced.
void XRSummaryReport::PrintHeading(Section section) {
    switch (section) {
    case Section::Items:
    case Section::Totals: PrintItemsHeader(); break;
    case Section::Daily: PrintDailyHeader(); break;
    case Section::Categories: PrintCategoryHeader(); break;
    case Section::Support: PrintSupportHeader(); break;
    default: return;
    }
    ++CurrentLine;
}

// An ordinary row draws on CurrentLine and the line is advanced here. The totals block advances it
// by itself, and an Empty entry must not move it at all, so both return early.
void XRSummaryReport::PrintLine(const SummaryLineInfo& line) {
    switch (line.Kind) {
    case Section::Empty: return;
    case Section::Blank: break;
    case Section::Items: PrintItem(line.Left); break;
    case Section::Totals: PrintTotalsBlock(); return;
    case Section::Daily: PrintDay(line.Left); break;
    case Section::Categories:
        PrintMaster(line.Left);
        PrintSubcategory(line.Right);
        break;
    case Section::Support:
        PrintSupport(line.Left, TXRSupport::Vendor);
        PrintSupport(line.Right, TXRSupport::ChargeTo);
        break;
    }
    ++CurrentLine;
}

// Each text ends before the next column's text or figure: it is cut where it would reach it, and left out
// where not one character fits.
void XRSummaryReport::PrintItemsHeader() {
    using namespace ItemX;
    DrawResTextBefore(Str::Day, Day, Category);
    DrawResTextBefore(Str::Category, Category, Vendor);
    DrawResTextBefore(Str::Vendor, Vendor, ChargeTo);
    // The inner call runs first: it draws the amount's heading and returns its left end, which is
    // the limit for the charge-to heading.
    DrawResTextBefore(Str::ChargeTo, ChargeTo, DrawResRight(Str::Amount, ChargeTo, Amount));
    DrawResTextBefore(Str::DescriptionOfItems, Description, TimePlace);
    DrawResTextBefore(Str::TimeAndPlace, TimePlace, NaturePurpose);
    DrawResTextBefore(Str::NatureAndPurpose, NaturePurpose,
                      DrawResRight(Str::Percent, NaturePurpose, Percent));
    RuleUnderLine(Day, Percent);
}

// The charge-to key shares its column with the amount, and the nature and purpose theirs with the
// percentage.
void XRSummaryReport::PrintItem(const THalf& half) {
    using namespace ItemX;
    const TXRItem& item = Items[half.Index];
    // Both figures are drawn before the texts, because their left ends limit the key and the
    // purpose that share their columns. An item that is not reimbursable has its mark in the gap
    // between Amount and Description.
    const int amountLeft = DrawFigure(MoneyFormat(XRGrid::ItemTotal(item)), ChargeTo, Amount,
                                      item.Reimbursable ? "" : AppData().ReimburseChar, Description);
    const int percentLeft = DrawFigure(FmtInt(item.BsnsPercent), NaturePurpose, Percent);
    DrawDate(WeekdayOf(ReportWindow.EndingDate, item.Day), Day, Category);
    DrawTextBefore(MasterName(item), Category, Vendor);
    DrawTextBefore(item.VendorKey, Vendor, ChargeTo);
    // The key stops at 2150 + 500 = 2650, or sooner where a wide amount reaches further left: an
    // amount that leaves off at 2530 stops it there.
    DrawTextBefore(item.ChargeToKey, ChargeTo, std::min(amountLeft, ChargeTo + KeyWidth));
    DrawDescription(ReportWindow.Grid.PrintDescription(item, XRGrid::WithQuantity::Yes), Description,
                    TimePlace);
    DrawTextBefore(item.TimePlace, TimePlace, NaturePurpose);
    DrawTextBefore(item.NaturePurpose, NaturePurpose, std::min(percentLeft, NaturePurpose + TextWidth));
    if (half.Underline)
        RuleUnderLine(Day, Percent);
}

void XRSummaryReport::PrintTotalsBlock() {
    using namespace ItemX;
    struct TRow {
        double Amount;
        std::string Label;
        // A row that is subtracted has a rule under it, and a figure of the trip at its left.
        std::optional<int> Figure;
        // Has a meaning only where Figure is set. A figure of 0 is set too, so a trip of 0 days
        // still prints its 0 and the rule.
        int FigureLabel;
    };
    const XRHeader& header = ReportWindow.Header;
    const TRow rows[TotalsBlockLines] = {
        {Totals.Total, LoadString(Str::TotalExpenses)},
        {Totals.NonReimbursable, NonReimbursableLabel(Totals.NonReimbursable != 0), header.DaysAway,
         Str::DaysTraveling},
        {Totals.Reimbursable, LoadString(Str::ReimbursableExpenses)},
        {Totals.CashAdvance, LoadString(Str::CashAdvance), header.PercentPersonal, Str::PercentPersonal},
        {Totals.AdvanceRemaining, LoadString(Str::AdvanceRemaining)},
        {Totals.DueEmployee, LoadString(Str::DueEmployee)},
    };

    // The rule under the last item is the top of the purpose's box.
    const TRect box{TimePlace, CurrentLine * BodyLineHeight, Percent,
                    (CurrentLine + ReasonLines) * BodyLineHeight};
    Rule(box.TopLeft(), {box.Left, box.Bottom});
    Rule({box.Left, box.Bottom}, {box.Right, box.Bottom});
    Rule({box.Right, box.Bottom}, {box.Right, box.Top});
    // The text keeps a margin of BodyMaxWidth on both sides of the box, and the title follows the
    // wrapped lines.
    auto purpose = WrapTextLines(*DC, ReasonLines, box.Width() - 2 * BodyMaxWidth, header.ReasonForTrip);
    purpose.push_back(LoadString(Str::PurposeOfTravel));
    // The loop below takes one entry for each row, so the list is filled up to the number of rows;
    // the added entries draw nothing.
    purpose.resize(TotalsBlockLines);

    for (int line = 0; const TRow& row : rows) {
        // The amount comes first here too: the label of a trip figure runs from Category + 10 up
        // to the amount's left end.
        const int amountLeft = DrawAmount(row.Amount, ChargeTo, Amount);
        if (row.Figure) {
            DrawFigure(FmtInt(*row.Figure), Day, Category);
            DrawTextBefore(LoadString(row.FigureLabel), Category + FigureGap, amountLeft);
            RuleUnderLine(Amount - KeyWidth, TimePlace);
        }
        DrawTextBefore(row.Label, Description, box.Left, ClearOfLines);
        DrawTextBefore(purpose[line++], box.Left + BodyMaxWidth, box.Right, ClearOfLines);
        ++CurrentLine;
    }
}

void XRSummaryReport::PrintDailyHeader() {
    using namespace DailyX;
    DrawResTextBefore(Str::Day, Day, DrawResRight(Str::Total, Day, Total));
    // These two headings are the user's own and may have any length, so they are cut at the next
    // stop like the other texts.
    DrawTextBefore(AppData().ReportHeaders[Heading::T1L1], Where, Who);
    DrawTextBefore(AppData().ReportHeaders[Heading::T1L2], Who, End);
    RuleUnderLine(Day, End);
}

void XRSummaryReport::PrintDay(const THalf& half) {
    using namespace DailyX;
    // The total row has no day of its own, so it must return before Index is used.
    if (half.Holds == THalf::Role::Total) {
        DrawAmount(Totals.Total, Day, Total);
        return;
    }
    // The date and its total share their column, and are made smaller together where they do not fit it.
    const int day = ListedDays[half.Index];
    // Index counts the listed days only, while day is the position among all days that DayTotals
    // and DailyEntries go by. If ListedDays is {1, 4}, Index 1 means day 4.
    const std::string date = ReportWindow.Grid.DayText(day), total = MoneyFormat(DayTotals[day]);
    SelectFontToFit(date + " " + total, Total - Day);
    DrawLineText(date, Day);
    DrawRight(total, Total);
    DC->SelectFont(BodyFont);
    const DailyInfoEntry& entry = ReportWindow.Header.DailyEntries[day];
    DrawTextBefore(entry.Where, Where, Who);
    DrawTextBefore(entry.Who, Who, End);
    if (half.Underline)
        RuleUnderLine(Day, End);
}

void XRSummaryReport::PrintCategoryHeader() {
    using namespace CategoryX;
    DrawResTextBefore(Str::Category, Master, DrawResRight(Str::Total, Master, MasterTotal));
    RuleUnderLine(Master, MasterTotal);
    // Without subcategories the right half of the page stays empty, headings and rule included.
    if (SubTotals.empty())
        return;
    DrawResTextBefore(Str::SubCategory, Sub, DrawResRight(Str::Constant, Sub, Rate));
    DrawResRight(Str::Amount, Rate, Quantity);
    DrawResRight(Str::Total, Quantity, SubTotal);
    DrawResTextBefore(Str::MasterCategory, SubsMaster, End);
    RuleUnderLine(Sub, End);
}

// One line carries a master category on the left and a subcategory on the right, and the lists may
// differ in length. A half that is neither an entry nor a total draws nothing.
void XRSummaryReport::PrintMaster(const THalf& half) {
    using namespace CategoryX;
    if (half.Holds == THalf::Role::Total)
        DrawAmount(Totals.Total, Master, MasterTotal);
    if (half.Holds != THalf::Role::Entry)
        return;
    const SummaryTotalInfo& sum = MasterTotals[half.Index];
    DrawTextBefore(MasterName(*sum.Item), Master, DrawAmount(sum.Amount, Master, MasterTotal));
    if (half.Underline)
        RuleUnderLine(Master, MasterTotal);
}

// A subcategory that is no longer in the list has no rate; its name then goes on to the quantity.
void XRSummaryReport::PrintSubcategory(const THalf& half) {
    using namespace CategoryX;
    if (half.Holds != THalf::Role::Entry)
        return;
    const SummaryTotalInfo& sum = SubTotals[half.Index];
    const TXRCategory* category = XRGrid::FindCategory(*sum.Item);
    // The row is drawn from the right, since each figure's left end limits what comes before it:
    // first the quantity, then the rate, then the name.
    const int quantityLeft = DrawFigure(FmtReal(sum.Quantity, CentDecimals), Rate, Quantity);
    const int nameEnd = category
                            ? DrawFigure(FmtReal(category->SubConstant, AppData().SubCatPrecision), Sub, Rate)
                            : quantityLeft;
    DrawTextBefore(category ? category->Description : LoadString(Str::Unknown), Sub, nameEnd);
    DrawAmount(sum.Amount, Quantity, SubTotal);
    DrawTextBefore(MasterName(*sum.Item), SubsMaster, End);
    if (half.Underline)
        RuleUnderLine(Sub, End);
}

void XRSummaryReport::PrintSupportHeader() {
    for (const TSupportStops& x : {VendorX, ChargeToX}) {
        DrawResTextBefore(Str::Key, x.Key, x.Name);
        DrawResTextBefore(x.TitleId, x.Name, DrawResRight(Str::Total, x.Name, x.Total));
        RuleUnderLine(x.Key, x.Total);
    }
}

// A key may be wider than its column, and then pushes the name along; where that leaves the name no
// room before the total, the name gives way.
void XRSummaryReport::PrintSupport(const THalf& half, TXRSupport::Kind kind) {
    const bool vendor = kind == TXRSupport::Vendor;
    const TSupportStops& x = vendor ? VendorX : ChargeToX;
    if (half.Holds == THalf::Role::Total)
        DrawAmount(Totals.Total, x.Name, x.Total);
    if (half.Holds != THalf::Role::Entry)
        return;
    const SummaryTotalInfo& sum = (vendor ? VendorTotals : ChargeToTotals)[half.Index];
    const std::string& key = vendor ? sum.Item->VendorKey : sum.Item->ChargeToKey;
    const TXRSupport* support = FindSupport(vendor ? AppData().VendorList : AppData().ChargeToList, key);
    // The amount may spread left as far as Name; beyond that its font is made smaller, so that it
    // stays out of the key's column.
    const int amountLeft = DrawAmount(sum.Amount, x.Name, x.Total);
    // With Name at 500 and BodyMaxWidth at 60, a key ending at 400 leaves the name at 500, and one
    // ending at 620 moves it to 650. An empty key returns 0, and the maximum then gives Name.
    const int keyEnd = DrawTextBefore(key, x.Key, amountLeft);
    DrawTextBefore(support ? support->Name : LoadString(Str::Unknown),
                   std::max(x.Name, keyEnd + BodyMaxWidth / 2), amountLeft);
    if (half.Underline)
        RuleUnderLine(x.Key, x.Total);
}
