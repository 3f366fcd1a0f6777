/*
 * Gives dialogs built on this class their placement, colours, help command and text fields. The
 * constructor fixes the help context and ties the Help command to it, and setup centres the window
 * after the base class has set it up. A derived dialog binds its edits to record fields and can
 * then insist that an edit holds more than blanks.
 */
#include "report/TXRDialog.h"

#include "records/Messages.h"
#include "records/Numbers.h"
#include "records/TAppData.h"
#include "resources/Resources.h"

void RequestHelp(THelpCommand command, int context) {
    AppData().HelpUsed = TApplication::Get().WinHelp(HelpFileName, command, context);
}

TXRDialog::TXRDialog(TWindow* parent, int templateId, int helpContext)
    : TGDialog(parent, templateId, SysColor::BtnFace), HelpContext(helpContext) {
    OnCommand(Cmd::DialogHelp, &TXRDialog::CmHelp);
}

void TXRDialog::SetupWindow() {
    TGDialog::SetupWindow();
    CenterOnParent();
}

std::optional<TControlColors> TXRDialog::EvCtlColor(TWindow&, TControlType type) {
    const TApplication& application = TApplication::Get();
    // Without Ctl3d only the dialog's surface and its static texts take the dialog's own colours;
    // other control types still get theirs from the application.
    if (!application.Ctl3dEnabled() && (type == TControlType::Dialog || type == TControlType::Static))
        return CtlColor();
    return application.Ctl3dCtlColor(type);
}

void TXRDialog::CmHelp() {
    RequestHelp(THelpCommand::Context, HelpContext);
}

void TXRDialog::BindText(int id, std::string& field, int width) {
    // Adding at the end of a deque leaves references to the earlier edits valid, which a vector
    // would not when it grows.
    Bind(Edits.emplace_back(*this, id, width), field);
}

bool TXRDialog::RequireText(int id, int messageId) {
    TWindow& edit = *ChildWithId(id);
    if (!TrimBlanks(edit.GetText()).empty())
        return true;
    AppMessageRes(messageId);
    edit.SetFocus();
    return false;
}
