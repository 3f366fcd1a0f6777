// The one-page landscape form that the employer sees: a table of days by master categories, three
// boxes of itemized expenses and a block of totals. Without a report it prints the blank form.
//
// Each of these is a TTable of lines, and a cell is named by the lines above it and to its left.
#pragma once

#include "print/TReportPrintout.h"
#include "print/TextFitting.h"

class APXPrintOut : public TReportPrintout {
public:
    APXPrintOut(TPrinter& printer, std::string title, kestoWindow* report)
        : TReportPrintout(printer, std::move(title)), ReportWindow(report) {}

    TPageRange GetDialogInfo() override;
    bool OffersCopies() const override { return false; }
    void SetPrintParams(TDC& dc, TSize pageSize) override;
    void BeginPrinting() override;
    bool HasPage(int page) override { return page == 1; }
    void PrintPage(int page) override;

private:
    struct TTable {
        std::vector<int> X, Y;

        TRect Span(int row, int first, int end) const { return {X[first], Y[row], X[end], Y[row]}; }
        TRect Cell(int row, int column) const { return Span(row, column, column + 1); }
        TRect Rest(int row, int first) const { return Span(row, first, int(X.size()) - 1); }
        TRect Across(int row) const { return Rest(row, 0); }
    };

    struct TBox : TTable {
        int AmountColumn = 0;
        int UsedLines = 0;
    };

    // A box's line that has been taken for one entry
    struct TBoxLine {
        const TBox& Box;
        int Offset;

        TRect Cell(int column) const { return Box.Cell(BoxItemRow, column).Offset(0, Offset); }
    };

    struct TCellSum {
        double Amount = 0;
        bool Marked = false;
    };

    // Tight texts keep almost no margin.
    enum class Align { Left, TightLeft, Center, Right, TightRight };
    // Shrink is for a figure or a date, which is never cut: one that is too wide is printed smaller.
    enum class Clip { No, Yes, Shrink };

    // The week's table has a heading row, seven days and their totals.
    enum WeekColumn {
        DayColumn,
        PlaceColumn,
        FirstCategoryColumn,
        TotalColumn = FirstCategoryColumn + MasterCount
    };
    static constexpr int WeekTotalRow = DaysPerWeek + 1;
    // The title's fields start on lines of the week's table.
    enum TitleColumn { NameColumn = 0, DeptColumn = 6, DateColumn = 11 };
    enum TitleRow { FormTitleRow, LabelRow, ValueRow };
    enum BoxRow { BoxTitleRow, BoxHeadingRow, BoxItemRow, BoxBottomRow };
    enum BoxColumn { DescriptionColumn = 1, TimePlaceColumn, NaturePurposeColumn, PercentColumn = 5 };
    enum TotalsColumn { ValueColumn, LabelColumn };
    enum TotalsRow {
        DaysAwayRow,
        PersonalRow,
        TotalRow,
        NonReimbursableRow,
        ReimbursableRow,
        CashAdvanceRow,
        AdvanceRemainingRow,
        DueEmployeeRow,
        PurposeRow,
        PurposeLabelRow,
        MethodRow,
        DeductRow,
        AddressRow,
        AddressLabelRow,
        SignatureRow,
        ApprovalRow,
    };

    int SmallPointsThatFit();
    void LayOutAt(int smallPoints);
    int FormBottom() const;
    void DrawCellText(const std::string& text, const TRect& cell, Align align, Clip clip = Clip::Yes);
    void DrawCellText(const XRGrid::TPrintText& text, const TRect& cell, Align align, Clip clip = Clip::Yes);
    TFittedText FitToRoom(const XRGrid::TPrintText& text, int room, Clip clip);
    void DrawResCellText(int id, const TRect& cell, Align align, Clip clip = Clip::Yes);
    void DrawTwoLines(const std::string& first, const std::string& second, const TRect& cell, Align align,
                      Clip clip = Clip::Yes);
    void DrawResTwoLines(int firstId, int secondId, const TRect& cell, Align align);
    void DrawCellAmount(double amount, const TRect& cell, bool marked = false);
    TRect Lower(const TRect& cell, int lines) const { return cell.Offset(0, lines * SmallHeight); }
    TRect HalfLower(const TRect& cell) const { return cell.Offset(0, SmallHeight / 2); }

    void DrawForm();
    void DrawWeekFrame();
    void DrawBoxFrame(int index);
    void DrawTotalsFrame();

    void Accumulate();
    void DrawReportData();
    void DrawWeekData();
    void DrawSummaryLines();
    void DrawItem(const TXRItem& item);
    void DrawTotalsData();
    TBox& BoxOf(int itemizeCode) { return Boxes[std::min(itemizeCode, ItemizedBoxCount) - 1]; }
    // Nothing when the box is full
    std::optional<TBoxLine> TakeLine(int itemizeCode);

    kestoWindow* ReportWindow;

    TFont SmallFont;
    TFont BigFont;
    int SmallHeight = 0;
    int SmallMaxWidth = 0;
    int BigHeight = 0;
    TTable TitleTable;
    TTable Week;
    std::array<TBox, ItemizedBoxCount> Boxes;
    int BoxLines = 0;
    TTable TotalsTable;

    TItems Items;
    TTotals Totals;
    bool AnyNonReimbursable = false;
    // By day and master category; the last row and the last column are the totals.
    std::array<std::array<TCellSum, MasterCount + 1>, DaysPerWeek + 1> Amounts;
};
