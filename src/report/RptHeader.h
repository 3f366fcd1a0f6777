// Edits the headings of the printed form.
#pragma once

#include "records/ReportHeaders.h"
#include "report/TXRDialog.h"

using RPTHEADERTRANSFER = TReportHeaders;

class RptHeader : public TXRDialog {
public:
    // Cuts the record's texts to the length that can be typed.
    RptHeader(TWindow* parent, RPTHEADERTRANSFER& transfer);

private:
    void CmReset();
};
