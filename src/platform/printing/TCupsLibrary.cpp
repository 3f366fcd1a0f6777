#include "platform/printing/TCupsLibrary.h"

#include "platform/system/Text.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

constexpr double AnswerSeconds = 3;

std::unique_ptr<const TCups> Load() {
    void* handle = dlopen(CupsLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto library = std::make_unique<TCups>();
    bool complete = true;
#define FIND_CALL(name)                                                                                      \
    library->name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                               \
    complete = complete && library->name;
    CUPS_CALLS(FIND_CALL)
#undef FIND_CALL
    return complete ? std::move(library) : nullptr;
}

// A local socket that no host can have, since its folder is a device
constexpr const char* NoServer = "/dev/null/no-printing-server";

// Empty while the library is pointed at the host's server
std::string HostServer;

// Only the program's own thread asks on our connections, and so gives up on them.
bool AnswerMissed = false;

// Each answer that is late ends its request, rather than the wait starting over.
int GiveUp(http_t*, void*) {
    AnswerMissed = true;
    return 0;
}

// Where the library looks for the host's settings, unless told otherwise
constexpr const char* DefaultServerRoot = "/etc/cups";

bool NamesServer(const std::string& settings) {
    std::ifstream file(settings);
    std::string directive;
    for (std::string line; std::getline(file, line);)
        if (std::istringstream(line) >> directive && EqualsIgnoreCase(directive, "ServerName"))
            return true;
    return false;
}

// A host with its port, or a local socket by its path
std::string TheSystemAt(const TCups& cups) {
    const std::string server = CupsHostServer(cups);
    return "The printing system at " + server +
           (server.starts_with('/') ? std::string() : ":" + std::to_string(cups.ippPort()));
}

} // namespace

const TCups* TCups::Get() {
    static const std::unique_ptr<const TCups> library = Load();
    return library.get();
}

TCupsOwned<http_t> ConnectToCups(const TCups& cups) {
    TCupsOwned<http_t> connection(cups.httpConnect2(CupsHostServer(cups).c_str(), cups.ippPort(), nullptr,
                                                    AF_UNSPEC, cups.cupsEncryption(), 1,
                                                    int(CupsConnectLimit.count()), nullptr),
                                  {&cups});
    if (connection)
        cups.httpSetTimeout(connection.get(), AnswerSeconds, GiveUp, nullptr);
    return connection;
}

bool TakeMissedCupsAnswer() {
    return std::exchange(AnswerMissed, false);
}

std::string CupsHostServer(const TCups& cups) {
    return HostServer.empty() ? cups.cupsServer() : HostServer;
}

bool CupsServerNamed(const TCups& cups) {
    const std::string server = CupsHostServer(cups);
    if (server.starts_with('/') && !std::filesystem::exists(server))
        return false;
    if (const char* named = std::getenv("CUPS_SERVER"); named && *named)
        return true;
    const char* const home = std::getenv("HOME");
    const char* const root = std::getenv("CUPS_SERVERROOT");
    return (home && NamesServer(std::string(home) + "/.cups/client.conf")) ||
           NamesServer(std::string(root ? root : DefaultServerRoot) + "/client.conf");
}

std::string CupsUnreachable(const TCups& cups) {
    return TheSystemAt(cups) + " cannot be reached.";
}

std::string CupsSilent(const TCups& cups) {
    return TheSystemAt(cups) + " does not answer.";
}

std::string CupsSlow(const TCups& cups) {
    return TheSystemAt(cups) + " answers too slowly, or not at all.";
}

std::string CupsCutOff(const TCups& cups) {
    return TheSystemAt(cups) + " ended the connection without an answer.";
}

void PointCupsAway(const TCups& cups) {
    if (!HostServer.empty())
        return;
    HostServer = cups.cupsServer();
    cups.cupsSetServer(NoServer);
}

void PointCupsAtHost(const TCups& cups) {
    if (!HostServer.empty())
        cups.cupsSetServer(nullptr);
    HostServer.clear();
}
