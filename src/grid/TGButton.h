// The grid kit's push button. A cell's value is its caption, and nothing is ever read back from it.
#pragma once

#include "grid/TGControl.h"
#include "platform/controls/TButton.h"

class TGButton : public TGControl<TButton, ControlType::Button> {
public:
    using TGControl::TGControl;

    void PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) override;
    TValue TransferOut() override { return {}; }

protected:
    void LeaveCell(TWindow* gaining) override { Grid->EndEdit(*this, gaining, true); }
};
