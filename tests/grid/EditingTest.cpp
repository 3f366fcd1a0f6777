/*
 * Drives the sample grid with keys, clicks and pastes, and checks when an edit is stored, refused
 * or dropped. Show has to come first in each test, since it builds the grid, and calling it again
 * replaces the grid and its editors. A cell that was never stored shows a fixed default, so an
 * entry in Grid->Cells proves a store, while Grid->Log gives the order of the hooks called.
 * Entering a cell by Tab selects its content, so typing replaces it, whereas a single click sets
 * the caret. Messages() gives only what came since its last call.
 */
#include "grid/GridFixture.h"
#include "platform/window/Desktop.h"

#include <QApplication>
#include <QClipboard>

namespace {

// Follows the bounds and the two decimals that the sample grid gives its Double editor; a change
// there has to be made here too.
constexpr const char* OutOfRange = "Value must be between 0.00 and 100.00";

TEST_F(GridTest, EachKindOfEditorStoresItsValueWhenItIsLeft) {
    Show();
    // The text is cut to 8 characters, T picks Travel, and the x is refused, which leaves 12.34.
    // Return moves on like Tab and skips the static column. -5 is the lowest value that Short
    // takes, and Down stores the check box.
    Enter("'nine chars' Tab 'T' Tab '1x2.34' Return '-5' Tab '99999' Tab Space Down");
    EXPECT_EQ(Grid->Cells, (decltype(Grid->Cells){{{0, TextId}, "nine cha"s},
                                                  {{0, ComboId}, "Travel"s},
                                                  {{0, DoubleId}, 12.34},
                                                  {{0, ShortId}, std::int16_t{-5}},
                                                  {{0, LongId}, std::int32_t{99999}},
                                                  {{0, CheckId}, TCheckState::Checked}}));
    EXPECT_EQ(Grid->Log.size(), 6);
    // One control serves the whole column. After Down it shows row 1, which is still unchecked.
    EXPECT_EQ(Grid->Check.GetCheck(), TCheckState::Unchecked);
}

TEST_F(GridTest, PassingThroughCellsStoresNothing) {
    Show();
    // The route goes through several kinds of editor. An editor that was not changed must not
    // write its default back, or Cells would fill up by mere passing.
    Press("Tab Tab Down Tab Up Tab Tab Ctrl+Home");
    EXPECT_THAT(Grid->Log, IsEmpty());
}

TEST_F(GridTest, AListPrefersTheExactEntryAndKeepsTheArrowsWhileDropped) {
    Show();
    Press("Tab");
    // "Meals-Lunch" stands before "Meals" in the list, so a search by prefix alone would stop at
    // the wrong entry.
    EXPECT_EQ(Grid->Combo.GetText(), "Meals");
    Press("Space Down Tab");
    EXPECT_EQ(At(), Cell(0, DoubleId));
    // With the list closed, Down changes the row and Left goes to the entry before, from Meals to
    // Meals-Lunch. The click elsewhere then stores it.
    Press("Shift+Tab Down Left");
    ClickCell(2, TextId);
    EXPECT_EQ(Grid->Cells,
              (decltype(Grid->Cells){{{0, ComboId}, "Travel"s}, {{1, ComboId}, "Meals-Lunch"s}}));
}

TEST_F(GridTest, ClosingCommitsEvenTheFirstEdit) {
    Show();
    Enter("'first' Ctrl+F4");
    EXPECT_EQ(Client.GetActiveMDIChild(), nullptr);
    // The log can still be read, as the grid belongs to the fixture and not to the child window
    // that was closed.
    EXPECT_THAT(Grid->Log, ElementsAre("changed 0 11"));
}

TEST_F(GridTest, ARefusedNumberHoldsTheUserInItsCell) {
    Show();
    Enter("Tab Tab '101'");
    // Moving, inserting a row, changing the window and closing it all ask for the number first.
    // Esc does not discard it, so the Tab after it is refused as well.
    for (const char* keys : {"Tab", "Shift+Tab", "Return", "Down", "Ctrl+Home", "Ctrl+End", "Ctrl+Ins",
                             "Ctrl+Tab", "Ctrl+F4", "Esc Tab"}) {
        Press(keys);
        EXPECT_THAT(Messages(), ElementsAre(OutOfRange)) << keys;
        EXPECT_EQ(At(), Cell(0, DoubleId)) << keys;
    }
    ClickCell(1, TextId);
    EXPECT_THAT(Messages(), ElementsAre(OutOfRange));
    // A click into the same cell does not leave it, so no message is due and the refused text
    // stays for correction.
    ClickCell(0, DoubleId);
    EXPECT_EQ(Grid->Double.GetText(), "101");
    EXPECT_THAT(Grid->Log, IsEmpty());
}

TEST_F(GridTest, LeavingTheApplicationStoresOnlyWhatIsValid) {
    Show();
    Type("kept");
    // The check runs while the application is inactive, which shows that the text is stored on
    // leaving and not on coming back.
    SwitchAwayAndBack([&] { EXPECT_THAT(Grid->Log, ElementsAre("changed 0 11")); });
    EXPECT_EQ(At(), Cell(0, TextId));

    Enter("Tab Tab '101'");
    SwitchAwayAndBack();
    EXPECT_EQ(Grid->Double.GetText(), "101");
    // Coming back leaves the text and the caret as they were: Backspace turns 101 into 10, which
    // is in range.
    Enter("Backspace Tab");
    EXPECT_EQ(Grid->Cells[Cell(0, DoubleId)], TValue(10.0));
}

TEST_F(GridTest, ANumberBeepsAtWhatItRefusesAndTakesTheKeypadsDecimalKeyAsItsPoint) {
    Show();
    Enter("Tab Tab");
    const int beeps = MessageBeepCount();
    Type("12,");
    EXPECT_EQ(MessageBeepCount(), beeps + 1);
    EXPECT_EQ(Grid->Double.GetText(), "12");

    // Under many layouts the keypad's decimal key is a comma.
    for (const int row : {0, 1}) {
        Press(row == 0 ? "Num+," : "Num+.");
        Enter("'5' Tab");
        EXPECT_EQ(Grid->Cells[Cell(row, DoubleId)], TValue(12.5)) << row;
        Enter("Down Shift+Tab '12'");
    }
    EXPECT_EQ(MessageBeepCount(), beeps + 1);

    // A whole number says why it takes no point.
    Enter("Tab Num+.");
    // The Tab has stored the last 12 and entered Short in row 2, whose default 7 must survive the
    // refused point.
    EXPECT_THAT(Messages(), ElementsAre("Value must be a whole number"));
    EXPECT_EQ(Grid->Short.GetText(), "7");
    EXPECT_EQ(MessageBeepCount(), beeps + 1);
    // In a text column the same key is an ordinary comma.
    Enter("Ctrl+Home Num+,");
    EXPECT_EQ(Grid->Text.GetText(), ",");
}

// A digit, sign or point that is refused brings back the cell's number, selected, and the keys typed
// before its message shows are dropped. What is no part of a number only beeps.
TEST_F(GridTest, ANumberTakesOnlyWhatReadsAsOneNumberOfItsDecimals) {
    // The first case fails at its first key, since 1.501 has three decimals. In the second, 1.2
    // was typed before the second point, but the cell's 1.50 comes back. In the fifth, four digits
    // in front of 70000 make nine characters, and the next would be the tenth.
    const struct {
        int Id;
        const char* Moves;
        const char* Typed;
        const char* Shown;
        const char* Told;
    } cases[] = {{DoubleId, "", "170.25", "1.50", "Value must have no more than 2 decimals"},
                 {DoubleId, "Backspace Backspace Backspace Backspace", "1.2.3", "1.50",
                  "Value must have no more than one decimal point"},
                 {ShortId, "", "-5", "7", "Value may have a sign only in front of its digits"},
                 {ShortId, "Home", "+", "+7", nullptr},
                 {LongId, "Home", "10000.5", "70000", "Value must have no more than 9 characters"},
                 {LongId, "", ".5", "70000", "Value must be a whole number"},
                 {DoubleId, "", "x", "1.50", nullptr}};
    Show(std::size(cases));
    for (int row = 0; const auto& [id, moves, typed, shown, told] : cases) {
        // After the text, where the caret follows the click
        const TRect cell = CellRect(row++, id);
        Click(Part("Client"), {cell.Right - 2, CenterOf(cell).Y});
        const int before = MessageBeepCount();
        Press(moves);
        TypeAhead(typed);
        EXPECT_EQ(TWindow::GetFocus()->GetText(), shown) << typed;
        EXPECT_EQ(Messages(), told ? std::vector<std::string>{told} : std::vector<std::string>{}) << typed;
        // The condition is (told || *moves), so a beep is expected only in the last case, which
        // has neither a message nor moves. A refusal with a message stays silent.
        EXPECT_EQ(MessageBeepCount(), before + (told || *moves ? 0 : 1)) << typed;
        // The number that came back is not stored again.
        if (told) {
            // The modified mark is what makes leaving a cell store its text, so it must be cleared
            // along with the restored number.
            EXPECT_FALSE(dynamic_cast<TEdit&>(*TWindow::GetFocus()).IsModified()) << typed;
        }
    }
}

TEST_F(GridTest, APasteThatIsNotOneNumberOfItsDecimalsIsRefusedWithTheRangeMessage) {
    Show();
    Enter("Tab Tab");
    const int beeps = MessageBeepCount();
    // All of these fail as a whole: nothing is filtered out, so "12 km" does not become 12, nor "4
    // 2" become 42.
    for (const char* pasted : {"12 km", "1.2.3", "1-2", "1234567890", "4 2"}) {
        QApplication::clipboard()->setText(pasted);
        Press("Ctrl+V");
        EXPECT_THAT(Messages(), ElementsAre(OutOfRange)) << pasted;
        EXPECT_EQ(Grid->Double.GetText(), "1.50") << pasted;
    }
    QApplication::clipboard()->setText("12.5");
    // This replaces 1.50 instead of joining it, so the selection has outlived the refusals.
    Press("Shift+Ins Tab");
    EXPECT_EQ(Grid->Cells[Cell(0, DoubleId)], TValue(12.5));
    EXPECT_EQ(MessageBeepCount(), beeps);
}

// As it comes from another program, by each way of pasting
TEST_F(GridTest, ANumberPastedWithBlanksOrALineEndAroundItIsTakenAsThatNumber) {
    // Blanks and line ends before the number are skipped, and the text ends at the first line end
    // after it, so " 8\n9 " gives 8 and not 89.
    const struct {
        const char* Pasted;
        const char* Keys;
        double Taken;
    } cases[] = {{"42.50 ", "Ctrl+V", 42.5}, {" 5", "Shift+Ins", 5},  {"5\n", "Alt+E P", 5},
                 {"\t7\r\n", "Ctrl+V", 7},   {" 8\n9 ", "Ctrl+V", 8}, {"\r\n6", "Ctrl+V", 6}};
    // Down stores each, so the last needs a row below.
    Show(std::size(cases) + 1);
    Enter("Tab Tab");
    for (int row = 0; const auto& [pasted, keys, taken] : cases) {
        QApplication::clipboard()->setText(pasted);
        Press(keys + " Down"s);
        EXPECT_EQ(Grid->Cells[Cell(row++, DoubleId)], TValue(taken)) << keys;
    }
    // Into the middle of a number, the pasted digits join it, and the caret follows them.
    QApplication::clipboard()->setText(" 3 ");
    // Up returns to row 5, which shows 6.00. The paste after the 6 makes 63.00, Backspace removes
    // the 3 just pasted, and 4 makes 64.00. A caret left elsewhere would give another number.
    Enter("Up Home Right Shift+Ins Backspace '4' Tab");
    EXPECT_EQ(Grid->Cells[Cell(5, DoubleId)], TValue(64.0));
}

TEST_F(GridTest, ANumberPastedWithTooManyDecimalsIsRefusedWithTheDecimalsItTakes) {
    // Digits are counted as written, not by their value: 0.0050 is refused although its last zero
    // adds nothing, and 7.00 although it is whole. These numbers are within range, so the range
    // message would mislead.
    const struct {
        int Id;
        const char* Pasted;
        const char* Message;
    } cases[] = {{DoubleId, "12.345", "Value must have no more than 2 decimals"},
                 {DoubleId, "0.0050", "Value must have no more than 2 decimals"},
                 {DoubleId, "-.123", "Value must have no more than 2 decimals"},
                 {ShortId, "1.5", "Value must be a whole number"},
                 {LongId, "7.00\n", "Value must be a whole number"}};
    Show(std::size(cases));
    for (int row = 0; const auto& [id, pasted, message] : cases) {
        ClickCell(row++, id);
        const std::string before = TWindow::GetFocus()->GetText();
        QApplication::clipboard()->setText(pasted);
        // A click only sets the caret. Without selecting everything first, the paste would join
        // the number already there.
        Press("Home Shift+End Ctrl+V");
        EXPECT_THAT(Messages(), ElementsAre(message)) << pasted;
        EXPECT_EQ(TWindow::GetFocus()->GetText(), before) << pasted;
    }
}

// A column of a spreadsheet's cells may be longer than the toolkit's own limit for a line.
const std::string LongColumn = "\n" + std::string(40'000, 'x');

// As a spreadsheet's cell or a terminal's line comes, by each way of pasting
TEST_F(GridTest, AFieldTakesAPastedTextUpToItsFirstLineEndWithBlanksForItsTabs) {
    // "a b c d e" would be nine characters, so the eight that fit are taken without a word. The
    // blank after "Bus" stays, as only the line end and what follows are cut off. A line end in
    // front is skipped, so "Bus" is found behind it.
    const struct {
        std::string Pasted;
        const char* Keys;
        const char* Taken;
    } cases[] = {{"Taxi\n", "Ctrl+V", "Taxi"},
                 {"Taxi\r\n", "Shift+Ins", "Taxi"},
                 {"Line1\nLine2", "Alt+E P", "Line1"},
                 {"Taxi\tcab", "Ctrl+V", "Taxi cab"},
                 {"\r\nBus\r\n", "Ctrl+V", "Bus"},
                 {"a\tb\tc\td\te\n", "Ctrl+V", "a b c d "},
                 {"Taxi" + LongColumn, "Ctrl+V", "Taxi"},
                 {"Bus\t" + LongColumn, "Shift+Ins", "Bus "},
                 // the text selected on the screen, or the clipboard's where the desktop keeps none
                 {"Tram\r\nsecond", "Ctrl+Shift+Ins", "Tram"}};
    Show(std::size(cases) + 1);
    const int beeps = MessageBeepCount();
    for (int row = 0; const auto& [pasted, keys, taken] : cases) {
        QApplication::clipboard()->setText(QString::fromStdString(pasted));
        Press(keys + " Down"s);
        EXPECT_EQ(Grid->Cells[Cell(row++, TextId)], TValue(std::string(taken))) << keys;
    }
    // Cutting a text to the room left is not a refusal, so it gives neither a message nor a beep.
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(MessageBeepCount(), beeps);
}

TEST_F(GridTest, APastedTextThatIsRefusedSaysWhy) {
    // Typing 'eight ch' fills the field's 8 characters, so even one more letter finds no room.
    // Characters are judged before the length: the first text would not fit behind "r0" either,
    // yet the message names U+2192. The long column after the line end plays no part in either
    // judgement.
    const struct {
        const char* Typed;
        std::string Pasted;
        const char* Message;
    } cases[] = {
        {"", "Taxi \u2192 Hotel\n",
         "The pasted text was not taken: it holds a character that cannot be stored (U+2192)."},
        {"", "Bell\a", "The pasted text was not taken: it holds a character that cannot be stored (U+0007)."},
        {"", "x\U0001F600",
         "The pasted text was not taken: it holds a character that cannot be stored (U+1F600)."},
        {"", "Taxi\a" + LongColumn,
         "The pasted text was not taken: it holds a character that cannot be stored (U+0007)."},
        {"'eight ch'", "s\n", "The pasted text was not taken: the field is full."},
        {"'eight ch'", "s" + LongColumn, "The pasted text was not taken: the field is full."}};
    Show(std::size(cases));
    for (int row = 0; const auto& [typed, pasted, message] : cases) {
        ClickCell(row++, TextId);
        Enter(typed);
        const std::string before = TWindow::GetFocus()->GetText();
        QApplication::clipboard()->setText(QString::fromStdString(pasted));
        // End drops any selection, so the paste has to fit behind the text and does not replace
        // it.
        Press("End Ctrl+V");
        EXPECT_THAT(Messages(), ElementsAre(message)) << pasted;
        EXPECT_EQ(TWindow::GetFocus()->GetText(), before) << pasted;
    }
}

// Typing replaces the number, not the part of it that the toolkit would take for a word.
TEST_F(GridTest, ADoubleClickSelectsANumberWhole) {
    const int ids[] = {DoubleId, DoubleId, ShortId, LongId};
    Show(std::size(ids));
    for (int row = 0; const int id : ids) {
        const TRect cell = CellRect(row, id);
        // On the decimals, and on the whole part
        const int x = row == 1 ? cell.Left + cell.Width() * 3 / 4 - 6 : cell.Right - 4;
        DoubleClick(Part("Client"), {x, CenterOf(cell).Y});
        Enter("'12' Tab");
        EXPECT_EQ(Grid->Cells[Cell(row++, id)], id == DoubleId  ? TValue(12.0)
                                                : id == ShortId ? TValue(std::int16_t{12})
                                                                : TValue(std::int32_t{12}));
    }
}

// The column's one editor has shown no figure yet, or a wider one in another row: the caret still goes
// where the click lands, in front of the figure.
TEST_F(GridTest, AClickInFrontOfAFigurePutsTheCaretThereWhateverTheEditorShowedBefore) {
    // A caret in front turns 1.50 into 11.50 and 7 into 17. Behind the figure, the same key would
    // give 71 or be refused as a third decimal.
    const struct {
        int Id;
        TValue Before;
        TValue Stored;
    } cases[] = {{DoubleId, {}, 11.5},
                 {DoubleId, 100.0, 11.5},
                 {ShortId, {}, std::int16_t{17}},
                 {ShortId, std::int16_t{100}, std::int16_t{17}}};
    for (const auto& [id, before, stored] : cases) {
        // A new grid for each case, so that an editor without an earlier value has really shown
        // nothing yet.
        Show(2);
        if (HasValue(before)) {
            Grid->Cells[Cell(1, id)] = before;
            // Makes the editor show the wider figure, 100.00 or 100, before it moves to row 0.
            ClickCell(1, id);
        }
        const auto& editor = dynamic_cast<const TEdit&>(Grid->FindColumnById(id)->Control());
        const TRect cell = CellRect(0, id);
        const TRect text = editor.GetFormatRect(cell.Size()).Offset(cell.Left, cell.Top);
        const int width = TDC(editor.GetFont()).GetTextWidth(id == DoubleId ? "1.50" : "7");
        // Works out where the figure begins: a right-aligned one at the right edge less its width,
        // a centred one after half of the free space. The click then goes 3 pixels in front of it.
        const int start = id == DoubleId ? text.Right - width : text.Left + (text.Width() - width) / 2;
        Click(Part("Client"), {start - 3, CenterOf(cell).Y});
        Enter("'1' Tab");
        EXPECT_EQ(Grid->Cells[Cell(0, id)], stored) << id << " " << HasValue(before);
    }
}

TEST_F(GridTest, ARightClickInAnEditorReachesTheGridAndShowsNoMenu) {
    Show();
    Enter("Tab Tab");
    RightClick(Grid->Double, {5, 5});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The entry comes from the grid's own handler, so the editor has passed the click on. The
    // focus must stay in the cell.
    EXPECT_THAT(Grid->Log, ElementsAre("right button"));
    EXPECT_EQ(At(), Cell(0, DoubleId));
}

TEST_F(GridTest, AShortEditorJudgesTheWholeNumber) {
    Show();
    // 65541 is 65536 + 5. Cut to 16 bits it would read as 5, which lies within the range, so the
    // check has to come before the conversion.
    Enter("Tab Tab Tab '65541' Tab");
    EXPECT_THAT(Messages(), ElementsAre("Value must be between -5 and 100"));
    Grid->Short.SetMin(200);
    Enter("'199' Tab");
    // Raising the minimum above the maximum of 100 lifts the maximum with it, so only 200 is left.
    EXPECT_THAT(Messages(), ElementsAre("Value must be between 200 and 200"));
}

TEST_F(GridTest, AValueThatTheOwnerRefusesBlocksTheRowButNotTheColumn) {
    Show();
    Enter("'veto' Down");
    EXPECT_EQ(At(), Cell(0, TextId));
    EXPECT_FALSE(Grid->CommitPendingEdit());
    // Leaving by column is allowed but drops the refused text: on coming back the editor shows the
    // default r0 again.
    Press("Tab Shift+Tab");
    EXPECT_EQ(Grid->Text.GetText(), "r0");
    EXPECT_THAT(Grid->Log, IsEmpty());
}

TEST_F(GridTest, AValueThatTheOwnerRefusedIsOfferedAgainWhenTheReportCloses) {
    Show();
    Type("veto");
    SwitchAwayAndBack();
    // Switching away tries to store and is refused without losing the text, unlike a change of
    // column. Backspace then leaves "vet", which the owner accepts.
    EXPECT_EQ(Grid->Text.GetText(), "veto");
    Press("Ctrl+F4");
    EXPECT_NE(Client.GetActiveMDIChild(), nullptr);
    Enter("Backspace Ctrl+F4");
    EXPECT_EQ(Client.GetActiveMDIChild(), nullptr);
    EXPECT_THAT(Grid->Log, ElementsAre("changed 0 11"));
}

TEST_F(GridTest, AStoredNumberOutOfRangeHoldsTheUserOnceItsCellIsEdited) {
    Show();
    // Written past the editor, which would not have taken 200. Moving along the text column must
    // not complain about it.
    Grid->Cells[Cell(1, ShortId)] = std::int16_t{200};
    Press("Down Down Up");
    EXPECT_THAT(Messages(), IsEmpty());
    Press("Tab Tab Tab");
    // Stops the test here if the cell was missed, since the loop would then judge another editor.
    ASSERT_EQ(At(), Cell(1, ShortId));
    for (const char* keys : {"Down", "Tab", "Return", "Ctrl+Home", "Ctrl+Ins"}) {
        Press(keys);
        EXPECT_THAT(Messages(), ElementsAre("Value must be between -5 and 100")) << keys;
        EXPECT_EQ(At(), Cell(1, ShortId)) << keys;
    }
    Enter("'50' Down");
    EXPECT_EQ(Grid->Cells[Cell(1, ShortId)], TValue(std::int16_t{50}));
}

TEST_F(GridTest, CtrlInsertAndCtrlDeleteReachTheGridAndNotTheEditMenu) {
    Show();
    Enter("Down 'new' Ctrl+Ins Ctrl+Del");
    // The edit is stored before the row is inserted, or it could end up in another row. The hooks
    // only write the log, so the row and its text stay where they are.
    EXPECT_THAT(Grid->Log, ElementsAre("changed 1 11", "insert 1", "delete 1"));
    EXPECT_EQ(Grid->Text.GetText(), "new");
    EXPECT_EQ(At(), Cell(1, TextId));
}

TEST_F(GridTest, MovingARowTakesThePendingEditAlong) {
    Show(2, {Usual | GS_ROWMOVE});
    // The first Ctrl+Up has no row above and the second Ctrl+Down none below, so neither does
    // anything. The one real move swaps the rows and stores the pending text in row 1.
    Enter("Ctrl+Up 'moved' Ctrl+Down Ctrl+Down");
    EXPECT_EQ(At(), Cell(1, TextId));
    EXPECT_EQ(Grid->Cells[Cell(0, TextId)], TValue("r1"s));
    EXPECT_EQ(Grid->Cells[Cell(1, TextId)], TValue("moved"s));
}

TEST_F(GridTest, AClickActsInsideTheEditorThatItActivates) {
    Show();
    // A single click both opens the editor and works in it: the box flips and the list drops.
    // Going to the list stores the box, hence the one entry in the log.
    ClickCell(1, CheckId);
    EXPECT_EQ(Grid->Check.GetCheck(), TCheckState::Checked);
    ClickCell(2, ComboId);
    EXPECT_TRUE(Grid->Combo.IsDropped());
    EXPECT_THAT(Grid->Log, ElementsAre("changed 1 17"));
    Press("Esc");
}

TEST_F(GridTest, ACentredCheckBoxFlipsOnlyAtAClickOnItsBox) {
    Show();
    const TRect cell = CellRect(1, CheckId);
    // The first click activates the cell and the next two meet an active editor; beside the box
    // neither kind may flip it.
    for (const int x : {cell.Left + 2, cell.Right - 2, cell.Left + 2}) {
        Click(Part("Client"), {x, CenterOf(cell).Y});
        EXPECT_EQ(At(), Cell(1, CheckId)) << x;
        EXPECT_EQ(Grid->Check.GetCheck(), TCheckState::Unchecked) << x;
    }
    ClickCell(1, CheckId);
    EXPECT_EQ(Grid->Check.GetCheck(), TCheckState::Checked);
    Press("Down");
    EXPECT_THAT(Grid->Log, ElementsAre("changed 1 17"));
}

TEST_F(GridTest, ACheckBoxWithoutATabStopIsFlippedInPlace) {
    Show();
    // Without a tab stop the cell gets no editor, so the click has to store the new state at once.
    Grid->Check.ModifyStyle(Style::TabStop, Style::None);
    ClickCell(1, CheckId);
    EXPECT_EQ(Grid->Cells[Cell(1, CheckId)], TValue(TCheckState::Checked));
    EXPECT_FALSE(Grid->Check.IsVisible());
}

TEST_F(GridTest, AClickOnTheRowHeaderStoresTheEditAndTypingGoesOn) {
    Show(100);
    Enter("Ctrl+PgDown 'one'");
    Click(Part("VerticalBar"), {5, 5});
    // The edit is stored before the header's hook runs. The header clicked is that of the top
    // visible row, far above row 99.
    EXPECT_THAT(Grid->Log, ElementsAre("changed 99 11", Format("header %d", Grid->GetTopRow())));
    EXPECT_FALSE(Grid->Text.IsVisible());
    Type("!");
    // The hidden editor keeps its text and caret, so the next key continues "one" instead of
    // starting anew.
    EXPECT_EQ(Grid->Text.GetText(), "one!");
}

TEST_F(GridTest, AnAmountShowsItsDecimalsOnceItIsLeft) {
    const struct {
        const char* Keys;
        bool BlankZero;
        const char* Shown;
    } cases[] = {{"'5'", false, "5.00"},
                 {"'12.3'", false, "12.30"},
                 {"'.5'", false, "0.50"},
                 {"Backspace", false, "0.00"},
                 {"Backspace", true, ""}};
    Show(std::size(cases));
    Press("Tab Tab");
    // After Tab the column's editor still holds the text of the cell just left, so its format can
    // be read there. Backspace empties the selected number, which counts as zero.
    for (const auto& [keys, blankZero, shown] : cases) {
        Grid->Double.SetBlankZero(blankZero);
        Enter(std::string(keys) + " Tab");
        EXPECT_EQ(Grid->Double.GetText(), shown) << keys;
        Press("Down Shift+Tab");
    }
    ShowZerosAsNumbers();
}

TEST_F(GridTest, ZeroIsBlankUntilThatIsSwitchedOff) {
    Show();
    for (const bool blank : {true, false}) {
        Grid->Double.SetBlankZero(blank);
        // The value is set again after each switch, so that the text is made under the setting
        // just chosen.
        Grid->Double.SetValue(0);
        EXPECT_EQ(Grid->Double.GetText(), blank ? "" : "0.00");
    }
}

} // namespace
