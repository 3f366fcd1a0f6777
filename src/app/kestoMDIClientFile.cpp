// The File menu: creating, opening, copying and printing reports.
#include "app/kestoApp.h"
#include "platform/printing/TPrintCommand.h"
#include "platform/system/Path.h"
#include "platform/system/TStagedFile.h"
#include "print/APXPrintOut.h"
#include "records/Messages.h"
#include "report/CalandarInput.h"
#include "report/DailyInfo.h"
#include "report/XRMiscInfoDlg.h"
#include "report/kestoUInfoDlg.h"
#include "resources/Resources.h"

namespace {

// The target is replaced only by a complete copy, of the report's own file.
void CopyReport(TReportFile& source, const std::string& targetPath) {
    const auto contents = source.ReadAll();
    if (!source.Told(contents.has_value()))
        return;
    if (TStagedFile target; !target.Replace(targetPath, *contents))
        DiskErrorRes(target, Str::ErrorOnWrite, Fatal::No);
}

} // namespace

// The file is made only after the last dialog, so cancelling any of them leaves nothing behind.
void kestoMDIClient::CmFileNew() {
    TJulianDate date = TJulianDate::Today();
    if (CalandarInput(this, date, LoadString(Str::ChooseEndingDate)).Execute() != Cmd::Ok)
        return;
    TUserEntry user = App.UserTable.front();
    const std::string name =
        Format("%4.4i%2.2i%2.2i.%s", date.Year(), date.Month(), date.DayOfMonth(), FileType::Report);
    const std::string path = JoinPath(user.DataDir, name);
    if (FileExists(path)) {
        AppMessageRes(Str::ReportExists);
        return;
    }

    XRHeader header;
    header.EndingYear = date.Year();
    header.EndingMonth = date.Month();
    header.EndingDay = date.DayOfMonth();
    if (EditUserInfo(this, user) && XRMiscInfoDlg(this, header).Execute() == Cmd::Ok &&
        DailyInfo(this, header.DailyEntries, IntlDate(date)).Execute() == Cmd::Ok &&
        TXRItem::CreateFile(path, header, user))
        OpenReport(path);
}

void kestoMDIClient::CmFileOpen() {
    App.FileData.FileName.clear();
    App.FileData.DefaultExtension.clear();
    if (FileOpenDialog(App.FileData))
        OpenReport(App.FileData.FileName);
}

void kestoMDIClient::CmFileClose() {
    if (TMDIChild* child = GetActiveMDIChild())
        child->CloseWindow();
}

// The window stays on the file that it was opened on.
void kestoMDIClient::CmFileSaveAs() {
    kestoWindow& report = *ActiveReport();
    XRGrid& grid = report.Grid;
    App.FileData.FileName = grid.FileName;
    App.FileData.DefaultExtension = FileType::Report;
    if (!grid.StorePendingEdit() || !FileSaveDialog(App.FileData))
        return;
    const std::string& target = App.FileData.FileName;
    if (IsSameFile(target, grid.FileName))
        AppMessageRes(Str::SaveAsItself);
    else if (ChildShowing(target))
        AppMessageRes(Str::SaveAsOverOpenReport);
    else
        CopyReport(report.File, target);
}

void kestoMDIClient::CeFilePrint(TCommandEnabler& enabler) {
    // A printer that cannot be used says why as the command is chosen.
    enabler.Enabled = ActiveReport() && App.GetPrinter()->IsDeviceNamed();
}

void kestoMDIClient::CmFilePrint() {
    if (kestoWindow* report = ActiveReport(); report->Grid.StorePendingEdit())
        PrintForm(report->EndingDate.Format() + " Expense Report", report);
}

void kestoMDIClient::CmPrintBlank() {
    PrintForm("Blank Expense Report", nullptr);
}

void kestoMDIClient::PrintForm(const std::string& title, kestoWindow* report) {
    const TPrintCommand command;
    const auto printer = App.GetCurrentPrinter();
    APXPrintOut form(*printer, title, report);
    App.Print(*printer, form);
}

void kestoMDIClient::CmPrintSetup() {
    const TPrintCommand command;
    App.GetCurrentPrinter()->Setup();
}
