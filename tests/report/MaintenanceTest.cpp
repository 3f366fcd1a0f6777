/*
 * Edits the category and support lists as a user would and compares the lists in memory with the
 * files. A list dialog opens further dialogs for adding and modifying, so scripts are queued in
 * the order in which dialogs appear: first the list, then one for each record it opens. Answers to
 * questions are queued ahead in the same way. Several tests start the program again, to show that
 * a change was stored and not just held in memory.
 */
#include "report/CatSelect.h"
#include "report/SupSelect.h"
#include "robustness/Faults.h"
#include "support/Fixtures.h"

namespace {

class MaintenanceTest : public ProgramTest {
protected:
    // As the file has them, in its order: loading would round the rates.
    std::vector<std::string> StoredSubcategories() {
        std::vector<std::string> lines;
        const std::string bytes = ReadFile(Home.Path("KESTO.xrc"));
        // The condition stops before a record that the file does not hold in full. Decode is given
        // the rest of the file and reads one record from its start. Masters are left out, having
        // no subkey.
        for (std::size_t at = TXRCategory::FirstSlot; at + TXRCategory::RecLen <= bytes.size();
             at += TXRCategory::RecLen)
            if (const auto each = Decode<TXRCategory>(std::string_view(bytes).substr(at));
                !each.Deleted && each.CategoryKey.IsSub())
                lines.push_back(Format("%c%s %s %g", each.CategoryKey.MasterCode, each.CategoryKey.SubKey,
                                       each.Description, each.SubConstant));
        return lines;
    }

    // Modifies the record on the second line, then ends the list, which must have seen no change.
    template <class List> static void ModifySecondLine() {
        Press("Down Alt+M");
        EXPECT_FALSE(dynamic_cast<List&>(CurrentDialog()).HasChanged());
        Press("Alt+O");
    }

    // The order is that of the list, so comparisons also check the sorting.
    static std::vector<std::string> Keys(const TSupportList& list) {
        std::vector<std::string> keys;
        for (const TXRSupport& support : list)
            keys.push_back(support.Key + " " + support.Name);
        return keys;
    }
};

// Modify does nothing while no line is selected, and so would open no dialog.
TEST_F(MaintenanceTest, AClickBelowTheLastLineOrWithCtrlOnTheSelectedOneKeepsTheSelection) {
    Start();
    const std::pair<const char*, int> lists[] = {{"F6", Ctl::CatList::List}, {"F7", Ctl::SupList::List}};
    for (const auto& [key, id] : lists) {
        OnDialog([id] {
            TWindow& list = *CurrentDialog().ChildWithId(id);
            const int middle = list.GetClientRect().Width() / 2, bottom = list.GetClientRect().Bottom;
            // Four pixels above the lower edge lies the empty part below the last line; four below
            // the upper edge, further down, lies the first line.
            Click(list, {middle, bottom - 4});
            Press("Alt+M");
            Click(list, {middle, 4}, Qt::ControlModifier);
            Press("Alt+M Alt+O");
        });
        // One script for each of the two Alt+M above. Both are used up only if a line is still
        // selected each time.
        OnDialog("Esc");
        OnDialog("Esc");
        Press(key);
    }
}

TEST_F(MaintenanceTest, ASubcategoryNeedsADescriptionAndAKeyOfItsOwn) {
    Start();
    // Four times Down reaches the master with code 4, so the first addition becomes 4CAR. Home
    // selects another master for the second one.
    OnDialog("Down Down Down Down Alt+A Home Alt+A Alt+O");
    // A missing description or key keeps the dialog open for another try. The blanks around
    // Mileage are trimmed and the key is put in capitals.
    OnDialog("Return ' Mileage ' Return 'car' Tab '0.1234' Return");
    // Car is refused although it is added under another master, so a subkey has to be unique
    // across the masters. This refusal ends the attempt, and no further keys are needed.
    OnDialog("'Again' Alt+K 'Car' Return");
    Press("F6");
    EXPECT_THAT(Messages(), ElementsAre("Description must be entered.", "Key must be entered.",
                                        "Duplicate Key, function not allowed."));
    EXPECT_THAT(StoredSubcategories(), ElementsAre("4CAR Mileage 0.1234"));
    EXPECT_EQ(App->CategoryList[5].SubConstant, 0.1234) << "as after a restart";
}

// Whatever decimals the setting asks for, OK leaves a rate that the user did not touch as it was stored,
// though it shows rounded, and takes the rate of a new one as it is shown.
TEST_F(MaintenanceTest, ARateIsKeptAsItWasStoredWhateverTheDecimalsOfTheSetting) {
    // A precision of -1 shows six decimals, and 30000 is limited to those of the long text. With 0
    // the field shows 0 for a rate of 0.285; writing that back would wipe out the rate.
    const struct {
        const char* Precision;
        double Rate;
        const char* Shown;
        const char* Stored;
    } cases[] = {{"-1", 0.285, "0.285000", "0.285"},
                 {"30000", 0.285, "0.28499999999999998", "0.285"},
                 {"0", 0.285, "0", "0.285"},
                 {"4", 0.28125, "0.2812", "0.28125"},
                 // Loading rounds the rate beyond the largest that may be typed.
                 {"0", 999999.9999, "1000000", "1e+06"}};
    for (const auto& [precision, rate, shown, stored] : cases) {
        Home.AddUser("SubCatPrecision="s + precision + "\n");
        Home.AddCategories({Subcategory("4CAR", "Mileage", rate)});
        Start();
        // Five times Down selects 4CAR, behind the masters 0 to 4. The addition starts from that
        // line and so gets the same master, giving 4TWO.
        OnDialog("Down Down Down Down Down Alt+M Alt+A Alt+O");
        OnDialog([shown] {
            EXPECT_EQ(CurrentDialog().ChildWithId(Ctl::Cat::SubConstant)->GetText(), shown);
            Press("Return");
        });
        OnDialog("'Second' Alt+K 'two' Return");
        Press("F6");
        EXPECT_THAT(Messages(), IsEmpty()) << precision;
        EXPECT_THAT(StoredSubcategories(), ElementsAre("4CAR Mileage "s + stored, "4TWO Second 0"))
            << precision;
    }
}

TEST_F(MaintenanceTest, AMasterCanBeModifiedButNotDeleted) {
    Home.AddCategories({Subcategory("0BED", "Bed", 1)});
    Start();
    // Answers are used in order: the first question about Bed gets No, the second Yes.
    Answer(QMessageBox::No);
    Answer(QMessageBox::Yes);
    // Return modifies the first master, so the refusal already calls it Hotels. Once Bed is gone
    // no line is selected; the last Alt+D and the Alt+M do nothing, which is why no further
    // message or dialog appears.
    OnDialog("Return Alt+D Down Alt+D Alt+D Alt+D Alt+M Alt+O");
    OnDialog("'Hotels' Tab 'Line' Alt+K Return");
    Press("F6");
    EXPECT_THAT(Messages(),
                ElementsAre("You can not delete category: Hotels", "Do you really want to delete: Bed",
                            "Do you really want to delete: Bed"));
    // A fresh start reads the files, so the checks below see what was stored.
    Start();
    EXPECT_THAT(StoredSubcategories(), IsEmpty());
    EXPECT_EQ(App->CategoryList[0].ReportLine1, "Line");
}

TEST_F(MaintenanceTest, EveryOpenReportFollowsANewRateAndMasterEvenAfterEscape) {
    Home.AddCategories({Subcategory("0CAR", "Mileage", 1)});
    XRHeader earlier = Header();
    earlier.EndingDay = 3;
    // The second report has other dates, is opened last and is in front while the rate changes.
    const std::string other = Home.AddReport({Item(0, "0CAR", 10)}, earlier);
    const std::string path = StartWith({Item(0, "0CAR", 100)});
    Open(other);

    Press("Tab");
    OnDialog("Down Return Esc");
    // The rate drops from 1 to 0.5, and End picks the last master, code 9. Return accepts this
    // record before Esc closes the list, so Esc has nothing left to take back.
    OnDialog("Alt+S '0.5' Tab End Return");
    Press("F6");
    EXPECT_EQ(TWindow::GetFocus()->GetText(), "[CAR] Mileage @ 0.5000");
    Press("Tab");
    // The amounts due follow the rate: 10 * 0.5 = 5 and 100 * 0.5 = 50.
    EXPECT_EQ(StoredHeader(other).DueEmployee, 5);
    EXPECT_EQ(StoredHeader(path).DueEmployee, 50);
    for (const kestoWindow* report : App->MdiClient.Reports())
        EXPECT_EQ(report->Grid.GetItems()[0].CategoryKey, (TCategoryKey{'9', "CAR"}));
}

TEST_F(MaintenanceTest, VendorsAndAccountsAreSeparateListsThatNeverRunEmpty) {
    const std::string path = StartWith({Item(0, "0", 1)});
    Press("Tab Tab Left");
    // Alt+D is refused while there is a single record. The two Alt+A and the Alt+M then use the
    // next three scripts: HERTZ is added, MISC is refused as a duplicate, and the selected HERTZ
    // becomes AVIS.
    OnDialog("Alt+D Alt+A Alt+A Alt+M Esc");
    OnDialog("'hertz' Return 'Hertz' Return");
    OnDialog("'misc' Tab 'Twice' Return");
    OnDialog("'avis' Tab 'Avis' Return");
    Press("F7");
    EXPECT_THAT(Messages(), ElementsAre("You must have at least one Support record.", "Name must be entered.",
                                        "Duplicate Key, function not allowed."));
    // Closing the list has not yet changed the stored item; AVIS reaches the file with the keys
    // that follow.
    EXPECT_EQ(StoredItems(path)[0].VendorKey, "MISC");
    Press("Left Tab");
    EXPECT_EQ(StoredItems(path)[0].VendorKey, "AVIS");

    Answer(QMessageBox::Yes);
    // The key AVIS is free here although a vendor has it. With a second account present, the
    // default one can be deleted.
    OnDialog("Alt+A End Alt+D Alt+O");
    OnDialog("'avis' Tab 'Account' Return");
    Press("F8");
    EXPECT_THAT(Messages(), ElementsAre("Do you really want to delete: Default ChargeTo"));
    Start();
    EXPECT_THAT(Keys(App->VendorList), ElementsAre("AVIS Avis", "MISC Default Vendor"));
    EXPECT_THAT(Keys(App->ChargeToList), ElementsAre("AVIS Account"));
}

TEST_F(MaintenanceTest, ModifyingToAKeyThatIsTakenChangesNothing) {
    Home.AddCategories({Subcategory("0BED", "Bed", 1), Subcategory("4CAR", "Mileage", 2)});
    Start();
    OnDialog("Alt+A Alt+O");
    OnDialog("'avis' Tab 'Avis' Return");
    Press("F7");
    // Taken after the setup, so that the comparison at the end covers just the two refused
    // changes.
    const auto files = Home.Files();
    const auto vendors = Keys(App->VendorList);

    // The second line is Bed, whose new key belongs to Mileage in another group. Among the vendors
    // it is MISC, with AVIS above it.
    OnDialog(ModifySecondLine<CatSelect>);
    OnDialog("Alt+K 'car' Return");
    Press("F6");
    OnDialog(ModifySecondLine<SupSelect>);
    OnDialog("'avis' Tab 'Other' Return");
    Press("F7");
    EXPECT_THAT(Messages(),
                ElementsAre("Duplicate Key, function not allowed.", "Duplicate Key, function not allowed."));
    // Equal files and equal lists show that the old record was neither deleted nor moved before
    // the key was found to be taken.
    EXPECT_EQ(Home.Files(), files);
    EXPECT_THAT(StoredSubcategories(), ElementsAre("0BED Bed 1", "4CAR Mileage 2"));
    EXPECT_EQ(Keys(App->VendorList), vendors);
}

TEST_F(MaintenanceTest, AKeyThatCannotBeWrittenLeavesTheOldRecord) {
    Start();
    const auto before = Home.Files();
    // The fault is set after Start and after the snapshot, since Start writes the shared files
    // itself. It lasts until the end of the test.
    const TFault fault(0, TFault::Kind::ShortWrite);
    // Answers the question whether to resume, which follows the report of the disk error.
    Answer(QMessageBox::Yes);
    OnDialog("Return Alt+O");
    OnDialog("'NEW' Return");
    Press("F7");
    EXPECT_THAT(Messages(), ElementsAre("Disk Error (#28) writing Support record.\nNo space left on device",
                                        HasSubstr("OK to resume?")));
    // The new key must not stay in memory when it could not be stored, and a write that breaks off
    // must leave the file as it was.
    EXPECT_THAT(Keys(App->VendorList), ElementsAre("MISC Default Vendor"));
    EXPECT_EQ(Home.Files(), before);
}

} // namespace
