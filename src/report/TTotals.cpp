#include "report/TTotals.h"

#include "report/XRGrid.h"

// Each total is a whole number of cents, so the order of the items cannot change it.
TTotals::TTotals(const TItems& items, double cashAdvance) : CashAdvance(RoundToCents(cashAdvance)) {
    for (const TXRItem& item : items) {
        const double amount = XRGrid::ItemTotal(item);
        Total += amount;
        NonReimbursable += item.Reimbursable ? 0 : amount;
    }
    Total = RoundToCents(Total);
    NonReimbursable = RoundToCents(NonReimbursable);
    Reimbursable = RoundToCents(Total - NonReimbursable);
    const double balance = RoundToCents(Reimbursable - CashAdvance);
    DueEmployee = std::max(0.0, balance);
    AdvanceRemaining = std::max(0.0, -balance);
}
