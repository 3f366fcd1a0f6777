/*
 * Builds a modal dialog from a template and runs it until a result is stored. Execute creates the
 * window, which fills in the missing controls and loads the bound fields, then enters the modal
 * loop. Keys pass through PreProcessMsg, which turns them into focus moves or commands; OK ends in
 * CloseWindow and Cancel in Destroy. Destroy only records the result and hides the widget, and
 * Execute does the real teardown afterwards.
 */
#include "platform/window/TDialog.h"

#include "platform/controls/TButton.h"
#include "platform/controls/TCheckBox.h"
#include "platform/controls/TComboBox.h"
#include "platform/controls/TEdit.h"
#include "platform/controls/TListBox.h"
#include "platform/controls/TStatic.h"
#include "platform/qt/Dispatch.h"
#include "platform/qt/Peer.h"
#include "platform/window/Desktop.h"
#include "platform/window/TApplication.h"

#include <QScreen>

namespace {

class TDialogWidget : public QDialog {
public:
    using QDialog::QDialog;

protected:
    // Claiming success without moving anything keeps Qt from changing the focus by its own order;
    // FocusNextTabStop does that instead.
    bool focusNextPrevChild(bool) override { return true; }
};

std::unique_ptr<TControl> MakePlainControl(TDialog& dialog, const TControlTemplate& control) {
    switch (control.Kind) {
    case TControlKind::Edit: return std::make_unique<TEdit>(dialog, control.Id, 0);
    case TControlKind::Button: return std::make_unique<TButton>(dialog, control.Id);
    case TControlKind::CheckBox: return std::make_unique<TCheckBox>(dialog, control.Id);
    case TControlKind::ComboBox: return std::make_unique<TComboBox>(dialog, control.Id);
    case TControlKind::ListBox: return std::make_unique<TListBox>(dialog, control.Id);
    // Labels, frames and icons end here, and so does a custom control for which the dialog made no
    // object of its own.
    default: return std::make_unique<TStatic>(dialog, control);
    }
}

bool HasMnemonic(const TWindow& control, TKey key) {
    const auto* made = dynamic_cast<const TControl*>(&control);
    // A control without a template has no text to search, and a disabled or hidden one must not
    // catch the key.
    if (!made || !made->Template || !control.IsEnabled() || !control.IsVisible())
        return false;
    const std::string& text = made->Template->Text;
    const std::size_t mark = text.find('&');
    // The character after the first ampersand counts, in either case: "&Name" and "&name" both
    // answer to N.
    return mark != std::string::npos && LetterKey(char(std::toupper(text[mark + 1]))) == key;
}

} // namespace

TDialog::TDialog(TWindow* parent, int templateId)
    : TWindow(parent), Template(TApplication::Get().Module.LoadDialog(templateId)) {
    Title = Template.Caption;
    OnCommand(Cmd::Ok, &TDialog::CmOk);
    OnCommand(Cmd::Cancel, &TDialog::CmCancel);
}

TDialog::~TDialog() = default;

const TControlTemplate& TDialog::ControlTemplate(int id) const {
    const auto control = std::ranges::find(Template.Controls, id, &TControlTemplate::Id);
    if (control == Template.Controls.end())
        throw std::logic_error("The dialog has no control " + std::to_string(id) + ".");
    return *control;
}

std::unique_ptr<TPeer> TDialog::PerformCreate() {
    // Without a parent that has a window, the dialog becomes a top-level widget with no owner.
    auto* widget =
        new TDialogWidget(GetParent() && GetParent()->IsWindow() ? WidgetOf(*GetParent()).window() : nullptr);
    widget->setFixedSize(DialogUnitsX(Template.Size.Width), DialogUnitsY(Template.Size.Height));
    // Otherwise the style hides the focus until the first Tab that Qt itself has handled.
    widget->setAttribute(Qt::WA_KeyboardFocusChange);
    auto peer = std::make_unique<TPeer>(widget);
    peer->PaintedByWindow = true;
    return peer;
}

void TDialog::AddPlainControls() {
    const auto templateOf = [](const TWindow* child) {
        const auto* control = dynamic_cast<const TControl*>(child);
        return control ? control->Template : nullptr;
    };
    // Controls are matched by the address of their template entry, so an entry already claimed by
    // a control object gets no second, plain one.
    for (const TControlTemplate& control : Template.Controls)
        if (std::ranges::find(GetChildren(), &control, templateOf) == GetChildren().end())
            PlainControls.push_back(MakePlainControl(*this, control));
    // The children are put in template order, on which tabbing and mnemonics rely. With five
    // entries the positions are 0 to 4, and a child without an entry gets 5 and so goes last.
    SortChildren([&](const TWindow& child) {
        const TControlTemplate* control = templateOf(&child);
        return control ? control - Template.Controls.data() : std::ssize(Template.Controls);
    });
}

void TDialog::SetupWindow() {
    // The plain controls must join before the base class sets up the window, and the fields are
    // loaded only once that is done.
    AddPlainControls();
    TWindow::SetupWindow();
    for (const Binding& binding : Bindings)
        binding.In();
}

void TDialog::RefreshColors() {
    const auto colors = EvCtlColor(*this, TControlType::Dialog);
    SetBkgndColor(colors ? colors->Background : SysColor::Window);
}

std::optional<TControlColors> TDialog::EvCtlColor(TWindow&, TControlType type) {
    return TApplication::Get().Ctl3dCtlColor(type);
}

void TDialog::CenterOnParent() {
    const QRect screen = WidgetOf(*this).screen()->availableGeometry();
    const TRect around = GetParent() ? GetParent()->GetScreenRect() : FromQt(screen);
    const TRect place = around.Centered(GetRect().Size());
    // QRect's right and bottom are the last pixel inside, hence the + 1: on a screen from 0 to
    // 1919, a dialog 400 wide may start at 1520 at most. The outer maximum wins for a dialog
    // larger than the screen, keeping its top left corner visible.
    MoveTo({std::max(screen.left(), std::min(place.Left, screen.right() + 1 - place.Width())),
            std::max(screen.top(), std::min(place.Top, screen.bottom() + 1 - place.Height()))});
}

int TDialog::Execute() {
    // A result left from an earlier run would make the dialog end at once.
    Result.reset();
    // The guarded pointer turns null if that widget is destroyed while the dialog runs.
    const QPointer<QWidget> owner = ActiveTopLevelWidget();
    Create();
    // Setting up may already have called Destroy, and then the modal loop is skipped.
    if (!Result) {
        RefreshColors();
        // With no control focused, the search for a tab stop does not depend on an earlier focus.
        ClearFocus();
        FocusNextTabStop(false);
        RunModal(WidgetOf<QDialog>(*this), TModalFocus::Stays);
    }
    // The base version is named because this class's own Destroy merely stores a result and hides.
    TWindow::Destroy();
    if (TWindow* window = WindowOwning(owner))
        window->RestoreFocus();
    // A dialog hidden without a result, as TApplication::Quit does it, counts as cancelled.
    return Result.value_or(Cmd::Cancel);
}

// The controls stay until Execute returns, as one of them is usually still handling its click.
void TDialog::Destroy(int result) {
    Result = result;
    if (IsWindow())
        WidgetOf(*this).hide();
}

void TDialog::CloseWindow() {
    if (!CanClose())
        return;
    // Fields are written only after CanClose has agreed; cancelling never comes here, so the
    // caller's record stays as it was.
    for (const Binding& binding : Bindings)
        binding.Out();
    Destroy(Cmd::Ok);
}

bool TDialog::PreProcessMsg(const TKeyEvent& key) {
    // F1 and Alt are tested before WantsAllKeys, so help and mnemonics work even from a control
    // that claims every key. True means the key is used up.
    if (key.Key == TKey::F1) {
        SendCommand(Cmd::DialogHelp);
        return true;
    }
    const TWindow* focus = GetFocus();
    if (key.Modifiers.Alt)
        return FollowMnemonic(key.Key);
    if (key.Modifiers.Ctrl || (focus && focus->WantsAllKeys()))
        return false;

    const bool onButton = focus && focus->GetControlType() == TControlType::Button;
    switch (key.Key) {
    case TKey::Tab: FocusNextTabStop(key.Modifiers.Shift); return true;
    case TKey::Return: PressDefaultButton(); return true;
    case TKey::Escape: SendCommand(Cmd::Cancel); return true;
    case TKey::Up:
    case TKey::Left:
    case TKey::Down:
    case TKey::Right:
        // Arrows move the focus only between buttons and onwards from them; other controls keep
        // them for their own use.
        if (onButton)
            FocusNextTabStop(key.Key == TKey::Up || key.Key == TKey::Left);
        return onButton;
    // A letter without Alt works as a mnemonic only on a button, since elsewhere it may be typed
    // text.
    default: return onButton && FollowMnemonic(key.Key);
    }
}

void TDialog::PressDefaultButton() {
    // A focused button takes precedence over the one styled as default, and Cmd::Ok is sent if
    // there is neither.
    const auto byDefault = std::ranges::find_if(
        GetChildren(), [](const TWindow* child) { return child->HasStyle(Style::DefaultButton); });
    if (dynamic_cast<const TButton*>(GetFocus()))
        SendCommand(GetFocus()->GetId());
    else
        SendCommand(byDefault == GetChildren().end() ? Cmd::Ok : (*byDefault)->GetId());
}

// A label's mnemonic leads to the control after it; a button's presses the button.
bool TDialog::FollowMnemonic(TKey key) {
    const auto& controls = GetChildren();
    auto control =
        std::ranges::find_if(controls, [key](const TWindow* each) { return HasMnemonic(*each, key); });
    // The search starts at the match itself, so a button with a tab stop finds itself, while a
    // label without one passes on to the next control that has it.
    control = std::find_if(control, controls.end(),
                           [](const TWindow* each) { return each->HasStyle(Style::TabStop); });
    if (control == controls.end() || !(*control)->IsEnabled())
        return false;

    if (auto* checkBox = dynamic_cast<TCheckBox*>(*control))
        checkBox->Toggle();
    if (dynamic_cast<const TButton*>(*control))
        SendCommand((*control)->GetId());
    else
        (*control)->SetFocus();
    return true;
}
