// Start-up, the main window and the printer.
#include "app/kestoApp.h"

#include "platform/frames/TDecoratedMDIFrame.h"
#include "platform/printing/TPrintCommand.h"
#include "platform/system/Host.h"
#include "platform/system/Path.h"
#include "print/XRSummaryReport.h"
#include "resources/Resources.h"

namespace {

constexpr TSize FrameSize{620, 420};
constexpr int BarFontPoints = 10;
constexpr int SeparatorWidth = 10;
// Marks a gap in ToolBar. BuildControlBar compares each entry with it, so it must differ from
// every command in the table.
constexpr int Separator = NoId;

constexpr int ToolBar[] = {
    Cmd::FileNew,    Cmd::FileOpen,      Cmd::FileSaveAs, Separator, //
    Cmd::FilePrint,  Separator,                                      //
    Cmd::EditCut,    Cmd::EditCopy,      Cmd::EditPaste,  Separator, //
    Cmd::EditUndo,   Separator,                                      //
    Cmd::Categories, Cmd::Vendor,        Cmd::ChargeTo,   Separator, //
    Cmd::AddItem,    Cmd::DuplicateItem, Cmd::DeleteItem, Separator, //
    Cmd::HelpIndex,
};

} // namespace

kestoApp::kestoApp()
    : TApplication(ModuleName, ProgramModule), ToolTip(TipStyles::Plain, TToolTipFont()), MdiClient(*this),
      ControlBar(&ToolTip, nullptr, TTileDirection::Horizontal, GadgetWindowFont(BarFontPoints)),
      StatusBar(&ToolTip, nullptr,
                {TModeIndicator::CapsLock, TModeIndicator::NumLock, TModeIndicator::ScrollLock,
                 TModeIndicator::Overtype},
                GadgetWindowFont(BarFontPoints)) {
    ProgramDir = ProgramDirectory();
    ExeName = ExecutableName();
    // The path has to be set before ReadSettings, which opens this file, and Enable3d below has
    // its value only after that call.
    IniPath = JoinPath(ProgramDir, Name + ".ini");
    ReadSettings();
    if (Enable3d && HostTraits().Has3dLibrary)
        EnableCtl3d();
    VersionText = LoadString(Str::Version);
    NoticeText = LoadString(Str::Notice);

    OnCommands(Cmd::HelpIndex, Cmd::HelpIntroduction, &kestoApp::CmHelp);
}

// The frame refers to the client and the bars, so it goes first.
kestoApp::~kestoApp() {
    // Puts the arrow cursor back, as the help cursor is set for the whole application.
    SetHelpMode(false);
    SetMainWindow(nullptr);
}

void kestoApp::InitMainWindow() {
    // Other ways of showing, such as maximized, become Normal, so that the size and place set
    // below apply.
    if (ShowCommand != TShowCommand::Hidden && ShowCommand != TShowCommand::MinimizedInactive)
        ShowCommand = TShowCommand::Normal;
    ScreenFontObject = TFont::OfPoints(ScreenFont, ScreenSize);
    ScreenMetrics = TDC(ScreenFontObject).GetTextMetrics();
    // The name from the settings is replaced by the face that the font really has, which can
    // differ when the wanted one is not installed.
    ScreenFont = TDC(ScreenFontObject).GetTextFace();

    auto frame = std::make_unique<TDecoratedMDIFrame>(Name, MdiClient);
    const TRect screen = ScreenRect();
    // Centers the frame: on a screen of 1024 by 768 at the origin, the left edge is (1024 - 620) /
    // 2 = 202 and the top (768 - 420) / 2 = 174.
    frame->MoveFrame(TRect::At({screen.Left + (screen.Width() - FrameSize.Width) / 2,
                                screen.Top + (screen.Height() - FrameSize.Height) / 2},
                               FrameSize));
    frame->KeyboardHandling = true;
    frame->SetIcon(Img::ProgramIcon);
    frame->SetAccelerators(Menu::Main);
    BuildControlBar(*frame);
    frame->Insert(StatusBar, TDecoratedMDIFrame::Location::Bottom);
    // Ownership moves here, so the bars are inserted before, through the local pointer. ShowMenu
    // comes after, because it finds the frame through GetMainWindow.
    SetMainWindow(std::move(frame));
    ShowMenu({});

    LoadCategories(CategoryList);
    LoadSupport(VendorList, TXRSupport::Vendor, "Vendor");
    LoadSupport(ChargeToList, TXRSupport::ChargeTo, "ChargeTo");
}

void kestoApp::BuildControlBar(TDecoratedMDIFrame& frame) {
    for (const int command : ToolBar)
        if (command == Separator)
            ControlBar.Insert(std::make_unique<TSeparatorGadget>(SeparatorWidth));
        else
            ControlBar.Insert(std::make_unique<TButtonGadget>(command));
    frame.Insert(ControlBar, TDecoratedMDIFrame::Location::Top);
}

// The Object group stays empty for a report's own menu.
void kestoApp::ShowMenu(const TMenu& userItems) {
    // The numbers are the item counts of the six menu groups. The 0 in fourth place matches the
    // only 1 in kestoMDIChild's menu, so the two must change together.
    TMenuDescr menu{LoadMenu(Menu::Main), {1, 1, 1, 0, 1, 1}};
    // The users are appended to the first popup, on a menu loaded afresh each time, so calling
    // again replaces the earlier list instead of adding to it.
    TMenu& fileItems = menu.Menu.front().Items;
    fileItems.insert(fileItems.end(), userItems.begin(), userItems.end());
    static_cast<TFrameWindow*>(GetMainWindow())->SetMenuDescr(std::move(menu));
}

bool kestoApp::CanClose() {
    if (!TApplication::CanClose())
        return false;
    // Help is told to quit only after the base class has agreed to close, so a refused close
    // leaves its window alone.
    if (HelpUsed)
        WinHelp(HelpFileName, THelpCommand::Quit);
    return true;
}

std::shared_ptr<TPrinter> kestoApp::GetPrinter() {
    if (!Printer)
        Printer = std::make_shared<TPrinter>();
    return Printer;
}

std::shared_ptr<TPrinter> kestoApp::GetCurrentPrinter() {
    // Only a printer made earlier can be out of date. Without one, GetPrinter makes it now.
    if (Printer)
        ReplaceChangedPrinter();
    return GetPrinter();
}

void kestoApp::Print(TPrinter& printer, TPrintout& printout) {
    ++PrintingCount;
    printer.Print(printout);
    --PrintingCount;
}

void kestoApp::PrintSummary(kestoWindow& report) {
    const TPrintCommand command;
    // This shared pointer keeps the printer alive until the summary is done, even if a settings
    // change during printing puts another one in Printer.
    const auto printer = GetCurrentPrinter();
    XRSummaryReport summary(*printer, report.EndingDate.Format() + " Expense Summary", report);
    Print(*printer, summary);
}

void kestoApp::EvWinIniChange(const std::optional<std::string>& section) {
    if (!section)
        MessageBeep();
    // Only the "windows" section, in upper or lower case, can bring a new printer. If none has
    // been made yet, there is nothing to replace.
    if (section && EqualsIgnoreCase(*section, "windows") && Printer)
        ReplaceChangedPrinter();
}

// What was chosen for the old printer is forgotten with it, but not where the last file went. Where the
// default is not known, such as while the printing system does not answer, the printer stays.
void kestoApp::ReplaceChangedPrinter() {
    const std::optional<std::string> device = DefaultPrinterDevice();
    // Devices are compared after parsing, not as text. A printer without a device is replaced as
    // soon as a default is known.
    if (device && (!Printer->GetDevice() || Printer->GetDevice() != TPrinterDevice::Parse(*device)))
        Printer = std::make_shared<TPrinter>(Printer->LastFileFolder());
}
