// The print run, the form's layout and the drawing of one cell.
#include "print/APXPrintOut.h"

#include "print/TextFitting.h"
#include "records/Messages.h"
#include "resources/Resources.h"

#include <numeric>
#include <ranges>

namespace {

constexpr int TopMargin = 200;
constexpr int BoxesBottom = 7800;
constexpr int TightMargin = 2;
// The form is made for Letter and A4, whose printable areas across are at least this high.
constexpr int FormHeight = 7950;

// Lines that follow the first at these distances, each a multiple of the step.
std::vector<int> Stops(int first, int step, std::initializer_list<int> distances) {
    std::vector<int> stops{first};
    for (const int distance : distances)
        stops.push_back(stops.back() + distance * step);
    return stops;
}

} // namespace

TPageRange APXPrintOut::GetDialogInfo() {
    Printer.Orientation = TPaperOrientation::Landscape;
    return {};
}

void APXPrintOut::SetPrintParams(TDC& dc, TSize pageSize) {
    if (Printer.Orientation != TPaperOrientation::Landscape &&
        AppMessageRes(Str::NotLandscape, YesOrNo) == TAnswer::Yes) {
        Printer.Orientation = TPaperOrientation::Landscape;
        if (!Printer.ResetDC())
            AppMessageRes(Str::LandscapeFailed);
        pageSize = Printer.GetPageSize();
    }
    TPrintout::SetPrintParams(dc, pageSize);
}

void APXPrintOut::BeginPrinting() {
    Printer.Pages = {1, 1};
    DC->SelectFont(BigFont = PrintFont(AppData().PrintSizeBig));
    BigHeight = DC->GetTextMetrics().tmHeight;
    LayOutAt(SmallPointsThatFit());
    if (ReportWindow)
        Accumulate();
}

// Where the form would run off the page at the user's small size, it takes the largest size that fits.
int APXPrintOut::SmallPointsThatFit() {
    const auto sizes = std::views::iota(1, std::max(AppData().PrintSizeSmall, 1) + 1);
    const auto tooLarge = std::ranges::partition_point(sizes, [this](int points) {
        LayOutAt(points);
        return FormBottom() <= FormHeight;
    });
    return tooLarge == sizes.begin() ? 1 : *std::ranges::prev(tooLarge);
}

// The two rows of boxes share the room under the week, so a larger font gives them fewer lines.
void APXPrintOut::LayOutAt(int smallPoints) {
    DC->SelectFont(SmallFont = PrintFont(smallPoints));
    SmallHeight = DC->GetTextMetrics().tmHeight;
    SmallMaxWidth = DC->GetMaxCharWidth();
    const int h = SmallHeight;
    Week.X = {200, 600, 2100, 2800, 3500, 4200, 4900, 5600, 6300, 7000, 7700, 8400, 9100, 9800};
    TitleTable = {Week.X, Stops(TopMargin, 1, {BigHeight + h, h})};
    Week.Y = Stops(TitleTable.Y.back() + BigHeight + h, 2 * h, {1, 1, 1, 1, 1, 1, 1, 1, 1});

    BoxLines = std::max(((BoxesBottom - Week.Y.back() - h) / 2 - 4 * h) / h, 0);
    const auto upper = Stops(Week.Y.back() + 2 * h, h, {1, 2, BoxLines});
    const auto lower = Stops(upper.back() + 2 * h, h, {1, 1, BoxLines});
    Boxes = {TBox{{{200, 600, 2600, 4000, 5400, 6100, 6800}, upper}, NaturePurposeColumn + 1},
             TBox{{{200, 600, 2600, 3300}, lower}, DescriptionColumn + 1},
             TBox{{{3700, 4100, 6100, 6800}, lower}, DescriptionColumn + 1}};

    TotalsTable = {{7300, 8000, 9800}, Stops(upper.front(), h, {1, 2, 1, 1, 1, 2, 1, 2, ReasonLines})};
    for (const int y : Stops(std::max(TotalsTable.Y.back() + 2 * h, lower.front() - h), h, {1, 2, 4, 4, 4}))
        TotalsTable.Y.push_back(y);
}

// The foot of the totals block, or the line under the lower boxes
int APXPrintOut::FormBottom() const {
    return std::max(TotalsTable.Y[ApprovalRow], Boxes.back().Y.back()) + SmallHeight;
}

// The frame's lines lie on top of the values.
void APXPrintOut::PrintPage(int) {
    if (ReportWindow)
        DrawReportData();
    DrawForm();
}

void APXPrintOut::DrawCellText(const std::string& text, const TRect& cell, Align align, Clip clip) {
    DrawCellText(XRGrid::TPrintText{text, {}}, cell, align, clip);
}

// A text that is cut or made smaller keeps clear of the lines on both sides of its cell, and stands where
// the part that is drawn belongs. One that is made smaller keeps its baseline.
void APXPrintOut::DrawCellText(const XRGrid::TPrintText& text, const TRect& cell, Align align, Clip clip) {
    const int margin = align == Align::Left || align == Align::Right ? SmallMaxWidth
                       : align == Align::Center                      ? ClearOfLines
                                                                     : TightMargin;
    const TFont font = DC->GetFont();
    const int baseline = cell.Top + DC->GetTextMetrics().tmAscent;
    const TFittedText shown = FitToRoom(text, cell.Width() - margin - ClearOfLines, clip);
    DC->SelectFont(shown.Font);
    const int width = DC->GetTextWidth(shown.Text);
    const bool atLeft = align == Align::Left || align == Align::TightLeft;
    const int top = baseline - DC->GetTextMetrics().tmAscent;
    if (align == Align::Center)
        TextAt({cell.Left + (cell.Width() - width) / 2, top}, shown.Text);
    else
        TextAt({atLeft ? cell.Left + margin : cell.Right - margin - width, top}, shown.Text);
    DC->SelectFont(font);
}

// A text that ends in figures gives way to them whatever the clip.
TFittedText APXPrintOut::FitToRoom(const XRGrid::TPrintText& text, int room, Clip clip) {
    const TFont font = DC->GetFont();
    if (!text.Figures.empty())
        return FitBeforeFigures(*DC, font, text.Text, text.Figures, room);
    switch (clip) {
    case Clip::Shrink: return {text.Text, FontToFit(*DC, font, text.Text, room)};
    case Clip::Yes: return {std::string(LeftChars(text.Text, FitTextLength(*DC, text.Text, room))), font};
    case Clip::No: break;
    }
    return {text.Text, font};
}

void APXPrintOut::DrawResCellText(int id, const TRect& cell, Align align, Clip clip) {
    DrawCellText(LoadString(id), cell, align, clip);
}

void APXPrintOut::DrawTwoLines(const std::string& first, const std::string& second, const TRect& cell,
                               Align align, Clip clip) {
    if (first.empty() || second.empty()) {
        DrawCellText(first + second, HalfLower(cell), align, clip);
        return;
    }
    DrawCellText(first, cell, align, clip);
    DrawCellText(second, Lower(cell, 1), align, clip);
}

void APXPrintOut::DrawResTwoLines(int firstId, int secondId, const TRect& cell, Align align) {
    DrawTwoLines(LoadString(firstId), LoadString(secondId), cell, align);
}

void APXPrintOut::DrawCellAmount(double amount, const TRect& cell, bool marked) {
    DrawCellText(MoneyFormat(amount), cell, Align::Right, Clip::Shrink);
    if (marked)
        DrawCellText(AppData().ReimburseChar, cell.Inflated(-ClearOfLines, 0), Align::TightRight);
}
