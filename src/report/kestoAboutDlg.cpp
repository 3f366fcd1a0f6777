/*
 * Fills in the two texts that the dialog template cannot know.
 */
#include "report/kestoAboutDlg.h"

#include "records/TAppData.h"

void kestoAboutDlg::SetupWindow() {
    constexpr int major = 1;
    constexpr int minor = 1;
    constexpr int build = 7;
    TXRDialog::SetupWindow();
    // Minor is padded to two digits and build to four: "Version 1.01.0007".
    ChildWithId(Ctl::About::Version)->SetText(Format("Version %i.%.2i.%.4i", major, minor, build));
    ChildWithId(Ctl::About::Notice)->SetText(AppData().NoticeText);
}
