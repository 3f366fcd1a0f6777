#include "platform/printing/TPrinter.h"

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
#include <QDir>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStandardPaths>

#include <cstring>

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

} // namespace

// Qt's printer, made only when a dialog needs it: finding the host's printers takes time.
class TPrinter::Job : public QPrinter {
public:
    enum class Outcome { Printed, Aborted, Failed };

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

    Outcome Run(TPrinter& printer, TPrintout& printout, QPagedPaintDevice& device) {
        QPainter painter;
        TSurface surface{painter};
        TDC dc(surface, TMapMode::HiEnglish);
        printout.SetPrintParams(dc, printer.GetPageSize());
        printout.BeginPrinting();

        std::vector<int> pages;
        for (int copy = 0; copy < printer.Copies; ++copy)
            for (int page = printer.Pages.First; page <= printer.Pages.Last && printout.HasPage(page); ++page)
                pages.push_back(page);
        if (pages.empty()) {
            Reason = "It has none of the pages that were chosen.";
            return Outcome::Failed;
        }
        if (pageOrder() == LastPageFirst)
            std::ranges::reverse(pages);

        Reason = "The printer did not take the job.";
        setCopyCount(1);
        setFullPage(true);
        if (&device != this)
            device.setPageLayout(QPageLayout(pageLayout().pageSize(), pageLayout().orientation(), {}));
        if (!painter.begin(&device))
            return Outcome::Failed;
        painter.scale(qreal(device.logicalDpiX()) / HiEnglishPerInch,
                      qreal(device.logicalDpiY()) / HiEnglishPerInch);
        painter.translate(MarginsOf(pageLayout()).Width, MarginsOf(pageLayout()).Height);
        const Outcome outcome = PrintPages(printout, pages, device);
        if (outcome != Outcome::Printed && &device == this)
            abort();
        const bool ended = painter.end() && (&device != this || printerState() != Error);
        return outcome == Outcome::Printed && !ended ? Outcome::Failed : outcome;
    }

    // Qt does not notice a PDF file that could not be written, so it is made in memory.
    Outcome RunToFile(TPrinter& printer, TPrintout& printout) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setTitle(ToQt(printout.Title));
        writer.setCreator(ToQt(TApplication::Get().Name));
        if (const Outcome outcome = Run(printer, printout, writer); outcome != Outcome::Printed)
            return outcome;

        TStagedFile file;
        if (file.Replace(FromQt(outputFileName()), {pdf.data().constData(), std::size_t(pdf.size())}))
            return Outcome::Printed;
        Reason = FromQt(outputFileName()) + " could not be written.";
        if (file.Error() != 0)
            Reason += std::string("\n") + std::strerror(file.Error());
        return Outcome::Failed;
    }

    std::string Reason;

private:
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
        job.ToFile() ? job.RunToFile(*this, printout) : job.Run(*this, printout, job);
    if (outcome == Job::Outcome::Failed)
        ReportFailure(printout.Title, job.Reason);
    return outcome == Job::Outcome::Printed;
}
