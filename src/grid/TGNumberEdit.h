// An editor whose value is a number within a range. Its text length is the number of characters that
// can be typed. Once it is a window, its text is the value.
//
// A number typed after a click is the number stored, wherever the click left the caret: a zero that the
// user has not touched gives way whole to what is typed or pasted, and a point typed in the whole part
// ends it there. A number without decimals says why it takes no point, where a beep alone would let the
// digits after it join the whole part unseen.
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

private:
    bool ShowsUntouchedZero() const;
    void TellWholeNumber();
    std::string TextOf(Number value) const { return value == 0 && BlankZero ? "" : FormatNumber(value); }
    TGRangeValidator<Number>& Range() { return static_cast<TGRangeValidator<Number>&>(*Validator); }

    Number Value = 0;
    // The keys that follow a refused point wait for its message.
    bool Telling = false;
};

using TGShortEdit = TGNumberEdit<std::int16_t>;
using TGLongEdit = TGNumberEdit<std::int32_t>;

// Switches BlankZero off for all three kinds of number.
void ShowZerosAsNumbers();
