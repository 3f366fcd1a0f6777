// The grid kit's check box. Without a tab stop it never shows: a click flips its cell in place.
#pragma once

#include "grid/TGColors.h"
#include "grid/TGControl.h"
#include "platform/controls/TCheckBox.h"

class TGCheckBox : public TGControl<TCheckBox, ControlType::CheckBox>, public TGColors {
public:
    TGCheckBox(TWindow* parent, int id, const std::string& title, const TRect& place)
        : TGControl(parent, id, title, place), TGColors(Kind::Flat) {}
    TGCheckBox(TDialog& dialog, int id) : TGControl(dialog, id), TGColors(Kind::Flat) {}

    bool IsModified() const { return GetCheck() != SavedCheck; }

    void Create() override;
    void PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) override;
    void AlignWithColumn(TAlign align) override { ColumnAlign = align; }
    TRect PlaceOver(const TRect& cell) const override;
    void Empty() override { SetCheck(TCheckState::Indeterminate); }
    bool IsChanged() const override { return IsModified(); }
    void SaveInitialValue() override { SavedCheck = GetCheck(); }

    void Paint(TDC& dc, const TRect& dirty) override;

protected:
    // A state that the grid refused is not offered again when the row is left.
    void LeaveCell(TWindow* gaining) override {
        TGridEditor::LeaveCell(gaining);
        SaveInitialValue();
    }

private:
    void DrawBox(TDC& dc, const TRect& cell, TCheckState check, TAlign align, CellState state) const;

    TCheckState SavedCheck = TCheckState::Unchecked;
    TAlign ColumnAlign = TAlign::Left;
};
