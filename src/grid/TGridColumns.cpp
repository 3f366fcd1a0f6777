// The list of columns: adding, finding, sizing and hiding them.
#include "grid/TGridParts.h"

namespace {

template <class Test> TGrid::Column* FirstOf(const std::vector<TGrid::Column*>& columns, Test test) {
    const auto found = std::ranges::find_if(columns, test);
    return found == columns.end() ? nullptr : *found;
}

} // namespace

void TGrid::AddColumn(TGridEditor& editor, const std::string& title, TAlign alignment, bool hidden) {
    editor.Grid = this;
    const TAlign align = editor.Type() == ControlType::Button ? TAlign::Center : alignment;
    Column& column = *Columns.emplace_back(new Column{*this, editor, title, align, hidden});
    if (!Realized)
        return;
    column.Control().Create();
    CreateCellFont();
    AttachColumn(column);
    ColumnsChanged();
}

void TGrid::AttachColumn(Column& column) {
    constexpr int roomAroundCheckBox = 2;
    TGridEditor& editor = column.Editor;
    if (editor.CellHeight() >= RowPitch)
        SetRowHeight(editor.CellHeight());
    column.SavedWidth =
        editor.CellWidth() + 1 + (editor.Type() == ControlType::CheckBox ? roomAroundCheckBox : 0);
    column.Width = column.Hidden ? 0 : column.SavedWidth;
    column.Control().Show(false);
    column.Control().SetParent(CellArea.get());
    editor.AlignWithColumn(column.Alignment);
    editor.SaveInitialValue();
}

void TGrid::RemoveColumn(Column* column, bool destroyEditor) {
    if (!column)
        return;
    const bool editing = column == ActiveColumn && HasFocus();
    if (editing)
        ParkFocus();
    if (column == ActiveColumn) {
        const auto after = ColumnsBeyond(column, Direction::Right);
        const auto before = ColumnsBeyond(column, Direction::Left);
        ActiveColumn = !after.empty() ? after.front() : !before.empty() ? before.front() : nullptr;
    }
    column->HideControl();
    column->Editor.Grid = nullptr;
    if (destroyEditor)
        column->Control().Destroy();
    std::erase_if(Columns, [column](const auto& each) { return each.get() == column; });
    ColumnsChanged();
    if (editing)
        ReactivateEditor();
}

std::vector<TGrid::Column*> TGrid::ShownColumns() const {
    std::vector<Column*> shown;
    for (const auto& column : Columns)
        if (!column->Hidden)
            shown.push_back(column.get());
    return shown;
}

// The shown columns on one side of the start, the nearest first; without a start, all of them.
std::vector<TGrid::Column*> TGrid::ColumnsBeyond(const Column* start, Direction direction) const {
    std::vector<Column*> columns = ShownColumns();
    if (direction == Direction::Left)
        std::ranges::reverse(columns);
    if (const auto at = std::ranges::find(columns, start); at != columns.end())
        columns.erase(columns.begin(), at + 1);
    return columns;
}

TGrid::Column* TGrid::FindColumnById(int id) const {
    return FirstOf(ShownColumns(), [id](const Column* column) { return column->Id() == id; });
}

TGrid::Column* TGrid::FindColumnByControl(const TWindow* editor) const {
    return FirstOf(ShownColumns(), [editor](const Column* column) { return &column->Control() == editor; });
}

TGrid::Column* TGrid::ColumnAtPoint(TPoint inCellArea) const {
    return FirstOf(ShownColumns(), [&](const Column* column) {
        return TRect::At(column->X, 0, column->Width, CellAreaHeight).Contains(inCellArea);
    });
}

bool TGrid::IsReadOnly() const {
    return !FirstOf(ShownColumns(), [](const Column* column) {
        const TControl& control = column->Control();
        return column->Editor.Type() != ControlType::Static && control.IsEnabled() &&
               !control.HasStyle(Style::ReadOnly);
    });
}

void TGrid::SetColumnTitle(int id, const std::string& title) {
    if (Column* column = FindColumnById(id)) {
        column->TitleText = title;
        TitleBar->Invalidate();
    }
}

std::optional<std::string> TGrid::GetColumnTitle(int id) const {
    const Column* column = FindColumnById(id);
    return column ? std::optional(column->TitleText) : std::nullopt;
}

void TGrid::SetColumnWidth(int id, int width) {
    ResizeColumn(FindColumnById(id), width - GetColumnWidth(id), NarrowestColumn);
}

int TGrid::GetColumnWidth(int id) const {
    const Column* column = FindColumnById(id);
    return column ? column->Width : 0;
}

void TGrid::ResizeColumn(Column* column, int dx, int minimumWidth) {
    if (!column || column->Hidden || dx == 0)
        return;
    column->Width = std::max(column->Width + dx, std::min(column->Width, minimumWidth));
    ColumnsChanged();
}

void TGrid::HideColumn(int id) {
    Column* column = FindColumnById(id);
    if (!column)
        return;
    if (column == ActiveColumn && HasFocus()) {
        ParkFocus();
        ActivateNearestColumn(*column);
    }
    if (column == ActiveColumn)
        ActiveColumn = nullptr;
    column->HideControl();
    column->SavedWidth = std::exchange(column->Width, 0);
    column->Hidden = true;
    ColumnsChanged();
}

void TGrid::ShowColumn(int id) {
    for (const auto& column : Columns)
        if (column->Id() == id && std::exchange(column->Hidden, false))
            column->Width = column->SavedWidth;
    ColumnsChanged();
}

void TGrid::HideShowColumns(bool hide, const std::vector<int>& ids) {
    for (const int id : ids)
        hide ? HideColumn(id) : ShowColumn(id);
}

void TGrid::PlaceColumns() {
    TotalWidth = 0;
    for (const auto& column : Columns) {
        column->X = TotalWidth - HScrollPos;
        TotalWidth += column->Width;
    }
    if (ActiveColumn && ActiveColumn->Control().IsVisible())
        ActiveColumn->ShowControl();
}

void TGrid::ColumnsChanged() {
    PlaceColumns();
    Layout();
}
