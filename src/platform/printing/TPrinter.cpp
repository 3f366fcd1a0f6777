/*
 * Lets the user set up the paper and print a printout through Qt's dialogs, and turns the chosen
 * pages into a PDF. Both ways in shield the toolkit first, then make or reuse one job, which keeps
 * the device, paper and folder between dialogs. Printing fills that job with proposals, runs the
 * dialog, and reads the choices back before any page is drawn. The pages are drawn into memory,
 * and the finished PDF then goes to a file or to a CUPS queue, as an empty or a filled queue name
 * decides.
 */
#include "platform/printing/TPrinter.h"

#include "platform/printing/TCupsLibrary.h"
#include "platform/printing/TCupsQueue.h"
#include "platform/printing/TPaperKeeper.h"
#include "platform/printing/TPrintCommand.h"
#include "platform/printing/TPrintDialog.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Dispatch.h"
#include "platform/qt/Painting.h"
#include "platform/system/Host.h"
#include "platform/system/Path.h"
#include "platform/system/TStagedFile.h"
#include "platform/system/Text.h"
#include "platform/window/TApplication.h"

#include <QBuffer>
#include <QDir>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>
#include <QProgressDialog>
#include <QStandardPaths>

#include <cstring>
#include <map>

namespace {

constexpr std::string_view AskForFile = "FILE:";
constexpr int AbortDialogDelay = 500;
// Where Qt's print dialog leaves the printing system's options that it collected, as name and value in
// turn
constexpr auto CollectedOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// In thousandths of an inch. They leave 7.95 inches across a landscape A4 page, and 7.8 across a portrait
// one.
TSize MarginsOf(const QPageLayout& layout) {
    // Each margin counts for one side, so the page loses it twice: GetPageSize takes both off,
    // while RenderPdf shifts the drawing by one.
    return layout.orientation() == QPageLayout::Landscape ? TSize{500, 150} : TSize{230, 250};
}

// The host may name a documents folder that does not exist; the home stands in, since nothing here
// creates it.
QString DocumentsDirectory() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

// Qt's printer, made only when a dialog needs it: finding the host's printers takes time.
class TPrinter::Job : public QPrinter {
public:
    // Aborted is the user's own cancel, and Print says nothing of it; Failed is told together with
    // Reason.
    enum class Outcome { Printed, Aborted, Failed };
    // Document repeats the pages within the PDF; Queue leaves one copy in it and sends the number
    // as an option.
    enum class CopiesBy { Document, Queue };

    Job(const std::optional<TPrinterDevice>& device, QString fileFolder)
        : QPrinter(HighResolution), FileFolder(std::move(fileFolder)) {
        // No device at all is taken as a file too, so that the job can still be set up and the
        // dialog opened.
        if (device && device->Driver != PdfDriver) {
            Queue = ToQt(device->Name);
            setPrinterName(Queue);
            return;
        }
        setOutputFormat(PdfFormat);
        // A file has no printer to give it a paper, so the locale's measurement system picks the
        // first one.
        setPageSize(QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                         : QPageSize::A4));
        // A port that asks for the file leaves FixedFile empty, and ProposedFile then builds a
        // name from the title.
        if (device && device->Port != AskForFile) {
            // A relative port counts from the program's folder, not from the working directory,
            // which may be anywhere.
            const bool absolute = IsAbsolutePath(device->Port);
            FixedFile = ToQt(HostPath(absolute ? device->Port : JoinPath(ProgramDirectory(), device->Port)));
        }
    }

    // The printer that the job goes to; empty for a file
    const QString& GetQueue() const { return Queue; }

    // Why the job's printer cannot take it
    std::optional<std::string> QueueProblem() const {
        // A file has no queue to be asked about, so it never has a problem here.
        return Queue.isEmpty() ? std::nullopt : TCupsQueue(FromQt(Queue)).Problem();
    }

    // The device's own file comes first. Otherwise a title such as "Report 3/4" becomes "Report
    // 3-4.pdf", as its slash would be read as a folder.
    QString ProposedFile(const std::string& title) const {
        if (!FixedFile.isEmpty())
            return FixedFile;
        const QDir directory(FileFolder.isEmpty() ? DocumentsDirectory() : FileFolder);
        return directory.filePath(ToQt(title).replace('/', '-') + ".pdf");
    }

    // Left alone for a queue: an output file name would switch Qt's printer from the printer to a
    // file.
    void ProposeFile(const std::string& title) {
        if (Queue.isEmpty())
            setOutputFileName(ProposedFile(title));
    }

    // What the dialog chooses holds until another dialog chooses again.
    bool RunDialog(QDialog& dialog) {
        // Made before the dialog runs and asked only once it is accepted, so a cancelled dialog
        // leaves Paper as it was.
        const TPaperKeeper papers(dialog, Paper);
        if (RunModal(dialog, TModalFocus::Leaves) != QDialog::Accepted)
            return false;
        if (const auto paper = papers.Accepted())
            Paper = paper;
        // Set after each accepted dialog, even one that gave no paper, so that an earlier choice
        // still holds.
        if (Paper)
            setPageSize(*Paper);
        // Either sign of a file empties the queue, and Print then goes by the queue alone. The
        // device that the job began with no longer matters.
        Queue = outputFormat() == PdfFormat || !outputFileName().isEmpty() ? QString() : printerName();
        return true;
    }

    // Qt does not notice a PDF that could not be written or handed over, so it is made in memory.
    Outcome RunToFile(TPrinter& printer, TPrintout& printout) {
        QByteArray pdf;
        if (const Outcome outcome = RenderPdf(printer, printout, CopiesBy::Document, pdf);
            outcome != Outcome::Printed)
            return outcome;

        // The file is touched only after the whole PDF was made, so a cancelled or failed printout
        // leaves an earlier file of that name as it was.
        TStagedFile file;
        if (file.Replace(FromQt(outputFileName()), {pdf.constData(), std::size_t(pdf.size())})) {
            // Remembered only after a successful write, so that a folder that refused the file is
            // not proposed next time.
            FileFolder = QFileInfo(outputFileName()).path();
            return Outcome::Printed;
        }
        Reason = FromQt(outputFileName()) + " could not be written.";
        // An error of zero has no system reason to add.
        if (file.Error() != 0)
            Reason += std::string("\n") + std::strerror(file.Error());
        return Outcome::Failed;
    }

    // The queue makes the copies, so that each begins on a sheet of its own.
    Outcome RunToQueue(TPrinter& printer, TPrintout& printout) {
        QByteArray pdf;
        if (const Outcome outcome = RenderPdf(printer, printout, CopiesBy::Queue, pdf);
            outcome != Outcome::Printed)
            return outcome;
        // The PDF holds one copy and the options carry the number. Both must change together: with
        // 3 copies in each, 9 would come out.
        const TCupsQueue::TResult result =
            TCupsQueue(FromQt(Queue))
                .Submit(printout.Title, {pdf.constData(), std::size_t(pdf.size())}, QueueOptions(Copies));
        Reason = result.Text;
        if (result.Outcome == TCupsQueue::TOutcome::Waiting)
            TPrintCommand::Tell("\"" + printout.Title + "\" waits in a stopped queue.\n" + result.Text);
        // Not to be told as not printed, for a user who would print it again
        if (result.Outcome == TCupsQueue::TOutcome::Unconfirmed)
            TPrintCommand::Tell("\"" + printout.Title + "\" was handed to the printer " + FromQt(Queue) +
                                ", but not confirmed.\n" + result.Text);
        // Waiting and Unconfirmed were told above and count as printed, or Print would tell the
        // user a second time that nothing was.
        return result.Outcome == TCupsQueue::TOutcome::Failed ? Outcome::Failed : Outcome::Printed;
    }

    const QString& LastFileFolder() const { return FileFolder; }

    // To be read only after Failed. RenderPdf fills it before the steps that can fail, so it may
    // hold text after an abort too.
    std::string Reason;
    // Of this job: the printer's own, or one where the printout offers no choice
    int Copies = 1;

private:
    // The printout gets its page size and begins before it is asked for its pages; the painter
    // starts only when there is a page to draw. Callers may use pdf only when the outcome is
    // Printed.
    Outcome RenderPdf(TPrinter& printer, TPrintout& printout, CopiesBy copies, QByteArray& pdf) {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(ToQt(printout.Title));
        writer.setCreator(ToQt(TApplication::Get().Name));

        // Lasts until the return, so that neither the drawing nor the progress dialog counts
        // against the step's time.
        const TPrintCommand::TOwnWork making;
        QPainter painter;
        TSurface surface{painter};
        TDC dc(surface, TMapMode::HiEnglish);
        printout.SetPrintParams(dc, printer.GetPageSize());
        printout.BeginPrinting();

        const std::vector<int> pages =
            PagesInOrder(printer, printout, copies == CopiesBy::Document ? Copies : 1);
        // Happens where the chosen range starts past the printout's last page.
        if (pages.empty()) {
            Reason = "It has none of the pages that were chosen.";
            return Outcome::Failed;
        }

        // Set ahead for each of the failures below; a success leaves it unread.
        Reason = "The printout could not be made.";
        // The page has no margins of its own, since the shift below makes them. It is set before
        // the painter begins, so that the first page has it already.
        writer.setPageLayout(QPageLayout(pageLayout().pageSize(), pageLayout().orientation(), {}));
        if (!painter.begin(&writer))
            return Outcome::Failed;
        // From here on one unit is a thousandth of an inch: at 1200 dots an inch, it is 1.2 dots.
        painter.scale(qreal(writer.logicalDpiX()) / HiEnglishPerInch,
                      qreal(writer.logicalDpiY()) / HiEnglishPerInch);
        // Comes after the scaling, so that the margins are taken in thousandths of an inch and not
        // in dots.
        painter.translate(MarginsOf(pageLayout()).Width, MarginsOf(pageLayout()).Height);
        const Outcome outcome = PrintPages(printout, pages, writer);
        // The painter is ended whatever the outcome, which completes the PDF. A failure to end
        // spoils a printed outcome, but an abort stays an abort.
        return painter.end() || outcome != Outcome::Printed ? outcome : Outcome::Failed;
    }

    // Pages 1 to 3, last page first, in 2 copies give 3 2 1 3 2 1 when collated, and 3 3 2 2 1 1
    // when not.
    std::vector<int> PagesInOrder(const TPrinter& printer, TPrintout& printout, int copies) const {
        std::vector<int> pages;
        // The first page that the printout lacks ends the range, so a last page beyond its end
        // does no harm.
        for (int page = printer.Pages.First; page <= printer.Pages.Last && printout.HasPage(page); ++page)
            pages.push_back(page);
        // Turned before the copies are made, so that each collated copy runs backwards by itself.
        if (pageOrder() == LastPageFirst)
            std::ranges::reverse(pages);
        std::vector<int> copied;
        if (collateCopies())
            for (int copy = 0; copy < copies; ++copy)
                copied.insert(copied.end(), pages.begin(), pages.end());
        else
            for (const int page : pages)
                copied.insert(copied.end(), copies, page);
        return copied;
    }

    TCupsQueue::TOptions QueueOptions(int copies) {
        TCupsQueue::TOptions options;
        if (copies > 1) {
            options.push_back({"copies", std::to_string(copies)});
            options.push_back({"multiple-document-handling", collateCopies()
                                                                 ? "separate-documents-collated-copies"
                                                                 : "separate-documents-uncollated-copies"});
        }
        // A custom size is not sent as a medium from here.
        if (const QPageSize paper = pageLayout().pageSize(); paper.id() != QPageSize::Custom)
            options.push_back({"media", FromQt(paper.key())});
        static const std::map<DuplexMode, const char*> sides = {{DuplexNone, "one-sided"},
                                                                {DuplexLongSide, "two-sided-long-edge"},
                                                                {DuplexShortSide, "two-sided-short-edge"}};
        // DuplexAuto has no entry, so nothing is said of the sides and the choice stays with the
        // queue.
        if (const auto side = sides.find(duplex()); side != sides.end())
            options.push_back({"sides", side->second});
        if (colorMode() == GrayScale)
            options.push_back({"print-color-mode", "monochrome"});
        const QStringList collected = printEngine()->property(CollectedOptions).toStringList();
        // Names and values alternate; a last name without its value is left out, so 5 entries give
        // 2 options.
        for (qsizetype name = 0; name + 1 < collected.size(); name += 2)
            options.push_back({FromQt(collected[name]), FromQt(collected[name + 1])});
        return options;
    }

    static Outcome PrintPages(TPrintout& printout, const std::vector<int>& pages, QPagedPaintDevice& device) {
        QProgressDialog abortDialog(ToQt("Printing " + printout.Title), "Cancel", 0, std::ssize(pages),
                                    ActiveTopLevelWidget());
        abortDialog.setWindowTitle(ToQt(TApplication::Get().Name));
        abortDialog.setWindowModality(Qt::WindowModal);
        // In milliseconds: a printout that is expected to finish sooner shows no dialog.
        abortDialog.setMinimumDuration(AbortDialogDelay);
        for (int done = 0; const int page : pages) {
            // Being modal, the dialog handles waiting events as its value is set, so a click on
            // Cancel is seen by the check that follows.
            abortDialog.setValue(done);
            if (abortDialog.wasCanceled())
                return Outcome::Aborted;
            // The painter has already opened the first page; asking for another before it would
            // leave a blank sheet in front.
            if (done++ > 0 && !device.newPage())
                return Outcome::Failed;
            printout.PrintPage(page);
        }
        return Outcome::Printed;
    }

    QString Queue;
    // Taken from the device as the job is made, and not changed by what a dialog chooses.
    QString FixedFile;
    // Of the last file that a job wrote, for the next one; empty before the first
    QString FileFolder;
    // Empty until a dialog is accepted with a paper; until then the page size is left as it
    // stands.
    std::optional<QPageSize> Paper;
};

// Takes everything from the third field to the end of the text as the port: "PDF,PDF,/tmp/a,b.pdf"
// gives "/tmp/a,b.pdf". An empty field among the first three gives nothing.
std::optional<TPrinterDevice> TPrinterDevice::Parse(std::string_view text) {
    const auto fields = Split(text, ',');
    if (fields.size() < 3 || fields[0].empty() || fields[1].empty() || fields[2].empty())
        return std::nullopt;
    // The port may be a path with commas of its own.
    return TPrinterDevice{std::string(fields[0]), std::string(fields[1]),
                          std::string(fields[2].begin(), text.end())};
}

// Makes no job yet. A text that cannot be parsed is kept for DeviceProblem to quote, and Device
// stays empty.
TPrinter::TPrinter(std::string fileFolder) : FileFolder(std::move(fileFolder)) {
    const std::string device = DefaultPrinterDevice().value_or(FileDevice);
    Device = TPrinterDevice::Parse(device);
    if (!Device)
        UnusableDevice = device;
}

// Defined here, where Job is a complete type, as the pointer that owns it needs to delete it.
TPrinter::~TPrinter() = default;

std::string TPrinter::LastFileFolder() const {
    return CurrentJob ? FromQt(CurrentJob->LastFileFolder()) : FileFolder;
}

// Device and FileFolder are read at the first call alone; later calls return the same job with
// what its dialogs chose.
TPrinter::Job& TPrinter::GetJob() {
    if (!CurrentJob)
        CurrentJob = std::make_unique<Job>(Device, ToQt(FileFolder));
    return *CurrentJob;
}

bool TPrinter::ResetDC() {
    return GetJob().setPageOrientation(Orientation == TPaperOrientation::Landscape ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
}

// Needs a job already made, as it cannot make one itself. Portrait A4, about 8270 by 11690, gives
// 7810 by 11190.
TSize TPrinter::GetPageSize() const {
    const QPageLayout layout = CurrentJob->pageLayout();
    const QSize paper = (layout.fullRect(QPageLayout::Inch).size() * HiEnglishPerInch).toSize();
    return {paper.width() - 2 * MarginsOf(layout).Width, paper.height() - 2 * MarginsOf(layout).Height};
}

// The way back from ResetDC: the dialog may have turned the page, and the next ResetDC would undo
// that.
void TPrinter::TakeOrientation() {
    const bool landscape = GetJob().pageLayout().orientation() == QPageLayout::Landscape;
    Orientation = landscape ? TPaperOrientation::Landscape : TPaperOrientation::Portrait;
}

// A named file needs no printer, and so no printing system.
bool TPrinter::NeedsPrinters() const {
    // Without a usable device, or with a file still to be asked for, the user picks in the dialog,
    // which lists printers too.
    return !Device || Device->Driver != PdfDriver || Device->Port == AskForFile;
}

void TPrinter::ShieldToolkit() {
    TPrintCommand::ShieldToolkit(NeedsPrinters());
}

std::optional<std::string> TPrinter::PrintersMissed() const {
    if (!NeedsPrinters())
        return std::nullopt;
    // Silence is reported in any case; a missing system only where the CUPS library is there and a
    // server was named.
    const TPrintCommand::TAnswer system = TPrintCommand::PrintingSystem();
    // Where nobody named a printing system and none is there, there are no printers to miss.
    const bool missed =
        system.State == TPrintCommand::TState::Silent ||
        (system.State == TPrintCommand::TState::Missing && TCups::Get() && CupsServerNamed(*TCups::Get()));
    return missed ? std::optional(system.Problem) : std::nullopt;
}

std::optional<std::string> TPrinter::DeviceProblem() const {
    if (UnusableDevice.empty())
        return std::nullopt;
    return "The device \"" + UnusableDevice +
           "\" in WIN.INI names no printer and no file: it should read printer,CUPS,printer or PDF,PDF,file.";
}

// An unusable device is told first and hides a missing printing system, so the user gets one
// message at most. Cancelling keeps the orientation.
void TPrinter::Setup() {
    ShieldToolkit();
    ResetDC();
    if (const auto unusable = DeviceProblem())
        TPrintCommand::Tell(*unusable + "\nThe paper can be set up for a file until it is corrected.");
    else if (const auto missed = PrintersMissed())
        TPrintCommand::Tell(*missed + "\nThe paper can be set up for a file until it answers.");
    QPageSetupDialog dialog(&GetJob(), ActiveTopLevelWidget());
    if (GetJob().RunDialog(dialog))
        TakeOrientation();
}

// True only when the printout was printed or handed to the queue; a cancelled dialog, an abort and
// a failure all give false.
bool TPrinter::Print(TPrintout& printout) {
    ShieldToolkit();
    Job& job = GetJob();
    const TPageRange offered = printout.GetDialogInfo();
    // A printout of one copy leaves the copies chosen for the others as they were.
    const bool offersCopies = printout.OffersCopies();
    job.setDocName(ToQt(printout.Title));
    job.ProposeFile(printout.Title);
    job.setCopyCount(offersCopies ? Copies : 1);
    // The job outlives each printout, so the range chosen for the last one is cleared before the
    // dialog shows.
    job.setPrintRange(QPrinter::AllPages);
    job.setFromTo(0, 0);
    const std::optional<std::string> unusable = DeviceProblem();
    // The queue is asked only where the device could be read. Either problem makes the dialog open
    // with no device picked.
    const std::optional<std::string> problem = unusable ? unusable : job.QueueProblem();
    if (unusable)
        TPrintCommand::Tell(*unusable + "\nChoose a printer, or a file, in the print dialog.");
    else if (problem)
        TPrintCommand::Tell("The printer " + FromQt(job.GetQueue()) + " cannot be used.\n" + *problem +
                            "\nChoose another printer, or a file, in the print dialog.");
    else if (const auto missed = PrintersMissed())
        TPrintCommand::Tell(*missed + "\nThe print dialog offers a file until it answers.");
    ResetDC();
    TPrintDialog dialog(job, job.GetQueue(), problem.has_value(), job.ProposedFile(printout.Title), offered,
                        offersCopies, ActiveTopLevelWidget());
    if (!job.RunDialog(dialog))
        return false;
    TakeOrientation();

    if (offersCopies)
        Copies = job.copyCount();
    job.Copies = offersCopies ? Copies : 1;
    // A range without a first page counts as no choice, and all pages are printed.
    Pages = job.printRange() == QPrinter::PageRange && job.fromPage() > 0
                ? TPageRange{job.fromPage(), job.toPage()}
                : AllPages;
    // Read after the dialog, which may have switched from a printer to a file or back.
    const Job::Outcome outcome =
        job.GetQueue().isEmpty() ? job.RunToFile(*this, printout) : job.RunToQueue(*this, printout);
    if (outcome == Job::Outcome::Failed)
        TPrintCommand::Tell("\"" + printout.Title + "\" was not printed.\n" + job.Reason);
    return outcome == Job::Outcome::Printed;
}
