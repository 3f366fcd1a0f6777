// The application object: it makes the main window, runs the message loop, and is the last to be
// asked about a command. An exception that leaves a handler ends in its error box.
#pragma once

#include "platform/system/TInstanceLock.h"
#include "platform/window/TModule.h"
#include "platform/window/TWindow.h"

#include <stdexcept>

class TFrameWindow;
class THelpEngine;
class TSettingsWatcher;

enum class TShowCommand { Hidden, Normal, Minimized, Maximized, MinimizedInactive };
enum class THelpCommand { Context, Quit, Index, HelpOnHelp, PartialKey };

// Abandons the operation in progress.
class TXStatus : public std::runtime_error {
public:
    TXStatus() : std::runtime_error("The operation could not be completed.") {}
};

class TApplication : public TEventHandler {
public:
    static constexpr int FailureStatus = -1;

    TApplication(std::string name, const TModule& module);
    ~TApplication() override;

    static bool Exists();
    static TApplication& Get();

    const std::string Name;
    const TModule& Module;
    TShowCommand ShowCommand = TShowCommand::Normal;

    bool HasPreviousInstance() const { return Lock.HeldByAnother(); }

    // InitInstance and then the message loop; the result is the exit code.
    int Run();
    bool InitInstance();
    void Quit(int status);
    bool IsQuitting() const { return ExitStatus.has_value(); }
    void OfferToResume(const std::exception& error);

    TWindow* GetMainWindow() const;
    virtual bool CanClose();
    // Says whether it consumed the message.
    virtual bool ProcessAppMsg(const TMessage&) { return false; }
    virtual void EvWinIniChange(const std::optional<std::string>& /*section*/) {}

    // The newer shell has its own three-dimensional look, and ignores this.
    void EnableCtl3d();
    bool Ctl3dEnabled() const { return Ctl3d; }
    // The colours that the three-dimensional controls give, while they are on.
    std::optional<TControlColors> Ctl3dCtlColor(TControlType type) const;

    bool WinHelp(std::string_view file, THelpCommand command, int context = 0, const std::string& key = {});

protected:
    virtual void InitMainWindow() {}
    void SetMainWindow(std::unique_ptr<TFrameWindow> frame);

private:
    TInstanceLock Lock;
    std::unique_ptr<TFrameWindow> MainWindow;
    std::unique_ptr<THelpEngine> Help;
    std::unique_ptr<TSettingsWatcher> Watcher;
    std::function<void()> EndMessageLoop;
    std::optional<int> ExitStatus;
    bool Ctl3d = false;
};
