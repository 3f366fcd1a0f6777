// A drop-down list, with an edit field unless it has Style::DropDownList. It keeps its entries in the
// order they were added, and a selection only changes when somebody changes it.
#pragma once

#include "platform/controls/TControl.h"

struct TDrawItem {
    TDC& Dc;
    TRect Rect;
    int Index;
    bool Selected;
    bool Disabled;
};

class TComboBox : public TControl {
public:
    // The place's height is that of the box with its list dropped. A text length of 0 is no limit.
    TComboBox(TWindow* parent, int id, const TRect& place, TStyle style, int textLength = 0);
    TComboBox(TDialog& dialog, int id, int textLength = 0);

    void AddString(const std::string& text);
    void ClearList();
    int GetCount() const;
    std::string GetString(int index) const;
    // The first entry that begins with the text, whatever its case; the first that is the text; or -1.
    int FindString(const std::string& prefix) const;
    int FindExactString(const std::string& text) const;
    int GetSelIndex() const;
    void SetSelIndex(int index);

    bool IsDropped() const;
    void HideList();
    void ChooseHighlighted();

    std::string GetText() const override;
    // Selects the entry that begins with the text, or else puts the text into the edit field.
    void SetText(const std::string& text) override;
    void TransferIn(const TValue& value) override;
    TValue TransferOut() override;
    TControlType GetControlType() const override { return TControlType::List; }
    bool TakesFocusOnClick() const override { return true; }

    // With Style::OwnerDrawItems
    virtual int MeasureItem() { return 0; }
    virtual void ODADrawEntire(TDrawItem&) {}
    virtual void ODASelect(TDrawItem&) {}

    // The height of the box with its list dropped.
    const int FullHeight;

protected:
    std::unique_ptr<TPeer> PerformCreate() override;

private:
    void TakeClosedHeight();

    int TextLength;
};
