/*
 * Paints a bar's gadgets and turns mouse events into their state. A gadget has no window, so it
 * repaints by invalidating its bounds in the bar. A button's mouse methods set flags that the next
 * Paint shows, and a press released inside the button posts its command through the bar. SetWindow
 * has to come before the mouse methods, which use the bar without a test.
 */
#include "platform/gadgets/TGadget.h"

#include "platform/frames/TFrameWindow.h"
#include "platform/gadgets/TGadgetWindow.h"

namespace {

constexpr TSize ButtonSize{30, 28};
constexpr TSize ImageSize{20, 20};
constexpr int ButtonCorner = 6;
constexpr TColor HoverColor{226, 233, 243};
constexpr TColor PressedColor{200, 214, 234};
constexpr TSize TextPadding{5, 2};

} // namespace

void TGadget::Invalidate() {
    if (Window)
        Window->Invalidate(Bounds);
}

TSize TButtonGadget::GetDesiredSize() const {
    return ButtonSize;
}

void TButtonGadget::Paint(TDC& dc) {
    if (Enabled && UnderMouse)
        dc.RoundRect(GetBounds(), ButtonCorner, {Pressed ? PressedColor : HoverColor}, SysColor::BtnShadow);
    dc.DrawImage(Id, GetBounds().Centered(ImageSize), !Enabled);
}

void TButtonGadget::CommandEnable() {
    if (std::exchange(Enabled, TFrameWindow::QueryUserCommand(Id).Enabled) != Enabled)
        Invalidate();
}

void TButtonGadget::MouseEnter(const TMouseEvent&) {
    UnderMouse = true;
    Invalidate();
    if (Window->HintMode == THintMode::EnterHints)
        Window->SetHintCommand(Id);
}

void TButtonGadget::MouseLeave(const TMouseEvent&) {
    // Pressed is kept, so a held button looks pressed again when the mouse returns.
    UnderMouse = false;
    Invalidate();
    Window->SetHintCommand(NoId);
}

void TButtonGadget::LButtonDown(const TMouseEvent&) {
    // A press on a disabled button leaves Pressed false, so its release runs nothing.
    Pressed = Enabled;
    UnderMouse = true;
    Invalidate();
    if (Window->HintMode == THintMode::PressHints)
        Window->SetHintCommand(Id);
}

void TButtonGadget::LButtonUp(const TMouseEvent& event) {
    const bool clicked = std::exchange(Pressed, false) && GetBounds().Contains(event.Point);
    Invalidate();
    Window->SetHintCommand(NoId);
    // The posted call holds a copy of the id, so it does not need the button to live until it
    // runs.
    if (clicked)
        Window->Post([id = Id] { TFrameWindow::ExecuteCommand(id); });
}

void TTextGadget::SetText(const std::string& text) {
    if (std::exchange(Text, text) != text)
        Invalidate();
}

TSize TTextGadget::GetDesiredSize() const {
    const TDC dc(*Window);
    return {dc.GetTextWidth(Sample) + 2 * TextPadding.Width,
            dc.GetTextMetrics().tmHeight + 2 * TextPadding.Height};
}

void TTextGadget::Paint(TDC& dc) {
    const TRect& box = GetBounds();
    dc.FrameRect(box, SysColor::BtnHighlight);
    dc.SelectPen({SysColor::BtnShadow});
    // The shadow must follow the frame, whose top and left edges it covers.
    dc.Polyline({{box.Right - 2, box.Top}, box.TopLeft(), {box.Left, box.Bottom - 1}});
    dc.SetTextColor(SysColor::BtnText);
    dc.DrawText(Text, box.Inflated(1 - TextPadding.Width, 0), {.VCenter = true, .Ellipsis = true});
}

// The id is read before the control is moved from, as a base is initialized ahead of the members.
TControlGadget::TControlGadget(std::unique_ptr<TWindow> control)
    : TGadget(control->GetId()), Control(std::move(control)) {
    Clip = true;
}

void TControlGadget::SetBounds(const TRect& bounds) {
    TGadget::SetBounds(bounds);
    Control->MoveWindow(bounds);
}

void TControlGadget::SetWindow(TGadgetWindow* window) {
    TGadget::SetWindow(window);
    Control->SetParent(window);
    if (window && window->IsWindow())
        Control->Create();
}
