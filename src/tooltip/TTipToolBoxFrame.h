// The palette around a tool box. Closing it docks the gadgets, and their hints go on to the main frame.
#pragma once

#include "platform/frames/TFloatingFrame.h"

class TTipControlBar;
class TTipToolBox;

class TTipToolBoxFrame : public TFloatingFrame {
public:
    TTipToolBoxFrame(TTipControlBar& ownerBar, TTipToolBox& toolBox);

    void ShowAtLastPlace();
    void HideKeepingPlace();

    std::string GetClassName() const override { return "Vanta:Tooltip:FloatFrame"; }
    void EvClose() override;
    void EvMenuSelect(std::optional<int> command) override { GetParent()->EvMenuSelect(command); }
    void EvEnterIdle() override { GetParent()->EvEnterIdle(); }

private:
    static constexpr TPoint FirstPlace{40, 40};

    TTipControlBar& OwnerBar;
    TPoint FloatPlace = FirstPlace;
};
