/*
 * Checks what the program knows as soon as it is constructed, which is its settings and report
 * headings, then the lock that allows one instance, and where the main window first appears. The
 * settings are read during construction, so a test writes its KESTO.ini before it makes the
 * program.
 */
#include "app/AppMain.h"
#include "platform/window/Desktop.h"
#include "support/Fixtures.h"

namespace {

class StartTest : public ScriptedTest<TProgram> {
protected:
    // The fixture is destroyed after every test, also one that a failed assertion cut short, so
    // the program is always stopped.
    ~StartTest() override { Stop(); }
};

// The order counts: a heading's place here is its index in ReportHeaders. One default is empty and
// must stay an empty line.
const std::pair<const char*, const char*> Headings[] = {{"T1L1", "City and State"},
                                                        {"T1L2", "Who Visited"},
                                                        {"S1L0", "Itemized Entertainment and Business Meals"},
                                                        {"S1C1L1", "Name of Person(s) Entertained"},
                                                        {"S1C1L2", "Company, Title"},
                                                        {"S1C2L1", "Time and Place"},
                                                        {"S1C2L2", ""},
                                                        {"S1C3L1", "Nature and Purpose"},
                                                        {"S1C3L2", "of Entertainment"},
                                                        {"S2L0", "Itemized Automobile Expenses"},
                                                        {"S3L0", "Itemized Miscellaneous Expenses"}};

TEST_F(StartTest, WithoutASettingsFileEverySettingHasItsDefault) {
    App.emplace();
    EXPECT_EQ(App->ScreenFont, "Arial");
    EXPECT_EQ(App->ScreenSize, 8);
    EXPECT_EQ(App->PrintFont, "Arial");
    EXPECT_EQ(App->PrintSizeSmall, 7);
    EXPECT_EQ(App->PrintSizeBig, 12);
    EXPECT_EQ(App->ReimburseChar, "<");
    EXPECT_EQ(App->SubCatPrecision, 4);
    EXPECT_TRUE(App->Enable3d);
    EXPECT_EQ(App->SortItemsBy, SortCode::Date);
    EXPECT_TRUE(App->MaximizeFirst);
    EXPECT_EQ(App->UserTable.size(), 5);
    for (int heading = 0; const auto& [key, text] : Headings)
        EXPECT_EQ(App->ReportHeaders[heading++], text) << key;
    // Using the defaults must not write a settings file.
    EXPECT_EQ(Home.Files().size(), 0);
}

TEST_F(StartTest, EachHeadingIsReadFromItsOwnKey) {
    std::string section = "[Report Header]\n";
    // Each text contains its own key, as in "T1L1=T1L1 heading", so two headings that were swapped
    // would both fail.
    for (const auto& [key, text] : Headings)
        section += key + "="s + key + " heading\n";
    Home.Write("KESTO.ini", section);
    App.emplace();
    for (int heading = 0; const auto& [key, text] : Headings)
        EXPECT_EQ(App->ReportHeaders[heading++], key + " heading"s);
}

TEST_F(StartTest, ASecondInstanceSaysSoAndEnds) {
    // Held until the test ends and tied to the same folder as the program's own lock, it stands
    // for the first instance.
    const TInstanceLock first(Home.Path());
    // The second instance ends before it needs its arguments, so none are given.
    EXPECT_EQ(AppMain(0, nullptr), -1);
    EXPECT_THAT(Messages(), ElementsAre("Application already running."));
}

TEST_F(ProgramTest, TheMainWindowIsCentredWithItsTitleBarAndBorders) {
    Start();
    const TRect screen = ScreenRect();
    const TSize size{620, 420};
    // The size is that of the whole frame. On a screen of 1920 by 1080 the window would start at
    // (1920 - 620) / 2 = 650 and (1080 - 420) / 2 = 330.
    EXPECT_EQ(App->GetMainWindow()->GetScreenRect(),
              TRect::At({(screen.Width() - size.Width) / 2, (screen.Height() - size.Height) / 2}, size));
}

} // namespace
