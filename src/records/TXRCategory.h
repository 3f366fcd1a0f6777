// A master category or a subcategory. The ten masters always exist: a master's record in the category
// file only overrides the program's default.
#pragma once

#include "records/SortedList.h"
#include "records/StdHeader.h"
#include "records/TCategoryKey.h"

struct TXRCategory {
    static constexpr char Type = 'C';
    static constexpr int RecLen = 107;
    // Every field is read.
    static constexpr int ReadLen = RecLen;
    static constexpr int FirstSlot = StdHeaderSize;

    char RecType = Type;
    bool Deleted = false;
    TCategoryKey CategoryKey;
    std::string Description;
    std::string ReportLine1;
    std::string ReportLine2;
    std::uint8_t ItemizeCode = 0;
    double MinToItemize = 0;
    // A subcategory's rate. An item booked on it stores a quantity.
    double SubConstant = 0;
    bool SingleLineSummary = false;

    std::int64_t FilePos = 0;
    // Work fields of the printed form
    int SumCount = 0;
    double SumQuantity = 0;
    double SumAmount = 0;

    bool operator==(const TXRCategory& other) const { return CategoryKey == other.CategoryKey; }
    bool operator<(const TXRCategory& other) const { return CategoryKey < other.CategoryKey; }
};

template <class Archive> void Fields(Archive& file, TXRCategory& category) {
    file.Byte(category.RecType);
    file.Length(TXRCategory::RecLen);
    file.Byte(category.Deleted);
    Fields(file, category.CategoryKey);
    file.Text(category.Description, Width::Line);
    file.Text(category.ReportLine1, Width::ShortLine);
    file.Text(category.ReportLine2, Width::ShortLine);
    file.Byte(category.ItemizeCode);
    file.Double(category.MinToItemize);
    file.Double(category.SubConstant);
    file.Byte(category.SingleLineSummary);
}

using TCategoryList = TSortedList<TXRCategory>;

void OpenCategoryFile(TFile& file);
std::int64_t CategoryCount(TFile& file);
void WriteCategory(TXRCategory& category);
void LoadCategories(TCategoryList& list);
