// How a change of the items reaches the file, with the amount due that goes with it.
#include "records/Messages.h"
#include "report/XRGrid.h"
#include "report/kestoWindow.h"

bool XRGrid::StorePendingEdit() {
    EditRefused = false;
    return CommitPendingEdit() && !std::exchange(EditRefused, false);
}

// The grid's own keys commit the pending edit before they add or delete, and stop only where it is
// refused as a value; one that the file refused stops them too.
bool XRGrid::KeyInsert(const TKeyEvent& key) {
    if (key.Modifiers.Ctrl && !StorePendingEdit())
        return true;
    return TGrid::KeyInsert(key);
}

bool XRGrid::KeyDelete(const TKeyEvent& key) {
    if (key.Modifiers.Ctrl && !StorePendingEdit())
        return true;
    return TGrid::KeyDelete(key);
}

// The item is in the grid as it is to be, and previous is what the file holds in its place, if anything.
// The amount due follows the item into the file. Where it cannot, the item goes back as it was, so that
// the file's amount due counts only the items that the file holds; only where that too fails is the
// change kept, as the file then holds it, with the amount due marked as not stored.
XRGrid::TStoring XRGrid::StoreItem(TXRItem& item, const std::optional<TXRItem>& previous, double dueBefore) {
    TReportFile& file = ReportWindow.File;
    if (!file.WriteItem(item))
        return {false, kestoWindow::NotStoredMessage(file.Failure())};
    // An amount due that was not stored before this change is no reason to undo it.
    if (StoreAmountDue() || AmountDue() == dueBefore)
        return {};
    const TReportFile::TFailure failure = file.Failure();
    // A new item goes back by being deleted.
    TXRItem back = previous.value_or(item);
    back.Deleted = previous ? back.Deleted : 1;
    if (file.WriteItem(back))
        return {false, kestoWindow::NotStoredMessage(failure)};
    return {true, ReportWindow.UnstoredAmountDueMessage(failure)};
}

void XRGrid::Tell(const TStoring& storing) {
    if (!storing.Message.empty())
        AppMessage(storing.Message);
}

void XRGrid::ShowTotals() {
    ReportWindow.ShowTotals(TTotals(Items, ReportWindow.Header.CashAdvance));
}

void XRGrid::UpdateTotals() {
    ShowTotals();
    if (!StoreAmountDue())
        AppMessage(ReportWindow.UnstoredAmountDueMessage(ReportWindow.File.Failure()));
}

double XRGrid::AmountDue() const {
    return TTotals(Items, ReportWindow.Header.CashAdvance).DueEmployee;
}

// The window's header holds the amount that is in the file.
bool XRGrid::StoreAmountDue() {
    XRHeader header = ReportWindow.Header;
    header.DueEmployee = AmountDue();
    if (header.DueEmployee == ReportWindow.Header.DueEmployee)
        return true;
    if (!ReportWindow.File.WriteHeader(header))
        return false;
    ReportWindow.Header.DueEmployee = header.DueEmployee;
    return true;
}
