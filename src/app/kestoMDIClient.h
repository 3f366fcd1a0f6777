// Holds the open reports and answers the File, Maintenance and user commands.
//
// It also runs the start-up as a queue of messages to itself, one step for each turn of the message
// loop, so that the main window is on the screen before the first question is asked.
#pragma once

#include "platform/frames/TMDIClient.h"
#include "report/kestoWindow.h"

#include <deque>

class kestoApp;

class kestoMDIClient : public TMDIClient {
public:
    explicit kestoMDIClient(kestoApp& application);

    // A file that is open already, under whatever name, has its window brought up.
    void OpenReport(const std::string& path);
    kestoWindow* ActiveReport() const;
    std::vector<kestoWindow*> Reports() const;

protected:
    void SetupWindow() override;

private:
    enum Message { XRM_NEXTSTEP = 0x3021, XRM_NODEFAULTUSER = 0x3023, XRM_USERLIST = 0x3027 };

    void QueueStep(Message step);
    void EvNextStep();
    TMDIChild* ChildShowing(const std::string& path) const;
    bool CloseReports();

    void CeHaveChild(TCommandEnabler& enabler);
    void CmFileNew();
    void CmFileOpen();
    void CmFileClose();
    void CmFileSaveAs();

    void CeFilePrint(TCommandEnabler& enabler);
    void CmFilePrint();
    void CmPrintBlank();
    void CmPrintSetup();
    void PrintForm(const std::string& title, kestoWindow* report);

    void EvNoDefaultUser();
    void EvUserList();
    void CmUserInfo();
    void CmAddUser();
    void CmSelectUser(int command);
    std::optional<TUserEntry> AskForNewUser() const;

    // For one child window after a maintenance dialog; a window that shows no report is left alone.
    static void RefreshCategoryTexts(TWindow& child);
    static void RefreshVendorTexts(TWindow& child);
    static void RefreshChargeToTexts(TWindow& child);
    template <class Dialog> void Maintain(Dialog&& dialog, void (*refresh)(TWindow&));
    void CmCategories();
    void CmVendor();
    void CmChargeTo();
    void CmReportHeaders();
    void CmReconcile();
    void CmSortBy(int command);
    void CeSortBy(TCommandEnabler& enabler);

    kestoApp& App;
    std::deque<Message> StartupQueue;
};
