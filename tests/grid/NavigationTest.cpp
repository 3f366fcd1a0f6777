/*
 * Drives the grid with keys, clicks and the wheel and checks which cell becomes current, given as
 * a row and a column id. The sample grid's Log records changed values and selections, so the tests
 * also see when an edit is committed. Typed text stays pending in the editor and is logged only
 * once its cell is left. A grid shown with MaxRows is bounded; the others may grow as far as Limit
 * allows.
 */
#include "grid/GridFixture.h"

#include <QTest>

namespace {

TEST_F(GridTest, KeysMoveFromCellToCell) {
    Show(100);
    Grid->States[Cell(2, DoubleId)] = CellState::ReadOnly;
    Grid->States[Cell(2, ShortId)] = CellState::Blank;
    // Each step starts where the one before it ended. Down from row 1 meets the read-only cell (2,
    // DoubleId) and settles on the column before it; the next Tab passes that cell and the blank
    // one and reaches LongId. Tab in the last cell of the last row returns to the first cell of
    // that row.
    const std::pair<const char*, std::pair<int, int>> steps[] = {{"Up Left Home", {0, TextId}},
                                                                 {"Tab Right Return", {0, DoubleId}},
                                                                 {"Tab", {0, ShortId}},
                                                                 {"Ctrl+End", {0, ButtonId}},
                                                                 {"Left", {0, CheckId}},
                                                                 {"Right Tab", {1, TextId}},
                                                                 {"Shift+Tab", {0, ButtonId}},
                                                                 {"Return Tab Tab", {1, DoubleId}},
                                                                 {"Down", {2, ComboId}},
                                                                 {"Tab", {2, LongId}},
                                                                 {"Ctrl+PgDown Down", {99, LongId}},
                                                                 {"Ctrl+End Tab", {99, TextId}},
                                                                 {"Ctrl+PgUp", {0, TextId}}};
    for (const auto& [keys, cell] : steps) {
        Press(keys);
        EXPECT_EQ(At(), cell) << keys;
    }
    // With ten rows visible the keys lead from 0 to 10, to 20 and back to 10, so a page is as long
    // as the number of visible rows.
    Press("PgDown PgDown PgUp");
    EXPECT_EQ(At(), Cell(Grid->GetVisibleRows(), TextId));
}

TEST_F(GridTest, EnterAndTabHaveOtherModes) {
    Show(3, {.Style = Usual, .EnterMode = TEnterMode::NextRow, .TabMode = TTabMode::WithinRow});
    Press("Ctrl+End Tab");
    EXPECT_EQ(At(), Cell(0, ButtonId));
    Press("Return");
    EXPECT_EQ(At(), Cell(1, TextId));
}

TEST_F(GridTest, OnlyAnUnboundedGridGrowsAndOnlyAsFarAsItsOwnerAllows) {
    Show(2);
    Grid->Limit = 3;
    // The first Down goes to row 1, the second adds row 2, and the third is refused because Limit
    // is 3. Cutting the count to 1 then pulls the current row back to 0.
    Press("Down Down Down");
    EXPECT_EQ(Grid->GetRowCount(), 3);
    EXPECT_EQ(At(), Cell(2, TextId));
    Grid->SetRowCount(1);
    EXPECT_EQ(At(), Cell(0, TextId));

    Show(2, {.Style = Usual, .MaxRows = 2});
    Grid->Limit = 3;
    Press("PgDown");
    EXPECT_EQ(At(), Cell(1, TextId));
}

TEST_F(GridTest, AMillionRowsCostNoMoreThanTheVisibleOnes) {
    Show(1'000'000);
    // Cleared after Show, so that only the jump's own reads count. The bound allows two reads for
    // each of the eight columns in each visible row: 160 for ten rows, however many rows exist.
    Grid->Reads = 0;
    Press("Ctrl+PgDown");
    EXPECT_EQ(At(), Cell(999'999, TextId));
    EXPECT_EQ(Grid->Text.GetText(), "r999999");
    EXPECT_LE(Grid->Reads, 2 * 8 * Grid->GetVisibleRows());
}

TEST_F(GridTest, AGridWithoutRowsGoesNowhere) {
    Show(3, {.Style = Usual, .MaxRows = 3});
    Enter("Down Down 'kept'");
    // Without rows the keys do nothing, and the pending text is neither dropped nor reported. The
    // current row keeps its number, so once the rows are back Tab commits the text in row 2; 11 is
    // the Text column's id.
    Grid->SetRowCount(0);
    Press("Up PgUp Ctrl+PgDown");
    EXPECT_EQ(Grid->CurrentRow(), 2);
    EXPECT_THAT(Grid->Log, IsEmpty());

    Grid->SetRowCount(3);
    Press("Tab");
    EXPECT_THAT(Grid->Log, ElementsAre("changed 2 11"));
}

TEST_F(GridTest, AClickOnACellThatIsNeverEditedOpensNoEditorThere) {
    Show(4);
    Grid->States[Cell(0, DoubleId)] = Grid->States[Cell(2, DoubleId)] = CellState::ReadOnly;
    Grid->States[Cell(0, LongId)] = Grid->States[Cell(3, LongId)] = CellState::Blank;
    Type("kept");
    for (const int id : {StaticId, DoubleId, LongId}) {
        ClickCell(0, id);
        EXPECT_EQ(At(), Cell(0, TextId)) << id;
    }
    EXPECT_EQ(Grid->Text.GetText(), "kept");
    EXPECT_THAT(Grid->Log, IsEmpty());

    // On another row the row changes, and what is typed then goes into no cell.
    for (const auto& [row, id] : {Cell(1, StaticId), Cell(2, DoubleId), Cell(3, LongId)}) {
        // Leaving row 0 commits the pending text, which is the single entry in the log. NoId means
        // that no column is current, so what is typed next has no editor to go to.
        ClickCell(row, id);
        EXPECT_EQ(At(), Cell(row, NoId)) << id;
        Type("12 km");
    }
    EXPECT_THAT(Grid->Log, ElementsAre("changed 0 11"));
    EXPECT_EQ(Grid->Cells.size(), 1);
}

TEST_F(GridTest, AClickBelowTheLastRowOfABoundedGridGoesToTheLastRow) {
    Show(3, {.Style = Usual, .MaxRows = 3});
    // Rows are counted from 0, so a click at the place of row 4 needs room for at least five.
    ASSERT_GT(Grid->GetVisibleRows(), 4);
    ClickCell(4, ShortId);
    EXPECT_EQ(At(), Cell(2, ShortId));
}

TEST_F(GridTest, AClickBelowTheRowsThatTheOwnerAllowsEditsThatColumnOfTheCurrentRow) {
    Show(2);
    ASSERT_GT(Grid->GetVisibleRows(), 3);
    Press("Down");
    // The click keeps the row and changes only the column. On a list it also drops the list down,
    // which is why Esc comes before the next click.
    ClickCell(3, ComboId);
    EXPECT_EQ(At(), Cell(1, ComboId));
    EXPECT_TRUE(Grid->Combo.IsDropped());
    Press("Esc");

    // The click places the caret, so that typing does not replace the text unseen.
    ClickCell(3, TextId);
    Type("Hotel");
    EXPECT_EQ(At(), Cell(1, TextId));
    EXPECT_EQ(Grid->Text.GetText(), "r1Hotel");
    EXPECT_EQ(Grid->GetRowCount(), 2);
}

TEST_F(GridTest, TheWheelMovesTheRowAndLeavesAClosedListAlone) {
    Show(100);
    Press("Tab");
    // One notch down, sent straight to the list's widget, where a Qt combo box would change its
    // own value. It has to move the grid by three rows instead, and the empty log shows that no
    // value changed.
    QWheelEvent wheel({}, {}, {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&WidgetOf(Grid->Combo), &wheel);
    EXPECT_EQ(At(), Cell(3, ComboId));
    EXPECT_THAT(Grid->Log, IsEmpty());
}

TEST_F(GridTest, ASingleSelectionFollowsTheCurrentRow) {
    Show(3, {Usual | GS_SINGLESEL});
    Press("Down");
    EXPECT_THAT(Grid->GetSelectedRows(), ElementsAre(1));
    // Row 0 was selected from the start, and it is released before row 1 is taken.
    EXPECT_THAT(Grid->Log, ElementsAre("deselect 0", "select 1"));
    EXPECT_EQ(PictureOf(Part("Client"), CellRect(1, StaticId)).pixelColor(0, 0), ToQt(SysColor::Highlight));
}

TEST_F(GridTest, InAReadOnlyGridClicksAndKeysSelectRows) {
    Show(9, {Usual | GS_MULTISEL});
    // Without these seven only the static column is left, and a grid with nothing to edit is
    // read-only.
    for (const int id : {TextId, ComboId, DoubleId, ShortId, LongId, CheckId, ButtonId})
        Grid->RemoveColumnById(id, true);
    ASSERT_TRUE(Grid->IsReadOnly());

    // The plain click selects 1, Shift extends this to 1 through 4, and Ctrl takes 2 out again.
    // The last click also leaves row 2 current, so three Downs lead to 5, and Space replaces the
    // selection with it.
    ClickCell(1, StaticId);
    ClickCell(4, StaticId, Qt::ShiftModifier);
    ClickCell(2, StaticId, Qt::ControlModifier);
    EXPECT_THAT(Grid->GetSelectedRows(), ElementsAre(1, 3, 4));
    TBitField copy;
    EXPECT_EQ(Grid->GetSelection(copy), 3);
    EXPECT_EQ(copy.FindFirst(true), Grid->GetFirstSelected());

    Press("Down Down Down Space");
    EXPECT_THAT(Grid->GetSelectedRows(), ElementsAre(5));
}

} // namespace
