// What a grid asks of the control that edits one of its columns.
//
// An editor shows over the current cell only; for the other cells of its column it is their painter.
// Without a grid it is an ordinary control.
#pragma once

#include "platform/controls/TControl.h"

class TGrid;

enum class ControlType { Text, Static, ComboBox, Button, CheckBox, Date, Time, Double, Long, Short };

// Flat and ReadOnly cells are painted as plain text. ReadOnly and Blank ones are never edited.
enum class CellState { Normal, Flat, ReadOnly, Blank };

constexpr bool IsEditable(CellState state) {
    return state != CellState::ReadOnly && state != CellState::Blank;
}

class TGridEditor {
public:
    virtual ~TGridEditor() = default;

    virtual TControl& Control() = 0;
    virtual ControlType Type() const = 0;

    virtual void PaintCell(TDC& dc, const TRect& cell, const TValue& value, TAlign align) = 0;
    virtual int CellHeight() { return Control().GetRect().Height(); }
    virtual int CellWidth() { return Control().GetRect().Width(); }
    // The editor is about to show in a column with this alignment.
    virtual void AlignWithColumn(TAlign) {}
    // Where the live editor lies over the current cell
    virtual TRect PlaceOver(const TRect& cell) const { return cell; }

    virtual void LoadValue(const TValue& value) { Control().TransferIn(value); }
    virtual TValue ReadValue() { return Control().TransferOut(); }
    // Between two rows the editor holds neither's value.
    virtual void Empty() { Control().SetText({}); }
    // Whether the user has changed the value since SaveInitialValue.
    virtual bool IsChanged() const { return false; }
    virtual void SaveInitialValue() {}
    virtual bool AcceptsContents(bool /*reportError*/) { return true; }

    TGrid* Grid = nullptr;

protected:
    // The keys that the editor leaves to the grid.
    virtual bool IsGridKey(TKey key) const;
    // Offers a changed value to the grid and ends the edit.
    virtual void LeaveCell(TWindow* gaining);

    bool OfferKey(const TKeyEvent& key);
    void ReportMouse(const TMouseEvent& event);
    int RowOf(const TRect& cell) const;
    CellState StateOf(int row);
    // Fills the cell's background and sets the text colour. Returns the colours it used.
    TControlColors PrepareCell(TDC& dc, const TRect& cell, const TControlColors& own);

private:
    // The selection's colours, else those that the grid has for this cell, else the editor's own.
    TControlColors CellColors(int row, const TControlColors& own);
};
