// The frame of one document inside the MDI client.
#pragma once

#include "platform/frames/TFrameWindow.h"

// Makes a frame that reports its activation to the MDI client and leaves its removal there, while
// handling its own minimized focus.
class TMDIClient;

class TMDIChild : public TFrameWindow {
public:
    TMDIChild(TMDIClient& parent, const std::string& title, TWindow& client);

    bool IsMaximized() const;
    bool IsMinimized() const;

    void Destroy(int result = 0) override;
    void RestoreFocus() override;
    void EvActivate() override;

protected:
    std::unique_ptr<TPeer> PerformCreate() override;

private:
    TMDIClient& MdiClient;
};
