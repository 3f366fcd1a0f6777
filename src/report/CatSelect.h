// The list of categories. Masters can only be modified, and a subcategory's key is unique among all
// masters, because an item finds its subcategory by the key alone.
#pragma once

#include "report/CatMaint.h"
#include "report/TRecordListDialog.h"

class CatSelect : public TRecordListDialog<TXRCategory> {
public:
    explicit CatSelect(TWindow* parent);

protected:
    std::string LineOf(const TXRCategory& category) const override;
    TXRCategory NewRecord() const override;
    bool Edit(TXRCategory& category, bool isNew) override;
    bool HaveSameKey(const TXRCategory& a, const TXRCategory& b) const override;
    std::optional<std::string> NameForDeleting(const TXRCategory& category) const override;
    void Write(TXRCategory& category) const override;

private:
    CATMAINTTRANSFER RecordToTransfer(const TXRCategory& category) const;
    // Loading rounds a rate to the decimals of the setting; the file holds it as it was typed.
    static double StoredRate(const TXRCategory& category);
    static void TransferToRecord(const CATMAINTTRANSFER& transfer, TXRCategory& category);
};
