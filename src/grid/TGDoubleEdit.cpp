#include "grid/TGDoubleEdit.h"

TValue TGDoubleEdit::TransferOut() {
    if (ShowsValueAsSet())
        return GetValue();
    const double shown = ToDouble(FormatNumber(GetValue()));
    // Never the zero with a minus sign
    return shown == 0 ? 0.0 : shown;
}

void TGDoubleEdit::EvKillFocus(TWindow* gaining) {
    TGNumberEdit::EvKillFocus(gaining);
    Reformat();
}

// A refused number stays as it was typed: rounded, it might pass for one that the user never entered.
void TGDoubleEdit::Reformat() {
    if (IsValid(false))
        TransferIn(TransferOut());
}
