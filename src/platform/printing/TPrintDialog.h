// Qt's print dialog, held to the job's own device. Left alone it opens on the host's default printer,
// for a printer that is missing as for a job to a file; this one opens on the printer or the file of
// the job, or on none when its printer is missing, and prints only once a device is picked. A job for a
// printer proposes a file that can be written, for a switch to a file. It offers only the page range that the
// printout asks for, which the program prints itself, and refuses one that ends before it begins; and copies
// only where the printout prints them.
#pragma once

#include "platform/printing/TPrintCommand.h"
#include "platform/printing/TPrintout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QSpinBox>

#include <optional>
#include <string>

class TPrintDialog : public QPrintDialog {
public:
    // An empty queue is a file. A missing one, or a device that is not one, is none.
    TPrintDialog(QPrinter& job, const QString& queue, bool queueMissing, const QString& proposedFile,
                 TPageRange offered, bool offersCopies, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void accept() override;
    void done(int result) override;

private:
    void AskBeforeQt(QAbstractButton& properties);
    void AskForPickedPrinter();
    void PickNone();
    void HideChoicesThatCannotWork();
    // Says why not, where it does not.
    bool PrintingSystemAnswers(const TPrintCommand::TAnswer& system);
    void Refuse(const std::string& reason, QWidget* correction = nullptr);
    // Why the chosen pages cannot be printed; nothing where they can
    std::optional<std::string> PageRangeProblem() const;
    // The file is the last of the devices.
    bool IsFilePicked() const;

    const QString Queue;
    const bool QueueMissing;
    // Whether the printout lets the user choose its pages
    const bool OffersPages;
    const bool OffersCopies;
    QComboBox* const Devices;
    QLineEdit* const FileName;
};
