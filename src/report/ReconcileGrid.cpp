/*
 * Serves the rows of the owner's ReportRows to the grid and takes back the one editable column,
 * Apply Now. The applied and remaining figures are not stored but worked out at each read, so they
 * follow the typed amount.
 */
#include "report/ReconcileGrid.h"

#include "records/Numbers.h"
#include "report/ReconcileExpenses.h"

namespace Col = Ctl::Reconcile;

double ReconcileGridInfo::Applied() const {
    // Rounding keeps binary fractions from piling up in the sum that Apply writes to the file.
    return RoundToCents(AppliedBefore + ApplyNow);
}

ReconcileGrid::ReconcileGrid(ReconcileExpenses& owner)
    : TXRGridBase(owner, Col::Grid,
                  {.Style = TitlesAndScrollBars | GS_ROWHEADER | GS_CLIPCOLUMNS | GS_FIXEDROWS}),
      Owner(owner) {
    constexpr int labelChars = 13;
    UseRowLabels(labelChars);
    CellBkColor = SysColor::BtnFace;
}

// Null stands for a row without a report, and CanGrowTo relies on it too.
ReconcileGridInfo* ReconcileGrid::ReportOf(int row) const {
    return row >= 0 && row < std::ssize(Owner.ReportRows) ? &Owner.ReportRows[row] : nullptr;
}

TValue ReconcileGrid::GetCellData(int row, int id) {
    const ReconcileGridInfo* report = ReportOf(row);
    if (!report)
        return {};
    switch (id) {
    case RowHeaderId: return report->DateText;
    case Col::ApplyNow: return report->ApplyNow;
    case Col::XRAmount: return MoneyFormat(report->XRAmount);
    case Col::Applied: return MoneyFormat(report->Applied());
    // With 100 due, 60 applied before and 25 now, 85 is applied and 15 remains.
    case Col::Remaining: return MoneyFormat(report->XRAmount - report->Applied());
    default: return {};
    }
}

void ReconcileGrid::SetCellData(int row, int id, const TValue& value) {
    if (ReconcileGridInfo* report = ReportOf(row); report && id == Col::ApplyNow && HasValue(value))
        report->ApplyNow = ValueAs<double>(value);
}

void ReconcileGrid::CellChanged(int row, int, const TValue&) {
    // Two other cells of the row depend on the amount, so the whole row is drawn again.
    RedrawRow(row);
    Owner.UpdateRemaining();
}
