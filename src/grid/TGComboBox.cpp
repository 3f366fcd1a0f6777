/*
 * Draws a combo box alike in resting cells and in the live editor, and tracks whether its value
 * has changed. PaintCell and Paint both end in DrawClosedBox, which takes its height from
 * CellHeight. SaveInitialValue sets the baseline that IsModified and CommitChange compare with, so
 * it has to run before the user can alter anything.
 */
#include "grid/TGComboBox.h"

#include "grid/GridKit.h"
#include "platform/window/Desktop.h"
#include "resources/Ids.h"

namespace {

constexpr int ButtonWidth = 2 * DialogBaseUnits.Width + 1;
constexpr TSize ArrowSize{7, 4};
constexpr TSize TextInset{3, 2};

// Framed in the text colour, raised, and with a second line of shadow. The arrow is centred on the
// box's own height, whatever the button loses to the 3-D look.
void DrawArrowButton(TDC& dc, const TRect& button, int boxHeight) {
    dc.FillRect(button, SysColor::BtnFace);
    dc.FrameRect(button, SysColor::BtnText);
    // These corners are inclusive, while the button's Right is one past its last column: the
    // outline is at Right - 1, this edge at Right - 2 and the second shadow at Right - 3.
    Draw3dFrame(dc, button.Left + 1, button.Top + 1, button.Right - 2, button.Bottom - 2, 1,
                SysColor::BtnHighlight, SysColor::BtnShadow);
    dc.SelectPen({SysColor::BtnShadow});
    dc.Polyline({{button.Left + 2, button.Bottom - 3},
                 {button.Right - 3, button.Bottom - 3},
                 {button.Right - 3, button.Top + 2}});
    const TPoint arrow{button.Left + (button.Width() - ArrowSize.Width) / 2,
                       button.Top + (boxHeight - ArrowSize.Height) / 2 - HasThreeDLook()};
    dc.DrawImage(Img::ComboArrow, TRect::At(arrow, ArrowSize));
}

} // namespace

// Drawn by the cells' painter, the live box differs from them only in its colours.
void TGComboBox::Create() {
    if (Grid && HasStyle(Style::DropDownList))
        ModifyStyle(Style::None, Style::OwnerPaint);
    TGControl::Create();
}

void TGComboBox::SetText(const std::string& text) {
    // The list is searched only once the window exists; before that, or without an exact match,
    // the base class takes the text.
    if (const int exact = IsWindow() ? FindExactString(text) : -1; exact >= 0)
        SetSelIndex(exact);
    else
        TComboBox::SetText(text);
}

bool TGComboBox::IsModified() const {
    // A drop-down list compares positions, so moving between two entries with the same text counts
    // as modified, though CommitChange, which compares text, offers nothing.
    return HasStyle(Style::DropDownList) ? GetSelIndex() != SavedIndex : GetText() != SavedText;
}

void TGComboBox::SaveInitialValue() {
    SavedIndex = GetSelIndex();
    SavedText = GetText();
}

void TGComboBox::Empty() {
    // A drop-down list keeps its selection.
    if (!HasStyle(Style::DropDownList))
        SetText({});
}

void TGComboBox::CommitChange() {
    if (Grid && GetText() != SavedText)
        Grid->OfferValue(*this, GetText());
}

void TGComboBox::GotFocus() {
    // The baseline is taken before the grid begins the edit, and outside a grid too.
    SaveInitialValue();
    if (Grid)
        Grid->BeginEdit(*this, nullptr);
}

void TGComboBox::LostFocus() {
    if (Grid)
        LeaveCell(nullptr);
}

bool TGComboBox::IsGridKey(TKey key) const {
    switch (key) {
    case TKey::Left:
    case TKey::Right: return false;
    case TKey::Prior:
    case TKey::Next:
    case TKey::Home:
    case TKey::End:
    case TKey::Up:
    case TKey::Down: return !IsDropped();
    default: return true;
    }
}

int TGComboBox::CellHeight() {
    const bool ownerDrawn = HasStyle(Style::OwnerDrawItems);
    // Without a window or a grid, or with owner-drawn items, the height comes from the dialog
    // units instead of the cell font.
    if (!IsWindow() || !Grid || ownerDrawn)
        return (ownerDrawn ? MulDiv(DialogBaseUnits.Height, 3, 2) : MulDiv(DialogBaseUnits.Height, 5, 4)) -
               !HasThreeDLook();

    constexpr int leastPadding = 5;
    constexpr int mostPadding = 9;
    constexpr int heightPerPixelOfPadding = 4;
    const int text = TDC(Grid->GetCellFont()).GetTextMetrics().tmHeight;
    // A text height of 16 gets 4 + 4 = 8 pixels of padding, making 24, or 25 with the 3-D look; at
    // 24 the padding would be 10 and is held to 9.
    return text + std::clamp(leastPadding - 1 + text / heightPerPixelOfPadding, leastPadding, mostPadding) +
           HasThreeDLook();
}

void TGComboBox::PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign) {
    const CellState state = StateOf(RowOf(cell));
    if (state == CellState::Blank)
        return;
    const TControlColors colors = PrepareCell(dc, cell, InactiveColors());
    if (state == CellState::Normal)
        DrawClosedBox(dc, cell, ValueAs<std::string>(value), colors);
    else
        dc.DrawText(ValueAs<std::string>(value), cell.Inflated(-TextInset.Width, 0), {.VCenter = true});
}

void TGComboBox::Paint(TDC& dc, const TRect&) {
    // DrawClosedBox may leave the space under the box untouched, so the whole client area is
    // filled first.
    dc.FillRect(GetClientRect(), GetBkColor());
    DrawClosedBox(dc, GetClientRect(), GetText(), {SysColor::HighlightText, SysColor::Highlight});
}

// In a taller row the box keeps its own height at the top. A style with an edit field leaves a gap
// before the button.
void TGComboBox::DrawClosedBox(TDC& dc, const TRect& cell, const std::string& text,
                               const TControlColors& colors) {
    const int height = CellHeight();
    const TRect box{cell.Left, cell.Top, cell.Right, cell.Top + std::min(cell.Height(), height)};
    // In a cell narrower than the button, the button shrinks to the cell instead of reaching past
    // its left edge.
    const TRect button{std::max(box.Left, box.Right - ButtonWidth), box.Top, box.Right,
                       box.Bottom - HasThreeDLook()};
    const int gap = HasStyle(Style::DropDownList) ? 0 : DialogBaseUnits.Width;
    // Runs one column into the button, so the button must be drawn after this area is filled. With
    // a button starting at 83 and a gap of 8 the area ends at 76, without the gap at 84.
    const TRect area{box.Left, box.Top, button.Left + 1 - gap, box.Bottom};
    dc.FillRect(area, colors.Background);
    DrawArrowButton(dc, button, height);
    dc.SetTextColor(*colors.Text);
    dc.DrawText(text, area.Inflated(-TextInset.Width, -TextInset.Height), {.VCenter = true});
}

int TGComboBox::MeasureItem() {
    return DialogBaseUnits.Height;
}

void TGComboBox::DrawListItem(TDrawItem& item) {
    // PrepareListItem runs before the text is drawn, so its fill cannot cover the text.
    item.Dc.DrawText(PrepareListItem(item), item.Rect, {.VCenter = true});
}

std::string TGComboBox::PrepareListItem(TDrawItem& item) {
    item.Dc.FillRect(item.Rect, item.Selected ? ItemSelBkColor : GetBkColor());
    // A disabled item keeps the ordinary text colour even on the selection's background.
    item.Dc.SetTextColor(item.Selected && !item.Disabled ? ItemSelTextColor : GetTextColor());
    return GetString(item.Index);
}
