// The response table, the start-up queue and the report windows.
#include "app/kestoMDIClient.h"

#include "app/kestoApp.h"
#include "app/kestoMDIChild.h"
#include "platform/system/Path.h"
#include "records/Messages.h"
#include "resources/Resources.h"

namespace {

// The cast is unchecked, so each child added to this client has to be a kestoMDIChild, as in
// OpenReport.
kestoWindow& ReportIn(TMDIChild& child) {
    return *static_cast<kestoMDIChild&>(child).Report;
}

} // namespace

kestoMDIClient::kestoMDIClient(kestoApp& application) : App(application) {
    OnCommand(Cmd::FileNew, &kestoMDIClient::CmFileNew);
    OnCommand(Cmd::FileOpen, &kestoMDIClient::CmFileOpen);
    OnCommand(Cmd::FileClose, &kestoMDIClient::CmFileClose);
    OnCommand(Cmd::FileSaveAs, &kestoMDIClient::CmFileSaveAs);
    OnCommand(Cmd::FilePrint, &kestoMDIClient::CmFilePrint);
    OnCommand(Cmd::PrintBlank, &kestoMDIClient::CmPrintBlank);
    OnCommand(Cmd::PrintSetup, &kestoMDIClient::CmPrintSetup);
    // A whole range of commands shares one handler, which tells them apart by the command number
    // it is given.
    OnCommands(Cmd::FirstUser, Cmd::LastUser, &kestoMDIClient::CmSelectUser);
    OnCommand(Cmd::Categories, &kestoMDIClient::CmCategories);
    OnCommand(Cmd::Vendor, &kestoMDIClient::CmVendor);
    OnCommand(Cmd::ChargeTo, &kestoMDIClient::CmChargeTo);
    OnCommand(Cmd::ReportHeaders, &kestoMDIClient::CmReportHeaders);
    OnCommands(Cmd::SortByDate, Cmd::SortByAmount, &kestoMDIClient::CmSortBy);
    OnCommand(Cmd::UserInfo, &kestoMDIClient::CmUserInfo);
    OnCommand(Cmd::AddUser, &kestoMDIClient::CmAddUser);
    OnCommand(Cmd::Reconcile, &kestoMDIClient::CmReconcile);

    OnEnable(Cmd::FileClose, &kestoMDIClient::CeHaveChild);
    OnEnable(Cmd::FileSaveAs, &kestoMDIClient::CeHaveChild);
    OnEnable(Cmd::FilePrint, &kestoMDIClient::CeFilePrint);
    OnEnables(Cmd::SortByDate, Cmd::SortByAmount, &kestoMDIClient::CeSortBy);

    OnMessage(XRM_NEXTSTEP, &kestoMDIClient::EvNextStep);
    OnMessage(XRM_NODEFAULTUSER, &kestoMDIClient::EvNoDefaultUser);
    OnMessage(XRM_USERLIST, &kestoMDIClient::EvUserList);
}

void kestoMDIClient::SetupWindow() {
    TMDIClient::SetupWindow();
    App.FileData.Filter = LoadString(Str::FileFilter);
    // The first user is the default one. This step goes into the queue without a post of its own,
    // ahead of the user list, whose QueueStep posts the message that starts the queue.
    if (const TUserEntry& user = App.UserTable.front(); user.IsFree() || !FileExists(user.XruPath))
        StartupQueue.push_back(XRM_NODEFAULTUSER);
    QueueStep(XRM_USERLIST);
}

void kestoMDIClient::QueueStep(Message step) {
    StartupQueue.push_back(step);
    PostMessage(XRM_NEXTSTEP);
}

// Takes one step for each XRM_NEXTSTEP and posts no further one itself. The step is posted, not
// called, so it runs in a later turn of the message loop. An empty queue is ignored.
void kestoMDIClient::EvNextStep() {
    if (StartupQueue.empty())
        return;
    PostMessage(StartupQueue.front());
    StartupQueue.pop_front();
}

// Null when no report is open, which callers have to check.
kestoWindow* kestoMDIClient::ActiveReport() const {
    return GetActiveMDIChild() ? &ReportIn(*GetActiveMDIChild()) : nullptr;
}

std::vector<kestoWindow*> kestoMDIClient::Reports() const {
    std::vector<kestoWindow*> reports;
    for (TMDIChild* child : GetMDIChildren())
        reports.push_back(&ReportIn(*child));
    return reports;
}

// Compares files, not spellings of the path, and gives null when no child shows the file.
TMDIChild* kestoMDIClient::ChildShowing(const std::string& path) const {
    for (TMDIChild* child : GetMDIChildren())
        if (IsSameFile(ReportIn(*child).Grid.FileName, path))
            return child;
    return nullptr;
}

void kestoMDIClient::OpenReport(const std::string& path) {
    if (TMDIChild* open = ChildShowing(path)) {
        BringUp(*open);
        return;
    }
    // Without a report, such as when the file could not be opened, no empty child window is added.
    auto report = kestoWindow::Open(path);
    if (!report)
        return;
    // A new window follows the state of the active one, and the setting decides only for the
    // first. This is read before AddChild, while the earlier window is still the active one.
    const bool maximized = GetActiveMDIChild() ? GetActiveMDIChild()->IsMaximized() : App.MaximizeFirst;
    // The report now belongs to its child window, and the child to this client.
    AddChild(std::make_unique<kestoMDIChild>(*this, std::move(report)), maximized);
}

// False means that a report stayed open and the user has been told, so the caller should give up
// what it was about to do.
bool kestoMDIClient::CloseReports() {
    if (CloseChildren())
        return true;
    AppMessageRes(Str::CannotCloseReports);
    return false;
}

// Serves both Close and Save As, which need an active report.
void kestoMDIClient::CeHaveChild(TCommandEnabler& enabler) {
    enabler.Enabled = ActiveReport() != nullptr;
}
