// What the report window shows, and what its file holds, when a change does not reach the file: because
// the file under the report's name is no longer the report's own, or because the disk refuses it.
#include "robustness/Faults.h"
#include "support/Fixtures.h"

#include <QMdiSubWindow>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

const std::string NotStored = "\n\nThe change was not stored.";
const std::string OpenAgain = " Close the report, and open it again where its file now lies.";
const std::string ReadOnly = "Disk Error (#1) opening XRItem file.\nOperation not permitted";

struct TCommand {
    const char* Name;
    std::string Input;
    std::vector<std::string> Dialogs;
    // What it writes first
    std::string Writing;
    // Yes to the question before the change
    bool Confirmed = false;
};

const TCommand Commands[] = {
    {"Edit", "Tab Tab Tab Tab '50' Tab", {}, "writing XRItem."},
    {"New", "Ctrl+Ins", {}, "writing XRItem."},
    {"Duplicate", "Alt+X P", {}, "writing XRItem."},
    {"Delete", "Ctrl+Del", {}, "writing XRItem.", true},
    {"MiscInfo", "F11", {"'9' Return"}, "writing XRHeader."},
    {"DailyInfo", "F12", {"'Rome' Alt+O"}, "writing XRHeader."},
    {"UserCopy", "F10", {"'Zoe' Return"}, "writing XRUINFO"},
};

void PrintTo(const TCommand& command, std::ostream* stream) {
    *stream << command.Name;
}

class StoringTest : public ProgramTest {
protected:
    // The report of the week to 10 March is open. Another report, of the week after, lies beside it.
    void StartReports() {
        XRHeader later = Header();
        later.EndingDay = 17;
        Other = Home.AddReport({Item(1, "0", 20, "Train")}, later);
        Path = StartWith({Item(1, "0", 20, "Taxi"), Item(2, "0", 10, "Bus")});
        // The test's file lacked the amount due, which the opening wrote.
        ASSERT_EQ(StoredHeader(Path).DueEmployee, 30);
    }

    // The other report comes under the open report's name, whose file moves away.
    void SwapFiles() const {
        fs::rename(Path, Home.Path("ann/moved.xr"));
        fs::rename(Other, Path);
    }

    static void Run(const TCommand& command, TDialogScript& script) {
        for (const std::string& dialog : command.Dialogs)
            script.OnDialog(dialog);
        if (command.Confirmed)
            script.Answer(QMessageBox::Yes);
        Enter(command.Input);
    }

    // All that the window shows of the report: totals, rows, items, header and user information
    std::string Shown() const {
        std::string shown = Panel() + " rows " + std::to_string(Grid().GetRowCount()) +
                            Encode(Report().Header) + Encode(static_cast<const XRUInfo&>(Report().UserInfo));
        for (const TXRItem& item : Grid().GetItems())
            shown += Encode(item) + std::to_string(item.FilePos);
        return shown;
    }

    // The header and the items that are not deleted
    static std::string Stored(const std::string& path) {
        std::string stored = Encode(StoredHeader(path));
        for (const TXRItem& item : StoredItems(path))
            stored += Encode(item);
        return stored;
    }

    std::string MovedMessage() const {
        return "The file of this report, " + Path +
               ", has been moved, renamed, replaced or deleted since the report was opened.";
    }

    static std::string UnstoredDue(const std::string& made, const std::string& held) {
        return "\n\nThe amount due that the report's items make, " + made +
               ", is not stored: its file still holds " + held +
               ". It is written with the next change, and the report asks before it closes.";
    }

    std::string Path;
    std::string Other;
};

class RefusedChangeTest : public StoringTest, public testing::WithParamInterface<TCommand> {};

// The other report comes under the open report's name; or the open report's file is deleted, or cannot
// be opened for writing, or finds the disk full. Nothing is written anywhere, and the window goes
// on showing what the file holds.
TEST_P(RefusedChangeTest, WritesNothingShowsWhatTheFileHoldsAndSaysWhyOnce) {
    const TCommand& command = GetParam();
    // Where the file under the name is not the report's own, the message is the same.
    const struct {
        const char* Name;
        std::function<void()> Spoil;
        std::string Message;
        std::optional<TFault::Kind> Fault;
        int Error = 0;
    } states[] = {
        {"replaced", [this] { SwapFiles(); }, {}},
        {"deleted", [this] { fs::remove(Path); }, {}},
        {"read-only", [] {}, ReadOnly + NotStored, TFault::Kind::Refusal, EPERM},
        {"full", [] {}, "Disk Error (#28) " + command.Writing + "\nNo space left on device" + NotStored,
         TFault::Kind::ShortWrite},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.Name);
        StartReports();
        state.Spoil();
        const auto files = Home.Files();
        const std::string shown = Shown();
        {
            std::optional<TFault> fault;
            if (state.Fault)
                fault.emplace(0, *state.Fault, state.Error);
            Run(command, *this);
        }
        const auto messages = Messages();
        EXPECT_THAT(messages,
                    Contains(state.Message.empty() ? MovedMessage() + NotStored + OpenAgain : state.Message));
        EXPECT_EQ(messages.size(), command.Confirmed ? 2 : 1) << testing::PrintToString(messages);
        EXPECT_EQ(Home.Files(), files);
        EXPECT_EQ(Shown(), shown);
        Stop();
    }
}

INSTANTIATE_TEST_SUITE_P(, RefusedChangeTest, testing::ValuesIn(Commands),
                         [](const auto& command) { return command.param.Name; });

TEST_F(StoringTest, APendingEditThatIsRefusedStopsTheCommandAndItsEditorShowsTheStoredValue) {
    StartReports();
    const auto files = Home.Files();
    Enter("Tab Tab Tab Tab '50'");
    {
        const TFault readOnly(0, TFault::Kind::Refusal, EPERM);
        Press("Ctrl+Ins");
    }
    EXPECT_THAT(Messages(), ElementsAre(ReadOnly + NotStored));
    EXPECT_EQ(TWindow::GetFocus()->GetText(), "20.00");
    EXPECT_EQ(Grid().GetRowCount(), 2);
    EXPECT_THAT(Panel(), StartsWith("$0.00 $30.00 "));
    EXPECT_EQ(Home.Files(), files);

    // Once the file is writable again, the next edit stores itself alone.
    Enter("Tab 'Cab' Tab");
    EXPECT_THAT(Each(StoredItems(Path), &TXRItem::Amount), ElementsAre(20, 10));
    EXPECT_THAT(Each(StoredItems(Path), &TXRItem::Description), ElementsAre("Cab", "Bus"));
}

TEST_F(StoringTest, SaveAsCopiesOnlyTheReportsOwnFile) {
    StartReports();
    SwapFiles();
    const auto files = Home.Files();
    OnDialog("'copy' Return");
    Press("Alt+F A");
    EXPECT_THAT(Messages(), ElementsAre(MovedMessage()));
    EXPECT_EQ(Home.Files(), files);
}

// The item is written, and then the disk has no room for the amount due: the item goes back.
TEST_F(StoringTest, AnItemWhoseAmountDueCannotFollowItGoesBackIntoTheFile) {
    for (const TCommand& command : {Commands[0], Commands[2], Commands[3]}) {
        SCOPED_TRACE(command.Name);
        StartReports();
        const std::string stored = Stored(Path);
        const std::string shown = Shown();
        {
            const TFault headerWrite(1, TFault::Kind::ShortWrite);
            Run(command, *this);
        }
        EXPECT_THAT(Messages(),
                    Contains("Disk Error (#28) writing XRHeader.\nNo space left on device" + NotStored));
        EXPECT_EQ(Stored(Path), stored);
        EXPECT_EQ(Shown(), shown);
        Stop();
    }
}

// Between the item's write and the amount due's, the other report comes under the open one's name.
TEST_F(StoringTest, AFileMovedAwayInTheMiddleOfAChangeKeepsItsItemAndGetsItsAmountDueWhenItIsOpenedAgain) {
    StartReports();
    const std::string other = ReadFile(Other);
    {
        const TFault between(1, [this] { SwapFiles(); });
        Enter("Tab Tab Tab Tab '50' Tab");
    }
    EXPECT_THAT(Messages(), ElementsAre(MovedMessage() + UnstoredDue("$60.00", "$30.00") + OpenAgain));
    EXPECT_EQ(ReadFile(Path), other);
    const std::string moved = Home.Path("ann/moved.xr");
    EXPECT_THAT(Each(StoredItems(moved), &TXRItem::Amount), ElementsAre(50, 10));
    EXPECT_EQ(Grid().GetItems()[0].Amount, 50);

    Answer(QMessageBox::Yes);
    Press("Ctrl+F4");
    EXPECT_THAT(Messages(),
                ElementsAre(HasSubstr("holds an amount due of $30.00, while its items make $60.00")));
    EXPECT_THAT(App->MdiClient.Reports(), IsEmpty());
    ASSERT_NE(Open(moved), nullptr);
    EXPECT_EQ(StoredHeader(moved).DueEmployee, 60);
    EXPECT_EQ(ReadFile(Path), other);
}

// The item is written, but neither the amount due nor the item as it was: the file keeps the new item,
// and the report does not close without a word until its amount due is stored.
TEST_F(StoringTest, AnAmountDueThatIsNotStoredIsTriedAgainAndNoWayOfClosingLosesItUnasked) {
    StartReports();
    std::optional<TFault> readOnly(std::in_place, 1, TFault::Kind::Refusal, EPERM);
    Enter("Tab Tab Tab Tab '50' Tab");
    EXPECT_THAT(Messages(), ElementsAre(ReadOnly + UnstoredDue("$60.00", "$30.00")));
    EXPECT_THAT(Each(StoredItems(Path), &TXRItem::Amount), ElementsAre(50, 10));
    EXPECT_THAT(Panel(), StartsWith("$0.00 $60.00 "));

    const std::string question =
        "The file of the report of Sunday, 03/10/1996, " + Path +
        ", holds an amount due of $30.00, while its items make $60.00.\n\nClose the "
        "report anyway? The amount due is written when the report is next opened and "
        "its file takes it.";
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"Ctrl+F4", [] { Press("Ctrl+F4"); }},
        {"close box", [this] { WidgetOf<QMdiSubWindow>(*Report().GetParent()).close(); }},
        {"Close All", [] { Press("Alt+W L"); }},
        {"Reconcile",
         [this] {
             Answer(QMessageBox::Yes);
             Press("Alt+M R");
         }},
        {"Exit", [] { Press("Alt+F X"); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        // No is the question's default.
        close();
        Settle();
        EXPECT_THAT(Messages(), Contains(question));
        ASSERT_EQ(App->MdiClient.Reports().size(), 1);
    }

    // The next change takes the amount due along, and the report closes without a question.
    readOnly.reset();
    Enter("Tab 'Cab' Tab");
    EXPECT_EQ(StoredHeader(Path).DueEmployee, 60);
    Press("Ctrl+F4");
    EXPECT_THAT(App->MdiClient.Reports(), IsEmpty());
}

} // namespace
