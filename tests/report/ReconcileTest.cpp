/*
 * Plays keyboard scripts into the reconciliation dialog and checks what it lists, what it accepts
 * and what it writes to the report headers. Two reports lie on disk before a test body runs.
 * OnDialog only registers a script, so it has to come before the Alt+M R that opens the dialog and
 * plays it. The newer report is listed first, which makes row 0 Later and row 1 Earlier. Messages
 * hands over what was shown since its last call, so a check covers only its own stretch.
 */
#include "report/ReconcileExpenses.h"
#include "robustness/Faults.h"
#include "support/Fixtures.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class ReconcileTest : public ProgramTest {
protected:
    // The single item is worth the same as DueEmployee, so header and items agree when the report
    // is opened. The returned path is what the tests later rename, delete or read back.
    std::string AddReport(int day, double due, double applied) {
        XRHeader header = Header();
        header.EndingDay = day;
        header.DueEmployee = due;
        header.AmountApplied = applied;
        return Home.AddReport({Item(0, "0", due)}, header);
    }

    static std::string Unspread() { return CurrentDialog().ChildWithId(Ctl::Reconcile::Unspread)->GetText(); }
    // The cast is to a reference, so it throws if some other dialog is on top.
    static auto& Rows() { return dynamic_cast<ReconcileExpenses&>(CurrentDialog()).ReportRows; }

    // Initialised before the test body runs: 40 is still open on Earlier (50 less 10), and 70 on
    // Later.
    const std::string Earlier = AddReport(3, 50, 10);
    const std::string Later = AddReport(10, 70, 0);
};

TEST_F(ReconcileTest, APaymentIsSpreadOverTheReports) {
    Start();
    OnDialog([] {
        EXPECT_THAT(Each(Rows(), &ReconcileGridInfo::DateText), ElementsAre("10-Mar-1996", "03-Mar-1996"));
        Enter("'0.3' Tab");
        EXPECT_EQ(Unspread(), "$0.30");
        Enter("'0.1' Return '0.2' Return");
        // In binary floating point 0.3 - 0.1 - 0.2 comes out slightly below zero, so the remainder
        // must be shown rounded and without a minus sign.
        EXPECT_EQ(Unspread(), "$0.00");
        // The 40 replaces the 0.2 in Earlier's row: 0.1 + 40 gives the 40.10 of the message, and
        // 10 + 40 the 50 stored. That this exceeds the payment of 0.3 does not stop OK.
        Enter("'40' Alt+O");
    });
    Press("Alt+M R");
    EXPECT_THAT(Messages(), ElementsAre("Applied  $40.10  to  2  Expense Reports"));
    EXPECT_EQ(StoredHeader(Later).AmountApplied, 0.1);
    EXPECT_EQ(StoredHeader(Earlier).AmountApplied, 50);
}

TEST_F(ReconcileTest, NothingIsWrittenWhileAnAmountIsRefusedNorOnCancel) {
    Start();
    const auto before = Home.Files();
    OnDialog([this] {
        Enter("Tab '5' Down '1000000' Alt+O Esc");
        // The first Esc only raised the question, whose default keeps the dialog open, so its rows
        // can still be read here.
        EXPECT_EQ(Rows()[0].ApplyNow, 5);
        Answer(QMessageBox::Yes);
        Press("Esc");
    });
    Press("Alt+M R");
    EXPECT_THAT(Messages(), ElementsAre("Value must be between -999999.99 and 999999.99",
                                        HasSubstr("Cancel the Rec"), HasSubstr("Cancel the Rec")));
    EXPECT_EQ(Home.Files(), before);
}

// The last digit of each figure, the one that is edited and those that are not, on one line
TEST_F(ReconcileTest, TheFiguresOfARowLieOnOneLine) {
    Start();
    OnDialog([this] {
        auto& grid = dynamic_cast<TGrid&>(*CurrentDialog().ChildWithId(Ctl::Reconcile::Grid));
        TWindow& cells = GridPart(grid, "Client");
        // Holds the top and bottom of each last digit; figures on one line collapse to a single
        // entry. Row 0 has 70 due and 0 applied, so the digits compared are all zeros of the same
        // shape.
        std::set<std::pair<int, int>> lines;
        for (const int id : {Ctl::Reconcile::ApplyNow, Ctl::Reconcile::XRAmount, Ctl::Reconcile::Applied,
                             Ctl::Reconcile::Remaining}) {
            const QImage picture =
                PictureOf(cells, grid.CellRect(0, *grid.FindColumnById(id)).Inflated(-1, -1));
            constexpr int digitWidth = 4;
            const int right = InkOf(picture).right();
            const QRect lastDigit =
                InkOf(picture.copy(right - digitWidth, 0, digitWidth + 1, picture.height()));
            lines.insert({lastDigit.top(), lastDigit.bottom()});
        }
        EXPECT_EQ(lines.size(), 1) << testing::PrintToString(lines);
        Answer(QMessageBox::Yes);
        Press("Esc");
    });
    Press("Alt+M R");
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("Cancel the Rec")));
}

TEST_F(ReconcileTest, OnlyWhatWasReadIsListedAndOnlyWhatWasWrittenIsCounted) {
    Home.Write("ann/19960305.XR", "damaged");
    Start();
    // Created after Start so that it strikes the first write of the reconciliation, Later's
    // header. The 5 is lost, while Earlier still goes from 10 to 17.
    const TFault fault(0, TFault::Kind::ShortWrite);
    OnDialog("Tab '5' Down '7' Down Alt+O");
    Press("Alt+M R");
    EXPECT_THAT(Messages(), ElementsAre("Invalid Expense Header",
                                        "Disk Error (#28) writing XRHeader.\nNo space left on device",
                                        "Applied  $7.00  to  1  Expense Reports"));
    EXPECT_EQ(StoredHeader(Later).AmountApplied, 0);
    EXPECT_EQ(StoredHeader(Earlier).AmountApplied, 17);
}

// The amount belongs to the report that was listed, whatever has come under its name since.
TEST_F(ReconcileTest, AnAmountIsAppliedOnlyToTheFileThatWasListed) {
    Start();
    std::map<std::string, std::string> files;
    OnDialog([&] {
        fs::rename(Later, Home.Path("ann/moved.xr"));
        fs::rename(Earlier, Later);
        // Taken after the renames, so the final comparison shows only what OK itself changes.
        files = Home.Files();
        Enter("Tab '5' Alt+O");
    });
    Press("Alt+M R");
    EXPECT_THAT(Messages(),
                ElementsAre("The file of this report, " + Later +
                            ", has been moved, renamed, replaced or deleted since the report was opened."));
    EXPECT_EQ(Home.Files(), files);
}

TEST_F(ReconcileTest, OnlyReportsThatCanBeWrittenAreListed) {
    fs::permissions(Earlier, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Start();
    OnDialog([] {
        EXPECT_THAT(Each(Rows(), &ReconcileGridInfo::DateText), ElementsAre("10-Mar-1996"));
        Press("Return");
    });
    Press("Alt+M R");
}

TEST_F(ReconcileTest, OpenReportsAreClosedFirstWithTheirPendingEdit) {
    Start();
    Open(Later);
    Enter("Tab Tab Tab Tab '80'");
    // Refusing leaves the report open; the second Alt+M R goes unanswered, and the question's
    // default closes it.
    Answer(QMessageBox::No);
    Press("Alt+M R");
    EXPECT_EQ(App->MdiClient.Reports().size(), 1);

    OnDialog([] {
        EXPECT_EQ(Rows()[0].XRAmount, 80);
        Press("Return");
    });
    Press("Alt+M R");
    EXPECT_THAT(Messages(), testing::Each(StartsWith("All Expense Reports must be closed")));

    std::remove(Earlier.c_str());
    std::remove(Later.c_str());
    Press("Alt+M R");
    EXPECT_THAT(Messages(), ElementsAre("No files found in directory"));
}

} // namespace
