/*
 * Keeps an editor's text and its number in step, and guards the text while it is being typed.
 * SetValue writes both and notes the text that results; GetValue parses only once the text has
 * changed since, so that a rounded display does not cost the number its digits. A typed character
 * passes through PlaceTyped, which picks the span that it replaces, and refusals that need a
 * reason end in BringBackNumber.
 */
#include "grid/TGNumberEdit.h"

#include "resources/Ids.h"
#include "resources/Resources.h"

#include <algorithm>

template <class Number>
TGNumberEdit<Number>::TGNumberEdit(TWindow* parent, int id, Number value, const TRect& place, int textLength,
                                   Number minimum, Number maximum)
    : TGEdit(parent, id, {}, place, textLength + 1), Value(value), Characters(textLength) {
    // Range() casts this validator without a check, so it must stay a TGRangeValidator of the same
    // Number.
    Validator = std::make_unique<TGRangeValidator<Number>>(minimum, maximum, *this);
    NumberField = true;
}

template <class Number>
TGNumberEdit<Number>::TGNumberEdit(TDialog& dialog, int id, int textLength, Number minimum, Number maximum)
    : TGEdit(dialog, id, textLength + 1), Characters(textLength) {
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
    // Read back from the control, since SetText cuts trailing blanks and ShowsValueAsSet compares
    // with what the control holds.
    TextAsSet = GetText();
}

template <class Number> Number TGNumberEdit<Number>::GetValue() {
    // With two decimals, 1.234 shows as 1.23 but comes back as 1.234 until the user edits it.
    if (!ShowsValueAsSet())
        Value = static_cast<Number>(TGRangeValidator<Number>::Parse(GetText()));
    return Value;
}

// With limits of 0 and 10, a minimum of 20 makes both limits 20, so Min does not end up above Max.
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
    // The filter for whole numbers lacks the point, so the test below would treat it as a foreign
    // key that only beeps, and 1.5 would be typed as 15.
    if (typed == '.' && Decimals() == 0) {
        BringBackNumber(LoadString(Str::NotWholeNumber));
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
    // With 12.50 and the caret behind the 1, the point replaces 2.50 and leaves "1.", ready for
    // new decimals.
    if (typed == '.' && selection.Start == selection.End && inWholePart)
        return TTextSpan{selection.Start, wholeText.End};
    return selection;
}

// Empty, 0, -0 or 0.00, as the program set it or the focus found it
template <class Number> bool TGNumberEdit<Number>::ShowsUntouchedZero() const {
    const std::string text = GetText();
    return IsUntouched() && ReadsAsNumber(text, Decimals()) && TGRangeValidator<Number>::Parse(text) == 0;
}

// A key that is no part of a number, as the range's own characters tell, changes none, and only beeps.
template <class Number>
void TGNumberEdit<Number>::RefuseTyped(char typed, const std::string& made, TTypedRefusal why) {
    if (why == TTypedRefusal::Character || !Range().IsValidInput(std::string(1, typed)))
        TGEdit::RefuseTyped(typed, made, why);
    else if (why == TTypedRefusal::Room)
        BringBackNumber(Format(LoadString(Str::NumberTooLong), Characters));
    else
        BringBackNumber(WhyNotANumber(made));
}

template <class Number> std::string TGNumberEdit<Number>::WhyNotANumber(const std::string& made) const {
    if (Decimals() == 0 && made.find('.') != std::string::npos)
        return LoadString(Str::NotWholeNumber);
    // The last sign is looked for, so that the second one in --5 is found too. A sign at position
    // 0 is in its place.
    if (const std::size_t sign = made.find_last_of("+-"); sign != std::string::npos && sign > 0)
        return LoadString(Str::SignNotInFront);
    if (std::ranges::count(made, '.') > 1)
        return LoadString(Str::SecondPoint);
    return DecimalsReason(Decimals());
}

// The text comes back at once, but the message waits for a posted call. Telling covers the gap, in
// which PlaceTyped drops what is typed. The reason is captured by value, because the caller's
// string is gone by then.
template <class Number> void TGNumberEdit<Number>::BringBackNumber(const std::string& reason) {
    RestoreHeldText();
    Telling = true;
    Post([this, reason] {
        Telling = false;
        ShowNumberError(*this, reason);
    });
}

// A number that lost digits at the cell's edge would read as another number.
template <class Number>
void TGNumberEdit<Number>::PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) {
    // A cell without a value paints as empty, not as zero.
    const std::string text = HasValue(value) ? TextOf(ValueAs<Number>(value)) : "";
    const bool fits = text.empty() || dc.GetTextWidth(text) <= GetFormatRect(cell.Size()).Width();
    TGEdit::PaintCell(dc, cell, fits ? text : "###", align);
}

// The template's bodies are in this file, so another kind of number needs its own line here before
// its users can link.
template class TGNumberEdit<std::int16_t>;
template class TGNumberEdit<std::int32_t>;
template class TGNumberEdit<double>;

// Each kind has a BlankZero of its own, hence three assignments. Unlike SetBlankZero, this redraws
// nothing.
void ShowZerosAsNumbers() {
    TGShortEdit::BlankZero = TGLongEdit::BlankZero = TGNumberEdit<double>::BlankZero = false;
}
