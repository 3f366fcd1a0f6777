/*
 * Builds controls either at a given position or from a dialog's template, whose units and kind are
 * first turned into pixels and style bits.
 */
#include "platform/controls/TControl.h"

#include "platform/window/Desktop.h"
#include "platform/window/TDialog.h"

namespace {

// Each edge is converted by itself, so controls that share an edge in units also share it in
// pixels.
TRect ToPixels(const TRect& units) {
    return {DialogUnitsX(units.Left), DialogUnitsY(units.Top), DialogUnitsX(units.Right),
            DialogUnitsY(units.Bottom)};
}

// Labels, frames and icons get no tab stop, as they take no input.
TStyle StyleOf(const TControlTemplate& source) {
    switch (source.Kind) {
    case TControlKind::Label:
    case TControlKind::Frame:
    case TControlKind::Icon: return source.StyleBits;
    case TControlKind::Edit: return source.StyleBits | Style::TabStop | Style::Border;
    default: return source.StyleBits | Style::TabStop;
    }
}

} // namespace

TControl::TControl(TWindow* parent, int id, const TRect& place, TStyle style)
    : TWindow(parent, id, place, style) {}

TControl::TControl(TDialog& dialog, int id) : TControl(dialog, dialog.ControlTemplate(id)) {}

// Template keeps a pointer to the source, which therefore has to outlive the control.
TControl::TControl(TDialog& dialog, const TControlTemplate& source)
    : TWindow(&dialog, source.Id, ToPixels(source.Place), StyleOf(source)), Template(&source) {
    Title = source.Text;
}
