#include "grid/TGNumberEdit.h"

template <class Number>
TGNumberEdit<Number>::TGNumberEdit(TWindow* parent, int id, Number value, const TRect& place, int textLength,
                                   Number minimum, Number maximum)
    : TGEdit(parent, id, {}, place, textLength + 1), Value(value) {
    Validator = std::make_unique<TGRangeValidator<Number>>(minimum, maximum, *this);
    NumberField = true;
}

template <class Number>
TGNumberEdit<Number>::TGNumberEdit(TDialog& dialog, int id, int textLength, Number minimum, Number maximum)
    : TGEdit(dialog, id, textLength + 1) {
    Validator = std::make_unique<TGRangeValidator<Number>>(minimum, maximum, *this);
    NumberField = true;
}

template <class Number> ControlType TGNumberEdit<Number>::Type() const {
    return std::is_same_v<Number, double>         ? ControlType::Double
           : std::is_same_v<Number, std::int32_t> ? ControlType::Long
                                                  : ControlType::Short;
}

template <class Number> void TGNumberEdit<Number>::SetBlankZero(bool blank) {
    if (std::exchange(BlankZero, blank) == blank)
        return;
    if (Grid)
        Grid->RedrawVisibleRows();
    Invalidate();
}

template <class Number> void TGNumberEdit<Number>::SetValue(Number value) {
    Value = value;
    SetText(TextOf(value));
}

template <class Number> Number TGNumberEdit<Number>::GetValue() {
    return Value = static_cast<Number>(TGRangeValidator<Number>::Parse(GetText()));
}

template <class Number> void TGNumberEdit<Number>::SetMin(Number minimum) {
    Range().Min = minimum;
    Range().Max = std::max(Range().Max, minimum);
}

template <class Number> void TGNumberEdit<Number>::SetMax(Number maximum) {
    Range().Max = maximum;
    Range().Min = std::min(Range().Min, maximum);
}

template <class Number>
std::optional<TTextSpan> TGNumberEdit<Number>::PlaceTyped(char typed, TTextSpan selection) {
    if (Telling)
        return std::nullopt;
    if (typed == '.' && Decimals() == 0) {
        TellWholeNumber();
        return std::nullopt;
    }
    // The editor refuses it, whatever it would replace.
    if (!Range().IsValidInput(std::string(1, typed)))
        return selection;
    const std::string text = GetText();
    const TTextSpan wholeText{0, static_cast<int>(text.size())};
    if (ShowsUntouchedZero())
        return wholeText;
    const std::size_t point = text.find('.');
    const bool inWholePart = point != std::string::npos && selection.Start <= static_cast<int>(point);
    if (typed == '.' && selection.Start == selection.End && inWholePart)
        return TTextSpan{selection.Start, wholeText.End};
    return selection;
}

// Empty, 0, -0 or 0.00, as the program set it or the focus found it
template <class Number> bool TGNumberEdit<Number>::ShowsUntouchedZero() const {
    const std::string text = GetText();
    return IsUntouched() && ReadsAsNumber(text, Decimals()) && TGRangeValidator<Number>::Parse(text) == 0;
}

template <class Number> void TGNumberEdit<Number>::TellWholeNumber() {
    Telling = true;
    Post([this] {
        Telling = false;
        ShowDecimalsError(*this, Decimals());
    });
}

// A number that lost digits at the cell's edge would read as another number.
template <class Number>
void TGNumberEdit<Number>::PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) {
    const std::string text = HasValue(value) ? TextOf(ValueAs<Number>(value)) : "";
    const bool fits = text.empty() || dc.GetTextWidth(text) <= GetFormatRect(cell.Size()).Width();
    TGEdit::PaintCell(dc, cell, fits ? text : "###", align);
}

template class TGNumberEdit<std::int16_t>;
template class TGNumberEdit<std::int32_t>;
template class TGNumberEdit<double>;

void ShowZerosAsNumbers() {
    TGShortEdit::BlankZero = TGLongEdit::BlankZero = TGNumberEdit<double>::BlankZero = false;
}
