// One row for each of the user's reports: what it is due, what has been paid, and what to apply now.
#pragma once

#include "records/TReportFile.h"
#include "report/TXRGridBase.h"

class ReconcileExpenses;

struct ReconcileGridInfo {
    // What was read when the dialog opened is the file that takes the amount.
    TReportFile File;
    std::string DateText;
    // The report's DueEmployee and AmountApplied when the dialog opened
    double XRAmount = 0;
    double AppliedBefore = 0;
    double ApplyNow = 0;

    double Applied() const;
};

class ReconcileGrid : public TXRGridBase {
public:
    explicit ReconcileGrid(ReconcileExpenses& owner);

protected:
    TValue GetCellData(int row, int id) override;
    void SetCellData(int row, int id, const TValue& value) override;
    void CellChanged(int row, int id, const TValue& value) override;
    bool CanGrowTo(int& row) override { return ReportOf(row) != nullptr; }

private:
    ReconcileGridInfo* ReportOf(int row) const;

    ReconcileExpenses& Owner;
};
