/*
 * Starts, stops and drives the application inside the test's process, calling Settle after each
 * step so that posted work is done before anything is checked.
 */
#include "support/TProgram.h"

#include "grid/GridKit.h"

bool TProgram::Start() {
    Stop();
    InitGridKit();
    const bool started = App.emplace().InitInstance();
    Settle();
    return started;
}

void TProgram::Stop() {
    App.reset();
    Settle();
}

kestoWindow* TProgram::Open(const std::string& path) {
    App->MdiClient.Post([this, path] { App->MdiClient.OpenReport(path); });
    Settle();
    kestoWindow* active = App->MdiClient.ActiveReport();
    // A refused report can leave an earlier one active, so the file name decides.
    return active && active->Grid.FileName == path ? active : nullptr;
}

std::string TProgram::Panel() const {
    std::string texts;
    for (int id = Ctl::Report::FirstValue; id < Ctl::Report::FirstLabel; ++id)
        texts += (texts.empty() ? "" : " ") + Report().ChildWithId(id)->GetText();
    return texts;
}
