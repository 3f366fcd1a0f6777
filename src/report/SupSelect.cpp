/*
 * Runs SupMaint on a copy of a record's texts and brings them back in the form in which they are
 * stored. The base class does the listing, checks the key and writes the record.
 */
#include "report/SupSelect.h"

#include "records/Numbers.h"

namespace {

using namespace Ctl::SupList;
constexpr int NameTabStop = 40;
constexpr TRecordListLayout Layout{Dlg::SupSelect, List, Add, Modify, Delete, NameTabStop};

int HelpContextOf(TXRSupport::Kind kind) {
    return kind == TXRSupport::ChargeTo ? Cmd::ChargeTo : Cmd::Vendor;
}

} // namespace

SupSelect::SupSelect(TWindow* parent, TSupportList& records, TXRSupport::Kind kind, std::string kindText)
    : TRecordListDialog(parent, Layout, HelpContextOf(kind), records), Kind(kind),
      KindText(std::move(kindText)) {
    Title = KindText + " Support Maintenance";
}

bool SupSelect::Edit(TXRSupport& support, bool) {
    // The copy takes only the texts, so cancelling leaves the record as it was.
    SUPMAINTTRANSFER transfer = support;
    if (SupMaint(this, transfer, KindText, HelpContextOf(Kind)).Execute() != Cmd::Ok)
        return false;
    TransferToRecord(transfer, support);
    return true;
}

std::optional<std::string> SupSelect::NameForDeleting(const TXRSupport& support) const {
    // Returning no name ends the deletion, so the list keeps at least one record.
    if (Records.Count() > 1)
        return support.Name;
    AppMessageRes(Str::LastSupportRecord);
    return std::nullopt;
}

void SupSelect::TransferToRecord(const SUPMAINTTRANSFER& transfer, TXRSupport& support) const {
    // NewRecord does not set the kind, so a new record gets it here.
    support.SupportType = Kind;
    for (const TSupportText& text : SupportTexts)
        support.*text.Field = TrimBlanks(transfer.*text.Field);
    // The key is put in capitals after the loop, which would otherwise overwrite it with the text
    // as typed.
    support.Key = AnsiUpper(support.Key);
}
