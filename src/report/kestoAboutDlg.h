// Shows the version and the notice.
#pragma once

#include "report/TXRDialog.h"

class kestoAboutDlg : public TXRDialog {
public:
    explicit kestoAboutDlg(TWindow* parent) : TXRDialog(parent, Dlg::About, Cmd::HelpAbout) {}

protected:
    void SetupWindow() override;
};
