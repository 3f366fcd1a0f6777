// A scroll bar whose thumb stands where the program puts it. What the user does with it, and with the
// mouse wheel near it, arrives as the SB operations.
#pragma once

#include "platform/controls/TControl.h"

enum class TOrientation { Horizontal, Vertical };

class TScrollBar : public TControl {
public:
    TScrollBar(TWindow* parent, TOrientation orientation);

    void SetRange(int minimum, int maximum);
    int GetMaximum() const { return Maximum; }
    void SetPosition(int position);
    int GetPosition() const { return Position; }
    void SetPageMagnitude(int page);
    int GetPageMagnitude() const { return PageMagnitude; }

    virtual void SBLineUp() = 0;
    virtual void SBLineDown() = 0;
    virtual void SBPageUp() = 0;
    virtual void SBPageDown() = 0;
    virtual void SBThumbPosition(int position) = 0;
    virtual void SBThumbTrack(int position) = 0;
    virtual void SBTop() = 0;
    virtual void SBBottom() = 0;

    const TOrientation Orientation;
    int LineMagnitude = 1;

protected:
    std::unique_ptr<TPeer> PerformCreate() override;
    void SetupWindow() override { UpdateWidget(); }

private:
    void Act(int action);
    void UpdateWidget();

    int Minimum = 0;
    int Maximum = 0;
    int Position = 0;
    int PageMagnitude = 1;
};
