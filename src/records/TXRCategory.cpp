/*
 * Loads the categories into a sorted list and writes single ones back, reporting disk failures as
 * fatal. Loading adds the ten default masters first and then lays the file's records over them, so
 * a file without records still gives a full set of masters.
 */
#include "records/TXRCategory.h"

#include "records/DataFile.h"
#include "records/Messages.h"
#include "records/Numbers.h"
#include "records/Slots.h"
#include "records/TAppData.h"
#include "resources/Resources.h"

namespace {

// The string resources follow each other in the order of the masters: index 3 gives code '3'. The
// tokens are indexed without a check, so each resource must split into at least five, in the
// enum's order.
TXRCategory DefaultMaster(int index) {
    enum Token { Description, ItemizeCode, ReportLine1, ReportLine2, MinToItemize };
    const std::string text = LoadString(Str::FirstMasterCategory + index);
    const auto tokens = Split(text, ',');

    TXRCategory master;
    master.CategoryKey.MasterCode = FirstMasterCode + index;
    master.Description = tokens[Description];
    master.ItemizeCode = ToLong(tokens[ItemizeCode]);
    master.ReportLine1 = tokens[ReportLine1];
    master.ReportLine2 = tokens[ReportLine2];
    master.MinToItemize = ToDouble(tokens[MinToItemize]);
    return master;
}

} // namespace

void OpenCategoryFile(TFile& file) {
    if (!OpenDataFile(file, FileType::Categories))
        DiskErrorRes(file, Str::OpeningCategoryFile, Fatal::Yes);
}

std::int64_t CategoryCount(TFile& file) {
    return CountSlots<TXRCategory>(file);
}

// A new category gets its FilePos here, so writing it again reuses its slot.
void WriteCategory(TXRCategory& category) {
    TFile file;
    OpenCategoryFile(file);
    if (!WriteSlot(file, category))
        DiskErrorRes(file, Str::WritingCategory, Fatal::Yes);
}

void LoadCategories(TCategoryList& list) {
    for (int index = 0; index < MasterCount; ++index)
        list.Add(DefaultMaster(index));

    const auto take = [&list](TXRCategory& category) {
        if (category.RecType != TXRCategory::Type || category.Deleted)
            return true;
        // Needs SubCatPrecision to be set before loading; the rounding stays in memory.
        category.SubConstant = RoundTo(category.SubConstant, AppData().SubCatPrecision);
        // Repaired before Find and Add, since both go by the key.
        category.CategoryKey.RepairMasterCode();
        // Replaces a default or an earlier record of the same key, so the last one in the file
        // wins.
        if (const auto overridden = list.Find(category))
            list.Detach(*overridden);
        list.Add(category);
        return true;
    };
    TFile file;
    OpenCategoryFile(file);
    if (!VisitSlots<TXRCategory>(file, take))
        DiskErrorRes(file, Str::ReadingCategory, Fatal::Yes);
}
