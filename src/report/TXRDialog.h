// What all the program's dialogs have in common: their place, their colours and the Help button.
#pragma once

#include "grid/TGDialog.h"
#include "platform/controls/TEdit.h"
#include "platform/window/TApplication.h"
#include "resources/Ids.h"

#include <deque>

class TXRDialog : public TGDialog {
public:
    TXRDialog(TWindow* parent, int templateId, int helpContext);

    std::optional<TControlColors> EvCtlColor(TWindow& child, TControlType type) override;

protected:
    void SetupWindow() override;

    // Makes the template's edit stand for a text of the transfer record.
    void BindText(int id, std::string& field, int width);
    // When the edit holds only blanks, shows the message and goes to that edit.
    bool RequireText(int id, int messageId);

private:
    void CmHelp();

    int HelpContext;
    std::deque<TEdit> Edits;
};

// Every help request of the program goes through here, so that help is closed with the program.
void RequestHelp(THelpCommand command, int context = 0);
