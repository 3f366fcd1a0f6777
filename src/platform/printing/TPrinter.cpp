#include "platform/printing/TPrinter.h"

#include "platform/printing/TCupsQueue.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Dispatch.h"
#include "platform/qt/Painting.h"
#include "platform/system/Host.h"
#include "platform/system/Path.h"
#include "platform/system/TStagedFile.h"
#include "platform/system/Text.h"
#include "platform/window/CommonDialogs.h"
#include "platform/window/TApplication.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStandardPaths>

#include <cstring>
#include <map>

namespace {

constexpr std::string_view AskForFile = "FILE:";
constexpr int AbortDialogDelay = 500;
constexpr int WidthForPaths = 340;

// In thousandths of an inch. They leave 7.95 inches across a landscape A4 page, and 7.8 across a portrait
// one.
TSize MarginsOf(const QPageLayout& layout) {
    return layout.orientation() == QPageLayout::Landscape ? TSize{500, 150} : TSize{230, 250};
}

QString DocumentsDirectory() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

void ReportFailure(const std::string& title, const std::string& reason) {
    MessageBox("\"" + title + "\" was not printed.\n" + reason, TApplication::Get().Name,
               {.Icon = TMessageIcon::Exclamation});
}

// Qt's print dialog picks the host's default printer when it is shown, even for a job that goes to a
// file. Once it has, this picks the job's own choice again.
class TKeepChoice : public QObject {
public:
    TKeepChoice(QPrintDialog& dialog, bool toFile) : QObject(&dialog), ToFile(toFile) {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        watched->removeEventFilter(this);
        // The file is the last of the printers that the dialog offers.
        if (auto* printers = watched->findChild<QComboBox*>("printers"); printers && ToFile)
            printers->setCurrentIndex(printers->count() - 1);
        return false;
    }

private:
    const bool ToFile;
};

} // namespace

// Qt's printer, made only when a dialog needs it: finding the host's printers takes time.
class TPrinter::Job : public QPrinter {
public:
    enum class Outcome { Printed, Aborted, Failed };
    enum class CopiesBy { Document, Queue };

    explicit Job(const std::optional<TPrinterDevice>& device) : QPrinter(HighResolution) {
        if (device && device->Driver != PdfDriver) {
            setPrinterName(ToQt(device->Name));
            return;
        }
        setOutputFormat(PdfFormat);
        setPageSize(QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                         : QPageSize::A4));
        if (device && device->Port != AskForFile) {
            const bool absolute = IsAbsolutePath(device->Port);
            FixedFile = ToQt(HostPath(absolute ? device->Port : JoinPath(ProgramDirectory(), device->Port)));
        }
    }

    bool ToFile() const { return outputFormat() == PdfFormat || !outputFileName().isEmpty(); }

    void ProposeFile(const std::string& title) {
        if (!ToFile())
            return;
        const QDir directory(outputFileName().isEmpty() ? DocumentsDirectory()
                                                        : QFileInfo(outputFileName()).path());
        setOutputFileName(FixedFile.isEmpty() ? directory.filePath(ToQt(title).replace('/', '-') + ".pdf")
                                              : FixedFile);
    }

    // Qt does not notice a PDF that could not be written or handed over, so it is made in memory.
    Outcome RunToFile(TPrinter& printer, TPrintout& printout) {
        QByteArray pdf;
        if (const Outcome outcome = RenderPdf(printer, printout, CopiesBy::Document, pdf);
            outcome != Outcome::Printed)
            return outcome;

        TStagedFile file;
        if (file.Replace(FromQt(outputFileName()), {pdf.constData(), std::size_t(pdf.size())}))
            return Outcome::Printed;
        Reason = FromQt(outputFileName()) + " could not be written.";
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
        TCupsQueue queue(FromQt(printerName()));
        if (const auto reason = queue.Submit(printout.Title, {pdf.constData(), std::size_t(pdf.size())},
                                             QueueOptions(printer.Copies))) {
            Reason = *reason;
            return Outcome::Failed;
        }
        return Outcome::Printed;
    }

    std::string Reason;

private:
    Outcome RenderPdf(TPrinter& printer, TPrintout& printout, CopiesBy copies, QByteArray& pdf) {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(ToQt(printout.Title));
        writer.setCreator(ToQt(TApplication::Get().Name));

        QPainter painter;
        TSurface surface{painter};
        TDC dc(surface, TMapMode::HiEnglish);
        printout.SetPrintParams(dc, printer.GetPageSize());
        printout.BeginPrinting();

        std::vector<int> pages;
        // The printout may have settled the copies as it began.
        for (int copy = 0; copy < (copies == CopiesBy::Document ? printer.Copies : 1); ++copy)
            for (int page = printer.Pages.First; page <= printer.Pages.Last && printout.HasPage(page); ++page)
                pages.push_back(page);
        if (pages.empty()) {
            Reason = "It has none of the pages that were chosen.";
            return Outcome::Failed;
        }
        if (pageOrder() == LastPageFirst)
            std::ranges::reverse(pages);

        Reason = "The printout could not be made.";
        writer.setPageLayout(QPageLayout(pageLayout().pageSize(), pageLayout().orientation(), {}));
        if (!painter.begin(&writer))
            return Outcome::Failed;
        painter.scale(qreal(writer.logicalDpiX()) / HiEnglishPerInch,
                      qreal(writer.logicalDpiY()) / HiEnglishPerInch);
        painter.translate(MarginsOf(pageLayout()).Width, MarginsOf(pageLayout()).Height);
        const Outcome outcome = PrintPages(printout, pages, writer);
        return painter.end() || outcome != Outcome::Printed ? outcome : Outcome::Failed;
    }

    TCupsQueue::TOptions QueueOptions(int copies) const {
        TCupsQueue::TOptions options;
        if (copies > 1)
            options.push_back({"copies", std::to_string(copies)});
        if (const QPageSize paper = pageLayout().pageSize(); paper.id() != QPageSize::Custom)
            options.push_back({"media", FromQt(paper.key())});
        static const std::map<DuplexMode, const char*> sides = {{DuplexNone, "one-sided"},
                                                                {DuplexLongSide, "two-sided-long-edge"},
                                                                {DuplexShortSide, "two-sided-short-edge"}};
        if (const auto side = sides.find(duplex()); side != sides.end())
            options.push_back({"sides", side->second});
        if (colorMode() == GrayScale)
            options.push_back({"print-color-mode", "monochrome"});
        return options;
    }

    static Outcome PrintPages(TPrintout& printout, const std::vector<int>& pages, QPagedPaintDevice& device) {
        QProgressDialog abortDialog(ToQt("Printing " + printout.Title), "Cancel", 0, std::ssize(pages),
                                    ActiveTopLevelWidget());
        abortDialog.setWindowTitle(ToQt(TApplication::Get().Name));
        abortDialog.setWindowModality(Qt::WindowModal);
        abortDialog.setMinimumDuration(AbortDialogDelay);
        for (int done = 0; const int page : pages) {
            abortDialog.setValue(done);
            if (abortDialog.wasCanceled())
                return Outcome::Aborted;
            if (done++ > 0 && !device.newPage())
                return Outcome::Failed;
            printout.PrintPage(page);
        }
        return Outcome::Printed;
    }

    QString FixedFile;
};

std::optional<TPrinterDevice> TPrinterDevice::Parse(std::string_view text) {
    const auto fields = Split(text, ',');
    if (fields.size() < 3 || fields[0].empty() || fields[1].empty() || fields[2].empty())
        return std::nullopt;
    // The port may be a path with commas of its own.
    return TPrinterDevice{std::string(fields[0]), std::string(fields[1]),
                          std::string(fields[2].begin(), text.end())};
}

TPrinter::TPrinter() : Device(TPrinterDevice::Parse(DefaultPrinterDevice())) {}

TPrinter::~TPrinter() = default;

TPrinter::Job& TPrinter::GetJob() {
    if (!CurrentJob)
        CurrentJob = std::make_unique<Job>(Device);
    return *CurrentJob;
}

bool TPrinter::ResetDC() {
    return GetJob().setPageOrientation(Orientation == TPaperOrientation::Landscape ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
}

TSize TPrinter::GetPageSize() const {
    const QPageLayout layout = CurrentJob->pageLayout();
    const QSize paper = (layout.fullRect(QPageLayout::Inch).size() * HiEnglishPerInch).toSize();
    return {paper.width() - 2 * MarginsOf(layout).Width, paper.height() - 2 * MarginsOf(layout).Height};
}

bool TPrinter::RunDialog(const std::function<bool()>& dialog) {
    ResetDC();
    if (!dialog())
        return false;
    const bool landscape = GetJob().pageLayout().orientation() == QPageLayout::Landscape;
    Orientation = landscape ? TPaperOrientation::Landscape : TPaperOrientation::Portrait;
    return true;
}

void TPrinter::Setup() {
    RunDialog([this] {
        QPageSetupDialog dialog(&GetJob(), ActiveTopLevelWidget());
        return RunModal(dialog, TModalFocus::Leaves) == QDialog::Accepted;
    });
}

bool TPrinter::Print(TPrintout& printout) {
    Job& job = GetJob();
    const TPageRange offered = printout.GetDialogInfo();
    job.setDocName(ToQt(printout.Title));
    job.ProposeFile(printout.Title);
    job.setCopyCount(Copies);
    job.setPrintRange(QPrinter::AllPages);
    job.setFromTo(0, 0);
    const bool accepted = RunDialog([&] {
        QPrintDialog dialog(&job, ActiveTopLevelWidget());
        new TKeepChoice(dialog, job.ToFile());
        dialog.setOption(QPrintDialog::PrintPageRange, offered.Last > 0);
        dialog.setOption(QPrintDialog::PrintCollateCopies, false);
        if (auto* fileName = dialog.findChild<QLineEdit*>("filename"))
            fileName->setMinimumWidth(WidthForPaths);
        if (offered.Last > 0)
            dialog.setMinMax(offered.First, offered.Last);
        return RunModal(dialog, TModalFocus::Leaves) == QDialog::Accepted;
    });
    if (!accepted)
        return false;

    Copies = job.copyCount();
    Pages = job.printRange() == QPrinter::PageRange && job.fromPage() > 0
                ? TPageRange{job.fromPage(), job.toPage()}
                : AllPages;
    const Job::Outcome outcome =
        job.ToFile() ? job.RunToFile(*this, printout) : job.RunToQueue(*this, printout);
    if (outcome == Job::Outcome::Failed)
        ReportFailure(printout.Title, job.Reason);
    return outcome == Job::Outcome::Printed;
}
