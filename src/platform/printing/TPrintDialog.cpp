#include "platform/printing/TPrintDialog.h"

#include "platform/printing/TPrintCommand.h"
#include "platform/window/CommonDialogs.h"
#include "platform/window/TApplication.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int WidthForPaths = 340;
constexpr int NoDevice = -1;

// Qt's names for the parts of its dialog
constexpr const char* DeviceList = "printers";
constexpr const char* FileField = "filename";
constexpr const char* PropertiesButton = "properties";
constexpr const char* DeviceDetails[] = {"location", "type"};

} // namespace

TPrintDialog::TPrintDialog(QPrinter& job, const QString& queue, bool queueMissing,
                           const QString& proposedFile, TPageRange offered, QWidget* parent)
    : QPrintDialog(&job, parent), Queue(queue), QueueMissing(queueMissing),
      Devices(findChild<QComboBox*>(DeviceList)) {
    setOption(PrintPageRange, offered.Last > 0);
    setOption(PrintCollateCopies, true);
    if (offered.Last > 0)
        setMinMax(offered.First, offered.Last);
    if (auto* fileName = findChild<QLineEdit*>(FileField)) {
        fileName->setMinimumWidth(WidthForPaths);
        // Qt would make the job's title, with the slashes of its date, into folders under the home.
        if (!Queue.isEmpty())
            fileName->setText(proposedFile);
    }
    // Qt leaves the button on where no device is picked, and would show the properties of none.
    if (auto* properties = findChild<QAbstractButton*>(PropertiesButton); properties && Devices)
        connect(Devices, &QComboBox::currentIndexChanged, properties,
                [properties](int device) { properties->setEnabled(device != NoDevice); });
}

// The dialog picks the host's default printer as it is shown.
void TPrintDialog::showEvent(QShowEvent* event) {
    QPrintDialog::showEvent(event);
    if (!Devices)
        return;
    const int device = Queue.isEmpty() ? Devices->count() - 1
                       : QueueMissing  ? NoDevice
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
    std::string refusal;
    if (Devices->currentIndex() == NoDevice)
        refusal = "Choose a printer, or a file, to print to.";
    else if (!IsFilePicked())
        if (const TPrintCommand::TAnswer system = TPrintCommand::AskPrintingSystemAgain();
            system.State != TPrintCommand::TState::Answers)
            refusal = system.Problem + "\nChoose a file to print to.";
    if (refusal.empty()) {
        QPrintDialog::accept();
        return;
    }
    MessageBox(refusal, TApplication::Get().Name, {.Icon = TMessageIcon::Exclamation});
    Devices->setFocus();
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
