// An editor whose value is a number within a range. Its text length is the number of characters that
// can be typed. Once it is a window, its text is the value.
//
// A number typed after a click is the number stored, wherever the click left the caret: a zero that the
// user has not touched gives way whole to what is typed or pasted, and a point typed in the whole part
// ends it there. A digit, sign or point that the editor refuses would let the keys around it make
// another number unseen: the editor puts back the number that it held, selected, and says why, and drops
// the keys typed until it has. So what it holds after typing is the number typed or the one that was
// there, never one made of some of the keys.
#pragma once

#include "grid/TGEdit.h"
#include "grid/TGRangeValidator.h"

template <class Number> class TGNumberEdit : public TGEdit {
public:
    TGNumberEdit(TWindow* parent, int id, Number value, const TRect& place, int textLength, Number minimum,
                 Number maximum);
    TGNumberEdit(TDialog& dialog, int id, int textLength, Number minimum, Number maximum);

    // While it is on, every editor and cell of this kind of number shows zero as an empty text.
    static inline bool BlankZero = true;
    void SetBlankZero(bool blank);

    void SetValue(Number value);
    // A number that the user has left as it was set is the number set, though it may show rounded.
    Number GetValue();
    // The other limit gives way where it must.
    void SetMin(Number minimum);
    void SetMax(Number maximum);
    virtual std::string FormatNumber(Number value) const { return std::to_string(value); }
    virtual int Decimals() const { return 0; }

    ControlType Type() const override;
    void TransferIn(const TValue& value) override { SetValue(ValueAs<Number>(value)); }
    TValue TransferOut() override { return GetValue(); }
    void PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) override;

protected:
    void SetupWindow() override { SetValue(Value); }
    std::optional<TTextSpan> PlaceTyped(char typed, TTextSpan selection) override;
    bool TakesPasteWhole() const override { return ShowsUntouchedZero(); }
    void RefuseTyped(char typed, const std::string& made, TTypedRefusal why) override;
    bool ShowsValueAsSet() const { return !IsModified() && GetText() == TextAsSet; }

private:
    bool ShowsUntouchedZero() const;
    // Why a text that a typed key would make is not a number of this editor
    std::string WhyNotANumber(const std::string& made) const;
    void BringBackNumber(const std::string& reason);
    std::string TextOf(Number value) const { return value == 0 && BlankZero ? "" : FormatNumber(value); }
    TGRangeValidator<Number>& Range() { return static_cast<TGRangeValidator<Number>&>(*Validator); }

    Number Value = 0;
    std::string TextAsSet;
    int Characters;
    // The keys that follow a refused one are dropped until its message shows.
    bool Telling = false;
};

using TGShortEdit = TGNumberEdit<std::int16_t>;
using TGLongEdit = TGNumberEdit<std::int32_t>;

// Switches BlankZero off for all three kinds of number.
void ShowZerosAsNumbers();
