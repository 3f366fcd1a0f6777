// The Help menu and context help. A command's help topic has the command's number.
#include "app/kestoApp.h"
#include "report/kestoAboutDlg.h"

void kestoApp::CmHelp(int command) {
    switch (command) {
    case Cmd::HelpAbout: CmHelpAbout(); break;
    case Cmd::HelpIndex: RequestHelp(THelpCommand::Index); break;
    case Cmd::HelpSearch: RequestHelp(THelpCommand::PartialKey); break;
    case Cmd::HelpUsing: RequestHelp(THelpCommand::HelpOnHelp); break;
    default: RequestHelp(THelpCommand::Context, command); break;
    }
}

void kestoApp::CmHelpAbout() {
    kestoAboutDlg(GetMainWindow()).Execute();
}

// True means the message is used up here and goes no further.
bool kestoApp::ProcessAppMsg(const TMessage& message) {
    switch (message.What) {
    case TMessage::Kind::Command:
        // Holding F1 while choosing a command works like help mode. The mode is switched off
        // first, so it serves one command only.
        if (!HelpMode && !KeyboardState().F1Down)
            return false;
        SetHelpMode(false);
        RequestHelp(THelpCommand::Context, message.Command);
        return true;
    case TMessage::Kind::MenuIdle:
        if (message.Key.Key != TKey::F1)
            return false;
        // Choosing the highlighted item sends its command, which the case above then turns into
        // help because the mode is already on.
        SetHelpMode(true);
        ChooseHighlightedMenuItem();
        return true;
    case TMessage::Kind::KeyDown: return FilterKey(message.Key);
    // In help mode the remaining kinds of message are swallowed, and otherwise they pass through.
    default: return HelpMode;
    }
}

// Shift+F1 is tested before plain F1, whose test would match it too. Escape is taken only in help
// mode, so it otherwise still reaches dialogs and fields.
bool kestoApp::FilterKey(const TKeyEvent& key) {
    if (key.Key == TKey::F1 && key.Modifiers.Shift)
        SetHelpMode(true);
    else if (key.Key == TKey::F1)
        RequestHelp(THelpCommand::Index);
    else if (key.Key == TKey::Escape && HelpMode)
        SetHelpMode(false);
    else
        return false;
    return true;
}

void kestoApp::SetHelpMode(bool on) {
    HelpMode = on;
    SetApplicationCursor(on ? Img::HelpCursor : Cursor::Arrow);
}
