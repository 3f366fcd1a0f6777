#include "platform/printing/TCupsLibrary.h"

#include <dlfcn.h>

namespace {

constexpr double AnswerSeconds = 5;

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

// Each answer that is late ends its request, rather than the wait starting over.
int GiveUp(http_t*, void*) {
    return 0;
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

std::string CupsHostServer(const TCups& cups) {
    return HostServer.empty() ? cups.cupsServer() : HostServer;
}

std::string CupsUnreachable(const TCups& cups) {
    return "The printing system at " + CupsHostServer(cups) + " cannot be reached.";
}

std::string CupsSilent(const TCups& cups) {
    return "The printing system at " + CupsHostServer(cups) + " does not answer.";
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
