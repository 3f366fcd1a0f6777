// One expense, and the making of a report file: header, user information, and then the items. The file's
// other routines belong to TReportFile.
#pragma once

#include "records/TCategoryKey.h"
#include "records/XRUInfo.h"

constexpr int FullPercent = 100;

struct TXRItem {
    static constexpr int RecLen = 154;
    static constexpr int FirstSlot = XRUInfo::Position + XRUInfo::RecLen;

    char RecType = 'I';
    std::int16_t Day = 0;
    TCategoryKey CategoryKey;
    std::string VendorKey;
    std::string ChargeToKey;
    std::string Description;
    std::string TimePlace;
    std::string NaturePurpose;
    // For an item of a subcategory, the quantity that the rate multiplies
    double Amount = 0;
    std::int16_t BsnsPercent = 0;
    std::int16_t Reimbursable = 0;
    std::int16_t Deleted = 0;
    double Reserved = 0;
    // The program never uses the last field, so a slot that lacks only its bytes holds a whole item.
    static constexpr int ReadLen = RecLen - int(sizeof Reserved);

    std::int64_t FilePos = 0;

    bool operator==(const TXRItem& other) const {
        return Day == other.Day && CategoryKey == other.CategoryKey;
    }

    // Brings what was read from a file into range.
    void Repair();

    static void SeekFirstItem(TFile& file) { file.Seek(FirstSlot); }

    // A report without items. It appears whole or not at all, and never in another's place. False when it
    // is not made; the user has been told why.
    static bool CreateFile(const std::string& path, const XRHeader& header, const XRUInfo& info);
};

template <class Archive> void Fields(Archive& file, TXRItem& item) {
    file.Byte(item.RecType);
    file.Length(TXRItem::RecLen);
    file.Short(item.Day);
    Fields(file, item.CategoryKey);
    file.Text(item.VendorKey, Width::Key);
    file.Text(item.ChargeToKey, Width::Key);
    file.Text(item.Description, Width::Line);
    file.Text(item.TimePlace, Width::Line);
    file.Text(item.NaturePurpose, Width::Line);
    file.Double(item.Amount);
    file.Short(item.BsnsPercent);
    file.Short(item.Reimbursable);
    file.Short(item.Deleted);
    file.Double(item.Reserved);
}
