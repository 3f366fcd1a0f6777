// The five child windows of a grid. They paint what is theirs and leave every decision to the grid.
#pragma once

#include "grid/TGrid.h"
#include "platform/controls/TScrollBar.h"

// Base of the cell area, the titles and the row header. The grid is the parent window and must
// outlive the part, which holds a plain reference to it. The scroll bars derive from TScrollBar
// instead and keep a reference of their own.
class TGrid::Part : public TControl {
public:
    Part(TGrid& grid, TStyle style) : TControl(&grid, NoId, {}, style), Grid(grid) {}

protected:
    // MouseEvent expects grid coordinates and maps them on to the window concerned, so each part
    // converts its own point first. Forward::Yes lets a press that opens an editor be passed on to
    // that editor.
    void ForwardMouse(const TMouseEvent& event, Forward forward) {
        Grid.MouseEvent(event.At(MapPoint(event.Point, Grid)), forward);
    }

    TGrid& Grid;
};

// The cell area. The editors are its children.
class TGrid::Client : public Part {
public:
    explicit Client(TGrid& grid) : Part(grid, Style::Border | Style::Opaque) {}

    std::string GetClassName() const override { return "TGrid::Client16"; }
    void Paint(TDC& dc, const TRect& dirty) override { Grid.PaintCells(dc, dirty); }
    // Focus changes of the cell area are handled as those of the grid itself.
    void EvSetFocus(TWindow* losing) override { Grid.EvSetFocus(losing); }
    void EvKillFocus(TWindow* gaining) override { Grid.EvKillFocus(gaining); }
    // The one part that asks for forwarding, since a press here can land on an editor that has
    // just been opened.
    void EvMouseButton(const TMouseEvent& event) override { ForwardMouse(event, Forward::Yes); }
    void EvSetCursor(TWindow&, TPoint point) override { Grid.UpdateCursor(point); }
    std::optional<TControlColors> EvCtlColor(TWindow& editor, TControlType type) override {
        return Grid.EditorCtlColor(editor, type);
    }
};

// The column titles, whose right edges can be dragged.
class TGrid::Title : public Part {
public:
    Title(TGrid& grid, bool shown) : Part(grid, shown ? Style::None : Style::Hidden) {}

    // Is 0 while the titles are hidden.
    int Height() const;

    std::string GetClassName() const override { return "TGrid::Title16"; }
    void Paint(TDC& dc, const TRect& dirty) override;
    void EvMouseButton(const TMouseEvent& event) override;
    void EvMouseMove(const TMouseEvent& event) override;
    void EvSetCursor(TWindow& under, TPoint point) override;

private:
    void DrawTitle(TDC& dc, const Column& column) const;
    // Null when no edge is near or the grid lacks GS_RESIZECOLUMNS.
    Column* ColumnWithEdgeAt(int x) const;

    // The column whose edge is being dragged
    Column* SizingColumn = nullptr;
    // The pointer position up to which the drag has been applied, in the title window's
    // coordinates.
    int DragX = 0;
    // Set when the drag hid the active editor, so that releasing the button brings back an editor
    // that was showing and no other.
    bool EditorWasVisible = false;
};

// The row header: a number or a label for each visible row, and the current row's marker.
class TGrid::VerticalBar : public Part {
public:
    explicit VerticalBar(TGrid& grid) : Part(grid, Style::Border) {}

    int Width() const;
    // Has an effect only before the window is created. 0 characters stands for the default width.
    void UseLabels(int characters);

    std::string GetClassName() const override { return "TGrid::VerticalBar16"; }
    void Paint(TDC& dc, const TRect& dirty) override;
    void EvMouseButton(const TMouseEvent& event) override;

    // When false, the text comes from the grid's data for RowHeaderId.
    bool ShowNumbers = true;

private:
    static constexpr int DefaultLabelChars = 4;

    void DrawLabel(TDC& dc, int row, const TRect& band) const;
    void DrawMarker(TDC& dc, const TRect& band) const;

    // Determines the width of the bar for row numbers as well as for labels.
    int LabelChars = DefaultLabelChars;
};

// Moves the current row, not just the view.
class TGrid::VScroll : public TScrollBar {
public:
    explicit VScroll(TGrid& grid) : TScrollBar(&grid, TOrientation::Vertical), Grid(grid) {}

    void SBLineUp() override { Grid.MoveRows(-1, true); }
    void SBLineDown() override { Grid.MoveRows(1, true); }
    void SBPageUp() override { Grid.MoveRows(-Grid.VisibleRows, true); }
    void SBPageDown() override { Grid.MoveRows(Grid.VisibleRows, true); }
    void SBThumbPosition(int position) override { Grid.GoToRow(position, true); }
    // Tracking goes through GoToRow like any other move, so an edit that is refused stops the rows
    // from following the thumb.
    void SBThumbTrack(int position) override { Grid.GoToRow(position, true); }
    void SBTop() override { Grid.GoToRow(0, true); }
    // In an empty grid this asks for row -1, which GoToRow turns down because there are no rows.
    void SBBottom() override { Grid.GoToRow(Grid.RowCount - 1, true); }
    bool EvKeyDown(const TKeyEvent& key) override;

private:
    TGrid& Grid;
};

// Scrolls the columns by pixels.
class TGrid::HScroll : public TScrollBar {
public:
    explicit HScroll(TGrid& grid) : TScrollBar(&grid, TOrientation::Horizontal), Grid(grid) {}

    void SBLineUp() override { Grid.ScrollHorz(-LineMagnitude); }
    void SBLineDown() override { Grid.ScrollHorz(LineMagnitude); }
    void SBPageUp() override { Grid.ScrollHorz(-GetPageMagnitude()); }
    void SBPageDown() override { Grid.ScrollHorz(GetPageMagnitude()); }
    // Positions are pixel offsets, not column numbers.
    void SBThumbPosition(int position) override { Grid.ScrollHorzTo(position); }
    void SBThumbTrack(int position) override { Grid.ScrollHorzTo(position); }
    void SBTop() override { Grid.ScrollHorzTo(0); }
    void SBBottom() override { Grid.ScrollHorzTo(GetMaximum()); }

private:
    TGrid& Grid;
};
