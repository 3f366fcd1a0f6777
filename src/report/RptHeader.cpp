/*
 * Binds each heading to its edit control, and Reset puts the default texts into the controls
 * without touching the record.
 */
#include "report/RptHeader.h"

#include "platform/system/Text.h"

namespace {

using namespace Ctl::Header;
// The ids must stand in the order of the headings in TReportHeaders, because both loops pair them
// by position.
constexpr int EditIds[Heading::Count] = {T1L1,   T1L2,   S1L0,   S1C1L1, S1C1L2, S1C2L1,
                                         S1C2L2, S1C3L1, S1C3L2, S2L0,   S3L0};
constexpr int LongestHeading = 50;

} // namespace

RptHeader::RptHeader(TWindow* parent, RPTHEADERTRANSFER& transfer)
    : TXRDialog(parent, Dlg::RptHeader, Cmd::ReportHeaders) {
    for (int heading = 0; std::string & text : transfer) {
        // This shortens the caller's own text, even if the dialog is then cancelled.
        text.resize(LeftChars(text, LongestHeading).size());
        BindText(EditIds[heading++], text, LongestHeading + 1);
    }
    OnCommand(Reset, &RptHeader::CmReset);
}

void RptHeader::CmReset() {
    for (int heading = 0; const std::string& text : DefaultReportHeaders())
        ChildWithId(EditIds[heading++])->SetText(text);
}
