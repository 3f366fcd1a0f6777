// A list with one selected line at most. A tab in a line leads to the list's one tab stop.
#pragma once

#include "platform/controls/TControl.h"

class TListBox : public TControl {
public:
    TListBox(TDialog& dialog, int id) : TControl(dialog, id) {}

    void SetTabStop(int dialogUnits);
    void InsertString(int index, const std::string& text);
    // Leaves no line selected.
    void DeleteString(int index);
    int GetSelIndex() const;
    void SetSelIndex(int index);

    TControlType GetControlType() const override { return TControlType::List; }
    bool TakesFocusOnClick() const override { return true; }

protected:
    std::unique_ptr<TPeer> PerformCreate() override;
};
