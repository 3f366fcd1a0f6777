// The Maintenance menu.
#include "app/kestoApp.h"
#include "app/kestoMDIChild.h"
#include "records/Messages.h"
#include "report/CatSelect.h"
#include "report/ReconcileExpenses.h"
#include "report/RptHeader.h"
#include "report/SupSelect.h"

namespace {

SortCode SortCodeOf(int command) {
    // Menu commands must run in step with the positions that SortCodeAt takes: SortByDate gives 0,
    // the command after it 1.
    return SortCodeAt(command - Cmd::SortByDate);
}

XRGrid* GridOf(TWindow& child) {
    // Gives null for a child that is not a report's frame or holds no report, and the refreshers
    // below skip such a child.
    auto* report = dynamic_cast<kestoMDIChild*>(&child);
    return report && report->Report ? &report->Report->Grid : nullptr;
}

} // namespace

void kestoMDIClient::RefreshCategoryTexts(TWindow& child) {
    if (XRGrid* grid = GridOf(child))
        grid->RefreshCategories();
}

void kestoMDIClient::RefreshVendorTexts(TWindow& child) {
    if (XRGrid* grid = GridOf(child))
        grid->RefreshVendors();
}

void kestoMDIClient::RefreshChargeToTexts(TWindow& child) {
    if (XRGrid* grid = GridOf(child))
        grid->RefreshChargeTos();
}

// A choice in a report's list is an index into the application's, so none may be pending while that changes.
template <class Dialog> void kestoMDIClient::Maintain(Dialog&& dialog, void (*refresh)(TWindow&)) {
    // Stops at the first report that refuses, with the dialog unopened; edits stored before it
    // stay stored. With no reports open the test passes.
    if (!std::ranges::all_of(Reports(), [](kestoWindow* report) { return report->Grid.StorePendingEdit(); }))
        return;
    dialog.Execute();
    // HasChanged decides, not the dialog's result, so changes are shown however the dialog was
    // closed.
    if (dialog.HasChanged())
        for (TMDIChild* child : GetMDIChildren())
            refresh(*child);
}

void kestoMDIClient::CmCategories() {
    Maintain(CatSelect(App.GetMainWindow()), &RefreshCategoryTexts);
}

void kestoMDIClient::CmVendor() {
    Maintain(SupSelect(App.GetMainWindow(), App.VendorList, TXRSupport::Vendor, "Vendor"),
             &RefreshVendorTexts);
}

void kestoMDIClient::CmChargeTo() {
    Maintain(SupSelect(App.GetMainWindow(), App.ChargeToList, TXRSupport::ChargeTo, "Charge To"),
             &RefreshChargeToTexts);
}

void kestoMDIClient::CmReportHeaders() {
    // The dialog works on a copy, so any answer but Ok leaves the application's headers alone.
    RPTHEADERTRANSFER headers = App.ReportHeaders;
    if (RptHeader(this, headers).Execute() == Cmd::Ok)
        App.SaveReportHeaders(headers);
}

// An open report would write its own copy of the header over the amounts that are applied.
void kestoMDIClient::CmReconcile() {
    // With no active report nothing is asked or closed; otherwise both a Yes and a successful
    // CloseReports are needed.
    if (!ActiveReport() ||
        (AppMessageRes(Str::ConfirmCloseReports, YesOrNo) == TAnswer::Yes && CloseReports()))
        ReconcileExpenses(this).Execute();
}

void kestoMDIClient::CmSortBy(int command) {
    App.SaveSortOrder(SortCodeOf(command));
}

void kestoMDIClient::CeSortBy(TCommandEnabler& enabler) {
    enabler.Enabled = true;
    // The same mapping as in CmSortBy puts the mark on the stored order.
    enabler.Checked = SortCodeOf(enabler.Id) == App.SortItemsBy;
}
