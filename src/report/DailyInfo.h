// Edits a week's daily information in place, so a caller that may be cancelled hands it a copy.
#pragma once

#include "grid/TGButton.h"
#include "grid/TGEdit.h"
#include "report/DailyInfoGrid.h"
#include "report/TXRDialog.h"

class DailyInfo : public TXRDialog {
public:
    DailyInfo(TWindow* parent, DailyInfoData& data, const IntlDate& endingDate);

private:
    DailyInfoGrid Grid;
    TGButton OkButton;
    TGButton CancelButton;
    TGEdit WhereEdit;
    TGEdit WhoEdit;
};
