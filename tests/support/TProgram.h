// The real program, started in a directory of its own, with somebody to answer its dialogs.
#pragma once

#include "app/kestoApp.h"
#include "support/Input.h"
#include "support/TDialogScript.h"
#include "support/THome.h"

class TProgram : public TDialogScript {
public:
    // Ends the run before, if there is one. False when the program does not come up.
    bool Start();
    void Stop();
    // Null when the report is refused.
    kestoWindow* Open(const std::string& path);

    kestoWindow& Report() const { return *App->MdiClient.ActiveReport(); }
    XRGrid& Grid() const { return Report().Grid; }
    // Cash advance, total, non-reimbursable, advance remaining, reimbursable and due, between blanks
    std::string Panel() const;

    std::optional<kestoApp> App;
};
