/*
 * Drives the program's print commands by keystroke against a printing server of the test's own,
 * and checks the jobs, the files and the messages that come of them. A test prepares WIN.INI and
 * the server, starts the program with StartWith, registers with OnDialog what the user does in the
 * next dialog, and only then presses the command's keys, since the script runs while that key
 * press is still under way. What was printed is read back as a PDF, from the server or from
 * out.pdf, and what the user was told comes from Messages. The later fixtures build on the first:
 * one adds a time limit for servers that stop answering, and one puts a relay in front of the
 * server that can delay, cut or replace its answers.
 */
#include "support/Fixtures.h"
#include "support/Input.h"
#include "support/TCupsServer.h"
#include "support/TPdf.h"
#include "support/TWatchdog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <filesystem>

namespace {

// The case tables hold these as plain pointers, and tests such as command == Form or device ==
// ToFile compare addresses, not text. A table therefore has to name the constant; a literal of the
// same wording need not compare equal.
constexpr const char* Form = "Ctrl+P";
constexpr const char* BlankForm = "Alt+F B";
constexpr const char* Summary = "Alt+X S";
constexpr const char* PrintSetup = "Alt+F R";
constexpr const char* ToFile = "a file";
constexpr const char* NoDevice = "";

// Holds only while the print dialog is the topmost modal window. With another dialog on top, such
// as page setup, the cast to a reference throws std::bad_cast.
QPrintDialog& PrintDialog() {
    return dynamic_cast<QPrintDialog&>(*QApplication::activeModalWidget());
}

// The names looked up here and below are the object names of widgets inside Qt's own print dialog.
// findChild returns null for a name that is not there, so a renamed widget ends in a crash rather
// than a failed check.
QComboBox& Devices() {
    return *PrintDialog().findChild<QComboBox*>("printers");
}

QLineEdit& FileField() {
    return *PrintDialog().findChild<QLineEdit*>("filename");
}

QAbstractButton& Properties() {
    return *PrintDialog().findChild<QAbstractButton*>("properties");
}

// The file is found by its place, the last entry, and not by its label. If the file is the only
// entry, count() is 1 and index 0 is chosen. A printer that is not listed makes findText return
// -1, which leaves the box with nothing chosen.
void Pick(const std::string& device) {
    Devices().setCurrentIndex(device == ToFile ? Devices().count() - 1
                                               : Devices().findText(QString::fromStdString(device)));
}

// As the user's mouse does it
void ClickOn(QWidget& part) {
    // The click goes to the window at the centre of the part, mapped to the window's coordinates,
    // and Qt then finds the widget under that point. Unlike a call of click(), it misses a part
    // that is hidden or covered.
    QWidget& window = *part.window();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, part.mapTo(&window, part.rect().center()));
    Settle();
}

// Where the page range is
void ShowOptions() {
    // The button is known by the start of its label, as the rest changes when the options unfold.
    // It folds them again at a second click, so this is to be called once for each dialog opened.
    for (QPushButton* button : PrintDialog().findChildren<QPushButton*>())
        if (button->text().startsWith("&Options"))
            ClickOn(*button);
}

QSpinBox& PageSpin(const char* name) {
    return *PrintDialog().findChild<QSpinBox*>(name);
}

// The order matters: the options must be unfolded before the radio button can be clicked, and the
// two page fields take input only once that button is chosen.
void ChoosePages(int from, int to) {
    ShowOptions();
    ClickOn(*PrintDialog().findChild<QRadioButton*>("printRange"));
    // From is filled before To, so the focus ends in To. For ChoosePages(2, 3) the keys are "2" in
    // From and "3" in To, each typed over the field's selected content.
    for (const auto& [name, page] : {std::pair{"from", from}, std::pair{"to", to}}) {
        PageSpin(name).setFocus();
        Press("Ctrl+A");
        Type(std::to_string(page));
    }
}

// Each of these controls of the dialog that the user can reach
std::vector<std::string> Usable(std::initializer_list<const char*> names) {
    // Keeps the order of the names given, so results can be compared as lists. A control in a
    // folded part of the dialog counts as not usable, because isVisible is false when a parent is
    // hidden. Every name must exist in the dialog, as the pointer is used unchecked.
    std::vector<std::string> usable;
    for (const char* name : names)
        if (const auto* part = PrintDialog().findChild<QWidget*>(name);
            part->isVisible() && part->isEnabled())
            usable.push_back(name);
    return usable;
}

// The number at the foot of each page
std::string PageNumbers(const TPdf& pdf) {
    // Takes the last character of the last line but one on each page, so pages 2 and 3 printed
    // twice, collated, read "2323". Only one digit is kept: page 12 would read "2". Each page
    // needs at least two lines.
    std::string numbers;
    for (const TPdf::Page& page : pdf.Pages)
        numbers += page.Lines().end()[-2].back();
    return numbers;
}

// On a host whose printing server has the printers Office, its default, and Lab.
class QueueTest : public ProgramTest {
protected:
    // Runs before the body of each test, and so before StartWith: the program finds both queues
    // and the default in place when it starts.
    QueueTest() {
        Cups.AddQueue("Office");
        Cups.AddQueue("Lab");
        Cups.SetDefault("Office");
        // Tests that want a device of their own write this file again, before they call StartWith.
        Home.Write("WIN.INI", "");
    }

    // Where the print dialog points when it opens: a queue, or the file
    std::string Print(
        const char* keys, const std::function<void(QPrinter&)>& choose = [](QPrinter&) {}) {
        // Filled by the script below, which holds it by reference. That works because Press
        // returns only after the dialog has come and gone.
        std::string shown;
        // Without this, a file left by an earlier print in the same test would pass for the result
        // of this one.
        std::filesystem::remove(Home.Path("out.pdf"));
        OnDialog([&] {
            // Both references are taken before Return is pressed, since the dialog can no longer
            // be found as the active modal window once it has closed.
            QPrintDialog& dialog = PrintDialog();
            const QComboBox& devices = Devices();
            shown =
                devices.currentIndex() == devices.count() - 1 ? ToFile : devices.currentText().toStdString();
            Press("Return");
            // Runs after the user has accepted the dialog and before the command goes on to print.
            // What it sets on the printer comes after the dialog's own settings, and what it does
            // to the server strikes between dialog and job.
            choose(*dialog.printer());
        });
        Press(keys);
        return shown;
    }

    // What a file that a test holds reads as
    TPdf Read(const std::string& bytes) const {
        // The bytes go through a file because TPdf is opened by path. Each call writes over the
        // file of the call before.
        Home.Write("read.pdf", bytes);
        return TPdf(Home.Path("read.pdf"));
    }

    // Each word is followed by one space, so a phrase such as "Expense Report" can be found even
    // though the page holds it as two words.
    static std::string Text(const TPdf& pdf) {
        std::string text;
        for (const TPdf::Page& page : pdf.Pages)
            for (const TPdf::Word& word : page.Words)
                text += word.Text + " ";
        return text;
    }

    // To be passed to Print as its choose step. It sends the output to out.pdf after the dialog
    // has closed, whatever device the dialog showed, so no job reaches the server.
    const std::function<void(QPrinter&)> IntoOutFile = [this](QPrinter& printer) {
        printer.setOutputFileName(QString::fromStdString(Home.Path("out.pdf")));
    };

    TCupsServer Cups;
};

TEST_F(QueueTest, TheFormGoesToTheDefaultPrinterLandscapeAndOnce) {
    StartWith({Item(0, "6", 123.45), Item(3, "2", 67.8)});
    // The three copies are set behind the dialog's back; the job must still ask for one.
    EXPECT_EQ(Print(Form, [](QPrinter& printer) { printer.setCopyCount(3); }), "Office");

    const auto jobs = Cups.Jobs();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].Queue, "Office");
    EXPECT_EQ(jobs[0].Title, "03/10/1996 Expense Report");
    EXPECT_EQ(jobs[0].Copies, 1);
    // Document is what the program handed to the server, and Output is what the printer made of
    // it. Orientation is checked on the first, the printed amounts on the second.
    const TPdf handedOver = Read(jobs[0].Document);
    ASSERT_EQ(handedOver.Pages.size(), 1);
    EXPECT_GT(handedOver.Pages[0].Size.Width, handedOver.Pages[0].Size.Height);
    // The third amount is the total of the two items: 123.45 + 67.80 = 191.25.
    EXPECT_THAT(Text(Read(Cups.Output("Office"))),
                AllOf(HasSubstr("123.45"), HasSubstr("67.80"), HasSubstr("191.25")));
    EXPECT_FALSE(std::filesystem::exists(Home.Path("out.pdf")));
}

TEST_F(QueueTest, TheSummaryGoesUprightWithTheChosenCopiesAndPagesInTheirOrder) {
    // Three hundred items fill several pages, so that pages 2 and 3 exist and are not the whole
    // summary.
    StartWith(std::vector(300, Item(1, "6", 1)));
    struct Case {
        const char* Device;
        bool Collate;
        // The page numbers of two copies of pages 2 and 3: "2323" where each copy is kept
        // together, "2233" where each page is repeated before the next.
        const char* Order;
    };
    for (const Case test : {Case{"Office", true, "2323"}, Case{"Office", false, "2233"},
                            Case{ToFile, true, "2323"}, Case{ToFile, false, "2233"}}) {
        // The server keeps the jobs of the earlier cases, so each case counts from where it began.
        const std::size_t jobsBefore = Cups.Jobs().size();
        OnDialog([&] {
            Pick(test.Device);
            if (test.Device == ToFile)
                FileField().setText(QString::fromStdString(Home.Path("out.pdf")));
            PrintDialog().findChild<QSpinBox*>("copies")->setValue(2);
            PrintDialog().findChild<QCheckBox*>("collate")->setChecked(test.Collate);
            // Taken while the dialog is still open, for use after Return.
            QPrinter& printer = *PrintDialog().printer();
            Press("Return");
            // The range is set after the dialog is accepted, so that the dialog's own range cannot
            // overwrite it. Choosing it through the controls is tested on its own below.
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(2, 3);
        });
        // OnDialog has only registered the script so far. The removal comes before the keys that
        // run it, and so before any file is written.
        std::filesystem::remove(Home.Path("out.pdf"));
        Press(Summary);

        const auto jobs = Cups.Jobs();
        if (test.Device == ToFile) {
            // Printing to a file must leave the server without a new job.
            EXPECT_EQ(jobs.size(), jobsBefore);
            EXPECT_EQ(PageNumbers(TPdf(Home.Path("out.pdf"))), test.Order) << "collated " << test.Collate;
            continue;
        }
        ASSERT_EQ(jobs.size(), jobsBefore + 1);
        EXPECT_EQ(jobs.back().Title, "03/10/1996 Expense Summary");
        // A printer gets the pages once, "23", along with the number of copies, and the server
        // repeats them: only the output reads "2323" or "2233". A file has nobody to repeat its
        // pages, so there the program writes them twice itself.
        EXPECT_EQ(jobs.back().Copies, 2);
        const TPdf handedOver = Read(jobs.back().Document);
        for (const TPdf::Page& page : handedOver.Pages)
            EXPECT_LT(page.Size.Width, page.Size.Height);
        EXPECT_EQ(PageNumbers(handedOver), "23");
        EXPECT_EQ(PageNumbers(Read(Cups.Output("Office"))), test.Order) << "collated " << test.Collate;
    }
}

// Each page as it reads
std::vector<std::vector<std::string>> LinesOf(const TPdf& pdf) {
    std::vector<std::vector<std::string>> pages;
    for (const TPdf::Page& page : pdf.Pages)
        pages.push_back(page.Lines());
    return pages;
}

TEST_F(QueueTest, TheSummaryPrintsJustThePagesChosenInItsDialog) {
    StartWith(std::vector(300, Item(1, "6", 1)));
    // The whole summary, written to a file as the measure for the chosen pages.
    Print(Summary, IntoOutFile);
    const auto whole = LinesOf(TPdf(Home.Path("out.pdf")));
    // Four pages are the least at which the range 2 to 3 leaves something out at both ends.
    ASSERT_GE(whole.size(), 4);

    for (const char* device : {"Office", ToFile}) {
        std::filesystem::remove(Home.Path("out.pdf"));
        OnDialog([&] {
            Pick(device);
            if (device == ToFile)
                FileField().setText(QString::fromStdString(Home.Path("out.pdf")));
            ChoosePages(2, 3);
            // Read after the pages were typed, so the limits still hold once a range is chosen.
            EXPECT_EQ(PageSpin("from").minimum(), 1);
            EXPECT_EQ(PageSpin("to").maximum(), 32767);
            // The dialog has two ways to choose pages. Only the From and To fields may be open to
            // the user, for a printer and for a file alike.
            EXPECT_THAT(Usable({"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit"}),
                        ElementsAre("printRange", "from", "to"))
                << device;
            Press("Return");
        });
        Press(Summary);
        // The file pass reads out.pdf, the printer pass the latest job; both must hold the same
        // lines.
        const std::string printed =
            device == ToFile ? ReadFile(Home.Path("out.pdf")) : Cups.Jobs().back().Document;
        // Pages are counted from 1 and the vector from 0, so pages 2 and 3 are whole[1] and
        // whole[2].
        EXPECT_THAT(LinesOf(Read(printed)), ElementsAre(whole[1], whole[2])) << device;
    }
    // Three prints were made, but the first and the last went to a file, so only the one for
    // Office is a job.
    EXPECT_EQ(Cups.Jobs().size(), 1);
}

// Qt would print the first page alone. The dialog stays, with the last page chosen for a correction.
TEST_F(QueueTest, APageRangeThatEndsBeforeItBeginsIsRefusedUntilItIsMended) {
    StartWith(std::vector(300, Item(1, "6", 1)));
    for (const char* device : {"Office", ToFile}) {
        std::filesystem::remove(Home.Path("out.pdf"));
        const std::size_t jobsBefore = Cups.Jobs().size();
        OnDialog([&] {
            Pick(device);
            if (device == ToFile)
                FileField().setText(QString::fromStdString(Home.Path("out.pdf")));
            ChoosePages(3, 2);
            // This Return must not close the dialog. The checks that follow still look up widgets
            // in it.
            Press("Return");
            EXPECT_THAT(Messages(),
                        ElementsAre("The pages From 3 To 2 end before they begin.\nChoose a To page "
                                    "of 3 or more, or a From page of 2 or less."))
                << device;
            // The focus alone is not enough: the old number must be selected too, so that the "4"
            // typed next replaces the 2. The pages are then 3 to 4, which the output shows as
            // "34".
            EXPECT_EQ(QApplication::focusWidget(), &PageSpin("to")) << device;
            Type("4");
            Press("Return");
        });
        Press(Summary);
        // Messages hands over what has come since it was last read. The refusal was taken inside
        // the dialog, so anything found here would be a second message.
        EXPECT_THAT(Messages(), IsEmpty()) << device;
        const std::string printed =
            device == ToFile ? ReadFile(Home.Path("out.pdf")) : Cups.Jobs().back().Document;
        EXPECT_EQ(PageNumbers(Read(printed)), "34") << device;
        // One more job for the printer and none for the file, so the refused attempt did not send
        // anything.
        EXPECT_EQ(Cups.Jobs().size(), jobsBefore + (device == ToFile ? 0 : 1)) << device;
    }
}

// The printing system's own field of page ranges refuses every text; and the form has but one page, printed
// once.
TEST_F(QueueTest, NoDialogOffersAPageRangeOrCopiesThatCannotBeUsed) {
    StartWith({Item(0, "6", 5)});
    for (const char* command : {Form, BlankForm, Summary}) {
        OnDialog([command] {
            ShowOptions();
            // From and To are missing even for the summary, because they can be used only after
            // the page range is chosen, which nobody does here.
            const std::vector<std::string> offered =
                command == Summary ? std::vector<std::string>{"printRange", "copies", "collate"}
                                   : std::vector<std::string>{};
            // The file stands between the two printers, so the controls are checked after a change
            // to the file and again after the change back.
            for (const char* device : {"Office", ToFile, "Lab"}) {
                Pick(device);
                EXPECT_EQ(Usable({"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit", "copies",
                                  "collate"}),
                          offered)
                    << command << " " << device;
            }
            Press("Escape");
        });
        Press(command);
    }

    // The form's one copy leaves those chosen for the summary.
    OnDialog([] {
        PrintDialog().findChild<QSpinBox*>("copies")->setValue(2);
        Press("Return");
    });
    Press(Summary);
    Print(Form);
    OnDialog([] {
        EXPECT_EQ(PrintDialog().findChild<QSpinBox*>("copies")->value(), 2);
        Press("Escape");
    });
    Press(Summary);
    EXPECT_THAT(Each(Cups.Jobs(), &TCupsServer::Job::Copies), ElementsAre(2, 1));
}

TEST_F(QueueTest, ThePrintersOwnChoicesInTheDialogGoWithTheJob) {
    StartWith(std::vector(300, Item(1, "6", 1)));
    OnDialog([] {
        auto& pageSet = *PrintDialog().findChild<QComboBox*>("pageSetCombo");
        pageSet.setCurrentIndex(pageSet.findText("Odd Pages"));
        PrintDialog().findChild<QSpinBox*>("copies")->setValue(2);
        Press("Return");
    });
    // The summary has four pages, as the second print below shows. Its odd ones are 1 and 3, and
    // two collated copies of them read "1313".
    Press(Summary);
    ASSERT_EQ(Cups.Jobs().size(), 1);
    EXPECT_EQ(PageNumbers(Read(Cups.Output("Office"))), "1313");

    // The printer's properties are a dialog of their own.
    OnDialog([] {
        PrintDialog().findChild<QAbstractButton*>("properties")->click();
        Press("Return");
    });
    OnDialog([] {
        // Here the active modal window is the properties dialog, so PrintDialog() would throw.
        auto& perSheet = *QApplication::activeModalWidget()->findChild<QComboBox*>("pagesPerSheetCombo");
        perSheet.setCurrentIndex(perSheet.findText("2 (2x1)"));
        Press("Return");
    });
    Press(Summary);
    const auto jobs = Cups.Jobs();
    ASSERT_EQ(jobs.size(), 2);
    // The program hands over all four pages, one to a page; the printing system puts them
    // together. Two copies of 4 pages at 2 a sheet are 4 sheets. Had the odd pages stayed chosen
    // from the print before, it would be 2.
    EXPECT_EQ(Read(jobs[1].Document).Pages.size(), 4);
    // Two copies, as chosen before, of four pages, two on a sheet
    EXPECT_EQ(Read(Cups.Output("Office")).Pages.size(), 4);
}

TEST_F(QueueTest, TheDeviceOfWinIniHoldsOverTheHostsDefault) {
    struct Case {
        const char* Device;
        const char* Shown;
        std::vector<std::string> Queues;
    };
    // The jobs add up over both cases, as the server outlives the program's restarts. The file
    // case comes first, while there are no jobs yet; after the Lab case its empty list would no
    // longer match.
    for (const Case& test : {Case{"PDF,PDF,out.pdf", ToFile, {}}, Case{"Lab,CUPS,Lab", "Lab", {"Lab"}}}) {
        // Written before StartWith in each round, and the program is stopped at the end of the
        // round, so each start reads its own device.
        Home.Write("WIN.INI", "[windows]\ndevice="s + test.Device + "\n");
        StartWith({Item(0, "6", 5)});
        EXPECT_EQ(Print(Form), test.Shown) << test.Device;
        EXPECT_EQ(Each(Cups.Jobs(), &TCupsServer::Job::Queue), test.Queues) << test.Device;
        // A file exists exactly where no queue was used. The relative name out.pdf in WIN.INI has
        // to end up in the test's own folder.
        EXPECT_EQ(std::filesystem::exists(Home.Path("out.pdf")), test.Queues.empty()) << test.Device;
        Stop();
    }
}

TEST_F(QueueTest, ADeviceOfWinIniThatIsNotOneIsSaidByEachCommand) {
    // The first lacks its file name after the last comma; the second is a bare printer name
    // without the other two fields.
    for (const char* device : {"PDF,PDF,", "Office"}) {
        Home.Write("WIN.INI", "[windows]\ndevice="s + device + "\n");
        StartWith({Item(0, "6", 5)});
        // The unusable device must not disable the command: the user can still choose another in
        // the dialog.
        EXPECT_TRUE(TFrameWindow::QueryUserCommand(Cmd::FilePrint).Enabled) << device;
        const std::string unusable = "The device \""s + device +
                                     "\" in WIN.INI names no printer and no file: it should read "
                                     "printer,CUPS,printer or PDF,PDF,file.\n";
        for (const char* command : {Form, BlankForm, Summary, PrintSetup}) {
            OnDialog([command] {
                // Print setup opens a page setup dialog, which has no list of devices, and looking
                // for one would throw.
                if (command != PrintSetup) {
                    EXPECT_EQ(Devices().currentText(), NoDevice) << command;
                }
                Press("Escape");
            });
            Press(command);
            EXPECT_THAT(Messages(), ElementsAre(StartsWith(unusable))) << device << " " << command;
        }
        // Choosing a printer by hand helps for this one print. The message still comes, since
        // WIN.INI has not changed.
        OnDialog([] {
            Pick("Lab");
            Press("Return");
        });
        Press(Form);
        EXPECT_THAT(Messages(), ElementsAre(StartsWith(unusable))) << device;
        Stop();
    }
    // One job from each of the two rounds. The commands left with Escape sent nothing.
    EXPECT_THAT(Each(Cups.Jobs(), &TCupsServer::Job::Queue), ElementsAre("Lab", "Lab"));
}

TEST_F(QueueTest, AChangeOfTheHostsDefaultHoldsAtTheNextPrint) {
    StartWith({Item(0, "6", 5)});
    EXPECT_EQ(Print(Form), "Office");
    // The program keeps running, so the new default must be asked for at the next command and not
    // be remembered from the start.
    Cups.SetDefault("Lab");
    EXPECT_EQ(Print(BlankForm), "Lab");
    EXPECT_THAT(Each(Cups.Jobs(), &TCupsServer::Job::Queue), ElementsAre("Office", "Lab"));

    // Office still exists but is not the default, and it must not be taken in its place.
    Cups.RemoveQueue("Lab");
    EXPECT_EQ(Print(Form, IntoOutFile), ToFile) << "with no default printer, the job goes to a file";
    // There were two jobs before. The one for Lab went with its queue, and the print to the file
    // added none.
    EXPECT_EQ(Cups.Jobs().size(), 1);
    EXPECT_TRUE(std::filesystem::exists(Home.Path("out.pdf")));
}

TEST_F(QueueTest, APrinterThatWinIniNamesIsNeverSwappedInSilence) {
    struct Case {
        const char* Name;
        std::function<void(TCupsServer&)> Before;
        const char* Reason;
        const char* Pick;
    };
    // The order of the cases matters: the second shuts the server down for good, so it has to be
    // the last.
    for (const Case& test :
         {Case{"Nowhere", [](TCupsServer&) {}, "There is no printer named Nowhere.", "Lab"},
          Case{"Office", [](TCupsServer& cups) { cups.Shutdown(); }, "cannot be reached.", ToFile}}) {
        Home.Write("WIN.INI", "[windows]\ndevice="s + test.Name + ",CUPS," + test.Name + "\n");
        StartWith({Item(0, "6", 5)});
        // Done after the start, so the program was running before the server went away.
        test.Before(Cups);
        const std::string unusable = "The printer "s + test.Name + " cannot be used.";
        for (const char* command : {Form, BlankForm, Summary}) {
            OnDialog([&] {
                // Nothing is chosen, neither another printer nor the file. Printer properties make
                // no sense without a printer, so that button must be off too.
                EXPECT_EQ(Devices().currentText(), NoDevice) << command;
                EXPECT_FALSE(Properties().isEnabled()) << command;
                Press("Escape");
            });
            Press(command);
            EXPECT_THAT(Messages(), ElementsAre(AllOf(StartsWith(unusable), HasSubstr(test.Reason))))
                << command;
        }

        std::filesystem::remove(Home.Path("out.pdf"));
        OnDialog([&] {
            // Return with nothing chosen must keep the dialog open and ask for a choice. The first
            // message is the one said when the command began, as it was not read until now.
            Press("Return");
            EXPECT_THAT(Messages(),
                        ElementsAre(StartsWith(unusable), "Choose a printer, or a file, to print to."));
            Pick(test.Pick);
            EXPECT_TRUE(Properties().isEnabled());
            if (test.Pick == ToFile)
                FileField().setText(QString::fromStdString(Home.Path("out.pdf")));
            Press("Return");
        });
        Press(BlankForm);
        if (test.Pick == ToFile)
            EXPECT_TRUE(std::filesystem::exists(Home.Path("out.pdf")));
        else
            EXPECT_THAT(Each(Cups.Jobs(), &TCupsServer::Job::Queue), ElementsAre(test.Pick));
        Stop();
    }
}

TEST_F(QueueTest, AnInstancePrintsOnItsQueueWithItsOptions) {
    // An instance is a queue with options saved under a name of its own. The dialog must show its
    // full name, while the job goes to the plain queue Office.
    Cups.AddDefaultInstance("Office/twosided", "page-label=TWOSIDED");
    StartWith({Item(0, "6", 5)});
    EXPECT_EQ(Print(Form), "Office/twosided");

    EXPECT_THAT(Each(Cups.Jobs(), &TCupsServer::Job::Queue), ElementsAre("Office"));
    // The label is not in the form itself. It can only come from the instance's option, so finding
    // it proves that the options went along.
    EXPECT_THAT(Text(Read(Cups.Output("Office"))), HasSubstr("TWOSIDED"));
}

TEST_F(QueueTest, ThePaperOfPrintSetupStaysForThePrinter) {
    StartWith({Item(0, "6", 5)});
    // Works on whichever dialog is on top, as page setup is not a print dialog.
    const auto choosePaper = [](const char* paper) {
        auto& papers = *QApplication::activeModalWidget()->findChild<QComboBox*>("pageSizeCombo");
        papers.setCurrentIndex(papers.findText(paper));
        Press("Return");
    };
    OnDialog([&] { choosePaper("A5"); });
    Press(PrintSetup);
    // Two prints in a row, so the second shows that printing does not reset the paper.
    Print(Summary);
    Print(Summary);
    OnDialog([&] {
        EXPECT_EQ(QApplication::activeModalWidget()->findChild<QComboBox*>("pageSizeCombo")->currentText(),
                  "A5");
        Press("Escape");
    });
    Press(PrintSetup);

    const auto jobs = Cups.Jobs();
    ASSERT_EQ(jobs.size(), 2);
    for (const TCupsServer::Job& job : jobs) {
        const TSize paper = Read(job.Document).Pages.at(0).Size;
        // A5 is 148 by 210 millimetres. Sizes here are in thousandths of an inch: 148 / 25.4 =
        // 5.827 and 210 / 25.4 = 8.268. The tolerance of 10 is a hundredth of an inch.
        EXPECT_NEAR(paper.Width, 5827, 10);
        EXPECT_NEAR(paper.Height, 8268, 10);
    }
}

TEST_F(QueueTest, AJobThatAStoppedQueueTookWaitsAndPrintsWhenItStarts) {
    StartWith({Item(0, "6", 5)});
    // A stopped queue still takes jobs, unlike one that refuses them, so the message says that the
    // job waits and not that it failed.
    Cups.StopQueue("Office", "Toner is low");
    Print(BlankForm);
    EXPECT_THAT(Messages(),
                ElementsAre(AllOf(StartsWith("\"Blank Expense Report\" waits in a stopped queue."),
                                  HasSubstr("Office is stopped"), HasSubstr("Toner is low"))));
    // The program does nothing more from here on. The waiting job must print by itself once the
    // queue runs.
    Cups.StartQueue("Office");
    EXPECT_THAT(Each(Cups.Jobs(), &TCupsServer::Job::Title), ElementsAre("Blank Expense Report"));
    EXPECT_THAT(Text(Read(Cups.Output("Office"))), HasSubstr("Expense Report"));
}

TEST_F(QueueTest, APrintersJobProposesAFileThatCanBeWritten) {
    StartWith({Item(0, "6", 5)});
    std::string proposed;
    OnDialog([&] {
        Pick(ToFile);
        proposed = FileField().text().toStdString();
        Press("Return");
    });
    Press(Form);

    // The proposed name is the job's title with the slashes of its date changed to hyphens, as a
    // slash would be read as a folder: "03/10/1996 Expense Report" becomes "03-10-1996 Expense
    // Report.pdf".
    EXPECT_EQ(proposed, std::string(std::getenv("HOME")) + "/03-10-1996 Expense Report.pdf");
    EXPECT_THAT(Cups.Jobs(), IsEmpty());
    EXPECT_EQ(TPdf(proposed).Pages.size(), 1);
    // This file was written where the program proposed it and not under a name the test chose, so
    // the test clears it away itself.
    std::filesystem::remove(proposed);
}

// Neither a job for a printer nor a new default printer moves it back.
TEST_F(QueueTest, AFileIsProposedInTheFolderOfTheLastOneWritten) {
    std::filesystem::create_directory(Home.Path("jobs"));
    StartWith({Item(0, "6", 5)});
    OnDialog([this] {
        Pick(ToFile);
        // This writes the file whose folder has to be remembered.
        FileField().setText(QString::fromStdString(Home.Path("jobs/first.pdf")));
        Press("Return");
    });
    Press(Summary);
    ASSERT_TRUE(std::filesystem::exists(Home.Path("jobs/first.pdf")));

    for (const char* printer : {"Office", "Lab"}) {
        // Each round changes the default and prints to that printer, the two events that must
        // leave the remembered folder alone.
        Cups.SetDefault(printer);
        OnDialog([printer] {
            Pick(printer);
            Press("Return");
        });
        Press(BlankForm);
        std::string proposed;
        OnDialog([&proposed] {
            Pick(ToFile);
            proposed = FileField().text().toStdString();
            // Escape, so that looking at the proposal does not write a file there.
            Press("Escape");
        });
        Press(Form);
        EXPECT_EQ(proposed, Home.Path("jobs/03-10-1996 Expense Report.pdf")) << "after " << printer;
    }
    EXPECT_THAT(Each(Cups.Jobs(), &TCupsServer::Job::Queue), ElementsAre("Office", "Lab"));
}

// As a line copied from a terminal holds it; and as the toolkit's own file dialog may set a name
TEST_F(QueueTest, AFileTakesThePastedLineOfItsNameAndNoControlCharacter) {
    StartWith({Item(0, "6", 5)});
    OnDialog([this] {
        Pick(ToFile);
        // The pasted text ends with a line break, which must not become part of the file's name.
        // Ctrl+A first selects the proposed name, so the paste replaces it.
        QApplication::clipboard()->setText(QString::fromStdString(Home.Path("out.pdf") + "\r\n"));
        FileField().setFocus();
        Press("Ctrl+A Ctrl+V Return");
    });
    Press(Form);
    EXPECT_EQ(TPdf(Home.Path("out.pdf")).Pages.size(), 1);

    // The escape ends at the dot, which is no hexadecimal digit, so the name holds the one
    // character U+0001 between "out" and ".pdf".
    const std::string odd = Home.Path("out\x01.pdf");
    OnDialog([this, &odd] {
        Pick(ToFile);
        FileField().setText(QString::fromStdString(odd));
        Press("Return");
        EXPECT_THAT(Messages(),
                    ElementsAre("A file's name cannot hold the character U+0001. Choose another name."));
        // The refused name leaves the dialog open. Without this key the command would not come to
        // an end.
        Press("Escape");
    });
    Press(Form);
    EXPECT_FALSE(std::filesystem::exists(odd));
    EXPECT_THAT(Cups.Jobs(), IsEmpty());
}

TEST_F(QueueTest, ThePrintDialogsReckonNoFontSizeBelowZero) {
    // Static because Qt takes the handler as a plain function pointer: the lambda may not capture
    // anything, and a static local needs no capture.
    static std::vector<std::string> warnings;
    QLoggingCategory::setFilterRules("default.warning=true");
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            warnings.push_back(text.toStdString());
        });
    StartWith({Item(0, "6", 5)});
    // Each dialog is drawn whole before it goes.
    OnDialog([] {
        // Painting the whole dialog into a picture makes each of its parts work out its fonts,
        // which is when Qt would warn.
        QApplication::activeModalWidget()->grab();
        Press("Escape");
    });
    Press(PrintSetup);
    OnDialog([] {
        QApplication::activeModalWidget()->grab();
        Press("Escape");
    });
    Press(BlankForm);
    // The handler holds for the whole process, so the former one has to be put back, as does the
    // filter rule, before other tests run.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules("default.warning=false");
    EXPECT_THAT(warnings, Not(Contains(HasSubstr("size <= 0"))));
}

struct Mishap {
    const char* Name;
    // Before runs once the program is up and ahead of the command. During runs when the user has
    // accepted the dialog, and so hits a printer that was still there when it was chosen.
    std::function<void(TCupsServer&)> Before, During;
    const char* Reason;
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter. It has to
// stay in the namespace of the type; the same goes for the other PrintTo functions below.
void PrintTo(const Mishap& mishap, std::ostream* stream) {
    *stream << mishap.Name;
}

class QueueMishapTest : public QueueTest, public testing::WithParamInterface<Mishap> {};

TEST_P(QueueMishapTest, AJobThatIsNotTakenSaysWhy) {
    StartWith({Item(0, "6", 5)});
    GetParam().Before(Cups);
    // Print calls this after Return, which is what puts the mishap between dialog and job.
    Print(BlankForm, [this](QPrinter&) { GetParam().During(Cups); });
    EXPECT_THAT(Messages(), ElementsAre(AllOf(StartsWith("\"Blank Expense Report\" was not printed."),
                                              HasSubstr(GetParam().Reason))));
}

const auto Nothing = [](TCupsServer&) {};

// The names serve as the tests' names and must be unique and made of letters and digits. The
// refusal is set up ahead of the command; the other three strike after the dialog is accepted.
INSTANTIATE_TEST_SUITE_P(
    , QueueMishapTest,
    testing::Values(
        Mishap{"Refusing", [](TCupsServer& cups) { cups.RefuseJobs("Office", "Moved to room 12"); }, Nothing,
               "Moved to room 12"},
        Mishap{"Removed", Nothing, [](TCupsServer& cups) { cups.RemoveQueue("Office"); },
               "no printer named Office"},
        Mishap{"ServerGone", Nothing, [](TCupsServer& cups) { cups.Shutdown(); }, "cannot be reached"},
        Mishap{"ServerSilent", Nothing, [](TCupsServer& cups) { cups.FallSilent(); }, "does not answer"}),
    [](const testing::TestParamInfo<Mishap>& info) { return info.param.Name; });

// Where the printing server takes each connection and never answers, or never completes it. Each print
// command comes to its message or its dialog all the same, and soon: the printing library's own waits
// are a minute each.
class SilenceTest : public QueueTest {
protected:
    // Fails where the program waits long for a message or a dialog, or between two of them.
    void Command(const char* keys) {
        // When the time runs out the silence is ended, so that a program still waiting can go on
        // and the test can finish.
        Watchdog.emplace(Patience, [this] { Cups.EndSilence(); });
        // Each window shown starts the time again, so Patience limits each wait and not the whole
        // command. A command with one message and one dialog has three waits, each of up to 15
        // seconds.
        OnEachShow([this] { Watchdog->Restart(); });
        Press(keys);
        // The callback uses the watchdog, so it has to be taken out before the watchdog is
        // destroyed.
        OnEachShow(nullptr);
        Watchdog.reset();
    }

    // To be called from a script while the print dialog is open. The name is set after the file is
    // picked, so it replaces the one proposed.
    void PrintToFile() {
        Pick(ToFile);
        FileField().setText(QString::fromStdString(Home.Path("out.pdf")));
        Press("Return");
    }

    // Well under the minute that a single wait of the printing library takes, so even one such
    // wait is noticed.
    static constexpr auto Patience = std::chrono::seconds(15);
    // While a command runs; a step of the user's in a dialog restarts it, as each dialog does
    std::optional<TWatchdog> Watchdog;
};

struct Silence {
    const char* Name;
    const char* Device;
    // A pointer to the member function that silences the server, so the table can choose between a
    // server that takes the connection and one that never completes it.
    void (TCupsServer::*Begin)();
    const char* Command;
    // The device that the print dialog shows
    const char* Shown;
    // What the message says, in order; none for a file of its own, which needs no printing server
    std::vector<std::string> Message;
};

void PrintTo(const Silence& silence, std::ostream* stream) {
    *stream << silence.Name;
}

class SilentFromTheStartTest : public SilenceTest, public testing::WithParamInterface<Silence> {};

TEST_P(SilentFromTheStartTest, EachCommandSaysSoAndOffersAFileUntilItAnswers) {
    const Silence& test = GetParam();
    // Null leaves WIN.INI as the fixture wrote it.
    if (test.Device)
        Home.Write("WIN.INI", "[windows]\ndevice="s + test.Device + "\n");
    (Cups.*test.Begin)();
    StartWith({Item(0, "6", 5)});
    std::filesystem::remove(Home.Path("out.pdf"));
    if (test.Command == PrintSetup)
        OnDialog([] {
            EXPECT_TRUE(dynamic_cast<QPageSetupDialog*>(QApplication::activeModalWidget()));
            Press("Return");
        });
    else
        OnDialog([&] {
            EXPECT_EQ(Devices().currentIndex() == Devices().count() - 1 ? ToFile : Devices().currentText(),
                      test.Shown);
            PrintToFile();
        });
    Command(test.Command);

    const std::vector<std::string> messages = Messages();
    if (test.Message.empty()) {
        EXPECT_THAT(messages, IsEmpty());
    } else {
        ASSERT_EQ(messages.size(), 1);
        std::size_t said = 0;
        // Each search begins where the last part was found, so the parts must come in the order
        // given. Once a part is missing, said is npos and the parts after it fail as well.
        for (const std::string& part : test.Message)
            EXPECT_NE(said = messages[0].find(part, said), std::string::npos) << messages[0];
    }
    // Print setup prints nothing, so it is the one command that leaves no file.
    EXPECT_EQ(std::filesystem::exists(Home.Path("out.pdf")), test.Command != PrintSetup);

    // Answering again, the server is used at once, where a printer is wanted.
    if (test.Message.empty())
        return;
    Cups.Resume();
    OnDialog([] {
        Pick("Office");
        Press("Return");
    });
    Press(Form);
    EXPECT_THAT(Each(Cups.Jobs(), &TCupsServer::Job::Queue), ElementsAre("Office"));
}

// The address stands between the two parts. It is known only when the test runs, so the table
// cannot hold the whole sentence.
const std::vector<std::string> NoAnswer = {"The printing system at ", " does not answer."};

// Where nobody named a printer, the dialog falls back to the file. Where WIN.INI names Office,
// nothing is chosen, so the user has to decide. For the PrintSetup case the device shown is not
// looked at, as that dialog has none.
INSTANTIATE_TEST_SUITE_P(
    , SilentFromTheStartTest,
    testing::Values(Silence{"Form", nullptr, &TCupsServer::FallSilent, Form, ToFile, NoAnswer},
                    Silence{"BlankForm", nullptr, &TCupsServer::FallSilent, BlankForm, ToFile, NoAnswer},
                    Silence{"Summary", nullptr, &TCupsServer::FallSilent, Summary, ToFile, NoAnswer},
                    Silence{"PrintSetup", nullptr, &TCupsServer::FallSilent, PrintSetup, ToFile, NoAnswer},
                    Silence{"FormForItsOwnPrinter",
                            "Office,CUPS,Office",
                            &TCupsServer::FallSilent,
                            Form,
                            NoDevice,
                            {"The printer Office cannot be used.", NoAnswer[0], NoAnswer[1]}},
                    Silence{
                        "FormToItsOwnFile", "PDF,PDF,out.pdf", &TCupsServer::FallSilent, Form, ToFile, {}},
                    Silence{"FormWhereConnectionsHang", nullptr, &TCupsServer::SwallowConnections, Form,
                            ToFile, NoAnswer}),
    [](const testing::TestParamInfo<Silence>& info) { return info.param.Name; });

TEST_F(SilenceTest, AServerThatFallsSilentBetweenTwoCommandsIsUsedAgainWhenItAnswers) {
    StartWith({Item(0, "6", 5)});
    EXPECT_EQ(Print(Form), "Office");
    EXPECT_THAT(Each(Cups.Jobs(), &TCupsServer::Job::Queue), ElementsAre("Office"));

    Cups.FallSilent();
    OnDialog([] {
        // The program printed to Office just before, so it does not move to the file by itself:
        // the file is offered, but left for the user to choose.
        EXPECT_EQ(Devices().currentText(), NoDevice);
        EXPECT_EQ(Devices().count(), 1) << "only the file";
        Press("Escape");
    });
    Command(BlankForm);
    EXPECT_THAT(Messages(), ElementsAre(AllOf(StartsWith("The printer Office cannot be used."),
                                              HasSubstr("does not answer."))));

    // The program was not restarted, so it must not hold on to its finding that the server was
    // silent.
    Cups.Resume();
    EXPECT_EQ(Print(Summary), "Office");
    EXPECT_THAT(Each(Cups.Jobs(), &TCupsServer::Job::Title),
                ElementsAre("03/10/1996 Expense Report", "03/10/1996 Expense Summary"));
}

struct DialogStep {
    const char* Name;
    // What the user does in the print dialog once the server is silent, before Print
    std::function<void(TDialogScript&)> Do;
};

void PrintTo(const DialogStep& step, std::ostream* stream) {
    *stream << step.Name;
}

class SilentInTheDialogTest : public SilenceTest, public testing::WithParamInterface<DialogStep> {};

TEST_P(SilentInTheDialogTest, PrintSaysSoAndLeavesAFile) {
    StartWith({Item(0, "6", 5)});
    std::filesystem::remove(Home.Path("out.pdf"));
    OnDialog([this] {
        // The dialog was filled while the server still answered, so its printers are listed and
        // can be picked.
        Cups.FallSilent();
        GetParam().Do(*this);
        AwaitInput();
        // The user's step ends here, and the wait for the answer to Print is timed on its own.
        Watchdog->Restart();
        Press("Return");
        // Read while the print dialog is still open: the message must not close it, since the file
        // is chosen in it next.
        EXPECT_THAT(Messages(),
                    ElementsAre(AllOf(HasSubstr("does not answer."), HasSubstr("Choose a file"))));
        PrintToFile();
    });
    Command(Form);
    EXPECT_TRUE(std::filesystem::exists(Home.Path("out.pdf")));
}

// A step may make the dialog ask the server about a printer, and that question must not hang
// either. Picking the file and then Office again makes such a change without leaving the printer
// first shown. For the properties, the Escape is registered before the click, since the click may
// not return until that dialog is closed.
const DialogStep DialogSteps[] = {DialogStep{"Print", [](TDialogScript&) {}},
                                  DialogStep{"AnotherPrinter", [](TDialogScript&) { Pick("Lab"); }},
                                  DialogStep{"PrinterAfterFile",
                                             [](TDialogScript&) {
                                                 Pick(ToFile);
                                                 AwaitInput();
                                                 Pick("Office");
                                             }},
                                  DialogStep{"Properties", [](TDialogScript& user) {
                                                 user.OnDialog("Escape");
                                                 Properties().click();
                                             }}};

INSTANTIATE_TEST_SUITE_P(, SilentInTheDialogTest, testing::ValuesIn(DialogSteps),
                         [](const testing::TestParamInfo<DialogStep>& info) { return info.param.Name; });

// Where a relay stands between the program and its printing server, and answers late, only at first, or
// with what no printing server would say. However many questions a step of a command asks, the user
// hears why within seconds, and may print to a file.
struct Slowness {
    const char* Name;
    TCupsRelay::TPlan Plan;
};

void PrintTo(const Slowness& slowness, std::ostream* stream) {
    *stream << slowness.Name;
}

// A limit on each question would not be enough. If every answer came 1.5 seconds late, ten
// questions in a row would use up the 15 seconds of Patience, so the time has to be limited for
// the whole step.
const Slowness Slownesses[] = {
    {"Late", {.Delay = std::chrono::milliseconds(1500)}},
    {"SilentAfterTwoConnections", {.ConnectionsPassed = 2}},
    {"Garbage", {.Answer = "\x01\x02garbage\r\n\r\n"}},
    {"StatusLineOnly", {.Answer = "HTTP/1.1 200 OK\r\n"}},
};

class RelayTest : public SilenceTest {
protected:
    // The relay is put in place before the test calls StartWith, so the program knows the server
    // only by way of it. The fixture holds just a reference; Cups, a member of a base class, is
    // built earlier and destroyed later.
    RelayTest() : Relay(Cups.PutRelayInFront()) {}

    // The message names the printing system by its address, and says why it cannot be used.
    void ExpectTold(const std::string& message) const {
        EXPECT_THAT(message, HasSubstr("The printing system at " + Cups.Address() + " "));
        // Both wordings are accepted, since it depends on the plan and the moment whether the
        // program met silence or ran out of time.
        EXPECT_THAT(message, testing::AnyOf(HasSubstr(" answers too slowly, or not at all."),
                                            HasSubstr(" does not answer.")));
    }

    TCupsRelay& Relay;
};

class SlowFromTheStartTest : public RelayTest,
                             public testing::WithParamInterface<std::tuple<Slowness, const char*>> {};

TEST_P(SlowFromTheStartTest, EachCommandSaysSoAndOffersAFile) {
    const auto& [slowness, command] = GetParam();
    StartWith({Item(0, "6", 5)});
    std::filesystem::remove(Home.Path("out.pdf"));
    // The plan begins after the start, so it is the command that meets the slow answers.
    Relay.Follow(slowness.Plan);
    if (command == PrintSetup)
        OnDialog([] {
            EXPECT_TRUE(dynamic_cast<QPageSetupDialog*>(QApplication::activeModalWidget()));
            Press("Return");
        });
    else
        OnDialog([this] {
            EXPECT_EQ(Devices().count(), 1) << "only the file";
            PrintToFile();
        });
    Command(command);

    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1);
    ExpectTold(messages[0]);
    EXPECT_EQ(std::filesystem::exists(Home.Path("out.pdf")), command != PrintSetup);
}

// Four plans with two commands make eight tests.
INSTANTIATE_TEST_SUITE_P(, SlowFromTheStartTest,
                         testing::Combine(testing::ValuesIn(Slownesses), testing::Values(Form, PrintSetup)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) +
                                    (std::get<1>(info.param) == Form ? "Form" : "PrintSetup");
                         });

class SlowInTheDialogTest : public RelayTest,
                            public testing::WithParamInterface<std::tuple<Slowness, DialogStep>> {};

// The dialog may stay for a file, or the job may fail with the reason; either way the next command offers
// the file at once.
TEST_P(SlowInTheDialogTest, EachStepSaysSoAndLeavesAFile) {
    const auto& [slowness, step] = GetParam();
    StartWith({Item(0, "6", 5)});
    std::filesystem::remove(Home.Path("out.pdf"));
    OnDialog([&] {
        EXPECT_EQ(Devices().currentText(), "Office");
        // Begins only once the dialog is open and shows Office, so the slowness meets the user's
        // step and Print, not the opening.
        Relay.Follow(slowness.Plan);
        step.Do(*this);
        AwaitInput();
        Watchdog->Restart();
        Press("Return");
        // Some plans are noticed in the dialog, which then stays open, and others only by the job.
        // With no modal window left, the cast of a null pointer gives null and nothing is done
        // here.
        if (dynamic_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            PrintToFile();
    });
    Command(Form);
    const std::vector<std::string> messages = Messages();
    ASSERT_FALSE(messages.empty());
    // A step may bring a message of its own before Print does, so only the last one is checked.
    ExpectTold(messages.back());

    // No file means that the dialog closed and the job failed. The message must say so, and a
    // second try must lead to the file after a single message.
    if (!std::filesystem::exists(Home.Path("out.pdf"))) {
        EXPECT_THAT(messages.back(), StartsWith("\"03/10/1996 Expense Report\" was not printed."));
        OnDialog([this] { PrintToFile(); });
        Command(Form);
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(std::filesystem::exists(Home.Path("out.pdf")));
    }
}

// Four plans with four steps make sixteen tests.
INSTANTIATE_TEST_SUITE_P(, SlowInTheDialogTest,
                         testing::Combine(testing::ValuesIn(Slownesses), testing::ValuesIn(DialogSteps)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) + std::get<1>(info.param).Name;
                         });

// Where the relay passes all until a request of the job, or a part of its document, and then nothing, or ends
// the connection there; or passes the whole request and loses its answer. The printer refused nothing, and
// the message says what the system did and what may have become of the job.
enum class TTold { NotPrinted, MayBeLeft, MayHavePrinted };

struct JobSilence {
    const char* Name;
    const char* Command;
    // The plan looks for byte sequences in what the program sends. Those that contain zero bytes
    // are built with an explicit length of 6 or 26, as a plain literal would end at its first
    // zero.
    TCupsRelay::TPlan Plan;
    TTold Told;
    // What the message says of the printing system
    const char* Said;
    // Whether the server had the whole document, and prints it
    bool Prints = false;
    // Whether the queue was stopped before the job, for a low toner
    bool Stopped = false;
};

void PrintTo(const JobSilence& silence, std::ostream* stream) {
    *stream << silence.Name;
}

// A message begins its body, after the end of a line: the last of the request's header, or the size of its
// first chunk. Its version and operation come first, and then its number, which may hold the same bytes.
const std::string CreateJob("\r\n\x02\x00\x00\x05", 6), SendDocument("\r\n\x02\x00\x00\x06", 6),
    CancelJob("\r\n\x02\x00\x00\x08", 6);
// What only the job's first question asks for: the printer's state and then, as another value, its message
const std::string FirstQuestion("\x44\x00\x00\x00\x15printer-state-message", 26);
// Once the client has sent these, the document is whole.
const std::string DocumentsEnd = "%%EOF";

// Each of these follows the address directly in the message, hence the space at the front.
const char* const Silent = " does not answer.";
const char* const Ended = " ended the connection without an answer.";
const char* const Slow = " answers too slowly, or not at all.";

using TFate = TCupsRelay::TFate;
// Longer than the program waits: the case that uses it expects the message of a server that does
// not answer, although the answer does come in the end.
constexpr auto Late = std::chrono::milliseconds(4000);

class SilentInTheJobTest : public RelayTest, public testing::WithParamInterface<JobSilence> {};

TEST_P(SilentInTheJobTest, TheMessageSaysWhatThePrintingSystemDid) {
    const JobSilence& test = GetParam();
    StartWith({Item(0, "6", 5)});
    if (test.Stopped)
        Cups.StopQueue("Office", "Toner is low");
    OnDialog([this, &test] {
        // Set when the dialog is already open, so the questions asked to open it pass freely and
        // the patterns meet only what is sent after it.
        Relay.Follow(test.Plan);
        Press("Return");
    });
    Command(test.Command);

    const std::string title = "\"03/10/1996 Expense "s + (test.Command == Form ? "Report" : "Summary") + "\"";
    const auto headline = test.Told == TTold::MayHavePrinted
                              ? StartsWith(title + " was handed to the printer Office, but not confirmed.")
                              : StartsWith(title + " was not printed.");
    // Given a fixed Matcher type, because both branches of the conditional expressions below need
    // a common type. A bare HasSubstr and its Not have different types.
    const testing::Matcher<std::string> mayHavePrinted =
        HasSubstr("It may have printed: the printer's queue shows whether it did.");
    // A job that was handed over may be held without its document all the same.
    const testing::Matcher<std::string> mayBeLeft = HasSubstr("The printer's queue may still hold the job.");
    const testing::Matcher<std::string> stopped =
        HasSubstr("The printer Office is stopped.\nIt says: Toner is low");
    // NotPrinted allows neither of the two hints, MayBeLeft only the one about the queue still
    // holding the job, and MayHavePrinted both. The last check keeps out the text of an error code
    // that holds no error.
    EXPECT_THAT(Messages(),
                ElementsAre(AllOf(headline, HasSubstr("The printing system at " + Cups.Address() + test.Said),
                                  test.Told == TTold::MayHavePrinted ? mayHavePrinted : Not(mayHavePrinted),
                                  test.Told != TTold::NotPrinted ? mayBeLeft : Not(mayBeLeft),
                                  test.Stopped ? stopped : Not(stopped), Not(HasSubstr("Success")))));
    // The answer was lost, but the server had the whole document, so the job really is there. This
    // is why the message may not claim that nothing was printed.
    if (test.Prints) {
        EXPECT_THAT(Each(Cups.Jobs(), &TCupsServer::Job::Queue), ElementsAre("Office"));
        EXPECT_EQ(Read(Cups.Output("Office")).Pages.size(), 1);
    }
}

// What is told depends on how far the request got. A break at CreateJob may leave a job behind.
// One in the document, with the connection ended, leaves none; but where CancelJob is cut off as
// well, the job may stay. Silence after the document has begun leaves open whether it printed. The
// two flags at the end are Prints and then Stopped: a stopped queue takes the whole document
// without printing it.
INSTANTIATE_TEST_SUITE_P(
    , SilentInTheJobTest,
    testing::Values(
        JobSilence{"FormAtCreateJob", Form, {.SilentFrom = {CreateJob}}, TTold::MayBeLeft, Silent},
        JobSilence{"FormAtSendDocument", Form, {.SilentFrom = {SendDocument}}, TTold::MayHavePrinted, Silent},
        JobSilence{"FormInTheDocument", Form, {.SilentFrom = {"%PDF"}}, TTold::MayHavePrinted, Silent},
        JobSilence{
            "FormAtTheDocumentsEnd", Form, {.SilentFrom = {DocumentsEnd}}, TTold::MayHavePrinted, Silent},
        JobSilence{"SummaryAtCreateJob", Summary, {.SilentFrom = {CreateJob}}, TTold::MayBeLeft, Silent},
        JobSilence{"SummaryAtTheDocumentsEnd",
                   Summary,
                   {.SilentFrom = {DocumentsEnd}},
                   TTold::MayHavePrinted,
                   Silent},
        JobSilence{"FormCutOffAtTheFirstQuestion",
                   Form,
                   {.SilentFrom = {FirstQuestion}, .HangsUp = true},
                   TTold::NotPrinted,
                   Ended},
        JobSilence{"FormCutOffAtCreateJob",
                   Form,
                   {.SilentFrom = {CreateJob}, .HangsUp = true},
                   TTold::MayBeLeft,
                   Ended},
        JobSilence{"FormCutOffInTheDocument",
                   Form,
                   {.SilentFrom = {"%PDF"}, .HangsUp = true},
                   TTold::NotPrinted,
                   Ended},
        JobSilence{"FormCutOffAtSendDocumentAndCancelJob",
                   Form,
                   {.SilentFrom = {SendDocument, CancelJob}, .HangsUp = true},
                   TTold::MayBeLeft,
                   Ended},
        JobSilence{"SummaryCutOffAtTheDocumentsEnd",
                   Summary,
                   {.SilentFrom = {DocumentsEnd}, .HangsUp = true},
                   TTold::NotPrinted,
                   Ended},
        JobSilence{"FormCreateJobsAnswerLost",
                   Form,
                   {.AnswersAfter = CreateJob, .Fate = TFate::Lost},
                   TTold::MayBeLeft,
                   Silent},
        JobSilence{"FormCreateJobsAnswerCutAfterItsHeader",
                   Form,
                   {.AnswersAfter = CreateJob, .Fate = TFate::CutAfterHeader},
                   TTold::MayBeLeft,
                   Ended},
        JobSilence{"FormCreateJobsAnswerTrickled",
                   Form,
                   {.AnswersAfter = CreateJob, .Fate = TFate::Trickled},
                   TTold::MayBeLeft,
                   Slow},
        JobSilence{"FormHungUpAtCreateJobsAnswer",
                   Form,
                   {.AnswersAfter = CreateJob, .Fate = TFate::HungUp},
                   TTold::MayBeLeft,
                   Ended},
        JobSilence{"FormDocumentsAnswerLate",
                   Form,
                   {.Delay = Late, .AnswersAfter = DocumentsEnd, .Fate = TFate::Late},
                   TTold::MayHavePrinted,
                   Silent,
                   true},
        JobSilence{"FormDocumentsAnswerLost",
                   Form,
                   {.AnswersAfter = DocumentsEnd, .Fate = TFate::Lost},
                   TTold::MayHavePrinted,
                   Silent,
                   true},
        JobSilence{"SummarysDocumentsAnswerCutAfterItsHeader",
                   Summary,
                   {.AnswersAfter = DocumentsEnd, .Fate = TFate::CutAfterHeader},
                   TTold::MayHavePrinted,
                   Ended,
                   true},
        JobSilence{"FormDocumentsAnswerTrickled",
                   Form,
                   {.AnswersAfter = DocumentsEnd, .Fate = TFate::Trickled},
                   TTold::MayHavePrinted,
                   Slow,
                   true},
        JobSilence{"SummaryHungUpAtTheDocumentsAnswer",
                   Summary,
                   {.AnswersAfter = DocumentsEnd, .Fate = TFate::HungUp},
                   TTold::MayHavePrinted,
                   Ended,
                   true},
        JobSilence{"FormToAStoppedQueueDocumentsAnswerLost",
                   Form,
                   {.AnswersAfter = DocumentsEnd, .Fate = TFate::Lost},
                   TTold::MayHavePrinted,
                   Silent,
                   false,
                   true},
        JobSilence{"FormToAStoppedQueueCutOffAtCreateJob",
                   Form,
                   {.SilentFrom = {CreateJob}, .HangsUp = true},
                   TTold::MayBeLeft,
                   Ended,
                   false,
                   true}),
    [](const testing::TestParamInfo<JobSilence>& info) { return info.param.Name; });

TEST_F(RelayTest, AServerThatIsSlowButInTimeIsUsed) {
    StartWith({Item(0, "6", 5)});
    // The counterpart to the plans above: a small delay must not be taken for a failure, and the
    // job must go through without falling back to a file.
    Relay.Follow({.Delay = std::chrono::milliseconds(20)});
    OnDialog("Return");
    Command(Form);
    EXPECT_THAT(Each(Cups.Jobs(), &TCupsServer::Job::Queue), ElementsAre("Office"));
}

// Unlike a printing system that nobody named and that is not there
TEST_F(SilenceTest, AServerThatWasNamedAndCannotBeReachedIsSaid) {
    StartWith({Item(0, "6", 5)});
    // Comes after the start, so the command is the first to find nobody at the address.
    Cups.PointAtNoListener();
    OnDialog([this] {
        EXPECT_EQ(Devices().count(), 1) << "only the file";
        PrintToFile();
    });
    Command(Form);
    EXPECT_THAT(Messages(), ElementsAre(AllOf(StartsWith("The printing system at " + Cups.Address() +
                                                         " cannot be reached."),
                                              HasSubstr("offers a file"))));
    EXPECT_TRUE(std::filesystem::exists(Home.Path("out.pdf")));
}

} // namespace
