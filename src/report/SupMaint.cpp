/*
 * Binds a record's texts to the controls and lets OK through only with a key and a name.
 */
#include "report/SupMaint.h"

SupMaint::SupMaint(TWindow* parent, SUPMAINTTRANSFER& transfer, const std::string& kindText, int helpContext)
    : TXRDialog(parent, Dlg::SupMaint, helpContext) {
    Title = kindText + " Record Maintenance";
    // The controls' ids must run on from Key in the order of SupportTexts.
    for (int id = Ctl::Sup::Key; const TSupportText& text : SupportTexts)
        BindText(id++, transfer.*text.Field, text.Width);
}

void SupMaint::CmOk() {
    if (RequireText(Ctl::Sup::Key, Str::KeyRequired) && RequireText(Ctl::Sup::Name, Str::NameRequired))
        TXRDialog::CmOk();
}
