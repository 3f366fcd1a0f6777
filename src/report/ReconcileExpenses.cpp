/*
 * Lists the writable reports of the user's directory, lets a payment be spread over them and adds
 * the amounts to their headers on OK. ListReports fills ReportRows, which the grid reads and edits
 * in place. A changed cell or leaving the payment field leads to UpdateRemaining, which works out
 * afresh what is left. The typed amounts stay in memory until CmOk calls Apply for each row that
 * has one.
 */
#include "report/ReconcileExpenses.h"

#include "platform/system/Path.h"
#include "records/Messages.h"
#include "records/Numbers.h"
#include "records/TAppData.h"
#include "records/TReportFile.h"
#include "report/Limits.h"
#include "resources/Resources.h"

namespace Col = Ctl::Reconcile;

namespace {

// The header is read again so that the write changes AmountApplied and leaves its other fields as
// the file has them. The new amount itself builds on the one read when the dialog opened.
bool Apply(ReconcileGridInfo& report) {
    TReportFile& file = report.File;
    XRHeader header;
    if (!file.Told(file.ReadHeader(header)))
        return false;
    header.AmountApplied = report.Applied();
    return file.Told(file.WriteHeader(header));
}

} // namespace

ReconcileExpenses::ReconcileExpenses(TWindow* parent)
    : TXRDialog(parent, Dlg::Reconcile, Cmd::Reconcile), ReportGrid(*this),
      PaymentEdit(*this, Col::Payment, SignedAmountLength, CentDecimals, -LargestAmount, LargestAmount),
      RemainingText(*this, Col::Unspread),
      ApplyNowEdit(*this, Col::ApplyNow, SignedAmountLength, CentDecimals, -LargestAmount, LargestAmount),
      XRAmountCells(*this, Col::XRAmount), AppliedCells(*this, Col::Applied),
      RemainingCells(*this, Col::Remaining) {
    ShowZerosAsNumbers();
    ReportGrid.AddColumn(ApplyNowEdit, "Apply Now", TAlign::Right);
    for (const auto& [cells, title] : {std::pair{&XRAmountCells, "XR Amount"},
                                       {&AppliedCells, "Applied"},
                                       {&RemainingCells, "Remaining"}}) {
        cells->SetColors(SysColor::BtnText, GetBkColor());
        ReportGrid.AddColumn(*cells, title, TAlign::Right);
    }
    OnNotify(Col::Payment, TNotify::KillFocus, &ReconcileExpenses::UpdateRemaining);
}

void ReconcileExpenses::SetupWindow() {
    TXRDialog::SetupWindow();
    ListReports();
    // With no reports the dialog ends as cancelled, before the grid gets its rows.
    if (ReportRows.empty()) {
        AppMessageRes(Str::NoFilesFound);
        Destroy(Cmd::Cancel);
        return;
    }
    ReportGrid.SetMaxRows(std::ssize(ReportRows));
    UpdateRemaining();
}

void ReconcileExpenses::ListReports() {
    const std::string& directory = AppData().UserTable.front().DataDir;
    for (const std::string& name : ListFiles(directory, FileType::Report)) {
        const std::string path = JoinPath(directory, name);
        TReportFile file(path);
        XRHeader header;
        // A report that could not take its amount is not offered.
        if (!IsWritableFile(path) || !file.Told(file.ReadHeader(header)))
            continue;
        const std::string month = GetLanguage().MonthAbbrev(header.EndingMonth);
        // The date reads like "05-Mar-1999", with the month in the user's language.
        ReportRows.push_back({std::move(file),
                              Format("%2.2i-%s-%2.4i", header.EndingDay, month, header.EndingYear),
                              header.DueEmployee, header.AmountApplied});
    }
    // The latest report comes first only as long as ListFiles gives the older ones first.
    std::ranges::reverse(ReportRows);
}

// A payment of 100 with 60 and 25 applied leaves 15. The result goes below zero when more is
// applied than was paid.
void ReconcileExpenses::UpdateRemaining() {
    double remaining = ValueAs<double>(PaymentEdit.TransferOut());
    for (const ReconcileGridInfo& report : ReportRows)
        remaining -= report.ApplyNow;
    RemainingText.SetText(MoneyFormat(remaining));
}

void ReconcileExpenses::CmOk() {
    if (!CanClose())
        return;
    int count = 0;
    double total = 0;
    // Each report is written on its own, and a failure does not stop the rest. If 60, 25 and 15
    // are applied and the second write fails, the message tells of 75 in 2 reports. Reports with
    // an amount of zero are not written.
    for (ReconcileGridInfo& report : ReportRows)
        if (report.ApplyNow != 0 && Apply(report)) {
            ++count;
            total += report.ApplyNow;
        }
    if (count > 0)
        AppMessage(Format(LoadString(Str::AppliedToReports), MoneyFormat(total), count));
    Destroy(Cmd::Ok);
}

void ReconcileExpenses::CmCancel() {
    // An answer other than Yes leaves the dialog open with its amounts.
    if (AppMessageRes(Str::ConfirmCancelReconcile, CautiousQuestion) == TAnswer::Yes)
        TXRDialog::CmCancel();
}
