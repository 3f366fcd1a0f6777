#include "grid/TGCheckBox.h"

#include "grid/GridKit.h"
#include "resources/Ids.h"

namespace {

// Each image holds the empty box and, to its right, the checked one.
constexpr TSize BoxSize{14, 13};
constexpr int RaisedTitleGap = 4;
constexpr int FlatTitleGap = 5;

} // namespace

void TGCheckBox::Create() {
    if (Grid)
        ModifyStyle(Style::None, Style::OwnerPaint);
    TGControl::Create();
}

void TGCheckBox::PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) {
    PrepareCell(dc, cell, CtlColor());
    DrawBox(dc, cell, ValueAs<TCheckState>(value), align, StateOf(RowOf(cell)));
}

void TGCheckBox::Paint(TDC& dc, const TRect&) {
    dc.FillRect(GetClientRect(), SysColor::Window);
    dc.FrameRect(GetClientRect(), SysColor::Highlight);
    dc.SetTextColor(GetTextColor());
    DrawBox(dc, GetClientRect(), GetCheck(), ColumnAlign, CellState::Normal);
}

void TGCheckBox::DrawBox(TDC& dc, const TRect& cell, TCheckState check, TAlign align, CellState state) const {
    const bool raised = HasThreeDLook() && state == CellState::Normal;
    const int image = !raised ? Img::FlatBoxes : NewShellLook ? Img::TickedBoxes : Img::CrossedBoxes;
    const int room = cell.Width() - BoxSize.Width;
    const int left = cell.Left + (align == TAlign::Left     ? 0
                                  : align == TAlign::Center ? (room + 1) / 2
                                                            : room);
    const TRect box = TRect::At({left, cell.Top + (cell.Height() - BoxSize.Height) / 2}, BoxSize);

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
