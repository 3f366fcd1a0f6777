// Names one of the ten master categories, or a subcategory of one. A master sorts directly before its
// subcategories.
#pragma once

#include "platform/system/Text.h"
#include "records/Widths.h"

#include <compare>

// Holds a category's key as one master digit and a subkey, and gives it its order and its stored
// form.
constexpr int MasterCount = 10;
constexpr char FirstMasterCode = '0';

struct TCategoryKey {
    char MasterCode = FirstMasterCode;
    std::string SubKey;

    bool IsSub() const { return !SubKey.empty(); }
    int MasterIndex() const { return MasterCode - FirstMasterCode; }
    // 'A' would give index 65 - 48 = 17, so it becomes '0'. SubKey stays, which puts such a
    // subcategory under the first master.
    void RepairMasterCode() {
        if (MasterIndex() < 0 || MasterIndex() >= MasterCount)
            MasterCode = FirstMasterCode;
    }

    bool operator==(const TCategoryKey&) const = default;
    // The subkeys decide only between equal master codes; comparing CompareText's result with 0
    // turns it into an ordering.
    std::strong_ordering operator<=>(const TCategoryKey& other) const {
        return MasterCode != other.MasterCode ? MasterCode <=> other.MasterCode
                                              : CompareText(SubKey, other.SubKey) <=> 0;
    }
};

template <class Archive> void Fields(Archive& file, TCategoryKey& key) {
    file.Byte(key.MasterCode);
    file.Text(key.SubKey, Width::Key);
}
