// Edits a report's cash advance, days away, personal share and reason for the trip.
#pragma once

#include "grid/TGDoubleEdit.h"
#include "records/XRHeader.h"
#include "report/TXRDialog.h"

using MISCINFOTRANSFER = TMiscInfo;

class XRMiscInfoDlg : public TXRDialog {
public:
    XRMiscInfoDlg(TWindow* parent, MISCINFOTRANSFER& info);

private:
    TGDoubleEdit CashAdvance;
    TGShortEdit DaysAway;
    TGShortEdit PercentPersonal;
};
