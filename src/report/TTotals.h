// The six totals of a report. The panel, the form and the summary all take them from here.
#pragma once

#include "records/TXRItem.h"

#include <vector>

using TItems = std::vector<TXRItem>;

struct TTotals {
    TTotals() = default;
    TTotals(const TItems& items, double cashAdvance);

    double CashAdvance = 0;
    double Total = 0;
    double NonReimbursable = 0;
    double AdvanceRemaining = 0;
    double Reimbursable = 0;
    double DueEmployee = 0;
};
