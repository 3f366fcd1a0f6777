// The list of vendors or of charge-to accounts. Its last record cannot be deleted.
#pragma once

#include "report/SupMaint.h"
#include "report/TRecordListDialog.h"

// Fits the general record list to one kind of support record, fixed when the dialog is made. The
// kind selects the help and is set on every record that is edited. A line holds the key and the
// name with a tab between them, so the names line up in a column.
class SupSelect : public TRecordListDialog<TXRSupport> {
public:
    SupSelect(TWindow* parent, TSupportList& records, TXRSupport::Kind kind, std::string kindText);

protected:
    std::string LineOf(const TXRSupport& support) const override { return support.Key + "\t" + support.Name; }
    TXRSupport NewRecord() const override { return {}; }
    bool Edit(TXRSupport& support, bool isNew) override;
    bool HaveSameKey(const TXRSupport& a, const TXRSupport& b) const override { return a == b; }
    std::optional<std::string> NameForDeleting(const TXRSupport& support) const override;
    void Write(TXRSupport& support) const override { WriteSupport(support); }

private:
    void TransferToRecord(const SUPMAINTTRANSFER& transfer, TXRSupport& support) const;

    const TXRSupport::Kind Kind;
    const std::string KindText;
};
