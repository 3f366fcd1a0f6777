// A grid of cells that are edited in place. It stores no values: it asks its derived class through
// GetCellData and hands edits back through SetCellData.
//
// Each column has one editor, and the editor's control id names the column. Only the editor of the
// active column shows, over the current row. A changed value is validated and stored when that editor
// loses the focus, when the row is left, and when an owner calls CommitPendingEdit. While the rows
// change under it, the focus is parked on the title bar.
//
// Changes only invalidate, so any number of them cost one repaint.
#pragma once

#include "grid/TBitField.h"
#include "grid/TGridEditor.h"

using TGridStyle = unsigned;

constexpr TGridStyle GS_VSCROLL = 0x0001;
constexpr TGridStyle GS_HSCROLL = 0x0002;
constexpr TGridStyle GS_TITLES = 0x0004;
constexpr TGridStyle GS_ROWHEADER = 0x0008;
// While the columns fit across, or a bounded grid's rows fit down, the scroll bar for that direction
// is hidden with the AUTO styles and greyed with the DISABLE ones.
constexpr TGridStyle GS_AUTOHSCROLL = 0x0010;
constexpr TGridStyle GS_AUTOVSCROLL = 0x0020;
constexpr TGridStyle GS_DISABLEHSCROLL = 0x0040;
constexpr TGridStyle GS_DISABLEVSCROLL = 0x0080;
constexpr TGridStyle GS_CENTERTITLES = 0x0100;
constexpr TGridStyle GS_ROWMOVE = 0x0200;
constexpr TGridStyle GS_RESIZECOLUMNS = 0x0400;
// The cell area is never wider than the columns.
constexpr TGridStyle GS_CLIPCOLUMNS = 0x0800;
constexpr TGridStyle GS_SINGLESEL = 0x1000;
constexpr TGridStyle GS_MULTISEL = 0x2000;
constexpr TGridStyle GS_ARROWCURSOR = 0x4000;
// The cell area is never higher than the rows of a bounded grid.
constexpr TGridStyle GS_FIXEDROWS = 0x8000;

enum class TEnterMode { NextCell, NextRow, NotHandled, Swallowed };
enum class TTabMode { WithinRow, NextCell, LeaveGrid };
enum class TMarkerStyle { TriangleOnly, Triangle, Inverted };
enum class TSelectionMode { None, Single, Multiple, CurrentRow };
enum class TGridColor { Text, Face, Light, Dark, Frame };

struct TGridOptions {
    static constexpr int Unbounded = -1;

    TGridStyle Style = 0;
    int MaxRows = Unbounded;
    TEnterMode EnterMode = TEnterMode::NextCell;
    TTabMode TabMode = TTabMode::NextCell;
    TMarkerStyle MarkerStyle = TMarkerStyle::Inverted;
};

class TGrid : public TControl {
public:
    struct Column {
        TGrid& Grid;
        TGridEditor& Editor;
        std::string TitleText;
        TAlign Alignment;
        bool Hidden;
        // In the cell area, after scrolling. The width includes the grid line, and is 0 while hidden.
        int X = 0;
        int Width = 0;
        int SavedWidth = 0;
        std::optional<TFont> ColumnFont;

        TControl& Control() const { return Editor.Control(); }
        int Id() const { return Control().GetId(); }
        int Right() const { return X + Width; }
        const TFont& Font() const { return ColumnFont ? *ColumnFont : Grid.CellFont; }
        bool IsActivatable() const;
        // Says whether the editor has the focus now.
        bool Activate();
        void ShowControl() const;
        void HideControl() const;
    };

    struct Band {
        int Row, Top;
    };

    enum class Forward { No, Yes };
    // GetCellData with this id gives a row's label.
    static constexpr int RowHeaderId = 0;
    static constexpr int NoRow = -1;
    static constexpr int NarrowestColumn = 8;

    TGrid(TWindow* parent, int id, const TRect& place, const TGridOptions& options);
    TGrid(TDialog& dialog, int id, const TGridOptions& options);
    ~TGrid() override;

    // Columns. Those that are found by editor or id are the shown ones.
    void AddColumn(TGridEditor& editor, const std::string& title, TAlign alignment = TAlign::Left,
                   bool hidden = false);
    void RemoveColumn(Column* column, bool destroyEditor);
    void RemoveColumnById(int id, bool destroyEditor) { RemoveColumn(FindColumnById(id), destroyEditor); }
    Column* FindColumnById(int id) const;
    Column* FindColumnByControl(const TWindow* editor) const;
    Column* ColumnAtPoint(TPoint inCellArea) const;
    void SetColumnTitle(int id, const std::string& title);
    void SetColumnCaption(int id, const std::string& title) { SetColumnTitle(id, title); }
    std::optional<std::string> GetColumnTitle(int id) const;
    void SetColumnWidth(int id, int width);
    int GetColumnWidth(int id) const;
    void ResizeColumn(Column* column, int dx, int minimumWidth);
    void HideColumn(int id);
    void ShowColumn(int id);
    void HideShowColumns(bool hide, const std::vector<int>& ids);
    bool IsColumnHidden(int id) const { return !FindColumnById(id); }
    // No shown column can take input.
    bool IsReadOnly() const;

    // Fonts and the row header, before the grid is a window. A height of 0 keeps the one there is.
    void SetFont(const TFont& font);
    void SetTitleFont(const TFont& font);
    void SetColumnFont(int id, const TFont& font);
    const TFont& GetCellFont() const { return CellFont; }
    const TFont& GetTitleFont() const { return TitleFont ? *TitleFont : CellFont; }
    const TFont& GetColumnFont(int id) const;
    void UseRowLabels(int characters);
    void ShowRowLabels(bool labels);
    void SetRowHeaderWidth(int width);
    void SetMarkerStyle(TMarkerStyle style);

    // Rows
    int CurrentRow() const { return TopRow + CursorOffset; }
    int GetTopRow() const { return TopRow; }
    int GetRowCount() const { return RowCount; }
    int GetVisibleRows() const { return VisibleRows; }
    void SetRowCount(int count);
    void SetMaxRows(int count);
    void SetRowHeight(int height);
    void SwapRows(int a, int b);
    void SetDefaultCellState(CellState state);

    // Moving. Each says whether it got there.
    bool GoToRow(int row, bool activate);
    bool MoveRows(int delta, bool activate) { return GoToRow(CurrentRow() + delta, activate); }
    void Home();
    bool FirstColumn() { return EnterRow(Direction::Right); }
    bool LastColumn() { return EnterRow(Direction::Left); }
    bool NextColumn() { return StepColumn(Direction::Right); }
    bool PrevColumn() { return StepColumn(Direction::Left); }
    void ActivateNearestColumn(const Column& column);
    bool HasFocus() const { return Contains(GetFocus()); }

    // Validates and stores what has been typed or chosen. False when it was refused.
    bool CommitPendingEdit();
    // The same, and then RowCommitted.
    bool CommitEdit() { return CommitPendingEdit() && RowCommitted(CurrentRow()); }
    // Tells the user when the column's editor refuses what has been typed into it.
    bool ValidateEditor(const Column* column);
    // For an owner who has changed the data under the editor, having committed first.
    void ReloadEditor();

    // Selection
    bool SelectRow(int row, TModifiers keys = {});
    void ClearSelection();
    bool IsRowSelected(int row) const { return row >= 0 && (row == SelRow || Selection.Test(row)); }
    int GetSelectedCount() const { return SelCount + (SelRow != NoRow); }
    int GetFirstSelected();
    std::vector<int> GetSelectedRows();
    int GetSelection(TBitField& selection) const;

    // Geometry and painting
    Band RowAtY(int y) const;
    // In the cell area, without the grid lines.
    TRect CellRect(int row, const Column& column) const;
    int GetFullWidth() const;
    int GetFullHeight() const;
    void ShrinkToColumns();
    void ScrollHorz(int dx);
    void ScrollHorzTo(int x) { ScrollHorz(x - HScrollPos); }
    void RedrawCell(int row, int id);
    void RedrawRow(int row);
    void RedrawVisibleRows();

    // For the editors
    bool Realize();
    void BeginEdit(TGridEditor& editor, TWindow* losing);
    void EndEdit(TGridEditor& editor, TWindow* gaining, bool commit);
    // Stores the value in the editor's cell of the current row, if ValidateCell accepts it.
    bool OfferValue(TGridEditor& editor, const TValue& value);
    void RevealEditor();
    bool HandleKey(const TKeyEvent& key);
    // The point is in the grid window. Forwarded, a press also acts inside the editor that it activates.
    void MouseEvent(const TMouseEvent& event, Forward forward);

    // Hooks that the editors ask too
    virtual bool ValidateCell(int /*row*/, int /*id*/, const TValue&) { return true; }
    virtual CellState GetCellState(int /*row*/, int /*id*/) { return DefaultCellState; }
    virtual std::optional<TControlColors> GetCellColors(int /*row*/, int /*id*/, bool /*forEditor*/) {
        return {};
    }
    virtual TColor GetColor(TGridColor use) const;

    std::string GetClassName() const override { return "TGrid16"; }
    void Create() override;
    bool CanClose() override;
    void Paint(TDC& dc, const TRect& dirty) override;
    void EvSize(TSize) override { Layout(); }
    void EvSetFocus(TWindow* losing) override;
    void EvKillFocus(TWindow* gaining) override;

    bool AllowRowMove = false;
    TColor LineColor = Color::Gray;
    TColor CellBkColor = SysColor::Window;
    TColor SelBkColor = SysColor::Highlight;
    TColor SelTextColor = SysColor::HighlightText;
    // Of the window outside the grid's frame
    TColor FaceColor = SysColor::BtnFace;

protected:
    // A cell without a value gives none. Texts, captions and list entries are strings.
    virtual TValue GetCellData(int row, int id) = 0;
    virtual void SetCellData(int row, int id, const TValue& value) = 0;
    virtual void CellChanged(int /*row*/, int /*id*/, const TValue&) {}
    virtual bool RowCommitted(int /*row*/) { return true; }
    virtual bool InsertRow(int /*row*/) { return false; }
    virtual bool DeleteRow(int /*row*/) { return false; }
    // Asked before an unbounded grid grows to hold the row, which may be changed.
    virtual bool CanGrowTo(int& /*row*/) { return true; }
    virtual void SelectionChanged(int /*row*/, bool /*selected*/) {}
    virtual void CurrentRowChanged(int /*row*/, int /*oldRow*/) {}
    virtual void TopRowChanged(int /*firstVisible*/, int /*lastVisible*/) {}

    // These say whether they consumed the event, whose point is in the part that was hit.
    virtual bool OnCellClick(const TMouseEvent&, int /*row*/, int /*id*/) { return false; }
    virtual bool OnTitleClick(const TMouseEvent&, int /*id*/) { return false; }
    virtual bool OnRowHeaderClick(const TMouseEvent&, int /*row*/) { return false; }
    virtual void OnLButtonDown(const TMouseEvent&) {}
    virtual void OnLButtonUp(const TMouseEvent&) {}
    virtual void OnLButtonDblClk(const TMouseEvent&) {}
    virtual void OnRButtonDown(const TMouseEvent&) {}
    virtual void OnRButtonUp(const TMouseEvent&) {}
    virtual void OnRButtonDblClk(const TMouseEvent&) {}

    // These say whether they handled the key.
    virtual bool KeyTab(const TKeyEvent& key);
    virtual bool KeyReturn(const TKeyEvent& key);
    virtual bool KeyEscape(const TKeyEvent& key);
    virtual bool KeyPrior(const TKeyEvent& key);
    virtual bool KeyNext(const TKeyEvent& key);
    virtual bool KeyHome(const TKeyEvent& key);
    virtual bool KeyEnd(const TKeyEvent& key);
    virtual bool KeyLeft(const TKeyEvent& key);
    virtual bool KeyRight(const TKeyEvent& key);
    virtual bool KeyUp(const TKeyEvent& key);
    virtual bool KeyDown(const TKeyEvent& key);
    virtual bool KeyInsert(const TKeyEvent& key);
    virtual bool KeyDelete(const TKeyEvent& key);

    CellState DefaultCellState = CellState::Normal;
    TSelectionMode SelectionMode = TSelectionMode::None;

private:
    class Part;
    class Client;
    class Title;
    class VerticalBar;
    class VScroll;
    class HScroll;

    enum class Direction { Left = -1, Right = 1 };

    void Init();
    bool HasGridStyle(TGridStyle bits) const { return (Options.Style & bits) != 0; }
    bool IsBounded() const { return Options.MaxRows > 0; }
    bool IsRowVisible(int row) const { return row >= TopRow && row < TopRow + VisibleRows; }
    void CreateCellFont();
    void AttachColumn(Column& column);
    std::vector<Column*> ShownColumns() const;
    void PlaceColumns();
    void ColumnsChanged();

    bool GrowTo(int& row);
    void MoveView(int row);
    void ScrollRows(int oldTopRow);
    bool EnterRow(Direction direction);
    bool StepColumn(Direction direction);
    bool ActivateFirstOf(const std::vector<Column*>& columns);
    std::vector<Column*> ColumnsBeyond(const Column* start, Direction direction) const;
    void FocusScrollBar();

    void LoadEditor(const Column& column);
    void StoreValue(TGridEditor& editor, const TValue& value);
    void EmptyEditors();
    void ParkFocus();
    void ReactivateEditor();

    void StepCells(Direction direction, int count);
    bool MoveVertically(const TKeyEvent& key, int step);
    void LeaveGrid(bool backwards);

    void SetSelRow(int row);
    void ToggleSelected(int row);

    void Layout();
    void FitCellArea(TSize size);
    void FitRows();
    void PlaceParts();
    bool NeedHScroll() const;
    bool NeedVScroll() const;
    void SetVisibleRows(int count);
    void SetVScrollRange();
    void SetHScrollRange();
    int VScrollWidth() const;
    int HScrollHeight() const;
    TRect CellAreaRect() const;
    TRect BandRect(int row) const;

    void Draw3DBox(TDC& dc, const TRect& box) const;
    void PaintCells(TDC& dc, const TRect& dirty);
    void PaintRow(TDC& dc, int row, const TRect& dirty);
    void PaintGridLines(TDC& dc) const;
    std::optional<TControlColors> EditorCtlColor(TWindow& editor, TControlType type);

    void PressCell(const TMouseEvent& event, int row, Column& column, Forward forward);
    bool IsEditedByClick(const Column& column);
    void ToggleInPlace(const Column& column);
    void CallMouseHook(const TMouseEvent& event);
    void UpdateCursor(TPoint inCellArea);

    TGridOptions Options;
    std::vector<std::unique_ptr<Column>> Columns;
    Column* ActiveColumn = nullptr;
    TFont CellFont;
    std::optional<TFont> TitleFont;

    std::unique_ptr<Client> CellArea;
    std::unique_ptr<VScroll> VScrollBar;
    std::unique_ptr<HScroll> HScrollBar;
    std::unique_ptr<VerticalBar> RowHeader;
    std::unique_ptr<Title> TitleBar;

    bool Realized = false;
    bool DataStored = false;
    // The editor comes back on another row, and the columns are to stay where the user scrolled them.
    bool Reactivating = false;
    // The editor is about to report a press that the grid itself has handed to it.
    bool SwallowMouse = false;

    int RowCount = 0;
    int TopRow = 0;
    int CursorOffset = 0;
    int VisibleRows = 1;
    // A row's height with its grid line
    int RowPitch = 0;
    int HScrollPos = 0;
    int TotalWidth = 0;
    int CellAreaWidth = 0;
    int CellAreaHeight = 0;
    int TitleHeight = 0;
    int RowHeaderWidth = 0;

    int SelRow = NoRow;
    int SelAnchor = NoRow;
    int SelCount = 0;
    TBitField Selection;
};
