// A grid with every kind of column, whose hooks write a log.
#pragma once

#include "grid/TGButton.h"
#include "grid/TGCheckBox.h"
#include "grid/TGComboBox.h"
#include "grid/TGDoubleEdit.h"
#include "grid/TGStatic.h"
#include "support/Fixtures.h"

// Numbered from 11, so the log shows the ids as 11 for Text up to 17 for Check and 18 for Button.
enum ColumnId { TextId = 11, ComboId, DoubleId, StaticId, ShortId, LongId, CheckId, ButtonId };

// Keeps its data in Cells and falls back on a default for each column, so tests can tell a stored
// value from one merely shown.
class TSampleGrid : public TGrid {
public:
    // The controls are members, built before this body runs, so they exist when they are added as
    // columns. The order here is the order in which Tab visits them.
    TSampleGrid(const TGridOptions& options, int rows) : TGrid(nullptr, 10, {}, options), Limit(rows) {
        AddColumn(Text, "Text");
        AddColumn(Combo, "Combo");
        AddColumn(Double, "Double", TAlign::Right);
        AddColumn(Static, "Static");
        AddColumn(Short, "Short", TAlign::Center);
        AddColumn(Long, "Long");
        AddColumn(Check, "Check", TAlign::Center);
        AddColumn(Button, "Button");
        SetRowCount(rows);
    }

    // Text, Static and Button fall to the default, the row's name such as r0. Each other column
    // returns the type that its editor works with.
    TValue GetCellData(int row, int id) override {
        ++Reads;
        if (const auto stored = Cells.find({row, id}); stored != Cells.end())
            return stored->second;
        switch (id) {
        case ComboId: return "Meals"s;
        case DoubleId: return 1.5;
        case ShortId: return std::int16_t{7};
        case LongId: return std::int32_t{70000};
        case CheckId: return TCheckState::Unchecked;
        default: return "r" + std::to_string(row);
        }
    }
    // Writes no log entry; CellChanged does that.
    void SetCellData(int row, int id, const TValue& value) override { Cells[{row, id}] = value; }
    // The text "veto" stands for a value that the owner will not have.
    bool ValidateCell(int, int, const TValue& value) override { return value != TValue("veto"s); }
    CellState GetCellState(int row, int id) override {
        // Looks before indexing, as operator[] would add an entry for a row never set.
        return States.contains({row, id}) ? States[{row, id}] : DefaultCellState;
    }
    // With three rows, row 2 is allowed and row 3 is not.
    bool CanGrowTo(int& row) override { return row < Limit; }
    void CellChanged(int row, int id, const TValue&) override {
        Log.push_back(Format("changed %d %d", row, id));
    }
    // Accepts without touching Cells or the row count, so tests see the call and not its effect.
    bool InsertRow(int row) override { return Note("insert", row); }
    bool DeleteRow(int row) override { return Note("delete", row); }
    bool OnRowHeaderClick(const TMouseEvent& event, int row) override {
        // Other mouse messages return false before Note is called and leave no entry.
        return event.Msg == TMouseMsg::LButtonDown && Note("header", row);
    }
    void SelectionChanged(int row, bool selected) override { Note(selected ? "select" : "deselect", row); }
    void OnRButtonDown(const TMouseEvent&) override { Log.push_back("right button"); }

    bool Note(const char* what, int row) {
        Log.push_back(Format("%s %d", what, row));
        return true;
    }

    static constexpr TRect Size = TRect::At(0, 0, 60, 20);
    // A size of 9 leaves room for 8 characters.
    TGEdit Text{this, TextId, "", Size, 9};
    TGComboBox Combo{this, ComboId, TRect::At(0, 0, 90, 80), Style::DropDownList};
    // Takes 9 characters, 2 decimals and values from 0 to 100, the bounds that the range messages
    // quote.
    TGDoubleEdit Double{this, DoubleId, 0, Size, 9, 2, 0, 100};
    TGStatic Static{this, StaticId, "", Size};
    TGShortEdit Short{this, ShortId, 0, Size, 6, -5, 100};
    TGLongEdit Long{this, LongId, 0, Size, 9, 0, 100000};
    TGCheckBox Check{this, CheckId, "", Size};
    TGButton Button{this, ButtonId, "", Size};

    std::map<std::pair<int, int>, TValue> Cells;
    std::map<std::pair<int, int>, CellState> States;
    std::vector<std::string> Log;
    int Limit;
    int Reads = 0;
};

class GridTest : public FrameTest {
protected:
    static constexpr TGridStyle Usual =
        GS_TITLES | GS_VSCROLL | GS_HSCROLL | GS_AUTOHSCROLL | GS_AUTOVSCROLL | GS_ROWHEADER;

    GridTest() { InitInstance(); }

    void Show(int rows = 3, const TGridOptions& options = {Usual}) {
        // The child window shows the old grid, so it must be gone before emplace destroys that
        // grid.
        Client.CloseChildren();
        Settle();
        Grid.emplace(options, rows);
        Client.AddChild(std::make_unique<TMDIChild>(Client, "", *Grid), true);
        Grid->Combo.TransferIn(TComboBoxData{{"Meals-Lunch", "Meals", "Travel"}});
        Settle();
    }

    TWindow& Part(const std::string& name) { return GridPart(*Grid, name); }
    TRect CellRect(int row, int id) { return Grid->CellRect(row, *Grid->FindColumnById(id)); }
    void ClickCell(int row, int id, Qt::KeyboardModifiers keys = {}) {
        Click(Part("Client"), CenterOf(CellRect(row, id)), keys);
    }

    // The row and the column whose editor shows and has the focus
    std::pair<int, int> At() const {
        const TWindow* focus = TWindow::GetFocus();
        // A hidden editor counts as none and gives NoId, even if it still has the focus.
        return {Grid->CurrentRow(), focus && focus->IsVisible() ? focus->GetId() : NoId};
    }
    static std::pair<int, int> Cell(int row, int id) { return {row, id}; }

    // Empty until Show. The fixture owns it, so cells and log outlive a closed child window.
    std::optional<TSampleGrid> Grid;
};
