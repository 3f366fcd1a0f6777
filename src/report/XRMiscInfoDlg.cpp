/*
 * Ties three number fields and a text field to the members of the caller's record, each number
 * running from 0 to a fixed maximum.
 */
#include "report/XRMiscInfoDlg.h"

#include "records/Numbers.h"
#include "records/TXRItem.h"
#include "report/Limits.h"

XRMiscInfoDlg::XRMiscInfoDlg(TWindow* parent, MISCINFOTRANSFER& info)
    : TXRDialog(parent, Dlg::MiscInfo, Cmd::MiscInfo),
      CashAdvance(*this, Ctl::Misc::CashAdvance, AmountLength, CentDecimals, 0, LargestAmount),
      DaysAway(*this, Ctl::Misc::DaysAway, CountLength, 0, MostDaysAway),
      PercentPersonal(*this, Ctl::Misc::PercentPersonal, CountLength, 0, FullPercent) {
    ShowZerosAsNumbers();
    Bind(CashAdvance, info.CashAdvance);
    Bind(DaysAway, info.DaysAway);
    Bind(PercentPersonal, info.PercentPersonal);
    // The reason has no member control of its own, so it is bound by its control id.
    BindText(Ctl::Misc::Reason, info.ReasonForTrip, Width::Reason);
}
