// The default printer and what the user has chosen for it since. A job goes to one of the host's
// printers or to a PDF file, which appears whole or not at all. A job that fails says so. A file is
// proposed in the folder of the last one that was written, whatever printers came between.
#pragma once

#include "platform/printing/TPrintout.h"

#include <memory>

enum class TPaperOrientation { Portrait, Landscape };

struct TPrinterDevice {
    std::string Name, Driver, Port;

    // From "name,driver,port"; nothing when a field is missing.
    static std::optional<TPrinterDevice> Parse(std::string_view text);
    bool operator==(const TPrinterDevice&) const = default;
};

class TPrinter {
public:
    // Files are proposed in the folder given, until one is written elsewhere.
    explicit TPrinter(std::string fileFolder = {});
    ~TPrinter();

    // Nothing when there is no default printer, or when the one named is not written as a device.
    const std::optional<TPrinterDevice>& GetDevice() const { return Device; }
    // Whether a default printer is named at all, usable or not
    bool IsDeviceNamed() const { return Device || !UnusableDevice.empty(); }

    void Setup();
    // Shows the print dialog first.
    bool Print(TPrintout& printout);

    // Applies Orientation to the job in hand, before its first page.
    bool ResetDC();
    TSize GetPageSize() const;
    // Of the last file written, for the printer that follows this one; empty before the first
    std::string LastFileFolder() const;

    TPaperOrientation Orientation = TPaperOrientation::Portrait;
    TPageRange Pages = AllPages;
    int Copies = 1;

private:
    class Job;

    Job& GetJob();
    bool NeedsPrinters() const;
    // Keeps the toolkit from the printing system for the rest of the command where it is not needed or
    // does not answer.
    void ShieldToolkit();
    // Why the user would miss the printers, once the toolkit has asked for them: the printing system does
    // not answer, or answers too slowly, or one that was named cannot be reached.
    std::optional<std::string> PrintersMissed() const;
    // After a dialog
    void TakeOrientation();
    // Why the device that was named cannot be used; nothing where it can, or where none is named
    std::optional<std::string> DeviceProblem() const;

    std::optional<TPrinterDevice> Device;
    // As it was named, where it is not written as a device
    std::string UnusableDevice;
    std::string FileFolder;
    std::unique_ptr<Job> CurrentJob;
};
