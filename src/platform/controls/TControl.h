// A child window with an id and contents that can be transferred as a value.
#pragma once

#include "platform/window/TModule.h"
#include "platform/window/TWindow.h"

#include <cstdint>
#include <variant>

class TDialog;

enum class TCheckState : std::int16_t { Unchecked, Checked, Indeterminate };

struct TComboBoxData {
    std::vector<std::string> Strings;
    int SelIndex = -1;

    bool operator==(const TComboBoxData&) const = default;
};

using TValue =
    std::variant<std::monostate, std::string, double, std::int32_t, std::int16_t, TCheckState, TComboBoxData>;

// The value as the given type, or that type's zero when it holds anything else.
template <class Type> Type ValueAs(const TValue& value) {
    const Type* held = std::get_if<Type>(&value);
    return held ? *held : Type{};
}

inline bool HasValue(const TValue& value) {
    return !std::holds_alternative<std::monostate>(value);
}

class TControl : public TWindow {
public:
    TControl(TWindow* parent, int id, const TRect& place, TStyle style);
    TControl(TDialog& dialog, int id);
    TControl(TDialog& dialog, const TControlTemplate& source);

    // Unless the control says otherwise, its value is its text.
    virtual void TransferIn(const TValue& value) { SetText(ValueAs<std::string>(value)); }
    virtual TValue TransferOut() { return GetText(); }

    // Null for a control that was made at a position.
    const TControlTemplate* const Template = nullptr;
};
