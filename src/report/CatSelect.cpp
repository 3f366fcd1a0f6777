/*
 * Supplies the category's part of the record list: its line, its key rule and its editing. Edit
 * turns a record into a transfer, runs CatMaint on it and copies the result back after OK; the
 * base class then checks the key and calls Write. Rates need care on this path, because the list
 * holds them rounded and the file does not.
 */
#include "report/CatSelect.h"

#include "records/Messages.h"
#include "records/Numbers.h"
#include "records/Slots.h"
#include "records/TAppData.h"

namespace {

using namespace Ctl::CatList;
constexpr int SubcategoryIndent = 10;
constexpr TRecordListLayout Layout{Dlg::CatSelect, List, Add, Modify, Delete, SubcategoryIndent};

} // namespace

CatSelect::CatSelect(TWindow* parent)
    : TRecordListDialog(parent, Layout, Cmd::Categories, AppData().CategoryList) {}

// The leading tab sets a subcategory in under its master, as in "\t[FUEL] Fuel for the car".
std::string CatSelect::LineOf(const TXRCategory& category) const {
    const TCategoryKey& key = category.CategoryKey;
    return (key.IsSub() ? "\t[" + key.SubKey + "] " : "") + category.Description;
}

// A new record starts under the master of the selected line, or under the first master when
// nothing is selected.
TXRCategory CatSelect::NewRecord() const {
    return {.CategoryKey = {Selected() ? Selected()->CategoryKey.MasterCode : FirstMasterCode}};
}

bool CatSelect::Edit(TXRCategory& category, bool isNew) {
    CATMAINTTRANSFER transfer = RecordToTransfer(category);
    // A new record is edited as a subcategory whatever its key says, so the dialog makes no new
    // masters.
    if (CatMaint(this, transfer, isNew || category.CategoryKey.IsSub()).Execute() != Cmd::Ok)
        return false;
    TransferToRecord(transfer, category);
    return true;
}

// The master code plays no part. A master's key control is disabled, so a modified master still
// matches its old self and CmModify does not go on to look for duplicates.
bool CatSelect::HaveSameKey(const TXRCategory& a, const TXRCategory& b) const {
    return EqualsIgnoreCase(a.CategoryKey.SubKey, b.CategoryKey.SubKey);
}

std::optional<std::string> CatSelect::NameForDeleting(const TXRCategory& category) const {
    if (category.CategoryKey.IsSub())
        return category.Description;
    AppMessage(Format(LoadString(Str::CannotDeleteMaster), category.Description));
    return std::nullopt;
}

CATMAINTTRANSFER CatSelect::RecordToTransfer(const TXRCategory& category) const {
    CATMAINTTRANSFER transfer{
        .Description = category.Description,
        .ReportLine1 = category.ReportLine1,
        .ReportLine2 = category.ReportLine2,
        .MinToItemize = category.MinToItemize,
        .ItemizeList = {.SelIndex = std::min<int>(category.ItemizeCode, ItemizedBoxCount)},
        .SubKey = category.CategoryKey.SubKey,
        .SubConstant = StoredRate(category),
        .MasterList = {.SelIndex = category.CategoryKey.MasterIndex()},
        .SingleLineSummary = category.SingleLineSummary ? TCheckState::Checked : TCheckState::Unchecked,
    };
    FillItemizeCodes(transfer.ItemizeList);
    // The position in this list becomes the master code again in TransferToRecord: the third
    // master has index 2 and code FirstMasterCode + 2. That needs the masters to stand in Records
    // in the order of their codes, without gaps.
    for (const TXRCategory& each : Records)
        if (!each.CategoryKey.IsSub())
            transfer.MasterList.Strings.push_back(each.Description);
    return transfer;
}

// A rate that the user did not touch comes back as the file holds it, however it was shown.
void CatSelect::TransferToRecord(const CATMAINTTRANSFER& transfer, TXRCategory& category) {
    category.Description = TrimBlanks(transfer.Description);
    category.ReportLine1 = TrimBlanks(transfer.ReportLine1);
    category.ReportLine2 = TrimBlanks(transfer.ReportLine2);
    category.MinToItemize = transfer.MinToItemize;
    category.ItemizeCode = transfer.ItemizeList.SelIndex;
    category.CategoryKey.SubKey = AnsiUpper(TrimBlanks(transfer.SubKey));
    category.SubConstant = transfer.SubConstant;
    category.CategoryKey.MasterCode = FirstMasterCode + transfer.MasterList.SelIndex;
    category.SingleLineSummary = transfer.SingleLineSummary == TCheckState::Checked;
}

// With two decimals set, a rate of 0.3267 in the file is 0.33 in the list. Editing starts from the
// 0.3267, or else saving another field would write 0.33. A FilePos of 0 has no slot to look up, so
// the record's own rate is used.
double CatSelect::StoredRate(const TXRCategory& category) {
    double rate = category.SubConstant;
    if (category.FilePos == 0)
        return rate;
    TFile file;
    OpenCategoryFile(file);
    const bool read = VisitSlots<TXRCategory>(file, [&rate, &category](const TXRCategory& slot) {
        if (slot.FilePos != category.FilePos)
            return true;
        rate = slot.SubConstant;
        // False ends the visit, as the slot has been found.
        return false;
    });
    if (!read)
        DiskErrorRes(file, Str::ReadingCategory, Fatal::Yes);
    return rate;
}

// The list holds the rate as loading would.
void CatSelect::Write(TXRCategory& category) const {
    // The write must come before the rounding, so that the file gets all the decimals.
    WriteCategory(category);
    category.SubConstant = RoundTo(category.SubConstant, AppData().SubCatPrecision);
}
