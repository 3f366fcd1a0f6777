// A window around one client window, with an icon, accelerators and a share of the menu bar.
// The frame refers to its client and does not own it.
#pragma once

#include "platform/window/TApplication.h"

#include <array>

// How many of the menu's pop-ups belong to each group: File, Edit, Container, Object, Window, Help.
// While an MDI child is active, each group that it has takes the place of the frame's.
struct TMenuDescr {
    TMenu Menu;
    std::array<int, 6> GroupCounts{};

    TMenu MergedWith(const TMenuDescr& child) const;
};

class TFrameWindow : public TWindow {
public:
    TFrameWindow(TWindow* parent, const std::string& title, TWindow& client);

    TWindow& GetClientWindow() const { return Client; }
    void SetIcon(int imageId) { Icon = imageId; }
    void SetAccelerators(int tableId);
    virtual void SetMenuDescr(TMenuDescr menu) { MenuDescr = std::move(menu); }
    const TMenuDescr& GetMenuDescr() const { return MenuDescr; }
    void ShowAs(TShowCommand command);
    // The whole window, with the title bar and the borders that the window manager puts around it
    // once it shows.
    void MoveFrame(const TRect& whole);

    // Where commands start: the window that has the focus or had it last.
    virtual TWindow& GetCommandTarget();
    // For a menu item, an accelerator or a tool bar button. False when the command is disabled.
    static bool ExecuteCommand(int id);
    static TCommandEnabler QueryUserCommand(int id);

    void Destroy(int result = 0) override;
    void CloseWindow() override;
    void RestoreFocus() override { GetCommandTarget().SetFocus(); }
    bool PreProcessMsg(const TKeyEvent& key) override;
    void EvSize(TSize client) override { Client.MoveWindow(TRect::At({}, client)); }

    // Tab moves among the controls, as in a dialog.
    bool KeyboardHandling = false;

protected:
    void SetupWindow() override;

private:
    bool IsMainWindow() const { return TApplication::Get().GetMainWindow() == this; }
    void FitFrame();

    TWindow& Client;
    TMenuDescr MenuDescr;
    std::vector<TAccelerator> Accelerators;
    std::optional<int> Icon;
    std::optional<TRect> WholeRect;
};
