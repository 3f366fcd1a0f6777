// The set of items: loading, adding, deleting, sorting and totalling them.
#include "records/Messages.h"
#include "records/Slots.h"
#include "report/XRGrid.h"
#include "report/kestoWindow.h"
#include "resources/Resources.h"

#include <numeric>

namespace {

// A subcategory may have been moved to another master since the item was booked.
bool TakeMasterOfSubcategory(TXRItem& item) {
    if (!item.CategoryKey.IsSub())
        return true;
    const TXRCategory* category = XRGrid::FindCategory(item);
    if (category)
        item.CategoryKey.MasterCode = category->CategoryKey.MasterCode;
    return category != nullptr;
}

std::partial_ordering CompareFirstKey(const TXRItem& a, const TXRItem& b, SortCode code) {
    switch (code) {
    case SortCode::Category: return a.CategoryKey <=> b.CategoryKey;
    case SortCode::Vendor: return CompareText(a.VendorKey, b.VendorKey) <=> 0;
    case SortCode::ChargeTo: return CompareText(a.ChargeToKey, b.ChargeToKey) <=> 0;
    case SortCode::Amount: return a.Amount <=> b.Amount;
    default: return std::partial_ordering::equivalent;
    }
}

bool SortsBefore(const TXRItem& a, const TXRItem& b, SortCode code) {
    if (const auto first = CompareFirstKey(a, b, code); std::is_neq(first))
        return std::is_lt(first);
    return a.Day != b.Day ? a.Day < b.Day : a.CategoryKey < b.CategoryKey;
}

// An item is large, so each is moved only once, when its place is known.
void Sort(TItems& items, SortCode code) {
    std::vector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int a, int b) { return SortsBefore(items[a], items[b], code); });
    TItems sorted;
    sorted.reserve(items.size());
    for (const int index : order)
        sorted.push_back(std::move(items[index]));
    items = std::move(sorted);
}

// The user hears of a last item that the file ends inside, unless it was deleted: whether it is shown,
// or left out for a new item to take its place.
void TellOfCutItem(const std::string& path, std::int64_t length, const TItems& items) {
    const std::int64_t slot = CutSlotWithin<TXRItem>(length);
    if (slot == 0)
        return;
    if (slot >= TXRItem::FirstSlot + SlotsWithin<TXRItem>(length) * TXRItem::RecLen)
        AppMessage(Format(LoadString(Str::CutItemLeftOut), path));
    else if (std::ranges::find(items, slot, &TXRItem::FilePos) != items.end())
        AppMessage(Format(LoadString(Str::CutItemShown), path));
}

} // namespace

std::optional<TItems> XRGrid::LoadItems(TReportFile& report) {
    TFile file;
    if (!report.Told(report.Open(file)))
        return std::nullopt;
    const std::int64_t length = file.Length();
    TItems items;
    items.reserve(std::min<std::int64_t>(SlotsWithin<TXRItem>(length), MaxItems));
    const auto take = [&items](TXRItem& item) {
        if (!item.Deleted)
            items.push_back(std::move(item));
        return std::ssize(items) <= MaxItems;
    };
    if (file.Error() != 0 || !VisitSlots<TXRItem>(file, take))
        DiskErrorRes(file, Str::ReadingHeader, Fatal::Yes);
    if (std::ssize(items) > MaxItems) {
        AppMessage(Format(LoadString(Str::TooManyItems), MaxItems));
        return std::nullopt;
    }
    TellOfCutItem(report.GetPath(), length, items);

    for (TXRItem& item : items) {
        item.Repair();
        if (!TakeMasterOfSubcategory(item))
            AppMessage(LoadString(Str::SubKeyNotFound) + item.CategoryKey.SubKey);
    }
    return items;
}

bool XRGrid::AddItem() {
    return StorePendingEdit() && InsertItem(InitNewItem());
}

bool XRGrid::DuplicateItem() {
    return StorePendingEdit() && InsertItem(CopyCurrentItem());
}

// A new item continues the day and the category of the one that the user is on.
TXRItem XRGrid::InitNewItem() const {
    TXRItem item{.BsnsPercent = FullPercent, .Reimbursable = 1};
    if (HasItem(CurrentRow())) {
        item.Day = Items[CurrentRow()].Day;
        item.CategoryKey = Items[CurrentRow()].CategoryKey;
    }
    return item;
}

TXRItem XRGrid::CopyCurrentItem() const {
    TXRItem copy = HasItem(CurrentRow()) ? Items[CurrentRow()] : InitNewItem();
    copy.FilePos = 0;
    return copy;
}

// An item that the file does not take is not shown.
bool XRGrid::InsertItem(TXRItem item) {
    if (std::ssize(Items) >= MaxItems) {
        AppMessageRes(Str::CannotAddItem);
        return false;
    }
    const double dueBefore = AmountDue();
    const int row = Items.empty() ? 0 : CurrentRow() + 1;
    Items.insert(Items.begin() + row, std::move(item));
    const TStoring storing = StoreItem(Items[row], std::nullopt, dueBefore);
    if (storing.Stored) {
        ItemsChanged();
        GoToRow(row, true);
    } else {
        Items.erase(Items.begin() + row);
    }
    Tell(storing);
    return storing.Stored;
}

// A deletion that the file does not take leaves the item where it was.
bool XRGrid::DeleteRow(int row) {
    if (!HasItem(row) || !StorePendingEdit())
        return false;
    if (!MayDelete()) {
        // Back from the message, the editor starts again as in a cell that has just been entered.
        ReloadEditor();
        return false;
    }
    const double dueBefore = AmountDue();
    const TXRItem kept = Items[row];
    Items.erase(Items.begin() + row);
    TXRItem deleted = kept;
    deleted.Deleted = 1;
    const TStoring storing = StoreItem(deleted, kept, dueBefore);
    if (storing.Stored) {
        ItemsChanged();
    } else {
        Items.insert(Items.begin() + row, kept);
        ReloadEditor();
    }
    Tell(storing);
    return storing.Stored;
}

bool XRGrid::MayDelete() const {
    if (Items.size() < 2) {
        AppMessageRes(Str::LastItem);
        return false;
    }
    return AppMessageRes(Str::ConfirmDeleteItem, CautiousQuestion) == TAnswer::Yes;
}

void XRGrid::ItemsChanged() {
    SetRowCount(std::ssize(Items));
    ReloadEditor();
    RedrawVisibleRows();
    ShowTotals();
}

int XRGrid::RowOfItem(std::int64_t filePos) const {
    const auto item = std::ranges::find(Items, filePos, &TXRItem::FilePos);
    return item == Items.end() ? NoRow : int(item - Items.begin());
}

// The sort moves items under the open editor, so its text must reach its own item first.
void XRGrid::SortByColumn(SortCode code) {
    if (StorePendingEdit())
        SortItems(Items, Redraw::Yes, code);
}

void XRGrid::SortItems(TItems& items, Redraw redraw, SortCode code) {
    if (items.size() < 2)
        return;
    if (code == SortCode::Default)
        code = AppData().SortItemsBy;
    if (code < SortCode::Date || code > SortCode::Amount) {
        AppMessage(Format(LoadString(Str::InvalidSortCode), static_cast<int>(code)));
        return;
    }
    for (TGComboBox* combo : {&DayCombo, &CategoryCombo, &VendorCombo, &ChargeToCombo})
        combo->HideList();

    const std::int64_t current = redraw == Redraw::Yes ? Items[CurrentRow()].FilePos : 0;
    Sort(items, code);
    if (redraw == Redraw::No)
        return;
    RedrawVisibleRows();
    GoToRow(RowOfItem(current), false);
    ReloadEditor();
}

TItems XRGrid::SortedItems() {
    TItems sorted = Items;
    SortItems(sorted, Redraw::No, SortCode::Default);
    return sorted;
}

void XRGrid::RefreshCategories() {
    for (TXRItem& item : Items)
        TakeMasterOfSubcategory(item);
    LoadCategories();
    ItemsChanged();
    UpdateTotals();
}

void XRGrid::RefreshVendors() {
    LoadVendors();
    ItemsChanged();
}

void XRGrid::RefreshChargeTos() {
    LoadChargeTos();
    ItemsChanged();
}
