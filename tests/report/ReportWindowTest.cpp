/*
 * Types and clicks in an open report window, then compares what the window shows, the items in
 * memory and the bytes in the file. StartWith writes a report, starts the program and opens it. An
 * edit stays pending in its cell editor until the cell is left or a command needs the items; only
 * then is it checked and stored. Tests that look for unwanted writes take their snapshot after
 * opening, because opening may itself write the amount due.
 */
#include "support/Fixtures.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

namespace Col = Ctl::Report;

class ReportTest : public ProgramTest {
protected:
    // Sorting is triggered by a double click on the title, placed a little inside the column's
    // left edge.
    void SortBy(int column) {
        DoubleClick(GridPart(Grid(), "Title"), {Grid().FindColumnById(column)->X + 20, 5});
    }
    std::vector<std::string> Descriptions() { return Each(Grid().GetItems(), &TXRItem::Description); }
};

TEST_F(ReportTest, AnItemIsEnteredByKeyboardAndIsOnDiskAtOnce) {
    // A report without items gets one on opening, and it is written at once. It starts on the
    // first day of the week, so two presses of Right make the day 2 expected below.
    const std::string path = StartWith({}, Header(30));
    EXPECT_EQ(Report().GetParent()->GetText(), "Sunday, 03/10/1996");
    EXPECT_EQ(TWindow::GetFocus()->GetText(), "03/04 Mon");
    EXPECT_EQ(StoredItems(path).size(), 1);

    Enter("Right Right Tab 'Meals-L' Tab Left Tab Left Tab '100' Tab ' Lunch ' Tab 'Café' Tab 'Deal' Tab "
          "'80' Tab");
    const TXRItem expected{'I', 2, {'8'}, "MISC", "MISC", "Lunch", "Café", "Deal", 100, 80, 1};
    // Comparing the whole rest of the file also proves that exactly one item record is there.
    EXPECT_EQ(ReadFile(path).substr(863), Encode(expected));

    Enter("Ctrl+Ins Ctrl+Home Tab Tab Tab Tab '50' Ctrl+End Space Tab");
    // Space makes the second item not reimbursable, which leaves 100 of the 150. Less the advance
    // of 30, the employee is due 70; the 80 percent does not enter into it.
    EXPECT_EQ(Panel(), "$30.00 $150.00 $50.00 $0.00 $100.00 $70.00");
    EXPECT_EQ(StoredHeader(path).DueEmployee, 70);

    OnDialog("'200' Return");
    Press("F11");
    // An advance of 200 exceeds the reimbursable 100, so the difference moves to the other side
    // and the employee is due nothing.
    EXPECT_EQ(Panel(), "$200.00 $150.00 $50.00 $100.00 $100.00 $0.00");
    EXPECT_EQ(StoredHeader(path).DueEmployee, 0);
}

TEST_F(ReportTest, ASubcategoryItemIsWorthItsRateTimesItsQuantity) {
    Home.AddCategories({Subcategory("4CAR", "Mileage", 0.28)});
    StartWith({Item(0, "0", 120)});
    // Under a subcategory the 120 already entered turns from an amount into a quantity: 120 * 0.28
    // = 33.60.
    Enter("Tab '[CAR'");
    Click(GridPart(Grid(), "Client"), CenterOf(Grid().CellRect(0, *Grid().FindColumnById(Col::Description))));

    EXPECT_EQ(TWindow::GetFocus()->GetId(), Col::Amount) << "the description has become read-only on the way";
    EXPECT_EQ(XRGrid::DescriptionText(Grid().GetItems()[0]), "33.60 Totaled");
    const auto description = Grid().PrintDescription(Grid().GetItems()[0], XRGrid::WithQuantity::Yes);
    EXPECT_EQ(description.Text + description.Figures, "Mileage @ 0.2800 * 120");
    EXPECT_THAT(Panel(), StartsWith("$0.00 $33.60 "));
}

TEST_F(ReportTest, AnAmountTakesNoDigitBeyondItsCentsInTheGridNorInADialog) {
    constexpr const char* Cents = "Value must have no more than 2 decimals";
    // A zero would give way to the number typed.
    const std::string path = StartWith({Item(0, "0", 5)}, Header(3));
    // Each click falls after the text, which the caret then follows.
    const auto clickAfterText = [](TWindow& window, const TRect& place) {
        Click(window, {place.Right - 2, CenterOf(place).Y});
    };
    clickAfterText(GridPart(Grid(), "Client"), Grid().CellRect(0, *Grid().FindColumnById(Col::Amount)));
    TypeAhead("170.25");
    // The first key would make 5.001, a third decimal. It is refused, the old text returns and the
    // keys still waiting are dropped, hence one message rather than one per key.
    EXPECT_EQ(TWindow::GetFocus()->GetText(), "5.00");

    OnDialog([&] {
        TWindow& cashAdvance = *CurrentDialog().ChildWithId(Ctl::Misc::CashAdvance);
        clickAfterText(cashAdvance, cashAdvance.GetClientRect());
        TypeAhead("25");
        EXPECT_EQ(cashAdvance.GetText(), "3.00");
        Press("Return");
    });
    Press("F11");
    EXPECT_THAT(Messages(), ElementsAre(Cents, Cents));
    EXPECT_EQ(StoredItems(path)[0].Amount, 5);
    EXPECT_EQ(StoredHeader(path).CashAdvance, 3);
}

TEST_F(ReportTest, AReasonForTheTripWrapsWithoutAScrollBarWhenItIsShownAgain) {
    XRHeader header = Header();
    // One word that is wider than the field
    header.ReasonForTrip = std::string(Width::Reason - 1, 'x');
    StartWith({Item(0, "0", 1)}, header);
    OnDialog([] {
        const auto& reason = WidgetOf<QPlainTextEdit>(*CurrentDialog().ChildWithId(Ctl::Misc::Reason));
        EXPECT_FALSE(reason.horizontalScrollBar()->isVisible());
        // The text has no line break, so more than one line can only come from wrapping inside the
        // word.
        EXPECT_GT(reason.document()->lineCount(), 1);
        Press("Esc");
    });
    Press("F11");
}

TEST_F(ReportTest, LoadingRepairsItemsInMemoryOnly) {
    Home.AddCategories({Subcategory("4CAR", "Mileage", 2)});
    TXRItem odd = Item(9, "X", NAN);
    odd.BsnsPercent = 150;
    odd.VendorKey = "GONE";
    const std::string path = Home.AddReport({odd, Item(1, "1car", 5), Item(2, "2ABC", 7)});
    // Only the items are compared, since opening may write the header's amount due.
    const std::string stored = ReadFile(path).substr(863);
    Start();
    Open(path);

    EXPECT_THAT(Messages(), ElementsAre("Subcat Key not found:  ABC"));
    const TItems& items = Grid().GetItems();
    // Day, category and amount fall back to their defaults and 150 percent is cut to 100, but the
    // unknown vendor key is kept, without a message.
    EXPECT_EQ(Encode(items[0]), Encode(TXRItem{.VendorKey = "GONE", .BsnsPercent = 100, .Reimbursable = 1}));
    // The subcategory is found by its key regardless of case, and the master code then comes from
    // the category list.
    EXPECT_EQ(items[1].CategoryKey.MasterCode, '4');
    // Only the second item counts, 5 * 2 = 10: the NAN has become 0, and an item whose subcategory
    // is unknown adds nothing.
    EXPECT_THAT(Panel(), StartsWith("$0.00 $10.00 "));
    Press("Tab Tab");
    EXPECT_EQ(TWindow::GetFocus()->GetText(), "[GONE] n/a");
    Press("Down Down Shift+Tab");
    EXPECT_EQ(TWindow::GetFocus()->GetText(), "[ABC] n/a");
    EXPECT_EQ(ReadFile(path).substr(863), stored);
}

TEST_F(ReportTest, AddDuplicateAndDeleteWorkAtTheCurrentRow) {
    const std::string path = StartWith({Item(1, "3", 1, "a"), Item(2, "0", 2, "b")});
    Enter("Tab Tab Tab Tab Tab 'typed' Alt+X P");
    // The pending text is stored before the row is copied, so both rows have it.
    EXPECT_THAT(Descriptions(), ElementsAre("typed", "typed", "b"));
    Press("Alt+X A");
    EXPECT_EQ(Grid().CurrentRow(), 2);
    // A new item takes day and category from the row it was added at, but neither amount nor
    // description. It goes in directly below that row, ahead of "b".
    EXPECT_EQ(Encode(Grid().GetItems()[2]), Encode(Item(1, "3", 0)));

    Press("Ctrl+Del");
    EXPECT_EQ(Descriptions().size(), 4) << "No is the default answer";
    Answer(QMessageBox::Yes);
    Press("Alt+X D");
    // The row below moves up, and the focus stays in the same column.
    EXPECT_EQ(TWindow::GetFocus()->GetText(), "b");
    for (int count = 0; count < 2; ++count) {
        Answer(QMessageBox::Yes);
        Press("Ctrl+Del");
    }
    EXPECT_THAT(Messages(), testing::Each("Do you really want to delete this item?"));
    Press("Ctrl+Del");
    EXPECT_THAT(Messages(), ElementsAre(StartsWith("There must be at least one")));
    EXPECT_THAT(Each(StoredItems(path), &TXRItem::Description), ElementsAre("typed"));
    EXPECT_THAT(Panel(), StartsWith("$0.00 $1.00 "));
}

TEST_F(ReportTest, AnItemThatIsNotDeletedGetsItsEditorBackWithTheTextSelected) {
    StartWith({Item(1, "3", 1, "a"), Item(2, "0", 2, "b")});
    for (const char* command : {"Alt+X D", "Ctrl+Del"}) {
        // End drops the selection before typing, so "new" replaces the whole text only if the
        // refused deletion selected it again.
        Enter("Ctrl+Home Tab Tab Tab Tab Tab End 'typed'");
        Answer(QMessageBox::No);
        Press(command);
        Type("new");
        EXPECT_EQ(TWindow::GetFocus()->GetText(), "new") << command;
    }
    Press("Tab");
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("delete this item"), HasSubstr("delete this item")));
    EXPECT_THAT(Descriptions(), ElementsAre("new", "b"));
}

TEST_F(ReportTest, ATitleSortsAndThePendingEditStaysWithItsItem) {
    std::vector<TXRItem> items{Item(0, "5", 30, "a"), Item(1, "2", 20, "b"), Item(1, "1", 40, "c"),
                               Item(3, "1", 10, "d")};
    items[0].VendorKey = "abc";
    items[2].VendorKey = "XYZ";
    items[3].ChargeToKey = "A";
    items[1].ChargeToKey = "B";
    const std::string path = StartWith(items);
    // Reports open sorted by day, and within a day by category: "c" and "b" share day 1, with
    // categories 1 and 2.
    EXPECT_THAT(Descriptions(), ElementsAre("a", "c", "b", "d"));

    Enter("Tab Tab Tab Tab Tab 'A'");
    // The sorts run one after another. Description cannot be sorted by, so the order from Amount
    // stays. Category puts "c" before "d" although they are equal there and stood the other way
    // round, so ties do not keep the previous order. Vendor compares by case: "XYZ" comes before
    // "abc".
    const std::pair<int, std::vector<std::string>> orders[] = {
        {Col::Amount, {"d", "b", "A", "c"}},   {Col::Description, {"d", "b", "A", "c"}},
        {Col::Category, {"c", "d", "b", "A"}}, {Col::Vendor, {"b", "d", "c", "A"}},
        {Col::ChargeTo, {"A", "c", "d", "b"}}, {Col::Day, {"A", "c", "b", "d"}}};
    for (const auto& [column, order] : orders) {
        SortBy(column);
        EXPECT_EQ(Descriptions(), order) << column;
        EXPECT_EQ(TWindow::GetFocus()->GetText(), "A");
        EXPECT_EQ(Descriptions()[Grid().CurrentRow()], "A");
    }
    // Sorting rearranges only the grid; the file keeps its order, now with the edited description.
    EXPECT_THAT(Each(StoredItems(path), &TXRItem::Description), ElementsAre("A", "b", "c", "d"));

    Press("Alt+M S A");
    EXPECT_EQ(Descriptions()[0], "A") << "the setting is for reports that are opened later";
    Start();
    Open(path);
    EXPECT_EQ(Descriptions()[0], "d");
    EXPECT_EQ(TFrameWindow::QueryUserCommand(Cmd::SortByAmount).Checked, true);
}

TEST_F(ReportTest, AmountSortsASubcategoryItemByItsQuantityNotItsTotal) {
    Home.AddCategories({Subcategory("4CAR", "Mileage", 0.285)});
    StartWith({Item(0, "4CAR", 100, "28.50"), Item(1, "0", 50, "50.00"), Item(2, "4CAR", 10, "2.85")});
    SortBy(Col::Amount);
    // The quantities 10, 50 and 100 decide. By the totals in the descriptions, 28.50 would come
    // before 50.00.
    EXPECT_THAT(Descriptions(), ElementsAre("2.85", "50.00", "28.50"));
}

TEST_F(ReportTest, ARefusedEditStopsEveryCommandThatReadsTheItems) {
    const std::string path = StartWith({Item(0, "0", 2), Item(1, "0", 1)});
    const auto before = Home.Files();
    Enter("Tab Tab Tab Tab '9999999'");
    for (const char* keys : {"Alt+X A", "Alt+X P", "Alt+X D", "Alt+X S", "Ctrl+P", "Alt+F A", "F6", "F7",
                             "F8", "F11", "Alt+F C", "Alt+W L", "Alt+F X", "Ctrl+Ins", "Ctrl+Del"}) {
        Press(keys);
        // The refused text stays in the editor, so the next command meets it again and gives the
        // same single message.
        EXPECT_THAT(Messages(), ElementsAre("Value must be between 0.00 and 999999.99")) << keys;
    }
    SortBy(Col::Amount);
    EXPECT_EQ(Messages().size(), 1);
    // A sort would have brought the item worth 1 to the top.
    EXPECT_EQ(Grid().GetItems()[0].Amount, 2);
    EXPECT_EQ(Home.Files(), before);
}

TEST_F(ReportTest, AReportHoldsAtMost32000Items) {
    const std::string path = StartWith(std::vector(XRGrid::MaxItems, Item(0, "0", 1)));
    const std::string full = ReadFile(path);
    // The report is closed here too, so that the file can be rewritten below with one item too
    // many and opened afresh.
    Press("Ctrl+Ins Ctrl+F4");
    EXPECT_THAT(Messages(), ElementsAre("Sorry, can't add another line to Expense Report."));
    EXPECT_EQ(ReadFile(path).size(), full.size());

    WriteFile(path, full + Encode(Item(0, "0", 1)));
    EXPECT_EQ(Open(path), nullptr);
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("more than 32000 items")));
}

TEST_F(ReportTest, ATotalIsShownWholeOrNotAtAll) {
    StartWith(std::vector(2, Item(0, "0", 999999.99)));
    const TWindow& total = *Report().ChildWithId(Col::FirstValue + 1);
    // Two items at the highest amount allowed make a total one digit longer than any single
    // amount, and the field must have room for it.
    EXPECT_GE(total.GetRect().Width(), TDC(total.GetFont()).GetTextWidth("$1999999.98"));
    EXPECT_TRUE(total.IsVisible());
    // The window now ends 5 pixels short of the field's right edge; the total is hidden rather
    // than shown with digits cut off.
    Report().MoveWindow({0, 0, total.GetRect().Right - 5, 200});
    EXPECT_FALSE(total.IsVisible());
}

} // namespace
