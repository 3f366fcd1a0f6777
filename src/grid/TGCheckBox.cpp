#include "grid/TGCheckBox.h"

#include "grid/GridKit.h"
#include "resources/Ids.h"

namespace {

// Each image holds the empty box and, to its right, the checked one.
constexpr TSize BoxSize{14, 13};
constexpr int RaisedTitleGap = 4;
constexpr int FlatTitleGap = 5;
// Room for the focus frame around a box whose editor is narrowed to it
constexpr int FocusMargin = 2;

TRect BoxIn(const TRect& cell, TAlign align) {
    const int room = cell.Width() - BoxSize.Width;
    const int left = cell.Left + (align == TAlign::Left     ? 0
                                  : align == TAlign::Center ? (room + 1) / 2
                                                            : room);
    return TRect::At({left, cell.Top + (cell.Height() - BoxSize.Height) / 2}, BoxSize);
}

// Where the focus is, as the host marks it: every other pixel of a frame.
void DrawFocusFrame(TDC& dc, const TRect& frame, TColor color) {
    for (int x = frame.Left; x < frame.Right; x += 2)
        for (const int y : {frame.Top, frame.Bottom - 1})
            dc.FillRect(TRect::At(x, y, 1, 1), color);
    for (int y = frame.Top + 2; y < frame.Bottom - 1; y += 2)
        for (const int x : {frame.Left, frame.Right - 1})
            dc.FillRect(TRect::At(x, y, 1, 1), color);
}

} // namespace

void TGCheckBox::Create() {
    if (Grid)
        ModifyStyle(Style::None, Style::OwnerPaint);
    TGControl::Create();
}

// Centred, the box is all there is to click: beside it, a click goes to the cell.
TRect TGCheckBox::PlaceOver(const TRect& cell) const {
    if (ColumnAlign != TAlign::Center)
        return cell;
    const TRect around = BoxIn(cell, ColumnAlign).Inflated(FocusMargin, FocusMargin);
    return {std::max(around.Left, cell.Left), std::max(around.Top, cell.Top),
            std::min(around.Right, cell.Right), std::min(around.Bottom, cell.Bottom)};
}

void TGCheckBox::PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) {
    PrepareCell(dc, cell, CtlColor());
    DrawBox(dc, cell, ValueAs<TCheckState>(value), align, StateOf(RowOf(cell)));
}

// In the colours that its grid gives it, as every live editor is.
void TGCheckBox::Paint(TDC& dc, const TRect&) {
    const TControlColors colors = GetParent()->EvCtlColor(*this, GetControlType()).value_or(CtlColor());
    const TColor text = colors.Text.value_or(GetTextColor());
    dc.FillRect(GetClientRect(), colors.Background);
    dc.SetTextColor(text);
    DrawBox(dc, GetClientRect(), GetCheck(), ColumnAlign, CellState::Normal);
    DrawFocusFrame(dc, GetClientRect().Inflated(-1, -1), text);
}

void TGCheckBox::DrawBox(TDC& dc, const TRect& cell, TCheckState check, TAlign align, CellState state) const {
    const bool raised = HasThreeDLook() && state == CellState::Normal;
    const int image = !raised ? Img::FlatBoxes : NewShellLook ? Img::TickedBoxes : Img::CrossedBoxes;
    const TRect box = BoxIn(cell, align);

    const TDC::Clip inCell(dc, cell);
    const int gap = raised ? RaisedTitleGap : FlatTitleGap;
    dc.DrawText(GetText(),
                align == TAlign::Left ? TRect{box.Right + gap, cell.Top, cell.Right, cell.Bottom}
                                      : TRect{cell.Left + 1, cell.Top, box.Left - gap, cell.Bottom},
                {.VCenter = true});

    const TDC::Clip inBox(dc, box);
    const int imageLeft = box.Left - (check == TCheckState::Unchecked ? 0 : BoxSize.Width);
    dc.DrawImage(image, TRect::At(imageLeft, box.Top, 2 * BoxSize.Width, BoxSize.Height));
}
