/*
 * Drives the File menu by keystrokes, through the program's own dialogs and Qt's file and print
 * dialogs, and then checks the messages, the open windows and the bytes on disk. A dialog holds
 * the program until it closes, so a test queues its answers first, with OnDialog and Answer in the
 * order in which the dialogs will appear, and only then presses the key that opens them.
 * Messages() gives what has been shown since it was last asked, so each check accounts for one
 * step.
 */
#include "support/Fixtures.h"

#include "platform/window/Desktop.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDate>
#include <QInputMethodEvent>
#include <QLineEdit>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;
using FileMenuTest = ProgramTest;

// The file dialog's list of files, in the view that it shows
QAbstractItemView& ShownList() {
    // Both views exist in the dialog at once and only the visible one takes the mouse. This may be
    // called only while a file dialog is up, because the search result is dereferenced without a
    // test.
    const auto views = QApplication::activeModalWidget()->findChildren<QAbstractItemView*>();
    return **std::ranges::find_if(views, [](const QAbstractItemView* view) {
        return view->isVisible() && (view->objectName() == "listView" || view->objectName() == "treeView");
    });
}

TEST_F(FileMenuTest, NewWalksThroughFourDialogsAndMakesOneReportForEachDate) {
    Start();
    const auto before = Home.Files();
    const std::string inputs[] = {"Return", "'Ann B. Lee' Return", "'75' Return", "'Boston' Alt+O"};
    for (std::size_t cancelled = 0; cancelled < std::size(inputs); ++cancelled) {
        // The dialogs before the cancelled one get their normal answers. With cancelled = 2, the
        // first two are filled in, the third gets Esc and a fourth must not come.
        for (std::size_t dialog = 0; dialog <= cancelled; ++dialog)
            OnDialog(dialog == cancelled ? "Esc" : inputs[dialog]);
        Press("Alt+F N");
        // Files are compared by name and content, so leaving at any of the four steps must neither
        // create a report nor touch another file.
        EXPECT_EQ(Home.Files(), before);
    }

    for (const std::string& input : inputs)
        OnDialog(input);
    Press("Alt+F N");
    // The first dialog asks for the ending date and is answered with a bare Return, so the report
    // gets the date that it proposes, which is today. That date makes both the file's name and the
    // header.
    const QDate today = QDate::currentDate();
    const std::string path = Home.Path("ann/" + FromQt(today.toString("yyyyMMdd")) + ".xr");
    XRHeader header{{75},
                    'H',
                    std::int16_t(today.year()),
                    std::int16_t(today.month()),
                    std::int16_t(today.day()),
                    {{{"Boston"}}}};
    // The s suffix keeps the zero bytes inside the signature; as a plain C string it would end at
    // the first of them. The header, the user's record and one blank item follow directly.
    EXPECT_EQ(ReadFile(path), "KESTOe\0xr\0"s + Encode(header) +
                                  Encode(XRUInfo{.Name = "Ann B. Lee", .Dept = "Sales"}) +
                                  Encode(Item(0, "0", 0)));
    // The name typed in the dialog goes into this report only. The user table keeps its own
    // spelling.
    EXPECT_EQ(App->UserTable[0].Name, "Ann Lee");
    EXPECT_EQ(TWindow::GetFocus()->GetId(), Ctl::Report::Day);

    // One answer is enough this time: the date is already taken, so the command ends after its
    // first dialog.
    OnDialog("Return");
    Press("Alt+F N");
    EXPECT_THAT(Messages(), ElementsAre("Expense Report already exists."));
}

TEST_F(FileMenuTest, AFileThatIsNoReportGivesItsMessageAndNoWindow) {
    // February 31 fits the fields of the header, so only a check of the date as a whole can refuse
    // it.
    XRHeader impossible = Header();
    impossible.EndingMonth = 2;
    impossible.EndingDay = 31;
    const std::string good = ReadFile(Home.AddReport({}));
    // The cases fail at successive stages of reading. Empty and foreign files fail at the header,
    // 700 bytes hold the header but not all of the record after it, and the last file is complete
    // but has the impossible date.
    const std::pair<std::string, const char*> cases[] = {
        {"", "Invalid Expense Header"},
        {good.substr(0, 700), "reading XRUInfo."},
        {"Dear Sir or Madam", "Invalid Expense Header"},
        {ReadFile(Home.AddReport({}, impossible)), "Invalid Date in Expense Report File"}};
    Start();
    for (const auto& [bytes, message] : cases) {
        Home.Write("bad.xr", bytes);
        EXPECT_EQ(Open(Home.Path("bad.xr")), nullptr);
        EXPECT_THAT(Messages(), ElementsAre(message));
        // A refused file must stay as it was, byte for byte.
        EXPECT_EQ(Home.Read("bad.xr"), bytes);
    }
}

TEST_F(FileMenuTest, AnOpenFileIsBroughtUpUnderAnyName) {
    const std::string path = StartWith({});
    fs::copy_file(path, Home.Path("ann/other.xr"));
    // A hard link has a name of its own but is the same file, so comparing paths would not find
    // the report that is open. The copy beside it has equal bytes and still counts as another
    // file.
    fs::create_hard_link(path, Home.Path("ann/link.xr"));
    for (const char* name : {"ann/link.xr", "ANN\\19960310.XR"}) {
        // This makes the other report active, so that the next Open has something to do: it must
        // bring the first report back to the front.
        Open(Home.Path("ann/other.xr"));
        Open(Home.Path(name));
        EXPECT_EQ(App->MdiClient.Reports().size(), 2);
        EXPECT_TRUE(Grid().HasFocus());
        // The window keeps the name under which it was first opened, not the link's or the one in
        // capitals.
        EXPECT_EQ(Grid().FileName, path);
    }
}

TEST_F(FileMenuTest, SaveAsCopiesWithThePendingEditButNeverOverAnOpenReport) {
    const std::string path = StartWith({Item(0, "0", 1)});
    // No Tab follows the 2, so the edit is still pending in the cell when Save As starts.
    Enter("Tab Tab Tab Tab '2'");
    OnDialog("'copy' Return");
    Press("Alt+F A");
    EXPECT_EQ(StoredItems(Home.Path("ann/copy.xr"))[0].Amount, 2);
    // The pending edit was stored in the original too, and the window stays with the original
    // instead of moving to the copy.
    EXPECT_EQ(Home.Read("ann/copy.xr"), ReadFile(path));
    EXPECT_EQ(Grid().FileName, path);

    // The original now differs from the copy, so if either were written over the other it would
    // show in the final comparison.
    Enter("'3' Tab");
    Open(Home.Path("ann/copy.xr"));
    fs::create_symlink("copy.xr", Home.Path("ann/link.xr"));
    const auto before = Home.Files();
    // The copy is the active report here. The first two names lead to it, by another case and by a
    // symbolic link, and the third is the report in the other window.
    for (const auto& [name, message] : {std::pair{"COPY.XR"s, "Saving file as itself."},
                                        {"link.xr", "Saving file as itself."},
                                        {"19960310.xr", "That Expense Report is open"}}) {
        // The question about replacing comes before the refusal, so even a Yes must not let the
        // file be overwritten.
        Answer(QMessageBox::Yes);
        OnDialog("'" + name + "' Return");
        Press("Alt+F A");
        EXPECT_THAT(Messages(), ElementsAre(HasSubstr("replace it?"), StartsWith(message)));
    }
    EXPECT_EQ(Home.Files(), before);
}

// As a line copied from a text editor or a terminal holds it
TEST_F(FileMenuTest, TheFileDialogsTakeAPastedNameUpToItsLineEndAndWriteNoNameWithAControlCharacter) {
    StartWith({Item(0, "0", 1)});
    // Line ends before the name are skipped and the first one after it ends it; a tab becomes a
    // blank, and blanks at the end are dropped. Text with another control character is refused
    // whole, and the field keeps what it had. In the last case the caret goes behind "ab" and "cd"
    // is selected, so pasting "X " gives "abX ef.xr", with its blank kept.
    const struct {
        const char* Pasted;
        const char* Keys;
        const char* Written;
    } cases[] = {
        {"t2.xr\n", "Ctrl+A Ctrl+V Return", "t2.xr"},
        {"\r\nt3.xr\r\nnotes.txt", "Ctrl+A Shift+Ins Return", "t3.xr"},
        {"t4\t.xr", "Ctrl+A Ctrl+V Return", "t4 .xr"},
        {"\u65E5\u672C.xr\n", "Ctrl+A Ctrl+V Return", "\u65E5\u672C.xr"},
        {"t5\a.xr", "Ctrl+A Ctrl+V 't5.xr' Return", "t5.xr"},
        // whatever the pasted text shares with the field's
        {"s1.xr\r\nnotes", "Ctrl+A 's1.xr' Ctrl+A Ctrl+V Return", "s1.xr"},
        {"s2.xr\a", "Ctrl+A 's2.xr' Ctrl+A Ctrl+V Return", "s2.xr"},
        {"\a", "Ctrl+A Ctrl+V 's3.xr' Return", "s3.xr"},
        {"s4.xr\t\n", "Ctrl+A Ctrl+V Return", "s4.xr"},
        // Only at the name's end is a blank out of sight.
        {"X ", "Ctrl+A 'abcdef.xr' Home Right Right Shift+Right Shift+Right Ctrl+V Return", "abX ef.xr"}};
    for (const auto& [pasted, keys, written] : cases) {
        QApplication::clipboard()->setText(pasted);
        OnDialog(keys);
        Press("Alt+F A");
        EXPECT_TRUE(fs::exists(Home.Path("ann/"s + written))) << written;
    }
    // One message for each case with U+0007. The file s2.xr was still written because the refused
    // paste left the typed name in place.
    EXPECT_THAT(Messages(), ElementsAre("A file's name cannot hold the character U+0007.",
                                        "A file's name cannot hold the character U+0007.",
                                        "A file's name cannot hold the character U+0007."));

    // A name that the dialog sets of its own, as from a file of its list
    OnDialog([] {
        // Setting the text directly goes round the check on pasting, so the name has to be judged
        // again when the dialog is accepted.
        QApplication::activeModalWidget()->findChild<QLineEdit*>("fileNameEdit")->setText("t6\x01.xr");
        Press("Return");
    });
    // After the refusal the dialog comes up once more for another name, and this answer closes it.
    OnDialog("Esc");
    Press("Alt+F A");
    EXPECT_THAT(Messages(),
                ElementsAre("A file's name cannot hold the character U+0001. Choose another name."));
    for (const auto& [name, bytes] : Home.Files())
        EXPECT_TRUE(std::ranges::none_of(name, [](char c) {
            // The cast is needed because iscntrl is undefined for negative values, which the UTF-8
            // bytes of the Japanese name are where char is signed.
            return std::iscntrl(static_cast<unsigned char>(c));
        })) << name;

    // The Open dialog must cut the pasted line in the same way, or it would not find the file
    // saved above.
    QApplication::clipboard()->setText("t2.xr\r\n");
    OnDialog("Ctrl+A Ctrl+V Return");
    Press("Ctrl+O");
    EXPECT_EQ(Grid().FileName, Home.Path("ann/t2.xr"));
}

// Types a name in part, as often as it takes for the list of the names that match it to show, which then
// takes the keys. The dialog reads a folder only as its name is typed, and each letter looks again.
bool TypeUntilListOfMatchesShows(const QLineEdit& field, const std::string& name) {
    return WaitFor([&field, &name] {
        // Keys are sent only while the list is hidden, as they would go to the list otherwise.
        // Ctrl+A makes each new try replace the last one, so the field holds the name once however
        // many tries it takes.
        if (!field.completer()->popup()->isVisible()) {
            Press("Ctrl+A");
            Type(name);
        }
        return field.completer()->popup()->isVisible();
    });
}

TEST_F(FileMenuTest, APasteIntoAFilesNameIsJudgedWholeWhileTheListOfMatchingNamesShows) {
    StartWith({Item(0, "0", 1)});
    // A file must match the typed "t", or the list would have nothing to show.
    Home.Write("ann/t.xr", "");
    const struct {
        const char* Pasted;
        const char* Keys;
        const char* Written;
    } cases[] = {{"t4.xr   ", "Ctrl+V", "t4.xr"},
                 {"s.xr\r\nnotes", "Shift+Ins", "s.xr"},
                 {"s2.xr\r\nnotes", "Ctrl+Shift+Ins", "s2.xr"}};
    for (const auto& [pasted, keys, written] : cases) {
        QApplication::clipboard()->setText(pasted);
        OnDialog([keys, written] {
            auto& name = *QApplication::activeModalWidget()->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(TypeUntilListOfMatchesShows(name, "t"));
            Press("Ctrl+A "s + keys);
            // The text is read before Return, so it shows what the paste alone did while the list
            // was up.
            EXPECT_EQ(FromQt(name.text()), written);
            Press("Return");
        });
        Press("Alt+F A");
        EXPECT_TRUE(fs::exists(Home.Path("ann/"s + written))) << written;
    }
    // Many file systems take a name with trailing blanks as a different file, so "t4.xr   " must
    // leave none behind.
    for (const auto& [name, bytes] : Home.Files())
        EXPECT_FALSE(name.ends_with(' ')) << name;
}

// Qt's file dialog opens an editor in its list for a new folder's name and for a new name of a file.
TEST_F(FileMenuTest, TheFileDialogsListNamesByThePastedLineAndNeverWithAControlCharacter) {
    Home.Write("ann/mb.xr", "");
    // This name already holds a control character. It lets the test see what happens when the
    // list's editor starts with a bad name that nobody typed or pasted.
    Home.Write("ann/old\x01.xr", "");
    Start();
    const int beeps = MessageBeepCount();
    OnDialog([this] {
        QAbstractItemView& list = ShownList();
        // Looks for the row by its name and takes R from its context menu, which opens the editor
        // on it. A name that is not listed opens nothing.
        const auto rename = [&list](const QString& name) {
            for (int row = 0; row < list.model()->rowCount(list.rootIndex()); ++row)
                if (const QModelIndex item = list.model()->index(row, 0, list.rootIndex());
                    item.data().toString() == name)
                    ChooseFromContextMenu(*list.viewport(), list.visualRect(item).center(), "R");
        };
        // Only "bad" is taken. The U+0007 stands after the line end, so it is cut off before the
        // text is judged and brings no message.
        QApplication::clipboard()->setText("bad\nname\ax");
        // The click goes near the lower right corner, clear of the few names, so the menu is the
        // folder's and not a file's.
        ChooseFromContextMenu(*list.viewport(), list.viewport()->rect().bottomRight() - QPoint(5, 5), "N");
        Press("Ctrl+A Ctrl+V Return");

        QApplication::clipboard()->setText("mb\tcopy.xr\r\nsecond");
        rename("mb.xr");
        Press("Ctrl+A Ctrl+V");
        // as an input method would bring it
        QInputMethodEvent typed;
        // A committed text is neither a key press nor a paste. Its control character is dropped
        // with a beep, and the name in the editor stays.
        typed.setCommitString("\a");
        QCoreApplication::sendEvent(QApplication::focusWidget(), &typed);
        Press("Return");

        // The list gives its editor the name that the file has.
        rename("old\x01.xr");
        // End takes the caret behind the name, so that x is added and the control character
        // remains in it. Typing over a selection would remove the very thing to be refused.
        Press("End");
        Type("x");
        Press("Return");
        EXPECT_THAT(Messages(),
                    ElementsAre("A file's name cannot hold the character U+0001. Choose another name."));
        Press("Esc");
    });
    Press("Ctrl+O");
    // The one beep is for the committed text; the refusals in this test that show a message do not
    // beep.
    EXPECT_EQ(MessageBeepCount(), beeps + 1);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Home.Path("ann")))
        names.insert(entry.path().filename().string());
    // The folder is read in no fixed order, and the set sorts it. The old file keeps its name
    // because the rename was refused.
    EXPECT_THAT(names, ElementsAre("bad", "kesto.xru", "mb copy.xr", "old\x01.xr"));
    EXPECT_TRUE(fs::is_directory(Home.Path("ann/bad")));
}

// On a host without a printing system, where the print dialog offers a file
TEST_F(FileMenuTest, ThePrintDialogsFileTakesThePastedLineWhateverItSharesWithTheFieldAndWhateverShows) {
    StartWith({Item(0, "6", 5)});
    // Gives the field's list a match for the typed "out".
    Home.Write("out0.pdf", "");
    const struct {
        // The list of matching names shows for a file typed in part.
        bool ListShows;
        const char* Pasted;
        const char* Keys;
    } cases[] = {{false, "out1.pdf\r\nsecond", "Ctrl+A Ctrl+V"},
                 {true, "out2.pdf   ", "Ctrl+A Ctrl+V"},
                 {true, "out3.pdf\r\nsecond", "Ctrl+A Ctrl+Shift+Ins"}};
    for (const auto& [listShows, pasted, keys] : cases) {
        const QString path = QString::fromStdString(Home.Path(pasted));
        // The path up to and including ".pdf", which is four characters long: for "out2.pdf" with
        // three blanks behind it, the blanks are left out.
        const QString out = path.left(path.indexOf(".pdf") + 4);
        OnDialog([&] {
            auto& file = *QApplication::activeModalWidget()->findChild<QLineEdit*>("filename");
            // Without the list, the field already holds exactly what the paste should leave. The
            // pasted text must still be cut at its line end, though the result is no change.
            file.setText(listShows ? "" : out);
            file.setFocus();
            ASSERT_TRUE(!listShows || TypeUntilListOfMatchesShows(file, Home.Path("out")));
            QApplication::clipboard()->setText(path);
            Press(keys);
            EXPECT_EQ(FromQt(file.text()), FromQt(out));
            Press("Return");
        });
        Press("Ctrl+P");
        EXPECT_TRUE(fs::exists(FromQt(out))) << pasted;
    }
}

TEST_F(FileMenuTest, ANewWindowIsMaximizedLikeTheActiveOne) {
    for (const bool first : {true, false}) {
        // The first pass leaves the setting at its default, which is on, and the second turns it
        // off.
        Home.AddUser(first ? "" : "MaximizeFirst=0");
        Home.Write("other.xr", ReadFile(StartWith({})));
        EXPECT_EQ(App->MdiClient.GetActiveMDIChild()->IsMaximized(), first);
        // The setting decides for the first window. The second one has to agree with the window
        // that is active as it opens.
        Open(Home.Path("other.xr"));
        EXPECT_EQ(App->MdiClient.GetActiveMDIChild()->IsMaximized(), first);
    }
}

TEST_F(FileMenuTest, TypingGoesToTheWindowThatIsActive) {
    const std::string path = StartWith({Item(0, "0", 1)});
    Home.Write("other.xr", ReadFile(path));
    kestoWindow& first = Report();
    Enter("Tab Tab Tab Tab '2'");
    Open(Home.Path("other.xr"));
    // Opening the other report takes the focus from the first, and that alone must store the
    // pending 2.
    EXPECT_EQ(StoredItems(path)[0].Amount, 2);

    Enter("Alt+W T Tab Tab Tab Tab '9999999'");
    // The value in the other report is out of range, so the click may not leave its cell: a
    // message comes and the focus stays there.
    Click(first, {20, first.GetClientRect().Bottom - 5});
    EXPECT_THAT(Messages(), ElementsAre(StartsWith("Value must be")));
    // The 3 replaces the refused value, and Ctrl+F6 goes to the first report, where 4 is typed.
    // Closing that report stores the 4 and returns to the other, where 5 is typed and stored by
    // the exit.
    Enter("'3' Ctrl+F6 '4' Alt+F C '5' Alt+F X");
    EXPECT_EQ(StoredItems(path)[0].Amount, 4);
    EXPECT_EQ(StoredItems(Home.Path("other.xr"))[0].Amount, 5);
    EXPECT_TRUE(App->IsQuitting());
}

} // namespace
