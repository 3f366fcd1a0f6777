/*
 * Checks how the keyboard mode of the menu bar begins and ends, and that the cell or field that
 * had the focus gets it back with its text still selected. Whether a title is lit is read from a
 * picture of the bar, and where the keys went is read from what the cells, the file or the
 * clipboard hold afterwards. Cells select their text on getting the focus, so a lost selection
 * shows as typed text joined to the old.
 */
#include "support/Fixtures.h"

#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMenuBar>

namespace {

class MenuBarTest : public ProgramTest {
protected:
    // The titles that the menu bar shows highlighted, without their mnemonics' marks
    std::vector<std::string> HighlightedTitles() const {
        // The bar is drawn afresh for each call, so the answer is what a user would see at that
        // moment and not a state that Qt keeps.
        QMenuBar& bar = *WidgetOf<QMainWindow>(*App->GetMainWindow()).menuBar();
        const QImage picture = bar.grab().toImage();
        const QColor highlight = bar.palette().color(QPalette::Highlight);
        std::vector<std::string> titles;
        for (QAction* action : bar.actions()) {
            const QRect title = bar.actionGeometry(action);
            bool lit = false;
            // One pixel is not enough, as it may fall on a letter. The middle row is searched
            // until a pixel has the highlight's exact colour.
            for (int x = title.left(); x <= title.right() && !lit; ++x)
                lit = picture.pixelColor(x, title.center().y()) == highlight;
            if (lit)
                titles.push_back(FromQt(action->text().remove('&')));
        }
        return titles;
    }

    // Finds the column by its id, so the click lands in the right cell wherever that column
    // stands.
    void ClickDescription(int row) {
        Click(GridPart(Grid(), "Client"),
              CenterOf(Grid().CellRect(row, *Grid().FindColumnById(Ctl::Report::Description))));
    }

    static std::string Clipboard() { return FromQt(QApplication::clipboard()->text()); }
};

TEST_F(MenuBarTest, AClickEscapeOrASecondAltEndsTheKeyboardModeAndTheKeysGoToTheCell) {
    StartWith({Item(0, "0", 1), Item(1, "0", 2), Item(2, "0", 3), Item(3, "0", 4)});
    // Row is the cell that has the focus as the mode begins. The click moves on to row 1 and its
    // word lands there, so row 0 stays empty; Esc and Alt must leave the focus in rows 2 and 3.
    const struct {
        int Row;
        std::function<void()> End;
        std::string Typed;
    } cases[] = {{0, [this] { ClickDescription(1); }, "clicked"},
                 {2, [] { Press("Esc"); }, "escaped"},
                 {3, [] { Press("Alt"); }, "alt"}};
    for (const auto& [row, end, typed] : cases) {
        ClickDescription(row);
        Press("Alt");
        EXPECT_THAT(HighlightedTitles(), ElementsAre("File"));
        end();
        // The light must be out before anything is typed, or the letters would go to the menu bar
        // as mnemonics.
        EXPECT_THAT(HighlightedTitles(), IsEmpty()) << typed;
        Enter("'" + typed + "' Tab");
    }
    EXPECT_THAT(Each(Grid().GetItems(), &TXRItem::Description), ElementsAre("", "clicked", "escaped", "alt"));
}

// With a report open, F10 is the report's own key.
TEST_F(MenuBarTest, F10WithNoReportOpenEntersTheKeyboardModeAsAltDoesAndLeavesItAgain) {
    Start();
    Press("F10");
    EXPECT_THAT(HighlightedTitles(), ElementsAre("File"));
    Press("Right Right");
    EXPECT_THAT(HighlightedTitles(), ElementsAre("Maintenance"));
    Press("F10");
    EXPECT_THAT(HighlightedTitles(), IsEmpty());
    OnDialog([] {
        EXPECT_EQ(CurrentDialog().GetText(), "About KESTO");
        Press("Esc");
    });
    // Left from File, the first title, goes round to the last one, whose menu has the About entry
    // under A.
    Press("F10 Left Return A");
}

// Each cell's text is selected as it gets the focus, and typing replaces it: after the menu bar too.
TEST_F(MenuBarTest, ACellKeepsItsSelectionThroughTheMenuBarHoweverTheMenuBarIsLeft) {
    const struct {
        const char* Name;
        std::function<void()> Visit;
    } cases[] = {{"Escape", [] { Press("Alt Esc"); }},
                 {"a second Alt", [] { Press("Alt Alt"); }},
                 {"along the bar", [] { Press("Alt Right Right Left Esc"); }},
                 {"a menu", [] { Press("Alt+E Right Down Left Esc Esc"); }},
                 {"a click", [this] {
                      // The status bar takes no focus, so this click ends the mode without
                      // choosing another cell.
                      Press("Alt");
                      Click(App->StatusBar, {1, 1});
                  }}};
    // One row for each case, so that every case starts with an untouched 50 and "Hotel".
    std::vector<TXRItem> items;
    for (int row = 0; row < std::ssize(cases); ++row)
        items.push_back(Item(row, "0", 50, "Hotel"));
    StartWith(items);
    for (int row = 0; const auto& [name, visit] : cases) {
        ClickDescription(row);
        // Goes back one column, to the amount, so that a number and a text are both tried in each
        // row.
        Press("Shift+Tab");
        visit();
        // The 7 must replace the selected 50. Without the selection it would be added to the old
        // digits, as in 507. Tab then selects "Hotel" for the second visit.
        Enter("'7' Tab");
        visit();
        Enter("'abc' Tab");
        const TXRItem& item = Grid().GetItems()[row++];
        EXPECT_EQ(item.Amount, 7) << name;
        EXPECT_EQ(item.Description, "abc") << name;
    }
}

TEST_F(MenuBarTest, TheEditMenuByKeysActsOnTheSelectionOfTheCell) {
    const std::string path = StartWith({Item(0, "0", 50, "Hotel")});
    QApplication::clipboard()->setText("42");
    // Four Tabs lead to the amount. Pasting over its selection gives 42, and the last Tab stores
    // it and goes on to the description, which the steps below work on.
    Press("Tab Tab Tab Tab Alt+E P Tab");
    EXPECT_EQ(StoredItems(path)[0].Amount, 42);

    // Cut and Copy share their letter: the menu opens at Cut, the first that can be chosen, and C goes on
    // to Copy. Undo is chosen by its letter, Delete from the bottom.
    Press("Alt+E C Return");
    EXPECT_EQ(Clipboard(), "Hotel");
    Press("Alt+E Return");
    // Return alone took the first entry, Cut, and the whole text went, so all of it was selected.
    EXPECT_EQ(TWindow::GetFocus()->GetText(), "");
    Press("Alt+E U");
    EXPECT_EQ(TWindow::GetFocus()->GetText(), "Hotel");
    // Up from the first entry goes round to Delete at the bottom.
    Press("Alt+E Up Return Tab");
    EXPECT_EQ(StoredItems(path)[0].Description, "");
}

// A dialog holds the keys while it is up, so Alt and a letter that nothing in it has are no menu.
TEST_F(MenuBarTest, ADialogsFieldKeepsItsSelectionThroughAltAndItsLetters) {
    const std::string path = StartWith({Item(0, "0", 1)}, Header(50));
    OnDialog([] {
        TWindow& cashAdvance = *CurrentDialog().ChildWithId(Ctl::Misc::CashAdvance);
        // Neither Alt nor Alt+E may clear the selection, as Ctrl+C copies only what is selected.
        Press("Alt Alt+E Ctrl+C");
        EXPECT_EQ(Clipboard(), "50.00");
        QApplication::clipboard()->setText("42");
        Press("Alt Alt+E Ctrl+V");
        EXPECT_EQ(cashAdvance.GetText(), "42");
        // The stored value is 7 and not 427: after Alt+D and Alt+A the text of the field is
        // selected again, and the two Alts leave it so.
        Enter("Alt+D Alt+A Alt Alt '7' Return");
    });
    Press("F11");
    EXPECT_EQ(StoredHeader(path).CashAdvance, 7);
}

TEST_F(MenuBarTest, AfterAMenuIsClosedItsTitleStaysLitUntilEscape) {
    StartWith({Item(0, "0", 1)});
    Press("Alt+W Esc");
    EXPECT_THAT(HighlightedTitles(), ElementsAre("Window"));
    // No answer is queued for a dialog here. While a title is lit the shortcut must do nothing,
    // and the title stays lit.
    Press("Ctrl+O");
    EXPECT_THAT(HighlightedTitles(), ElementsAre("Window"));

    Press("Esc");
    EXPECT_THAT(HighlightedTitles(), IsEmpty());
    // Once the light is out, the same key opens its dialog again.
    OnDialog([] {
        EXPECT_EQ(FromQt(QApplication::activeModalWidget()->windowTitle()), "Open");
        Press("Esc");
    });
    Press("Ctrl+O");
    OnDialog("Esc");
    Press("F6");
}

} // namespace
