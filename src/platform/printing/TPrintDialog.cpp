#include "platform/printing/TPrintDialog.h"

#include "platform/qt/Pasting.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <functional>

namespace {

constexpr int WidthForPaths = 340;
constexpr int NoDevice = -1;

// Qt's names for the parts of its dialog
constexpr const char* DeviceList = "printers";
constexpr const char* FileField = "filename";
constexpr const char* PropertiesButton = "properties";
constexpr const char* DeviceDetails[] = {"location", "type"};
// The page ranges that the printing system would pick out of the document, and the group of all ranges
constexpr const char* SystemPageRanges[] = {"pagesRadioButton", "pagesLineEdit"};
constexpr const char* PageRanges = "gbPrintRange";
// The group of the copies, their collation and their order, and the tab that holds it with the page ranges
constexpr const char* CopiesGroup = "groupBox";
constexpr const char* CopiesTab = "copiesTab";
// The range that the program prints itself: its choice, and its first and last pages
constexpr const char* ChosenPages = "printRange";
constexpr const char* FirstPage = "from";
constexpr const char* LastPage = "to";
// The part of Qt's dialog that asks the printing system for the picked printer and its properties
constexpr const char* PrinterPart = "QUnixPrintWidget";

// Qt's slot is connected anew after the question, so that the question comes first. A toolkit without
// that slot goes on as it is.
template <class Sender, class Signal>
void AskFirst(Sender& sender, Signal signal, const char* qtSignal, QObject& qt, const char* qtSlot,
              const std::function<void()>& ask) {
    if (QObject::disconnect(&sender, qtSignal, &qt, qtSlot)) {
        QObject::connect(&sender, signal, &qt, ask);
        QObject::connect(&sender, qtSignal, &qt, qtSlot);
    }
}

} // namespace

TPrintDialog::TPrintDialog(QPrinter& job, const QString& queue, bool queueMissing,
                           const QString& proposedFile, TPageRange offered, bool offersCopies,
                           QWidget* parent)
    : QPrintDialog(&job, parent), Queue(queue), QueueMissing(queueMissing), OffersPages(offered.Last > 0),
      OffersCopies(offersCopies), Devices(findChild<QComboBox*>(DeviceList)),
      FileName(findChild<QLineEdit*>(FileField)) {
    setOption(PrintPageRange, OffersPages);
    setOption(PrintCollateCopies, OffersCopies);
    if (offered.Last > 0)
        setMinMax(offered.First, offered.Last);
    if (FileName) {
        FileName->setMinimumWidth(WidthForPaths);
        // Qt would make the job's title, with the slashes of its date, into folders under the home.
        if (!Queue.isEmpty())
            FileName->setText(proposedFile);
    }
    auto* const properties = findChild<QAbstractButton*>(PropertiesButton);
    if (!Devices || !properties)
        return;
    // Qt leaves the button on where no device is picked, and would show the properties of none.
    connect(Devices, &QComboBox::currentIndexChanged, properties,
            [properties](int device) { properties->setEnabled(device != NoDevice); });
    AskBeforeQt(*properties);
}

// Qt waits minutes for a printing system that stopped answering while the dialog was open, as a printer
// is picked and as its properties are shown; so the system is asked first, within seconds. Where it does
// not answer, Qt's questions then fail at once, and Print says why.
void TPrintDialog::AskBeforeQt(QAbstractButton& properties) {
    const auto parts = findChildren<QWidget*>();
    const auto qt =
        std::ranges::find_if(parts, [](const QWidget* part) { return part->inherits(PrinterPart); });
    if (qt == parts.end())
        return;
    const auto ask = [this] { AskForPickedPrinter(); };
    AskFirst(*Devices, &QComboBox::currentIndexChanged, SIGNAL(currentIndexChanged(int)), **qt,
             SLOT(_q_printerChanged(int)), ask);
    AskFirst(properties, &QAbstractButton::clicked, SIGNAL(clicked()), **qt, SLOT(_q_btnPropertiesClicked()),
             ask);
}

void TPrintDialog::AskForPickedPrinter() {
    if (Devices->currentIndex() != NoDevice && !IsFilePicked())
        TPrintCommand::AskPrintingSystemAgain();
}

// The dialog picks the host's default printer as it is shown.
void TPrintDialog::showEvent(QShowEvent* event) {
    QPrintDialog::showEvent(event);
    HideChoicesThatCannotWork();
    if (!Devices)
        return;
    const int device = QueueMissing      ? NoDevice
                       : Queue.isEmpty() ? Devices->count() - 1
                                         : Devices->findText(Queue);
    if (device == NoDevice)
        PickNone();
    else
        Devices->setCurrentIndex(device);
}

// Qt asks the printer for its description as it takes the dialog's choices, and would wait minutes for
// a printing system that stopped answering while the dialog was open.
void TPrintDialog::accept() {
    if (!Devices) {
        QPrintDialog::accept();
        return;
    }
    if (const auto pages = PageRangeProblem())
        Refuse(*pages, findChild<QSpinBox*>(LastPage));
    else if (Devices->currentIndex() == NoDevice)
        Refuse("Choose a printer, or a file, to print to.");
    else if (const auto refused =
                 IsFilePicked() && FileName ? WhyFileNameIsRefused(FileName->text()) : std::nullopt)
        Refuse(*refused);
    else if (IsFilePicked() || PrintingSystemAnswers(TPrintCommand::AskPrintingSystemAgain()))
        QPrintDialog::accept();
}

// Qt's questions, as it takes the choices, may use up the time that the step has: it then makes the job
// one for a file of no name. The dialog stays, for a file to be picked.
void TPrintDialog::done(int result) {
    if (result != Accepted || !Devices || IsFilePicked() ||
        PrintingSystemAnswers(TPrintCommand::PrintingSystem()))
        QPrintDialog::done(result);
}

bool TPrintDialog::PrintingSystemAnswers(const TPrintCommand::TAnswer& system) {
    if (system.State == TPrintCommand::TState::Answers)
        return true;
    Refuse(system.Problem + "\nChoose a file to print to.");
    return false;
}

void TPrintDialog::Refuse(const std::string& reason, QWidget* correction) {
    TPrintCommand::Tell(reason);
    if (!correction)
        correction = Devices;
    correction->setFocus();
    if (auto* const spin = qobject_cast<QSpinBox*>(correction))
        spin->selectAll();
}

// Qt would print the first page alone, as though the last were the same.
std::optional<std::string> TPrintDialog::PageRangeProblem() const {
    const auto* const chosen = findChild<QAbstractButton*>(ChosenPages);
    const auto* const first = findChild<QSpinBox*>(FirstPage);
    const auto* const last = findChild<QSpinBox*>(LastPage);
    if (!OffersPages || !chosen || !first || !last || !chosen->isChecked() || first->value() <= last->value())
        return std::nullopt;
    const std::string from = std::to_string(first->value()), to = std::to_string(last->value());
    return "The pages From " + from + " To " + to + " end before they begin.\nChoose a To page of " + from +
           " or more, or a From page of " + to + " or less.";
}

// Qt shows them anew as the dialog is shown. Its field for the printing system's own ranges refuses every
// text, even a single page; and where the printout offers no pages, Qt would offer that system's range in
// their place, which a printout of one page has no use for. Nor has it any use for copies, where it prints
// one whatever is chosen; and a tab with neither is left out.
void TPrintDialog::HideChoicesThatCannotWork() {
    for (const char* name : SystemPageRanges)
        if (auto* part = findChild<QWidget*>(name)) {
            part->setEnabled(false);
            part->hide();
        }
    if (auto* ranges = findChild<QWidget*>(PageRanges); ranges && !OffersPages)
        ranges->hide();
    if (auto* copies = findChild<QWidget*>(CopiesGroup); copies && !OffersCopies)
        copies->hide();
    auto* const tab = findChild<QWidget*>(CopiesTab);
    for (auto* tabs = tab ? tab->parentWidget() : nullptr; tabs && !OffersPages && !OffersCopies;
         tabs = tabs->parentWidget())
        if (auto* const tabWidget = qobject_cast<QTabWidget*>(tabs)) {
            tabWidget->setTabVisible(tabWidget->indexOf(tab), false);
            break;
        }
}

bool TPrintDialog::IsFilePicked() const {
    return Devices->currentIndex() == Devices->count() - 1;
}

void TPrintDialog::PickNone() {
    Devices->setCurrentIndex(NoDevice);
    for (const char* detail : DeviceDetails)
        if (auto* label = findChild<QLabel*>(detail))
            label->clear();
}
