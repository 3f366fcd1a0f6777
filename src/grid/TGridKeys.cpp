// What the navigation keys do, once an editor has handed them over.
#include "grid/TGridParts.h"

bool TGrid::HandleKey(const TKeyEvent& key) {
    switch (key.Key) {
    case TKey::Tab: return KeyTab(key);
    case TKey::Return: return KeyReturn(key);
    case TKey::Escape: return KeyEscape(key);
    case TKey::Prior: return KeyPrior(key);
    case TKey::Next: return KeyNext(key);
    case TKey::Home: return KeyHome(key);
    case TKey::End: return KeyEnd(key);
    case TKey::Left: return KeyLeft(key);
    case TKey::Right: return KeyRight(key);
    case TKey::Up: return KeyUp(key);
    case TKey::Down: return KeyDown(key);
    case TKey::Insert: return KeyInsert(key);
    case TKey::Delete: return KeyDelete(key);
    default: return false;
    }
}

bool TGrid::VScroll::EvKeyDown(const TKeyEvent& key) {
    if (key.Key == TKey::Space)
        Grid.SelectRow(Grid.CurrentRow());
    return key.Key == TKey::Space || (key.Key == TKey::Return && Grid.HandleKey(key));
}

bool TGrid::KeyTab(const TKeyEvent& key) {
    const bool backwards = key.Modifiers.Shift;
    if (key.Modifiers.Ctrl || Options.TabMode == TTabMode::LeaveGrid)
        LeaveGrid(backwards);
    else if (Options.TabMode == TTabMode::NextCell)
        StepCells(backwards ? Direction::Left : Direction::Right, key.RepeatCount);
    else if (ValidateEditor(ActiveColumn))
        backwards ? KeyLeft(key) : KeyRight(key);
    return true;
}

void TGrid::LeaveGrid(bool backwards) {
    if (CommitEdit())
        GetParent()->FocusNextTabStop(backwards);
}

// The edit is stored also where there is no other row, nor any other column, to go to.
void TGrid::StepCells(Direction direction, int count) {
    for (; count > 0 && ValidateEditor(ActiveColumn); --count) {
        if (StepColumn(direction))
            continue;
        if (!CommitPendingEdit())
            return;
        MoveRows(static_cast<int>(direction), false);
        ParkFocus();
        EnterRow(direction);
    }
}

bool TGrid::KeyReturn(const TKeyEvent& key) {
    if (key.Modifiers.Ctrl)
        return false;
    if (key.Modifiers.Shift && SelectionMode != TSelectionMode::None)
        return SelectRow(CurrentRow());
    if (Options.EnterMode == TEnterMode::NextCell) {
        StepCells(Direction::Right, key.RepeatCount);
    } else if (Options.EnterMode == TEnterMode::NextRow && CommitPendingEdit()) {
        MoveRows(key.RepeatCount, false);
        FirstColumn();
    }
    return Options.EnterMode != TEnterMode::NotHandled;
}

// A window that goes away asks no validator, so invalid contents cannot block cancelling.
bool TGrid::KeyEscape(const TKeyEvent& key) {
    if (key.Modifiers.Ctrl || key.Modifiers.Shift)
        return false;
    GetParent()->PostCommand(Cmd::Cancel);
    return true;
}

bool TGrid::KeyPrior(const TKeyEvent& key) {
    GoToRow(key.Modifiers.Ctrl ? 0 : CurrentRow() - key.RepeatCount * VisibleRows, true);
    return true;
}

bool TGrid::KeyNext(const TKeyEvent& key) {
    if (!key.Modifiers.Ctrl) {
        MoveRows(key.RepeatCount * VisibleRows, true);
    } else if (GoToRow(RowCount - VisibleRows - 1, false)) {
        GoToRow(RowCount - 1, false);
        ReloadEditor();
    }
    return true;
}

bool TGrid::KeyHome(const TKeyEvent& key) {
    if (key.Modifiers.Ctrl && ValidateEditor(ActiveColumn))
        FirstColumn();
    return key.Modifiers.Ctrl;
}

bool TGrid::KeyEnd(const TKeyEvent& key) {
    if (key.Modifiers.Ctrl && ValidateEditor(ActiveColumn))
        LastColumn();
    return key.Modifiers.Ctrl;
}

bool TGrid::KeyLeft(const TKeyEvent& key) {
    for (int count = key.RepeatCount; count > 0 && PrevColumn();)
        --count;
    return true;
}

bool TGrid::KeyRight(const TKeyEvent& key) {
    for (int count = key.RepeatCount; count > 0 && NextColumn();)
        --count;
    return true;
}

bool TGrid::KeyUp(const TKeyEvent& key) {
    return MoveVertically(key, -1);
}

bool TGrid::KeyDown(const TKeyEvent& key) {
    return MoveVertically(key, 1);
}

bool TGrid::MoveVertically(const TKeyEvent& key, int step) {
    if (!key.Modifiers.Ctrl) {
        MoveRows(step * key.RepeatCount, true);
        return true;
    }
    for (int count = key.RepeatCount; AllowRowMove && count > 0; --count) {
        const int target = CurrentRow() + step;
        if (target < 0 || target >= RowCount || !CommitPendingEdit())
            break;
        SwapRows(CurrentRow(), target);
        GoToRow(target, true);
    }
    return AllowRowMove;
}

// With Shift as well, the key pastes the text selected on the screen: it is the editor's, as in any field.
bool TGrid::KeyInsert(const TKeyEvent& key) {
    const bool adds = key.Modifiers.Ctrl && !key.Modifiers.Shift;
    if (!adds || !ValidateEditor(ActiveColumn) || !CommitEdit())
        return adds;
    ParkFocus();
    for (int count = key.RepeatCount; count > 0 && InsertRow(CurrentRow()); --count)
        RedrawVisibleRows();
    ReactivateEditor();
    return true;
}

bool TGrid::KeyDelete(const TKeyEvent& key) {
    if (!key.Modifiers.Ctrl || !CommitPendingEdit())
        return key.Modifiers.Ctrl;
    ParkFocus();
    if (DeleteRow(CurrentRow()))
        RedrawVisibleRows();
    ReactivateEditor();
    return true;
}
