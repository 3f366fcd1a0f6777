// The columns, and which field of an item each of them shows.
#include "report/XRGrid.h"

#include "platform/window/Desktop.h"
#include "report/DayTexts.h"
#include "report/Limits.h"
#include "report/kestoWindow.h"
#include "resources/Ids.h"

namespace Col = Ctl::Report;

namespace {

constexpr const char* DescriptionTitle = "Description";
constexpr const char* TimePlaceTitle = "Time/Place";
constexpr const char* NaturePurposeTitle = "Nature/Purpose";
constexpr const char* BsnsTitle = "%Bsns";
constexpr const char* ReimbursableTitle = "Reimbursable";
constexpr int ListRows = 10;

// Both the measuring of the day column and the filling of its list use this text, so the width is
// taken from what the list shows.
std::string DayEntry(const IntlDate& endingDate, int day) {
    return MonthAndDay(DateOfDay(endingDate, day)) + " " + WeekdayOf(endingDate, day);
}

} // namespace

// The sizes of the cell editors, worked out from the screen font. The editors are members that
// need their rectangles in the initializer list, so all of this has to be ready before the grid's
// own members are built.
struct XRGrid::Measures {
    explicit Measures(const IntlDate& endingDate) {
        // Dc, Font and DayWidth are initialised before this body runs, so WidthFor can be used
        // here. The widest day entry decides, with room added for a scroll bar.
        for (int day = 0; day < DaysPerWeek; ++day)
            DayWidth = std::max(DayWidth, WidthFor(DayEntry(endingDate, day)) + ScrollBarThickness);
    }

    // One average character beyond the text keeps it from touching the edge of the cell.
    int WidthFor(std::string_view text) const { return Dc.GetTextWidth(text) + Font.tmAveCharWidth; }
    TRect List(int width, int rows) const { return TRect::At(0, 0, width, rows * Font.LineHeight()); }
    TRect Edit(std::string_view sample) const { return TRect::At(0, 0, WidthFor(sample), EditHeight(Font)); }
    TRect Text() const {
        // Compares the drawn widths, because in a proportional font the title with the most
        // letters need not be the widest. The three text columns share the result.
        const auto narrower = [this](const char* a, const char* b) { return WidthFor(a) < WidthFor(b); };
        return Edit(std::max({DescriptionTitle, TimePlaceTitle, NaturePurposeTitle}, narrower));
    }

    const TDC Dc{AppData().ScreenFontObject};
    const TTextMetrics& Font = AppData().ScreenMetrics;
    int DayWidth = 0;
};

// The temporary Measures lives until the private constructor has returned, so the reference to it
// stays valid for all the editors built there.
XRGrid::XRGrid(kestoWindow& reportWindow, std::string path, TItems items)
    : XRGrid(reportWindow, std::move(path), std::move(items), Measures(reportWindow.EndingDate)) {}

// The wider lists are scaled from the day list: a DayWidth of 120 gives 180 for the categories and
// 150 for vendors and charge-tos. Items is declared before the editors and takes over the vector
// by move.
XRGrid::XRGrid(kestoWindow& reportWindow, std::string path, TItems items, const Measures& measures)
    : TXRGridBase(&reportWindow, Col::Grid, {},
                  {.Style = TitlesAndScrollBars | GS_HSCROLL | GS_RESIZECOLUMNS}),
      FileName(std::move(path)), ReportWindow(reportWindow), Items(std::move(items)),
      DayCombo(this, Col::Day, measures.List(measures.DayWidth, DaysPerWeek), Style::DropDownList),
      CategoryCombo(this, Col::Category, measures.List(measures.DayWidth * 3 / 2, ListRows),
                    Style::DropDownList),
      VendorCombo(this, Col::Vendor, measures.List(measures.DayWidth * 5 / 4, ListRows), Style::DropDownList),
      ChargeToCombo(this, Col::ChargeTo, measures.List(measures.DayWidth * 5 / 4, ListRows),
                    Style::DropDownList),
      AmountEdit(this, Col::Amount, 0, measures.Edit(FmtReal(LargestAmount, CentDecimals)), AmountLength,
                 CentDecimals, 0, LargestAmount),
      DescriptionEdit(this, Col::Description, {}, measures.Text(), Width::Line),
      TimePlaceEdit(this, Col::TimePlace, {}, measures.Text(), Width::Line),
      NaturePurposeEdit(this, Col::NaturePurpose, {}, measures.Text(), Width::Line),
      BsnsEdit(this, Col::BsnsPercent, 0, measures.Edit(BsnsTitle), CountLength, 0, FullPercent),
      ReimbursableCheck(this, Col::Reimbursable, {}, measures.Edit(ReimbursableTitle)) {
    // Counts the member Items, since the parameter has already been moved from.
    SetRowCount(std::ssize(Items));
    SetFont(AppData().ScreenFontObject);
    ShowZerosAsNumbers();

    AddColumn(DayCombo, "Day");
    AddColumn(CategoryCombo, "Category");
    AddColumn(VendorCombo, "Vendor");
    AddColumn(ChargeToCombo, "Charge To");
    AddColumn(AmountEdit, "Amount", TAlign::Right);
    AddColumn(DescriptionEdit, DescriptionTitle);
    AddColumn(TimePlaceEdit, TimePlaceTitle);
    AddColumn(NaturePurposeEdit, NaturePurposeTitle);
    AddColumn(BsnsEdit, BsnsTitle, TAlign::Right);
    AddColumn(ReimbursableCheck, ReimbursableTitle, TAlign::Center);
}

void XRGrid::SetupWindow() {
    TGrid::SetupWindow();
    // Entries are added in day order, so that an entry's index is the day number. DayText and
    // SetCellData both rely on this.
    for (int day = 0; day < DaysPerWeek; ++day)
        DayCombo.AddString(DayEntry(ReportWindow.EndingDate, day));
    LoadCategories();
    LoadVendors();
    LoadChargeTos();
    // A report without items gets a first one, which AddItem also writes to the file. The lists
    // are filled before this because showing an item takes its texts from them. If the file
    // refuses the item, the grid stays empty.
    if (Items.empty())
        AddItem();
    // Without redrawing, the sort does not look up the current row, so this also works when there
    // are no items.
    SortItems(Items, Redraw::No, SortCode::Default);
}

CellState XRGrid::GetCellState(int row, int id) {
    // For a subcategory this cell shows the computed total instead of the stored description, so
    // it must not be edited.
    const bool showsTotal = id == Col::Description && HasItem(row) && Items[row].CategoryKey.IsSub();
    return showsTotal ? CellState::ReadOnly : DefaultCellState;
}

TValue XRGrid::GetCellData(int row, int id) {
    if (!HasItem(row))
        return {};
    const TXRItem& item = Items[row];
    // Reading a cell can change a list: a category, vendor or charge-to key without a record gets
    // its "n/a" entry added, so that the editor has an entry to match the cell's text.
    switch (id) {
    case Col::Day: return DayText(item.Day);
    case Col::Category: return CategoryCellText(item, WithQuantity::No, WithKey::Yes);
    case Col::Vendor: return SupportText(VendorCombo, AppData().VendorList, item.VendorKey);
    case Col::ChargeTo: return SupportText(ChargeToCombo, AppData().ChargeToList, item.ChargeToKey);
    case Col::Amount: return item.Amount;
    case Col::Description: return DescriptionText(item);
    case Col::TimePlace: return item.TimePlace;
    case Col::NaturePurpose: return item.NaturePurpose;
    case Col::BsnsPercent: return item.BsnsPercent;
    case Col::Reimbursable: return item.Reimbursable ? TCheckState::Checked : TCheckState::Unchecked;
    default: return {};
    }
}

void XRGrid::SetCellData(int row, int id, const TValue& value) {
    if (!HasItem(row) || !HasValue(value))
        return;
    TXRItem& item = Items[row];
    // Both values must be taken before the field changes. CellChanged uses the old item to undo a
    // refused edit, and the old amount due to tell whether the edit made a difference to it.
    Unedited = item;
    DueBeforeEdit = AmountDue();
    const std::string text = TrimBlanks(ValueAs<std::string>(value));
    switch (id) {
    // A negative index means that nothing is selected, and the day then stays as it was. The three
    // cases after this one also read their combo boxes rather than the value passed in.
    case Col::Day: item.Day = DayCombo.GetSelIndex() < 0 ? item.Day : DayCombo.GetSelIndex(); break;
    case Col::Category: StoreCategory(item); break;
    case Col::Vendor: StoreSupportKey(item.VendorKey, VendorCombo, AppData().VendorList); break;
    case Col::ChargeTo: StoreSupportKey(item.ChargeToKey, ChargeToCombo, AppData().ChargeToList); break;
    case Col::Amount: item.Amount = ValueAs<double>(value); break;
    case Col::Description: item.Description = text; break;
    case Col::TimePlace: item.TimePlace = text; break;
    case Col::NaturePurpose: item.NaturePurpose = text; break;
    case Col::BsnsPercent: item.BsnsPercent = ValueAs<std::int16_t>(value); break;
    // Any state other than unchecked counts as reimbursable.
    case Col::Reimbursable: item.Reimbursable = ValueAs<TCheckState>(value) != TCheckState::Unchecked; break;
    default: break;
    }
}

void XRGrid::CellChanged(int row, int id, const TValue& value) {
    // Unedited is filled only by SetCellData, so without it there is no new value to store.
    if (!HasItem(row) || !HasValue(value) || !Unedited)
        return;
    // Taking the copy also empties Unedited, so one edit is written to the file only once.
    const TXRItem unedited = *std::exchange(Unedited, std::nullopt);
    const TStoring storing = StoreItem(Items[row], unedited, DueBeforeEdit);
    // The whole item goes back, not just the edited field. EditRefused carries the refusal to
    // StorePendingEdit, which reports failure even though the grid itself has accepted the value.
    if (!storing.Stored) {
        Items[row] = unedited;
        ShowStoredValue(row, id);
        EditRefused = true;
    }
    // A subcategory's description cell shows its total, which follows from both the category and
    // the quantity in Amount.
    if (id == Col::Category || id == Col::Amount)
        RedrawCell(row, Col::Description);
    // No other column enters into the totals, so edits elsewhere skip the recalculation.
    if (id == Col::Category || id == Col::Amount || id == Col::Reimbursable)
        ShowTotals();
    Tell(storing);
}

// The editor may still be over the cell, holding what the file refused.
void XRGrid::ShowStoredValue(int row, int id) {
    RedrawRow(row);
    const Column* column = FindColumnById(id);
    // The editor stands only over the current row; for another row the redraw is enough.
    if (row != CurrentRow() || !column)
        return;
    column->Editor.LoadValue(GetCellData(row, id));
    // The restored value becomes the editor's starting point, so that it does not count as a new
    // edit.
    column->Editor.SaveInitialValue();
}

bool XRGrid::OnTitleClick(const TMouseEvent& event, int id) {
    // The subtraction needs the column ids from Day to Amount to be consecutive and in the order
    // of the sort codes: Day gives position 0, the next id position 1. The columns after Amount
    // have no sort code.
    if (event.Msg == TMouseMsg::LButtonDblClk && id >= Col::Day && id <= Col::Amount)
        SortByColumn(SortCodeAt(id - Col::Day));
    return false;
}
