// Spreads a payment from the employer over the current user's reports. Nothing is written before OK,
// and nothing checks that the amounts add up to the payment.
#pragma once

#include "grid/TGDoubleEdit.h"
#include "grid/TGStatic.h"
#include "report/FigureCells.h"
#include "report/ReconcileGrid.h"
#include "report/TXRDialog.h"

class ReconcileExpenses : public TXRDialog {
public:
    explicit ReconcileExpenses(TWindow* parent);

    void UpdateRemaining();

    // The latest report first
    std::vector<ReconcileGridInfo> ReportRows;

protected:
    void SetupWindow() override;
    void CmOk() override;
    void CmCancel() override;

private:
    void ListReports();

    ReconcileGrid ReportGrid;
    TGDoubleEdit PaymentEdit;
    TGStatic RemainingText;
    TGDoubleEdit ApplyNowEdit;
    FigureCells XRAmountCells;
    FigureCells AppliedCells;
    FigureCells RemainingCells;
};
