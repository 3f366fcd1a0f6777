// How the program meets its host: where its files are, what the host calls itself, and the settings
// it would once have found in WIN.INI.
#pragma once

#include "platform/system/TProfile.h"

#include <optional>
#include <string>

struct THostTraits {
    int MajorVersion = 3;
    int MinorVersion = 95;
    bool Has3dLibrary = false;
};

// The first version whose shell has a three-dimensional look of its own.
constexpr THostTraits NewShell{3, 95};

THostTraits& HostTraits();

// KESTO_HOME; else the executable's directory when it holds KESTO.ini; else kesto under the XDG data
// directory. It is made when it is missing.
std::string ProgramDirectory();
// The executable's own file name, without its directory.
std::string ExecutableName();
std::string WinIniPath();

// The host's locale, overlaid key by key by a WIN.INI in the program directory.
TProfile ReadIntlSettings();

// "device,driver,port" of the default printer; empty when there is to be none. Nothing where WIN.INI
// names none and the printing system is not to be asked, outside a print command, or does not answer:
// its default is then not known.
std::optional<std::string> DefaultPrinterDevice();
constexpr const char* PdfDriver = "PDF";
// A file that the print dialog asks for
constexpr const char* FileDevice = "PDF,PDF,FILE:";
