// A bar that owns a row or a column of gadgets, lays them out and hands them the mouse.
// It never takes the focus.
#pragma once

#include "platform/gadgets/TGadget.h"

enum class TTileDirection { Horizontal, Vertical };
// When a button's hint shows: while it is pressed, or as soon as the mouse enters it.
enum class THintMode { PressHints, EnterHints };

struct TMargins {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

TFont GadgetWindowFont(int points);

class TGadgetWindow : public TWindow {
public:
    TGadgetWindow(TWindow* parent, TTileDirection direction, const TFont& font);

    template <class Gadget> Gadget& Insert(std::unique_ptr<Gadget> gadget) {
        Gadget& inserted = *gadget;
        Gadgets.push_back(std::move(gadget));
        inserted.SetWindow(this);
        return inserted;
    }
    std::unique_ptr<TGadget> Remove(TGadget& gadget);
    const std::vector<std::unique_ptr<TGadget>>& GetGadgets() const { return Gadgets; }
    TGadget* GadgetFromPoint(TPoint point) const;

    // Just enough for all gadgets and the margins.
    TSize GetDesiredSize() const;
    virtual TRect GetInnerRect();
    virtual void LayoutSession();

    // Passed on to the parent as a menu selection. NoId is none.
    void SetHintCommand(int id);

    void Paint(TDC& dc, const TRect& dirty) override;
    void EvSize(TSize) override { LayoutSession(); }
    void EvMouseMove(const TMouseEvent& event) override;
    void EvMouseLeave() override;
    void EvLButtonDown(const TMouseEvent& event) override;
    void EvLButtonDblClk(const TMouseEvent& event) override { EvLButtonDown(event); }
    void EvLButtonUp(const TMouseEvent& event) override;
    void IdleAction() override;

    const TTileDirection Direction;
    THintMode HintMode = THintMode::PressHints;
    TMargins Margins;

protected:
    // The gadget on which the left button went down.
    TGadget* Capture = nullptr;
    int Spacing = 0;

private:
    void MoveMouseTo(TGadget* gadget, const TMouseEvent& event);

    std::vector<std::unique_ptr<TGadget>> Gadgets;
    TGadget* AtMouse = nullptr;
};

class TControlBar : public TGadgetWindow {
public:
    TControlBar(TWindow* parent, TTileDirection direction, const TFont& font);

    void EvEraseBkgnd(TDC& dc) override;
};
