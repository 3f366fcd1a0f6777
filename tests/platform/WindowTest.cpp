/*
 * Tests the edit control, the Edit menu, the question asked after an exception and the placing of
 * one window beside another. The edit tests get a fresh TEdit in a child window from ShowEdit and
 * drive it with keys and the clipboard. The placement test is plain arithmetic on rectangles and
 * needs no window.
 */
#include "platform/controls/TEdit.h"
#include "platform/window/Desktop.h"
#include "support/Fixtures.h"

#include <QApplication>
#include <QClipboard>

namespace {

class WindowTest : public FrameTest {
protected:
    WindowTest() { InitInstance(); }

    TEdit& ShowEdit(int textLength, bool multiline = false) {
        // The old child window was made on the old edit, so it is closed, and the closing allowed
        // to finish, before emplace destroys that edit.
        Client.CloseChildren();
        Settle();
        Edit.emplace(nullptr, 1, "", TRect{}, textLength, multiline);
        Client.AddChild(std::make_unique<TMDIChild>(Client, "", *Edit), true);
        Settle();
        return *Edit;
    }

    std::optional<TEdit> Edit;
};

// A character that is refused beeps; a paste that is cut to fit does not.
TEST_F(WindowTest, AnEditTakesOnlyWhatAFileCanHold) {
    for (const bool multiline : {false, true}) {
        const TEdit& edit = ShowEdit(6, multiline);
        const int beeps = MessageBeepCount();
        Type("é日€");
        QApplication::clipboard()->setText("a日");
        Press("Ctrl+V");
        EXPECT_EQ(edit.GetText(), "é€");
        EXPECT_THAT(Messages(),
                    ElementsAre("The pasted text was not taken: it holds a character that cannot be stored "
                                "(U+65E5)."))
            << multiline;

        QApplication::clipboard()->setText("abcdef");
        // A length of 6 leaves room for five characters, so the paste is cut to abc and the x is
        // refused. That is the second beep, after the one for the character that cannot be stored.
        Enter("Shift+Ins 'x'");
        EXPECT_EQ(edit.GetText(), "é€abc");
        EXPECT_EQ(MessageBeepCount(), beeps + 2) << multiline;
    }
}

TEST_F(WindowTest, ALineBreakCountsAsTwoCharacters) {
    const TEdit& edit = ShowEdit(6, true);
    // The letters a and b, the two characters of the line break and c fill the five places, so d
    // is refused.
    Enter("'ab' Return 'cd'");
    EXPECT_EQ(edit.GetText(), "ab\r\nc");
}

TEST_F(WindowTest, TheEditMenuActsOnTheFocusedEdit) {
    const TEdit& edit = ShowEdit(0);
    Type("abc");
    EXPECT_FALSE(TFrameWindow::QueryUserCommand(Cmd::EditCut).Enabled);
    // Cuts the c, pastes it in front of ab through the menu, and then undoes the paste.
    Press("Shift+Left Shift+Del Home Alt+E P");
    EXPECT_EQ(edit.GetText(), "cab");
    Press("Alt+Backspace");
    EXPECT_EQ(edit.GetText(), "ab");
}

TEST_F(WindowTest, AnExceptionAsksWhetherToResume) {
    // Yes comes first, since No leaves the program quitting.
    for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        Answer(answer);
        Client.Post([] { throw std::runtime_error("Broken."); });
        Settle();
        EXPECT_THAT(Messages(), ElementsAre("Broken.\n\nOK to resume?"));
        EXPECT_EQ(IsQuitting(), answer == QMessageBox::No);
    }
}

TEST(Desktop, AWindowGoesBesideAnotherWhereTheScreenHasRoom) {
    constexpr TRect screen{0, 0, 1280, 1024};
    constexpr TSize size{620, 520};
    // At full size the right side is preferred to the left. Where neither has room, the wider side
    // is used if it offers at least 320 pixels: 330 on the right in the third case, which wins the
    // tie, and 340 on the left in the fourth. Otherwise the window overlaps the other and is kept
    // within the screen.
    const std::pair<TRect, TRect> cases[] = {
        {{100, 100, 400, 300}, {400, 100, 1020, 620}},    {{700, 100, 1000, 300}, {80, 100, 700, 620}},
        {{330, 302, 950, 722}, {950, 302, 1280, 822}},    {{340, 302, 960, 722}, {0, 302, 340, 822}},
        {{100, 900, 1180, 1000}, {660, 504, 1280, 1024}}, {{-50, -20, 1300, 300}, {660, 0, 1280, 520}}};
    for (const auto& [other, place] : cases)
        EXPECT_EQ(PlaceBeside(other, size, 320, screen), place)
            << other.Left << "," << other.Top << " " << other.Right << "," << other.Bottom;
}

} // namespace
