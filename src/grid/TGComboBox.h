// The grid kit's combo box. In a grid its value is the text of the entry that it shows.
// While its list is dropped, the keys that move up and down stay with the list.
#pragma once

#include "grid/TGColors.h"
#include "grid/TGControl.h"
#include "platform/controls/TComboBox.h"

class TGComboBox : public TGControl<TComboBox, ControlType::ComboBox>, public TGColors {
public:
    TGComboBox(TWindow* parent, int id, const TRect& place, TStyle style, int textLength = 0)
        : TGControl(parent, id, place, style, textLength), TGColors(Kind::Field) {}
    TGComboBox(TDialog& dialog, int id, int textLength = 0)
        : TGControl(dialog, id, textLength), TGColors(Kind::Field) {}

    // Prefers the entry that is the text to one that only begins with it.
    void SetText(const std::string& text) override;
    bool IsModified() const;
    // Stores a changed value without leaving the cell.
    void CommitChange();
    void GotFocus();
    void LostFocus();
    // For a derived class to fill
    virtual void EmptyHook() {}

    void Create() override;
    void PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) override;
    int CellHeight() override;
    void LoadValue(const TValue& value) override { SetText(ValueAs<std::string>(value)); }
    TValue ReadValue() override { return GetText(); }
    void Empty() override;
    bool IsChanged() const override { return IsModified(); }
    void SaveInitialValue() override;

    void Paint(TDC& dc, const TRect& dirty) override;
    int MeasureItem() override;
    void ODADrawEntire(TDrawItem& item) override { DrawListItem(item); }
    void ODASelect(TDrawItem& item) override { DrawListItem(item); }

    TColor ItemSelBkColor = SysColor::Highlight;
    TColor ItemSelTextColor = SysColor::HighlightText;

protected:
    bool IsGridKey(TKey key) const override;
    virtual void DrawListItem(TDrawItem& item);
    // Fills the item's place, sets its colour and gives its text.
    virtual std::string PrepareListItem(TDrawItem& item);

private:
    void DrawClosedBox(TDC& dc, const TRect& cell, const std::string& text, const TControlColors& colors);

    int SavedIndex = -1;
    std::string SavedText;
};

class TGDataComboBox : public TGComboBox {
public:
    using TGComboBox::TGComboBox;
};
