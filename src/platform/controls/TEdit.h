// A text field of one line or several. It answers the Edit menu's commands while it has the focus.
//
// Typing and pasting are held to the text length, to Windows-1252 and to the validator's characters.
// A typed character that is refused beeps, unless the field answers it otherwise; a paste that the
// validator refuses is reported by the validator.
// A number field takes a pasted number without the blanks and line ends around it. A field may place a
// typed character over more than the selection, or take a paste over its whole text.
// The toolkit's own menu of a right click is not offered: the Edit menu has the same commands.
// A text that the program sets is never cut. Lines end in CR LF.
#pragma once

#include "platform/controls/TControl.h"
#include "platform/controls/TValidator.h"

#include <optional>

// Why a typed character was not taken
enum class TTypedRefusal {
    // The field never takes it
    Character,
    // The validator refuses the text that it would make.
    Validator,
    // The text would be too long.
    Room
};

// Characters from Start up to End
struct TTextSpan {
    int Start = 0;
    int End = 0;

    bool operator==(const TTextSpan&) const = default;
};

class TEdit : public TControl {
public:
    // The text length counts a terminator, as the field in a record does. 0 is no limit.
    TEdit(TWindow* parent, int id, const std::string& text, const TRect& place, int textLength,
          bool multiline = false);
    TEdit(TDialog& dialog, int id, int textLength);

    std::string GetText() const override;
    void SetText(const std::string& text) override;
    void SelectAll();
    bool IsModified() const { return Modified; }
    void SetModified(bool modified) { Modified = modified; }
    // The user has not changed the text since the program set it or the field took the focus.
    bool IsUntouched() const { return !Touched; }
    // Where the text lies in an edit of this size that has no border.
    TRect GetFormatRect(TSize size) const;
    void SetAlignment(TAlign align);

    // Without a validator every text is valid.
    bool IsValid(bool reportError);
    bool CanClose() override;

    void EvSetFocus(TWindow* losing) override;
    // Invalid contents are reported when the focus goes on to anything but OK, Cancel or another
    // top-level window.
    void EvKillFocus(TWindow* gaining) override;
    TControlType GetControlType() const override { return TControlType::Edit; }
    bool TakesFocusOnClick() const override { return true; }

    std::unique_ptr<TValidator> Validator;
    // The keypad's decimal key types a point, whatever the keyboard's layout.
    bool NumberField = false;

protected:
    std::unique_ptr<TPeer> PerformCreate() override;
    // The part of the text that a typed character replaces. None refuses the character, and the field
    // says why.
    virtual std::optional<TTextSpan> PlaceTyped(char, TTextSpan selection) { return selection; }
    // Whether a paste replaces the whole text, wherever the caret stands
    virtual bool TakesPasteWhole() const { return false; }
    // A typed character was refused, which would have made this text. The field beeps.
    virtual void RefuseTyped(char typed, const std::string& made, TTypedRefusal why);
    // Whether the field holds its text anew whenever it takes the focus, or only when the program sets it
    virtual bool HoldsTextAtFocus() const { return true; }
    // Puts back the text that the program set or that the field held as it took the focus, selected.
    void RestoreHeldText();

private:
    class LineFilter;
    class LineWidget;
    class TextWidget;

    void AnswerEditCommands();
    void CmEdit(int command);
    void CeEdit(TCommandEnabler& enabler);

    int TextLength;
    bool Modified = false;
    bool Touched = false;
    bool Loading = false;
    // The text that a paste brings, while it goes in
    std::optional<std::string> Pasted;
    // The character that a key types, while it goes in, and what became of it
    std::optional<char> Typed;
    std::optional<std::pair<std::string, TTypedRefusal>> TypedRefused;
    std::string Held;
};
