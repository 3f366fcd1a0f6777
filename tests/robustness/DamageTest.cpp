// Damaged files go through loading, display and printing. The sanitizers watch for what does not crash.
#include "robustness/Rounds.h"
#include "support/Fixtures.h"

#include <random>

namespace {

// Each round furnishes a new home with damaged files, runs the program over them and asks only
// that it neither crashes, hangs nor leaves a mishap. A refusal to start or to open the report is
// a fair outcome. The floors at the end of the test see to it that refusals do not become so
// common that printing is hardly tried.
class DamageTest : public ProgramTest {
protected:
    // Gives 0 to limit - 1. A limit of 0 counts as 1, so an empty string gives 0 instead of a
    // division by zero.
    int Below(std::size_t limit) { return Random() % std::max<std::size_t>(limit, 1); }

    // Mostly past the standard header, which would refuse the file and hide the rest.
    void Damage(std::string& bytes) {
        // The suffix s keeps the zero bytes: as a plain literal, a piece that starts with one
        // would turn into an empty string.
        const std::string oddities[] = {"\xFF\xFF\xFF\xFF\xFF\xFF\xEF\x7F",
                                        "\0\0\0\0\0\0\xF8\x7F"s,
                                        "\xFF\x7F",
                                        "\0\x80"s,
                                        "%s%n",
                                        "-32768",
                                        "32767",
                                        "\r\n[",
                                        std::string(40, '\xE9'),
                                        "\0\0\0"s};
        // Makes 1 to 12 changes, each to the outcome of the last, so the size is asked for anew
        // every time.
        for (int count = 1 + Below(12); count > 0; --count) {
            // One change in 50 falls on the very first byte. The others start past the header, and
            // a place beyond the end is drawn back to the end, which all three changes below
            // accept. Text shorter than the header is therefore changed only at its start or its
            // end.
            const std::size_t at =
                std::min<std::size_t>(Below(50) == 0 ? 0 : StdHeaderSize + Below(bytes.size()), bytes.size());
            // Half the pieces are oddities, the other half one random byte.
            const std::string piece =
                Below(2) ? oddities[Below(std::size(oddities))] : std::string(1, char(Random()));
            // Of 30 changes, about one cuts the file short and one pushes the rest along; the
            // other 28 overwrite, which keeps later fields in their places. Overwriting near the
            // end can still lengthen the file: 8 bytes put over the last one add 7.
            switch (Below(30)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.insert(at, piece); break;
            default: bytes.replace(at, piece.size(), piece); break;
            }
        }
    }

    std::string Setting(const std::string& key, const std::string& usual) {
        // One setting in four gets one of these values, which are empty, out of range or no number
        // at all, so a line can be odd even where Damage leaves it alone.
        const char* const odd[] = {"",   "0", "1",       "-1", "-32768", "30000", "99999999999999999999",
                                   "%n", "'", "\xFF\xFE"};
        return key + "=" + (Below(4) ? usual : odd[Below(std::size(odd))]) + "\r\n";
    }

    // Gives the number of damaged files.
    int Furnish(const THome& home) {
        TXRCategory car = Subcategory("4CAR", "Mileage", 0.28);
        car.ItemizeCode = 2;
        car.SingleLineSummary = true;
        XRHeader header = Header(20);
        header.ReasonForTrip =
            "A trip that had a great many reasons, and more of them than fit on one line of the form";
        home.AddCategories({car, Subcategory("5", "Fun", 0), Subcategory("6TIP", "Tip", 1)});
        // The code 9 is in none of the categories added above, so the report has an item without a
        // category even before it is damaged.
        home.AddReport({Item(0, "4CAR", 10), Item(3, "6TIP", 2), Item(6, "9", 30, "Dinner"), Item(1, "5", 4)},
                       header);
        home.Write("KESTO.xrs",
                   "KESTOe\0xrs"s + Encode(TXRSupport{{"V", "Vendor"}, 'S', false, TXRSupport::Vendor}));
        home.Write("ann/kesto.xru", "[KESTO]\r\n" + Setting("Name", "Ann") + Setting("Summarize", "1"));

        std::string settings, intl;
        // At least one entry has to spell out std::pair, since the bare braces take their type
        // from it.
        for (const auto& [key, usual] : {std::pair{"PrintSizeSmall", "7"},
                                         {"PrintSizeBig", "12"},
                                         {"ScreenSize", "8"},
                                         {"PrintFont", "Arial"},
                                         {"ScreenFont", "Arial"},
                                         {"ReimburseChar", "<"},
                                         {"SubCatPrecision", "4"},
                                         {"SortItemsBy", "5"},
                                         {"MaxUsers", "5"},
                                         {"User2", "bob"}})
            settings += Setting(key, usual);
        for (const auto& [key, usual] : {std::pair{"iCurrency", "1"},
                                         {"iDigits", "2"},
                                         {"sCurrency", "kr"},
                                         {"sLanguage", "fra"},
                                         {"sShortDate", "d/M/yy"},
                                         {"sLongDate", "dddd 'le' ds MMMM yyyy ww"}})
            intl += Setting(key, usual);
        settings += "[Report Header]\r\n" + Setting("T1L1", "Town") + Setting("S1L0", "Meals");
        Damage(settings);
        Damage(intl);
        // The user and the printer stay, or the run would end at once.
        home.Write("KESTO.ini", "[KESTO]\r\nUser1=ann\r\n" + settings);
        home.Write("WIN.INI", "[windows]\r\ndevice=PDF,PDF,out.pdf\r\n[intl]\r\n" + intl);

        // The two lots of settings are damaged in every round, so the count starts with them.
        int damaged = 2;
        // The member outlives the round, and one time in eight the report is spared and nothing
        // below would set this.
        ReportDamaged = false;
        // The report has to stay last: every damaged file sets ReportDamaged again, so a name
        // after it would clear the flag.
        for (const char* name : {"KESTO.xrc", "KESTO.xrs", "ann/kesto.xru", Report})
            if (Below(8) > 0) {
                std::string bytes = home.Read(name);
                Damage(bytes);
                home.Write(name, bytes);
                ++damaged;
                // This compares pointers, not text. It works because the list holds the pointer
                // Report itself.
                ReportDamaged = name == Report;
            }
        return damaged;
    }

    static constexpr const char* Report = "ann/19960310.xr";
    // Whether the last furnishing damaged the report itself
    bool ReportDamaged = false;

    // Seeded once for the whole test and drawn from by every choice, so a round can be repeated
    // only by running those before it with the same seed. One more draw anywhere changes all that
    // follow, and with them the counts behind the floors.
    std::mt19937 Random{Seed()};
};

TEST_F(DamageTest, NothingCrashesOrHangs) {
    constexpr int usualRounds = 30;
    // Each floor is the fewest rounds that printed a damaged report at the usual rounds, over the seeds
    // from 0 to 1999.
    struct TPrintout {
        const char* Keys;
        const char* Name;
        int Floor;
        int DamagedRounds = 0;
    } printouts[] = {{"Ctrl+P", "forms", 6}, {"Alt+X S", "summaries", 6}};
    int damaged = 0;
    int printed = 0;
    for (int round = 0; round < Rounds(usualRounds); ++round) {
        const THome home;
        damaged += Furnish(home);
        // When either step fails, the round still goes on to Stop and the check for mishaps.
        if (Start() && Open(home.Path(Report))) {
            Press("Tab Down Ctrl+End");
            for (TPrintout& printout : printouts) {
                // The answer is laid ready before the keys that bring up the dialog, here and
                // below.
                OnDialog("Return");
                Press(printout.Keys);
                // Removing the file succeeds only if it was there, so this tells whether something
                // was printed and also clears the way: the second printout cannot be credited with
                // the file of the first.
                const bool printedNow = std::remove(home.Path("out.pdf").c_str()) == 0;
                printed += printedNow;
                printout.DamagedRounds += printedNow && ReportDamaged;
            }
            OnDialog("Down Return Esc");
            OnDialog("Esc");
            Press("F6 Ctrl+F4");
            OnDialog("Alt+O");
            Press("Alt+M R");
        }
        Stop();
        // Damage may well bring messages, so they are taken and dropped here. Left over, they
        // would fail the test in the fixture's destructor.
        Messages();
        // Stops at the first bad round and names it.
        ASSERT_THAT(Mishaps(), IsEmpty()) << "round " << round;
    }
    std::cout << damaged << " damaged files, " << printed << " printouts";
    for (const TPrintout& printout : printouts)
        std::cout << ", " << printout.DamagedRounds << " damaged reports printed as " << printout.Name;
    std::cout << std::endl;
    // Most damage leaves a report that the program opens; only a damaged header refuses it whole.
    for (const TPrintout& printout : printouts)
        EXPECT_GE(printout.DamagedRounds, printout.Floor * Rounds(usualRounds) / usualRounds)
            << "too few damaged reports got as far as the printer as " << printout.Name;
}

} // namespace
