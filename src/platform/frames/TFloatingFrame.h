// A small top-level window that stays above its parent and shrinks to its client.
#pragma once

#include "platform/frames/TFrameWindow.h"

class TFloatingFrame : public TFrameWindow {
public:
    using TFrameWindow::TFrameWindow;

    bool IsTopLevel() const override { return true; }
    void ShrinkToClient();
    void EvSize(TSize) override {}

protected:
    std::unique_ptr<TPeer> PerformCreate() override;
};
