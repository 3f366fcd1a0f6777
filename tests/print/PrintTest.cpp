/*
 * Prints the expense form, the blank form and the summary from the running program to a PDF, and
 * checks the words, places and page sizes found in it. The PrintTest cases run both with and
 * without a default printer. A test writes categories, settings and reports into Home, starts the
 * program, opens a report and calls Print, which presses the keys, answers the dialog and reads
 * the file back. Places are in thousandths of an inch. The last test covers the fitting of text
 * into lines directly, without printing.
 */
#include "print/TextFitting.h"
#include "report/Limits.h"
#include "support/Fixtures.h"
#include "support/TCupsServer.h"
#include "support/TPdf.h"

#include <QPrintDialog>
#include <QPrinter>

#include <filesystem>
#include <map>

namespace {

// Tests tell the printouts apart by comparing these pointers, so their loops have to run over the
// constants themselves, not over equal literals.
constexpr const char* Form = "Ctrl+P";
constexpr const char* BlankForm = "Alt+F B";
constexpr const char* Summary = "Alt+X S";

// The form's own coordinates on the paper, with the default fonts
TRect OnForm(int left, int top, int right, int bottom) {
    return TRect{left, top, right, bottom}.Offset(500, 150);
}

TRect WeekCell(int day, int master) {
    // Columns are 700 wide and day rows 218 high, so WeekCell(1, 4) spans 5400 to 6100 across and
    // 1487 to 1705 down. Day 7 is the row of totals and master 10 the column of totals.
    return OnForm(2100, 1119, 2800, 1337).Offset(700 * master, 218 * day);
}

const TRect EntertainmentBox = OnForm(200, 3408, 6800, 5370);
const TRect AutomobileBox = OnForm(200, 5806, 3300, 7768);
const TRect MiscellaneousBox = OnForm(3700, 5806, 6800, 7768);
const TRect TotalsValues = OnForm(7100, 3408, 8000, 4200);

TXRItem Private(TXRItem item) {
    item.Reimbursable = 0;
    return item;
}

enum class THostPrinter { Default, None };

// GoogleTest finds this function by its name and uses it to describe the parameter in its
// messages.
void PrintTo(THostPrinter printer, std::ostream* stream) {
    *stream << (printer == THostPrinter::Default ? "a default printer" : "no default printer");
}

// The host's printing server has a printer, and may have it as its default; each test's WIN.INI
// sends the printouts to a file all the same.
class PrintTest : public ProgramTest, public testing::WithParamInterface<THostPrinter> {
protected:
    PrintTest() {
        Cups.AddQueue("Office");
        if (GetParam() == THostPrinter::Default)
            Cups.SetDefault("Office");
    }
    // Runs after each test's body: whatever the test printed must have gone to a file, so the
    // server may have received no job.
    ~PrintTest() override { EXPECT_THAT(Cups.Jobs(), IsEmpty()); }

    TPdf Print(
        const char* keys, const std::function<void(QPrinter&)>& choose = [](QPrinter&) {}) {
        // Otherwise a job that writes nothing would leave the previous printout to be read as its
        // result.
        std::filesystem::remove(Home.Path("out.pdf"));
        // Set up before the keys are pressed, because the dialog is modal and opens while they are
        // handled. The choices are applied after Return, so that the dialog's own settings do not
        // replace them on acceptance.
        OnDialog([choose] {
            auto& dialog = dynamic_cast<QPrintDialog&>(*QApplication::activeModalWidget());
            Press("Return");
            choose(*dialog.printer());
        });
        Press(keys);
        return TPdf(Home.Path("out.pdf"));
    }

    void StartWithSample(int summarize = 0) {
        // In the sample 101 and 20.5 miles at 0.285 give $28.78 and $5.84, and a quantity of 3 at
        // 2 gives $6.00. With $25.01, $25.00 and lodging of $99 and $30 the total is $219.63. Less
        // the private $30.00 and the header's $50.00, $139.63 is due.
        TXRCategory car = Subcategory("4CAR", "Mileage", 0.285), toll = Subcategory("3TOLL", "Bridge", 2);
        car.ItemizeCode = 2;
        car.SingleLineSummary = true;
        toll.ItemizeCode = 3;
        Home.AddCategories({car, toll});
        XRHeader header = Header(50);
        header.DaysAway = 4;
        header.ReasonForTrip = "Trade fair\r\nin Boston";
        // Day 5 has a place but no amount, and the summary still lists it; day 4, with neither, is
        // left out.
        header.DailyEntries[5] = {"Home", ""};
        TXRItem dinner = Item(1, "9", 25.01, "Dr. Hale");
        dinner.VendorKey = "MISC";
        dinner.TimePlace = "Legal";
        Start();
        Open(Home.AddReport(
            {Item(0, "4CAR", 101), Item(1, "4CAR", 20.5), dinner, Item(1, "8", 25, "Not itemized"),
             Private(Item(2, "0", 30, "Spa")), Item(2, "0", 99), Item(6, "3TOLL", 3)},
            header, {.Name = "Zoë Lee", .Dept = "Sales", .Summarize = std::uint8_t(summarize)}));
    }

    // Each word that lies where a printer cannot print
    static std::vector<std::string> OffPaper(const TPdf& pdf) {
        constexpr int unprintable = 150;
        std::vector<std::string> words;
        for (const TPdf::Page& page : pdf.Pages)
            for (const TPdf::Word& word : page.Words)
                if (word.Place.Left <= unprintable || word.Place.Right >= page.Size.Width - unprintable ||
                    word.Place.Bottom >= page.Size.Height - unprintable)
                    words.push_back(word.Text);
        return words;
    }

    TCupsServer Cups;
};

TEST_P(PrintTest, TheFormHasEachAmountInItsPlace) {
    StartWithSample();
    const TPdf pdf = Print(Form);
    ASSERT_EQ(pdf.Pages.size(), 1);
    const TPdf::Page& page = pdf.Pages[0];
    EXPECT_THAT(page.Lines(), Contains("Zoë Lee Sales 03/10/1996"));

    // Day, column and the text expected there. A < marks an amount with a part that is not
    // reimbursable, as in 99 + 30 = $129.00 <, and it carries over to the sums of that row and
    // column, but not to the grand total.
    const std::tuple<int, int, const char*> cells[] = {
        {0, 4, "$28.78"},    {1, 4, "$5.84"},      {1, 8, "$25.00"}, {1, 10, "$55.85"},
        {2, 0, "$129.00 <"}, {2, 10, "$129.00 <"}, {3, 0, ""},       {3, 10, "$0.00"},
        {6, 3, "$6.00"},     {7, 0, "$129.00 <"},  {7, 1, "$0.00"},  {7, 10, "$219.63"}};
    for (const auto& [day, master, text] : cells)
        EXPECT_EQ(page.TextIn(WeekCell(day, master)), text) << day << " " << master;
    EXPECT_EQ(page.TextIn(EntertainmentBox), "Tue Dr. Hale Legal $25.01 100");
    // Two trips share one line: 101 + 20.5 = 121.50. The amount is the sum of the rounded $28.78
    // and $5.84, whereas 121.5 * 0.285 would round to $34.63.
    EXPECT_EQ(page.TextIn(AutomobileBox), "Total Mileage = 2 @ 0.2850 * 121.50 $34.62");
    EXPECT_EQ(page.TextIn(MiscellaneousBox), "Sun Bridge @ 2 * 3 $6.00");
    EXPECT_EQ(page.TextIn(TotalsValues), "$219.63 $30.00 $189.63 $50.00 $0.00 $139.63");
    EXPECT_EQ(Panel(), "$50.00 $219.63 $30.00 $0.00 $189.63 $139.63");
}

TEST_P(PrintTest, TheSummaryAgreesWithTheForm) {
    StartWithSample();
    const TPdf pdf = Print(Summary);
    ASSERT_EQ(pdf.Pages.size(), 1);
    // The lines may come in any order and among others. Unknown collects what has no key: by
    // vendor that is 219.63 - 25.01 = 194.62, while the column beside it has no keys at all and
    // shows the whole total.
    EXPECT_THAT(pdf.Pages[0].Lines(),
                testing::IsSupersetOf({
                    "Name: Zoë Lee",
                    "Mon Trans-Auto Expenses $28.78 Mileage @ 0.2850 * 101 100",
                    "Tue Meals-Dinner MISC $25.01 Dr. Hale Legal 100",
                    "Wed Lodging $30.00< Spa 100",
                    "$219.63 Total Expenses Trade fair",
                    "4 Day(s) Traveling $30.00 - Non Reimbursable Expenses (<) in Boston",
                    "$189.63 = Reimbursable Expenses",
                    "$139.63 = Due Employee",
                    "03/05 Tue $55.85",
                    "03/09 Sat $0.00 Home",
                    "Lodging $129.00 Mileage 0.2850 121.50 $34.62 Trans-Auto Expenses",
                    "Unknown $194.62 Unknown $219.63",
                    "MISC Default Vendor $25.01 $219.63",
                }));
    EXPECT_THAT(pdf.Pages[0].Lines(), Not(Contains(StartsWith("03/08"))));
}

TEST_P(PrintTest, OnTheSummaryAChargeToKeyGivesWayToItsAmount) {
    Home.AddUser("PrintSizeSmall=14");
    std::vector<TXRItem> items;
    // The narrow amount leaves room for part of the key beside it; the wide one leaves none.
    for (const double amount : {1.0, 999999.99}) {
        items.push_back(Item(0, "0", amount));
        items.back().ChargeToKey = "WWWWWWWWWW";
    }
    StartWith(items);
    const TPdf::Page page = Print(Summary).Pages.at(0);
    EXPECT_THAT(page.Lines(),
                Contains(testing::AllOf(HasSubstr(" Lodging W"), testing::EndsWith(" $1.00 100"))))
        << "where there is room, the key is cut";
    EXPECT_THAT(page.Lines(), Contains(testing::EndsWith(" Lodging $999999.99 100")))
        << "where there is none, it is left out";
    // Compares each word that starts with W with each amount on the page, so a key that runs into
    // any amount is reported with both texts.
    for (const TPdf::Word& key : page.Words)
        for (const TPdf::Word& amount : page.Words)
            if (key.Text.starts_with('W') && amount.Text.starts_with('$') && key.Place.Touches(amount.Place))
                ADD_FAILURE() << key.Text << " over " << amount.Text;
}

// Ordinary capitals that fill a stored text of this width
std::string Full(std::string_view words, int width) {
    std::string text;
    // Appends whole phrases until there is enough and then cuts: with "AB" and a width of 6 the
    // text grows to "AB AB " and ends as "AB AB", one character less than the width. The result
    // may end in a blank.
    while (std::ssize(text) < width - 1)
        text += std::string(words) + " ";
    text.resize(width - 1);
    return text;
}

TXRSupport Support(TXRSupport::Kind kind, std::string_view key, std::string_view name) {
    TXRSupport support{{.Key = Full(key, Width::Key), .Name = Full(name, Width::Line)}};
    support.SupportType = kind;
    return support;
}

// Keys of a vendor and a charge-to account that are short enough to print whole up to a size
struct TOrdinaryKeys {
    const char* Vendor;
    const char* ChargeTo;
    int UpToPoints;
};

const TOrdinaryKeys OrdinaryKeys[] = {{"SEAFOOD", "TAXICABS", 7}, {"CARHIRE", "PARKING", 8}};

// Subcategories with a name of the longest and one of an ordinary length, and their items' quantities
const std::pair<const char*, const char*> SubcategoryNames[] = {{"4CLIENT", "Mileage for client visits, car"},
                                                                {"4MILES", "Mileage"}};
const std::pair<const char*, double> SubcategoryItems[] = {
    {"4CLIENT", 1480}, {"4CLIENT", 12345.5}, {"4MILES", 1480}, {"4MILES", LargestAmount}};
// The rate and the quantity that each description of a subcategory's item must show whole: those above, the
// longest report's own subcategory, and its single-line summary on the form or its item on the summary.
const std::pair<const char*, int> SubcategoryFigures[] = {
    {"@ 0.2850 * 1480", 2}, {"@ 0.2850 * 12345.50", 1}, {"@ 0.2850 * 999999.99", 3}};

// Each text of the report and of the categories, vendors and charge-to accounts that it names is as long
// as it may be, and each amount as large as it may be typed. Only the ordinary keys are short.
std::string AddLongestReport(const THome& home) {
    std::vector<TXRCategory> categories;
    // The box in which each master category's items are itemized: as in the sample, 2 is the
    // automobile box and 3 the miscellaneous one.
    constexpr std::uint8_t boxes[MasterCount] = {0, 0, 0, 0, 2, 1, 3, 1, 1, 1};
    for (int master = 0; master < MasterCount; ++master)
        categories.push_back({.CategoryKey = {char(FirstMasterCode + master), ""},
                              .Description = Full("TRANSPORTATION AND LODGING", Width::Line),
                              .ReportLine1 = Full("TRANSPORTATION", Width::ShortLine),
                              .ReportLine2 = Full("LODGING AND MEALS", Width::ShortLine),
                              .ItemizeCode = boxes[master]});
    const std::string car = "4" + Full("MILEAGECAR", Width::Key),
                      parking = "6" + Full("PARKINGLOT", Width::Key);
    categories.push_back(Subcategory(car, Full("MILEAGE ALLOWANCE FOR PRIVATE CAR", Width::Line), 0.285));
    categories.back().ItemizeCode = 2;
    categories.push_back(Subcategory(parking, Full("PARKING AT THE AIRPORT AND HOTEL", Width::Line), 0.285));
    categories.back().ItemizeCode = 3;
    categories.back().SingleLineSummary = true;
    for (const auto& [key, name] : SubcategoryNames) {
        categories.push_back(Subcategory(key, name, 0.285));
        categories.back().ItemizeCode = 2;
    }
    home.AddCategories(categories);
    // The literal contains a zero byte. The s suffix keeps it and what follows, where a plain C
    // string would end.
    home.Write("KESTO.xrs",
               "KESTOe\0xrs"s +
                   Encode(Support(TXRSupport::Vendor, "WORLDWIDE", "WORLDWIDE MOVING AND WAREHOUSE")) +
                   Encode(Support(TXRSupport::ChargeTo, "HEADQUARTERS", "HEADQUARTERS MARKETING")));

    XRHeader header = Header(LargestAmount);
    header.DaysAway = MostDaysAway;
    header.PercentPersonal = FullPercent;
    header.ReasonForTrip = Full("ANNUAL MEETING OF THE REGIONAL SALES REPRESENTATIVES", Width::Reason);
    for (DailyInfoEntry& entry : header.DailyEntries)
        entry = {Full("SAN FRANCISCO, CALIFORNIA, USA", Width::Line),
                 Full("MR. JOHNSON AND MS. FITZGERALD", Width::Line)};
    const XRUInfo user{.Name = std::string(Width::Line - 1, 'W'),
                       .Company = Full("CONSOLIDATED WIDGETS", Width::Line),
                       .Address1 = Full("THOUSAND OAKS BOULEVARD", Width::Line),
                       .Address2 = Full("BUILDING SEVEN, SUITE FOUR", Width::Line),
                       .City = Full("SOUTH SAN FRANCISCO", Width::Line),
                       .State = Full("CALIFORNIA", Width::ShortLine),
                       .Zip = Full("94080", Width::ShortLine),
                       .Dept = Full("RESEARCH AND DEVELOPMENT", Width::Dept)};
    std::vector<TXRItem> items;
    // The index both spreads the nine items over the week, the eighth being back on day 0, and
    // alternates Reimbursable, so it may advance only once per item.
    for (int index = 0; const std::string& key : {"0"s, car, "6"s, "5"s, "9"s, parking, "7"s, "8"s, "1"s}) {
        TXRItem item =
            Item(index % DaysPerWeek, key, LargestAmount, Full("DINNER WITH THE BOARD", Width::Line));
        item.VendorKey = Full("WORLDWIDE", Width::Key);
        item.ChargeToKey = Full("HEADQUARTERS", Width::Key);
        item.TimePlace = Full("EVENING AT THE MARRIOTT HOTEL", Width::Line);
        item.NaturePurpose = Full("NEGOTIATION OF THE NEW CONTRACT", Width::Line);
        item.Reimbursable = index++ % 2;
        items.push_back(item);
    }
    for (int day = 0; const auto& [key, quantity] : SubcategoryItems) {
        items.push_back(Item(day++, key, quantity));
        items.back().TimePlace = "7 pm, Marriott";
    }
    for (const TOrdinaryKeys& keys : OrdinaryKeys) {
        items.push_back(Item(0, "0", 1, "Taxi"));
        items.back().VendorKey = keys.Vendor;
        items.back().ChargeToKey = keys.ChargeTo;
    }
    return home.AddReport(items, header, user);
}

// A rule along the top or the bottom of a word's box passes above or below its capitals.
bool Crosses(const TRect& rule, const TRect& word) {
    // Takes a sixth of the height off the top and the bottom of the word's box: of a box from 100
    // to 220 only 120 to 200 counts.
    return rule.Touches(word.Inflated(0, -word.Height() / 6));
}

// Each word printed over another or crossed by a rule. Words that end where the next begins are read as
// one, and then do not count.
std::vector<std::string> Overprints(const TPdf& pdf) {
    std::vector<std::string> faults;
    for (int index = 0; const TPdf::Page& page : pdf.Pages) {
        const auto& words = page.Words;
        // The inner loop starts after the current word, so each pair on a page is examined once
        // and no word is compared with itself.
        for (auto word = words.begin(); word != words.end(); ++word)
            for (auto other = word + 1; other != words.end(); ++other)
                if (word->Place.Touches(other->Place))
                    faults.push_back(word->Text + " over " + other->Text);
        // The range expression is evaluated once per page, so the index keeps step with the pages.
        for (const TRect& rule : pdf.Rules(index++))
            for (const TPdf::Word& word : words)
                if (Crosses(rule, word.Place))
                    faults.push_back("a rule across " + word.Text);
    }
    return faults;
}

// How often the words stand together, and alone, on the printout's lines
int Occurrences(const TPdf& pdf, const std::string& words) {
    // The added blanks let the words match at either end of a line, while 1480 is not found within
    // 14805. The search resumes one character later, so two neighbours may share the blank between
    // them.
    const std::string alone = " " + words + " ";
    int count = 0;
    for (const TPdf::Page& page : pdf.Pages)
        for (const std::string& line : page.Lines()) {
            const std::string padded = " " + line + " ";
            for (auto at = padded.find(alone); at != std::string::npos; at = padded.find(alone, at + 1))
                ++count;
        }
    return count;
}

std::vector<std::string> Words(const TPdf& pdf) {
    std::vector<std::string> words;
    for (const TPdf::Page& page : pdf.Pages)
        for (const TPdf::Word& word : page.Words)
            words.push_back(word.Text);
    return words;
}

// The lines without their blanks, since two texts that meet are read as one word
std::vector<std::string> Unspaced(const TPdf& pdf) {
    std::vector<std::string> lines;
    // The inner loop copies each line, and the comma operator has the blanks erased before the
    // line is stored.
    for (const TPdf::Page& page : pdf.Pages)
        for (std::string line : page.Lines())
            lines.push_back((std::erase(line, ' '), line));
    return lines;
}

// Name appears in the failure messages; Intl holds the lines added to the [intl] section of
// WIN.INI.
struct TMoney {
    const char* Name;
    const char* Intl;
};

const TMoney Dollar{"$", ""};
const TMoney German{"EUR", "sLanguage=DEU\nsShortDate=dd.mm.yyyy\nsCurrency=EUR\niCurrency=3\n"};
const TMoney Swiss{"CHF", "sCurrency=CHF\niCurrency=2\n"};

// Whatever the sizes, the currency and the paper, a text is cut only where it would reach the next text,
// figure or rule, figures and dates are whole, also within a description, and the form's foot is on the page.
TEST_P(PrintTest, AtEachSizeAndCurrencyWhatFitsIsWholeAndNothingIsOverAnythingOrOffThePage) {
    const std::string report = AddLongestReport(Home);
    constexpr QPageSize::PageSizeId A4 = QPageSize::A4, Letter = QPageSize::Letter;
    const std::tuple<int, int, TMoney, QPageSize::PageSizeId> cases[] = {
        {5, 8, Dollar, Letter},   {6, 12, Dollar, A4},      {6, 12, German, A4},  {7, 12, Dollar, A4},
        {7, 12, German, A4},      {7, 12, Swiss, Letter},   {7, 16, Dollar, A4},  {8, 12, Dollar, A4},
        {8, 12, German, A4},      {10, 12, Dollar, A4},     {10, 12, German, A4}, {10, 16, Swiss, A4},
        {11, 12, Dollar, Letter}, {12, 12, Dollar, A4},     {12, 12, German, A4}, {12, 12, Swiss, A4},
        {12, 16, German, A4},     {12, 12, Dollar, Letter}, {13, 12, Dollar, A4}, {13, 12, German, Letter},
        {14, 12, Swiss, A4},      {14, 14, Dollar, Letter}, {20, 24, Dollar, A4}, {20, 24, German, Letter},
        {20, 12, Swiss, A4},      {20, 20, Swiss, Letter},
    };
    for (const auto& [small, big, money, paper] : cases) {
        Home.AddUser(Format("PrintSizeSmall=%i\nPrintSizeBig=%i\n", small, big));
        // Writing the file replaces it as a whole, so the device line that sends the printouts to
        // out.pdf has to be repeated here.
        Home.Write("WIN.INI", "[windows]\ndevice=PDF,PDF,out.pdf\n[intl]\n"s + money.Intl);
        Start();
        Open(report);
        for (const char* printout : {Form, Summary}) {
            const std::string at =
                Format("%s at %i and %i points with %s on %s", printout == Form ? "the form" : "the summary",
                       small, big, money.Name, paper == A4 ? "A4" : "Letter");
            const TPdf pdf =
                Print(printout, [paper](QPrinter& printer) { printer.setPageSize(QPageSize(paper)); });
            EXPECT_THAT(Overprints(pdf), IsEmpty()) << at;
            EXPECT_THAT(OffPaper(pdf), IsEmpty()) << at;
            // The seven days of the report's week, 03/04 to 03/10, each of which must stand as a
            // word of its own.
            for (int day = 4; day <= 10; ++day)
                EXPECT_THAT(Words(pdf), Contains(Format("03/%2.2i", day))) << at;
            for (const auto& [figures, count] : SubcategoryFigures)
                EXPECT_EQ(Occurrences(pdf, figures), count) << figures << " on " << at;
            if (printout == Form) {
                const auto lines = pdf.Pages.at(0).Lines();
                EXPECT_THAT(lines, Contains(StartsWith("Employee Signature"))) << at;
                EXPECT_THAT(lines, Contains(StartsWith("Approved By"))) << at;
            }
            for (const TOrdinaryKeys& keys : OrdinaryKeys) {
                const std::string both = keys.Vendor + std::string(keys.ChargeTo);
                // The keys are expected whole only on the summary, in dollars and up to the size
                // given with them. They are joined without a blank because the lines are compared
                // without theirs.
                if (printout == Summary && small <= keys.UpToPoints && money.Intl == Dollar.Intl) {
                    EXPECT_THAT(Unspaced(pdf), Contains(HasSubstr(both))) << at;
                }
            }
        }
    }
}

TEST_P(PrintTest, TheUserChoosesABoxForWhatIsNotReimbursable) {
    // With this setting the private lodging, which the sample otherwise leaves out of the boxes,
    // is itemized in the entertainment box.
    StartWithSample(1);
    // Goes to the last item, the toll, and types 4 over its quantity without leaving the cell. At
    // a rate of 2 the form shows $8.00 in place of $6.00 only if printing takes up the open edit.
    Enter("Ctrl+PgDown Tab Tab Tab Tab '4'");
    const TPdf::Page page = Print(Form).Pages.at(0);
    EXPECT_THAT(page.TextIn(EntertainmentBox), testing::EndsWith("Wed Spa $30.00 < 100"));
    EXPECT_EQ(page.TextIn(WeekCell(6, 3)), "$8.00") << "the pending edit is printed";
}

TEST_P(PrintTest, TheBlankFormHasTheUsersHeadingsAndNoValues) {
    Home.AddUser("[Report Header]\nS2L0=Car Costs\n");
    StartWithSample();
    // The rectangle is larger than the page, so this is all of its text.
    const std::string text = Print(BlankForm).Pages.at(0).TextIn({0, 0, 20000, 20000});
    EXPECT_THAT(text, HasSubstr("Car Costs"));
    EXPECT_THAT(text, HasSubstr("KESTO 1.01"));
    EXPECT_EQ(text.find_first_of("$<"), std::string::npos);
}

TEST_P(PrintTest, AWideAmountIsPrintedWholeAndAFullBoxTakesNoMore) {
    Home.AddCategories({Subcategory("0BIG", "Big", 999999)});
    std::vector items(30, Item(1, "6", 1, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    items.push_back(Item(0, "0BIG", 999999));
    StartWith(items);
    const TPdf::Page page = Print(Form).Pages.at(0);
    // 999999 * 999999 = 999998000001, which must appear with all its digits.
    EXPECT_EQ(page.TextIn(WeekCell(0, 0)), "$999998000001.00");
    // Of the thirty items the box takes 18, and of each name's thirty letters 20 are printed.
    EXPECT_EQ(std::ranges::count(page.TextIn(MiscellaneousBox), '$'), 18);
    EXPECT_EQ(std::ranges::count(page.TextIn(MiscellaneousBox), 'W'), 18 * 20);
}

TEST_P(PrintTest, NothingIsCutOffOnLetterOrA4) {
    StartWith(std::vector(200, Item(1, "6", 1, "Item")));
    for (const QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4})
        for (const char* printout : {Form, Summary}) {
            const TPdf pdf =
                Print(printout, [paper](QPrinter& printer) { printer.setPageSize(QPageSize(paper)); });
            const TSize size = pdf.Pages.at(0).Size;
            // The form lies on its side and the summary stands upright, so the paper's shorter
            // edge is the form's height but the summary's width: 8.27 inches for A4 and 8.5 for
            // Letter.
            EXPECT_NEAR(printout == Form ? size.Height : size.Width, paper == QPageSize::A4 ? 8270 : 8500,
                        10);
            EXPECT_THAT(OffPaper(pdf), IsEmpty());
        }
}

TEST_P(PrintTest, TheTotalsBlockIsNeverSplitAndNoItemIsLost) {
    bool moved = false;
    // Further items push the totals down, so that over these counts the block meets the end of a
    // page. The flag records that it went at least once to a page without items; otherwise the
    // test would not have reached the case it is about.
    for (int count = 80; count < 95; ++count) {
        StartWith(std::vector(count, Item(1, "6", 1, "Item")));
        const TPdf pdf = Print(Summary);
        int items = 0;
        for (const TPdf::Page& page : pdf.Pages) {
            const auto lines = page.Lines();
            const auto has = [&lines](const char* text) {
                return std::ranges::count_if(
                    lines, [text](const std::string& line) { return line.find(text) != line.npos; });
            };
            items += has("$1.00 Item");
            // Both are counts of lines on one page, so they agree only if the block's upper and
            // lower parts stand together.
            EXPECT_EQ(has("Total Expenses"), has("Due Employee")) << count;
            // The column heading is expected once on a page with items or totals, and not at all
            // on a page with neither.
            EXPECT_EQ(has("Description of Items"), has("$1.00 Item") + has("Total Expenses") > 0) << count;
            // The lowest 0.57 inch of each page must hold no amount.
            EXPECT_THAT(page.TextIn({0, page.Size.Height - 570, page.Size.Width, page.Size.Height}),
                        Not(HasSubstr("$")));
            moved |= has("Total Expenses") && !has("$1.00 Item");
        }
        EXPECT_EQ(items, count);
    }
    EXPECT_TRUE(moved);
}

TEST_P(PrintTest, AHugeFontPrintsOneEntryOnEachPage) {
    for (const std::string points : {"100", "32767"}) {
        Home.AddUser("PrintSizeSmall=" + points);
        StartWith({Item(1, "6", 1)});
        // Both sizes give the same count: once a single entry takes up a page, a larger font adds
        // no more pages. Printing also has to come to an end although an entry is taller than the
        // paper.
        EXPECT_EQ(Print(Summary).Pages.size(), 17);
        EXPECT_EQ(Print(Form).Pages.size(), 1);
    }
}

// Each word and where it stands
std::vector<std::pair<std::string, TRect>> Placed(const TPdf& pdf) {
    std::vector<std::pair<std::string, TRect>> words;
    for (const TPdf::Page& page : pdf.Pages)
        for (const TPdf::Word& word : page.Words)
            words.emplace_back(word.Text, word.Place);
    return words;
}

// As a value that is not a number reads
TEST_P(PrintTest, ASizeOfNoneIsTheUsualSize) {
    Home.AddCategories({Subcategory("4CAR", "Mileage", 0.285)});
    const std::string report =
        Home.AddReport({Item(0, "4CAR", 101), Item(1, "9", 25.01, "Dinner")}, Header(50));
    // Filled in the pass with the empty setting, which therefore has to come first; the later
    // passes must put each word in the same place. The keys are the pointers Form and Summary.
    std::map<const char*, std::vector<std::pair<std::string, TRect>>> usual;
    for (const char* setting : {"", "PrintSizeSmall=0", "PrintSizeSmall=seven", "PrintSizeBig=0"}) {
        Home.AddUser(setting);
        Start();
        Open(report);
        for (const char* printout : {Form, Summary}) {
            const auto placed = Placed(Print(printout));
            if (*setting == '\0')
                usual[printout] = placed;
            else
                EXPECT_EQ(placed, usual[printout])
                    << setting << (printout == Form ? " on the form" : " on the summary");
        }
    }
}

TEST_P(PrintTest, TheSummaryHonoursRangeAndCopiesAndTheFormDoesNot) {
    StartWith(std::vector(300, Item(1, "6", 1)));
    const auto twiceFrom2To3 = [](QPrinter& printer) {
        printer.setCopyCount(2);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
    };
    std::string numbers;
    // Takes the page number as the last character of the last line but one, which is enough for
    // pages of one digit. The result 2323 means that the range is printed through before it is
    // repeated.
    for (const TPdf::Page& page : Print(Summary, twiceFrom2To3).Pages)
        numbers += page.Lines().end()[-2].back();
    EXPECT_EQ(numbers, "2323");
    EXPECT_EQ(Print(Form, twiceFrom2To3).Pages.size(), 1);
}

TEST_P(PrintTest, TheFormAsksBeforeItIsPrintedUpright) {
    Start();
    for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        // The answer is prepared before Print, since the question comes up while the job is under
        // way. Yes turns the paper to landscape, and No prints upright.
        Answer(answer);
        const TSize size =
            Print(BlankForm, [](QPrinter& printer) { printer.setPageOrientation(QPageLayout::Portrait); })
                .Pages.at(0)
                .Size;
        EXPECT_THAT(Messages(), ElementsAre(StartsWith("Paper orientation is not in Landscape Mode.")));
        EXPECT_EQ(size.Width > size.Height, answer == QMessageBox::Yes);
    }
}

TEST_P(PrintTest, AJobThatCannotBeWrittenSaysSo) {
    Start();
    // The directory named here does not exist, so the file cannot be written. Print has also
    // removed the old out.pdf, and the TPdf that it returns goes unused.
    Print(BlankForm,
          [this](QPrinter& printer) { printer.setOutputFileName(ToQt(Home.Path("missing/out.pdf"))); });
    EXPECT_THAT(Messages(), ElementsAre(StartsWith("\"Blank Expense Report\" was not printed.")));
}

TEST_P(PrintTest, ThePrinterFollowsTheDefaultDevice) {
    StartWith({});
    const auto first = App->GetPrinter();
    // Being told of a change is not enough to replace the printer; the same object stays while the
    // device is the same.
    App->EvWinIniChange("windows");
    EXPECT_EQ(App->GetPrinter(), first) << "the device is the same";

    Home.Write("WIN.INI", "[windows]\ndevice=\n");
    // The program notices the changed file on its own and only after a while, hence the wait.
    // Without a device the report cannot be printed, but the blank form's command stays enabled.
    EXPECT_TRUE(WaitFor([] { return !TFrameWindow::QueryUserCommand(Cmd::FilePrint).Enabled; }));
    EXPECT_TRUE(TFrameWindow::QueryUserCommand(Cmd::PrintBlank).Enabled);
}

INSTANTIATE_TEST_SUITE_P(, PrintTest, testing::Values(THostPrinter::Default, THostPrinter::None),
                         [](const testing::TestParamInfo<THostPrinter>& info) {
                             // These become part of the test names, so they have to differ and may
                             // contain no blanks.
                             return info.param == THostPrinter::Default ? "WithADefaultPrinter" : "WithNone";
                         });

TEST(TextFitting, WrapsAtTheLastBlankThatFitsAndNeverTheLastLine) {
    const TDC dc(TFont{"Liberation Mono", -20});
    // The font is monospaced, so this is the width of ten characters.
    const int width = dc.GetTextWidth("1234567890");
    EXPECT_THAT(WrapTextLines(dc, 3, width, "one two three four five six seven"),
                ElementsAre("one two", "three four", "five six seven"));
    // No blank lies within the first ten characters, so the first line stays whole. The empty line
    // counts towards the three, and the fourth line is dropped.
    EXPECT_THAT(WrapTextLines(dc, 3, width, "abcdefghijklmn op\r\n\r\nlast\r\nlost"),
                ElementsAre("abcdefghijklmn op", "", "last"));
    EXPECT_THAT(WrapTextLines(dc, 2, width, "12345 78901\nsecond"), ElementsAre("12345 78901", "second"));
    // The result counts characters, not the two bytes that each é takes in UTF-8. Where not even
    // one character fits, as in the next check, the whole length is returned.
    EXPECT_EQ(FitTextLength(dc, "ééééééééééééé", width), 10);
    EXPECT_EQ(FitTextLength(dc, "abc", 1), 3);
}

} // namespace
