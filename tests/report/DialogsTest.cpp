/*
 * Runs the program's modal dialogs with scripted keys and clicks, then checks the messages, the
 * stored report and the settings. A script is queued with OnDialog before the key or the Execute
 * call that opens its dialog, since control comes back only once the dialog has closed. Each
 * script must therefore end its dialog itself, and checks on an open dialog belong inside it.
 * Messages hands over what has come up since it was last asked.
 */
#include "report/CalandarInput.h"
#include "support/Fixtures.h"

#include <QApplication>
#include <QClipboard>

namespace {

using DialogsTest = ProgramTest;

TEST_F(DialogsTest, UserInformationNeedsANameAndChangesOnlyTheReportsCopy) {
    const std::string path = StartWith({Item(0, "0", 1)});
    OnDialog([] {
        EXPECT_EQ(CurrentDialog().GetText(), "User Information for Expense Report  03/10/1996");
        // The first Return is refused because the name is only blanks. The dialog stays open with
        // the focus on the name, so Zoë lands there, and the Zip typed earlier is kept.
        Enter("'  ' Alt+Z '12345' Return 'Zoë' Alt+N Down Down Return");
    });
    Press("F10");
    EXPECT_THAT(Messages(), ElementsAre("Name must be entered."));
    // The user information follows the standard header and the report header, at 10 + 622 = 632.
    // The comparison covers the whole record, so a field changed by mistake would show as well.
    EXPECT_EQ(ReadFile(path).substr(632, 231),
              Encode(XRUInfo{.Name = "Zoë", .Zip = "12345", .Dept = "Sales", .Summarize = 2}));
    EXPECT_THAT(Home.Read("ann/kesto.xru"), HasSubstr("Ann Lee"));
}

TEST_F(DialogsTest, MiscellaneousInformationIsCheckedOnLeavingAndOnOkButNotOnCancel) {
    const std::string path = StartWith({Item(0, "0", 1)});
    // 367 is refused when Tab leaves the field and 101 when Return means OK. Both times the field
    // keeps the focus, and the next number replaces the wrong one.
    OnDialog("Tab '367' Tab '366' Tab '101' Return '100' Tab 'Trade fair' Return");
    Press("F11");
    EXPECT_THAT(Messages(),
                ElementsAre("Value must be between 0 and 366", "Value must be between 0 and 100"));

    OnDialog([] {
        Enter("Tab '999'");
        // The click ends the dialog while 999 still stands in the field; the stored value must
        // remain 366.
        Click(*CurrentDialog().ChildWithId(Cmd::Cancel), {5, 5});
    });
    Press("F11");
    const XRHeader stored = StoredHeader(path);
    EXPECT_EQ(std::tuple(stored.DaysAway, stored.PercentPersonal, stored.ReasonForTrip),
              std::tuple(366, 100, "Trade fair"));
}

// As in the grid: Alt+Backspace undoes, a double-click takes a number whole, and a pasted line is taken.
TEST_F(DialogsTest, ADialogsFieldsUndoByAltBackspaceSelectANumberWholeAndTakeAPastedLine) {
    const std::string path = StartWith({Item(0, "0", 1)}, Header(25.5));
    OnDialog([this] {
        TWindow& cashAdvance = *CurrentDialog().ChildWithId(Ctl::Misc::CashAdvance);
        Enter("'3' Alt+Backspace");
        EXPECT_EQ(cashAdvance.GetText(), "25.50");
        const TRect field = cashAdvance.GetClientRect();
        // The click lands near the right edge, behind the decimals. Had only a part of 25.50 been
        // selected, the 7 would not stand alone afterwards.
        DoubleClick(cashAdvance, {field.Right - 6, CenterOf(field).Y});
        Type("7");
        EXPECT_EQ(cashAdvance.GetText(), "7");
        // A field of several lines keeps them.
        // whose line ends are no reason to refuse one
        QApplication::clipboard()->setText("Room\r\n5 \u2192 6");
        Click(*CurrentDialog().ChildWithId(Ctl::Misc::Reason), {5, 5});
        Press("Ctrl+V");
        EXPECT_THAT(Messages(), ElementsAre(HasSubstr("cannot be stored (U+2192).")));
        // The tab becomes a blank, while the line end stays, because this field has several lines.
        QApplication::clipboard()->setText("Trade fair\tBerlin\r\nHall 4");
        Press("Ctrl+V");
        // the text selected on the screen, or the clipboard's where the desktop keeps none
        QApplication::clipboard()->setText("\r\nHall 5");
        Press("Ctrl+Shift+Ins Return");
    });
    Press("F11");
    const XRHeader stored = StoredHeader(path);
    EXPECT_EQ(std::tuple(stored.CashAdvance, stored.ReasonForTrip),
              std::tuple(7.0, "Trade fair Berlin\r\nHall 4\r\nHall 5"));

    OnDialog([this] {
        // In a field of one line the tab becomes a blank too, but the text ends at the first line
        // end.
        QApplication::clipboard()->setText("Zoë\tLee\r\n");
        Press("Ctrl+V");
        EXPECT_EQ(TWindow::GetFocus()->GetText(), "Zoë Lee");
        // However long the column of cells that follows the line, and with the reason that holds
        QApplication::clipboard()->setText("Zoë\r\n" + QString(40'000, 'x'));
        // Home and Shift+End select the old text, so that the paste replaces it instead of being
        // added.
        Press("Home Shift+End Ctrl+V");
        EXPECT_EQ(TWindow::GetFocus()->GetText(), "Zoë");
        // One character that cannot be stored refuses the x before it as well, and the field keeps
        // its text.
        QApplication::clipboard()->setText("x\U0001F600");
        Press("Ctrl+V");
        EXPECT_THAT(Messages(), ElementsAre(HasSubstr("cannot be stored (U+1F600).")));
        EXPECT_EQ(TWindow::GetFocus()->GetText(), "Zoë");
        QApplication::clipboard()->setText("\a");
        Press("Ctrl+Shift+Ins");
        EXPECT_THAT(Messages(), ElementsAre(HasSubstr("cannot be stored (U+0007).")));
        QApplication::clipboard()->setText("Zoë Lee\nsecond");
        Press("Home Shift+End Ctrl+Shift+Ins");
        EXPECT_EQ(TWindow::GetFocus()->GetText(), "Zoë Lee");
        Press("Esc");
    });
    Press("F10");
}

TEST_F(DialogsTest, DailyInformationTakesTheOpenCellOnOkAndNothingOnCancel) {
    const std::string path = StartWith({Item(0, "0", 1)});
    // Alt+O comes while the cell with Last is still being edited; OK has to take that text too.
    OnDialog("'Boston' Return 'Dr. Hale' Ctrl+PgDown 'Last' Alt+O");
    Press("F12");
    // Tab has already closed the cell, so Nowhere is held by the dialog, and Esc must still drop
    // it.
    OnDialog("'Nowhere' Tab Esc");
    Press("F12 Ctrl+Ins");

    // After the cancelled dialog another item is added. Neither the file nor the header in memory
    // may have picked up Nowhere.
    const DailyInfoData days = StoredHeader(path).DailyEntries;
    EXPECT_EQ(std::tuple(days[0].Where, days[0].Who, days[6].Who), std::tuple("Boston", "Dr. Hale", "Last"));
    EXPECT_EQ(Report().Header.DailyEntries[0].Where, "Boston");
}

TEST_F(DialogsTest, TheCalendarNeverLeavesTheValidDates) {
    Start();
    // Dates are day, month, year. A day that the new month lacks falls back to its last: 31 March
    // less a month is 29 February 1996, and a year less makes that the 28th. 31 December moves on
    // to January 1997, then to 1998. The first of January of year 1 stays where it is.
    const struct {
        TJulianDate From;
        std::string Keys;
        std::string To;
    } cases[] = {{{31, 3, 1996}, "- Return", "February 29, 1996"},
                 {{29, 2, 1996}, "Alt+< Return", "February 28, 1995"},
                 {{31, 12, 1996}, "+ > Return", "January 31, 1998"},
                 {{1, 1, 1}, "< - Return", "January 1, 0001"},
                 {{5, 3, 1996}, "+ Esc", "March 5, 1996"}};
    // The date is copied for each case because the calendar writes its choice into the variable it
    // is given.
    for (auto [date, keys, chosen] : cases) {
        OnDialog(keys);
        CalandarInput(&App->MdiClient, date, {}).Execute();
        EXPECT_EQ(date.AsString(), chosen);
    }

    // This month begins on a Saturday and needs all six rows.
    TJulianDate date(5, 7, 1995);
    CalandarInput calendar(&App->MdiClient, date, {});
    OnDialog([&] {
        // Cells count from 0, and 1 July lies in cell 6, so cell 36 is the 31st. Cells 37 and 5
        // lie just outside the month, and clicking them must not change the choice.
        for (const int cell : {36, 37, 5})
            Click(calendar, CenterOf(calendar.CellRect(cell)));
        Press("Return");
    });
    calendar.Execute();
    EXPECT_EQ(date.AsString(), "July 31, 1995");
}

TEST_F(DialogsTest, TheCalendarsDaysOfAWeekTouchAndALineOfTheFaceLiesBetweenTwoWeeks) {
    Start();
    TJulianDate date(5, 7, 1995);
    CalandarInput calendar(&App->MdiClient, date, {});
    OnDialog([&] {
        const TRect cell = calendar.CellRect(8);
        const QImage picture = PictureOf(calendar, cell.Inflated(0, 1));
        const int middle = cell.Width() / 2, bottom = cell.Height();
        // From top to bottom: the face line, the light edge of the cell, its dark edge, the next
        // face line and the light edge of the week below. At the sides the edges fill the first
        // and last columns, leaving no gap between two days.
        const std::pair<QPoint, TColor> pixels[] = {{{middle, 0}, SysColor::BtnFace},
                                                    {{middle, 1}, SysColor::BtnHighlight},
                                                    {{middle, bottom - 1}, SysColor::BtnShadow},
                                                    {{middle, bottom}, SysColor::BtnFace},
                                                    {{middle, bottom + 1}, SysColor::BtnHighlight},
                                                    {{0, bottom / 2}, SysColor::BtnHighlight},
                                                    {{cell.Width() - 1, bottom / 2}, SysColor::BtnShadow}};
        for (const auto& [at, color] : pixels)
            EXPECT_EQ(picture.pixelColor(at), ToQt(color)) << at.x() << "," << at.y();
        Press("Esc");
    });
    calendar.Execute();
}

TEST_F(DialogsTest, OnlyChangedHeadingsAreWritten) {
    Start();
    const std::string settings = Home.Read("KESTO.ini");
    // Alt+R takes back the text just typed, so the Return that follows finds nothing to write.
    OnDialog("'Dropped' Alt+R Return");
    Press("Alt+M H");
    EXPECT_EQ(Home.Read("KESTO.ini"), settings);

    OnDialog("Alt+2 'Car Costs' Return");
    Press("Alt+M H");
    // Comparing the whole file shows that the one heading changed is added and that the untouched
    // ones are not written along with it.
    EXPECT_EQ(Home.Read("KESTO.ini"), settings + "[Report Header]\nS2L0=Car Costs\n");
    Start();
    EXPECT_EQ(UserToInfo({}).ItemizeList.Strings[2], "Car Costs");
}

TEST_F(DialogsTest, AboutShowsTheVersion) {
    Start();
    OnDialog([] {
        EXPECT_EQ(CurrentDialog().ChildWithId(Ctl::About::Version)->GetText(), "Version 1.01.0007");
        // Without this Return the dialog would stay open and the press of Alt+H A would not come
        // back.
        Press("Return");
    });
    Press("Alt+H A");
}

} // namespace
