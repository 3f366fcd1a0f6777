// The application: it reads the settings, builds the main window, keeps the printer and answers the
// Help menu. In help mode the next command opens its help topic instead of running.
#pragma once

#include "app/kestoMDIClient.h"
#include "platform/printing/TPrinter.h"
#include "platform/system/TProfile.h"
#include "platform/window/CommonDialogs.h"
#include "records/TAppData.h"
#include "tooltip/TTipControlBar.h"
#include "tooltip/TTipStatusBar.h"

class TDecoratedMDIFrame;

class kestoApp : public TAppData, public TApplication {
public:
    static constexpr int MostUsers = 15;

    kestoApp();
    ~kestoApp() override;

    // Made on first use. Whoever prints holds on to it, as a change of the default printer replaces it.
    std::shared_ptr<TPrinter> GetPrinter();
    // The host announces a change of WIN.INI, but not one of its own default printer, so each print
    // command looks for that itself with this.
    std::shared_ptr<TPrinter> GetCurrentPrinter();
    void Print(TPrinter& printer, TPrintout& printout);
    void PrintSummary(kestoWindow& report) override;

    // The main menu, with the users after Exit.
    void ShowMenu(const TMenu& userItems);
    // These write the settings file.
    void SaveSortOrder(SortCode code);
    void SaveReportHeaders(const TReportHeaders& headers);
    void SaveUserList();

    bool CanClose() override;
    bool ProcessAppMsg(const TMessage& message) override;
    void EvWinIniChange(const std::optional<std::string>& section) override;

    TOpenSaveData FileData;
    TToolTip ToolTip;
    kestoMDIClient MdiClient;
    TTipControlBar ControlBar;
    TTipStatusBar StatusBar;

protected:
    void InitMainWindow() override;

private:
    void ReadSettings();
    void ReadMoneyFormat();
    void ReadUserTable(const TProfile& settings);
    void BuildControlBar(TDecoratedMDIFrame& frame);

    void CmHelp(int command);
    void CmHelpAbout();
    bool FilterKey(const TKeyEvent& key);
    void SetHelpMode(bool on);

    void ReplaceChangedPrinter();

    bool HelpMode = false;
    std::shared_ptr<TPrinter> Printer;
    int PrintingCount = 0;
};
