// The editing protocol: how an editor comes to show a cell, and how its value reaches the derived grid.
#include "grid/TGridParts.h"
#include "platform/controls/TComboBox.h"

bool TGrid::Column::IsActivatable() const {
    const TControl& control = Control();
    if (!Grid.IsEnabled() || Hidden || Editor.Type() == ControlType::Static || !control.IsWindow() ||
        !control.IsEnabled() || !control.HasStyle(Style::TabStop))
        return false;
    return IsEditable(Grid.GetCellState(Grid.CurrentRow(), Id()));
}

bool TGrid::Column::Activate() {
    if (!IsActivatable())
        return false;
    Control().SetFocus();
    if (GetFocus() != &Control())
        return false;
    Grid.ActiveColumn = this;
    ShowControl();
    return true;
}

void TGrid::Column::ShowControl() const {
    if (Grid.RowCount <= 0 || Hidden)
        return;
    Control().MoveWindow(Editor.PlaceOver(Grid.CellRect(Grid.CurrentRow(), *this)));
    Control().Show();
}

void TGrid::Column::HideControl() const {
    if (auto* combo = dynamic_cast<TComboBox*>(&Control()))
        combo->HideList();
    Control().Show(false);
}

void TGrid::BeginEdit(TGridEditor& editor, TWindow*) {
    Column* column = FindColumnByControl(&editor.Control());
    if (!column)
        return;
    // The value that was stored on the way here may have made this cell read-only.
    if (!column->IsActivatable()) {
        ParkFocus();
        ActivateNearestColumn(*column);
        return;
    }
    if (ActiveColumn && ActiveColumn != column) {
        ActiveColumn->HideControl();
        ActiveColumn->Editor.SaveInitialValue();
    }
    ActiveColumn = column;
    if (!Reactivating)
        ScrollHorz(std::min(column->X, std::max(column->Right() - CellAreaWidth, 0)));
    if (!editor.IsChanged())
        LoadEditor(*column);
    column->ShowControl();
}

// A value that was not committed still counts as changed, so that leaving the row or closing offers
// it again.
void TGrid::EndEdit(TGridEditor& editor, TWindow*, bool commit) {
    const Column* column = FindColumnByControl(&editor.Control());
    if (!column)
        return;
    if (commit)
        StoreValue(editor, editor.ReadValue());
    column->HideControl();
}

void TGrid::LoadEditor(const Column& column) {
    if (const TValue value = GetCellData(CurrentRow(), column.Id()); HasValue(value))
        column.Editor.LoadValue(value);
    column.Editor.SaveInitialValue();
}

bool TGrid::OfferValue(TGridEditor& editor, const TValue& value) {
    if (!ValidateCell(CurrentRow(), editor.Control().GetId(), value))
        return false;
    StoreValue(editor, value);
    return true;
}

// The value counts as stored from the start, so that a hook which moves the focus cannot store it twice.
void TGrid::StoreValue(TGridEditor& editor, const TValue& value) {
    const int row = CurrentRow();
    const int id = editor.Control().GetId();
    editor.SaveInitialValue();
    DataStored = true;
    SetCellData(row, id, value);
    CellChanged(row, id, value);
}

// While the editor edits its cell, it judges the stored value too. Emptied between rows, it holds none.
bool TGrid::ValidateEditor(const Column* column) {
    return !column || (!column->Editor.IsChanged() && GetFocus() != &column->Control()) ||
           column->Editor.AcceptsContents(true);
}

bool TGrid::CommitPendingEdit() {
    if (!ActiveColumn || !ActiveColumn->Editor.IsChanged())
        return true;
    return ValidateEditor(ActiveColumn) && OfferValue(ActiveColumn->Editor, ActiveColumn->Editor.ReadValue());
}

bool TGrid::CanClose() {
    return CommitPendingEdit() && (!DataStored || RowCommitted(CurrentRow()));
}

void TGrid::EmptyEditors() {
    if (!Realized)
        return;
    for (const Column* column : ShownColumns()) {
        column->Editor.Empty();
        column->Editor.SaveInitialValue();
    }
}

void TGrid::ParkFocus() {
    TitleBar->SetFocus();
}

void TGrid::ReactivateEditor() {
    if (!ActiveColumn)
        FirstColumn();
    else if (!ActiveColumn->Activate())
        ActivateNearestColumn(*ActiveColumn);
}

void TGrid::ReloadEditor() {
    if (!HasFocus())
        return;
    ParkFocus();
    Reactivating = true;
    ReactivateEditor();
    Reactivating = false;
}

// After a click on the row header the editor is hidden, though it still has the focus.
void TGrid::RevealEditor() {
    if (ActiveColumn && !ActiveColumn->Control().IsVisible())
        ActiveColumn->ShowControl();
}

void TGrid::SwapRows(int a, int b) {
    if (a == b || std::min(a, b) < 0 || (IsBounded() && std::max(a, b) >= Options.MaxRows))
        return;
    ParkFocus();
    for (const auto& column : Columns) {
        const TValue first = GetCellData(a, column->Id());
        const TValue second = GetCellData(b, column->Id());
        // A cell without a value counts as an empty one of the other's kind.
        const auto orEmptyLike = [](const TValue& value, const TValue& other) {
            return HasValue(value) ? value
                                   : std::visit([](auto kind) -> TValue { return decltype(kind){}; }, other);
        };
        SetCellData(a, column->Id(), orEmptyLike(second, first));
        SetCellData(b, column->Id(), orEmptyLike(first, second));
    }
    RedrawRow(a);
    RedrawRow(b);
    ReactivateEditor();
}

void TGrid::EvSetFocus(TWindow*) {
    ReactivateEditor();
    RedrawRow(CurrentRow());
    if (IsReadOnly())
        FocusScrollBar();
}

void TGrid::EvKillFocus(TWindow* gaining) {
    if (ActiveColumn && gaining != &ActiveColumn->Control() && ValidateEditor(ActiveColumn))
        ActiveColumn->HideControl();
}
