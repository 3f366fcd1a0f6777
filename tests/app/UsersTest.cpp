/*
 * Runs the program against a home directory on the disk and checks how users are created, chosen,
 * renamed and read back, as seen in the first menu, the settings, the user files and the messages.
 * Steps for dialogs are queued with OnDialog before the Start or Press that opens them, in the
 * order in which the dialogs come. Messages() gives what was told since its last call, so an exact
 * list also shows that nothing else was said. A further Start in the same test runs the program
 * anew on the files left by the run before.
 */
#include "robustness/Faults.h"
#include "support/Fixtures.h"

#include "platform/window/Desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class UsersTest : public ProgramTest {
protected:
    // Entries are picked by their command range, so whatever else the first menu holds does not
    // disturb the lists compared. The texts come in menu form: "&1" marks the access key, and an
    // ampersand within a name is doubled.
    std::vector<std::string> UserItems() const {
        std::vector<std::string> texts;
        for (const TMenuItem& item :
             static_cast<TFrameWindow*>(App->GetMainWindow())->GetMenuDescr().Menu[0].Items)
            if (item.Command >= Cmd::FirstUser && item.Command <= Cmd::LastUser)
                texts.push_back(item.Text);
        return texts;
    }

    // One key press in AddUserNamed leads through both dialogs, so the directory's steps must be
    // queued before the name's.
    void AddUser(const std::string& directory, const std::string& name) {
        OnDialog("'" + directory + "' Return");
        AddUserNamed(name);
    }

    // Once the dialog of the directory has its steps
    void AddUserNamed(const std::string& name) {
        OnDialog("'" + name + "' Return");
        Press("Alt+M U");
        // The question is the only message accepted, so this serves only for a directory that does
        // not exist yet.
        EXPECT_THAT(Messages(), ElementsAre(HasSubstr("Shall I create it?")));
    }

    // As the first user, whose directory is in the settings as it is on the disk
    void ExpectFirstUserIn(const std::string& directory) {
        EXPECT_TRUE(fs::exists(Home.Path(directory + "/kesto.xru")));
        EXPECT_THAT(Home.Read("KESTO.ini"), HasSubstr("User1=" + Home.Path(directory) + "\n"));
    }
};

TEST_F(UsersTest, TheFirstRunMakesAUserInADirectoryWithAnyName) {
    const THome home("My Expenses 経費/" + std::string(180, 'X'));
    OnDialog("Return");
    OnDialog("'José' Return");
    Start();
    EXPECT_THAT(Messages(),
                ElementsAre(StartsWith("No default user found."), HasSubstr(home.Path("xrdata"))));
    // The name typed in UTF-8 is one byte, E9, in the file. The Start below has to turn it back
    // for the status bar and the menu.
    EXPECT_THAT(home.Read("xrdata/kesto.xru"), HasSubstr("Name=Jos\xE9\r\n"));

    Start();
    EXPECT_EQ(App->StatusBar.GetText(), "Current user is  José  (" + home.Path("xrdata") + ")");
    EXPECT_THAT(UserItems(), ElementsAre("&1 José (XRDATA)"));
}

TEST_F(UsersTest, WithoutAUserTheProgramEnds) {
    const THome home;
    OnDialog("Esc");
    Start();
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_TRUE(App->IsQuitting());
}

TEST_F(UsersTest, ADirectoryFromAnOldDiskWorksUnchanged) {
    const THome home;
    home.Write("KESTO.INI", "[KESTO]\r\nUser1=\r\nUser2=xrdata\r\n");
    // The s suffix keeps the NUL and what follows it; as a plain C string the literal would end
    // there. The subcategory's 2 times the item's 3 gives the $6.00 expected in the panel.
    home.Write("KESTO.XRC", "KESTOe\0xrc"s + Encode(Subcategory("4CAR", "Mileage", 2)));
    home.Write("KESTO.XRS", "");
    home.Write("XRDATA/KESTO.XRU", "[KESTO]\r\nName=Ren\xE9\r\nSummarize=7\r\n");
    home.Write("XRDATA/19960310.XR", ReadFile(Home.AddReport({Item(0, "4CAR", 3)})));
    Start();
    OnDialog("'19960310.XR' Return");
    Press("Ctrl+O");

    EXPECT_THAT(Panel(), StartsWith("$0.00 $6.00 "));
    EXPECT_EQ(App->UserTable[0].Name, "René");
    EXPECT_EQ(App->UserTable[0].Summarize, 0);
    // The empty User1 is dropped and User2 moves up, its relative xrdata now a full path in the
    // capitals that the directory has on the disk.
    EXPECT_EQ(home.Read("KESTO.INI"), "[KESTO]\r\nUser1=" + home.Path("XRDATA") + "\r\n");
    // The same five files as were written above: nothing was added beside them under a name in
    // other letter case.
    EXPECT_EQ(home.Files().size(), 5);
}

TEST_F(UsersTest, UsersAreKeptInTheOrderOfUse) {
    Home.AddUser("MaxUsers=3\n");
    StartWith({});
    AddUser("bob", "Bob & Co");
    EXPECT_THAT(App->MdiClient.Reports(), IsEmpty());
    AddUser("cy", "Cy");
    // The newest user stands first, so the order was Cy, Bob, Ann. Choosing the third brings Ann
    // to the front and moves the others down by one.
    Press("Alt+F 3");
    EXPECT_THAT(UserItems(), ElementsAre("&1 Ann Lee (ANN)", "&2 Cy (CY)", "&3 Bob && Co (BOB)"));

    // With MaxUsers=3 the fourth user pushes out the last one, Bob. The steps queued next are for
    // the dialog of F9, since AddUser has used up its own.
    AddUser("di", "Di");
    OnDialog("'Diana' Return");
    Press("F9");
    fs::remove(Home.Path("cy/kesto.xru"));
    Start();
    // The choice fails because the file is gone, so Cy stays third and shows n/a for a name that
    // cannot be read.
    Press("Alt+F 3");
    EXPECT_THAT(Messages(), ElementsAre("Error in Retrieving Users Configuration file."));
    EXPECT_THAT(UserItems(), ElementsAre("&1 Diana (DI)", "&2 Ann Lee (ANN)", "&3 n/a (CY)"));
}

TEST_F(UsersTest, AUserIsReadAgainWhenChosen) {
    Home.AddUser("User2=" + Home.Path("bob") + "\n");
    Start();
    EXPECT_THAT(UserItems(), ElementsAre("&1 Ann Lee (ANN)", "&2 n/a (BOB)"));
    // Written while the program runs, so the new name can reach the menu only if choosing the user
    // reads the file again.
    Home.Write("bob/kesto.xru", "[KESTO]\nName=Bob Ray\nCompany=Acme\n");
    Press("Alt+F 2");
    EXPECT_THAT(UserItems(), ElementsAre("&1 Bob Ray (BOB)", "&2 Ann Lee (ANN)"));

    OnDialog("Return");
    Press("F9");
    // Saving the dialog unchanged must also keep Company, which was read from the file written
    // above.
    EXPECT_THAT(Home.Read("bob/kesto.xru"),
                testing::AllOf(HasSubstr("Name=Bob Ray"), HasSubstr("Company=Acme")));
}

TEST_F(UsersTest, ADirectoryIsTakenOnlyWhileItsUserIsInTheTable) {
    Start();
    // Differs from the existing ann only in letter case, which does not count. The Esc queued next
    // is for the dialog that follows the refusal.
    OnDialog("'ANN' Return");
    OnDialog("Esc");
    Press("Alt+M U");
    EXPECT_THAT(Messages(), ElementsAre("User is already defined, try another name?"));

    // Only the file goes, not its directory, so the next run has no user to load, yet asks no
    // question about creating ann.
    fs::remove(Home.Path("ann/kesto.xru"));
    OnDialog("'ann' Return");
    OnDialog("'Ann Again' Return");
    Start();
    EXPECT_THAT(Messages(), ElementsAre(StartsWith("No default user found.")));
    EXPECT_THAT(UserItems(), ElementsAre("&1 Ann Again (ANN)"));
}

// The directory's name is kept in the settings, which hold only what Windows-1252 has.
TEST_F(UsersTest, TheDirectoryOfANewUserTakesAPastedLineAndNothingThatTheSettingsCannotHold) {
    Start();
    const int beeps = MessageBeepCount();
    OnDialog([this, beeps] {
        QApplication::clipboard()->setText("ab\tc\U0001F600");
        // Ctrl+A selects the proposed directory, so a paste that is taken replaces it whole.
        Press("Ctrl+A Ctrl+V");
        EXPECT_THAT(Messages(),
                    ElementsAre("The pasted text was not taken: it holds a character that cannot be "
                                "stored (U+1F600)."));
        Type("\u2192");
        EXPECT_EQ(MessageBeepCount(), beeps + 1);
        // The same character now stands after the line end, where it is not judged. What is left,
        // "ab", a tab and "c", becomes "ab c".
        QApplication::clipboard()->setText("ab\tc\nd\U0001F600");
        Press("Ctrl+A Shift+Ins Return");
    });
    AddUserNamed("Ab");
    ExpectFirstUserIn("ab c");
}

// However it comes, and whatever it shares with the field's text
TEST_F(UsersTest, APasteIntoTheDirectoryOfANewUserIsJudgedWhole) {
    Start();
    const QString proposal = QString::fromStdString(Home.Path("XRDATA"));
    OnDialog([this, &proposal] {
        QLineEdit& field = *QApplication::activeModalWidget()->findChild<QLineEdit*>();
        const auto pasteByMenu = [&field] { ChooseFromContextMenu(field, field.rect().center(), "P"); };
        // The first two texts begin with the very text of the field, so comparing only what
        // differs, or keeping the part that fits, would show up here.
        const struct {
            QString Pasted;
            std::function<void()> Paste;
            const char* Code;
        } cases[] = {{proposal + "\a", [] { Press("Ctrl+A Ctrl+V"); }, "U+0007"},
                     {proposal + "\U0001F600y", pasteByMenu, "U+1F600"},
                     {"\U0001F600", [] { Press("Shift+Ins"); }, "U+1F600"},
                     {"\U0001F600", [] { Press("Ctrl+Shift+Ins"); }, "U+1F600"}};
        for (const auto& [pasted, paste, code] : cases) {
            QApplication::clipboard()->setText(pasted);
            paste();
            EXPECT_THAT(Messages(), ElementsAre("The pasted text was not taken: it holds a character that "
                                                "cannot be stored ("s +
                                                code + ")."));
            EXPECT_EQ(FromQt(field.text()), FromQt(proposal));
        }
        QApplication::clipboard()->setText(proposal + "\r\nsecond");
        Press("Ctrl+A");
        pasteByMenu();
        EXPECT_EQ(FromQt(field.text()), FromQt(proposal));
        Press("Return");
    });
    AddUserNamed("Ab");
    // The proposal is in capitals, but the directory is made in lower case, and the settings
    // follow the disk.
    ExpectFirstUserIn("xrdata");
}

// Whether the file is a new user's, or the current user's own
TEST_F(UsersTest, AUserFileThatTheDiskDoesNotTakeIsToldWithItsReasonAndChangesNoUser) {
    Home.Write("bob/kesto.xru", "[KESTO]\nName=Bob\n");
    const struct {
        const char* Keys;
        std::vector<std::string> Dialogs;
        const char* File;
    } cases[] = {{"Alt+M U", {"'bob' Return", "Return"}, "bob/kesto.xru"},
                 {"F9", {"'Zoe' Return"}, "ann/kesto.xru"}};
    for (const auto& [keys, dialogs, file] : cases) {
        SCOPED_TRACE(keys);
        Start();
        // Taken after Start, so files that the start itself writes are not counted as changes.
        const auto before = Home.Files();
        for (const std::string& dialog : dialogs)
            OnDialog(dialog);
        {
            // The fault lasts only for this block. Start, the queued steps and the checks after it
            // run with a disk that works.
            const TFault full(0, TFault::Kind::ShortWrite);
            Press(keys);
        }
        EXPECT_THAT(Messages(), ElementsAre("Disk Error (#28) writing " + Home.Path(file) +
                                            ".\nNo space left on device"));
        EXPECT_THAT(UserItems(), ElementsAre("&1 Ann Lee (ANN)"));
        // The table in memory must keep the old name too, although the second case typed Zoe
        // before the save failed.
        EXPECT_EQ(App->UserTable.front().Name, "Ann Lee");
        EXPECT_EQ(Home.Files(), before);
    }
}

TEST_F(UsersTest, SettingsOutOfRangeAreBounded) {
    Home.AddUser("MaxUsers=40\nSortItemsBy=9\nReimburseChar=*#\nScreenFont=No Such Face\nScreenSize=30000\n"
                 "PrintSizeSmall=0\nSubCatPrecision=30000\n\xFF\xFE=\1\n");
    Home.AddCategories({Subcategory("4CAR", "Mileage", 0.25)});
    StartWith({Item(0, "4CAR", 4)});
    // 40 users are cut to 15, sort code 9 falls back to Date, and "*#" keeps its first character.
    // The amount is still right: 4 times 0.25 is $1.00.
    EXPECT_EQ(App->UserTable.size(), 15);
    EXPECT_EQ(App->SortItemsBy, SortCode::Date);
    EXPECT_EQ(App->ReimburseChar, "*");
    EXPECT_NE(App->ScreenFont, "No Such Face");
    EXPECT_THAT(Panel(), StartsWith("$0.00 $1.00 "));
}

TEST_F(UsersTest, TheThreeDimensionalControlsNeedTheSettingTheLibraryAndAnOldHost) {
    // Each row that expects false differs from the first in a single respect, so every condition
    // is shown to matter by itself.
    const std::tuple<const char*, THostTraits, bool> cases[] = {{"", {3, 10, true}, true},
                                                                {"Enable3d=0", {3, 10, true}, false},
                                                                {"", {3, 10, false}, false},
                                                                {"", {3, 95, true}, false}};
    for (const auto& [setting, host, on] : cases) {
        Home.AddUser(setting);
        HostTraits() = host;
        Start();
        EXPECT_EQ(App->Ctl3dEnabled(), on);
    }
}

} // namespace
