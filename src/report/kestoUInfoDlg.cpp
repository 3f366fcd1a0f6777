/*
 * Edits a flat copy of a user entry and writes it back only after OK, which is refused while the
 * name is empty.
 */
#include "report/kestoUInfoDlg.h"

kestoUInfoDlg::kestoUInfoDlg(TWindow* parent, TUserInfoInfo& info, const std::optional<std::string>& report)
    : TXRDialog(parent, Dlg::UserInfo, Cmd::UserInfo), ItemizeList(*this, Ctl::User::Itemize) {
    Title = "User Information for " + (report ? "Expense Report  " + *report : "User  " + info.ShortName);
    // The ids count up from Name, so UserTexts must keep the order of the Ctl::User enum.
    for (int id = Ctl::User::Name; const TUserText& text : UserTexts)
        BindText(id++, info.Texts.*text.Field, text.Width);
    Bind(ItemizeList, info.ItemizeList);
}

void kestoUInfoDlg::CmOk() {
    if (RequireText(Ctl::User::Name, Str::NameRequired))
        TXRDialog::CmOk();
}

bool EditUserInfo(TWindow* parent, TUserEntry& entry, const std::optional<std::string>& report) {
    TUserInfoInfo info = UserToInfo(entry);
    if (kestoUInfoDlg(parent, info, report).Execute() != Cmd::Ok)
        return false;
    // On any other result the entry is left as it was.
    InfoToUser(entry, info);
    return true;
}
