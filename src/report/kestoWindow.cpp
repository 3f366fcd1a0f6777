/*
 * Opens a report, shows it as a grid above a panel of totals, and carries out the commands on it.
 * Open reads the header, the user information and the items in turn, and builds the window only
 * when all three are good. The commands edit a copy of Header or UserInfo, write it to File, and
 * take it over only if the write succeeds. Totals come back through ShowTotals, which calls Layout
 * when a number needs more room.
 */
#include "report/kestoWindow.h"

#include "records/Messages.h"
#include "report/DailyInfo.h"
#include "report/XRMiscInfoDlg.h"
#include "report/kestoUInfoDlg.h"
#include "resources/Resources.h"

namespace {

struct TPanelField {
    const char* Label;
    // A pointer to member, so that ShowTotals can pick each total from a TTotals in one loop.
    double TTotals::*Total;
    // Group is the column of the panel, counted from the left, and Row the line within it. They
    // must stay below GroupCount and RowCount, or the field is never placed or falls below the
    // window.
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
// Sets only the starting width of the value fields; larger totals still fit, because ShowTotals
// widens them.
constexpr double UsualLargestTotal = 99999.99;

} // namespace

// The file is known by what the first reading found under its name.
std::unique_ptr<kestoWindow> kestoWindow::Open(const std::string& path) {
    TReportFile file(path);
    XRHeader header;
    if (!file.Told(file.ReadHeader(header)))
        return nullptr;
    if (!header.EndingDate().IsValid()) {
        AppMessageRes(Str::InvalidDate);
        return nullptr;
    }
    XRUInfo userInfo;
    if (!file.Told(file.ReadUInfo(userInfo)))
        return nullptr;
    // This must come before the file is moved into the window, since the items are read through
    // it.
    auto items = XRGrid::LoadItems(file);
    return std::unique_ptr<kestoWindow>(
        items ? new kestoWindow(std::move(file), header, userInfo, std::move(*items)) : nullptr);
}

// Members are built in the order of the class declaration, not of this list. Grid needs
// File.GetPath(), so File must stay declared before Grid. The parameter file has been moved from
// by then, and the path is taken from the member.
kestoWindow::kestoWindow(TReportFile file, const XRHeader& header, const XRUInfo& userInfo, TItems items)
    : TWindow(nullptr), Header(header), UserInfo{userInfo}, EndingDate(header.EndingDate()),
      File(std::move(file)), Grid(*this, File.GetPath(), std::move(items)) {
    SetFont(AppData().ScreenFontObject);
    SetBkgndColor(SysColor::BtnFace);
    for (int index = 0; const TPanelField& field : PanelFields) {
        // The index is raised only in the label's line below, so both controls of a field use the
        // same one. Due Employee, at index 5, gets the value id 6328 and the label id 6334.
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

// A change that the file refused at the last moment has gone back, and the user sees it before closing.
bool kestoWindow::CanClose() {
    // The pending edit goes first, because it can change the amount due that is checked next.
    if (!Grid.StorePendingEdit() || !TWindow::CanClose())
        return false;
    if (Grid.StoreAmountDue())
        return true;
    // Here the stored amount comes before the grid's. UnstoredAmountDueMessage passes the two the
    // other way round, so the placeholders of the two strings must not be mixed up.
    const std::string question =
        Format(LoadString(Str::ConfirmCloseWithoutAmountDue), GetText(), File.GetPath(),
               MoneyFormat(Header.DueEmployee), MoneyFormat(Grid.AmountDue()));
    // Any answer but Yes keeps the window open.
    return AppMessage(question, CautiousQuestion) == TAnswer::Yes;
}

std::string kestoWindow::NotStoredMessage(const TReportFile::TFailure& failure) {
    const std::string text = failure.Text + "\n\n" + LoadString(Str::ChangeNotStored);
    return failure.Moved ? text + " " + LoadString(Str::OpenReportAgain) : text;
}

std::string kestoWindow::UnstoredAmountDueMessage(const TReportFile::TFailure& failure) const {
    const std::string text = failure.Text + "\n\n" +
                             Format(LoadString(Str::AmountDueNotStored), MoneyFormat(Grid.AmountDue()),
                                    MoneyFormat(Header.DueEmployee));
    return failure.Moved ? text + " " + LoadString(Str::OpenReportAgain) : text;
}

// Escape in the grid asks to cancel, and a report has nothing to cancel.
void kestoWindow::Destroy(int result) {
    if (result != Cmd::Cancel)
        TWindow::Destroy(result);
}

std::optional<TControlColors> kestoWindow::EvCtlColor(TWindow&, TControlType type) {
    // Static controls get the button face colour, to match the window's background. For other
    // controls an empty result gives no colours.
    return type == TControlType::Static ? std::optional(TControlColors{{}, SysColor::BtnFace}) : std::nullopt;
}

// A clipped total would read as a smaller one, so the fields widen.
void kestoWindow::ShowTotals(const TTotals& totals) {
    // Starting from the current width means that the fields grow but never shrink, so the panel
    // does not jump as totals rise and fall.
    int widest = ValueWidth;
    for (int index = 0; const TPanelField& field : PanelFields) {
        const std::string text = MoneyFormat(totals.*field.Total);
        widest = std::max(widest, TDC(GetFont()).GetTextWidth(text));
        Values[index++].SetText(text);
    }
    // The exchange stores the new width and yields the old one, so Layout runs only when a text
    // was wider than before.
    if (std::exchange(ValueWidth, widest) != widest)
        Layout();
}

void kestoWindow::Layout() {
    const TDC dc(GetFont());
    const TTextMetrics& font = AppData().ScreenMetrics;
    const int rowPitch = font.tmHeight + RowGap;
    const TRect client = GetClientRect();
    // With a tmHeight of 16 the pitch is 18, and the two rows start 36 above the bottom edge.
    const int panelTop = client.Bottom - RowCount * rowPitch;

    for (int group = 0, left = GroupGap; group < GroupCount; ++group) {
        // Each group is as wide as its own longest label, and its values line up behind that
        // label. The next group starts GroupGap after the values.
        int labelWidth = 0;
        for (const TPanelField& field : PanelFields)
            if (field.Group == group)
                labelWidth = std::max(labelWidth, dc.GetTextWidth(field.Label));
        // Labels and Values were filled in the order of PanelFields, so one index serves all
        // three.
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
    // The grid gets what the panel leaves, down to RowGap above it.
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
    // With no items there is nothing to copy, so the user gets a message instead.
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
    // The dialog works on this copy, so cancelling leaves Header untouched. An edit that the grid
    // cannot store keeps the dialog from opening.
    XRHeader header = Header;
    if (Grid.StorePendingEdit() && XRMiscInfoDlg(this, header).Execute() == Cmd::Ok)
        StoreHeader(header);
}

void kestoWindow::CmUserInfo() {
    TUserEntry info = UserInfo;
    // Passing the ending date makes the caption name the report instead of the user.
    if (!EditUserInfo(this, info, EndingDate.Format()))
        return;
    if (!File.WriteUInfo(info)) {
        AppMessage(NotStoredMessage(File.Failure()));
        return;
    }
    // Done only after the write, so that UserInfo matches the file even when the write fails.
    UserInfo = info;
    // The user has heard of an amount due that is not stored.
    Grid.StoreAmountDue();
}

void kestoWindow::CmDailyInfo() {
    XRHeader header = Header;
    if (DailyInfo(this, header.DailyEntries, EndingDate).Execute() == Cmd::Ok)
        StoreHeader(header);
}

// The header is written whole, with the amount due that the items make under it.
void kestoWindow::StoreHeader(XRHeader header) {
    // The advance may just have changed, so the amount due is worked out again from the new one
    // and not taken from the copy.
    header.DueEmployee = TTotals(Grid.GetItems(), header.CashAdvance).DueEmployee;
    const bool stored = File.WriteHeader(header);
    if (stored)
        Header = header;
    // Runs after a failed write too, before the user is told of it.
    Grid.ShowTotals();
    if (!stored)
        AppMessage(NotStoredMessage(File.Failure()));
}

void kestoWindow::CmPrintSummary() {
    // Stores what is still being typed, so that the summary includes it. If that fails, nothing is
    // printed.
    if (Grid.StorePendingEdit())
        AppData().PrintSummary(*this);
}
