// A control in a bar that gives the hint of its id when the mouse enters it, as a button does.
#pragma once

#include "platform/gadgets/TGadgetWindow.h"

class TTipControlGadget : public TControlGadget {
public:
    using TControlGadget::TControlGadget;

    void MouseEnter(const TMouseEvent&) override { GiveHint(Id); }
    void MouseLeave(const TMouseEvent&) override { GiveHint(NoId); }

private:
    void GiveHint(int id) {
        if (Window->HintMode == THintMode::EnterHints)
            Window->SetHintCommand(id);
    }
};
