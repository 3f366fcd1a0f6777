/*
 * Checks the platform layer below the windows: text held as single bytes in files and as UTF-8 in
 * memory, INI profiles, paths, staged files and the host's settings. THome gives the tests that
 * touch files a directory of their own, whose contents some of them compare as a whole afterwards.
 */
#include "platform/system/Path.h"
#include "platform/system/TStagedFile.h"
#include "support/Fixtures.h"

#include <filesystem>

namespace fs = std::filesystem;

TEST(Text, EveryStoredByteSurvivesTheTripThroughMemory) {
    std::string bytes;
    for (int byte = 1; byte < 256; ++byte)
        bytes += char(byte);
    EXPECT_EQ(ToAnsi(FromAnsi(bytes)), bytes);
    EXPECT_EQ(FromAnsi("\x80 Jos\xE9 \x8C"), "€ José Œ");
    // Neither ß nor µ has a capital in the single-byte code page, so both stay as they are.
    EXPECT_EQ(AnsiUpper("straße é µ"), "STRAßE É µ");
}

TEST(Text, ReadsTheNumberAtTheStart) {
    // Reading stops at the first character that cannot continue the number. Text that does not
    // begin with one gives 0, words such as inf included.
    const std::pair<const char*, double> cases[] = {{" +12.5x", 12.5}, {"1.2.3", 1.2}, {"5-", 5},  {"-", 0},
                                                    {".", 0},          {"inf", 0},     {"+-3", 0}, {"", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ToDouble(text), value) << text;
}

TEST(Profile, WritingAKeyKeepsEverythingElse) {
    const THome home;
    home.Write("a.ini", "; mine\r\n[One]\r\nkey = old\r\nother=1\r\n\r\n[Two]\r\nx=\xE9\r\n");
    TProfile profile(home.Path("A.INI"));
    EXPECT_EQ(profile.GetString("two", "X"), "é");
    // Sections and keys match in any case, and the line takes the new spelling. A new key goes
    // after the section's last entry, before the blank line, and a value with outer blanks is
    // quoted so that they survive reading.
    profile.Set("one", "KEY", "new");
    profile.Set("One", "added", " padded ");
    ASSERT_TRUE(profile.Save());

    EXPECT_THAT(
        home.Files(),
        ElementsAre(testing::Pair(
            "a.ini",
            "; mine\r\n[One]\r\nKEY=new\r\nother=1\r\nadded=\" padded \"\r\n\r\n[Two]\r\nx=\xE9\r\n")));
    EXPECT_EQ(TProfile(home.Path("a.ini")).GetString("One", "added"), " padded ");
}

TEST(Path, FindsANameInAnotherCaseAndWithEitherSeparator) {
    const THome home;
    home.Write("XRDATA/19960305.XR", "");
    // Parts that exist take their spelling on disk; a name that does not exist yet keeps its own.
    EXPECT_EQ(HostPath(home.Path("xrdata\\19960305.xr")), home.Path("XRDATA/19960305.XR"));
    EXPECT_EQ(HostPath(home.Path("xrdata\\New.xr")), home.Path("XRDATA/New.xr"));
    EXPECT_EQ(JoinPath("c:\\data", "a"), "c:\\data\\a");
    EXPECT_TRUE(FileExists(home.Path("xrdata\\19960305.xr")));
    EXPECT_FALSE(FileExists(home.Path("xrdata")));
}

TEST(StagedFile, NeverTakesAnothersPlaceUnasked) {
    const THome home;
    {
        // Lives in a block of its own, so that it is destroyed before the directory is listed; by
        // then its unpublished draft must be gone.
        TStagedFile file;
        ASSERT_TRUE(file.Create(home.Path("report")) && file.Write("new"));
        home.Write("report", "came in between");
        EXPECT_FALSE(file.Publish(TStagedFile::Existing::Keep));
    }
    EXPECT_THAT(home.Files(), ElementsAre(testing::Pair("report", "came in between")));
}

TEST(Host, TheProgramDirectoryIsMadeUnderTheDataDirectory) {
    const THome home;
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qunsetenv("KESTO_HOME");
    qputenv("XDG_DATA_HOME", home.Path("data").c_str());
    EXPECT_EQ(ProgramDirectory(), home.Path("data/kesto"));
    EXPECT_TRUE(fs::is_directory(home.Path("data/kesto")));
    qputenv("XDG_DATA_HOME", dataHome);
}

TEST(Host, WinIniOverlaysTheLocaleKeyByKey) {
    const THome home;
    home.Write("WIN.INI", "[intl]\nsCurrency=DM\n");
    // The locale supplies the settings that WIN.INI lacks, such as the language and the date
    // picture. It needs to be in force only while they are read.
    QLocale::setDefault(QLocale("de_DE"));
    const TProfile settings = ReadIntlSettings();
    QLocale::setDefault(QLocale::c());

    EXPECT_EQ(settings.GetString("intl", "sCurrency"), "DM");
    EXPECT_EQ(settings.GetString("intl", "sLanguage"), "DEU");
    EXPECT_EQ(settings.GetString("intl", "sShortDate"), "dd.mm.yy");
    EXPECT_EQ(settings.GetInt("intl", "iCurrency", -1), 3);
    EXPECT_EQ(settings.GetInt("intl", "iDigits", -1), 2);
}
