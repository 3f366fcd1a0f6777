/*
 * Opens help from the menus, by F1, in the mode that Shift+F1 starts and from inside dialogs, and
 * checks which topic appears and where the window stands. The tests share two helpers: one finds
 * the visible help window, the other reads its topic and closes it, so that the next step has to
 * open it afresh. The last test needs no running program and checks the help file itself against
 * the menus.
 */
#include "platform/window/Desktop.h"
#include "support/Fixtures.h"

#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <regex>

namespace {

// Finds help by its title among the application's top-level windows, so it works for every route
// that opens it.
class HelpTest : public ProgramTest {
protected:
    // Null when help is not open. A closed window can still be in Qt's list, so being visible is
    // part of the test.
    static QWidget* HelpWindow() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowTitle() == "KESTO Help" && window->isVisible())
                return window;
        return nullptr;
    }

    // Closes the help window too.
    static std::string Topic() {
        QWidget* window = HelpWindow();
        if (!window)
            return "none";
        window->close();
        // Reading after close() is sound because closing only hides the window at once; a widget
        // that is deleted on closing goes later, from the event loop.
        return FromQt(window->findChild<QTextBrowser*>()->source().fileName());
    }
};

TEST_F(HelpTest, EveryRouteOpensItsTopicAndRunsNoCommand) {
    StartWith({});
    // After Shift+F1 the next command shows its topic instead of running, and Esc leaves that mode
    // with no topic. Alt+M F1 asks about the entry that is highlighted in the open menu.
    const std::pair<const char*, const char*> routes[] = {{"F1", "contents.md"},
                                                          {"Alt+H T", "introduction.md"},
                                                          {"Alt+H K", "keyboard.md"},
                                                          {"Alt+H U", "using-help.md"},
                                                          {"Alt+M F1", "categories.md"},
                                                          {"Shift+F1 F7", "vendors.md"},
                                                          {"Shift+F1 Alt+F C", "open-close.md"},
                                                          {"Shift+F1 Alt+F 1", "users.md"},
                                                          {"Shift+F1 Esc", "none"}};
    for (const auto& [keys, topic] : routes) {
        Press(keys);
        EXPECT_EQ(Topic(), topic) << keys;
        // The mode has a cursor of its own for the whole application. It must be gone after each
        // route, the one cancelled by Esc included.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << keys;
    }

    Press("Shift+F1");
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    // A button of the control bar has to be caught in the same way as a key or a menu entry.
    Click(App->ControlBar, CenterOf(App->ControlBar.GetGadgets()[4]->GetBounds()));
    EXPECT_EQ(Topic(), "print-form.md");
    // Close was among the commands chosen in help mode, so the report that is still open shows
    // that none of them ran.
    EXPECT_EQ(App->MdiClient.Reports().size(), 1);
}

TEST_F(HelpTest, TheKeyOfADisabledCommandSendsNothingForHelpModeToCatch) {
    Start();
    // With no report open Ctrl+P is disabled. It must not use up the mode: the Ctrl+O after it
    // still gives a topic, and no file dialog comes.
    Press("Shift+F1 Ctrl+P");
    EXPECT_EQ(Topic(), "none");
    Press("Ctrl+O");
    EXPECT_EQ(Topic(), "open-close.md");
}

TEST_F(HelpTest, EveryDialogHasItsTopic) {
    StartWith({});
    const std::pair<const char*, const char*> dialogs[] = {
        {"F6", "categories.md"},          {"F7", "vendors.md"},         {"F8", "charge-to.md"},
        {"F9", "user-info.md"},           {"F11", "misc-info.md"},      {"F12", "daily-info.md"},
        {"Alt+M H", "report-headers.md"}, {"Alt+F N", "ending-date.md"}};
    for (const auto& [keys, topic] : dialogs) {
        OnDialog([expected = topic] {
            // Topic() closes help after the first key, so the second has to open it again by
            // itself, with the dialog still up.
            for (const char* key : {"F1", "Alt+H"}) {
                Press(key);
                EXPECT_EQ(Topic(), expected);
            }
            // The dialog must be closed here, since the key press that opened it returns only
            // after that.
            Press("Esc");
        });
        Press(keys);
    }
}

TEST_F(HelpTest, HelpOpensBesideTheWindowThatItExplains) {
    Start();
    const TRect screen = ScreenRect();
    // The first place is against the screen's left edge, where help fits only on the right. The
    // second leaves room on its left as well, so either side is accepted.
    for (const TRect& main : {TRect::At(0, 0, 300, 300), TRect::At(400, 60, 400, 300)}) {
        App->GetMainWindow()->MoveWindow(main);
        const TRect frame = App->GetMainWindow()->GetScreenRect();
        Press("F1");
        ASSERT_NE(HelpWindow(), nullptr);
        // The frame is measured with its title bar and borders; the inner area alone would not
        // touch the main window's edge.
        const TRect help = FromQt(HelpWindow()->frameGeometry());
        EXPECT_TRUE(help.Left == frame.Right || help.Right == frame.Left);
        EXPECT_EQ(help.Top, frame.Top);
        EXPECT_GE(help.Left, screen.Left);
        EXPECT_LE(help.Right, screen.Right);

        // The search makes the window wider. Near the right edge it would then reach beyond the
        // screen unless it is moved as it grows.
        for (QPushButton* button : HelpWindow()->findChildren<QPushButton*>())
            if (button->text() == "&Search")
                QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(HelpWindow()->width(), 620);
        EXPECT_LE(FromQt(HelpWindow()->frameGeometry()).Right, screen.Right);
        // Called only to close help, so that the next pass places it anew.
        Topic();
    }
}

TEST_F(HelpTest, SearchFindsAKeywordAndHelpClosesWithTheProgram) {
    Start();
    Press("Alt+H S");
    HelpWindow()->findChild<QLineEdit*>()->setText("mile");
    EXPECT_EQ(HelpWindow()->findChild<QTextBrowser*>()->source().fileName(), "categories.md");
    // Help is a window of its own, and if it stayed open it would outlive the program's main
    // window.
    Press("Alt+F X");
    EXPECT_EQ(HelpWindow(), nullptr);
}

TEST_F(HelpTest, TheSearchTakesAPastedLineWholeAndListsItsWordsWhateverTheirCase) {
    Start();
    Press("Alt+H S");
    QLineEdit& key = *HelpWindow()->findChild<QLineEdit*>();
    // The field starts with the same words as the clipboard, so a paste that did nothing would
    // leave "cash advance" and be noticed.
    key.setText("cash advance");
    QApplication::clipboard()->setText("cash\nadvance");
    // The keys go to the window and not to the field, so this also needs the field to have the
    // focus once the search is open.
    for (const QKeyCombination keys : {Qt::ControlModifier | Qt::Key_A, Qt::ControlModifier | Qt::Key_V})
        QTest::sendKeyEvent(QTest::Click, HelpWindow()->windowHandle(), keys.key(), QString(),
                            keys.keyboardModifiers());
    EXPECT_EQ(FromQt(key.text()), "cash");

    // as another program drops a text where the word ends
    const auto drop = [&key](const QString& text) {
        // The events hold only a pointer to this data, so it has to live until both have been
        // handled.
        QMimeData data;
        data.setText(text);
        // The last pixel of the field at half its height lies behind the text, so the drop adds to
        // its end.
        const QPoint end(key.width() - 1, key.height() / 2);
        // A drop counts only after the drag has entered the field and been accepted there.
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&key, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&key, &drop);
        Settle();
    };
    // The blank in front is kept and the second line is cut off: "cash" and " advance" make "cash
    // advance".
    drop(" advance\r\nmore");
    EXPECT_EQ(FromQt(key.text()), "cash advance");
    // The refusal shows over help, which has the focus again after it.
    HelpWindow()->activateWindow();
    // The owner is noted while the message is up, because there is no active modal window to ask
    // once it has been answered.
    const QWidget* owner = nullptr;
    OnEachShow([&owner] { owner = QApplication::activeModalWidget()->parentWidget(); });
    drop("\a");
    EXPECT_THAT(Messages(),
                ElementsAre("The pasted text was not taken: it holds the control character U+0007."));
    EXPECT_EQ(FromQt(key.text()), "cash advance");
    EXPECT_EQ(owner, HelpWindow());
    EXPECT_EQ(QApplication::activeWindow(), HelpWindow());

    QStringList words;
    const QListWidget& list = *HelpWindow()->findChild<QListWidget*>();
    for (int row = 0; row < list.count(); ++row)
        words << list.item(row)->text();
    // A plain comparison of strings would put every capital before the small letters. Words that
    // differ only in case may stand in either order.
    EXPECT_TRUE(std::ranges::is_sorted(words, [](const QString& one, const QString& other) {
        return one.compare(other, Qt::CaseInsensitive) < 0;
    })) << FromQt(words.join(", "));
    Topic();
}

TEST(HelpFile, HasATopicForEveryCommandAndEveryLink) {
    std::vector<int> contexts;
    std::vector<std::string> names;
    const auto& topics = LoadHelpFile(HelpFileName)->Topics;
    for (const THelpTopic& topic : topics) {
        contexts.insert(contexts.end(), topic.Contexts.begin(), topic.Contexts.end());
        names.push_back(topic.Name);
    }
    for (const THelpTopic& topic : topics) {
        // The matches point into this string, so it needs a name and must last as long as the loop
        // over them.
        const std::string text(topic.Markdown);
        EXPECT_THAT(text, StartsWith("# ")) << topic.Name;
        // Captures what stands in the parentheses of a Markdown link: "[Keys](keyboard.md)" gives
        // "keyboard.md". Each target must be a topic's name, so a link to anything else fails.
        const std::regex link(R"(\]\(([^)]*)\))");
        for (std::sregex_iterator match(text.begin(), text.end(), link), end; match != end; ++match)
            EXPECT_THAT(names, Contains(match->str(1))) << topic.Name;
    }

    // The check calls itself for submenus, which a lambda held by auto could not do by its own
    // name.
    const std::function<void(const TMenu&)> check = [&](const TMenu& menu) {
        for (const TMenuItem& item : menu) {
            // Entries without a command are passed over. The others need exactly one topic: with
            // none, help has nothing to show, and with two the choice would be unclear.
            EXPECT_TRUE(item.Command == NoId || std::ranges::count(contexts, item.Command) == 1) << item.Text;
            check(item.Items);
        }
    };
    check(LoadMenu(Menu::Main));
    check(LoadMenu(Menu::Report));
}

} // namespace
