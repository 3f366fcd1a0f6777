// A gadget is a part of a bar that has a place in it but no window of its own.
#pragma once

#include "platform/window/TWindow.h"

class TGadgetWindow;

class TGadget {
public:
    explicit TGadget(int id = NoId) : Id(id) {}
    virtual ~TGadget() = default;

    virtual TSize GetDesiredSize() const = 0;
    const TRect& GetBounds() const { return Bounds; }
    virtual void SetBounds(const TRect& bounds) { Bounds = bounds; }
    virtual void SetWindow(TGadgetWindow* window) { Window = window; }

    virtual void Paint(TDC&) {}
    virtual void CommandEnable() {}
    virtual void MouseEnter(const TMouseEvent&) {}
    virtual void MouseLeave(const TMouseEvent&) {}
    virtual void LButtonDown(const TMouseEvent&) {}
    virtual void LButtonUp(const TMouseEvent&) {}

    const int Id;
    // Takes the room that the others leave.
    bool WideAsPossible = false;
    // The bar's background is not to be drawn under it.
    bool Clip = false;

protected:
    void Invalidate();

    TGadgetWindow* Window = nullptr;

private:
    TRect Bounds;
};

class TSeparatorGadget : public TGadget {
public:
    explicit TSeparatorGadget(int size) : Size(size) {}

    TSize GetDesiredSize() const override { return {Size, Size}; }

private:
    int Size;
};

// A command button that shows the image with its command's id, and is grey while nobody answers it.
class TButtonGadget : public TGadget {
public:
    using TGadget::TGadget;

    bool IsEnabled() const { return Enabled; }

    TSize GetDesiredSize() const override;
    void Paint(TDC& dc) override;
    void CommandEnable() override;
    void MouseEnter(const TMouseEvent&) override;
    void MouseLeave(const TMouseEvent&) override;
    void LButtonDown(const TMouseEvent&) override;
    void LButtonUp(const TMouseEvent&) override;

private:
    bool Enabled = false;
    bool UnderMouse = false;
    bool Pressed = false;
};

// One line of text in a recessed frame, as wide as the sample text unless it is WideAsPossible.
class TTextGadget : public TGadget {
public:
    explicit TTextGadget(std::string sample = {}) : Sample(std::move(sample)) {}

    const std::string& GetText() const { return Text; }
    void SetText(const std::string& text);

    TSize GetDesiredSize() const override;
    void Paint(TDC& dc) override;

private:
    std::string Sample;
    std::string Text;
};

// Gives a control a place among the gadgets.
class TControlGadget : public TGadget {
public:
    explicit TControlGadget(std::unique_ptr<TWindow> control);

    TSize GetDesiredSize() const override { return Control->GetRect().Size(); }
    void SetBounds(const TRect& bounds) override;
    void SetWindow(TGadgetWindow* window) override;

private:
    std::unique_ptr<TWindow> Control;
};
