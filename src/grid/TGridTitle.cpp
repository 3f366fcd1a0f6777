/*
 * Draws the column titles and lets the user drag their right edges. A press near an edge starts a
 * drag and hides a visible active editor; mouse moves then resize the column, and releasing the
 * button repaints the cells and shows the editor again. SizingColumn is the state that ties these
 * handlers together: while it is set, button events stay here, and otherwise they go on to the
 * grid.
 */
#include "grid/GridKit.h"
#include "grid/TGridParts.h"
#include "platform/window/Desktop.h"
#include "resources/Ids.h"

int TGrid::Title::Height() const {
    constexpr int padding = 6;
    constexpr int lowest = 10;
    return IsVisible() ? std::max(TDC(Grid.GetTitleFont()).GetTextMetrics().tmHeight + padding, lowest) : 0;
}

void TGrid::Title::Paint(TDC& dc, const TRect& dirty) {
    const TRect bar = GetClientRect();
    dc.FillRect(dirty, Grid.GetColor(TGridColor::Face));
    dc.SelectFont(Grid.GetTitleFont());
    dc.SetTextColor(Grid.GetColor(TGridColor::Text));
    for (const Column* column : Grid.ShownColumns())
        DrawTitle(dc, *column);
    // The cell area's border is the bottom edge.
    dc.FrameRect({bar.Left, bar.Top, bar.Right, bar.Bottom + 1}, Grid.GetColor(TGridColor::Frame));
}

void TGrid::Title::DrawTitle(TDC& dc, const Column& column) const {
    const TRect cell{column.X + 1, 1, column.Right(), GetClientRect().Bottom};
    Draw3dFrame(dc, cell, 1, Grid.GetColor(TGridColor::Light), Grid.GetColor(TGridColor::Dark));
    dc.FillRect(TRect::At(cell.Right, 0, 1, cell.Bottom), Grid.GetColor(TGridColor::Frame));
    // GS_TITLES centres the titles as GS_CENTERTITLES does, so a title that shows is always centred.
    const TAlign align = Grid.HasGridStyle(GS_TITLES | GS_CENTERTITLES) ? TAlign::Center : column.Alignment;
    dc.DrawText(column.TitleText, cell.Inflated(-1, -1), {.Align = align, .VCenter = true});
}

TGrid::Column* TGrid::Title::ColumnWithEdgeAt(int x) const {
    constexpr int reach = 4;
    if (Grid.HasGridStyle(GS_RESIZECOLUMNS))
        for (Column* column : Grid.ShownColumns())
            if (std::abs(x + 1 - column->Right()) <= reach)
                return column;
    return nullptr;
}

// The editor keeps the focus while it is out of sight during the drag.
void TGrid::Title::EvMouseButton(const TMouseEvent& event) {
    // The exchange ends the drag in the same step as it tests for one. A release without a drag
    // falls through and is forwarded.
    if (event.Msg == TMouseMsg::LButtonUp && std::exchange(SizingColumn, nullptr)) {
        Grid.CellArea->Invalidate();
        if (std::exchange(EditorWasVisible, false) && Grid.ActiveColumn)
            Grid.ActiveColumn->ShowControl();
        return;
    }
    if (event.Msg == TMouseMsg::LButtonDown && !SizingColumn) {
        SizingColumn = ColumnWithEdgeAt(event.Point.X);
        DragX = event.Point.X;
        const Column* active = Grid.ActiveColumn;
        // Recorded before the editor is hidden, since its visibility cannot be read back
        // afterwards.
        EditorWasVisible = SizingColumn && active && active->Control().IsVisible();
        if (EditorWasVisible)
            active->HideControl();
    }
    if (!SizingColumn)
        ForwardMouse(event, Forward::No);
}

void TGrid::Title::EvMouseMove(const TMouseEvent& event) {
    if (!SizingColumn)
        return;
    // DragX stores the limited position, not the pointer's. Once the column is at its narrowest,
    // it does not widen again until the pointer has come back to the edge.
    const int x = std::max(event.Point.X, SizingColumn->X + NarrowestColumn);
    Grid.ResizeColumn(SizingColumn, x - std::exchange(DragX, x), NarrowestColumn);
}

void TGrid::Title::EvSetCursor(TWindow&, TPoint point) {
    SetCursor(SizingColumn || ColumnWithEdgeAt(point.X) ? Img::ResizeCursor : Cursor::Arrow);
}
