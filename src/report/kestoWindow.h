// One open report: its grid above a panel of six totals, and the commands of the Expense Report menu.
//
// The header and the user information are read once. From then on the copies here are the masters, and
// each confirmed change is written at once. A copy takes a change only once the file has taken it, so
// that the window never shows as stored what is not.
#pragma once

#include "platform/controls/TStatic.h"
#include "report/XRGrid.h"

#include <deque>

class kestoWindow : public TWindow {
public:
    // Null when the file is refused; the user has been told why.
    static std::unique_ptr<kestoWindow> Open(const std::string& path);

    void ShowTotals(const TTotals& totals);

    // What the user is told of a change that the file did not take, for the reason given
    static std::string NotStoredMessage(const TReportFile::TFailure& failure);
    std::string UnstoredAmountDueMessage(const TReportFile::TFailure& failure) const;

    std::string GetClassName() const override { return "XRMaster"; }
    // Not while the file lacks the amount due, unless the user agrees.
    bool CanClose() override;
    void Destroy(int result = 0) override;
    void EvSize(TSize) override { Layout(); }
    void EvSetFocus(TWindow*) override { Grid.SetFocus(); }
    std::optional<TControlColors> EvCtlColor(TWindow& child, TControlType type) override;

    XRHeader Header;
    TUserEntry UserInfo;
    const IntlDate EndingDate;
    TReportFile File;
    XRGrid Grid;

protected:
    void SetupWindow() override;

private:
    kestoWindow(TReportFile file, const XRHeader& header, const XRUInfo& userInfo, TItems items);

    void Layout();
    void StoreHeader(XRHeader header);
    void FocusGrid();
    void CmAddItem();
    void CmDuplicateItem();
    void CmDeleteItem();
    void CmMiscInfo();
    void CmUserInfo();
    void CmDailyInfo();
    void CmPrintSummary();

    std::deque<TStatic> Values;
    std::deque<TStatic> Labels;
    int ValueWidth = 0;
};
