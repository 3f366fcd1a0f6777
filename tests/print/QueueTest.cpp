#include "support/Fixtures.h"
#include "support/Input.h"
#include "support/TCupsServer.h"
#include "support/TPdf.h"

#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>

#include <filesystem>

namespace {

constexpr const char* Form = "Ctrl+P";
constexpr const char* BlankForm = "Alt+F B";
constexpr const char* Summary = "Alt+X S";
constexpr const char* ToFile = "a file";

// On a host whose printing server has the printers Office, its default, and Lab.
class QueueTest : public ProgramTest {
protected:
    QueueTest() {
        Cups.AddQueue("Office");
        Cups.AddQueue("Lab");
        Cups.SetDefault("Office");
        Home.Write("WIN.INI", "");
    }

    // Where the print dialog points when it opens: a queue, or the file
    std::string Print(
        const char* keys, const std::function<void(QPrinter&)>& choose = [](QPrinter&) {}) {
        std::string shown;
        std::filesystem::remove(Home.Path("out.pdf"));
        OnDialog([&] {
            auto& dialog = dynamic_cast<QPrintDialog&>(*QApplication::activeModalWidget());
            const auto* printers = dialog.findChild<QComboBox*>("printers");
            shown = printers->currentIndex() == printers->count() - 1 ? ToFile
                                                                      : printers->currentText().toStdString();
            Press("Return");
            choose(*dialog.printer());
        });
        Press(keys);
        return shown;
    }

    // What a file that a test holds reads as
    TPdf Read(const std::string& bytes) const {
        Home.Write("read.pdf", bytes);
        return TPdf(Home.Path("read.pdf"));
    }

    static std::string Text(const TPdf& pdf) {
        std::string text;
        for (const TPdf::Page& page : pdf.Pages)
            for (const TPdf::Word& word : page.Words)
                text += word.Text + " ";
        return text;
    }

    const std::function<void(QPrinter&)> IntoOutFile = [this](QPrinter& printer) {
        printer.setOutputFileName(QString::fromStdString(Home.Path("out.pdf")));
    };

    TCupsServer Cups;
};

TEST_F(QueueTest, TheFormGoesToTheDefaultPrinterLandscapeAndOnce) {
    StartWith({Item(0, "6", 123.45), Item(3, "2", 67.8)});
    EXPECT_EQ(Print(Form, [](QPrinter& printer) { printer.setCopyCount(3); }), "Office");

    const auto jobs = Cups.Jobs();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].Queue, "Office");
    EXPECT_EQ(jobs[0].Title, "03/10/1996 Expense Report");
    EXPECT_EQ(jobs[0].Copies, 1);
    const TPdf handedOver = Read(jobs[0].Document);
    ASSERT_EQ(handedOver.Pages.size(), 1);
    EXPECT_GT(handedOver.Pages[0].Size.Width, handedOver.Pages[0].Size.Height);
    EXPECT_THAT(Text(Read(Cups.Output("Office"))),
                AllOf(HasSubstr("123.45"), HasSubstr("67.80"), HasSubstr("191.25")));
    EXPECT_FALSE(std::filesystem::exists(Home.Path("out.pdf")));
}

TEST_F(QueueTest, TheSummaryGoesUprightWithTheChosenCopiesAndPages) {
    StartWith(std::vector(300, Item(1, "6", 1)));
    Print(Summary, [](QPrinter& printer) {
        printer.setCopyCount(2);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
    });

    const auto jobs = Cups.Jobs();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].Title, "03/10/1996 Expense Summary");
    EXPECT_EQ(jobs[0].Copies, 2);
    const TPdf handedOver = Read(jobs[0].Document);
    std::string numbers;
    for (const TPdf::Page& page : handedOver.Pages) {
        EXPECT_LT(page.Size.Width, page.Size.Height);
        numbers += page.Lines().end()[-2].back();
    }
    EXPECT_EQ(numbers, "23");
    EXPECT_EQ(Read(Cups.Output("Office")).Pages.size(), 4);
}

TEST_F(QueueTest, TheDeviceOfWinIniHoldsOverTheHostsDefault) {
    struct Case {
        const char* Device;
        const char* Shown;
        std::vector<std::string> Queues;
    };
    for (const Case& test : {Case{"PDF,PDF,out.pdf", ToFile, {}}, Case{"Lab,CUPS,Lab", "Lab", {"Lab"}}}) {
        Home.Write("WIN.INI", "[windows]\ndevice="s + test.Device + "\n");
        StartWith({Item(0, "6", 5)});
        EXPECT_EQ(Print(Form), test.Shown) << test.Device;
        EXPECT_EQ(Each(Cups.Jobs(), &TCupsServer::Job::Queue), test.Queues) << test.Device;
        EXPECT_EQ(std::filesystem::exists(Home.Path("out.pdf")), test.Queues.empty()) << test.Device;
        Stop();
    }
}

TEST_F(QueueTest, AChangeOfTheHostsDefaultHoldsAtTheNextPrint) {
    StartWith({Item(0, "6", 5)});
    EXPECT_EQ(Print(Form), "Office");
    Cups.SetDefault("Lab");
    EXPECT_EQ(Print(BlankForm), "Lab");
    EXPECT_THAT(Each(Cups.Jobs(), &TCupsServer::Job::Queue), ElementsAre("Office", "Lab"));

    Cups.RemoveQueue("Lab");
    EXPECT_EQ(Print(Form, IntoOutFile), ToFile) << "with no default printer, the job goes to a file";
    EXPECT_EQ(Cups.Jobs().size(), 1);
    EXPECT_TRUE(std::filesystem::exists(Home.Path("out.pdf")));
}

struct Mishap {
    const char* Name;
    std::function<void(TCupsServer&)> Before, During;
    const char* Reason;
};

void PrintTo(const Mishap& mishap, std::ostream* stream) {
    *stream << mishap.Name;
}

class QueueMishapTest : public QueueTest, public testing::WithParamInterface<Mishap> {};

TEST_P(QueueMishapTest, AJobThatIsNotTakenSaysWhy) {
    StartWith({Item(0, "6", 5)});
    GetParam().Before(Cups);
    Print(BlankForm, [this](QPrinter&) { GetParam().During(Cups); });
    EXPECT_THAT(Messages(), ElementsAre(AllOf(StartsWith("\"Blank Expense Report\" was not printed."),
                                              HasSubstr(GetParam().Reason))));
}

const auto Nothing = [](TCupsServer&) {};

INSTANTIATE_TEST_SUITE_P(
    , QueueMishapTest,
    testing::Values(
        Mishap{"Refusing", [](TCupsServer& cups) { cups.RefuseJobs("Office"); }, Nothing, "refused the job"},
        Mishap{"Stopped", [](TCupsServer& cups) { cups.StopQueue("Office"); }, Nothing, "Office is stopped"},
        Mishap{"Removed", Nothing, [](TCupsServer& cups) { cups.RemoveQueue("Office"); },
               "no printer named Office"},
        Mishap{"ServerGone", Nothing, [](TCupsServer& cups) { cups.Shutdown(); }, "cannot be reached"}),
    [](const testing::TestParamInfo<Mishap>& info) { return info.param.Name; });

} // namespace
