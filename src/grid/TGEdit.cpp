#include "grid/TGEdit.h"

// Without a frame, the live text lies exactly where the cell's was painted.
void TGEdit::Create() {
    if (Grid)
        ModifyStyle(Style::Border, Style::None);
    TGControl::Create();
}

void TGEdit::SetText(const std::string& text) {
    TEdit::SetText(text.substr(0, text.find_last_not_of(' ') + 1));
}

// A text that is too long ends at the last word that fits.
void TGEdit::PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) {
    PrepareCell(dc, cell, InactiveColors());
    const auto text = ValueAs<std::string>(value);
    const TRect place = GetFormatRect(cell.Size()).Offset(cell.Left, cell.Top);
    dc.DrawText(text, place, {.Align = align, .WordBreak = dc.GetTextWidth(text) > place.Width()});
}
