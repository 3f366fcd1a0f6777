// The grid kit's text editor. Left and Right move its caret; the other navigation keys are the grid's.
#pragma once

#include "grid/TGColors.h"
#include "grid/TGControl.h"
#include "platform/controls/TEdit.h"

class TGEdit : public TGControl<TEdit, ControlType::Text>, public TGColors {
public:
    TGEdit(TWindow* parent, int id, const std::string& text, const TRect& place, int textLength,
           bool multiline = false)
        : TGControl(parent, id, text, place, textLength, multiline), TGColors(Kind::Field) {}
    TGEdit(TDialog& dialog, int id, int textLength)
        : TGControl(dialog, id, textLength), TGColors(Kind::Field) {}

    // Without its trailing blanks.
    void SetText(const std::string& text) override;

    void Create() override;
    void PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) override;
    void AlignWithColumn(TAlign align) override { SetAlignment(align); }
    bool IsChanged() const override { return IsModified(); }
    void SaveInitialValue() override { SetModified(false); }
    bool AcceptsContents(bool reportError) override { return IsValid(reportError); }

protected:
    bool IsGridKey(TKey key) const override { return key != TKey::Left && key != TKey::Right; }
    // In a grid, the text that an editor holds is the cell's, as the editor opened on it.
    bool HoldsTextAtFocus() const override { return Grid == nullptr; }
};

// Editors for date and time columns, whose values are texts that follow a picture.
class TGDateTimeEdit : public TGEdit {
public:
    using TGEdit::TGEdit;

    std::string Picture;
};

class TGDateEdit : public TGDateTimeEdit {
public:
    using TGDateTimeEdit::TGDateTimeEdit;

    ControlType Type() const override { return ControlType::Date; }
};

class TGTimeEdit : public TGDateTimeEdit {
public:
    using TGDateTimeEdit::TGDateTimeEdit;

    ControlType Type() const override { return ControlType::Time; }
};
