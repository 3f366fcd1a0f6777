/*
 * Checks how report, shared, user and settings files are created, read, repaired or refused, and
 * how amounts become text. Some tests call the file classes directly; others write bytes through
 * Home, run Start and compare the lists, messages and bytes that result. Such files must be in
 * place before Start, which reads them. Offsets build on a 10-byte standard header, a 622-byte
 * report header and 231 bytes of user information, so the items of a report begin at 863.
 */
#include "platform/system/Path.h"
#include "records/Numbers.h"
#include "records/TReportFile.h"
#include "support/Fixtures.h"

#include <numeric>
#include <random>

namespace {

using FilesTest = ProgramTest;

// Zero or a negative count gives an empty string, since times is tested before it is lowered.
std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    while (times-- > 0)
        repeated += text;
    return repeated;
}

TEST_F(FilesTest, TheStandardHeaderIsWrittenIntoAnEmptyFileAndCheckedInAnyOther) {
    // Byte 5 may be 0x64 or 0x65 but not 0x66, letter case counts, and a two-letter kind needs its
    // closing zero, so "xrc" and a header of nine bytes are both refused. The s suffix keeps the
    // zeros inside the literals, which would otherwise end there.
    const std::pair<std::string, bool> cases[] = {{"", true},
                                                  {"KESTO\x64\0xr\0"s, true},
                                                  {"KESTO\x66\0xr\0"s, false},
                                                  {"KESTo\x65\0xr\0"s, false},
                                                  {"KESTO\x65\0xrc"s, false},
                                                  {"KESTO\x65\0xr"s, false}};
    for (const auto& [bytes, accepted] : cases) {
        Home.Write("file", bytes);
        TFile file;
        ASSERT_TRUE(file.Open(Home.Path("file"), TFile::Mode::Update));
        EXPECT_EQ(CheckStdHeader(file, "xr"), accepted) << bytes;
        // Only the empty file gains bytes. An accepted 0x64 header is not raised to 0x65, and a
        // refused file is not overwritten.
        EXPECT_EQ(Home.Read("file"), bytes.empty() ? "KESTO\x65\0xr\0"s : bytes);
    }
}

TEST_F(FilesTest, ANewItemTakesTheFirstDeletedSlotOrElseCoversAPartialOne) {
    std::vector<TXRItem> items(700, Item(0, "0", 1));
    items[600].Deleted = items[650].Deleted = 1;
    const std::string path = Home.AddReport(items);
    WriteFile(path, ReadFile(path) + "half a slot");

    TReportFile file(path);
    // Slots 600 and 650 are free, 700 covers the 11 loose bytes and 701 lies past the end. Slot
    // 600 starts at 863 + 154 * 600 = 93263. The slot number doubles as the amount, so an item
    // written to the wrong place shows up.
    for (const int slot : {600, 650, 700, 701}) {
        TXRItem item = Item(0, "0", slot);
        ASSERT_TRUE(file.WriteItem(item));
        EXPECT_EQ(item.FilePos, 863 + 154 * slot);
        EXPECT_EQ(StoredItems(path)[slot].Amount, slot);
    }
}

// A report whose last item the file ends inside. That item may lack only the field that nothing reads,
// or more, or it may have been deleted.
TEST_F(FilesTest, AReportCutShortInItsLastItemSaysSoAndANewItemCoversNothingWhole) {
    // Cut counts the bytes taken off the third item. Of its 154 bytes the last 8 can go unnoticed;
    // a ninth reaches into a field that is read. NewSlot is 3 where the cut item is still shown
    // and 2 where its slot is free.
    const struct {
        int Cut;
        bool Deleted;
        std::string Message;
        std::vector<double> Shown;
        int NewSlot;
    } cases[] = {
        {1, false, "incomplete, but nothing that it shows is missing.\nIt is shown", {1, 2, 3}, 3},
        {8, false, "incomplete, but nothing that it shows is missing.\nIt is shown", {1, 2, 3}, 3},
        {9, false, "incomplete and can not be read.\nIt is left out", {1, 2}, 2},
        {153, false, "incomplete and can not be read.\nIt is left out", {1, 2}, 2},
        {1, true, "", {1, 2}, 2},
    };
    for (const auto& [cut, deleted, message, shown, newSlot] : cases) {
        SCOPED_TRACE(testing::Message() << cut << (deleted ? " deleted" : ""));
        std::vector<TXRItem> items{Item(0, "0", 1), Item(1, "0", 2), Item(2, "0", 3)};
        items.back().Deleted = deleted;
        // The amount due is that of the items shown, so that opening has no cause to write it.
        XRHeader header = Header();
        header.DueEmployee = std::accumulate(shown.begin(), shown.end(), 0.0);
        const std::string path = Home.AddReport(items, header);
        const std::string bytes = ReadFile(path).substr(0, 863 + 3 * 154 - cut);
        WriteFile(path, bytes);

        Start();
        ASSERT_NE(Open(path), nullptr);
        using TMessages = testing::Matcher<std::vector<std::string>>;
        // The two matchers differ in type, so both become TMessages to fit one conditional
        // expression.
        EXPECT_THAT(Messages(), message.empty() ? TMessages(IsEmpty())
                                                : TMessages(ElementsAre(HasSubstr(path + " is " + message))));
        // Opening alone must neither complete nor shorten the file.
        EXPECT_EQ(ReadFile(path), bytes);
        EXPECT_THAT(Each(Grid().GetItems(), &TXRItem::Amount), testing::ElementsAreArray(shown));
        Press("Ctrl+Ins");
        EXPECT_THAT(Each(Grid().GetItems(), &TXRItem::FilePos), Contains(863 + 154 * newSlot));
        // With a cut of 1 the new item starts at 863 + 3 * 154 = 1325, past the full room of the
        // cut one, and the file grows to 1479 bytes. With a cut of 9 it covers the remains in slot
        // 2, and the file ends at 1325.
        EXPECT_EQ(ReadFile(path).size(), 863 + 154 * (newSlot + 1));

        Start();
        ASSERT_NE(Open(path), nullptr);
        std::vector<double> kept = shown;
        // The new item has amount 0 and is listed second, although its slot is the last in the
        // file.
        kept.insert(kept.begin() + 1, 0);
        EXPECT_THAT(Each(Grid().GetItems(), &TXRItem::Amount), testing::ElementsAreArray(kept));
        Stop();
    }
}

TEST_F(FilesTest, ADiskErrorNamesItsOwnReasonOrNone) {
    XRHeader header;
    // A valid standard header, then a single byte of the 622 that the report header needs.
    Home.Write("short.xr", "KESTO\x65\0xr\0H"s);
    TReportFile missing(Home.Path("missing.xr")), cut(Home.Path("short.xr"));
    EXPECT_FALSE(missing.ReadHeader(header));
    EXPECT_FALSE(cut.ReadHeader(header));
    // A failed open has a system error, here number 2 with its text. Reading too few bytes has
    // none, so the second message must not borrow the error left by the first file.
    EXPECT_EQ(missing.Failure().Text, "Disk Error (#2) opening XRItem file.\nNo such file or directory");
    EXPECT_EQ(cut.Failure().Text, "reading XRHeader.");
}

TEST_F(FilesTest, TheFirstStartMakesTheSharedFiles) {
    Start();
    // The default categories are not stored: this file holds just its header, yet the list below
    // has ten entries. The two default support records are stored, at 10 and at 10 + 203 = 213.
    EXPECT_EQ(Home.Read("KESTO.xrc"), "KESTO\x65\0xrc"s);
    const std::string support = Home.Read("KESTO.xrs");
    ASSERT_EQ(support.size(), 10 + 2 * 203);
    EXPECT_EQ(Decode<TXRSupport>(support.substr(10)).Name, "Default Vendor");
    EXPECT_EQ(Decode<TXRSupport>(support.substr(213)).Name, "Default ChargeTo");

    ASSERT_EQ(App->CategoryList.Count(), 10);
    EXPECT_EQ(App->CategoryList[1].MinToItemize, 0);
    EXPECT_EQ(App->CategoryList[8].ReportLine1, " ");
    EXPECT_EQ(App->CategoryList[8].MinToItemize, 25);
}

TEST_F(FilesTest, StoredCategoriesOverrideTheDefaultsAndAreRepaired) {
    TXRCategory deleted = Subcategory("1GONE", "Deleted", 1), foreign = Subcategory("1ODD", "Foreign", 1);
    deleted.Deleted = true;
    foreign.RecType = 'S';
    // The key "1" has no subkey and so renames a master. Deleted and foreign records are skipped,
    // Taxi with its unknown master X moves to the first group, and of two equal keys the later
    // record wins.
    Home.AddCategories({Subcategory("1", "Flights", 0), deleted, Subcategory("XTAXI", "Taxi", 0.123456),
                        foreign, Subcategory("0BED", "Old", 1), Subcategory("0BED", "Bed", 2)});
    Start();

    const std::vector<TXRCategory> first(App->CategoryList.begin(), App->CategoryList.begin() + 5);
    EXPECT_THAT(Each(first, &TXRCategory::Description),
                ElementsAre("Lodging", "Bed", "Taxi", "Flights", "Trans-Rental Car/Limo"));
    EXPECT_EQ(first[2].SubConstant, 0.1235);
}

TEST_F(FilesTest, ADamagedSharedFileEndsTheStartAndIsLeftAlone) {
    Home.Write("KESTO.xrs", "not a support file");
    EXPECT_FALSE(Start());
    EXPECT_THAT(Messages(), ElementsAre("opening Support file.", testing::_));
    EXPECT_EQ(Home.Read("KESTO.xrs"), "not a support file");
}

TEST_F(FilesTest, AUsersPathKeepsTheSpellingOfWhatExists) {
    Home.Write("My Files/Expense Reports/KESTO.XRU", "");
    Start();
    // Far longer than any path that the host allows
    constexpr int deepNames = 2'000;
    const std::string typedDeep = Home.Path("my files") + Repeated("\\Deep", deepNames);
    const std::string deep = Home.Path("My Files") + Repeated("/deep", deepNames);
    // Existing folders keep their spelling and length. Missing ones are lowercased, and a long
    // last one is cut to eight characters, as NewReports to newrepor. The short name is the last
    // folder in capitals, cut likewise, hence the blank in "EXPENSE ". A bare name goes below
    // Home, and a path with a drive letter keeps its backslashes.
    const std::string cases[][4] = {
        {typedDeep, "DEEP", deep, "/kesto.xru"},
        {"C:\\DATA\\MYREPORTS\\", "MYREPORT", "c:\\data\\myreport", "\\kesto.xru"},
        {"SMITH", "SMITH", Home.Path("smith"), "/kesto.xru"},
        {Home.Path("my files/NewReports"), "NEWREPOR", Home.Path("My Files/newrepor"), "/kesto.xru"},
        {"my files/expense reports/", "EXPENSE ", Home.Path("My Files/Expense Reports"), "/KESTO.XRU"}};
    for (const auto& [typed, shortName, directory, file] : cases) {
        TUserEntry entry;
        SetUserPaths(entry, typed);
        EXPECT_EQ(entry.ShortName, shortName);
        EXPECT_EQ(entry.DataDir, directory);
        EXPECT_EQ(entry.XruPath, directory + file);
    }
}

TEST_F(FilesTest, TheMoneyFormatFollowsWinIni) {
    // iCurrency 1 and 3 put the symbol last, 2 and 3 add a blank, and 7 acts like the default.
    // Byte 0x80 is the euro sign in Windows-1252, and the % signs of a symbol must not act as a
    // format. Extreme digit counts are limited, and a long symbol gives way to the number: 27
    // characters fit beside 3.00, but 22 beside the longer amount.
    const struct {
        std::string Settings;
        double Amount;
        std::string Text;
    } cases[] = {{"", -12.5, "$-12.50"},
                 {"", -0.004, "$0.00"},
                 {"iCurrency=1\nsCurrency=\x80", 3, "3.00€"},
                 {"iCurrency=2\nsCurrency=%s%n", 3, "%s%n 3.00"},
                 {"iCurrency=3\nsCurrency=DM\niDigits=0", 12.4, "12 DM"},
                 {"iCurrency=7\niDigits=-3", 1e40, "$10000000000000000303786028427003666890752"},
                 {"iDigits=30000", 0.5, "$0.50000000000000000"},
                 {"iCurrency=1\nsCurrency=" + std::string(300, '\x80'), 3, "3.00" + Repeated("€", 27)},
                 {"iCurrency=2\niDigits=30000\nsCurrency=" + std::string(300, 'x'), 0.5,
                  std::string(22, 'x') + " 0.50000000000000000"}};
    for (const auto& [settings, amount, text] : cases) {
        Home.Write("WIN.INI", "[Intl]\n" + settings);
        Start();
        EXPECT_EQ(MoneyFormat(amount), text);
    }
    // FmtReal keeps the minus sign of an amount that rounds to zero; MoneyFormat, in the second
    // case above, drops it.
    EXPECT_EQ(FmtReal(-0.004, 2), "-0.00");
}

TEST_F(FilesTest, ALongCurrencySymbolIsCutSoThatTheTotalsStayInView) {
    Home.Write("WIN.INI", "[Intl]\nsCurrency=" + Repeated("EUR", 100));
    StartWith({Item(0, "0", 1)});
    const TWindow& cashAdvance = *Report().ChildWithId(Ctl::Report::FirstValue);
    EXPECT_TRUE(cashAdvance.IsVisible());
    // Nine times three letters is the same limit of 27 characters, leaving the whole amount
    // readable.
    EXPECT_EQ(cashAdvance.GetText(), Repeated("EUR", 9) + "0.00");
}

TEST(Numbers, RoundingToCentsIsThatOfTheText) {
    // The fixed seed gives the engine the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 200'000; ++round) {
        const double value = random() % 100'000'000 / 100.0 * (random() % 20'000 / 1000.0);
        // The comparison is exact, with no tolerance. The double nearest to 1.005 lies just below
        // it and prints as 1.00, so that is the result expected for it.
        ASSERT_EQ(RoundToCents(value), std::strtod(Format("%.2f", value).c_str(), nullptr)) << value;
    }
}

} // namespace
