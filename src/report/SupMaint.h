// Edits one vendor or charge-to account.
#pragma once

#include "records/TXRSupport.h"
#include "report/TXRDialog.h"

using SUPMAINTTRANSFER = TSupportTexts;

// Edits the texts in the caller's transfer; the caller names the kind for the title and picks the
// help.
class SupMaint : public TXRDialog {
public:
    SupMaint(TWindow* parent, SUPMAINTTRANSFER& transfer, const std::string& kindText, int helpContext);

protected:
    void CmOk() override;
};
