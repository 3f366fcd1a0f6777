// Each file operation of a task fails in turn.
#include "robustness/Faults.h"
#include "support/Fixtures.h"

namespace {

// A task is the input that sets it off and the answers to the dialogs it brings up, in their
// order. A task without dialogs leaves the list out.
struct TTask {
    const char* Name;
    std::string Input;
    std::vector<std::string> Dialogs;
};

const TTask Tasks[] = {
    {"New", "Alt+F N", {"Return", "Return", "Return", "Alt+O"}},
    {"Edit", "Tab Tab Tab Tab '7' Tab"},
    {"Add", "Ctrl+Ins"},
    {"Delete", "Ctrl+Del"},
    {"Header", "F11", {"'9' Return"}},
    {"UserCopy", "F10", {"'Zoe' Return"}},
    {"User", "F9", {"'Zoe' Return"}},
    {"SaveAs", "Alt+F A", {"'old.xr' Return"}},
    {"AddSubcategory", "F6", {"Alt+A Esc", "'Bus' Alt+K 'BUS' Return"}},
    {"ChangeRate", "F6", {"Down Return Esc", "Alt+S '3' Return"}},
    {"RenameVendor", "F7", {"Return Esc", "'NEW' Return"}},
    {"Headings", "Alt+M H", {"'Town' Return"}},
    {"Reconcile", "Alt+M R", {"Tab '5' Alt+O"}},
    {"Print", "Ctrl+P", {"Return"}},
};

// Questions, and the one message of success
bool IsRoutine(const std::string& message) {
    // A question that ends in "OK to resume?" reports a failure, so it does not count as routine
    // although it ends in a question mark.
    return (message.ends_with('?') && !message.ends_with("OK to resume?")) || message.starts_with("Applied");
}

class FaultTest : public ProgramTest, public testing::WithParamInterface<TTask> {
protected:
    using TFiles = std::map<std::string, std::string>;

    // Says whether the fault struck.
    bool Attempt(int operation, TFault::Kind kind) {
        // Every attempt starts from a new home with the same files, so that a given number means
        // the same operation each time.
        const THome home;
        home.AddUser();
        home.AddCategories({Subcategory("0CAR", "Mileage", 2)});
        const std::string path = home.AddReport({Item(0, "0", 1), Item(1, "0CAR", 5)});
        // A copy under the name that the SaveAs task types. The check of the applied amount reads
        // it too.
        home.Write("ann/old.xr", ReadFile(path));
        Start();
        Open(path);
        // Taken after the report is open, so that nothing written on the way there passes for the
        // work of the task.
        const TFiles before = home.Files();

        for (const std::string& input : GetParam().Dialogs)
            OnDialog(input);
        for (int question = 0; question < 2; ++question)
            Answer(QMessageBox::Yes);
        // Made only now, so that operation 0 is the first one of the task and not one of the
        // start. It is built in place because a TFault cannot be copied.
        std::optional<TFault> fault(std::in_place, operation, kind);
        Enter(GetParam().Input);
        // Has to be asked before the reset, which destroys the fault. The reset in turn comes
        // before the checks, whose own file operations would otherwise be counted and could be
        // struck.
        const bool struck = fault->Struck();
        fault.reset();

        const auto messages = Messages();
        const auto mishaps = Mishaps();
        // Works both ways: a fault that struck must be reported, and without one nothing but
        // routine messages may come.
        EXPECT_EQ(!std::ranges::all_of(messages, IsRoutine), struck) << testing::PrintToString(messages);
        EXPECT_TRUE(struck || home.Files() != before) << "the task does nothing";
        // Once the program says that the amount is applied, the two reports together must hold the
        // whole 5 that the Reconcile task types, whether or not a fault struck.
        if (!messages.empty() && messages.back().starts_with("Applied")) {
            EXPECT_EQ(StoredHeader(path).AmountApplied + StoredHeader(home.Path("ann/old.xr")).AmountApplied,
                      5);
        }
        ExpectAllReadable(home, before);
        Stop();
        return struck;
    }

    // Checks what is left on the disk: no temporary file, every report can be opened, and each
    // consists of whole records after the first slot.
    void ExpectAllReadable(const THome& home, const TFiles& before) {
        Start();
        for (const auto& [name, bytes] : home.Files()) {
            EXPECT_THAT(name, Not(HasSubstr(".tmp")));
            if (name.ends_with(".xr")) {
                EXPECT_NE(Open(home.Path(name)), nullptr) << name;
                EXPECT_EQ((bytes.size() - TXRItem::FirstSlot) % TXRItem::RecLen, 0) << name;
            }
        }
        // No file from before may have become shorter, not even through the Delete task.
        for (const auto& [name, bytes] : before)
            EXPECT_GE(home.Read(name).size(), bytes.size()) << name;
        // A rename may have gone through or not, but the one vendor must neither vanish nor appear
        // twice.
        EXPECT_EQ(App->VendorList.Count(), 1);
        EXPECT_THAT(Messages(), IsEmpty());
    }
};

TEST_P(FaultTest, IsReportedAndLeavesEveryFileReadable) {
    for (const auto kind : {TFault::Kind::Error, TFault::Kind::ShortWrite}) {
        int operation = 0;
        // The loop finds the number of operations by itself: it goes on until an attempt passes
        // without a strike. A task with five operations is struck at 0 to 4, passes at 5 and
        // leaves the count at 6. For short writes, only writes are counted.
        for (bool struck = true; struck && !HasFailure(); ++operation) {
            SCOPED_TRACE(operation);
            struck = Attempt(operation, kind);
        }
        // A count of 1 would mean that the first attempt already went unstruck, and so that
        // nothing was tested.
        EXPECT_GT(operation, 1);
    }
}

// The name of the task ends the name of its test, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, FaultTest, testing::ValuesIn(Tasks),
                         [](const auto& task) { return task.param.Name; });

using FullDiskTest = ProgramTest;

// A disk that fills up within a record takes none of it, and the message gives the disk's reason.
TEST_F(FullDiskTest, ARecordThatDoesNotFitIsReportedWithTheReasonAndLeavesTheFilesAsTheyWere) {
    const std::string ofTheCommand = "The operation could not be completed.\n\nOK to resume?";
    const std::string full = "\nNo space left on device";
    const struct {
        TTask Task;
        std::vector<std::string> Messages;
    } cases[] = {
        {{"Add", "Ctrl+Ins"}, {"Disk Error (#28) writing XRItem." + full + "\n\nThe change was not stored."}},
        {{"Subcategory", "F6", {"Alt+A Esc", "'Bus' Alt+K 'BUS' Return"}},
         {"Disk Error (#28) writing Category/SubCategory record." + full, ofTheCommand}},
        {{"Vendor", "F7", {"Alt+A Alt+O", "'avis' Tab 'Avis' Return"}},
         {"Disk Error (#28) writing Support record." + full, ofTheCommand}},
    };
    for (const auto& [task, messages] : cases) {
        SCOPED_TRACE(task.Name);
        StartWith({Item(0, "0", 1)});
        const auto before = Home.Files();
        for (const std::string& input : task.Dialogs)
            OnDialog(input);
        {
            // The first write stores half of its bytes and the next is told that there is no
            // space, which is error 28 on Linux. The block ends the fault before the files are
            // compared.
            const TFault full(0, TFault::Kind::ShortWrite);
            Enter(task.Input);
            EXPECT_TRUE(full.Struck());
        }
        EXPECT_EQ(Messages(), messages);
        // Equal to the byte, so the half record must have been taken back.
        EXPECT_EQ(Home.Files(), before);
        Stop();
    }
}

// GoogleTest finds this by the type of its argument and uses it to show a task by name instead of
// as raw bytes.
void PrintTo(const TTask& task, std::ostream* stream) {
    *stream << task.Name;
}

} // namespace
