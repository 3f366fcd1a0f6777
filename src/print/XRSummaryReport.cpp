// The summary's totals and its table of lines.
#include "print/XRSummaryReport.h"

#include <map>

namespace {

constexpr int FooterPoints = 6;
// The page header, a repeated heading, and a line's distance from the footer
constexpr int LinesOutsideTable = 8;
constexpr int BlankLinesBeforeSection = 2;

} // namespace

TPageRange XRSummaryReport::GetDialogInfo() {
    Printer.Orientation = TPaperOrientation::Portrait;
    return TPrintout::GetDialogInfo();
}

// Fonts are measured first, because the page's line count follows from them and AddItemLines needs
// that count to place the totals block. With a height of 10000, footer lines of 100 and body lines
// of 150, 9700 / 150 gives 64 lines, less 8 makes 56.
void XRSummaryReport::BeginPrinting() {
    DC->SelectFont(FooterFont = PrintFont(FooterPoints));
    FooterLineHeight = DC->GetTextMetrics().LineHeight();
    DC->SelectFont(BodyFont = PrintFont(AppData().PrintSizeSmall));
    BodyLineHeight = DC->GetTextMetrics().LineHeight();
    BodyAscent = DC->GetTextMetrics().tmAscent;
    BodyMaxWidth = DC->GetMaxCharWidth();
    BodyBlankWidth = DC->GetTextWidth(" ");
    LinesPerPage =
        std::max((PageSize.Height - FooterLines * FooterLineHeight) / BodyLineHeight - LinesOutsideTable, 1);

    EndingDateText = ReportWindow.EndingDate.Format();
    GatherTotals();
    BuildLines();
    // Rounded up: 57 lines at 56 a page make two pages, and an empty table still makes one.
    PageCount = std::max<int>((std::ssize(Lines) + LinesPerPage - 1) / LinesPerPage, 1);
}

// In the order of the keys' stored bytes
template <class KeyOf> XRSummaryReport::TSums XRSummaryReport::SumBy(KeyOf keyOf) const {
    std::map<std::string, SummaryTotalInfo> byKey;
    for (const TXRItem& item : Items) {
        SummaryTotalInfo& sum = byKey[ToAnsi(keyOf(item))];
        // The last item of a group stays here; any would do, as they share the key. It points into
        // Items, which must therefore stay unchanged.
        sum.Item = &item;
        sum.Amount += XRGrid::ItemTotal(item);
        sum.Quantity += item.Amount;
    }
    TSums sums;
    for (const auto& [key, sum] : byKey)
        sums.push_back(sum);
    return sums;
}

void XRSummaryReport::GatherTotals() {
    Totals = TTotals(Items, ReportWindow.Header.CashAdvance);
    for (const TXRItem& item : Items)
        DayTotals[item.Day] += XRGrid::ItemTotal(item);
    for (int day = 0; const DailyInfoEntry& entry : ReportWindow.Header.DailyEntries) {
        // A day without expenses is still listed when a place or person was entered for it.
        if (RoundToCents(DayTotals[day]) != 0 || !entry.Where.empty() || !entry.Who.empty())
            ListedDays.push_back(day);
        ++day;
    }

    MasterTotals = SumBy([](const TXRItem& item) { return std::string{item.CategoryKey.MasterCode}; });
    std::erase_if(MasterTotals, [](const SummaryTotalInfo& sum) { return RoundToCents(sum.Amount) == 0; });
    SubTotals = SumBy([](const TXRItem& item) { return item.CategoryKey.SubKey; });
    // Items entered directly under a master were summed as well and are taken out here.
    std::erase_if(SubTotals, [](const SummaryTotalInfo& sum) { return !sum.Item->CategoryKey.IsSub(); });
    VendorTotals = SumBy([](const TXRItem& item) { return item.VendorKey; });
    ChargeToTotals = SumBy([](const TXRItem& item) { return item.ChargeToKey; });
}

void XRSummaryReport::BuildLines() {
    if (!Items.empty())
        AddItemLines();
    if (!ListedDays.empty())
        AddSection(Section::Daily, Entries(ListedDays.size(), true));
    // Masters that cancel out to zero are dropped while their subcategories are kept, so either
    // list can be empty alone.
    if (!MasterTotals.empty() || !SubTotals.empty())
        AddSection(Section::Categories, Entries(MasterTotals.size(), true), Entries(SubTotals.size(), false));
    if (!Items.empty())
        AddSection(Section::Support, Entries(VendorTotals.size(), true),
                   Entries(ChargeToTotals.size(), true));
}

// The totals block is one entry that prints six lines. Where they do not fit, it starts the next page.
void XRSummaryReport::AddItemLines() {
    for (const THalf& item : Entries(Items.size(), false))
        Lines.push_back({.Kind = Section::Items, .Left = item});
    const auto roomOnPage = [this] { return LinesPerPage - int(Lines.size() % LinesPerPage); };
    // With 56 lines a page and 53 used, 3 are left, so 3 empty lines push the block to the next
    // page. After a full page the room counts as 56, not 0, and nothing is added.
    if (roomOnPage() < std::min(TotalsBlockLines, LinesPerPage))
        Lines.resize(Lines.size() + roomOnPage());
    Lines.push_back({.Kind = Section::Totals});
    // Empty lines stand for the rest of the block, so that the next section starts below it.
    Lines.resize(Lines.size() + std::min(TotalsBlockLines, LinesPerPage) - 1);
}

// The shorter side is filled up with halves that hold nothing: 3 entries beside 5 make 5 lines.
void XRSummaryReport::AddSection(Section section, std::vector<THalf> left, std::vector<THalf> right) {
    Lines.insert(Lines.end(), BlankLinesBeforeSection, {.Kind = Section::Blank});
    Lines.push_back({.Kind = section, .Header = true});
    const std::size_t count = std::max(left.size(), right.size());
    left.resize(count);
    right.resize(count);
    for (std::size_t line = 0; line < count; ++line)
        Lines.push_back({.Kind = section, .Left = left[line], .Right = right[line]});
}

std::vector<XRSummaryReport::THalf> XRSummaryReport::Entries(std::size_t count, bool withTotal) {
    std::vector<THalf> halves;
    // The index refers to the section's own list of totals. The last entry is underlined, with or
    // without a total after it.
    for (std::size_t index = 0; index < count; ++index)
        halves.push_back({THalf::Role::Entry, int(index), index + 1 == count});
    if (withTotal)
        halves.push_back({THalf::Role::Total});
    return halves;
}
