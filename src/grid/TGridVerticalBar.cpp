/*
 * Paints a band beside each visible row, with its number or label and the current row's marker,
 * and selects rows on a left press. Painting and clicks both work out rows from the grid's TopRow
 * and RowPitch, so the bar stores no row positions of its own.
 */
#include "grid/GridKit.h"
#include "grid/TGridParts.h"

int TGrid::VerticalBar::Width() const {
    constexpr int padding = 8;
    constexpr int narrowest = 16;
    // With an average character width of 6, four characters need 32 pixels; a single one would
    // give 14 and is raised to 16.
    return std::max(LabelChars * TDC(Grid.GetTitleFont()).GetTextMetrics().tmAveCharWidth + padding,
                    narrowest);
}

void TGrid::VerticalBar::UseLabels(int characters) {
    if (IsWindow())
        return;
    ShowNumbers = false;
    LabelChars = characters == 0 ? DefaultLabelChars : characters;
}

void TGrid::VerticalBar::Paint(TDC& dc, const TRect& dirty) {
    dc.FillRect(dirty, Grid.GetColor(TGridColor::Face));
    dc.SelectFont(Grid.GetTitleFont());
    dc.SetTextColor(Grid.GetColor(TGridColor::Text));
    for (int row = Grid.TopRow; Grid.IsRowVisible(row); ++row) {
        // One pixel less than the pitch leaves room for the line beneath, level with the grid
        // lines of the cells.
        const TRect band = TRect::At(0, Grid.BandRect(row).Top, GetClientRect().Width(), Grid.RowPitch - 1);
        Draw3dFrame(dc, band, 1, Grid.GetColor(TGridColor::Light), Grid.GetColor(TGridColor::Dark));
        dc.FillRect(TRect::At(0, band.Bottom, band.Width(), 1), Grid.GetColor(TGridColor::Frame));
        if (row != Grid.CurrentRow() || Grid.Options.MarkerStyle != TMarkerStyle::TriangleOnly)
            DrawLabel(dc, row, band);
        // The marker comes after the label, since the inverted style has to reverse the finished
        // text too.
        if (row == Grid.CurrentRow())
            DrawMarker(dc, band);
    }
}

void TGrid::VerticalBar::DrawLabel(TDC& dc, int row, const TRect& band) const {
    const std::string text =
        ShowNumbers ? std::to_string(row + 1) : ValueAs<std::string>(Grid.GetCellData(row, RowHeaderId));
    dc.DrawText(text, band.Inflated(-3, -1), {.Align = TAlign::Right, .VCenter = true});
}

void TGrid::VerticalBar::DrawMarker(TDC& dc, const TRect& band) const {
    if (Grid.Options.MarkerStyle == TMarkerStyle::Inverted) {
        dc.InvertRect(band);
        return;
    }
    // Draws a triangle pointing right from columns one pixel wide, each losing a pixel at the top
    // and bottom. A band 19 high gives heights of 11, 9, 7, 5, 3 and 1, if it is wide enough.
    for (TRect rest = band.Inflated(-6, -4); rest.Top < rest.Bottom && rest.Left < rest.Right;
         ++rest.Left, ++rest.Top, --rest.Bottom)
        dc.FillRect(TRect::At(rest.Left, rest.Top, 1, rest.Height()), Grid.GetColor(TGridColor::Text));
}

// A hidden editor must not hold an edit that nobody can see.
void TGrid::VerticalBar::EvMouseButton(const TMouseEvent& event) {
    // If the commit is refused, the selection and the editor stay as they are, but the click is
    // still forwarded.
    if (event.Msg == TMouseMsg::LButtonDown && Grid.RowPitch > 0 && Grid.CommitPendingEdit()) {
        Grid.SelectRow(Grid.TopRow + event.Point.Y / Grid.RowPitch, event.Keys);
        if (Grid.ActiveColumn)
            Grid.ActiveColumn->HideControl();
    }
    ForwardMouse(event, Forward::No);
}
