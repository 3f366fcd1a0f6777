// The portrait summary of one report, over as many pages as it needs: the items and their totals, the
// days, the masters beside the subcategories, and the vendors beside the charge-to accounts.
//
// BeginPrinting lays all of it out as a table with one entry for each printed line, so a page is just
// a slice of that table.
#pragma once

#include "print/TReportPrintout.h"

class XRSummaryReport : public TReportPrintout {
public:
    // Takes its copy of the items at once.
    XRSummaryReport(TPrinter& printer, std::string title, kestoWindow& report)
        : TReportPrintout(printer, std::move(title)), ReportWindow(report), Items(report.Grid.SortedItems()) {
    }

    TPageRange GetDialogInfo() override;
    void BeginPrinting() override;
    bool HasPage(int page) override { return page <= PageCount; }
    void PrintPage(int page) override;

private:
    static constexpr int TotalsBlockLines = 6;
    static constexpr int FooterLines = 3;

    enum class Section { Empty, Blank, Items, Totals, Daily, Categories, Support };

    // What one day, category or key adds up to. Any of its items tells which it is.
    struct SummaryTotalInfo {
        const TXRItem* Item = nullptr;
        double Amount = 0;
        double Quantity = 0;
    };

    // One half of a line. The item and daily sections have only a left one.
    struct THalf {
        enum class Role { None, Entry, Total };

        Role Holds = Role::None;
        int Index = 0;
        bool Underline = false;
    };

    struct SummaryLineInfo {
        Section Kind = Section::Empty;
        bool Header = false;
        THalf Left, Right;
    };

    using TSums = std::vector<SummaryTotalInfo>;

    template <class KeyOf> TSums SumBy(KeyOf keyOf) const;
    void GatherTotals();
    void BuildLines();
    void AddItemLines();
    void AddSection(Section section, std::vector<THalf> left, std::vector<THalf> right = {});
    static std::vector<THalf> Entries(std::size_t count, bool withTotal);

    void PrintPageHeader();
    void PrintPageBody(int page);
    void PrintPageFooter(int page);
    void PrintHeading(Section section);
    void PrintItemsHeader();
    void PrintDailyHeader();
    void PrintCategoryHeader();
    void PrintSupportHeader();
    void PrintLine(const SummaryLineInfo& line);
    void PrintItem(const THalf& half);
    void PrintTotalsBlock();
    void PrintDay(const THalf& half);
    void PrintMaster(const THalf& half);
    void PrintSubcategory(const THalf& half);
    void PrintSupport(const THalf& half, TXRSupport::Kind kind);

    // On the current line. The result is the right end of the text.
    int DrawLineText(const std::string& text, int x, TAlign align = TAlign::Left);
    int DrawResLineText(int id, int x);
    // These give the left end, before which the text on their left must stop.
    int DrawRight(const std::string& text, int right);
    // A heading is cut to its column, and keeps a blank's width from the stop before.
    int DrawResRight(int id, int left, int right);
    // Figures and dates are never cut: one that is wider than its column, from one stop to the next, is
    // printed smaller. A figure stands at the column's right end, a date at its left. An amount's mark
    // stands after it and keeps a blank's width from the next stop, markEnd: where it has no room there,
    // the amount moves left to make it, and both are printed smaller where even that does not fit. The
    // result is where the text on its left must stop.
    int DrawFigure(const std::string& text, int left, int right, const std::string& mark = {},
                   int markEnd = 0);
    int DrawAmount(double amount, int left, int right);
    void DrawDate(const std::string& text, int left, int right);
    void SelectFontToFit(const std::string& text, int room);
    // Cut where it would reach next, where the next text, figure or rule begins, or keep that clear of
    // it; left out where not one character fits.
    int DrawTextBefore(const std::string& text, int x, int next, int clear = 0);
    // Labels and headings keep a blank's width from what follows them, so that they never read as one.
    int DrawResTextBefore(int id, int x, int next);
    // Its figures keep a blank's width from the next column.
    void DrawDescription(const XRGrid::TPrintText& text, int x, int next);
    void RuleUnderLine(int from, int to);

    kestoWindow& ReportWindow;
    const TItems Items;
    // Formatted once, since that reads the host's settings
    std::string EndingDateText;

    TFont BodyFont;
    TFont FooterFont;
    int BodyLineHeight = 0;
    int BodyAscent = 0;
    int BodyMaxWidth = 0;
    int BodyBlankWidth = 0;
    int FooterLineHeight = 0;

    TTotals Totals;
    std::array<double, DaysPerWeek> DayTotals{};
    std::vector<int> ListedDays;
    TSums MasterTotals;
    TSums SubTotals;
    TSums VendorTotals;
    TSums ChargeToTotals;

    std::vector<SummaryLineInfo> Lines;
    int LinesPerPage = 1;
    int PageCount = 1;
    int CurrentLine = 0;
};
