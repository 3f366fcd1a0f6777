// Edits a user's information: the user's own, or the copy that a report holds.
#pragma once

#include "platform/controls/TComboBox.h"
#include "records/TUserEntry.h"
#include "report/TXRDialog.h"

class kestoUInfoDlg : public TXRDialog {
public:
    // The caption names the report when there is one, and else the user.
    kestoUInfoDlg(TWindow* parent, TUserInfoInfo& info, const std::optional<std::string>& report);

protected:
    void CmOk() override;

private:
    TComboBox ItemizeList;
};

// Runs the dialog on the entry, which changes only on OK.
bool EditUserInfo(TWindow* parent, TUserEntry& entry, const std::optional<std::string>& report = {});
