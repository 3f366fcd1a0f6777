#include "grid/TGComboBox.h"

#include "grid/GridKit.h"
#include "platform/window/Desktop.h"
#include "resources/Ids.h"

namespace {

constexpr int ButtonWidth = 2 * DialogBaseUnits.Width + 1;
constexpr TSize ArrowSize{7, 4};
constexpr int TextInset = 3;

void DrawArrowButton(TDC& dc, const TRect& button) {
    dc.FillRect(button, SysColor::BtnFace);
    dc.FrameRect(button, SysColor::BtnShadow);
    Draw3dFrame(dc, button.Inflated(-1, -1), 1, SysColor::BtnHighlight, SysColor::BtnFace);
    dc.DrawImage(Img::ComboArrow, button.Centered(ArrowSize));
}

} // namespace

// Drawn by the cells' painter, the live box differs from them only in its colours.
void TGComboBox::Create() {
    if (Grid && HasStyle(Style::DropDownList))
        ModifyStyle(Style::None, Style::OwnerPaint);
    TGControl::Create();
}

void TGComboBox::SetText(const std::string& text) {
    if (const int exact = IsWindow() ? FindExactString(text) : -1; exact >= 0)
        SetSelIndex(exact);
    else
        TComboBox::SetText(text);
}

bool TGComboBox::IsModified() const {
    return HasStyle(Style::DropDownList) ? GetSelIndex() != SavedIndex : GetText() != SavedText;
}

void TGComboBox::SaveInitialValue() {
    SavedIndex = GetSelIndex();
    SavedText = GetText();
}

void TGComboBox::Empty() {
    if (!HasStyle(Style::DropDownList))
        SetText({});
}

void TGComboBox::CommitChange() {
    if (Grid && GetText() != SavedText)
        Grid->OfferValue(*this, GetText());
}

void TGComboBox::GotFocus() {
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
    if (!IsWindow() || !Grid || ownerDrawn)
        return (ownerDrawn ? MulDiv(DialogBaseUnits.Height, 3, 2) : MulDiv(DialogBaseUnits.Height, 5, 4)) -
               !HasThreeDLook();

    constexpr int leastPadding = 5;
    constexpr int mostPadding = 9;
    constexpr int heightPerPixelOfPadding = 4;
    const int text = TDC(Grid->GetCellFont()).GetTextMetrics().tmHeight;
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
        dc.DrawText(ValueAs<std::string>(value), cell.Inflated(-TextInset, 0), {.VCenter = true});
}

void TGComboBox::Paint(TDC& dc, const TRect&) {
    dc.FillRect(GetClientRect(), GetBkColor());
    DrawClosedBox(dc, GetClientRect(), GetText(), {SysColor::HighlightText, SysColor::Highlight});
}

void TGComboBox::DrawClosedBox(TDC& dc, const TRect& box, const std::string& text,
                               const TControlColors& colors) const {
    const TRect button{std::max(box.Left, box.Right - ButtonWidth), box.Top, box.Right, box.Bottom};
    const int gap = HasStyle(Style::DropDownList) ? 0 : DialogBaseUnits.Width;
    const TRect area{box.Left, box.Top, button.Left - gap, box.Bottom};
    dc.FillRect(area.Inflated(-1, -1), colors.Background);
    dc.SetTextColor(*colors.Text);
    dc.DrawText(text, {area.Left + TextInset, area.Top, area.Right - 1, area.Bottom}, {.VCenter = true});
    DrawArrowButton(dc, button);
}

int TGComboBox::MeasureItem() {
    return DialogBaseUnits.Height;
}

void TGComboBox::DrawListItem(TDrawItem& item) {
    item.Dc.DrawText(PrepareListItem(item), item.Rect, {.VCenter = true});
}

std::string TGComboBox::PrepareListItem(TDrawItem& item) {
    item.Dc.FillRect(item.Rect, item.Selected ? ItemSelBkColor : GetBkColor());
    item.Dc.SetTextColor(item.Selected && !item.Disabled ? ItemSelTextColor : GetTextColor());
    return GetString(item.Index);
}
