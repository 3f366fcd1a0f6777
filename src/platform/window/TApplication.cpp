/*
 * Carries the program from start to exit code: Run has InitInstance build and show the main
 * window, then keeps an event loop going until Quit has stored an exit status. Quit may be called
 * during startup, from the loop or from inside a modal dialog. The latest application object is
 * reachable through a static pointer, and it also answers for help and the three-dimensional
 * control colours.
 */
#include "platform/window/TApplication.h"

#include "platform/frames/TFrameWindow.h"
#include "platform/help/THelpEngine.h"
#include "platform/qt/Dispatch.h"
#include "platform/qt/TSettingsWatcher.h"
#include "platform/system/Host.h"
#include "platform/window/CommonDialogs.h"

#include <QApplication>

namespace {

TApplication* Current = nullptr;

constexpr const char* ExceptionCaption = "Application Exception";

} // namespace

TApplication::TApplication(std::string name, const TModule& module)
    : Name(std::move(name)), Module(module), Lock(ProgramDirectory()) {
    Current = this;
}

TApplication::~TApplication() {
    // The window goes while Current is still set, so code that runs during its destruction can
    // still call Get.
    MainWindow.reset();
    Current = nullptr;
}

bool TApplication::Exists() {
    return Current != nullptr;
}

TApplication& TApplication::Get() {
    // There is no check here; where an application may not exist, ask Exists first.
    return *Current;
}

TWindow* TApplication::GetMainWindow() const {
    return MainWindow.get();
}

void TApplication::SetMainWindow(std::unique_ptr<TFrameWindow> frame) {
    MainWindow = std::move(frame);
}

bool TApplication::InitInstance() {
    try {
        InitMainWindow();
        MainWindow->Create();
        MainWindow->ShowAs(ShowCommand);
        MainWindow->RestoreFocus();
        MainWindow->IdleAction();
        // The watcher starts last, so a settings change cannot be reported before the main window
        // is up.
        Watcher = std::make_unique<TSettingsWatcher>(
            [this](const std::string& section) { EvWinIniChange(section); });
        return true;
    } catch (const std::exception& error) {
        MessageBox(error.what(), ExceptionCaption, {.Icon = TMessageIcon::Stop});
        return false;
    }
}

int TApplication::Run() {
    if (!InitInstance())
        return FailureStatus;
    QEventLoop loop;
    // This refers to the local loop, so it is cleared again before Run returns.
    EndMessageLoop = [&loop] { loop.quit(); };
    // A status set during startup keeps the loop from starting at all, and a loop that ends
    // without a status is entered again.
    while (!ExitStatus)
        loop.exec();
    EndMessageLoop = nullptr;
    return *ExitStatus;
}

void TApplication::Quit(int status) {
    // The first status wins; later calls only help to end what is still running.
    if (!ExitStatus)
        ExitStatus = status;
    // Hiding one modal widget makes the one beneath it active, so nested dialogs are closed from
    // the top down.
    while (QWidget* modal = QApplication::activeModalWidget())
        modal->hide();
    if (EndMessageLoop)
        EndMessageLoop();
}

void TApplication::OfferToResume(const std::exception& error) {
    const TMessageStyle style{.Buttons = TMessageButtons::YesNo, .Icon = TMessageIcon::Stop};
    if (MessageBox(std::string(error.what()) + "\n\nOK to resume?", ExceptionCaption, style) != TAnswer::Yes)
        Quit(FailureStatus);
}

bool TApplication::CanClose() {
    return !MainWindow || MainWindow->CanClose();
}

void TApplication::EnableCtl3d() {
    const THostTraits& host = HostTraits();
    Ctl3d = host.MajorVersion <= NewShell.MajorVersion && host.MinorVersion < NewShell.MinorVersion;
}

std::optional<TControlColors> TApplication::Ctl3dCtlColor(TControlType type) const {
    // Edits and lists get no colours from here even while the look is on.
    if (!Ctl3d || type == TControlType::Edit || type == TControlType::List)
        return std::nullopt;
    return TControlColors{SysColor::BtnText, SysColor::BtnFace};
}

bool TApplication::WinHelp(std::string_view file, THelpCommand command, int context, const std::string& key) {
    const THelpFile* helpFile = Module.LoadHelpFile(file);
    if (!helpFile)
        return false;
    // Quit is handled before the engine is made, so closing help never creates one just to discard
    // it.
    if (command == THelpCommand::Quit) {
        Help.reset();
        return true;
    }
    if (!Help)
        Help = std::make_unique<THelpEngine>(*helpFile);
    switch (command) {
    case THelpCommand::Context: Help->ShowContext(context); break;
    case THelpCommand::HelpOnHelp: Help->ShowTopic(helpFile->HelpOnHelp); break;
    case THelpCommand::PartialKey: Help->Search(key); break;
    // Quit has already returned, so this is Index, which opens the contents topic.
    default: Help->ShowTopic(helpFile->Contents); break;
    }
    return true;
}
