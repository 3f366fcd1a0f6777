#include "platform/printing/TPrintDialog.h"

#include "platform/window/CommonDialogs.h"
#include "platform/window/TApplication.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int WidthForPaths = 340;
constexpr int NoDevice = -1;

// Qt's names for the parts of its dialog
constexpr const char* DeviceList = "printers";
constexpr const char* FileField = "filename";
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
}

// The dialog picks the host's default printer as it is shown.
void TPrintDialog::showEvent(QShowEvent* event) {
    QPrintDialog::showEvent(event);
    if (!Devices)
        return;
    // The file is the last of the devices.
    const int device = Queue.isEmpty() ? Devices->count() - 1
                       : QueueMissing  ? NoDevice
                                       : Devices->findText(Queue);
    if (device == NoDevice)
        PickNone();
    else
        Devices->setCurrentIndex(device);
}

void TPrintDialog::accept() {
    if (Devices && Devices->currentIndex() == NoDevice) {
        MessageBox("Choose a printer, or a file, to print to.", TApplication::Get().Name,
                   {.Icon = TMessageIcon::Exclamation});
        Devices->setFocus();
        return;
    }
    QPrintDialog::accept();
}

void TPrintDialog::PickNone() {
    Devices->setCurrentIndex(NoDevice);
    for (const char* detail : DeviceDetails)
        if (auto* label = findChild<QLabel*>(detail))
            label->clear();
}
