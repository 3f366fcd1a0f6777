/*
 * Answers a dialog's requests for colours: a child that is itself a grid-kit dialog or control
 * supplies its own, and with the three-D look a static text takes the dialog's.
 */
#include "grid/TGDialog.h"

#include "grid/GridKit.h"
#include "grid/TGColors.h"
#include "platform/system/Text.h"

TGDialog::TGDialog(TWindow* parent, int templateId)
    : TGDialog(parent, templateId, HasThreeDLook() ? SysColor::BtnFace : SysColor::Window) {}

void TGDialog::SetBkColor(TColor color) {
    BkColor = color;
    RefreshColors();
}

std::optional<TControlColors> TGDialog::EvCtlColor(TWindow& child, TControlType type) {
    if (const auto* dialog = dynamic_cast<const TGDialog*>(&child))
        return dialog->CtlColor();
    if (const auto* control = dynamic_cast<const TGColors*>(&child))
        return control->CtlColor();
    // Grid-kit statics never get here, as the casts above return first.
    if (HasThreeDLook() && EqualsIgnoreCase(child.GetClassName(), "Static"))
        return CtlColor();
    return TDialog::EvCtlColor(child, type);
}
