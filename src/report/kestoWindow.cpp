#include "report/kestoWindow.h"

#include "records/Messages.h"
#include "report/DailyInfo.h"
#include "report/XRMiscInfoDlg.h"
#include "report/kestoUInfoDlg.h"

namespace {

struct TPanelField {
    const char* Label;
    double TTotals::*Total;
    int Group;
    int Row;
};

// In the order of their control ids
constexpr TPanelField PanelFields[] = {
    {"Cash Advance:", &TTotals::CashAdvance, 0, 0},
    {"Total Expenses:", &TTotals::Total, 0, 1},
    {"Non Reimbursable:", &TTotals::NonReimbursable, 1, 0},
    {"Advance Remaining:", &TTotals::AdvanceRemaining, 2, 0},
    {"Reimbursable Expenses:", &TTotals::Reimbursable, 1, 1},
    {"Due Employee:", &TTotals::DueEmployee, 2, 1},
};

constexpr int GroupCount = 3;
constexpr int RowCount = 2;
constexpr int GroupGap = 15;
constexpr int RowGap = 2;
constexpr double UsualLargestTotal = 99999.99;

} // namespace

std::unique_ptr<kestoWindow> kestoWindow::Open(const std::string& path) {
    XRHeader header;
    if (!TXRItem::ReadHeader(header, path))
        return nullptr;
    if (!header.EndingDate().IsValid()) {
        AppMessageRes(Str::InvalidDate);
        return nullptr;
    }
    XRUInfo userInfo;
    if (!TXRItem::ReadUInfo(userInfo, path))
        return nullptr;
    auto items = XRGrid::LoadItems(path);
    return std::unique_ptr<kestoWindow>(items ? new kestoWindow(path, header, userInfo, std::move(*items))
                                              : nullptr);
}

kestoWindow::kestoWindow(const std::string& path, const XRHeader& header, const XRUInfo& userInfo,
                         TItems items)
    : TWindow(nullptr), Header(header), UserInfo{userInfo}, EndingDate(header.EndingDate()),
      Grid(*this, path, std::move(items)) {
    SetFont(AppData().ScreenFontObject);
    SetBkgndColor(SysColor::BtnFace);
    for (int index = 0; const TPanelField& field : PanelFields) {
        Values.emplace_back(this, Ctl::Report::FirstValue + index, "", TRect{}, Style::AlignRight)
            .SetFont(GetFont());
        Labels.emplace_back(this, Ctl::Report::FirstLabel + index++, field.Label).SetFont(GetFont());
    }
    ValueWidth = TDC(GetFont()).GetTextWidth(MoneyFormat(UsualLargestTotal));

    OnCommand(Cmd::AddItem, &kestoWindow::CmAddItem);
    OnCommand(Cmd::DuplicateItem, &kestoWindow::CmDuplicateItem);
    OnCommand(Cmd::DeleteItem, &kestoWindow::CmDeleteItem);
    OnCommand(Cmd::MiscInfo, &kestoWindow::CmMiscInfo);
    OnCommand(Cmd::ReportUserInfo, &kestoWindow::CmUserInfo);
    OnCommand(Cmd::DailyInfo, &kestoWindow::CmDailyInfo);
    OnCommand(Cmd::PrintSummary, &kestoWindow::CmPrintSummary);
}

void kestoWindow::SetupWindow() {
    TWindow::SetupWindow();
    SetText(EndingDate.Format(GetLanguage().LongDateFormat()));
    GetParent()->SetText(GetText());
    Grid.UpdateTotals();
}

// Escape in the grid asks to cancel, and a report has nothing to cancel.
void kestoWindow::Destroy(int result) {
    if (result != Cmd::Cancel)
        TWindow::Destroy(result);
}

std::optional<TControlColors> kestoWindow::EvCtlColor(TWindow&, TControlType type) {
    return type == TControlType::Static ? std::optional(TControlColors{{}, SysColor::BtnFace}) : std::nullopt;
}

// A clipped total would read as a smaller one, so the fields widen.
void kestoWindow::ShowTotals(const TTotals& totals) {
    int widest = ValueWidth;
    for (int index = 0; const TPanelField& field : PanelFields) {
        const std::string text = MoneyFormat(totals.*field.Total);
        widest = std::max(widest, TDC(GetFont()).GetTextWidth(text));
        Values[index++].SetText(text);
    }
    if (std::exchange(ValueWidth, widest) != widest)
        Layout();
}

void kestoWindow::Layout() {
    const TDC dc(GetFont());
    const TTextMetrics& font = AppData().ScreenMetrics;
    const int rowPitch = font.tmHeight + RowGap;
    const TRect client = GetClientRect();
    const int panelTop = client.Bottom - RowCount * rowPitch;

    for (int group = 0, left = GroupGap; group < GroupCount; ++group) {
        int labelWidth = 0;
        for (const TPanelField& field : PanelFields)
            if (field.Group == group)
                labelWidth = std::max(labelWidth, dc.GetTextWidth(field.Label));
        for (std::size_t index = 0; index < std::size(PanelFields); ++index) {
            if (PanelFields[index].Group != group)
                continue;
            const int top = panelTop + PanelFields[index].Row * rowPitch;
            Labels[index].MoveWindow(TRect::At(left, top, labelWidth, font.LineHeight()));
            Values[index].MoveWindow(TRect::At(left + labelWidth, top, ValueWidth, font.LineHeight()));
            // Nor may the window's edge cut one.
            Values[index].Show(Values[index].GetRect().Right <= client.Right);
        }
        left += labelWidth + ValueWidth + GroupGap;
    }
    Grid.MoveWindow({0, 0, client.Right, panelTop - RowGap});
}

// Whatever the result, the user goes on in the grid. Its editor keeps the focus that it has, since
// taking it away would reload the editor and lose what is typed there.
void kestoWindow::FocusGrid() {
    if (!Grid.HasFocus())
        Grid.SetFocus();
}

void kestoWindow::CmAddItem() {
    Grid.AddItem();
    FocusGrid();
}

void kestoWindow::CmDuplicateItem() {
    if (Grid.GetItems().empty()) {
        AppMessageRes(Str::LastItem);
        return;
    }
    Grid.DuplicateItem();
    FocusGrid();
}

void kestoWindow::CmDeleteItem() {
    Grid.DeleteRow(Grid.CurrentRow());
    FocusGrid();
}

void kestoWindow::CmMiscInfo() {
    if (!Grid.CommitPendingEdit() || XRMiscInfoDlg(this, Header).Execute() != Cmd::Ok)
        return;
    TXRItem::WriteHeader(Header, Grid.FileName);
    Grid.UpdateTotals();
}

void kestoWindow::CmUserInfo() {
    if (EditUserInfo(this, UserInfo, EndingDate.Format()))
        TXRItem::WriteUInfo(UserInfo, Grid.FileName);
}

void kestoWindow::CmDailyInfo() {
    DailyInfoData entries = Header.DailyEntries;
    if (DailyInfo(this, entries, EndingDate).Execute() != Cmd::Ok)
        return;
    Header.DailyEntries = entries;
    TXRItem::WriteHeader(Header, Grid.FileName);
}

void kestoWindow::CmPrintSummary() {
    if (Grid.CommitPendingEdit())
        AppData().PrintSummary(*this);
}
