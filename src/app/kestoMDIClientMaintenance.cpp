// The Maintenance menu.
#include "app/kestoApp.h"
#include "records/Messages.h"
#include "report/CatSelect.h"
#include "report/ReconcileExpenses.h"
#include "report/RptHeader.h"
#include "report/SupSelect.h"

namespace {

SortCode SortCodeOf(int command) {
    return SortCodeAt(command - Cmd::SortByDate);
}

} // namespace

// A choice in a report's list is an index into the application's, so none may be pending while that changes.
template <class Dialog> void kestoMDIClient::Maintain(Dialog&& dialog, void (XRGrid::*refresh)()) {
    if (!std::ranges::all_of(Reports(), [](kestoWindow* report) { return report->Grid.CommitPendingEdit(); }))
        return;
    dialog.Execute();
    if (dialog.HasChanged())
        for (kestoWindow* report : Reports())
            (report->Grid.*refresh)();
}

void kestoMDIClient::CmCategories() {
    Maintain(CatSelect(App.GetMainWindow()), &XRGrid::RefreshCategories);
}

void kestoMDIClient::CmVendor() {
    Maintain(SupSelect(App.GetMainWindow(), App.VendorList, TXRSupport::Vendor, "Vendor"),
             &XRGrid::RefreshVendors);
}

void kestoMDIClient::CmChargeTo() {
    Maintain(SupSelect(App.GetMainWindow(), App.ChargeToList, TXRSupport::ChargeTo, "Charge To"),
             &XRGrid::RefreshChargeTos);
}

void kestoMDIClient::CmReportHeaders() {
    RPTHEADERTRANSFER headers = App.ReportHeaders;
    if (RptHeader(this, headers).Execute() == Cmd::Ok)
        App.SaveReportHeaders(headers);
}

// An open report would write its own copy of the header over the amounts that are applied.
void kestoMDIClient::CmReconcile() {
    if (!ActiveReport() ||
        (AppMessageRes(Str::ConfirmCloseReports, YesOrNo) == TAnswer::Yes && CloseReports()))
        ReconcileExpenses(this).Execute();
}

void kestoMDIClient::CmSortBy(int command) {
    App.SaveSortOrder(SortCodeOf(command));
}

void kestoMDIClient::CeSortBy(TCommandEnabler& enabler) {
    enabler.Enabled = true;
    enabler.Checked = SortCodeOf(enabler.Id) == App.SortItemsBy;
}
