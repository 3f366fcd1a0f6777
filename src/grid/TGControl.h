// Makes a grid editor of one of the platform's controls: while it has a grid, it reports its focus and
// the mouse buttons, and hands over the navigation keys before any dialog or accelerator sees them.
#pragma once

#include "grid/TGrid.h"

template <class Base, ControlType Kind> class TGControl : public Base, public TGridEditor {
public:
    using Base::Base;

    TControl& Control() override { return *this; }
    ControlType Type() const override { return Kind; }

    void Create() override {
        Base::Create();
        if (Grid)
            Grid->Realize();
    }

    bool CanClose() override { return Grid ? Grid->CanClose() : Base::CanClose(); }
    bool WantsAllKeys() const override { return Grid != nullptr; }
    bool PreProcessMsg(const TKeyEvent& key) override { return OfferKey(key); }
    void EvMouseButton(const TMouseEvent& event) override { ReportMouse(event); }

    void EvSetFocus(TWindow* losing) override {
        if (Grid)
            Grid->BeginEdit(*this, losing);
        Base::EvSetFocus(losing);
    }

    void EvKillFocus(TWindow* gaining) override {
        if (Grid)
            LeaveCell(gaining);
        Base::EvKillFocus(gaining);
    }
};
