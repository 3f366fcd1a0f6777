// A tip bar that a double click floats into a palette, if its tooltip has TipStyles::ToolBox.
#pragma once

#include "tooltip/TTipToolBox.h"
#include "tooltip/TTipToolBoxFrame.h"

class TTipControlBar : public TBasicTipControlBar {
public:
    TTipControlBar(TToolTip* tip, TWindow* parent, TTileDirection direction, const TFont& font);
    TTipControlBar(TWindow* parent, TTileDirection direction, const TFont& font)
        : TTipControlBar(nullptr, parent, direction, font) {}

    // Does nothing without a palette or if the parent is no TDecoratedMDIFrame.
    void SetFloating(bool floating);
    bool IsFloating() const { return Floating; }
    // Null unless the tooltip had TipStyles::ToolBox when this bar was constructed.
    TTipToolBoxFrame* GetToolBoxFrame() const { return ToolBoxFrame.get(); }

    void EvLButtonDblClk(const TMouseEvent& event) override;

protected:
    void SetupWindow() override;

private:
    void CreateToolBox();

    bool Floating = false;
    std::unique_ptr<TTipToolBox> ToolBox;
    // Declared after ToolBox so that it is destroyed first, while the box it was built around
    // still exists.
    std::unique_ptr<TTipToolBoxFrame> ToolBoxFrame;
};
