// A window: an object in a tree that gets its counterpart on the screen from Create.
//
// A window is owned by whoever made it, usually as a member of its parent; the tree only refers to it.
// The layer keeps its own record of the focus, so SetFocus always delivers kill-focus and then
// set-focus at once, and only SetFocus moves it: hiding a window does not, and a click does so after
// the window has seen the press. Menus, dropped lists and message boxes take no focus; leaving the
// application does, and coming back restores it.
#pragma once

#include "platform/drawing/TDC.h"
#include "platform/window/Commands.h"
#include "platform/window/Style.h"
#include "platform/window/TEventHandler.h"

#include <memory>
#include <string>
#include <vector>

struct TPeer;

struct TControlColors {
    std::optional<TColor> Text;
    TColor Background;

    bool operator==(const TControlColors&) const = default;
};

enum class TControlType { Dialog, Static, Edit, Button, List, Other };

class TWindow : public TEventHandler {
public:
    explicit TWindow(TWindow* parent, int id = NoId, const TRect& place = {}, TStyle style = Style::None);
    ~TWindow() override;

    int GetId() const { return Id; }
    virtual std::string GetClassName() const { return {}; }
    bool HasStyle(TStyle bits) const { return (StyleBits & bits) != 0; }
    // Before the window is created.
    void ModifyStyle(TStyle remove, TStyle add) { StyleBits = (StyleBits & ~remove) | add; }

    // The tree
    TWindow* GetParent() const { return Parent; }
    const std::vector<TWindow*>& GetChildren() const { return Children; }
    void SetParent(TWindow* parent);
    TWindow* ChildWithId(int id) const;
    virtual bool IsTopLevel() const { return !Parent; }
    TWindow& TopLevel();
    // True for this window and all below it in the same top-level window.
    bool Contains(const TWindow* window) const;

    // Life
    virtual void Create();
    virtual void Destroy(int result = 0);
    bool IsWindow() const { return Peer != nullptr; }
    virtual bool CanClose();
    virtual void CloseWindow();

    // Place, in the parent's client area or on the screen
    TRect GetRect() const;
    TRect GetClientRect() const;
    TRect GetScreenRect() const;
    void MoveWindow(const TRect& place);
    void MoveTo(TPoint topLeft) { MoveWindow(TRect::At(topLeft, GetRect().Size())); }
    TPoint ClientToScreen(TPoint point) const;
    TPoint ScreenToClient(TPoint point) const { return point - ClientToScreen({}); }
    TPoint MapPoint(TPoint point, const TWindow& to) const {
        return to.ScreenToClient(ClientToScreen(point));
    }

    // Looks
    void Show(bool visible = true);
    bool IsVisible() const { return !HasStyle(Style::Hidden); }
    void Enable(bool enabled);
    bool IsEnabled() const { return Enabled; }

    virtual std::string GetText() const { return Title; }
    virtual void SetText(const std::string& text);
    const TFont& GetFont() const { return Font; }
    void SetFont(const TFont& font);
    void SetBkgndColor(TColor color);
    void SetCursor(int cursor);
    void Invalidate();
    void Invalidate(const TRect& rect);
    // Moves the pixels inside the rectangle and repaints what that uncovers. Children stay in place.
    void ScrollWindow(int dx, int dy, const TRect& rect);

    // Focus
    static TWindow* GetFocus();
    static void ClearFocus();
    void SetFocus();
    // Back to the window in or below this one that had it last.
    virtual void RestoreFocus();
    TWindow* NextTabStop(bool backwards) const;
    void FocusNextTabStop(bool backwards);
    // Tab, Enter, Escape and the arrows go to such a window rather than to the dialog around it.
    virtual bool WantsAllKeys() const { return false; }

    // Commands and notifications travel from a window up to its top-level window, and from the main
    // window on to the application.
    void SendCommand(int id);
    void PostCommand(int id);
    TCommandEnabler QueryCommand(int id);
    void PostMessage(int message);
    // Runs in a later turn of the message loop, unless the window is gone by then.
    void Post(std::function<void()> action);
    // Hands a button press to this window, which then also gets the drag and the release.
    void SendMouse(const TMouseEvent& event);
    // A timer fires once.
    void SetTimer(int id, int milliseconds);
    void KillTimer(int id);

    // Events. A key handler says whether it consumed the key; a control sees what is left.
    virtual void EvEraseBkgnd(TDC& dc);
    virtual void Paint(TDC&, const TRect& /*dirty*/) {}
    virtual void EvSize(TSize /*client*/) {}
    virtual void EvSetFocus(TWindow* /*losing*/) {}
    virtual void EvKillFocus(TWindow* /*gaining*/) {}
    // The focus, or a mouse press, has come to this window or one below it.
    virtual void EvActivate() {}
    // Asked of the focused window and then of each window around it, before EvKeyDown.
    virtual bool PreProcessMsg(const TKeyEvent&) { return false; }
    virtual bool EvKeyDown(const TKeyEvent&) { return false; }
    virtual void EvMouseButton(const TMouseEvent& event);
    virtual void EvLButtonDown(const TMouseEvent&) {}
    virtual void EvLButtonUp(const TMouseEvent&) {}
    virtual void EvLButtonDblClk(const TMouseEvent&) {}
    virtual void EvMouseMove(const TMouseEvent&) {}
    virtual void EvMouseLeave() {}
    // The pointer has moved over this window or, for these two, one below it.
    virtual void EvSetCursor(TWindow& /*under*/, TPoint /*client*/) {}
    virtual void EvParentNotify(TMouseMsg) {}
    virtual void EvTimer(int /*id*/) {}
    virtual void EvClose() { CloseWindow(); }
    // Asked of a dialog about itself, and of any parent about a control that is about to show.
    virtual std::optional<TControlColors> EvCtlColor(TWindow& /*child*/, TControlType) {
        return std::nullopt;
    }
    // A command is pointed at, or none any more; and the pointing has come to rest.
    virtual void EvMenuSelect(std::optional<int> /*command*/) {}
    virtual void EvEnterIdle() {}
    // After input has been handled.
    virtual void IdleAction();

    virtual TControlType GetControlType() const { return TControlType::Other; }
    virtual bool TakesFocusOnClick() const { return false; }

    // For the layer's own use.
    TPeer* GetPeer() const { return Peer.get(); }
    void NoteSize();

protected:
    virtual std::unique_ptr<TPeer> PerformCreate();
    // Creates the children.
    virtual void SetupWindow();
    virtual void RefreshColors();
    void ApplyColors(const TControlColors& colors);
    void NotifyParent(TNotify code);
    TWindow* LastFocus() const { return FocusMemory; }
    void SortChildren(const std::function<int(const TWindow&)>& rank);

    std::string Title;

private:
    static void MoveFocus(TWindow* gaining);
    void ReleasePeer();
    void Unlink();
    TWindow* Enclosing() const { return IsTopLevel() ? nullptr : Parent; }
    std::vector<const TEventHandler*> CommandRoute();

    int Id;
    TStyle StyleBits;
    TRect Place;
    TFont Font;
    bool Enabled = true;
    std::optional<TColor> BkgndColor;
    TWindow* Parent = nullptr;
    std::vector<TWindow*> Children;
    TWindow* FocusMemory = nullptr;
    std::unique_ptr<TPeer> Peer;
};
